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
//   14-versteckter-einer.png   "Einzelschritt" explained: a hidden single in a row
//   15-zeigend.png         a locked candidate (a box pointing along a column) struck, the
//                          candidate display off: the struck digit shown in its cell all the same
//   16-nacktes-tripel.png  a naked triple's strike, candidates shown
//   17-xwing.png           an X-Wing's strike, candidates shown
//   18-xwing-hinweis.png   the same X-Wing as "Hinweis" points at it, candidates off, beside
//                          the orange mark an earlier hint left
//   19-xwing-dunkel.png    the X-Wing of 17 under the dark palette
//   20-fehler.png          "Fehler suchen": one wrong digit clicked after a load, right ones
//                          typed after it; the wrong one marked
//   21-keine-loesung.png   "Eindeutigkeit prüfen" on a puzzle with a digit twice in a row: the
//                          clash marked
//   22-fehler-dunkel.png   "Fehler suchen" under the dark palette, with a later wrong digit in
//                          the weaker mark
//   23-englisch-info.png   the About box as an English desktop gets it
//   24-englisch.png        the English window: a puzzle loaded, candidates shown, "Check
//                          Uniqueness" answered in the second field
//   25-englisch-popup.png  its cell popup
//
// Run with QT_SCALE_FACTOR=1.25 (or 1.5) to see the window as a scaled desktop shows it.
//
// The timings: the start-up until the About box is up; then, as medians (and minima) of a few
// runs, each operation with the redraw of the whole window it causes: loading a puzzle through
// the open panel, ticking "Möglichkeiten zeigen", one "Einzelschritt", a repaint of the whole
// window, and "rekursiv suchen" on the hardest puzzles of the expert sample.
//
// Then the window's commands: the keys (81) and the time to enter a puzzle of 25 givens from the
// keyboard beside the clicks it takes with the mouse; what an undo entry costs (its size, the
// bracket around a command, one undo) in the core; undoing a search in the window beside the
// search itself; and the time from a click on a cell to the end of the repaint it causes, with
// the overlay of a step on the board and without it. Last, "Neues Rätsel" in the window: from the
// menu item until the generated puzzle is on the board, per level.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. For steady figures run
// it on one core: taskset -c 2 zahlino_fenster_bilder ORDNER.
#include "dunkel.h"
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
#include <QTest>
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
#include "files/raetseltext.h"
#include "model/formular.h"
#include "shell/hauptfenster.h"
#include "shell/infofenster.h"
#include "shell/uebersetzer.h"
#include "solver/bewertung.h"
#include "solver/loeser.h"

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
// Puzzles whose steps come to a rule of each family early: the first step is a hidden single;
// step 2 a box pointing along a column; step 6 a naked triple in a column; step 22 an X-Wing in
// rows.
const char* const Versteckt = "............785.6....4.98.34..5...2..8...65......3...995..2.7......5...674.8.....";
const char* const Zeigend = "..7...8.4..........349....5.2.........13...4...92.1.7.1...9.....83.5....94...3.21";
const char* const Tripel = "1....48..24......9...89..2...75..68.........5..2..6.....56.9.78.7..4.......1.5...";
const char* const XWing = "47...3....3...6.5.9.5....27......561...............79...65.7..27...3.61.324.61...";
// One solution; and the same with a second 5 in row 1 (cell 3), which leaves none.
const char* const Klassiker = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char* const KlassikerDoppelt = "535.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// 25 givens, for entering a puzzle by hand.
const char* const Fünfundzwanzig = "...59..62.6.8.79...31...5......7....3....9.....86..2.....7.....2....3...8....2196";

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
    return zahlino::DateiText(zahlino::ZiffernAus(g.Modell()));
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

    const Formular& f() { return w_->form(); }
    zahlino::Anwendung& a() { return w_->anwendung(); }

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
        a().Form().Arbeitsverzeichnis = arbeit_.path().toStdString();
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
        if (a().Dateimeldung().empty()) Abbruch(QStringLiteral("die kaputte Datei wurde geladen"));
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
        a().Mitteilen("Regel 12 (Paar in einer Spalte), Zeile 2, Spalte 7: hier 2, 7 streichen, weil in "
                      "Spalte 7 die Felder in Zeile 3 und Zeile 8 nur 2 und 7 zulassen");
        w_->abgleichen();
        speichern(w_.get(), "9-zusatzfeld.png");

        erklärt("14-versteckter-einer.png", Versteckt, 0, false, false, 5, 7);
        erklärt("15-zeigend.png", Zeigend, 1, false, false, 8, 9);
        erklärt("16-nacktes-tripel.png", Tripel, 5, true, false, 13, 15);
        erklärt("17-xwing.png", XWing, 21, true, false, 18, 19);
        // The step before the X-Wing strikes in the cell beside it: hinted first, its orange mark
        // stays there (the candidates are off); then the X-Wing's hint.
        laden(XWing);
        anzeige(false);
        for (int n = 0; n < 20; ++n) klicken(QStringLiteral("cmdLösen"));
        klicken(QStringLiteral("cmdHinweis"));
        klicken(QStringLiteral("cmdLösen"));
        const int früher = a().Überlagert().Letzter.Ziel;
        klicken(QStringLiteral("cmdHinweis"));
        if (a().Überlagert().Letzter.Regel != 18 || f().lblFeld(früher).BackColor != zahlino::Palette::cmdOrange)
            Abbruch(QStringLiteral("kein X-Wing-Hinweis neben einer früheren Markierung"));
        speichern(w_.get(), "18-xwing-hinweis.png");

        fehler("20-fehler.png", false);
        laden(KlassikerDoppelt);
        menü(QStringLiteral("mnuEindeutigkeit"));
        if (a().Markiert().leer()) Abbruch(QStringLiteral("der Widerspruch ist nicht markiert"));
        speichern(w_.get(), "21-keine-loesung.png");
        std::printf("    %s\n", a().Zusatztext().c_str());

        dunkel();
        englisch();
    }

    // The window with the English translation installed, as the program starts it on an English
    // desktop; the German window comes back afterwards.
    void englisch() {
        const zahlino::shell::Übersetzer englisch(zahlino::shell::Sprache::Englisch);
        if (!englisch.programmGeladen()) Abbruch(QStringLiteral("die englische Übersetzung fehlt"));
        std::unique_ptr<Hauptfenster> deutsch = std::move(w_);
        w_ = std::make_unique<Hauptfenster>();
        a().Form().Arbeitsverzeichnis = arbeit_.path().toStdString();
        w_->beenden = [] {};
        w_->plattform().adresseÖffnen = [](const std::string&) {};
        bool gesehen = false;
        w_->infoGeöffnet = [&](Infofenster& info) {
            QTimer::singleShot(0, &info, [&] {
                gesehen = info.isVisible();
                speichern(&info, "23-englisch-info.png");
                info.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
        };
        w_->starten();
        w_->infoGeöffnet = nullptr;
        if (!gesehen) Abbruch(QStringLiteral("das englische Fenster zeigte kein Info-Fenster"));
        laden(Klassiker);
        anzeige(true);
        menü(QStringLiteral("mnuEindeutigkeit"));
        speichern(w_.get(), "24-englisch.png");
        popup(3, "25-englisch-popup.png", QString());
        w_ = std::move(deutsch);
        w_->activateWindow();
        QCoreApplication::processEvents();
    }

    // The classic loaded, a wrong digit clicked into its first cell that allows one, the right
    // digits typed into the next three empty cells, with weiterer a second wrong digit after
    // them; then "Fehler suchen".
    void fehler(const char* name, bool weiterer) {
        laden(Klassiker);
        anzeige(false);
        const zahlino::Lösungen l = zahlino::LösungenSuchen(zahlino::ZiffernAus(Klassiker), 2);
        const auto lösung = [&](int i) { return int(l.Gitter[0][static_cast<std::size_t>(i - 1)]); };
        const auto falsch = [&](int ab, int& ziffer) {
            for (int i = ab; i <= 81; ++i)
                if (f().Modell().Ziffer(i) == 0)
                    for (int d = 1; d <= 9; ++d)
                        if (d != lösung(i) && (f().Modell().Kandidaten(i) & zahlino::Bit[d])) {
                            ziffer = d;
                            return i;
                        }
            Abbruch(QStringLiteral("keine falsche Ziffer zu setzen"));
        };
        const auto setzen = [&](int i, int d) {
            teil<QAction>(QStringLiteral("Toolbar1_%1").arg(6 + d))->trigger();
            QWidget* zelle = teil(QStringLiteral("lblFeld%1").arg(i));
            mausKlick(zelle, zelle->rect().center(), Qt::LeftButton);
        };
        int d = 0;
        const int erstes = falsch(1, d);
        setzen(erstes, d);
        QWidget* brett = teil(QStringLiteral("Brett"));
        int i = erstes;
        for (int n = 0; n < 3; ++n) {
            while (f().Modell().Ziffer(++i) != 0) {}
            a().CursorSetzen(static_cast<i16>(i));
            tippen(brett, char('0' + lösung(i)));
        }
        if (weiterer) {
            const int später = falsch(i + 1, d);
            setzen(später, d);
        }
        menü(QStringLiteral("mnuFehlerSuchen"));
        if (!a().Markiert().hat(erstes) || a().MarkiertWeitere().leer() == weiterer)
            Abbruch(QStringLiteral("%1: die Fehler sind nicht markiert (%2)")
                        .arg(QString::fromUtf8(name), QString::fromStdString(a().Zusatztext())));
        speichern(w_.get(), name);
        std::printf("    %s\n", a().Zusatztext().c_str());
    }

    // A puzzle loaded, Schritte single steps with the candidates off, the display as anzeigen
    // says, then "Einzelschritt" (or "Hinweis"), whose rule must lie in von..bis.
    void erklärt(const char* name, const char* rätsel, int schritte, bool anzeigen, bool hinweis, int von, int bis) {
        laden(rätsel);
        anzeige(false);
        for (int n = 0; n < schritte; ++n) klicken(QStringLiteral("cmdLösen"));
        anzeige(anzeigen);
        klicken(hinweis ? QStringLiteral("cmdHinweis") : QStringLiteral("cmdLösen"));
        const int regel = a().Überlagert().Letzter.Regel;
        if (!a().Überlagert().aktiv || regel < von || regel > bis)
            Abbruch(QStringLiteral("%1: Regel %2 statt %3 bis %4").arg(QString::fromUtf8(name)).arg(regel).arg(von).arg(bis));
        speichern(w_.get(), name);
        std::printf("    %s\n", a().Zusatztext().c_str());
    }

    // The window under a dark colour scheme, first as the desktop's palette, then as a style
    // sheet; both are taken back afterwards.
    void dunkel() {
        const QPalette hell = QApplication::palette();
        const QPalette dunkel = DunklePalette();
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
        if (a().Dateimeldung().empty()) Abbruch(QStringLiteral("die kaputte Datei wurde geladen"));
        speichern(w_.get(), "11-dunkel-fehler.png");
        klicken(QStringLiteral("cmdAbbrechen"));
        erklärt("19-xwing-dunkel.png", XWing, 21, true, false, 18, 19);
        fehler("22-fehler-dunkel.png", true);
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

    // Paints of one widget, counted by an event filter.
    struct Malzähler : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    };

    // A key typed on the board, as the desktop delivers it, and the repaint it causes.
    static void tippen(QWidget* brett, char c) {
        const int taste = c >= '1' && c <= '9' ? Qt::Key_1 + (c - '1') : Qt::Key_Period;
        const QString text(QChar::fromLatin1(c));
        QKeyEvent drücken(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QApplication::sendEvent(brett, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier, text);
        QApplication::sendEvent(brett, &loslassen);
        QCoreApplication::processEvents();
    }

    void befehle() {
        QWidget* brett = teil(QStringLiteral("Brett"));

        // A puzzle of 25 givens by the keyboard (one key per cell) and by the mouse (each digit
        // chosen once on the toolbar, then a click on each of its cells).
        int tasten = 0;
        const Messung tastatur = messen(
            [&] {
                klicken(QStringLiteral("cmdLöschen"));
                a().CursorSetzen(1);
                brett->setFocus();
                tasten = 0;
            },
            [&] {
                for (const char* c = Fünfundzwanzig; *c; ++c, ++tasten) tippen(brett, *c);
            });
        if (Gitter(f()) != Fünfundzwanzig) Abbruch(QStringLiteral("das getippte Rätsel kam nicht an"));
        int klicks = 0;
        const Messung maus = messen(
            [&] {
                klicken(QStringLiteral("cmdLöschen"));
                klicks = 0;
            },
            [&] {
                for (int d = 1; d <= 9; ++d) {
                    bool gewählt = false;
                    for (int i = 1; i <= 81; ++i) {
                        if (Fünfundzwanzig[i - 1] != '0' + d) continue;
                        if (!gewählt) {
                            teil<QAction>(QStringLiteral("Toolbar1_%1").arg(6 + d))->trigger();
                            ++klicks;
                            gewählt = true;
                        }
                        QWidget* zelle = teil(QStringLiteral("lblFeld%1").arg(i));
                        mausKlick(zelle, zelle->rect().center(), Qt::LeftButton);
                        QCoreApplication::processEvents();
                        ++klicks;
                    }
                }
            });
        if (Gitter(f()) != Fünfundzwanzig) Abbruch(QStringLiteral("das geklickte Rätsel kam nicht an"));
        zeile("25 Vorgaben mit der Tastatur, " + std::to_string(tasten) + " Tasten", tastatur);
        zeile("25 Vorgaben mit der Maus, " + std::to_string(klicks) + " Klicks", maus);
        std::printf("    je Taste %.3f ms, je Klick %.3f ms; Tastatur/Maus gesamt %.2f\n", tastatur.median / tasten,
                    maus.median / klicks, tastatur.median / maus.median);

        // An undo entry in the core: its size, the bracket around a command that makes one,
        // beside the same command without it, and one undo.
        {
            constexpr int N = 20000;
            zahlino::Anwendung g;
            g.Starten({});
            const auto lauf = [&](bool klammer) {
                QElapsedTimer uhr;
                uhr.start();
                for (int n = 0; n < N; ++n) {
                    g.CursorSetzen(41);
                    const auto befehl = [&] {
                        if (n % 2 == 0) g.TasteZiffer(static_cast<i16>(1 + n / 2 % 9));
                        else g.TasteEntf();
                    };
                    if (klammer) g.Befehl(befehl);
                    else befehl();
                }
                return uhr.nsecsElapsed() / 1e3 / N;  // microseconds per command
            };
            lauf(true);  // fills the undo side up to its bound
            const double ohne = lauf(false), mit = lauf(true);
            QElapsedTimer uhr;
            uhr.start();
            int zurück = 0;
            while (zurück < 1000 && g.Rückgängig()) ++zurück;
            const double rückgängig = uhr.nsecsElapsed() / 1e3 / std::max(1, zurück);
            std::printf("Rückgängig-Eintrag: %zu Bytes, höchstens %zu Einträge (%.1f MB); Befehl mit Eintrag %.2f µs, "
                        "ohne Klammer %.2f µs (%.1f-fach); ein Schritt zurück %.2f µs\n",
                        sizeof(zahlino::Befehlsverlauf::Posten), g.Verlauf().Grenze(),
                        double(sizeof(zahlino::Befehlsverlauf::Posten)) * double(g.Verlauf().Grenze()) / 1e6, mit,
                        ohne, mit / ohne, rückgängig);
        }

        // Undoing "rekursiv suchen" in the window, beside the search.
        const auto gesucht = [this] {
            laden(SchwerstesGelöstes);
            anzeige(true);
        };
        const Messung suche = messen(gesucht, [this] { klicken(QStringLiteral("cmdRekursiv")); });
        const Messung zurück = messen(
            [&] {
                gesucht();
                klicken(QStringLiteral("cmdRekursiv"));
            },
            [this] { menü(QStringLiteral("mnuRückgängig")); });
        if (Gitter(f()) != SchwerstesGelöstes) Abbruch(QStringLiteral("die Suche ging nicht zurück"));
        zeile("\"rekursiv suchen\", schwerstes gelöstes, Möglichkeiten an", suche);
        zeile("dieselbe Suche rückgängig", zurück);
        std::printf("    Rückgängig/Suche %.2f\n", zurück.median / suche.median);

        // A click on a cell until the repaint it causes is done, with a strike's overlay on the
        // board and without (the same board, the overlay taken away by undo and redo).
        Malzähler zähler;
        brett->installEventFilter(&zähler);
        int ziel = 0;
        const auto vorbereiten = [&](bool mitÜberlagerung) {
            laden(Zeigend);
            anzeige(true);
            klicken(QStringLiteral("cmdLösen"));
            klicken(QStringLiteral("cmdLösen"));
            if (!mitÜberlagerung) {
                menü(QStringLiteral("mnuRückgängig"));
                menü(QStringLiteral("mnuWiederholen"));
            }
            if (a().Überlagert().aktiv != mitÜberlagerung) Abbruch(QStringLiteral("die Überlagerung stimmt nicht"));
            ziel = 1;
            while (f().Modell().Ziffer(ziel) != 0 || f().Modell().Kandidaten(ziel) == 0) ++ziel;
            teil<QAction>(QStringLiteral("Toolbar1_%1")
                              .arg(6 + zahlino::NiedrigstesBit(static_cast<unsigned>(f().Modell().Kandidaten(ziel)))))
                ->trigger();
            QCoreApplication::processEvents();
        };
        const auto klickBisGemalt = [&] {
            const int vorher = zähler.n;
            QTest::mouseClick(teil(QStringLiteral("lblFeld%1").arg(ziel)), Qt::LeftButton);
            for (int k = 0; k < 100 && zähler.n == vorher; ++k) QCoreApplication::processEvents();
            if (zähler.n == vorher) Abbruch(QStringLiteral("der Klick wurde nicht gemalt"));
        };
        std::vector<double> mit, ohne;
        for (int n = 0; n < Läufe; ++n)
            for (const bool ü : {true, false}) {
                vorbereiten(ü);
                QElapsedTimer uhr;
                uhr.start();
                klickBisGemalt();
                (ü ? mit : ohne).push_back(uhr.nsecsElapsed() / 1e6);
            }
        brett->removeEventFilter(&zähler);
        const Messung m = Auswerten(mit), o = Auswerten(ohne);
        zeile("Klick auf ein Feld bis gemalt, mit Überlagerung", m);
        zeile("Klick auf ein Feld bis gemalt, ohne Überlagerung", o);
        std::printf("    mit/ohne %.2f\n", m.median / o.median);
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
        befehle();

        for (const Fall& fall : {Fall{"schwerstes", Schwerstes, false}, Fall{"schwerstes", Schwerstes, true},
                                 Fall{"schwerstes gelöstes", SchwerstesGelöstes, false},
                                 Fall{"schwerstes gelöstes", SchwerstesGelöstes, true}}) {
            const Messung m = messen(
                [&] {
                    laden(fall.rätsel);
                    anzeige(fall.anzeige);
                    a().Form().zähler = {};
                },
                [this] { klicken(QStringLiteral("cmdRekursiv")); });
            const std::string was = std::string("\"rekursiv suchen\", ") + fall.name + ", Möglichkeiten " +
                                    (fall.anzeige ? "an" : "aus");
            zeile(was, m);
            std::printf("    %ld Schritte, %ld Rateversuche, %s\n", f().zähler.Schritte, f().zähler.Rateversuche,
                        f().Modell().LeereFelder().leer() ? "gelöst" : "ungelöst");
        }

        // "Neues Rätsel": a random seed each time, so the figures spread as the draws do.
        for (const char* stufe : {"Leicht", "Mittel", "Schwer"}) {
            const QString name = QStringLiteral("mnuNeu") + QString::fromUtf8(stufe);
            int vorgaben = 0;
            const Messung m = messen([] {},
                                     [&] {
                                         menü(name);
                                         while (w_->erzeugtGerade()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                                         vorgaben = 0;
                                         for (int i = 1; i <= 81; ++i) vorgaben += f().Modell().Ziffer(i) != 0;
                                     });
            zeile("\"Neues Rätsel\", " + QString::fromUtf8(stufe).toLower().toStdString() + ", bis geladen", m);
            std::printf("    %s (das letzte: %d Vorgaben)\n", a().Zusatztext().c_str(), vorgaben);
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
