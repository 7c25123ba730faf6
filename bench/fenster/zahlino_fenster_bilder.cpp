// zahlino_fenster_bilder ORDNER: the window rendered offscreen in a few states, each written as
// a PNG file into ORDNER (created if missing), then the time a few window operations take.
// It checks nothing beyond what it needs to get the states right; a step that does not reach
// its state ends the program with a message and exit code 1.
//
//   1-info.png             the About box of the start-up
//   2-start.png            the window once "ok" has closed it
//   3-geladen.png          a puzzle loaded through the open panel
//   4-hinweis.png          candidates shown, "Hinweis" has marked its cell
//   5-popup.png            the cell popup of an empty cell, one digit excluded before
//   6-oeffnen-fehler.png   the open panel after a refused file, with its message
//   7-speichern.png        the save panel
//   8-gesucht.png          after "rekursiv suchen" on the hardest puzzle it solves
//   9-zusatzfeld.png       a pending strike announced in the simple text, a sentence too long
//                          for the second field beside it
//   10-dunkel.png          a dark colour scheme (the application's palette): untouched cells,
//                          a digit placed in the default grey, the box lines
//   11-dunkel-fehler.png   the same, the open panel after a refused file
//   12-dunkel-stilvorlage.png  the window under a dark style sheet
//   13-dunkel-info.png     the About box under that style sheet
//
// Run with QT_SCALE_FACTOR=1.25 (or 1.5) to see the window as a scaled desktop shows it.
//
// The timings: the start-up until the About box is up; then, as medians (and minima) of a few
// runs, each operation with the redraw of the whole window it causes: loading a puzzle through
// the open panel, ticking "Möglichkeiten zeigen", one "Einzelschritt", a repaint of the whole
// window, and "rekursiv suchen" on the hardest puzzles of the expert sample.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/puzzledatei.h"
#include "model/formular.h"
#include "shell/hauptfenster.h"
#include "shell/infofenster.h"

using zahlino::Formular;
using zahlino::i16;
using zahlino::shell::Hauptfenster;
using zahlino::shell::Infofenster;

