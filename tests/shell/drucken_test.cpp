// Printing from the window: "Drucken …" and "Als PDF speichern …" in "Extras", driven on the real
// dialogs, offscreen. The PDFs are read back with poppler's pdfinfo, pdftotext and pdffonts
// (poppler-utils, which scripts/pakete.sh installs): the page count, the digits in the order
// they are printed, and the fonts of givens and entered digits.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "shell/hauptfenster.h"
#include "shell/infofenster.h"
#include "shell/uebersetzer.h"
#ifndef Q_MOC_RUN  // moc reads no identifiers with umlauts
#include "solver/erzeuger.h"
#include "solver/loeser.h"
#endif

using zahlino::shell::Hauptfenster;
using zahlino::shell::Infofenster;
using zahlino::shell::Übersetzer;

namespace {

// Puzzles with exactly one solution, for the sheets: the generator's stand-in hands them out in
// this order.
const char* const Bogenrätsel[] = {
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
    "000000010400000000020000000000050604008000300001090000300400200050100000000807000",
    "000000012000035000000600070700000300000400800100000000000120000080000040050000600",
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
    "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...",
    "............785.6....4.98.34..5...2..8...65......3...995..2.7......5...674.8.....",
};

// The control of the given name below wurzel; a missing or doubled one ends the run.
template <typename T>
T* Teil(const QObject* wurzel, const char* name) {
    const QList<T*> gefunden = wurzel->findChildren<T*>(QString::fromUtf8(name));
    if (gefunden.size() != 1)
        qFatal("%lld Elemente namens \"%s\"", static_cast<long long>(gefunden.size()), name);
    return gefunden.front();
}

// The digits of a puzzle row by row, empty rows left out: what the printed grid shows.
QStringList Zeilen(const std::string& ziffern81) {
    QStringList z;
    for (int r = 0; r < 9; ++r) {
        QString zeile;
        for (int c = 0; c < 9; ++c) {
            const char ch = ziffern81[static_cast<std::size_t>(r * 9 + c)];
            if (ch >= '1' && ch <= '9') zeile += QLatin1Char(ch);
        }
        if (!zeile.isEmpty()) z << zeile;
    }
    return z;
}

std::string Text81(const zahlino::Ziffern81& z) {
    std::string s;
    for (auto d : z) s += static_cast<char>('0' + d);
    return s;
}

}  // namespace

class DruckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Übersetzer> sprache;
    std::unique_ptr<Hauptfenster> w;
    std::unique_ptr<QTemporaryDir> dir;
    QString fehler;  // why the last poppler tool gave nothing

    QString pfad(const char* name) const { return dir->filePath(QString::fromUtf8(name)); }

    // A poppler tool's output, or a null string with the reason in fehler. A missing tool is a
    // failure: the package list installs it.
    QString poppler(const char* programm, const QStringList& argumente) {
        const QString p = QStandardPaths::findExecutable(QString::fromUtf8(programm));
        if (p.isEmpty()) {
            fehler = QStringLiteral("%1 fehlt: das Paket poppler-utils ist nicht installiert (scripts/pakete.sh "
                                    "installiert es)")
                         .arg(QString::fromUtf8(programm));
            return {};
        }
        QProcess pr;
        pr.start(p, argumente);
        if (!pr.waitForFinished(30000) || pr.exitStatus() != QProcess::NormalExit || pr.exitCode() != 0) {
            fehler = QStringLiteral("%1 %2: %3")
                         .arg(QString::fromUtf8(programm), argumente.join(QLatin1Char(' ')),
                              QString::fromLocal8Bit(pr.readAllStandardError()));
            return {};
        }
        return QString::fromUtf8(pr.readAllStandardOutput());
    }
    int seiten(const QString& pdf) {
        const QString info = poppler("pdfinfo", {pdf});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // The text of a page in the order it was printed, one line per printed line.
    QStringList text(const QString& pdf, int seite) {
        const QString s = QString::number(seite);
        return poppler("pdftotext", {QStringLiteral("-raw"), QStringLiteral("-f"), s, QStringLiteral("-l"), s, pdf,
                                     QStringLiteral("-")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Loads a puzzle as a user does by pasting its line.
    void einfügen(const std::string& rätsel) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(rätsel));
        Teil<QAction>(w.get(), "mnuEinfügen")->trigger();
    }
    // The choice the next print dialog gets, made on its controls, then "OK".
    void wählen(bool bogen, bool kandidaten = false, int anzahl = 4, int stufe = 0) {
        w->druckauswahlGeöffnet = [=](QDialog& d) {
            QTest::mouseClick(Teil<QRadioButton>(&d, bogen ? "optBogen" : "optDiesesRätsel"), Qt::LeftButton);
            auto* k = Teil<QCheckBox>(&d, "chkKandidaten");
            if (!bogen && k->isChecked() != kandidaten) QTest::mouseClick(k, Qt::LeftButton);
            Teil<QComboBox>(&d, "cboAnzahl")->setCurrentText(QString::number(anzahl));
            Teil<QComboBox>(&d, "cboStufe")->setCurrentIndex(stufe);
            QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(Teil<QPushButton>(&d, "cmdOK"), Qt::LeftButton); });
        };
    }
    // "Als PDF speichern …" into datei.
    void alsPdf(const QString& datei) {
        w->pdfNameWählen = [datei](const QString&) { return datei; };
        Teil<QAction>(w.get(), "mnuAlsPdf")->trigger();
    }
    // A generator that hands out the sheet's puzzles, in order, as the window's own would.
    void bogenErzeuger() {
        auto k = std::make_shared<std::atomic<int>>(0);
        w->erzeugerErsatz = [k](zahlino::Stufe, std::uint64_t) {
            zahlino::Erzeugnis e;
            e.Rätsel = zahlino::ZiffernAus(Bogenrätsel[(*k)++ % 6]);
            e.Versuche = 1;
            e.Gefunden = true;
            return e;
        };
    }

    // A new window, started up as the program does it, the About box closed with its "ok".
    void fensterStarten();

public:
    static void initMain() {
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "C.UTF-8");
        static QTemporaryDir einstellungen;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { sprache.reset(); }
    void init();
    void cleanup() {
        w.reset();
        dir.reset();
    }

    void pdfOfTheBoardHoldsItsDigits();
    void englishWindowPrintsInEnglish();
    void sheetOfPuzzlesWithTheirSolutions_data();
    void sheetOfPuzzlesWithTheirSolutions();
    void failedWriteSaysSoAndKeepsTheOldFile_data();
    void failedWriteSaysSoAndKeepsTheOldFile();
    void printDialogPrintsTheChoice();
    void cancelledSheetPrintsNothing();
};

void DruckTest::initTestCase() {
    // The package list installs poppler-utils: without its tools the run fails, saying so.
    for (const char* programm : {"pdfinfo", "pdftotext", "pdffonts"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromUtf8(programm)).isEmpty(),
                 qPrintable(QStringLiteral("%1 fehlt: das Paket poppler-utils ist nicht installiert (scripts/pakete.sh "
                                           "installiert es)")
                                .arg(QString::fromUtf8(programm))));
    sprache = std::make_unique<Übersetzer>(zahlino::shell::systemSprache());
}

void DruckTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    fensterStarten();
}