namespace {

// A puzzle that the steps alone leave stuck: "rekursiv suchen" has to guess twice.
const char* const MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
// From the expert sample: the puzzle with the most steps behind one "rekursiv suchen" (the
// three-guess search gives up on it), and the one with the most steps among those it solves.
const char* const Schwerstes = "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3";
const char* const SchwerstesGelöstes = "..7....6.......1....5.1..2...8.9...55..78.....1.63.9..63.9...72....7.3.....8.....";

constexpr int Läufe = 9;

[[noreturn]] void Abbruch(const QString& was) {
    std::fprintf(stderr, "zahlino_fenster_bilder: %s\n", qPrintable(was));
    std::exit(1);
}

// Seconds since the process started, from the kernel's start time of this process.
double SekundenSeitProzessstart() {
    std::ifstream stat("/proc/self/stat");
    const std::string alles((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t klammer = alles.rfind(')');
    if (klammer == std::string::npos) return -1;
    std::istringstream rest(alles.substr(klammer + 2));
    std::string feld;
    unsigned long long start = 0;
    for (int k = 3; k <= 22 && rest >> feld; ++k)
        if (k == 22) start = std::stoull(feld);
    std::ifstream uptime("/proc/uptime");
    double seit = 0;
    uptime >> seit;
    return seit - double(start) / double(sysconf(_SC_CLK_TCK));
}

// The file of a puzzle given as 81 characters (a digit or '.' per cell), as the program writes it.
std::string Dateitext(const char* rätsel) {
    zahlino::Zahlenfeld zahlen{};
    for (int i = 1; i <= 81; ++i) {
        const char c = rätsel[i - 1];
        zahlen[i] = static_cast<i16>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    Formular g;
    g.Starten(zahlen);
    return zahlino::DateiText(g);
}

std::string Gitter(const Formular& f) {
    std::string s;
    for (int i = 1; i <= 81; ++i) {
        const int d = f.lblFeld(i).Caption.ZifferWert();
        s += d ? char('0' + d) : '.';
    }
    return s;
}

struct Messung {
    double median = 0, kleinste = 0;  // milliseconds
};

Messung Auswerten(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

class Bilder {
public:
    explicit Bilder(QString ordner) : ordner_(std::move(ordner)) {}

    int laufen(const QElapsedTimer& seitMain) {
        if (!arbeit_.isValid()) Abbruch(QStringLiteral("kein Arbeitsordner"));
        starten(seitMain);
        bilder();
        zeiten();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("Höchster Speicherbedarf des Prozesses (ru_maxrss): %.1f MB\n", r.ru_maxrss / 1024.0);
        return 0;
    }

private:
    QString ordner_;
    QTemporaryDir arbeit_;
    std::unique_ptr<Hauptfenster> w_;

    Formular& f() { return w_->formular(); }

    template <typename T = QWidget>
    T* teil(const QString& name) {
        T* t = w_->findChild<T*>(name);
        if (t == nullptr) Abbruch(QStringLiteral("kein Element namens \"%1\"").arg(name));
        return t;
    }
    void klicken(const QString& name) { teil<QAbstractButton>(name)->click(); }
    void menü(const QString& name) { teil<QAction>(name)->trigger(); }
    bool anzeigeAn() { return teil<QCheckBox>(QStringLiteral("chkHinweise"))->isChecked(); }
    void anzeige(bool an) {
        if (anzeigeAn() != an) klicken(QStringLiteral("chkHinweise"));
    }

    void speichern(QWidget* was, const char* name) {
        const QString datei = QDir(ordner_).filePath(QString::fromUtf8(name));
        if (!was->grab().save(datei)) Abbruch(QStringLiteral("%1 lässt sich nicht schreiben").arg(datei));
        std::printf("Bild: %s\n", qPrintable(datei));
    }

    void dateiSchreiben(const char* name, const std::string& text) {
        std::ofstream d(QDir(arbeit_.path()).filePath(QString::fromUtf8(name)).toStdString(), std::ios::binary);
        d << text;
    }

    // Loads a puzzle as a user does: the only file of the working directory, "Öffnen" twice.
    void laden(const char* rätsel) {
        for (const QString& alt : QDir(arbeit_.path()).entryList({QStringLiteral("*.dat")}))
            QFile::remove(QDir(arbeit_.path()).filePath(alt));
        dateiSchreiben("raetsel.dat", Dateitext(rätsel));
        menü(QStringLiteral("mnuÖffnen"));
        klicken(QStringLiteral("cmdÖffnen"));
        if (Gitter(f()) != rätsel) Abbruch(QStringLiteral("das Rätsel kam nicht an"));
    }

    // The start-up as the program runs it; the About box is pictured and closed with "ok".
    void starten(const QElapsedTimer& seitMain) {
        QElapsedTimer uhr;
        uhr.start();
        w_ = std::make_unique<Hauptfenster>();
        f().Arbeitsverzeichnis = arbeit_.path().toStdString();
        w_->beenden = [] {};
        w_->plattform().adresseÖffnen = [](const std::string&) {};
        bool gesehen = false;
        w_->infoGeöffnet = [&](Infofenster& info) {
            QTimer::singleShot(0, &info, [&] {
                const qint64 seitFenster = uhr.elapsed();
                const qint64 seitStart = seitMain.elapsed();
                const double seitProzess = SekundenSeitProzessstart() * 1000;
                gesehen = info.isVisible();
                speichern(&info, "1-info.png");
                std::printf("Start bis zum Info-Fenster: %lld ms seit main(), %.0f ms seit dem Prozessstart, "
                            "%lld ms seit dem Anlegen des Fensters\n",
                            static_cast<long long>(seitStart), seitProzess, static_cast<long long>(seitFenster));
                info.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
        };
        w_->starten();
        w_->infoGeöffnet = nullptr;
        if (!gesehen || !w_->startFertig()) Abbruch(QStringLiteral("der Start kam nicht bis zum Info-Fenster"));
        speichern(w_.get(), "2-start.png");
    }

    void bilder() {
        laden(MitRaten);
        speichern(w_.get(), "3-geladen.png");

        anzeige(true);
        klicken(QStringLiteral("cmdHinweis"));
        speichern(w_.get(), "4-hinweis.png");

        // The popup of cell 2, after one of its candidates was excluded there through the popup:
        // it offers that digit back.
        const i16 möglich = f().Moeglich(2);
        int k = 1;
        while (k <= 9 && !(möglich & zahlino::Bit[k])) ++k;
        if (k > 9) Abbruch(QStringLiteral("Feld 2 hat keine Möglichkeit"));
        popup(2, nullptr, QStringLiteral("%1 ausschließen").arg(k));
        if (f().Ausschluss(2) != zahlino::Bit[k]) Abbruch(QStringLiteral("der Ausschluss kam nicht an"));
        popup(2, "5-popup.png", QString());

        dateiSchreiben("kaputt.dat", "1 2 3\r\n");
        menü(QStringLiteral("mnuÖffnen"));
        auto* liste = teil<QListWidget>(QStringLiteral("filOpen"));
        const QList<QListWidgetItem*> kaputt = liste->findItems(QStringLiteral("kaputt.dat"), Qt::MatchExactly);
        if (kaputt.size() != 1) Abbruch(QStringLiteral("kaputt.dat fehlt in der Liste"));
        liste->setCurrentItem(kaputt.front());
        klicken(QStringLiteral("cmdÖffnen"));
        if (f().Dateimeldung.empty()) Abbruch(QStringLiteral("die kaputte Datei wurde geladen"));
        speichern(w_.get(), "6-oeffnen-fehler.png");
        klicken(QStringLiteral("cmdAbbrechen"));

        menü(QStringLiteral("mnuSpeichern"));
        speichern(w_.get(), "7-speichern.png");
        klicken(QStringLiteral("cmdAbbrechen2"));

        laden(SchwerstesGelöstes);
        klicken(QStringLiteral("cmdRekursiv"));
        if (!f().Modell().LeereFelder().leer()) Abbruch(QStringLiteral("die Suche hat das Rätsel nicht gelöst"));
        speichern(w_.get(), "8-gesucht.png");

        // Sixteen steps into MitRaten the next deduction is a strike.
        laden(MitRaten);
        anzeige(false);
        for (int n = 0; n < 16; ++n) klicken(QStringLiteral("cmdLösen"));
        klicken(QStringLiteral("cmdHinweis"));
        if (f().StatusText.empty()) Abbruch(QStringLiteral("der Hinweis kündigt keinen Ausschluss an"));
        w_->ZusatzZeigen(std::string("Regel 12 (Paar in einer Spalte), Zeile 2, Spalte 7: hier 2, 7 streichen, weil in "
                                     "Spalte 7 die Felder in Zeile 3 und Zeile 8 nur 2 und 7 zulassen"));
        speichern(w_.get(), "9-zusatzfeld.png");

        dunkel();
    }

    // The window under a dark colour scheme, first as the desktop's palette, then as a style
    // sheet; both are taken back afterwards.
    void dunkel() {
        const QPalette hell = QApplication::palette();
        QPalette dunkel;
        const std::pair<QPalette::ColorRole, QColor> farben[] = {
            {QPalette::Window, QColor(53, 53, 53)},   {QPalette::WindowText, Qt::white},
            {QPalette::Base, QColor(35, 35, 35)},     {QPalette::Text, Qt::white},
            {QPalette::Button, QColor(53, 53, 53)},   {QPalette::ButtonText, Qt::white},
            {QPalette::Light, QColor(90, 90, 90)},    {QPalette::Midlight, QColor(70, 70, 70)},
            {QPalette::Mid, QColor(45, 45, 45)},      {QPalette::Dark, QColor(30, 30, 30)},
            {QPalette::Shadow, QColor(20, 20, 20)},   {QPalette::Highlight, QColor(42, 130, 218)},
            {QPalette::HighlightedText, Qt::black},
        };
        for (const auto& [rolle, farbe] : farben) dunkel.setColor(rolle, farbe);
        QApplication::setPalette(dunkel);
        QCoreApplication::processEvents();

        // A digit placed in the default grey: the 1 of row 3, column 9.
        laden(MitRaten);
        anzeige(false);
        klicken(QStringLiteral("cmdGrau"));
        teil<QAction>(QStringLiteral("Toolbar1_7"))->trigger();
        QWidget* zelle = teil(QStringLiteral("lblFeld27"));
        mausKlick(zelle, zelle->rect().center(), Qt::LeftButton);
        if (f().lblFeld(27).Caption.ZifferWert() != 1) Abbruch(QStringLiteral("die 1 kam nicht in Feld 27"));
        speichern(w_.get(), "10-dunkel.png");

        dateiSchreiben("kaputt.dat", "1 2 3\r\n");
        menü(QStringLiteral("mnuÖffnen"));
        auto* liste = teil<QListWidget>(QStringLiteral("filOpen"));
        liste->setCurrentItem(liste->findItems(QStringLiteral("kaputt.dat"), Qt::MatchExactly).value(0));
        klicken(QStringLiteral("cmdÖffnen"));
        if (f().Dateimeldung.empty()) Abbruch(QStringLiteral("die kaputte Datei wurde geladen"));
        speichern(w_.get(), "11-dunkel-fehler.png");
        klicken(QStringLiteral("cmdAbbrechen"));
        QApplication::setPalette(hell);
        QCoreApplication::processEvents();

        qApp->setStyleSheet(QStringLiteral("QWidget { background-color: #2b2b2b; color: #e0e0e0; }"));
        QCoreApplication::processEvents();
        speichern(w_.get(), "12-dunkel-stilvorlage.png");
        bool gesehen = false;
        w_->infoGeöffnet = [&](Infofenster& info) {
            QTimer::singleShot(0, &info, [&] {
                gesehen = info.isVisible();
                speichern(&info, "13-dunkel-info.png");
                info.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
        };
        menü(QStringLiteral("mnuInfo"));
        w_->infoGeöffnet = nullptr;
        if (!gesehen) Abbruch(QStringLiteral("das Info-Fenster ging nicht auf"));
        qApp->setStyleSheet(QString());
        QCoreApplication::processEvents();
    }

    // A press and its release at punkt, as the desktop delivers a click.
    static void mausKlick(QWidget* ziel, QPoint punkt, Qt::MouseButton knopf) {
        const QPointF p(punkt);
        QMouseEvent drücken(QEvent::MouseButtonPress, p, ziel->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
        QApplication::sendEvent(ziel, &drücken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, p, ziel->mapToGlobal(p), knopf, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(ziel, &loslassen);
    }

    // A right click on cell i opens its popup: pictured into name (unless null), then the item
    // wahl is clicked, or the menu is closed with nothing chosen when wahl is empty.
    void popup(int i, const char* name, const QString& wahl) {
        QWidget* feld = teil(QStringLiteral("lblFeld%1").arg(i));
        bool gesehen = false;
        QTimer::singleShot(0, w_.get(), [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (m == nullptr) return;
            gesehen = true;
            if (name) speichern(m, name);
            QAction* ziel = nullptr;
            for (QAction* a : m->actions())
                if (a->isVisible() && a->text() == wahl) ziel = a;
            if (ziel)
                mausKlick(m, m->actionGeometry(ziel).center(), Qt::LeftButton);
            else
                m->close();
        });
        mausKlick(feld, feld->rect().center(), Qt::RightButton);
        if (!gesehen) Abbruch(QStringLiteral("das Menü von Feld %1 ging nicht auf").arg(i));
    }

    // Runs vorbereiten untimed, then tat with the redraw of the window, Läufe times.
    Messung messen(const std::function<void()>& vorbereiten, const std::function<void()>& tat) {
        std::vector<double> ms;
        for (int n = 0; n < Läufe; ++n) {
            vorbereiten();
            w_->repaint();
            QElapsedTimer uhr;
            uhr.start();
            tat();
            w_->repaint();
            ms.push_back(uhr.nsecsElapsed() / 1e6);
        }
        return Auswerten(ms);
    }

    // One line of the table: the operation padded to a column, then its figures.
    static void zeile(const std::string& was, Messung m) {
        const int zeichen = QString::fromStdString(was).size();
        std::printf("%s%*s %8.2f ms (kleinste %.2f ms, %d Läufe)\n", was.c_str(), std::max(0, 58 - zeichen), "",
                    m.median, m.kleinste, Läufe);
    }

    void zeiten() {
        zeile("Laden über \"Öffnen\"",
              messen([this] { anzeige(false); }, [this] { laden(MitRaten); }));
        zeile("Laden über \"Öffnen\", Möglichkeiten an",
              messen([this] { anzeige(true); }, [this] { laden(MitRaten); }));
        zeile("\"Möglichkeiten zeigen\" ankreuzen",
              messen([this] { laden(MitRaten); anzeige(false); }, [this] { anzeige(true); }));
        zeile("\"Einzelschritt\", Möglichkeiten an",
              messen([this] { laden(MitRaten); anzeige(true); }, [this] { klicken(QStringLiteral("cmdLösen")); }));
        // Nothing but the redraw that every measurement includes.
        zeile("ganzes Fenster neu zeichnen, Möglichkeiten an",
              messen([this] { laden(MitRaten); anzeige(true); }, [] {}));

        struct Fall {
            const char* name;
            const char* rätsel;
            bool anzeige;
        };
        for (const Fall& fall : {Fall{"schwerstes", Schwerstes, false}, Fall{"schwerstes", Schwerstes, true},
                                 Fall{"schwerstes gelöstes", SchwerstesGelöstes, false},
                                 Fall{"schwerstes gelöstes", SchwerstesGelöstes, true}}) {
            const Messung m = messen(
                [&] {
                    laden(fall.rätsel);
                    anzeige(fall.anzeige);
                    f().zähler = {};
                },
                [this] { klicken(QStringLiteral("cmdRekursiv")); });
            const std::string was = std::string("\"rekursiv suchen\", ") + fall.name + ", Möglichkeiten " +
                                    (fall.anzeige ? "an" : "aus");
            zeile(was, m);
            std::printf("    %ld Schritte, %ld Rateversuche, %s\n", f().zähler.Schritte, f().zähler.Rateversuche,
                        f().Modell().LeereFelder().leer() ? "gelöst" : "ungelöst");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer seitMain;
    seitMain.start();
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ORDNER\n", argc > 0 ? argv[0] : "zahlino_fenster_bilder");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner)) Abbruch(QStringLiteral("der Ordner %1 lässt sich nicht anlegen").arg(ordner));
    Bilder bilder(ordner);
    return bilder.laufen(seitMain);
}