void DruckTest::fensterStarten() {
    w = std::make_unique<Hauptfenster>();
    w->anwendung().Form().Arbeitsverzeichnis = dir->path().toStdString();
    w->beenden = [] {};
    w->infoGeöffnet = [](Infofenster& info) {
        QTimer::singleShot(0, &info, [&info] { QTest::mouseClick(Teil<QPushButton>(&info, "Command1"), Qt::LeftButton); });
    };
    w->starten();
    QVERIFY(w->startFertig());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void DruckTest::pdfOfTheBoardHoldsItsDigits() {
    const QString datei = pfad("brett.pdf");
    const auto ziffernzeilen = [this, &datei] {
        QStringList z = text(datei, 1);
        z.removeAll(QStringLiteral("\f"));
        for (QString& zeile : z) zeile.remove(QLatin1Char(' '));
        return z;
    };
    const auto schriften = [this, &datei] {
        QStringList namen;
        for (const QString& zeile : poppler("pdffonts", {datei}).split(QLatin1Char('\n')).mid(2))
            if (!zeile.isEmpty()) namen << zeile.section(QLatin1Char(' '), 0, 0);
        return namen;
    };

    // The pasted puzzle: its givens in order, row by row, under the title, all in the bold cell
    // font.
    std::string brett = Bogenrätsel[3];
    einfügen(brett);
    wählen(false);
    alsPdf(datei);
    QCOMPARE(w->zusatz(), QStringLiteral("PDF gespeichert: „%1“ (1 Seite).").arg(datei));
    QCOMPARE(seiten(datei), 1);
    QCOMPARE(ziffernzeilen(), QStringList{QStringLiteral("Rätsel")} + Zeilen(brett));
    QStringList s = schriften();
    QVERIFY2(s.contains(QStringLiteral("LiberationMono-Bold")) && !s.contains(QStringLiteral("LiberationMono")),
             qPrintable(s.join(QLatin1Char(' '))));

    // A digit entered by the user (the toolbar's 4 on cell 3) takes its place in the row, in the
    // regular face; the old file is replaced.
    auto* leiste = Teil<QToolBar>(w.get(), "Toolbar1");
    QTest::mouseClick(leiste->widgetForAction(Teil<QAction>(w.get(), "Toolbar1_10")), Qt::LeftButton);
    QTest::mouseClick(Teil<QWidget>(w.get(), "lblFeld3"), Qt::LeftButton);
    QCOMPARE(w->form().Modell().Ziffer(3), 4);
    brett[2] = '4';
    wählen(false);
    alsPdf(datei);
    QCOMPARE(ziffernzeilen(), QStringList{QStringLiteral("Rätsel")} + Zeilen(brett));
    s = schriften();
    QVERIFY2(s.contains(QStringLiteral("LiberationMono-Bold")) && s.contains(QStringLiteral("LiberationMono")),
             qPrintable(s.join(QLatin1Char(' '))));

    // With the candidates: the one empty cell (row 9, column 1) shows its only candidate, 3, on
    // a line of its own above the row's digits; without them it does not.
    brett = "534678912672195348198342567859761423426853791713924856961537284287419635.45286179";
    einfügen(brett);
    for (const bool mit : {true, false}) {
        wählen(false, mit);
        alsPdf(datei);
        QStringList erwartet = QStringList{QStringLiteral("Rätsel")} + Zeilen(brett);
        if (mit) erwartet.insert(9, QStringLiteral("3"));
        QCOMPARE(ziffernzeilen(), erwartet);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

void DruckTest::englishWindowPrintsInEnglish() {
    w.reset();
    const Übersetzer englisch(zahlino::shell::Sprache::Englisch);
    QVERIFY(englisch.programmGeladen());
    fensterStarten();
    QCOMPARE(Teil<QAction>(w.get(), "mnuAlsPdf")->text(), QStringLiteral("Save as &PDF …"));
    bogenErzeuger();
    QString wahl;
    wählen(true, false, 2, 0);
    const auto wählenDeutsch = w->druckauswahlGeöffnet;
    w->druckauswahlGeöffnet = [&](QDialog& d) {
        wahl = Teil<QRadioButton>(&d, "optBogen")->text() + QLatin1Char('/') + Teil<QComboBox>(&d, "cboStufe")->itemText(0);
        wählenDeutsch(d);
    };
    const QString datei = pfad("sheet.pdf");
    alsPdf(datei);
    QCOMPARE(wahl, QStringLiteral("a &sheet of new puzzles with their solutions/easy"));
    QCOMPARE(w->zusatz(), QStringLiteral("PDF saved: “%1” (2 pages).").arg(datei));
    QVERIFY2(text(datei, 1).contains(QStringLiteral("Puzzle 2 – level easy")), qPrintable(fehler));
    QCOMPARE(text(datei, 2).value(0), QStringLiteral("Solutions"));
    QVERIFY2(text(datei, 2).contains(QStringLiteral("Solution 2")), qPrintable(fehler));
    w.reset();
}

void DruckTest::sheetOfPuzzlesWithTheirSolutions_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("stufe");  // index of the level in the dialog
    QTest::addColumn<bool>("echt");  // the window's own generator
    QTest::newRow("2 schwer") << 2 << 2 << false;
    QTest::newRow("4 mittel") << 4 << 1 << false;
    QTest::newRow("6 extrem") << 6 << 4 << false;
    QTest::newRow("4 leicht, erzeugt") << 4 << 0 << true;
}

void DruckTest::sheetOfPuzzlesWithTheirSolutions() {
    QFETCH(int, anzahl);
    QFETCH(int, stufe);
    QFETCH(bool, echt);
    static const char* const Stufenwort[] = {"leicht", "mittel", "schwer", "sehr schwer", "extrem"};
    auto gefragt = std::make_shared<std::atomic<int>>(-1);
    if (!echt) {
        bogenErzeuger();
        auto statt = w->erzeugerErsatz;
        w->erzeugerErsatz = [statt, gefragt](zahlino::Stufe s, std::uint64_t k) {
            *gefragt = static_cast<int>(s);
            return statt(s, k);
        };
    }
    einfügen(Bogenrätsel[4]);
    const auto vorher = w->form().Modell().Captions();
    const auto einträge = w->anwendung().Verlauf().Rückschritte();
    const QString datei = pfad("bogen.pdf");
    wählen(true, false, anzahl, stufe);
    alsPdf(datei);
    QCOMPARE(w->zusatz(), QStringLiteral("PDF gespeichert: „%1“ (2 Seiten).").arg(datei));
    QCOMPARE(seiten(datei), 2);
    if (!echt) QCOMPARE(gefragt->load(), stufe);
    // The board and its history stay as they were.
    QVERIFY(w->form().Modell().Captions() == vorher);
    QCOMPARE(w->anwendung().Verlauf().Rückschritte(), einträge);

    // Page 1: each puzzle under its title, its givens row by row; page 2 under "Lösungen":
    // each solution under its title, nine full rows, holding the givens in their places.
    const auto abschnitte = [](QStringList zeilen, const QString& titel) {
        zeilen.removeAll(QStringLiteral("\f"));
        std::vector<QStringList> teile;
        for (QString z : zeilen) {
            if (z.startsWith(titel)) {
                teile.push_back({z});
                continue;
            }
            if (teile.empty()) continue;
            z.remove(QLatin1Char(' '));
            teile.back() << z;
        }
        return teile;
    };
    const auto rätsel = abschnitte(text(datei, 1), QStringLiteral("Rätsel "));
    QStringList seite2 = text(datei, 2);
    QVERIFY2(!seite2.isEmpty(), qPrintable(fehler));
    QCOMPARE(seite2.front(), QStringLiteral("Lösungen"));
    const auto lösungen = abschnitte(seite2, QStringLiteral("Lösung "));
    QCOMPARE(rätsel.size(), static_cast<std::size_t>(anzahl));
    QCOMPARE(lösungen.size(), static_cast<std::size_t>(anzahl));
    for (int k = 0; k < anzahl; ++k) {
        const QStringList& r = rätsel[static_cast<std::size_t>(k)];
        const QStringList& l = lösungen[static_cast<std::size_t>(k)];
        QCOMPARE(r.front(), QStringLiteral("Rätsel %1 – Stufe %2").arg(k + 1).arg(QString::fromUtf8(Stufenwort[stufe])));
        QCOMPARE(l.front(), QStringLiteral("Lösung %1").arg(k + 1));
        if (!echt) {
            const std::string p = Bogenrätsel[k];
            QCOMPARE(r.mid(1), Zeilen(p));
            const zahlino::Lösungen gelöst = zahlino::LösungenSuchen(zahlino::ZiffernAus(p.c_str()), 2);
            QCOMPARE(gelöst.Anzahl, 1);
            QCOMPARE(l.mid(1), Zeilen(Text81(gelöst.Gitter[0])));
            continue;
        }
        // A generated puzzle: its solution is a full grid with one solution, and every row of
        // the puzzle's givens stands in order in a row of it.
        QCOMPARE(l.size(), 10);
        const std::string lösung = l.mid(1).join(QString()).toStdString();
        QCOMPARE(zahlino::Zählen(zahlino::ZiffernAus(lösung.c_str()), 2), 1);
        QVERIFY(std::all_of(lösung.begin(), lösung.end(), [](char c) { return c >= '1' && c <= '9'; }));
        int zeile = 0;
        for (const QString& vorgaben : r.mid(1)) {
            const auto folgt = [&](int z) {
                const QString voll = l[1 + z];
                qsizetype p = 0;
                for (const QChar c : vorgaben)
                    if ((p = voll.indexOf(c, p)) < 0) return false;
                return true;
            };
            while (zeile < 9 && !folgt(zeile)) ++zeile;
            QVERIFY2(zeile < 9, qPrintable(vorgaben));
            ++zeile;
        }
    }
}

void DruckTest::failedWriteSaysSoAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("schreibgeschützt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("schreibgeschützt") << QStringLiteral("alt.pdf") << true
                                      << QStringLiteral("Datei „alt.pdf“ lässt sich nicht speichern: die Datei ist "
                                                        "schreibgeschützt.");
    QTest::newRow("Ordner fehlt") << QStringLiteral("woanders/neu.pdf") << false
                                  << QStringLiteral("Datei „neu.pdf“ lässt sich nicht speichern: das Verzeichnis "
                                                    "„woanders“ gibt es nicht.");
}

void DruckTest::failedWriteSaysSoAndKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, schreibgeschützt);
    QFETCH(QString, meldung);
    const QString datei = dir->filePath(name);
    const QByteArray alt = "kein PDF, aber meins\n";
    if (schreibgeschützt) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    einfügen(Bogenrätsel[3]);
    for (const bool bogen : {false, true}) {
        if (bogen) bogenErzeuger();
        wählen(bogen);
        alsPdf(datei);
        QCOMPARE(w->zusatz(), meldung);
        if (schreibgeschützt) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), alt);
        } else {
            QVERIFY(!QFile::exists(datei));
        }
        // Nothing is left beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), schreibgeschützt ? 1 : 0);
    }
}

void DruckTest::printDialogPrintsTheChoice() {
    einfügen(Bogenrätsel[3]);
    const QString datei = pfad("gedruckt.pdf");
    // Cancelled in the print dialog: nothing is printed and nothing said.
    const QString vorher = w->zusatz();
    int gesehen = 0;
    w->druckdialogGeöffnet = [&](QPrintDialog& d) {
        ++gesehen;
        QTimer::singleShot(0, &d, [&d] { d.reject(); });
    };
    wählen(false);
    Teil<QAction>(w.get(), "mnuDrucken")->trigger();
    QCOMPARE(gesehen, 1);
    QCOMPARE(w->zusatz(), vorher);
    // Printed to the printer the dialog names, here a file: a sheet is printed on two pages.
    bogenErzeuger();
    w->druckdialogGeöffnet = [&](QPrintDialog& d) {
        ++gesehen;
        // Without a printer of the system the dialog prints to a file: its name typed in.
        QTimer::singleShot(0, &d, [&d, &datei] {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(name != nullptr);
            name->clear();
            QTest::keyClicks(name, datei);
            d.accept();
        });
    };
    wählen(true, false, 2);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_P,
                    Qt::ControlModifier);
    QCOMPARE(gesehen, 2);
    QCOMPARE(w->zusatz(), QStringLiteral("Gedruckt (2 Seiten)."));
    QCOMPARE(seiten(datei), 2);
    QVERIFY2(text(datei, 2).contains(QStringLiteral("Lösungen")), qPrintable(fehler));
    // The pages the dialog asks for: the solutions alone.
    w->druckdialogGeöffnet = [&, alle = w->druckdialogGeöffnet](QPrintDialog& d) {
        QCOMPARE(d.maxPage(), 2);
        d.setPrintRange(QAbstractPrintDialog::PageRange);
        d.setFromTo(2, 2);
        alle(d);
    };
    wählen(true, false, 2);
    Teil<QAction>(w.get(), "mnuDrucken")->trigger();
    QCOMPARE(w->zusatz(), QStringLiteral("Gedruckt (1 Seite)."));
    QCOMPARE(seiten(datei), 1);
    QCOMPARE(text(datei, 1).value(0), QStringLiteral("Lösungen"));

    // The dialog offers the choice made last, each control available only with its choice;
    // cancelled, it prints nothing.
    gesehen = 0;
    bool bogen = false, kandidatenFrei = true, anzahlFrei = false;
    QString anzahl, stufe;
    w->druckauswahlGeöffnet = [&](QDialog& d) {
        bogen = Teil<QRadioButton>(&d, "optBogen")->isChecked();
        kandidatenFrei = Teil<QCheckBox>(&d, "chkKandidaten")->isEnabled();
        anzahlFrei = Teil<QComboBox>(&d, "cboAnzahl")->isEnabled();
        anzahl = Teil<QComboBox>(&d, "cboAnzahl")->currentText();
        stufe = Teil<QComboBox>(&d, "cboStufe")->currentText();
        QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(Teil<QPushButton>(&d, "cmdAbbrechen"), Qt::LeftButton); });
    };
    Teil<QAction>(w.get(), "mnuDrucken")->trigger();
    QVERIFY(bogen && !kandidatenFrei && anzahlFrei);
    QCOMPARE(anzahl, QStringLiteral("2"));
    QCOMPARE(stufe, QStringLiteral("leicht"));
    QCOMPARE(gesehen, 0);
    QCOMPARE(w->zusatz(), QStringLiteral("Gedruckt (1 Seite)."));
}

void DruckTest::cancelledSheetPrintsNothing() {
    // The generator waits until the progress dialog has been seen and cancelled.
    std::atomic<bool> los{false};
    w->erzeugerErsatz = [&los](zahlino::Stufe, std::uint64_t) {
        while (!los) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        zahlino::Erzeugnis e;
        e.Rätsel = zahlino::ZiffernAus(Bogenrätsel[0]);
        e.Versuche = 1;
        e.Gefunden = true;
        return e;
    };
    QString gezeigt;
    std::function<void(int)> abbrechen = [&](int versuche) {
        auto* d = w->findChild<QProgressDialog*>(QStringLiteral("dlgDruckbogen"));
        if ((d == nullptr || !d->isVisible()) && versuche > 0) {
            QTimer::singleShot(5, [&, versuche] { abbrechen(versuche - 1); });
            return;
        }
        if (d == nullptr) return;
        gezeigt = d->labelText();
        QTest::mouseClick(Teil<QPushButton>(d, ""), Qt::LeftButton);
        los = true;
    };
    QTimer::singleShot(5, [&] { abbrechen(2000); });
    const QString datei = pfad("abgebrochen.pdf");
    wählen(true, false, 6, 3);
    alsPdf(datei);
    QCOMPARE(gezeigt, QStringLiteral("Rätsel (sehr schwer) für den Bogen werden erzeugt …"));
    QCOMPARE(w->zusatz(), QStringLiteral("Rätselbogen abgebrochen; nichts gedruckt."));
    QVERIFY(!QFile::exists(datei));
    QTRY_VERIFY(w->findChild<QProgressDialog*>(QStringLiteral("dlgDruckbogen")) == nullptr);

    // A generator that finds nothing within its bound says so, and nothing is written either.
    w->erzeugerErsatz = [](zahlino::Stufe, std::uint64_t) {
        zahlino::Erzeugnis e;
        e.Versuche = zahlino::Höchstzüge;
        return e;
    };
    wählen(true, false, 2, 4);
    alsPdf(datei);
    QCOMPARE(w->zusatz(),
             QStringLiteral("Rätselbogen: nach 1000000 Versuchen keines (extrem) gefunden; nichts gedruckt."));
    QVERIFY(!QFile::exists(datei));
}

QTEST_MAIN(DruckTest)
#include "drucken_test.moc"
