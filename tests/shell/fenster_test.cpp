// The window as a user drives it: QTest mouse and key events on the real labels, buttons,
// toolbar, menus, popup and panels, offscreen. Every test starts the program afresh, with the
// About box closed by a click on its "ok". The controls are found by their names; what a
// label or a file should hold is taken from the core.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainterPath>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/erklaerung.h"
#include "logik/gitter.h"
#include "logik/pfad.h"
#include "files/puzzledatei.h"
#include "model/zelle.h"
#include "shell/brettauflage.h"
#include "shell/einstellungen.h"
#include "shell/erklaerungsfenster.h"
#include "shell/hauptfenster.h"
#include "shell/infofenster.h"
#include "shell/uebersetzer.h"
#include "shell/zellenfeld.h"
#ifndef Q_MOC_RUN  // moc reads no identifiers with umlauts
#include "solver/erzeuger.h"
#include "view/sitzung.h"
#endif
#ifndef Q_MOC_RUN  // moc does not read names with umlauts
#include "solver/bewertung.h"
#include "solver/loeser.h"
#include "logik/satz.h"
#include "view/logikzuege.h"
#include "view/raetselmenue.h"
#endif

using zahlino::Beschriftung;
using zahlino::Formular;
using zahlino::i16;
using zahlino::Möglichkeitentext;
using zahlino::shell::Brettauflage;
using zahlino::shell::Erklärungsfenster;
using zahlino::shell::Hauptfenster;
using zahlino::shell::Infofenster;
using zahlino::shell::Sprache;
using zahlino::shell::Übersetzer;
using zahlino::shell::Zellenfeld;
namespace Palette = zahlino::Palette;

// Failure messages show captions and label texts.
namespace zahlino {
char* toString(const Beschriftung& b) {
    return QTest::toString(QString::fromStdU16String(b.Text()));
}
}  // namespace zahlino
namespace QTest {
template <>
char* toString(const std::u16string& s) {
    return toString(QString::fromStdU16String(s));
}
}  // namespace QTest

namespace {

// A puzzle that the steps alone leave stuck: "rekursiv suchen" has to guess twice.
const char* const MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
const char* const MitRatenLösung = "341752896785169243926384751412597368537826914698413527869271435274635189153948672";
// From the expert sample: the puzzle with the most steps behind one "rekursiv suchen" (the
// three-guess search gives up on it), and the one with the most steps among those it solves.
const char* const Schwerstes = "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3";
const char* const SchwerstesGelöstes = "..7....6.......1....5.1..2...8.9...55..78.....1.63.9..63.9...72....7.3.....8.....";
// The first logical move strikes: a box pointing along a row.
std::string Verborgen() { return "............785.6....4.98.34..5...2..8...65......3...995..2.7......5...674.8....."; }
const char* const Klassiker = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The key that types a character of a puzzle line.
Qt::Key TasteFür(char c) { return c >= '1' && c <= '9' ? Qt::Key(Qt::Key_1 + (c - '1')) : Qt::Key_Period; }

// The control of the given name below wurzel. Names are unique: a missing or a doubled one
// ends the run, naming it.
template <typename T>
T* Teil(const QObject* wurzel, const QString& name) {
    const QList<T*> gefunden = wurzel->findChildren<T*>(name);
    if (gefunden.size() != 1)
        qFatal("%lld Elemente namens \"%s\" in \"%s\"", static_cast<long long>(gefunden.size()), qPrintable(name),
               qPrintable(wurzel->objectName()));
    return gefunden.front();
}

// The file of a puzzle given as 81 characters (a digit or '.' per cell), as the program
// writes it.
std::string Dateitext(const std::string& rätsel) {
    zahlino::Zahlenfeld zahlen{};
    for (int i = 1; i <= 81; ++i) {
        const char c = rätsel[i - 1];
        zahlen[i] = static_cast<i16>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    Formular g;
    g.Starten(zahlen);
    return zahlino::DateiText(zahlino::ZiffernAus(g.Modell()));
}

std::string Lesen(const QString& pfad) {
    std::ifstream f(pfad.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Schreiben(const QString& pfad, const std::string& text) {
    std::ofstream f(pfad.toStdString(), std::ios::binary);
    f << text;
}

std::string Gitter(const Formular& f) {
    std::string s;
    for (int i = 1; i <= 81; ++i) {
        const int d = f.lblFeld(i).Caption.ZifferWert();
        s += d ? char('0' + d) : '.';
    }
    return s;
}

// All 81 labels as the core describes them.
std::array<zahlino::Zelle, 82> Zellen(const Formular& f) {
    std::array<zahlino::Zelle, 82> z{};
    for (int i = 1; i <= 81; ++i) z[i] = f.lblFeld(i);
    return z;
}

// Runs once the modal About box is up: prüfen, then a click on its "ok".
void OkSobaldSichtbar(std::function<void(Infofenster&)> prüfen, int versuche = 400) {
    QTimer::singleShot(5, [prüfen, versuche] {
        auto* info = dynamic_cast<Infofenster*>(QApplication::activeModalWidget());
        if ((info == nullptr || !info->isVisible()) && versuche > 0) {
            OkSobaldSichtbar(prüfen, versuche - 1);
            return;
        }
        if (info == nullptr) return;
        if (prüfen) prüfen(*info);
        QTest::mouseClick(Teil<QPushButton>(info, QStringLiteral("Command1")), Qt::LeftButton);
    });
}

// Runs once the cell popup is open: records its visible items ("-" for a separator) and clicks
// the item named by wahl, or closes the menu with Esc when wahl is empty.
void PopupBedienen(QString wahl, QStringList* gesehen, int versuche = 400, QPoint* Ort = nullptr) {
    QTimer::singleShot(5, [wahl, gesehen, versuche, Ort] {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menü == nullptr) {
            if (versuche > 0) PopupBedienen(wahl, gesehen, versuche - 1, Ort);
            return;
        }
        if (Ort) *Ort = menü->pos();
        gesehen->clear();
        QAction* ziel = nullptr;
        for (QAction* a : menü->actions()) {
            if (!a->isVisible()) continue;
            gesehen->append(a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->text() == wahl) ziel = a;
        }
        if (ziel)
            QTest::mouseClick(menü, Qt::LeftButton, {}, menü->actionGeometry(ziel).center());
        else
            QTest::keyClick(menü, Qt::Key_Escape);
    });
}

QStringList ErwartetesPopup(i16 möglich, i16 ausschluss) {
    QStringList s;
    for (int k = 1; k <= 9; ++k)
        if (möglich & zahlino::Bit[k]) s << QStringLiteral("%1 ausschließen").arg(k);
    s << QStringLiteral("-");
    for (int k = 1; k <= 9; ++k)
        if (ausschluss & zahlino::Bit[k]) s << QStringLiteral("%1 einschließen").arg(k);
    if (ausschluss > 0) s << QStringLiteral("-");
    s << QStringLiteral("alle Ausschlüsse löschen");
    return s;
}

// Every text of a window that a user reads or hears, in the order of its objects; with each, the
// name of its object.
QList<std::pair<QString, QString>> Texte(const QWidget* fenster) {
    QList<std::pair<QString, QString>> t{{fenster->objectName(), fenster->windowTitle()}};
    for (const QObject* o : fenster->findChildren<QObject*>()) {
        const auto dazu = [&](const QString& text) { t.append({o->objectName(), text}); };
        if (const auto* a = qobject_cast<const QAction*>(o)) {
            dazu(a->text());
            dazu(a->toolTip());
        }
        if (const auto* m = qobject_cast<const QMenu*>(o)) dazu(m->title());
        if (const auto* b = qobject_cast<const QAbstractButton*>(o)) dazu(b->text());
        if (const auto* l = qobject_cast<const QLabel*>(o)) dazu(l->text());
        if (const auto* w = qobject_cast<const QWidget*>(o)) dazu(w->accessibleName());
    }
    return t;
}

}  // namespace

class FensterTest : public QObject {
    Q_OBJECT

    // The language as the program chooses it: German, by initMain below.
    std::unique_ptr<Übersetzer> sprache;
    std::unique_ptr<Hauptfenster> w;
    std::unique_ptr<QTemporaryDir> dir;
    std::vector<std::string> geöffnet;  // addresses handed to the browser
    int beendet = 0;

    // What the start-up showed while the About box was up.
    struct Beim {
        bool infoSichtbar = false, hauptSichtbar = false, startFertig = true, einsGedrückt = false;
        bool nachEscSichtbar = false, nachCloseSichtbar = false;
        i16 Ziffer = 0;
    } beim;

    const Formular& f() { return w->form(); }
    zahlino::Anwendung& a() { return w->anwendung(); }
    QString pfad(const char* name) const { return dir->filePath(QString::fromUtf8(name)); }

    // ---- the window's controls, by name
    template <typename T = QWidget>
    T* teil(const QString& name) {
        return Teil<T>(w.get(), name);
    }
    template <typename T = QWidget>
    T* teil(const char* name) {
        return Teil<T>(w.get(), QString::fromUtf8(name));
    }
    Zellenfeld* feld(int i) { return teil<Zellenfeld>(QStringLiteral("lblFeld%1").arg(i)); }
    QWidget* linie(int k) { return teil(QStringLiteral("Line%1").arg(k)); }
    // Toolbar button pos; buttons 2 to 4 are the actions of the menu items they share.
    QAction* knopf(int pos) {
        static const char* const geteilt[] = {"mnuNeu", "mnuÖffnen", "mnuSpeichern"};
        return pos >= 2 && pos <= 4 ? teil<QAction>(geteilt[pos - 2]) : teil<QAction>(QStringLiteral("Toolbar1_%1").arg(pos));
    }
    QToolButton* toolbarKnopf(int pos) {
        return qobject_cast<QToolButton*>(teil<QToolBar>("Toolbar1")->widgetForAction(knopf(pos)));
    }
    QCheckBox* anzeige() { return teil<QCheckBox>("chkHinweise"); }
    // "Neues Rätsel" at schwer, with a generation that runs until it is cancelled: true once its
    // progress dialog shows.
    bool erzeugenOhneEnde() {
        w->vorDemErzeugen = [](const std::atomic<bool>& abbruch) {
            while (!abbruch) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        teil<QAction>("mnuNeuSchwer")->trigger();
        return QTest::qWaitFor(
            [&] {
                const auto* d = w->findChild<QProgressDialog*>(QStringLiteral("dlgErzeugen"));
                return d != nullptr && d->isVisible();
            },
            10000);
    }
    Brettauflage* brett() { return teil<Brettauflage>("Brett"); }
    QListWidget* liste(const char* name) { return teil<QListWidget>(name); }
    QLineEdit* nameFeld() { return teil<QLineEdit>("txtSpeichern"); }
    QString status() { return teil<QStatusBar>("StatusBar1")->currentMessage(); }
    // The status bar's second field, and the whole text it shows.
    QLabel* zusatzFeld() { return teil<QLabel>("lblZusatz"); }
    QString zusatz() { return w->zusatz(); }
    // A message of the window's own in the second field, as the generator's progress shows one.
    void mitteilen(const QString& text) {
        a().Mitteilen(text.toStdString());
        w->abgleichen();
    }
    bool sichtbar(const char* name) { return teil(name)->isVisible(); }
    // The explanation window and its parts.
    Erklärungsfenster* erklärung() { return w->erklärungsfenster(); }
    QListWidget* weg() { return Teil<QListWidget>(erklärung(), QStringLiteral("lstWeg")); }
    // The sentence the core composes for the latest rule step, in German and in English.
    static std::pair<QString, QString> Sätze(const zahlino::Schritt& s) {
        return {QString::fromStdString(zahlino::Erklärung(s, zahlino::Sprache::Deutsch) + "."),
                QString::fromStdString(zahlino::Erklärung(s, zahlino::Sprache::Englisch) + ".")};
    }
    std::pair<QString, QString> gezeigteSätze() { return {erklärung()->satzDeutsch(), erklärung()->satzEnglisch()}; }

    // ---- what a user does
    void drücken(const char* name) { QTest::mouseClick(teil(name), Qt::LeftButton); }
    void ziffer(int d) { QTest::mouseClick(toolbarKnopf(6 + d), Qt::LeftButton); }
    void klick(int i) { QTest::mouseClick(feld(i), Qt::LeftButton); }
    void rechtsklick(int i) {
        QTest::mousePress(feld(i), Qt::RightButton);
        QTest::mouseRelease(feld(i), Qt::RightButton);
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(ziel, k, m);
    }
    void listenKlick(QListWidget* l, int zeile, bool doppelt = false) {
        const QPoint p = l->visualItemRect(l->item(zeile)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        if (doppelt) {  // as the desktop delivers it: press, release, double-click, release
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
        }
    }
    // Loads a puzzle the way a user does: a file in the working directory, Ctrl+O, "Öffnen".
    void laden(const std::string& rätsel) {
        for (const QString& alt : QDir(dir->path()).entryList({QStringLiteral("*.dat")})) QFile::remove(dir->filePath(alt));
        Schreiben(pfad("raetsel.dat"), Dateitext(rätsel));
        taste(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(sichtbar("fraÖffnen"));
        QCOMPARE(liste("filOpen")->currentRow(), 0);
        drücken("cmdÖffnen");
        QVERIFY(!sichtbar("fraÖffnen"));
        QCOMPARE(Gitter(f()), std::string(rätsel));
    }
    // Every label shows its record.
    void prüfeLabels() {
        for (int i = 1; i <= 81; ++i)
            QVERIFY2(feld(i)->zelle() == f().lblFeld(i), qPrintable(QStringLiteral("lblFeld(%1)").arg(i)));
    }

public:
    // Before the application is made: the window's texts are checked in German, the language
    // the program chooses for this environment, whatever the desktop running the tests speaks.
    static void initMain() {
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "C.UTF-8");
        // The settings the window remembers go to a folder of the test run's own, never to the
        // user's.
        static QTemporaryDir einstellungen;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        // And so does the remembered session.
        static QTemporaryDir zustand;
        qputenv("XDG_STATE_HOME", QFile::encodeName(zustand.path()));
    }

private:
    // A new window in the working directory, started up as the program does it; the About box
    // is closed with its "ok" once shown, after beimInfo has looked at it.
    void fensterStarten(const std::function<void(Infofenster&)>& beimInfo);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startupShowsAboutFirst();
    void geometryFollowsTwips();
    void labelsDrawTheirRecords();
    void menusAndShortcuts();
    void enteringPuzzleByToolbarAndClicks();
    void rightButtonClearAndSwallowedClick();
    void popupExcludesAndIncludes();
    void stepHintSearchAndNew();
    void searchOnTheHardestPuzzles_data();
    void searchOnTheHardestPuzzles();
    void saveAndLoadThroughPanels();
    void listedNamesGoToTheFolderByteForByte();
    void brokenFileIsRefused();
    void escapeHidesPanelShownLast();

    void secondStatusFieldShowsAndShortens();
    void fileMessageGoesWithTheNextCommand();
    void returnInOpenPanelOpensTheFile();
    void darkSchemeKeepsBoardReadable_data();
    void darkSchemeKeepsBoardReadable();
    void linesSitOnDevicePixels_data();
    void linesSitOnDevicePixels();
    void everyControlHasAnAccessibleName();

    void typingAWholePuzzle();
    void focusComesBackToTheBoard();
    void stepsExplainThemselves();
    void overlayShowsTheEvidenceUntilTheNextChange();
    void undoAndRedoOfStepAndSearch();
    void copyAndPasteThroughTheClipboard();
    void droppedFileIsLoaded();
    void fileOfTheCommandLineIsLoaded();

    void puzzleMenuSaysWhatTheSolverKnows();
    void mistakeSearchMarksTheFirstWrongDigit();
    void newPuzzleIsGeneratedAndLoaded();
    void cancelledGenerationChangesNothing();
    void generationThatFindsNothingSaysSo();
    void generatedPuzzleWaitsForTheOpenCommand();

    void languageFollowsTheFirstUiLanguage_data();
    void languageFollowsTheFirstUiLanguage();
    void englishDesktopGetsTheEnglishWindow();
    void englishWindowGetsTheCoresSentencesInEnglish();
    void qtsOwnMenusSpeakGerman();

    void explanationWindowIsToggledAndRemembered();
    void settingsStayUnwrittenWithoutAChange();
    void explanationStaysWithItsOverlay();
    void undoOfAHintTakesEverythingOfIt();
    void wayListsTheMovesAndShowsAnEarlierOne();
    void logicalMoveAppliedAndUndone();
    void logicalHintComesInStages();
    void boardDrawsTheEvidenceOfLogicalMoves();
    void logicalStepIsOfferedWhenNoRuleFires();
    void solveItemsShowTheirKeys();
    void newPuzzlePutsTheCursorOnTheFirstCell();
    // what the eye looks for, and a keyboard without traps
    void highlightedDigitIsDrawnInTheCells();
    void cellsUnderThePointerShowFaintly();
    void highlightTogglesAreRemembered();
    void keysNeverReachTheBoardUnderAPanel();
    void returnInTheSaveListSavesThatName();
    void refusedDigitFlashesAndSaysWhy();
    void popupOfTheCursorCellByKeyboard();
    void escapeInAMenuGivesTheKeysBack();
    void closeBoxEndsTheProgramDuringGeneration();
    void checkBoxTextFitsItsGeometry();
    // the remembered session
    void sessionIsRememberedAndResumed();
    void sessionIsNotWrittenWhileTheToggleIsOff();
    void brokenSessionIsRefusedAndTheBoardStays();
    void closeBoxDuringGenerationRemembersTheSession();

private:
    // The user's work: digits typed and clicked in two colours, candidates struck in two cells
    // and one let in again, steps, the display on, one command undone so that redo has one.
    void sitzungsArbeit();
    // Every board of the undo side, newest first, and of the redo side, by undoing and redoing
    // through the window's menu; the board ends where it was.
    std::vector<zahlino::Aufnahme> verlaufsBilder();
};

void FensterTest::initTestCase() {
    sprache = std::make_unique<Übersetzer>(zahlino::shell::systemSprache());
    QCOMPARE(sprache->sprache(), Sprache::Deutsch);
}

void FensterTest::cleanupTestCase() { sprache.reset(); }

void FensterTest::init() {
    QFile::remove(Hauptfenster::einstellungsDatei());  // every test starts as the first start does
    QFile::remove(Hauptfenster::sitzungsDatei());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    geöffnet.clear();
    beendet = 0;
    beim = {};
    fensterStarten([this](Infofenster& info) {
        beim.infoSichtbar = info.isVisible() && QApplication::activeModalWidget() == &info;
        beim.hauptSichtbar = w->isVisible();
        beim.startFertig = w->startFertig();
        beim.Ziffer = w->form().Ziffer;
        beim.einsGedrückt = knopf(7)->isChecked();
        // Neither Esc nor the desktop's close command closes the box.
        QTest::keyClick(&info, Qt::Key_Escape);
        beim.nachEscSichtbar = info.isVisible();
        info.close();
        beim.nachCloseSichtbar = info.isVisible();
    });
}

void FensterTest::fensterStarten(const std::function<void(Infofenster&)>& beimInfo) {
    w = std::make_unique<Hauptfenster>();
    w->anwendung().Form().Arbeitsverzeichnis = dir->path().toStdString();
    w->beenden = [this] { ++beendet; };
    w->plattform().adresseÖffnen = [this](const std::string& a) { geöffnet.push_back(a); };

    OkSobaldSichtbar(beimInfo);
    w->starten();
    QVERIFY(w->startFertig());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void FensterTest::cleanup() {
    w.reset();
    dir.reset();
}

void FensterTest::startupShowsAboutFirst() {
    // The main window is on screen behind the modal About box, with digit 1 selected; the
    // start-up finishes only after "ok".
    QVERIFY(beim.infoSichtbar);
    QVERIFY(beim.hauptSichtbar);
    QVERIFY(!beim.startFertig);
    QCOMPARE(beim.Ziffer, i16(1));
    QVERIFY(beim.einsGedrückt);
    QVERIFY(beim.nachEscSichtbar);
    QVERIFY(beim.nachCloseSichtbar);
    QCOMPARE(f().Farbe, Palette::cmdGrau);
    for (int pos = 8; pos <= 15; ++pos) QVERIFY(!knopf(pos)->isChecked());
    QVERIFY(!anzeige()->isChecked());
    QVERIFY(status().isEmpty());
    QVERIFY(!sichtbar("fraÖffnen") && !sichtbar("fraSpeichern"));
    prüfeLabels();

    // The box itself, as "Info" shows it: position, size, texts, fonts, colours and links.
    bool gesehen = false;
    OkSobaldSichtbar([&](Infofenster& info) {
        gesehen = true;
        const auto label = [&info](const char* name) { return Teil<QLabel>(&info, QString::fromUtf8(name)); };
        QCOMPARE(info.size(), QSize(329, 185));
        QCOMPARE(info.pos(), QPoint(86, 110));
        const Qt::WindowFlags fl = info.windowFlags();
        QVERIFY(!(fl & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(info.palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(label("Label1")->text(), QStringLiteral("Kostenlose Denk- und Knobelspiele"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Kostenlose Tools"));
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(label("Label1")->font().bold());
        QCOMPARE(label("Label5")->text(), QString::fromUtf8(zahlino::einstellungen::SpieleSeite));
        QCOMPARE(label("Label3")->text(), QString::fromUtf8(zahlino::einstellungen::ToolsSeite));
        for (QLabel* l : {label("Label5"), label("Label3")}) {
            QVERIFY(l->font().bold() && l->font().underline());
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(Teil<QPushButton>(&info, QStringLiteral("Command1"))->text(), QStringLiteral("ok"));
        // Each link sits below its heading and opens its own page; the box stays open.
        QVERIFY(label("Label5")->y() > label("Label1")->y() && label("Label5")->y() < label("Label2")->y());
        QVERIFY(label("Label3")->y() > label("Label2")->y());
        QTest::mouseClick(label("Label5"), Qt::LeftButton);
        QTest::mouseClick(label("Label3"), Qt::LeftButton);
        QVERIFY(info.isVisible());
    });
    taste(Qt::Key_I, Qt::ControlModifier);
    QVERIFY(gesehen);
    QCOMPARE(geöffnet, (std::vector<std::string>{zahlino::einstellungen::SpieleSeite,
                                                 zahlino::einstellungen::ToolsSeite}));
}

void FensterTest::geometryFollowsTwips() {
    // Client area 8415 x 7455 twips below the menu bar, fixed, close button only.
    QWidget* client = teil("client");
    QCOMPARE(client->size(), QSize(561, 497));
    QCOMPARE(client->mapTo(w.get(), QPoint(0, 0)), QPoint(0, w->menuBar()->height()));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->size(), QSize(561, 497 + w->menuBar()->height()));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zahlenrätsel - ZAHLINO - Lösungsprogramm - V1.4"));
    QVERIFY(!w->windowIcon().isNull());

    // Cells: left 120 + 660(c-1) + 90((c-1) div 3), top 810 + 660(r-1) + 90((r-1) div 3), 660 square.
    QCOMPARE(feld(1)->geometry(), QRect(8, 54, 44, 44));
    QCOMPARE(feld(3)->geometry(), QRect(96, 54, 44, 44));
    QCOMPARE(feld(4)->geometry(), QRect(146, 54, 44, 44));    // 2190 twips: a box gap
    QCOMPARE(feld(31)->geometry(), QRect(146, 192, 44, 44));  // row 4: 2880 twips
    QCOMPARE(feld(81)->geometry(), QRect(372, 418, 44, 44));
    // The eight 2-pixel lines, centred on their twip coordinates.
    QCOMPARE(linie(1)->geometry(), QRect(5, 50, 414, 2));    // 90,765 - 6270,765
    QCOMPARE(linie(2)->geometry(), QRect(5, 188, 414, 2));   // y 2835 = 189 px
    QCOMPARE(linie(4)->geometry(), QRect(5, 465, 414, 2));   // y 6990 = 466 px
    QCOMPARE(linie(5)->geometry(), QRect(5, 50, 2, 417));    // x 90
    QCOMPARE(linie(6)->geometry(), QRect(142, 50, 2, 417));  // x 2145 = 143 px
    QCOMPARE(linie(8)->geometry(), QRect(418, 50, 2, 417));  // x 6285 = 419 px
    // The lines run in the gaps: no line touches a cell.
    for (int k = 1; k <= 8; ++k)
        for (int i = 1; i <= 81; ++i) QVERIFY(!linie(k)->geometry().intersects(feld(i)->geometry()));

    const struct {
        const char* name;
        QRect lage;
    } lagen[] = {
        {"Toolbar1", {0, 0, 561, 44}},        {"StatusBar1", {0, 472, 561, 25}},
        {"cmdGrün", {448, 90, 33, 25}},       {"cmdGrau", {488, 154, 33, 25}},
        {"cmdRekursiv", {448, 282, 89, 25}},  {"chkHinweise", {440, 404, 125, 13}},
        {"Shape1", {440, 192, 105, 129}},     {"fraÖffnen", {2, 44, 594, 453}},
        {"filOpen", {24, 24, 297, 266}},      {"txtSpeichern", {24, 280, 297, 19}},
    };
    for (const auto& l : lagen) QCOMPARE(teil(l.name)->geometry(), l.lage);
    for (const char* k : {"cmdGrün", "cmdGelb", "cmdBlau", "cmdRot", "cmdRosa", "cmdGrau"}) QVERIFY2(sichtbar(k), k);
    for (const char* k : {"cmdHellGrün", "cmdHellBlau", "cmdWeiss", "cmdOrange"}) QVERIFY2(!sichtbar(k), k);

    // Texts of the controls and the toolbar's order: separator, 4 tools, separator, 9 digits.
    QCOMPARE(teil<QPushButton>("cmdHinweis")->text(), QStringLiteral("Hinweis"));
    QCOMPARE(teil<QPushButton>("cmdLösen")->text(), QStringLiteral("Einzelschritt"));
    QCOMPARE(teil<QPushButton>("cmdLöschen")->text(), QStringLiteral("neu"));
    QCOMPARE(teil<QLabel>("Label1")->text(), QStringLiteral("Lösen"));
    QVERIFY(knopf(1)->isSeparator() && knopf(6)->isSeparator());
    QVERIFY(!knopf(5)->isEnabled());
    // The never-available button 5 has no tool tip.
    const char* tipps[] = {"neu", "öffnen", "speichern", ""};
    for (int pos = 2; pos <= 5; ++pos) QCOMPARE(knopf(pos)->toolTip(), QString::fromUtf8(tipps[pos - 2]));
    // Asked as the desktop asks when the mouse rests on it, button 5 shows none; button 2 does.
    const auto tippFragen = [this](int pos) {
        QHelpEvent frage(QEvent::ToolTip, QPoint(16, 16), toolbarKnopf(pos)->mapToGlobal(QPoint(16, 16)));
        QApplication::sendEvent(toolbarKnopf(pos), &frage);
    };
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    tippFragen(5);
    QVERIFY(!QToolTip::isVisible());
    tippFragen(2);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("neu"));
    QToolTip::hideText();
    for (int d = 1; d <= 9; ++d) QVERIFY(knopf(6 + d)->isCheckable());
}

// The region of a label's picture that differs from its background.
QRect Tinte(const QImage& bild, const QColor& grund) {
    QRect r;
    for (int y = 1; y < bild.height() - 1; ++y)
        for (int x = 1; x < bild.width() - 1; ++x)
            if (bild.pixelColor(x, y) != grund) r |= QRect(x, y, 1, 1);
    return r;
}

void FensterTest::labelsDrawTheirRecords() {
    // An untouched cell and cmdGrau share the style's button face.
    const QColor knopf = w->palette().color(QPalette::Button);
    QCOMPARE(feld(1)->grab().toImage().pixelColor(22, 40), knopf);
    QCOMPARE(teil("cmdGrau")->grab().toImage().pixelColor(16, 12), knopf);
    QCOMPARE(teil("cmdGrün")->grab().toImage().pixelColor(16, 12), QColor(0, 192, 0));
    QCOMPARE(teil("cmdBlau")->grab().toImage().pixelColor(16, 12), QColor(128, 128, 255));

    // A candidate display stands as a 3 x 3 block: each digit in its own column and line, the
    // missing ones kept as blanks, whatever candidates are left.
    Zellenfeld feld(1, nullptr);
    feld.resize(44, 44);
    const QColor grün(192, 255, 192);
    QRect ort[10];
    for (int d = 1; d <= 9; ++d) {
        feld.setZelle({Beschriftung::Anzeige(zahlino::Bit[d]), Palette::cmdHellGrün, Palette::cmdBlau, 8});
        ort[d] = Tinte(feld.grab().toImage(), grün);
        QVERIFY2(!ort[d].isEmpty(), qPrintable(QString::number(d)));
    }
    for (int d = 1; d <= 9; ++d) {
        const int spalte = (d - 1) % 3, zeile = (d - 1) / 3;
        if (spalte > 0) QVERIFY(ort[d].left() > ort[d - 1].right());      // right of its left neighbour
        if (zeile > 0) QVERIFY(ort[d].top() > ort[d - 3].bottom());       // below the digit above
        QCOMPARE(ort[d].center().x(), ort[1 + spalte].center().x());      // columns line up
    }
    // The block is centred in the cell.
    QVERIFY(qAbs(ort[2].center().x() - 22) <= 2);

    // A digit: black on its background, size 28, not clipped by the border.
    feld.setZelle({Beschriftung::Ziffer(8), Palette::cmdHellBlau, Palette::Schwarz, 28});
    const QImage bild = feld.grab().toImage();
    const QRect ziffer = Tinte(bild, QColor(192, 255, 255));
    QVERIFY(ziffer.width() > 12 && ziffer.height() > 20);
    QVERIFY(ziffer.left() > 1 && ziffer.right() < 42 && ziffer.top() > 1 && ziffer.bottom() < 42);
}

void FensterTest::menusAndShortcuts() {
    const QList<QAction*> leiste = w->menuBar()->actions();
    QCOMPARE(leiste.size(), 6);
    QCOMPARE(leiste[0]->text(), QStringLiteral("&Datei"));
    QCOMPARE(leiste[1]->text(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(leiste[2]->text(), QStringLiteral("&Rätsel"));
    QCOMPARE(leiste[3]->text(), QStringLiteral("E&xtras"));
    QCOMPARE(leiste[4]->text(), QStringLiteral("&Hilfe"));
    QVERIFY(leiste[5]->text().startsWith(QStringLiteral("     ")) && leiste[5]->text().size() > 5);
    QVERIFY(leiste[5]->menu() == nullptr);
    QCOMPARE(leiste[5], teil<QAction>("mnuCopyright"));
    const auto einträge = [this](const char* menü) {
        QStringList s;
        for (QAction* a : teil<QMenu>(menü)->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return s;
    };
    QCOMPARE(einträge("mnuDatei"), (QStringList{"&Neu", "-", "&Öffnen", "&Speichern", "-", "&Beenden"}));
    QCOMPARE(einträge("mnuBearbeiten"),
             (QStringList{"&Rückgängig", "&Wiederholen", "-", "Rätsel &kopieren", "Rätsel &einfügen"}));
    QCOMPARE(einträge("mnuRätsel"),
             (QStringList{"&Eindeutigkeit prüfen", "&Fehler suchen", "&Lösung zeigen", "&Schwierigkeit", "-",
                          "&Neues Rätsel", "-", "&Hinweis", "Einzelschri&tt", "re&kursiv suchen",
                          "&Möglichkeiten zeigen", "-", "Logischer Sch&ritt", "Logischer Hin&weis"}));
    QCOMPARE(einträge("mnuExtras"), (QStringList{"&Erklärung", "-", "Ziffer &hervorheben (Alt+1 … Alt+9, Alt+0 beendet)",
                                                 "Zeile, Spalte und Block unter dem &Mauszeiger", "-",
                                                 "&Sitzung beim Beenden merken", "Gemerkte Sitzung &fortsetzen", "-",
                                                 "&Drucken …", "Als &PDF speichern …"}));
    QCOMPARE(einträge("mnuNeuesRätsel"), (QStringList{"&leicht", "&mittel", "&schwer", "s&ehr schwer", "e&xtrem"}));
    const struct {
        const char* name;
        QList<QKeySequence> tasten;
    } kürzel[] = {
        {"mnuRückgängig", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"mnuWiederholen", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {"mnuKopieren", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"mnuEinfügen", {QKeySequence(Qt::CTRL | Qt::Key_V)}},
        {"mnuHinweis", {QKeySequence(Qt::Key_F5)}},
        {"mnuEinzelschritt", {QKeySequence(Qt::Key_F6)}},
        {"mnuRekursiv", {QKeySequence(Qt::Key_F7)}},
        {"mnuMöglichkeiten", {QKeySequence(Qt::Key_F8)}},
        {"mnuLogischerSchritt", {QKeySequence(Qt::CTRL | Qt::Key_L)}},
        {"mnuLogischerHinweis", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}},
        {"mnuErklärung", {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {"mnuDrucken", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    };
    for (const auto& k : kürzel) QCOMPARE(teil<QAction>(k.name)->shortcuts(), k.tasten);
    // Nothing to undo or redo yet; every other item is always available.
    QVERIFY(!teil<QAction>("mnuRückgängig")->isEnabled());
    QVERIFY(!teil<QAction>("mnuWiederholen")->isEnabled());
    for (const char* name : {"mnuNeu", "mnuÖffnen", "mnuSpeichern", "mnuEnde", "mnuKopieren", "mnuEinfügen", "mnuInfo",
                             "mnuEindeutigkeit", "mnuFehlerSuchen", "mnuLösungZeigen", "mnuSchwierigkeit", "mnuNeuLeicht"})
        QVERIFY2(teil<QAction>(name)->isEnabled(), name);
    QCOMPARE(teil<QAction>("mnuInfo")->text(), QStringLiteral("&Info"));

    // Ctrl+N empties the board, Ctrl+O and Ctrl+S show the panels, Ctrl+I the About box.
    klick(1);
    QCOMPARE(f().lblFeld(1).Caption, u"1");
    taste(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f().lblFeld(1).Caption, u"");
    prüfeLabels();
    taste(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(sichtbar("fraÖffnen"));
    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sichtbar("fraSpeichern"));
    QCOMPARE(nameFeld()->text(), QStringLiteral("ZAHLINO.dat"));
    bool info = false;
    OkSobaldSichtbar([&](Infofenster&) { info = true; });
    taste(Qt::Key_I, Qt::ControlModifier);
    QVERIFY(info);

    // The copyright entry does nothing; "Beenden" and the close box end the program.
    const std::string vorher = Gitter(f());
    teil<QAction>("mnuCopyright")->trigger();
    QCOMPARE(Gitter(f()), vorher);
    QCOMPARE(beendet, 0);
    teil<QAction>("mnuEnde")->trigger();
    QCOMPARE(beendet, 1);
    w->close();
    QCOMPARE(beendet, 2);
}

void FensterTest::enteringPuzzleByToolbarAndClicks() {
    // Digit 5 from the toolbar: exactly its button is pressed.
    ziffer(5);
    QCOMPARE(f().Ziffer, i16(5));
    for (int d = 1; d <= 9; ++d) QCOMPARE(knopf(6 + d)->isChecked(), d == 5);
    // Clicking the pressed button again keeps it pressed.
    ziffer(5);
    QVERIFY(knopf(11)->isChecked());
    QCOMPARE(f().Ziffer, i16(5));

    klick(1);
    QCOMPARE(f().lblFeld(1).Caption, u"5");
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdGrau);
    QCOMPARE(f().lblFeld(1).ForeColor, Palette::Schwarz);
    QCOMPARE(f().lblFeld(1).FontSize, 28.0);

    // A paint colour, then another digit.
    drücken("cmdGrün");
    ziffer(3);
    klick(11);
    QCOMPARE(f().lblFeld(11).Caption, u"3");
    QCOMPARE(f().lblFeld(11).BackColor, Palette::cmdGrün);
    prüfeLabels();

    // Refused digits beep and change nothing: 3 again in the same box, and any digit on a digit cell.
    const int piep = w->plattform().piepZähler;
    const zahlino::Zelle vorher = f().lblFeld(2);
    klick(2);
    QCOMPARE(w->plattform().piepZähler, piep + 1);
    QVERIFY(f().lblFeld(2) == vorher);
    klick(1);
    QCOMPARE(w->plattform().piepZähler, piep + 2);
    QCOMPARE(f().lblFeld(1).Caption, u"5");

    // With the candidate display on, a cell with one candidate takes it whatever the digit:
    // cell 1, with 2 to 9 in its row.
    laden(".23456789" + std::string(72, '.'));
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    QVERIFY(anzeige()->isChecked());
    QCOMPARE(f().lblFeld(1).Caption, Möglichkeitentext(zahlino::Bit[1]));
    ziffer(7);
    klick(1);
    QCOMPARE(f().lblFeld(1).Caption, u"1");
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdGrün);
    // A cell with several candidates takes the selected digit only if it is one of them; a
    // refused one keeps its display.
    klick(10);
    QCOMPARE(f().lblFeld(10).Caption, u"7");
    klick(11);
    QCOMPARE(w->plattform().piepZähler, piep + 3);
    QCOMPARE(f().lblFeld(11).Caption, Möglichkeitentext(f().Modell().Kandidaten(11)));
    QVERIFY(!(f().Modell().Kandidaten(11) & zahlino::Bit[7]));
    prüfeLabels();
}

void FensterTest::rightButtonClearAndSwallowedClick() {
    laden(MitRaten);
    // Display off: the digit goes, the old background stays, and the release's Click is
    // swallowed (digit 1 would fit the emptied cell 3: it held the 1 of its row).
    QCOMPARE(f().lblFeld(3).Caption, u"1");
    QCOMPARE(f().Ziffer, i16(1));
    const int piep = w->plattform().piepZähler;
    rechtsklick(3);
    QCOMPARE(f().lblFeld(3).Caption, u"");
    QCOMPARE(f().lblFeld(3).BackColor, Palette::cmdHellBlau);
    QCOMPARE(f().KlickSperre, i16(0));
    QCOMPARE(w->plattform().piepZähler, piep);
    prüfeLabels();
    // The next left click places again.
    klick(3);
    QCOMPARE(f().lblFeld(3).Caption, u"1");

    // Display on: the cleared cell shows its candidates at once; again no digit lands.
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    rechtsklick(3);
    QCOMPARE(f().lblFeld(3).Caption, Möglichkeitentext(f().Modell().Kandidaten(3)));
    QCOMPARE(f().lblFeld(3).BackColor, Palette::cmdHellGrün);
    QCOMPARE(f().lblFeld(3).FontSize, 8.0);
    QVERIFY(f().Modell().Kandidaten(3) & zahlino::Bit[1]);
    prüfeLabels();

    // A press that leaves the label before its release raises no Click: the lock stays.
    QTest::mousePress(feld(12), Qt::RightButton);
    QTest::mouseRelease(feld(12), Qt::RightButton, {}, QPoint(-5, -5));
    QCOMPARE(f().KlickSperre, i16(1));
}

void FensterTest::popupExcludesAndIncludes() {
    laden(MitRaten);
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    const int i = 2;  // an empty cell, now a candidate display
    const i16 vorher = f().Moeglich(i);
    QCOMPARE(f().lblFeld(i).Caption, Möglichkeitentext(vorher));
    i16 k = 0;
    for (int d = 9; d >= 1; --d)
        if (vorher & zahlino::Bit[d]) k = static_cast<i16>(d);
    QVERIFY(k > 0);
    const i16 ohneK = static_cast<i16>(vorher & ~zahlino::Bit[k]);

    QStringList gesehen;
    PopupBedienen(QStringLiteral("%1 ausschließen").arg(k), &gesehen);
    QTest::mousePress(feld(i), Qt::RightButton);
    QCOMPARE(gesehen, ErwartetesPopup(vorher, 0));
    QCOMPARE(f().PopupFeld, i16(i));
    QCOMPARE(f().Ausschluss(i), zahlino::Bit[k]);
    QCOMPARE(f().lblFeld(i).Caption, Möglichkeitentext(ohneK));
    // The release of the press that opened the popup raises no Click: nothing is placed.
    QTest::mouseRelease(feld(i), Qt::RightButton);
    QCOMPARE(f().lblFeld(i).Caption, Möglichkeitentext(ohneK));
    prüfeLabels();

    // The next popup offers the digit back; choosing nothing changes nothing.
    PopupBedienen(QString(), &gesehen);
    QTest::mousePress(feld(i), Qt::RightButton);
    QTest::mouseRelease(feld(i), Qt::RightButton);
    QCOMPARE(gesehen, ErwartetesPopup(ohneK, zahlino::Bit[k]));
    QCOMPARE(f().Ausschluss(i), zahlino::Bit[k]);

    PopupBedienen(QStringLiteral("%1 einschließen").arg(k), &gesehen);
    QTest::mousePress(feld(i), Qt::RightButton);
    QTest::mouseRelease(feld(i), Qt::RightButton);
    QCOMPARE(f().Ausschluss(i), i16(0));
    QCOMPARE(f().lblFeld(i).Caption, Möglichkeitentext(vorher));
    prüfeLabels();
}

void FensterTest::stepHintSearchAndNew() {
    laden(MitRaten);
    // "Hinweis": the cell of the next placement turns orange; nothing is written.
    drücken("cmdHinweis");
    QCOMPARE(f().lblFeld(27).BackColor, Palette::cmdOrange);
    QCOMPARE(f().lblFeld(27).Caption, u"");
    QVERIFY(status().isEmpty());
    prüfeLabels();
    // "Einzelschritt" places it: a 1 in row 3, column 9, on white.
    drücken("cmdLösen");
    QCOMPARE(f().lblFeld(27).Caption, u"1");
    QCOMPARE(f().lblFeld(27).BackColor, Palette::cmdWeiss);
    QCOMPARE(f().lblFeld(27).FontSize, 28.0);
    // Fifteen steps more, then the next deduction is a strike: "Hinweis" marks its cell and
    // announces it.
    for (int n = 0; n < 15; ++n) drücken("cmdLösen");
    const std::string vorHinweis = Gitter(f());
    drücken("cmdHinweis");
    QCOMPARE(f().lblFeld(16).BackColor, Palette::cmdOrange);
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    QCOMPARE(Gitter(f()), vorHinweis);
    prüfeLabels();

    // "rekursiv suchen" solves it, guessing on the way; the check box comes back as it was.
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    drücken("cmdRekursiv");
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    QVERIFY(f().zähler.Rateversuche > 0);
    QVERIFY(anzeige()->isChecked());
    QCOMPARE(f().Ziffer, i16(1));
    QVERIFY(knopf(7)->isChecked());
    prüfeLabels();

    // "neu" empties all 81 cells on the button face; the check box stays ticked.
    drücken("cmdLöschen");
    for (int i = 1; i <= 81; ++i) {
        QCOMPARE(f().lblFeld(i).Caption, u"");
        QCOMPARE(f().lblFeld(i).BackColor, Palette::cmdGrau);
    }
    QVERIFY(anzeige()->isChecked());
    prüfeLabels();
    // So does the toolbar's "neu", which is the menu's "Neu" as one action: with the button's
    // picture and description, without a picture in the menu.
    klick(40);
    QTest::mouseClick(toolbarKnopf(2), Qt::LeftButton);
    QCOMPARE(f().lblFeld(40).Caption, u"");
    for (int pos = 2; pos <= 4; ++pos) {
        QAction* a = knopf(pos);
        QVERIFY(toolbarKnopf(pos) != nullptr);
        QVERIFY(teil<QMenu>("mnuDatei")->actions().contains(a));
        QVERIFY(!a->icon().isNull() && !a->isIconVisibleInMenu());
        QVERIFY(a->isEnabled());
    }
    QCOMPARE(knopf(2)->text(), QStringLiteral("&Neu"));
    QCOMPARE(knopf(2)->iconText(), QStringLiteral("neu"));
    klick(40);
    knopf(2)->trigger();  // as the menu triggers it
    QCOMPARE(f().lblFeld(40).Caption, u"");
}

void FensterTest::searchOnTheHardestPuzzles_data() {
    QTest::addColumn<QString>("rätsel");
    QTest::addColumn<bool>("mitAnzeige");
    QTest::addColumn<bool>("gelöst");
    QTest::newRow("schwerstes, Möglichkeiten aus") << QString::fromLatin1(Schwerstes) << false << false;
    QTest::newRow("schwerstes, Möglichkeiten an") << QString::fromLatin1(Schwerstes) << true << false;
    QTest::newRow("schwerstes gelöstes, Möglichkeiten an") << QString::fromLatin1(SchwerstesGelöstes) << true << true;
}

void FensterTest::searchOnTheHardestPuzzles() {
    // "rekursiv suchen" on the hardest puzzles of the expert sample: it solves what it can and
    // gives up on the rest; either way every label shows its record afterwards, the check box
    // is as it was and digit 1 is selected again.
    QFETCH(QString, rätsel);
    QFETCH(bool, mitAnzeige);
    QFETCH(bool, gelöst);
    laden(rätsel.toStdString());
    if (anzeige()->isChecked() != mitAnzeige) QTest::mouseClick(anzeige(), Qt::LeftButton);
    drücken("cmdRekursiv");
    QCOMPARE(f().Modell().LeereFelder().leer(), gelöst);
    QVERIFY(f().zähler.Rateversuche > 0);
    QCOMPARE(anzeige()->isChecked(), mitAnzeige);
    QCOMPARE(f().Ziffer, i16(1));
    QVERIFY(knopf(7)->isChecked());
    prüfeLabels();
}

void FensterTest::listedNamesGoToTheFolderByteForByte() {
    // A name that is no UTF-8 (Latin-1 "Rätsel.dat"): the list shows it as well as it can, and
    // saving to it or opening it reaches that very file, not one named after what is shown.
    const std::string ordner = dir->path().toStdString();
    const std::string latin1 = ordner + "/R\xe4tsel.dat";
    std::ofstream(latin1, std::ios::binary) << Dateitext(Klassiker);
    laden(MitRaten);
    const auto zeile = [this](const zahlino::Dateiliste& l) {
        for (std::size_t k = 0; k < l.Einträge.size(); ++k)
            if (l.Einträge[k] == "R\xe4tsel.dat") return static_cast<int>(k);
        return -1;
    };
    taste(Qt::Key_S, Qt::ControlModifier);
    const int k = zeile(f().filListe);
    QVERIFY(k >= 0);
    listenKlick(liste("filListe"), k);
    drücken("cmdSpeichern");
    QVERIFY(!sichtbar("fraSpeichern"));
    std::ifstream gespeichert(latin1, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << gespeichert.rdbuf();
    QCOMPARE(inhalt.str(), Dateitext(MitRaten));
    QVERIFY(!std::ifstream(ordner + "/R\xef\xbf\xbdtsel.dat").good());  // no file named after the shown text

    drücken("cmdLöschen");
    taste(Qt::Key_O, Qt::ControlModifier);
    liste("filOpen")->setCurrentRow(zeile(f().filOpen));
    drücken("cmdÖffnen");
    QVERIFY(!sichtbar("fraÖffnen"));
    QCOMPARE(Gitter(f()), std::string(MitRaten));
    std::remove(latin1.c_str());  // a name the temporary folder's own clean-up cannot spell
}

void FensterTest::saveAndLoadThroughPanels() {
    // Digits only in cells 1 and 81.
    klick(1);
    ziffer(9);
    klick(81);
    QCOMPARE(Gitter(f()), "1" + std::string(79, '.') + "9");
    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sichtbar("fraSpeichern"));
    QCOMPARE(liste("filListe")->count(), 0);
    QCOMPARE(nameFeld()->text(), QStringLiteral("ZAHLINO.dat"));
    drücken("cmdSpeichern");
    QVERIFY(!sichtbar("fraSpeichern"));
    const std::string erwartet = zahlino::DateiText(zahlino::ZiffernAus(f().Modell()));
    QCOMPARE(Lesen(pfad("ZAHLINO.dat")), erwartet);

    // A name picked in the save list goes into the name box; saving replaces that file.
    Schreiben(pfad("alt.dat"), "x");
    taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(liste("filListe")->count(), 2);
    QCOMPARE(liste("filListe")->item(0)->text(), QStringLiteral("alt.dat"));
    listenKlick(liste("filListe"), 0);
    QCOMPARE(nameFeld()->text(), QStringLiteral("alt.dat"));
    drücken("cmdSpeichern");
    QCOMPARE(Lesen(pfad("alt.dat")), erwartet);
    // A typed name is used as typed; Enter in the name box saves.
    taste(Qt::Key_S, Qt::ControlModifier);
    nameFeld()->clear();
    QTest::keyClicks(nameFeld(), QStringLiteral("neu.dat"));
    QTest::keyClick(nameFeld(), Qt::Key_Return);
    QVERIFY(!sichtbar("fraSpeichern"));
    QCOMPARE(Lesen(pfad("neu.dat")), erwartet);

    // Back: "neu", then the open panel with the first file selected; a double-click loads.
    drücken("cmdLöschen");
    taste(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(sichtbar("fraÖffnen"));
    QCOMPARE(liste("filOpen")->count(), 3);
    QCOMPARE(liste("filOpen")->currentRow(), 0);
    listenKlick(liste("filOpen"), 2, true);  // ZAHLINO.dat
    QVERIFY(!sichtbar("fraÖffnen"));
    QCOMPARE(f().lblFeld(1).Caption, u"1");
    QCOMPARE(f().lblFeld(81).Caption, u"9");
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdHellBlau);
    QCOMPARE(f().lblFeld(40).BackColor, Palette::cmdGrau);
    QCOMPARE(zahlino::DateiText(zahlino::ZiffernAus(f().Modell())), erwartet);
    prüfeLabels();

    // A save that cannot be made keeps its panel open and says why.
    taste(Qt::Key_S, Qt::ControlModifier);
    nameFeld()->setText(QStringLiteral("fehlt/da.dat"));
    drücken("cmdSpeichern");
    QVERIFY(sichtbar("fraSpeichern"));
    QVERIFY(!a().Dateimeldung().empty());
    QCOMPARE(zusatz(), QString::fromStdString(a().Dateimeldung()));
    QVERIFY(status().isEmpty());
    QCOMPARE(teil<QLabel>("lblSpeichernMeldung")->text(), QString::fromStdString(a().Dateimeldung()));
}

void FensterTest::brokenFileIsRefused() {
    laden(MitRaten);
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    const auto vorher = Zellen(f());
    Schreiben(pfad("kaputt.dat"), "1 2 3\r\n");
    taste(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(liste("filOpen")->item(0)->text(), QStringLiteral("kaputt.dat"));
    listenKlick(liste("filOpen"), 0);
    drücken("cmdÖffnen");
    // Refused: the board is as it was, the panel stays open and shows the reason, so does the
    // status bar's second field.
    QVERIFY(Zellen(f()) == vorher);
    QVERIFY(sichtbar("fraÖffnen"));
    const QString meldung = QString::fromStdString(a().Dateimeldung());
    QVERIFY(!meldung.isEmpty());
    QCOMPARE(zusatz(), meldung);
    QVERIFY(status().isEmpty());
    QCOMPARE(teil<QLabel>("lblÖffnenMeldung")->text(), meldung);
    prüfeLabels();
    // Cancelling closes the panel; shown again, it starts without the old message.
    drücken("cmdAbbrechen");
    QVERIFY(!sichtbar("fraÖffnen"));
    taste(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(teil<QLabel>("lblÖffnenMeldung")->text().isEmpty());
}

void FensterTest::escapeHidesPanelShownLast() {
    taste(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(sichtbar("fraÖffnen"));
    taste(Qt::Key_Escape);
    QVERIFY(!sichtbar("fraÖffnen"));

    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sichtbar("fraSpeichern"));
    QVERIFY(nameFeld()->hasFocus());
    taste(Qt::Key_Escape);
    QVERIFY(!sichtbar("fraSpeichern"));

    // Both shown: Esc hides the one shown last, and a second Esc leaves the other one alone.
    taste(Qt::Key_O, Qt::ControlModifier);
    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sichtbar("fraÖffnen") && sichtbar("fraSpeichern"));
    taste(Qt::Key_Escape);
    QVERIFY(sichtbar("fraÖffnen"));
    QVERIFY(!sichtbar("fraSpeichern"));
    taste(Qt::Key_Escape);
    QVERIFY(sichtbar("fraÖffnen"));
    drücken("cmdAbbrechen");
    QVERIFY(!sichtbar("fraÖffnen"));
    // The open panel's cancel role: shown last, Esc hides it.
    taste(Qt::Key_S, Qt::ControlModifier);
    taste(Qt::Key_O, Qt::ControlModifier);
    taste(Qt::Key_Escape);
    QVERIFY(!sichtbar("fraÖffnen"));
    QVERIFY(sichtbar("fraSpeichern"));
}

void FensterTest::secondStatusFieldShowsAndShortens() {
    QStatusBar* leiste = teil<QStatusBar>("StatusBar1");
    QLabel* feld = zusatzFeld();
    QVERIFY(feld->isVisible());
    QCOMPARE(feld->parentWidget(), leiste);
    QVERIFY(leiste->rect().contains(feld->geometry()));
    // Left of it the simple text has room for its longest text (drawn from 6 pixels in, up to
    // 2 pixels before the field).
    QVERIFY(feld->x() - 8 >= leiste->fontMetrics().horizontalAdvance(QStringLiteral("Ausschluss möglich!")));
    QVERIFY(zusatz().isEmpty() && feld->text().isEmpty());

    // A text that fits stands whole, umlauts and all.
    const std::string kurz = "Regel 5: Zeile 3, Spalte 9 – setzt 1, weil die 1 in Zeile 3 nur hier stehen kann";
    mitteilen(QString::fromStdString(kurz));
    QCOMPARE(feld->text(), QString::fromStdString(kurz));
    QCOMPARE(zusatz(), QString::fromStdString(kurz));
    QCOMPARE(feld->toolTip(), QString::fromStdString(kurz));
    // One too long for the window's fixed width ends in "…" within the field; the whole text is
    // the tool tip and the accessible name.
    QString lang;
    for (int k = 1; k <= 6; ++k) lang += QStringLiteral("Schritt %1: Regel 12 streicht 2, 7 in Zeile 4, Spalte 6. ").arg(k);
    mitteilen(lang);
    QVERIFY(feld->text().endsWith(QChar(0x2026)));
    QVERIFY(feld->text().size() < lang.size());
    QVERIFY(feld->fontMetrics().horizontalAdvance(feld->text()) <= feld->contentsRect().width() - feld->indent());
    QCOMPARE(zusatz(), lang);
    QCOMPARE(feld->toolTip(), lang);
    QCOMPARE(QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name), lang);

    // The simple-text field keeps what the steps write there, whatever the second field shows.
    laden(MitRaten);
    for (int n = 0; n < 16; ++n) drücken("cmdLösen");
    drücken("cmdHinweis");
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    mitteilen(lang);
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    // The next command clears the second field, a colour button as any other.
    drücken("cmdGrün");
    QVERIFY(zusatz().isEmpty() && feld->text().isEmpty() && feld->toolTip().isEmpty());
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
}

void FensterTest::fileMessageGoesWithTheNextCommand() {
    // A refused load: its message in the second field and in the panel, not in the simple text.
    laden(MitRaten);
    Schreiben(pfad("kaputt.dat"), "1 2 3\r\n");
    taste(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(liste("filOpen")->item(0)->text(), QStringLiteral("kaputt.dat"));
    drücken("cmdÖffnen");
    const QString meldung = QString::fromStdString(a().Dateimeldung());
    QVERIFY(!meldung.isEmpty());
    QCOMPARE(zusatz(), meldung);
    QVERIFY(status().isEmpty());
    // A load that works replaces it.
    listenKlick(liste("filOpen"), 1);
    drücken("cmdÖffnen");
    QVERIFY(!sichtbar("fraÖffnen"));
    QVERIFY(zusatz().isEmpty());
    QVERIFY(status().isEmpty());
    // After it the simple text shows the steps' texts again.
    for (int n = 0; n < 16; ++n) drücken("cmdLösen");
    drücken("cmdHinweis");
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    QVERIFY(zusatz().startsWith(QStringLiteral("Regel ")));  // the hint's own sentence
    drücken("cmdLösen");  // the strike: the simple text is empty again
    QVERIFY(status().isEmpty());

    // A refused save, then one that works; refused again, then cancel and "neu".
    taste(Qt::Key_S, Qt::ControlModifier);
    nameFeld()->setText(QStringLiteral("fehlt/da.dat"));
    drücken("cmdSpeichern");
    QVERIFY(!a().Dateimeldung().empty());
    QCOMPARE(zusatz(), QString::fromStdString(a().Dateimeldung()));
    QVERIFY(status().isEmpty());
    nameFeld()->setText(QStringLiteral("da.dat"));
    drücken("cmdSpeichern");
    QVERIFY(!sichtbar("fraSpeichern"));
    QVERIFY(zusatz().isEmpty() && status().isEmpty());
    taste(Qt::Key_S, Qt::ControlModifier);
    nameFeld()->setText(QStringLiteral("fehlt/da.dat"));
    drücken("cmdSpeichern");
    QVERIFY(!zusatz().isEmpty());
    drücken("cmdAbbrechen2");
    drücken("cmdLöschen");
    QVERIFY(zusatz().isEmpty() && status().isEmpty());
}

void FensterTest::returnInOpenPanelOpensTheFile() {
    Schreiben(pfad("a.dat"), Dateitext(MitRaten));
    Schreiben(pfad("b.dat"), Dateitext(Schwerstes));
    Schreiben(pfad("c.dat"), "1 2 3\r\n");
    // The list has the focus: Down selects b.dat, Return opens it, as the open button would.
    taste(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(liste("filOpen")->hasFocus());
    taste(Qt::Key_Down);
    QCOMPARE(liste("filOpen")->currentRow(), 1);
    taste(Qt::Key_Return);
    QVERIFY(!sichtbar("fraÖffnen"));
    QCOMPARE(Gitter(f()), std::string(Schwerstes));
    prüfeLabels();
    // So does Enter on the keypad.
    taste(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(liste("filOpen")->currentRow(), 0);
    taste(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!sichtbar("fraÖffnen"));
    QCOMPARE(Gitter(f()), std::string(MitRaten));
    // A file that cannot be read: refused as by the button, the panel stays and says why.
    const auto vorher = Zellen(f());
    taste(Qt::Key_O, Qt::ControlModifier);
    taste(Qt::Key_Down);
    taste(Qt::Key_Down);
    taste(Qt::Key_Return);
    QVERIFY(sichtbar("fraÖffnen"));
    QVERIFY(Zellen(f()) == vorher);
    QVERIFY(!a().Dateimeldung().empty());
    QCOMPARE(teil<QLabel>("lblÖffnenMeldung")->text(), QString::fromStdString(a().Dateimeldung()));
    QCOMPARE(zusatz(), QString::fromStdString(a().Dateimeldung()));
}

namespace {
bool Grau(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 20;
}
// The pixel of bild that differs most in brightness from grund, and how much.
int Tintenabstand(const QImage& bild, const QColor& grund, QColor* tinte = nullptr) {
    int best = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            const int d = std::abs(qGray(c.rgb()) - qGray(grund.rgb()));
            if (d > best) {
                best = d;
                if (tinte) *tinte = c;
            }
        }
    return best;
}
}  // namespace

void FensterTest::darkSchemeKeepsBoardReadable_data() {
    QTest::addColumn<bool>("stilvorlage");
    QTest::newRow("dunkle Palette") << false;
    QTest::newRow("dunkle Stilvorlage") << true;
}

void FensterTest::darkSchemeKeepsBoardReadable() {
    // A dark colour scheme as a desktop hands it over (the application's palette), or as a
    // style sheet sets it; both are taken back when the test ends.
    QFETCH(bool, stilvorlage);
    struct Zurück {
        QPalette palette = QApplication::palette();
        ~Zurück() {
            qApp->setStyleSheet(QString());
            QApplication::setPalette(palette);
        }
    } zurück;
    if (stilvorlage) {
        qApp->setStyleSheet(QStringLiteral("QWidget { background-color: #2b2b2b; color: #e0e0e0; }"));
    } else {
        QPalette dunkel;
        for (auto [rolle, farbe] : {std::pair{QPalette::Window, QColor(53, 53, 53)}, {QPalette::WindowText, QColor(Qt::white)},
                                    {QPalette::Base, QColor(35, 35, 35)}, {QPalette::Text, QColor(Qt::white)},
                                    {QPalette::Button, QColor(53, 53, 53)}, {QPalette::ButtonText, QColor(Qt::white)},
                                    {QPalette::Light, QColor(90, 90, 90)}, {QPalette::Midlight, QColor(70, 70, 70)},
                                    {QPalette::Mid, QColor(45, 45, 45)}, {QPalette::Dark, QColor(30, 30, 30)},
                                    {QPalette::Shadow, QColor(20, 20, 20)}})
            dunkel.setColor(rolle, farbe);
        QApplication::setPalette(dunkel);
        QCoreApplication::processEvents();  // the new palette reaches the widgets by posted events
    }
    QCOMPARE(qGray(w->palette().color(QPalette::Window).rgb()) < 80, true);

    // An untouched cell and cmdGrau: one light neutral grey.
    const QColor grund = feld(1)->grab().toImage().pixelColor(22, 40);
    QVERIFY2(qGray(grund.rgb()) >= 200 && Grau(grund), qPrintable(grund.name()));
    QCOMPARE(teil("cmdGrau")->grab().toImage().pixelColor(16, 12), grund);
    // A digit placed in the default grey: black on it, within a border that shows.
    klick(1);
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdGrau);
    const QImage zelle = feld(1)->grab().toImage();
    QCOMPARE(zelle.pixelColor(22, 40), grund);
    QColor tinte;
    QVERIFY(Tintenabstand(zelle.copy(2, 2, 40, 40), grund, &tinte) >= 180);
    QVERIFY2(qGray(tinte.rgb()) < 60, qPrintable(tinte.name()));
    QVERIFY(std::abs(qGray(zelle.pixel(22, 0)) - qGray(grund.rgb())) >= 60);
    // The eight box lines stand out from the window beside them.
    const QImage fenster = w->grab().toImage();
    const QPoint client = teil("client")->mapTo(w.get(), QPoint(0, 0));
    for (int k = 1; k <= 8; ++k) {
        const QRect l = linie(k)->geometry().translated(client);
        const bool waagrecht = l.width() > l.height();
        const QPoint mitte(l.center().x() + (waagrecht ? 20 : 0), l.center().y() + (waagrecht ? 0 : 20));
        const QPoint daneben = waagrecht ? QPoint(mitte.x(), l.top() - 1) : QPoint(l.left() - 1, mitte.y());
        QVERIFY2(std::abs(qGray(fenster.pixel(mitte)) - qGray(fenster.pixel(daneben))) >= 100, qPrintable(QString::number(k)));
    }
    // The open panel's message reads on the panel.
    Schreiben(pfad("kaputt.dat"), "1 2 3\r\n");
    taste(Qt::Key_O, Qt::ControlModifier);
    drücken("cmdÖffnen");
    QLabel* meldung = teil<QLabel>("lblÖffnenMeldung");
    QVERIFY(!meldung->text().isEmpty());
    const QImage meldungsbild = meldung->grab().toImage();
    QVERIFY(Tintenabstand(meldungsbild, meldungsbild.pixelColor(meldungsbild.width() - 1, meldungsbild.height() - 1)) >= 80);
    drücken("cmdAbbrechen");

    // The About box keeps its grey, its navy headings and its blue links.
    QImage info;
    QRect überschrift, verweis;
    OkSobaldSichtbar([&](Infofenster& box) {
        info = box.grab().toImage();
        überschrift = Teil<QLabel>(&box, QStringLiteral("Label1"))->geometry();
        verweis = Teil<QLabel>(&box, QStringLiteral("Label5"))->geometry();
    });
    taste(Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!info.isNull());
    QCOMPARE(info.pixelColor(3, 3), QColor(224, 224, 224));
    QColor marine, blau;
    QVERIFY(Tintenabstand(info.copy(überschrift), QColor(224, 224, 224), &marine) >= 150);
    QVERIFY2(marine.blue() > marine.red() + 60 && qGray(marine.rgb()) < 80, qPrintable(marine.name()));
    QVERIFY(Tintenabstand(info.copy(verweis), QColor(224, 224, 224), &blau) >= 100);
    QVERIFY2(blau.blue() > 180 && blau.red() < 100 && blau.green() < 100, qPrintable(blau.name()));
}

void FensterTest::linesSitOnDevicePixels_data() {
    QTest::addColumn<double>("verhältnis");
    for (double v : {1.0, 1.25, 1.5, 1.75, 2.0}) QTest::addRow("%g", v) << v;
}

void FensterTest::linesSitOnDevicePixels() {
    // The window rendered at a device-pixel ratio, as the desktop's scaling draws it: the frame
    // around the solve buttons has all four edges, each cell's border is equally wide on all
    // sides and in all cells, the colour buttons keep both rings of their bevel, and the eight
    // box lines are equally wide.
    QFETCH(double, verhältnis);
    QImage bild(QSize(int(std::ceil(w->width() * verhältnis)), int(std::ceil(w->height() * verhältnis))),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhältnis);
    bild.fill(Qt::white);
    w->render(&bild);

    // The device pixels a widget covers: Qt rounds each edge to the nearest one.
    const auto gerät = [&](QWidget* teil) {
        const QRect r(teil->mapTo(w.get(), QPoint(0, 0)), teil->size());
        const auto g = [&](int v) { return int(std::floor(v * verhältnis + 0.5)); };
        return QRect(QPoint(g(r.left()), g(r.top())), QPoint(g(r.left() + r.width()) - 1, g(r.top() + r.height()) - 1));
    };
    const auto dunkel = [&](QPoint p) { return qGray(bild.pixel(p)) < 160; };
    // The dark pixels from start on, one step at a time.
    const auto lauf = [&](QPoint start, QPoint schritt) {
        int n = 0;
        for (QPoint p = start; n < 12 && dunkel(p); p += schritt) ++n;
        return n;
    };

    const QRect rahmen = gerät(teil("Shape1"));
    const int r = lauf(QPoint(rahmen.center().x(), rahmen.top()), QPoint(0, 1));
    QVERIFY(r >= 1);
    QCOMPARE(lauf(QPoint(rahmen.center().x(), rahmen.bottom()), QPoint(0, -1)), r);
    QCOMPARE(lauf(QPoint(rahmen.left(), rahmen.center().y()), QPoint(1, 0)), r);
    QCOMPARE(lauf(QPoint(rahmen.right(), rahmen.center().y()), QPoint(-1, 0)), r);
    for (int x = rahmen.left(); x <= rahmen.right(); ++x) QVERIFY2(dunkel(QPoint(x, rahmen.top())), qPrintable(QString::number(x)));

    int rand = 0;
    for (int i = 1; i <= 81; ++i) {
        const QRect z = gerät(feld(i));
        const int seiten[4] = {lauf(QPoint(z.center().x(), z.top()), QPoint(0, 1)),
                               lauf(QPoint(z.center().x(), z.bottom()), QPoint(0, -1)),
                               lauf(QPoint(z.left(), z.center().y()), QPoint(1, 0)),
                               lauf(QPoint(z.right(), z.center().y()), QPoint(-1, 0))};
        if (i == 1) rand = seiten[0];
        for (int n : seiten) QVERIFY2(n == rand && n >= 1, qPrintable(QStringLiteral("lblFeld%1: %2 statt %3").arg(i).arg(n).arg(rand)));
    }

    // The colour buttons' bevel: an outer ring light above and left, shadow below and right,
    // an inner dark ring below and right, each as wide as a cell's border.
    const QPalette& pal = w->palette();
    for (const char* name : {"cmdGrün", "cmdGelb", "cmdBlau", "cmdRot", "cmdRosa", "cmdGrau"}) {
        const QRect k = gerät(teil(name));
        const int x = k.center().x(), y = k.center().y();
        const QColor fläche = bild.pixelColor(k.center());
        const std::pair<QPoint, QColor> erwartet[] = {
            {{x, k.top()}, pal.color(QPalette::Light)},         {{k.left(), y}, pal.color(QPalette::Light)},
            {{x, k.bottom()}, pal.color(QPalette::Shadow)},     {{k.right(), y}, pal.color(QPalette::Shadow)},
            {{x, k.bottom() - rand}, pal.color(QPalette::Dark)}, {{k.right() - rand, y}, pal.color(QPalette::Dark)},
            {{x, k.top() + rand}, fläche},                      {{x, k.bottom() - 2 * rand}, fläche},
            {{x, k.bottom() - rand + 1}, pal.color(QPalette::Shadow)}, {{x, k.bottom() - 2 * rand + 1}, pal.color(QPalette::Dark)},
        };
        for (const auto& [punkt, farbe] : erwartet)
            QVERIFY2(bild.pixel(punkt) == farbe.rgb(),
                     qPrintable(QStringLiteral("%1 bei %2,%3: %4 statt %5").arg(QString::fromUtf8(name)).arg(punkt.x())
                                    .arg(punkt.y()).arg(bild.pixelColor(punkt).name(), farbe.name())));
    }

    int strich = 0;
    for (int k = 1; k <= 8; ++k) {
        const QRect l = gerät(linie(k));
        const bool waagrecht = l.width() > l.height();
        for (double anteil : {0.15, 0.5, 0.85}) {
            const int entlang = waagrecht ? l.left() + int(l.width() * anteil) : l.top() + int(l.height() * anteil);
            int n = 0;
            for (int quer = (waagrecht ? l.top() : l.left()) - 1; quer <= (waagrecht ? l.bottom() : l.right()) + 1; ++quer)
                n += dunkel(waagrecht ? QPoint(entlang, quer) : QPoint(quer, entlang));
            if (strich == 0) strich = n;
            QVERIFY2(n == strich && n >= 2, qPrintable(QStringLiteral("Line%1: %2 statt %3").arg(k).arg(n).arg(strich)));
        }
    }
}

void FensterTest::everyControlHasAnAccessibleName() {
    const auto name = [](QWidget* teil) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(teil);
        return a ? a->text(QAccessible::Name) : QString();
    };
    const struct {
        const char* teil;
        const char* name;
    } namen[] = {
        {"cmdGrün", "Farbe Grün"},       {"cmdGelb", "Farbe Gelb"},
        {"cmdBlau", "Farbe Blau"},       {"cmdRot", "Farbe Rot"},
        {"cmdRosa", "Farbe Rosa"},       {"cmdGrau", "Farbe Grau"},
        {"cmdHinweis", "Hinweis"},       {"cmdLösen", "Einzelschritt"},
        {"cmdRekursiv", "rekursiv suchen"}, {"cmdLöschen", "neu"},
        {"chkHinweise", "Möglichkeiten zeigen"}, {"filOpen", "Dateien zum Öffnen"},
        {"cmdÖffnen", "Öffnen"},         {"cmdAbbrechen", "Abbrechen"},
        {"filListe", "Vorhandene Dateien"}, {"txtSpeichern", "Dateiname"},
        {"cmdSpeichern", "Speichern"},   {"cmdAbbrechen2", "Abbrechen"},
    };
    for (const auto& n : namen) QCOMPARE(name(teil(n.teil)), QString::fromUtf8(n.name));
    const char* knöpfe[] = {nullptr, nullptr, "neu", "öffnen", "speichern", "ohne Funktion"};
    for (int pos = 2; pos <= 5; ++pos) QCOMPARE(name(toolbarKnopf(pos)), QString::fromUtf8(knöpfe[pos]));
    for (int d = 1; d <= 9; ++d) QCOMPARE(name(toolbarKnopf(6 + d)), QStringLiteral("Ziffer %1").arg(d));
    // No control of the window goes without one.
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (x->objectName().startsWith(QStringLiteral("qt_"))) continue;
        if (qobject_cast<QAbstractButton*>(x) || qobject_cast<QAbstractItemView*>(x) || qobject_cast<QLineEdit*>(x) ||
            qobject_cast<Zellenfeld*>(x))
            QVERIFY2(!name(x).isEmpty(), qPrintable(x->objectName()));
    }

    // The cells say where they are and what they show, and follow every change.
    laden(MitRaten);
    QCOMPARE(name(feld(3)), QStringLiteral("Zeile 1, Spalte 3: 1"));
    QCOMPARE(name(feld(12)), QStringLiteral("Zeile 2, Spalte 3: 5"));
    QCOMPARE(name(feld(1)), QStringLiteral("Zeile 1, Spalte 1: leer"));
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    QCOMPARE(name(feld(1)), QStringLiteral("Zeile 1, Spalte 1: leer, möglich 2 3"));
    QCOMPARE(name(feld(2)), QStringLiteral("Zeile 1, Spalte 2: leer, möglich 2 3 4"));
    ziffer(2);
    klick(1);
    QCOMPARE(name(feld(1)), QStringLiteral("Zeile 1, Spalte 1: 2"));
    drücken("cmdHinweis");
    int markiert = 0;
    for (int i = 1; i <= 81; ++i)
        if (f().lblFeld(i).BackColor == Palette::cmdOrange) markiert = i;
    QVERIFY(markiert > 0);
    QVERIFY2(name(feld(markiert)).endsWith(QStringLiteral(", Hinweis")), qPrintable(name(feld(markiert))));
    QVERIFY(name(feld(markiert)).startsWith(QStringLiteral("Zeile %1, Spalte %2: ").arg((markiert - 1) / 9 + 1).arg((markiert - 1) % 9 + 1)));
}

void FensterTest::typingAWholePuzzle() {
    // From row 1, column 1 of an empty board, one key per cell reproduces any puzzle line: a
    // digit places it in the paint colour, '.' leaves the cell empty; both move on.
    QCOMPARE(QApplication::focusWidget(), brett());
    QCOMPARE(brett()->cursor(), 1);
    for (const char* rätsel : {MitRaten, Klassiker}) {
        drücken("cmdLöschen");
        for (const char c : std::string(rätsel)) taste(TasteFür(c));
        QCOMPARE(Gitter(f()), std::string(rätsel));
        QCOMPARE(a().Cursor(), i16(1));  // past cell 81 back to cell 1
        QCOMPARE(brett()->cursor(), 1);
        prüfeLabels();
    }
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdGrau);
    // The keypad's digits too; the arrows move, Backspace clears the cell before, Entf this one,
    // 0 and Space clear and move on; the cursor stops at the grid's edge.
    taste(Qt::Key_Up);
    taste(Qt::Key_Left);
    QCOMPARE(a().Cursor(), i16(1));
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    taste(Qt::Key_Down);
    QCOMPARE(a().Cursor(), i16(12));  // row 2, column 3: empty in the classic
    taste(Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(f().lblFeld(12).Caption, u"2");
    QCOMPARE(a().Cursor(), i16(13));
    taste(Qt::Key_Backspace);
    QCOMPARE(f().lblFeld(12).Caption, u"");
    QCOMPARE(a().Cursor(), i16(12));
    taste(Qt::Key_Right);
    taste(Qt::Key_Delete);  // the 1 of row 2, column 4
    QCOMPARE(f().lblFeld(13).Caption, u"");
    QCOMPARE(a().Cursor(), i16(13));
    taste(Qt::Key_Space);
    taste(Qt::Key_0);
    QCOMPARE(f().lblFeld(14).Caption, u"");  // the 9
    QCOMPARE(a().Cursor(), i16(15));
    // A digit that does not fit beeps and still moves on.
    const int piep = w->plattform().piepZähler;
    taste(Qt::Key_5);  // cell 15 holds 5
    QCOMPARE(w->plattform().piepZähler, piep + 1);
    QCOMPARE(a().Cursor(), i16(16));
    // Each key that changed a cell is one undo entry.
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f().lblFeld(14).Caption, u"9");
    // Tab still leads away from the board to the other controls.
    taste(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != brett());
}

void FensterTest::focusComesBackToTheBoard() {
    // After the About box at start, after every panel, dialog and menu; a click on a button or
    // a cell leaves it there.
    QCOMPARE(QApplication::focusWidget(), brett());
    taste(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), liste("filOpen"));
    taste(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), brett());
    taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), nameFeld());
    drücken("cmdAbbrechen2");
    QCOMPARE(QApplication::focusWidget(), brett());
    // A load from the open panel: the panel goes, the board has the keys.
    laden(MitRaten);
    QCOMPARE(QApplication::focusWidget(), brett());
    // The About box, opened while another control had the focus: closed, it leaves the keys to
    // the board once the window is active again.
    taste(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != brett());
    OkSobaldSichtbar({});
    taste(Qt::Key_I, Qt::ControlModifier);
    w->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), brett());
    drücken("cmdLösen");
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    drücken("cmdGrün");
    QCOMPARE(QApplication::focusWidget(), brett());
    teil<QMenu>("mnuBearbeiten")->popup(QPoint(10, 10));
    QTRY_VERIFY(teil<QMenu>("mnuBearbeiten")->isVisible());
    teil<QMenu>("mnuBearbeiten")->close();
    QCOMPARE(QApplication::focusWidget(), brett());
    // A click on a cell puts the cursor there.
    klick(40);
    QCOMPARE(brett()->cursor(), 40);
    QCOMPARE(QApplication::focusWidget(), brett());
}

void FensterTest::stepsExplainThemselves() {
    laden(MitRaten);
    // A placement: its sentence in the second field, whole in the tool tip; the simple text
    // stays empty.
    drücken("cmdLösen");
    QCOMPARE(a().Überlagert().Letzter.Art, zahlino::Wirkung::Platziert);
    const QString platziert = QString::fromStdString(zahlino::Erklärung(a().Überlagert().Letzter) + ".");
    QVERIFY(platziert.contains(QStringLiteral(": setzt ")));
    QCOMPARE(zusatz(), platziert);
    QCOMPARE(zusatzFeld()->toolTip(), platziert);
    QVERIFY(status().isEmpty());
    // Fifteen steps more come to a strike; its hint announces it in the simple text as well.
    for (int n = 0; n < 15; ++n) drücken("cmdLösen");
    drücken("cmdHinweis");
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    QVERIFY(zusatz().contains(QStringLiteral(" streichen, weil ")));
    drücken("cmdLösen");
    QCOMPARE(a().Überlagert().Letzter.Art, zahlino::Wirkung::Gestrichen);
    QCOMPARE(zusatz(), QString::fromStdString(zahlino::Erklärung(a().Überlagert().Letzter) + "."));
    QVERIFY(zusatz().contains(QStringLiteral(": streicht ")));
    QVERIFY(status().isEmpty());
    // Too long for the field: shortened to its width, whole in the tool tip.
    QVERIFY(zusatzFeld()->text().endsWith(QChar(0x2026)));
    QVERIFY(zusatzFeld()->fontMetrics().horizontalAdvance(zusatzFeld()->text()) <= zusatzFeld()->contentsRect().width());
    // No rule: what can still help. The search: solved, with its guesses.
    drücken("cmdLöschen");
    drücken("cmdLösen");
    QCOMPARE(zusatz(), QStringLiteral("Keine Regel greift – „rekursiv suchen“ kann weiterhelfen."));
    laden(MitRaten);
    a().Form().zähler = {};
    drücken("cmdRekursiv");
    QCOMPARE(zusatz(), QStringLiteral("Suche: gelöst nach %1 Rateversuchen.").arg(f().zähler.Rateversuche));
    QVERIFY(f().zähler.Rateversuche > 1);
    // The next command replaces the text.
    drücken("cmdGrün");
    QVERIFY(zusatz().isEmpty());
}

void FensterTest::overlayShowsTheEvidenceUntilTheNextChange() {
    laden(MitRaten);
    for (int n = 0; n < 16; ++n) drücken("cmdLösen");
    drücken("cmdLösen");  // a strike; the candidate display is off
    const zahlino::Überlagerung u = a().Überlagert();
    QVERIFY(u.aktiv && u.Gestrichen() != 0);
    QCOMPARE(brett()->überlagerung(), u);
    // Drawn: the target framed, the struck digit in its cell though no candidates are shown,
    // the pattern's cells framed.
    const auto farbeIn = [this](int i, const QColor& farbe) {
        const QImage bild = w->grab(QRect(feld(i)->mapTo(w.get(), QPoint(0, 0)), feld(i)->size())).toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
        return n;
    };
    const int ziel = u.Letzter.Ziel;
    const int muster = u.Letzter.Grund.Felder[0];
    QVERIFY(muster > 0);
    const int rot = farbeIn(ziel, Brettauflage::zielFarbe());
    QVERIFY2(rot > 4 * 40, qPrintable(QString::number(rot)));  // more than the frame alone
    QVERIFY(farbeIn(muster, Brettauflage::musterFarbe()) > 4 * 20);
    QCOMPARE(farbeIn(ziel + (ziel % 9 == 0 ? -1 : 1), Brettauflage::zielFarbe()), 0);
    // A command that changes nothing on the board keeps it; the next change takes it away.
    drücken("cmdGrün");
    QCOMPARE(brett()->überlagerung(), u);
    taste(Qt::Key_O, Qt::ControlModifier);
    drücken("cmdAbbrechen");
    QCOMPARE(brett()->überlagerung(), u);
    int leer = 1;
    while (f().Modell().Ziffer(leer) != 0 || f().Modell().Kandidaten(leer) == 0) ++leer;
    ziffer(zahlino::NiedrigstesBit(static_cast<unsigned>(f().Modell().Kandidaten(leer))));
    klick(leer);
    QVERIFY(!brett()->überlagerung().aktiv);
    QCOMPARE(farbeIn(ziel, Brettauflage::zielFarbe()), 0);
    QCOMPARE(farbeIn(muster, Brettauflage::musterFarbe()), 0);
    // A hint draws the next one; undo takes it away.
    drücken("cmdHinweis");
    QVERIFY(brett()->überlagerung().aktiv);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!brett()->überlagerung().aktiv);
}

void FensterTest::undoAndRedoOfStepAndSearch() {
    QAction* zurück = teil<QAction>("mnuRückgängig");
    QAction* vor = teil<QAction>("mnuWiederholen");
    laden(MitRaten);
    QVERIFY(zurück->isEnabled() && !vor->isEnabled());
    const auto geladen = Zellen(f());
    // A step, through the menu items.
    drücken("cmdLösen");
    const auto geschritten = Zellen(f());
    QVERIFY(geschritten != geladen);
    zurück->trigger();
    QVERIFY(Zellen(f()) == geladen);
    QVERIFY(vor->isEnabled());
    vor->trigger();
    QVERIFY(Zellen(f()) == geschritten);
    QVERIFY(!vor->isEnabled());
    // The search, as one entry, through the shortcuts.
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    const auto vorSuche = Zellen(f());
    drücken("cmdRekursiv");
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Zellen(f()) == vorSuche);
    prüfeLabels();
    taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    prüfeLabels();
    // Back to the start: the load undone too, nothing left to undo.
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(81, '.'));
    QVERIFY(!zurück->isEnabled() && vor->isEnabled());
    taste(Qt::Key_Z, Qt::ControlModifier);  // nothing to do
    QCOMPARE(Gitter(f()), std::string(81, '.'));
    // A new command cuts the redo side.
    klick(1);
    QVERIFY(zurück->isEnabled() && !vor->isEnabled());
}

void FensterTest::copyAndPasteThroughTheClipboard() {
    QClipboard* ablage = QGuiApplication::clipboard();
    laden(MitRaten);
    ablage->clear();
    taste(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ablage->text(), QString::fromLatin1(MitRaten));
    QCOMPARE(zusatz(), QStringLiteral("Rätsel kopiert."));
    // A grid as people copy it: loaded with the colours of a load, one undo entry.
    std::string gitter;
    for (int r = 0; r < 9; ++r) gitter += std::string(Klassiker + 9 * r, 9) + "\n";
    ablage->setText(QString::fromStdString(gitter));
    taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(Klassiker));
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdHellBlau);
    QVERIFY(zusatz().isEmpty());
    prüfeLabels();
    // Text that is no puzzle: its message, the board as it was, no entry.
    const auto vorher = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    ablage->setText(QStringLiteral("Einkaufsliste: 3 Äpfel"));
    teil<QAction>("mnuEinfügen")->trigger();
    QVERIFY2(zusatz().startsWith(QStringLiteral("Kein Rätsel erkannt")), qPrintable(zusatz()));
    QVERIFY(status().isEmpty());
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    // The paste is undone as one command.
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(MitRaten));
    // In the name box of the save panel the keys are the box's own.
    taste(Qt::Key_S, Qt::ControlModifier);
    ablage->setText(QStringLiteral("anders.dat"));
    nameFeld()->selectAll();
    taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nameFeld()->text(), QStringLiteral("anders.dat"));
    QCOMPARE(Gitter(f()), std::string(MitRaten));
}

void FensterTest::fileOfTheCommandLineIsLoaded() {
    // As a dropped file: one undo entry, the look of a load; a refused one says why and leaves
    // the board.
    laden(MitRaten);
    Schreiben(pfad("befehlszeile.dat"), Dateitext(Klassiker));
    const auto einträge = a().Verlauf().Rückschritte();
    w->dateiLaden(pfad("befehlszeile.dat").toStdString());
    QCOMPARE(Gitter(f()), std::string(Klassiker));
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdHellBlau);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    prüfeLabels();
    const auto vorher = Zellen(f());
    w->dateiLaden(pfad("fehlt.dat").toStdString());
    QVERIFY(Zellen(f()) == vorher);
    QVERIFY(zusatz().contains(QStringLiteral("fehlt.dat")));
}

void FensterTest::droppedFileIsLoaded() {
    laden(MitRaten);
    Schreiben(pfad("gezogen.dat"), Dateitext(Klassiker));
    Schreiben(pfad("kaputt.dat"), "1 2 3\r\n");
    const auto ablegen = [this](const QList<QUrl>& adressen) {
        QMimeData daten;
        daten.setUrls(adressen);
        const QPoint mitte = w->rect().center();
        QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &hinein);
        if (!hinein.isAccepted()) return false;
        QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &fallen);
        return fallen.isAccepted();
    };
    const auto einträge = a().Verlauf().Rückschritte();
    QVERIFY(ablegen({QUrl::fromLocalFile(pfad("gezogen.dat"))}));
    QCOMPARE(Gitter(f()), std::string(Klassiker));
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdHellBlau);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    QVERIFY(!sichtbar("fraÖffnen"));
    prüfeLabels();
    // A file that is no puzzle: refused with its message, the board as it was.
    const auto vorher = Zellen(f());
    QVERIFY(ablegen({QUrl::fromLocalFile(pfad("kaputt.dat"))}));
    QVERIFY(Zellen(f()) == vorher);
    QVERIFY(!zusatz().isEmpty());
    QCOMPARE(zusatz(), QString::fromStdString(a().Dateimeldung()));
    QVERIFY(status().isEmpty());
    // Two files at once, or an address on the web, are not taken.
    QVERIFY(!ablegen({QUrl::fromLocalFile(pfad("gezogen.dat")), QUrl::fromLocalFile(pfad("kaputt.dat"))}));
    QVERIFY(!ablegen({QUrl(QStringLiteral("https://example.org/r.dat"))}));
    QVERIFY(Zellen(f()) == vorher);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(MitRaten));
}

// The pixels of colour farbe that the window shows in cell i.
int FarbeInFeld(Hauptfenster& w, QWidget* feld, const QColor& farbe) {
    const QImage bild = w.grab(QRect(feld->mapTo(&w, QPoint(0, 0)), feld->size())).toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
    return n;
}

QList<int> Felder(const zahlino::Feldmenge& m) {
    QList<int> l;
    for (int i = 1; i <= 81; ++i)
        if (m.hat(i)) l << i;
    return l;
}

void FensterTest::puzzleMenuSaysWhatTheSolverKnows() {
    const auto wähle = [this](const char* name) { teil<QAction>(name)->trigger(); };
    laden(MitRaten);
    const auto einträge = a().Verlauf().Rückschritte();
    wähle("mnuEindeutigkeit");
    QCOMPARE(zusatz(), QStringLiteral("Eindeutig lösbar."));
    wähle("mnuSchwierigkeit");
    QVERIFY2(zusatz().startsWith(QStringLiteral("Schwierigkeit: sehr schwer, schwerste Regel ")), qPrintable(zusatz()));
    QVERIFY(status().isEmpty());
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QVERIFY(brett()->markiert().leer() && brett()->weitere().leer());

    // "Lösung zeigen": one undo entry, undone through the menu.
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    const auto vorher = Zellen(f());
    wähle("mnuLösungZeigen");
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    QCOMPARE(zusatz(), QStringLiteral("Die Lösung ist eingetragen."));
    QCOMPARE(f().lblFeld(1).BackColor, Palette::cmdWeiss);
    prüfeLabels();
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    wähle("mnuRückgängig");
    QVERIFY(Zellen(f()) == vorher);
    prüfeLabels();
    QTest::mouseClick(anzeige(), Qt::LeftButton);

    // An empty board has many solutions; two 5s in row 1 none, and both are marked, drawn on
    // the board and nowhere else. (Such a clash comes only with a load or a paste: the
    // handlers place no digit twice.)
    drücken("cmdLöschen");
    wähle("mnuEindeutigkeit");
    QCOMPARE(zusatz(), QStringLiteral("Mehrere Lösungen – es fehlen Vorgaben."));
    QGuiApplication::clipboard()->setText(QStringLiteral("5.5") + QString(78, QLatin1Char('.')));
    taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f().lblFeld(3).Caption, u"5");
    wähle("mnuEindeutigkeit");
    QCOMPARE(zusatz(), QStringLiteral("Keine Lösung: Ziffer 5 doppelt in Zeile 1."));
    QCOMPARE(Felder(brett()->markiert()), (QList<int>{1, 3}));
    QVERIFY(brett()->weitere().leer());
    for (const int i : {1, 3}) QVERIFY(FarbeInFeld(*w, feld(i), Brettauflage::markFarbe()) > 4 * 30);
    QCOMPARE(FarbeInFeld(*w, feld(2), Brettauflage::markFarbe()), 0);
    // "Lösung zeigen" and "Schwierigkeit" say the same and change nothing.
    const auto geklemmt = Zellen(f());
    wähle("mnuLösungZeigen");
    QCOMPARE(zusatz(), QStringLiteral("Keine Lösung: Ziffer 5 doppelt in Zeile 1."));
    wähle("mnuSchwierigkeit");
    QVERIFY(zusatz().startsWith(QStringLiteral("Keine Schwierigkeit – das Rätsel hat keine Lösung: ")));
    QVERIFY(Zellen(f()) == geklemmt);
    QCOMPARE(Felder(brett()->markiert()), (QList<int>{1, 3}));
    // A command that changes nothing keeps the marks; the next change takes them away, and
    // so does undo.
    drücken("cmdGrün");
    QCOMPARE(Felder(brett()->markiert()), (QList<int>{1, 3}));
    klick(81);
    QVERIFY(brett()->markiert().leer());
    QCOMPARE(FarbeInFeld(*w, feld(1), Brettauflage::markFarbe()), 0);
    wähle("mnuEindeutigkeit");
    QVERIFY(!brett()->markiert().leer());
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(a().Markiert().leer() && brett()->markiert().leer());
}

void FensterTest::mistakeSearchMarksTheFirstWrongDigit() {
    const zahlino::Lösungen l = zahlino::LösungenSuchen(zahlino::ZiffernAus(Klassiker), 2);
    QCOMPARE(l.Anzahl, 1);
    const auto lösung = [&](int i) { return int(l.Gitter[0][static_cast<std::size_t>(i - 1)]); };
    // An empty cell and a digit it allows that is not its solution's.
    const auto falsch = [&](int ab, int& zelle, int& ziffer) {
        for (int i = ab; i <= 81; ++i) {
            if (f().Modell().Ziffer(i) != 0) continue;
            for (int d = 1; d <= 9; ++d)
                if (d != lösung(i) && (f().Modell().Kandidaten(i) & zahlino::Bit[d])) {
                    zelle = i;
                    ziffer = d;
                    return;
                }
        }
        QFAIL("no wrong digit to place");
    };
    laden(Klassiker);
    teil<QAction>("mnuFehlerSuchen")->trigger();
    QCOMPARE(zusatz(), QStringLiteral("Bisher kein Fehler."));

    // A wrong digit clicked, a right one typed after it, a second wrong one typed last.
    int erstes = 0, d1 = 0, zweites = 0, d2 = 0;
    falsch(1, erstes, d1);
    ziffer(d1);
    klick(erstes);
    QCOMPARE(f().Modell().Ziffer(erstes), d1);
    int richtig = erstes + 1;
    while (f().Modell().Ziffer(richtig) != 0) ++richtig;
    a().CursorSetzen(static_cast<i16>(richtig));
    taste(TasteFür(char('0' + lösung(richtig))));
    QCOMPARE(f().Modell().Ziffer(richtig), lösung(richtig));
    falsch(richtig + 1, zweites, d2);
    a().CursorSetzen(static_cast<i16>(zweites));
    taste(TasteFür(char('0' + d2)));
    QCOMPARE(f().Modell().Ziffer(zweites), d2);

    const auto einträge = a().Verlauf().Rückschritte();
    teil<QAction>("mnuFehlerSuchen")->trigger();
    QCOMPARE(zusatz(), QStringLiteral("Der erste Fehler liegt 3 Befehle zurück: Zeile %1, Spalte %2. Eine spätere Ziffer "
                                      "weicht ebenfalls von der Lösung ab.")
                           .arg((erstes - 1) / 9 + 1)
                           .arg((erstes - 1) % 9 + 1));
    QCOMPARE(Felder(brett()->markiert()), (QList<int>{erstes}));
    QCOMPARE(Felder(brett()->weitere()), (QList<int>{zweites}));
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    // Drawn: the first one framed, the later one in the weaker mark, the right digit not at all.
    QVERIFY(FarbeInFeld(*w, feld(erstes), Brettauflage::markFarbe()) > 4 * 30);
    QCOMPARE(FarbeInFeld(*w, feld(erstes), Brettauflage::weitereFarbe()), 0);
    QVERIFY(FarbeInFeld(*w, feld(zweites), Brettauflage::weitereFarbe()) > 4 * 10);
    QCOMPARE(FarbeInFeld(*w, feld(zweites), Brettauflage::markFarbe()), 0);
    for (const QColor& c : {Brettauflage::markFarbe(), Brettauflage::weitereFarbe()})
        QCOMPARE(FarbeInFeld(*w, feld(richtig), c), 0);
    // The first mistake cleared with the right button: the marks go with that change.
    rechtsklick(erstes);
    QVERIFY(brett()->markiert().leer() && brett()->weitere().leer());
    QCOMPARE(FarbeInFeld(*w, feld(zweites), Brettauflage::weitereFarbe()), 0);
}

void FensterTest::newPuzzleIsGeneratedAndLoaded() {
    laden(MitRaten);
    for (const auto& [name, stufe, wort] :
         {std::tuple{"mnuNeuLeicht", zahlino::Stufe::Leicht, "leicht"}, std::tuple{"mnuNeuMittel", zahlino::Stufe::Mittel, "mittel"}}) {
        const auto vorher = Zellen(f());
        const auto einträge = a().Verlauf().Rückschritte();
        teil<QAction>(name)->trigger();
        QVERIFY(w->erzeugtGerade());
        QVERIFY(!teil<QMenu>("mnuNeuesRätsel")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!w->erzeugtGerade(), 60000);
        QVERIFY(teil<QMenu>("mnuNeuesRätsel")->isEnabled());
        // Loaded as a file is: givens in the load colour, one undo entry; unique, at the level.
        const zahlino::Ziffern81 z = zahlino::ZiffernAus(f().Modell());
        QCOMPARE(zahlino::Zählen(z, 2), 1);
        zahlino::Bewerter bewerter;
        QCOMPARE(int(bewerter.Bewerten(z).stufe), int(stufe));
        int vorgaben = 0;
        for (int i = 1; i <= 81; ++i) {
            if (z[static_cast<std::size_t>(i - 1)] == 0) continue;
            ++vorgaben;
            QCOMPARE(f().lblFeld(i).BackColor, Palette::cmdHellBlau);
        }
        QCOMPARE(zusatz(), QStringLiteral("Neues Rätsel: %1, %2 Vorgaben.").arg(QString::fromUtf8(wort)).arg(vorgaben));
        QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
        prüfeLabels();
        QCOMPARE(QApplication::focusWidget(), brett());
        // It begins a puzzle, where the mistake search stops looking back.
        QVERIFY(a().Verlauf().Eintrag(0).Anfang);
        teil<QAction>("mnuFehlerSuchen")->trigger();
        QCOMPARE(zusatz(), QStringLiteral("Bisher kein Fehler."));
        taste(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Zellen(f()) == vorher);
        taste(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(zahlino::ZiffernAus(f().Modell()), z);
    }
}

void FensterTest::generationThatFindsNothingSaysSo() {
    // A generator that reaches its bound of draws: the board stays, the second field says why.
    w->erzeugerErsatz = [](zahlino::Stufe, std::uint64_t) {
        zahlino::Erzeugnis e;
        e.Versuche = zahlino::Höchstzüge;
        return e;
    };
    laden(MitRaten);
    const auto vorher = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    teil<QAction>("mnuNeuSchwer")->trigger();
    QTRY_VERIFY(!w->erzeugtGerade());
    QCOMPARE(zusatz(), QStringLiteral("Neues Rätsel: nach 1000000 Versuchen keines (schwer) gefunden; das Brett "
                                      "bleibt, wie es war."));
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QVERIFY(teil<QMenu>("mnuNeuesRätsel")->isEnabled());
}

void FensterTest::cancelledGenerationChangesNothing() {
    // The worker waits until it is cancelled, so the dialog comes up whatever the machine.
    std::atomic<int> gewartet{0};
    w->vorDemErzeugen = [&gewartet](const std::atomic<bool>& abbruch) {
        ++gewartet;
        while (!abbruch) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    laden(MitRaten);
    const auto einträge = a().Verlauf().Rückschritte();
    teil<QAction>("mnuNeuMittel")->trigger();
    QCOMPARE(zusatz(), QStringLiteral("Ein Rätsel (mittel) wird erzeugt …"));
    // Meanwhile the window goes on: a digit placed before the dialog is up.
    ziffer(2);
    klick(1);
    QCOMPARE(f().Modell().Ziffer(1), 2);
    const auto vorher = Zellen(f());
    QProgressDialog* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = w->findChild<QProgressDialog*>(QStringLiteral("dlgErzeugen"))) != nullptr &&
                                 dialog->isVisible(),
                             10000);
    // In front of the window, which takes no click and no key while it shows; no modal window
    // keeps the window's close box from working.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTest::mouseClick(feld(2), Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(dialog->labelText(), QStringLiteral("Ein Rätsel (mittel) wird erzeugt …"));
    QCOMPARE(gewartet.load(), 1);
    QTest::mouseClick(Teil<QPushButton>(dialog, QString()), Qt::LeftButton);
    QVERIFY(!w->erzeugtGerade());
    QCOMPARE(zusatz(), QStringLiteral("Neues Rätsel abgebrochen."));
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);  // the digit only
    QTRY_VERIFY(w->findChild<QProgressDialog*>(QStringLiteral("dlgErzeugen")) == nullptr);
    QVERIFY(teil<QMenu>("mnuNeuesRätsel")->isEnabled());
    QTest::qWait(50);  // nothing arrives late
    QVERIFY(Zellen(f()) == vorher);

    // Closed while the worker runs: the window stops it and waits for it.
    teil<QAction>("mnuNeuLeicht")->trigger();
    QVERIFY(w->erzeugtGerade());
    w->close();
    QCOMPARE(beendet, 1);
    QVERIFY(!w->erzeugtGerade());
    QCOMPARE(gewartet.load(), 2);
    w.reset();  // and nothing is left running when it goes
}

void FensterTest::generatedPuzzleWaitsForTheOpenCommand() {
    // The puzzle comes back while the cell popup is open, a command waiting in its handler: it
    // is loaded once that command has ended, as a command of its own.
    std::atomic<bool> los{false};
    w->vorDemErzeugen = [&los](const std::atomic<bool>& abbruch) {
        while (!los && !abbruch) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    laden(MitRaten);
    QTest::mouseClick(anzeige(), Qt::LeftButton);  // the popup comes on a candidate display
    const auto geladen = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    teil<QAction>("mnuNeuLeicht")->trigger();
    bool offen = false, wartet = false;
    std::function<void(int)> imPopup = [&](int versuche) {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menü == nullptr) {
            if (versuche > 0) QTimer::singleShot(5, [&, versuche] { imPopup(versuche - 1); });
            return;
        }
        offen = true;
        los = true;
        // The worker finishes in milliseconds; its result waits in the queue, then for the popup.
        QTest::qWait(100);
        wartet = a().BefehlOffen() && w->erzeugtGerade() && Zellen(f()) == geladen;
        QTest::keyClick(menü, Qt::Key_Escape);
    };
    QTimer::singleShot(5, [&] { imPopup(400); });
    rechtsklick(2);
    QVERIFY(offen);
    QVERIFY(wartet);
    QTRY_VERIFY_WITH_TIMEOUT(!w->erzeugtGerade(), 60000);
    QVERIFY(Zellen(f()) != geladen);
    QVERIFY(zusatz().startsWith(QStringLiteral("Neues Rätsel: leicht, ")));
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Zellen(f()) == geladen);
}

void FensterTest::languageFollowsTheFirstUiLanguage_data() {
    // The lists as Qt 6.4 reads them from the environment given in the row's name.
    QTest::addColumn<QStringList>("uiSprachen");
    QTest::addColumn<bool>("englisch");
    const auto zeile = [](const char* umgebung, const char* sprachen, bool englisch) {
        QTest::newRow(umgebung) << QString::fromLatin1(sprachen).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                << englisch;
    };
    zeile("LANG=C", "C", false);
    zeile("LANG=POSIX", "C", false);
    zeile("nothing set", "", false);
    zeile("LANGUAGE=en", "en,en-Latn-US,en-US", true);
    zeile("LC_ALL=C LANGUAGE=en", "en,en-Latn-US,en-US", true);
    zeile("LC_ALL=en_GB.UTF-8", "en-GB,en-Latn-GB", true);
    zeile("LANG=en_US.UTF-8", "en-US,en-Latn-US,en", true);
    zeile("LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8", "en-US,en-Latn-US,en", true);
    zeile("LANG=fr_FR.UTF-8", "fr-FR,fr-Latn-FR,fr", false);
    zeile("LANGUAGE=de:en", "de,de-Latn-DE,de-DE,en,en-Latn-US,en-US", false);
    zeile("LANGUAGE=fr:en", "fr,fr-Latn-FR,fr-FR,en,en-Latn-US,en-US", false);
    // Written the way the environment does, and a language whose code only begins with "en".
    zeile("en_US.UTF-8 as written", "en_US.UTF-8", true);
    zeile("EN-us", "EN-us", true);
    zeile("Middle English", "enm", false);
}

void FensterTest::languageFollowsTheFirstUiLanguage() {
    QFETCH(QStringList, uiSprachen);
    QFETCH(bool, englisch);
    QCOMPARE(zahlino::shell::spracheWählen(uiSprachen), englisch ? Sprache::Englisch : Sprache::Deutsch);
}

void FensterTest::englishDesktopGetsTheEnglishWindow() {
    const auto deutsch = Texte(w.get());
    w.reset();  // the German window of init()
    {
        const Übersetzer englisch(Sprache::Englisch);
        QVERIFY(englisch.programmGeladen());
        QString titel, ok;
        fensterStarten([&](Infofenster& info) {
            titel = info.windowTitle();
            ok = Teil<QPushButton>(&info, QStringLiteral("Command1"))->text();
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(titel, QStringLiteral("© 2025 The Zahlino developers"));
        QCOMPARE(ok, QStringLiteral("OK"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Number Puzzle - ZAHLINO - Solver - V1.4"));
        QCOMPARE(teil<QMenu>("mnuDatei")->title(), QStringLiteral("&File"));
        QCOMPARE(teil<QAction>("mnuÖffnen")->text(), QStringLiteral("&Open"));
        QCOMPARE(teil<QAction>("mnuNeuSehrSchwer")->text(), QStringLiteral("&very hard"));
        QCOMPARE(teil<QPushButton>("cmdLösen")->text(), QStringLiteral("Single step"));
        QCOMPARE(teil<QPushButton>("cmdLösen")->accessibleName(), QStringLiteral("Single step"));
        QCOMPARE(anzeige()->text(), QStringLiteral("Show candidates"));
        QCOMPARE(knopf(3)->toolTip(), QStringLiteral("open"));
        QCOMPARE(feld(1)->accessibleName(), QStringLiteral("Row 1, column 1: empty"));
        QCOMPARE(teil<QMenu>("mnuExtras")->title(), QStringLiteral("&Tools"));
        QCOMPARE(teil<QAction>("mnuLogischerSchritt")->text(), QStringLiteral("&Logical Step"));
        QVERIFY(erklärung()->windowTitle().contains(QStringLiteral("Explanation")));
        // No word of the German window is left, but for the addresses of the About box's links.
        const auto english = Texte(w.get());
        QCOMPARE(english.size(), deutsch.size());
        for (qsizetype k = 0; k < deutsch.size(); ++k) {
            const QString& de = deutsch[k].second;
            if (!de.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || de.startsWith(QLatin1String("http")))
                continue;
            QVERIFY2(english[k].second != de, qPrintable(QStringLiteral("%1: \"%2\"").arg(deutsch[k].first, de)));
        }

        // The core's texts come in the window's language.
        laden(Klassiker);
        taste(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(zusatz(), QStringLiteral("Puzzle copied."));
        teil<QAction>("mnuEindeutigkeit")->trigger();
        QCOMPARE(zusatz(), QStringLiteral("Uniquely solvable."));
        drücken("cmdLösen");
        QCOMPARE(zusatz(), QString::fromStdString(a().Zusatztext()));
        QVERIFY(!a().Zusatztext().empty());
        // The explanation window has the sentence in both languages, its way in English.
        QCOMPARE(erklärung()->satzEnglisch(), zusatz());
        QVERIFY(erklärung()->satzDeutsch().startsWith(QStringLiteral("Regel ")));
        QVERIFY(weg()->item(0)->text().startsWith(QStringLiteral("1. Rule ")));

        // A strike announced in the simple text, which has room for it beside the second field.
        laden(MitRaten);
        for (int n = 0; n < 16; ++n) drücken("cmdLösen");
        drücken("cmdHinweis");
        QCOMPARE(status(), QStringLiteral("Exclusion possible!"));
        QVERIFY(zusatzFeld()->x() - 8 >=
                teil<QStatusBar>("StatusBar1")->fontMetrics().horizontalAdvance(QStringLiteral("Exclusion possible!")));

        // The cell popup of an empty cell, candidates shown: a digit excluded through its English
        // item is offered back.
        QTest::mouseClick(anzeige(), Qt::LeftButton);
        int i = 1;
        while (i < 81 && f().lblFeld(i).Caption.art() != Beschriftung::Art::Anzeige) ++i;
        QCOMPARE(f().lblFeld(i).Caption.art(), Beschriftung::Art::Anzeige);
        const i16 möglich = f().Moeglich(i);
        int k = 1;
        while (k <= 9 && !(möglich & zahlino::Bit[k])) ++k;
        QVERIFY(k <= 9);
        QStringList gesehen;
        PopupBedienen(QStringLiteral("exclude %1").arg(k), &gesehen);
        rechtsklick(i);
        QCOMPARE(f().Ausschluss(i), zahlino::Bit[k]);
        PopupBedienen(QString(), &gesehen);
        rechtsklick(i);
        QVERIFY(gesehen.contains(QStringLiteral("include %1").arg(k)));
        QCOMPARE(gesehen.value(gesehen.size() - 1), QStringLiteral("clear all exclusions"));

        w.reset();
    }
    // Without the translator the next window is German again.
    w = std::make_unique<Hauptfenster>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Zahlenrätsel - ZAHLINO - Lösungsprogramm - V1.4"));
    QCOMPARE(teil<QMenu>("mnuDatei")->title(), QStringLiteral("&Datei"));
}

void FensterTest::englishWindowGetsTheCoresSentencesInEnglish() {
    w.reset();  // the German window of init()
    {
        const Übersetzer englisch(Sprache::Englisch);
        QVERIFY(englisch.programmGeladen());
        fensterStarten([](Infofenster&) {});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(a().Textsprache(), zahlino::Sprache::Englisch);

        // The step's sentence in the second field and its tool tip.
        laden(Klassiker);
        drücken("cmdLösen");
        const QString satz =
            QStringLiteral("Rule 4 (only candidate of a cell), row 5, column 5: places 5, because the cell allows only the 5.");
        QCOMPARE(zusatz(), satz);
        QCOMPARE(zusatzFeld()->toolTip(), satz);

        // A refused load: the open panel and the second field say why, in English.
        Schreiben(pfad("kaputt.dat"), "1 2 3\r\n");
        taste(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(liste("filOpen")->item(0)->text(), QStringLiteral("kaputt.dat"));
        listenKlick(liste("filOpen"), 0);
        drücken("cmdÖffnen");
        QVERIFY(sichtbar("fraÖffnen"));
        const QString meldung = QStringLiteral("File “kaputt.dat”: too few numbers (3 instead of 81).");
        QCOMPARE(teil<QLabel>("lblÖffnenMeldung")->text(), meldung);
        QCOMPARE(zusatz(), meldung);
        w.reset();
    }
    // The next window, made without the translator, has the core speak German again.
    w = std::make_unique<Hauptfenster>();
    QCOMPARE(a().Textsprache(), zahlino::Sprache::Deutsch);
}

void FensterTest::qtsOwnMenusSpeakGerman() {
    // The name box's context menu is Qt's own: German with Qt's German translations.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    QVERIFY(sprache->qtGeladen());
    taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sichtbar("fraSpeichern"));
    const std::unique_ptr<QMenu> menü(nameFeld()->createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : menü->actions())
        if (!a->isSeparator()) texte << a->text().section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(texte, (QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                                 QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                                 QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                                 QStringLiteral("Alles auswählen")}));
}

void FensterTest::explanationWindowIsToggledAndRemembered() {
    // Closed at the first start; Ctrl+E shows it beside the main window, which keeps its size
    // and the keys, and hides it again.
    QVERIFY(!erklärung()->isVisible());
    QVERIFY(!teil<QAction>("mnuErklärung")->isChecked());
    const QSize größe = w->size();
    taste(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(erklärung()->isVisible());
    QVERIFY(erklärung()->isWindow() && erklärung()->windowType() == Qt::Tool);
    QVERIFY(erklärung()->windowTitle().contains(QStringLiteral("Erklärung")));
    QVERIFY(teil<QAction>("mnuErklärung")->isChecked());
    QCOMPARE(w->size(), größe);
    QVERIFY(!w->frameGeometry().intersects(erklärung()->frameGeometry()));
    QCOMPARE(QApplication::focusWidget(), brett());
    taste(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!erklärung()->isVisible());
    QVERIFY(!teil<QAction>("mnuErklärung")->isChecked());

    // Opened and moved, it comes back open where it was at the next start; its close box
    // closes it for the next start too.
    taste(Qt::Key_E, Qt::ControlModifier);
    const QPoint lage = erklärung()->pos() + QPoint(40, 30);
    erklärung()->move(lage);
    QTRY_COMPARE(erklärung()->pos(), lage);
    w->close();
    fensterStarten({});
    QVERIFY(erklärung()->isVisible());
    QVERIFY(teil<QAction>("mnuErklärung")->isChecked());
    QCOMPARE(erklärung()->pos(), lage);
    // Moved again and ended by "Beenden": the new place is kept too.
    erklärung()->move(lage + QPoint(25, 15));
    QTRY_COMPARE(erklärung()->pos(), lage + QPoint(25, 15));
    teil<QAction>("mnuEnde")->trigger();
    fensterStarten({});
    QCOMPARE(erklärung()->pos(), lage + QPoint(25, 15));
    erklärung()->close();
    QVERIFY(!teil<QAction>("mnuErklärung")->isChecked());
    fensterStarten({});
    QVERIFY(!erklärung()->isVisible());
}

void FensterTest::settingsStayUnwrittenWithoutAChange() {
    // A session of everything but a setting writes no settings file, closing included.
    QVERIFY(!QFile::exists(Hauptfenster::einstellungsDatei()));
    laden(MitRaten);
    drücken("cmdLösen");
    drücken("cmdHinweis");
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    taste(Qt::Key_L, Qt::ControlModifier);
    taste(Qt::Key_O, Qt::ControlModifier);
    drücken("cmdAbbrechen");
    taste(Qt::Key_Z, Qt::ControlModifier);
    w->close();
    QCOMPARE(beendet, 1);
    QVERIFY(!QFile::exists(Hauptfenster::einstellungsDatei()));
    // The first change writes it.
    teil<QAction>("mnuErklärung")->trigger();
    QVERIFY(QFile::exists(Hauptfenster::einstellungsDatei()));
}

void FensterTest::explanationStaysWithItsOverlay() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(MitRaten);
    for (int n = 0; n < 16; ++n) drücken("cmdLösen");
    drücken("cmdLösen");  // a strike: its sentence is too long for the second field
    const zahlino::Überlagerung u = a().Überlagert();
    QCOMPARE(u.Letzter.Art, zahlino::Wirkung::Gestrichen);
    const auto sätze = Sätze(u.Letzter);
    QCOMPARE(gezeigteSätze(), sätze);
    QVERIFY(sätze.second.startsWith(QStringLiteral("Rule ")));
    QCOMPARE(zusatz(), sätze.first);
    QVERIFY(zusatzFeld()->text().endsWith(QChar(0x2026)));  // the status field keeps its short form
    // The legend names the colours the overlay draws in: the target's red among them.
    const QString legende = Teil<QLabel>(erklärung(), QStringLiteral("lblLegende"))->text();
    QVERIFY2(legende.contains(Brettauflage::zielFarbe().name()), qPrintable(legende));
    QVERIFY(legende.contains(QStringLiteral("Zielfeld")));

    // Neither the check box, nor copy, nor a panel opened and closed, nor a menu, nor a colour
    // button takes the sentence or the overlay.
    const std::function<void()> befehle[] = {
        [&] { QTest::mouseClick(anzeige(), Qt::LeftButton); },
        [&] { QTest::mouseClick(anzeige(), Qt::LeftButton); },
        [&] { taste(Qt::Key_C, Qt::ControlModifier); },
        [&] {
            taste(Qt::Key_O, Qt::ControlModifier);
            drücken("cmdAbbrechen");
        },
        [&] {
            taste(Qt::Key_S, Qt::ControlModifier);
            taste(Qt::Key_Escape);
        },
        [&] {
            teil<QMenu>("mnuRätsel")->popup(QPoint(10, 10));
            QTRY_VERIFY(teil<QMenu>("mnuRätsel")->isVisible());
            teil<QMenu>("mnuRätsel")->close();
            w->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), w.get());
        },
        [&] { drücken("cmdGelb"); },
    };
    for (std::size_t k = 0; k < std::size(befehle); ++k) {
        befehle[k]();
        QVERIFY2(gezeigteSätze() == sätze, qPrintable(QStringLiteral("command %1").arg(k)));
        QVERIFY2(zusatz() == sätze.first, qPrintable(QStringLiteral("command %1").arg(k)));
        QVERIFY2(brett()->überlagerung() == u, qPrintable(QStringLiteral("command %1").arg(k)));
    }
    QCOMPARE(QGuiApplication::clipboard()->text().size(), 81);

    // A new sentence replaces it: a logical step refused on the full board's solution shown,
    // say; a change of the board takes sentence and overlay together.
    int leer = 1;
    while (f().Modell().Ziffer(leer) != 0) ++leer;
    ziffer(MitRatenLösung[leer - 1] - '0');
    klick(leer);
    QVERIFY(!brett()->überlagerung().aktiv);
    QCOMPARE(gezeigteSätze(), (std::pair<QString, QString>{}));
    QVERIFY(zusatz().isEmpty());
    drücken("cmdHinweis");
    QVERIFY(!erklärung()->satzDeutsch().isEmpty());
    teil<QAction>("mnuLösungZeigen")->trigger();
    taste(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(erklärung()->satzDeutsch(), QStringLiteral("Kein Feld ist mehr frei – das Rätsel ist gelöst."));
    QCOMPARE(erklärung()->satzEnglisch(), QStringLiteral("No cell is left empty – the puzzle is solved."));
    QCOMPARE(zusatz(), erklärung()->satzDeutsch());
}

void FensterTest::undoOfAHintTakesEverythingOfIt() {
    laden(MitRaten);
    for (int n = 0; n < 16; ++n) drücken("cmdLösen");
    const auto vorher = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    drücken("cmdHinweis");
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    QVERIFY(brett()->überlagerung().aktiv);
    QVERIFY(!a().Erläutert().Deutsch.empty());
    QCOMPARE(f().lblFeld(a().Überlagert().Letzter.Ziel).BackColor, Palette::cmdOrange);
    // One undo: the orange mark, the overlay, the sentence and the simple text all go.
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QVERIFY(status().isEmpty());
    QVERIFY(!brett()->überlagerung().aktiv);
    QVERIFY(!a().Erläutert().aktiv);
    QVERIFY(zusatz().isEmpty());
    // Redo brings the mark and its simple text back.
    taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
    QVERIFY(Zellen(f()) != vorher);
    // Undo of a step after the hint leaves the hint's simple text, which the step did not write.
    ziffer(zahlino::NiedrigstesBit(static_cast<unsigned>(f().Modell().Kandidaten(1))));
    klick(1);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(status(), QStringLiteral("Ausschluss möglich!"));
}

void FensterTest::wayListsTheMovesAndShowsAnEarlierOne() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(MitRaten);
    std::vector<zahlino::Schritt> schritte;
    for (int n = 0; n < 3; ++n) {
        drücken("cmdLösen");
        schritte.push_back(a().Überlagert().Letzter);
    }
    drücken("cmdHinweis");  // a hint joins no way
    taste(Qt::Key_L, Qt::ControlModifier);
    const zahlino::logik::Zug zug = *a().GezeigterZug();
    // Every rule step by its rule's name, the logical move by its technique and rating; the
    // latest marked.
    QCOMPARE(weg()->count(), 4);
    for (int k = 0; k < 3; ++k) {
        const QString zeile = weg()->item(k)->text();
        QVERIFY2(zeile.startsWith(QStringLiteral("%1. Regel %2 (").arg(k + 1).arg(schritte[k].Regel)), qPrintable(zeile));
        QVERIFY(!weg()->item(k)->font().bold());
    }
    QVERIFY2(weg()->item(3)->text().startsWith(QStringLiteral("4. %1 (%2)").arg(
                 QString::fromUtf8(zahlino::logik::Technikname(zug.technik)),
                 QString::fromStdString(zahlino::Zehntelzahl(zug.Zehntel)))),
             qPrintable(weg()->item(3)->text()));
    QVERIFY(weg()->item(3)->font().bold());

    // Choosing the first shows its overlay and its sentence; the board and the history stay.
    const auto brettVorher = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    QTest::mouseClick(weg()->viewport(), Qt::LeftButton, {}, weg()->visualItemRect(weg()->item(0)).center());
    QCOMPARE(brett()->überlagerung().Letzter, schritte[0]);
    QVERIFY(brett()->überlagerung().aktiv);
    QCOMPARE(gezeigteSätze(), Sätze(schritte[0]));
    QVERIFY(Zellen(f()) == brettVorher);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QVERIFY(weg()->item(0)->font().bold() && !weg()->item(3)->font().bold());
    // Undone moves leave the way, redone ones come back; a new puzzle begins an empty one.
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(weg()->count(), 3);
    QVERIFY(weg()->item(2)->font().bold());
    taste(Qt::Key_Z, Qt::ControlModifier);  // the hint's mark
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(weg()->count(), 2);
    taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(weg()->count(), 3);
    drücken("cmdLöschen");
    QCOMPARE(weg()->count(), 0);
}

// The X-Wing of the picture program's puzzle, reached by logical steps.
const char* const MitXWing = "47...3....3...6.5.9.5....27......561...............79...65.7..27...3.61.324.61...";

// How many pixels of the cell i of the window show farbe exactly.
int FarbeImFeld(QWidget& w, QWidget* feld, const QColor& farbe) {
    const QImage bild = w.grab(QRect(feld->mapTo(&w, QPoint(0, 0)), feld->size())).toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
    return n;
}

void FensterTest::logicalHintComesInStages() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(MitXWing);
    const auto nächster = [this] {
        zahlino::logik::Gitter g = zahlino::logik::Gitter::Aus(f().Modell());
        g.EindeutigSetzen(true);
        return zahlino::logik::Leichtester(g);
    };
    for (int n = 0; n < 60 && nächster() && nächster()->technik != zahlino::logik::Technik::XWing; ++n)
        taste(Qt::Key_L, Qt::ControlModifier);
    const std::optional<zahlino::logik::Zug> x = nächster();
    QVERIFY(x && x->technik == zahlino::logik::Technik::XWing);
    QVERIFY(!x->Streichungen.empty() && !x->Grund.Region.empty());
    const int ziel = x->Streichungen.front().Zelle;
    const int ecke = x->Grund.Felder.front();
    const auto bild = Zellen(f());
    const auto einträge = a().Verlauf().Rückschritte();
    const auto hinweis = [this] { taste(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); };

    // First: the technique and where to look, nothing on the board changed, no undo entry.
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 1);
    QVERIFY2(zusatz().startsWith(QStringLiteral("Schau auf Zeile ")) && zusatz().endsWith(QStringLiteral(": ein X-Wing.")),
             qPrintable(zusatz()));
    QCOMPARE(gezeigteSätze().first, zusatz());
    QVERIFY(gezeigteSätze().second.startsWith(QStringLiteral("Look at row ")) &&
            gezeigteSätze().second.endsWith(QStringLiteral(": an X-Wing.")));
    QVERIFY(Zellen(f()) == bild);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QCOMPARE(FarbeImFeld(*w, feld(ziel), Brettauflage::zielFarbe()), 0);
    QCOMPARE(FarbeImFeld(*w, feld(ecke), Brettauflage::musterFarbe()), 0);
    QVERIFY(FarbeImFeld(*w, feld(zahlino::Einheit[x->Grund.Region.front()][4]), Brettauflage::einheitsFarbe()) > 2 * 20);

    // Second: the pattern's cells framed, still nothing struck or marked.
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 2);
    QVERIFY(zusatz().contains(QStringLiteral("die Felder des Musters")));
    QVERIFY(Zellen(f()) == bild);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge);
    QVERIFY(FarbeImFeld(*w, feld(ecke), Brettauflage::musterFarbe()) > 4 * 20);
    QCOMPARE(FarbeImFeld(*w, feld(ziel), Brettauflage::zielFarbe()), 0);

    // Third: the whole move with its sentence, its cells orange as one undo entry.
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 3);
    QCOMPARE(a().GezeigterZug(), x);
    QCOMPARE(zusatz(), QString::fromStdString(zahlino::Zugtext(*x)));
    QCOMPARE(f().lblFeld(ziel).BackColor, Palette::cmdOrange);
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    QVERIFY(FarbeImFeld(*w, feld(ziel), Brettauflage::zielFarbe()) > 4 * 40);

    // "Logischer Schritt" carries out the move hinted at.
    taste(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(a().Logikpfad().back(), *x);
    for (const auto& k : x->Streichungen) QVERIFY(f().Ausschluss(k.Zelle) & zahlino::Bit[k.Ziffer]);

    // A change of the board begins the stages anew: two stages, a step of the rules, a hint.
    hinweis();
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 2);
    const auto vorher = a().Verlauf().Rückschritte();
    drücken("cmdLösen");
    QCOMPARE(a().Verlauf().Rückschritte(), vorher + 1);
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 1);
    QVERIFY(zusatz().startsWith(QStringLiteral("Schau auf ")));
    // So does undo, which takes the overlay with it.
    hinweis();
    taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a().Hinweisstufe(), 0);
    hinweis();
    QCOMPARE(a().Hinweisstufe(), 1);
}

// The board drawn with a move of each kind of evidence, read back pixel by pixel: the links
// along their curves (strong without a gap, weak with gaps), a group's box, a fish's two kinds
// of line and its fin, a placement's disc; at twice the pixels too.
void FensterTest::boardDrawsTheEvidenceOfLogicalMoves() {
    using zahlino::logik::Knoten;
    using zahlino::logik::Verbindung;
    laden(Verborgen());
    Brettauflage* b = brett();
    const auto zelleIn = [this, b](int i) {
        return QRect(feld(i)->mapTo(b->parentWidget(), QPoint(0, 0)) - b->pos(), feld(i)->size());
    };
    const auto nah = [](QColor c, QColor soll) {
        return std::abs(c.red() - soll.red()) < 70 && std::abs(c.green() - soll.green()) < 70 &&
               std::abs(c.blue() - soll.blue()) < 70;
    };
    const auto bildVon = [b](double verhältnis) {
        QImage bild(b->size() * verhältnis, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(verhältnis);
        bild.fill(Qt::white);
        b->render(&bild);
        return bild;
    };
    // The share of the points along the link's curve (its middle part) drawn in farbe.
    const auto anteil = [&](const QImage& bild, double verhältnis, const Knoten& von, const Knoten& nach, const QColor& farbe) {
        const QPainterPath pfad = b->verbindungsBogen(von, nach);
        int treffer = 0, n = 0;
        for (double t = 0.25; t <= 0.75; t += 0.005, ++n) {
            const QPointF q = pfad.pointAtPercent(t) * verhältnis;
            treffer += nah(bild.pixelColor(int(q.x()), int(q.y())), farbe);
        }
        return double(treffer) / n;
    };

    // A chain of digit 4: r9c1 = r9c9 (strong, across row 9), r9c9 - r5c9 (weak, up column 9),
    // r5c9 = {r5c4, r5c6} (strong, to a group).
    zahlino::logik::Zug kette;
    kette.technik = zahlino::logik::Technik::GruppenKette;
    kette.Grund.Kette = {Knoten{{73}, 4}, Knoten{{81}, 4}, Knoten{{45}, 4}, Knoten{{40, 42}, 4}};
    kette.Grund.Verbindungen = {Verbindung::Stark, Verbindung::Schwach, Verbindung::Stark};
    kette.Streichungen = {{37, 4}};
    kette.Setzungen = {{1, 7}};
    b->setZug(kette, {});
    const auto ort = [b](int i) { return b->kandidatenOrt(i, 4); };
    for (const double v : {1.0, 1.5, 2.0}) {
        const QImage bild = bildVon(v);
        const QColor k = Brettauflage::kettenFarbe();
        const auto& n = kette.Grund.Kette;
        const double stark = anteil(bild, v, n[0], n[1], k);
        QVERIFY2(stark > 0.95, qPrintable(QString::number(stark)));
        const double schwach = anteil(bild, v, n[1], n[2], k);
        QVERIFY2(schwach > 0.3 && schwach < 0.85, qPrintable(QString::number(schwach)));
        // The group's box: its top edge, in the middle, between the two cells.
        const QPointF oben = QPointF((ort(40).x() + ort(42).x()) / 2, ort(40).y() - 6.5) * v;
        bool kasten = false;
        for (int dy = -1; dy <= 1; ++dy) kasten = kasten || nah(bild.pixelColor(int(oben.x()), int(oben.y()) + dy), k);
        QVERIFY(kasten);
        // The placed 7 of cell 1 on its green disc, the struck 4 of cell 37 crossed in red.
        const QPointF setz = b->kandidatenOrt(1, 7) * v + QPointF(4 * v, 0);
        QVERIFY(nah(bild.pixelColor(int(setz.x()), int(setz.y())), Brettauflage::setzFarbe()));
        int rot = 0;
        const QRect z37 = QRect(zelleIn(37).topLeft() * v, zelleIn(37).size() * v).intersected(bild.rect());
        for (int y = z37.top(); y <= z37.bottom(); ++y)
            for (int x = z37.left(); x <= z37.right(); ++x) rot += bild.pixelColor(x, y) == Brettauflage::zielFarbe();
        QVERIFY(rot > 4 * 40 * v);
    }

    // A finned X-Wing on digit 2: base rows 1 and 9, cover columns 2 and 8, a fin in r1c3.
    zahlino::logik::Zug fisch;
    fisch.technik = zahlino::logik::Technik::FlossenXWing;
    fisch.Grund.Einheiten = {0, 8, 10, 16};
    fisch.Grund.Felder = {2, 8, 74, 80};
    fisch.Grund.Flossen = {3};
    fisch.Grund.Ziffern = zahlino::Bit[2];
    fisch.Streichungen = {{20, 2}};
    b->setZug(fisch, {});
    const QImage bild = bildVon(1);
    const auto farbeIn = [&](int i, const QColor& farbe) {
        const QRect r = zelleIn(i).intersected(bild.rect());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += bild.pixelColor(x, y) == farbe;
        return n;
    };
    QVERIFY(farbeIn(5, Brettauflage::einheitsFarbe()) > 20);   // row 1, a base line
    QCOMPARE(farbeIn(5, Brettauflage::zweitFarbe()), 0);
    QVERIFY(farbeIn(47, Brettauflage::zweitFarbe()) > 20);     // column 2, a cover line
    QCOMPARE(farbeIn(47, Brettauflage::einheitsFarbe()), 0);
    QVERIFY(farbeIn(3, Brettauflage::flossenFarbe()) > 20);    // the fin
    QCOMPARE(farbeIn(2, Brettauflage::flossenFarbe()), 0);
    QVERIFY(farbeIn(2, Brettauflage::musterFarbe()) > 4 * 20);  // a corner

    // Simple colouring of the 5: cells 10 and 30 in one colour, 12 in the other, each candidate
    // ringed in its colour.
    zahlino::logik::Zug färbung;
    färbung.technik = zahlino::logik::Technik::Färbung;
    färbung.Grund.Felder = {10, 30};
    färbung.Grund.Farbe2 = {12};
    färbung.Grund.Ziffern = zahlino::Bit[5];
    färbung.Streichungen = {{11, 5}};
    b->setZug(färbung, {});
    const QImage farben = bildVon(1);
    const auto ring = [&](int i, const QColor& farbe) {
        int n = 0;
        for (int w = 0; w < 8; ++w) {
            const QPointF q = b->kandidatenOrt(i, 5) + QPointF(std::cos(w * M_PI / 4), std::sin(w * M_PI / 4)) * 6.5;
            n += nah(farben.pixelColor(int(std::lround(q.x())), int(std::lround(q.y()))), farbe);
        }
        return n;
    };
    QVERIFY(ring(10, Brettauflage::farbeA()) >= 6 && ring(30, Brettauflage::farbeA()) >= 6);
    QVERIFY(ring(12, Brettauflage::farbeB()) >= 6);
    QCOMPARE(ring(12, Brettauflage::farbeA()), 0);
    QCOMPARE(ring(10, Brettauflage::farbeB()), 0);
    b->setZug(std::nullopt, {});
}

void FensterTest::logicalMoveAppliedAndUndone() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(Verborgen());
    const auto geladen = Zellen(f());
    // The hint, at its third stage, marks the cells orange and changes no digit or exclusion;
    // the step applies it.
    for (int k = 0; k < 3; ++k) taste(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(a().Hinweisstufe(), 3);
    QVERIFY(a().GezeigterZug().has_value());
    const zahlino::logik::Zug hinweis = *a().GezeigterZug();
    QCOMPARE(Gitter(f()), Verborgen());
    for (const auto& k : hinweis.Streichungen) {
        QCOMPARE(f().lblFeld(k.Zelle).BackColor, Palette::cmdOrange);
        QCOMPARE(f().Ausschluss(k.Zelle) & zahlino::Bit[k.Ziffer], 0);
    }
    QVERIFY(a().Logikpfad().empty());
    taste(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(a().GezeigterZug().has_value());
    const zahlino::logik::Zug zug = *a().GezeigterZug();
    QCOMPARE(zug, hinweis);
    QCOMPARE(a().Logikpfad().size(), std::size_t(1));
    QCOMPARE(zusatz(), QString::fromStdString(zahlino::Zugtext(zug, zahlino::Sprache::Deutsch)));
    QCOMPARE(gezeigteSätze(), (std::pair<QString, QString>{QString::fromStdString(zahlino::Zugtext(zug, zahlino::Sprache::Deutsch)),
                                                          QString::fromStdString(zahlino::Zugtext(zug, zahlino::Sprache::Englisch))}));
    for (const auto& k : zug.Streichungen) QVERIFY(f().Ausschluss(k.Zelle) & zahlino::Bit[k.Ziffer]);
    QCOMPARE(weg()->count(), 1);
    // Drawn on the board: each cell it struck from framed in red, the pattern in green; the
    // legend says so.
    QCOMPARE(brett()->zug(), a().GezeigterZug());
    const auto farbeIn = [this](int i, const QColor& farbe) {
        const QImage bild = w->grab(QRect(feld(i)->mapTo(w.get(), QPoint(0, 0)), feld(i)->size())).toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
        return n;
    };
    for (const auto& k : zug.Streichungen) QVERIFY(farbeIn(k.Zelle, Brettauflage::zielFarbe()) > 4 * 40);
    QVERIFY(!zug.Grund.Felder.empty());
    QVERIFY(farbeIn(zug.Grund.Felder.front(), Brettauflage::musterFarbe()) > 4 * 20);
    QVERIFY(Teil<QLabel>(erklärung(), QStringLiteral("lblLegende"))->text().contains(Brettauflage::musterFarbe().name()));
    // Undone: the board of before the step (with the hint's mark), no move on the path.
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(a().Logikpfad().empty());
    QCOMPARE(weg()->count(), 0);
    QVERIFY(!brett()->zug());
    for (const auto& k : zug.Streichungen) QCOMPARE(farbeIn(k.Zelle, Brettauflage::zielFarbe()), 0);
    for (const auto& k : zug.Streichungen) QCOMPARE(f().Ausschluss(k.Zelle) & zahlino::Bit[k.Ziffer], 0);
    taste(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Zellen(f()) == geladen);
    QVERIFY(status().isEmpty());
    taste(Qt::Key_Y, Qt::ControlModifier);
    taste(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(a().Logikpfad().size(), std::size_t(1));
    prüfeLabels();
}

void FensterTest::logicalStepIsOfferedWhenNoRuleFires() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(Schwerstes);
    auto* angebot = Teil<QLabel>(erklärung(), QStringLiteral("lblAngebot"));
    auto* knopf = Teil<QPushButton>(erklärung(), QStringLiteral("cmdLogischerSchritt"));
    int n = 0;
    for (; n < 200; ++n) {
        drücken("cmdLösen");
        if (a().Überlagert().Letzter.Art == zahlino::Wirkung::Keine) break;
        QVERIFY(!angebot->isVisible() && !knopf->isVisible());
    }
    QVERIFY(n < 200);
    QCOMPARE(zusatz(), QStringLiteral("Keine Regel greift – „rekursiv suchen“ kann weiterhelfen."));
    QVERIFY(angebot->isVisible() && knopf->isVisible());
    QVERIFY2(angebot->text().startsWith(QStringLiteral("Keine Regel greift – ein logischer Schritt hilft weiter: ")),
             qPrintable(angebot->text()));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(a().Logikpfad().size(), std::size_t(1));
    const zahlino::logik::Zug& zug = a().Logikpfad().front();
    for (const auto& k : zug.Setzungen) QCOMPARE(f().Modell().Ziffer(k.Zelle), int(k.Ziffer));
    for (const auto& k : zug.Streichungen) QVERIFY(f().Ausschluss(k.Zelle) & zahlino::Bit[k.Ziffer]);
    QCOMPARE(erklärung()->satzDeutsch(), QString::fromStdString(zahlino::Zugtext(zug)));
    QVERIFY(angebot->text().isEmpty());
    QVERIFY(!knopf->isVisible());
}

void FensterTest::solveItemsShowTheirKeys() {
    // F5 to F8 do what the buttons and the check box do, as one command each.
    laden(MitRaten);
    Formular g;
    g.Form_Load();
    zahlino::Zahlenfeld z{};
    for (int i = 1; i <= 81; ++i) z[i] = static_cast<i16>(MitRaten[i - 1] == '.' ? 0 : MitRaten[i - 1] - '0');
    g.Übernehmen(z);
    taste(Qt::Key_F5);
    g.cmdHinweis_Click();
    QVERIFY(Zellen(f()) == Zellen(g));
    QVERIFY(brett()->überlagerung().aktiv);
    taste(Qt::Key_F6);
    g.cmdLösen_Click();
    QVERIFY(Zellen(f()) == Zellen(g));
    QCOMPARE(f().StatusText, g.StatusText);
    taste(Qt::Key_F8);
    QVERIFY(anzeige()->isChecked());
    QVERIFY(teil<QAction>("mnuMöglichkeiten")->isChecked());
    QCOMPARE(f().chkHinweise, i16(1));
    QTest::mouseClick(anzeige(), Qt::LeftButton);  // the item follows the box
    QVERIFY(!teil<QAction>("mnuMöglichkeiten")->isChecked());
    taste(Qt::Key_F8);
    const auto einträge = a().Verlauf().Rückschritte();
    taste(Qt::Key_F7);
    QCOMPARE(Gitter(f()), std::string(MitRatenLösung));
    QCOMPARE(a().Verlauf().Rückschritte(), einträge + 1);
    QVERIFY(anzeige()->isChecked());  // restored by the search, as the button leaves it
    // The keys stand beside the items in the menu.
    for (const char* name : {"mnuHinweis", "mnuEinzelschritt", "mnuRekursiv", "mnuMöglichkeiten"})
        QVERIFY2(!teil<QAction>(name)->shortcut().isEmpty(), name);
}

void FensterTest::newPuzzlePutsTheCursorOnTheFirstCell() {
    // After "neu", a load, a paste and a generated puzzle, a typed line gives exactly that puzzle.
    const auto weiter = [this] {
        klick(50);
        taste(Qt::Key_Right);
        QCOMPARE(a().Cursor(), i16(51));
    };
    const auto tippen = [this](const char* rätsel) {
        QCOMPARE(brett()->cursor(), 1);
        QCOMPARE(a().Cursor(), i16(1));
        drücken("cmdLöschen");
        for (const char c : std::string(rätsel)) taste(TasteFür(c));
        QCOMPARE(Gitter(f()), std::string(rätsel));
    };
    weiter();
    drücken("cmdLöschen");
    tippen(Klassiker);
    weiter();
    laden(MitRaten);
    tippen(MitRaten);
    weiter();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Klassiker));
    taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Gitter(f()), std::string(Klassiker));
    tippen(Klassiker);
    weiter();
    w->erzeugerErsatz = [](zahlino::Stufe, std::uint64_t) {
        zahlino::Erzeugnis e;
        for (int i = 0; i < 81; ++i) e.Rätsel[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(MitRaten[i] == '.' ? 0 : MitRaten[i] - '0');
        e.Versuche = 1;
        e.Gefunden = true;
        return e;
    };
    teil<QAction>("mnuNeuLeicht")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w->erzeugtGerade(), 60000);
    QCOMPARE(Gitter(f()), std::string(MitRaten));
    tippen(MitRaten);
    // A refused paste is no new puzzle: the cursor stays.
    weiter();
    QGuiApplication::clipboard()->setText(QStringLiteral("kein Rätsel"));
    taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a().Cursor(), i16(51));
}

namespace {

// The pixels of a widget as it draws itself now, at one device pixel per pixel.
QImage Bild(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How many pixels two pictures of the same size differ in.
int Verschieden(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void Betreten(QWidget* w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &e);
}
void Verlassen(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void FensterTest::highlightedDigitIsDrawnInTheCells() {
    laden(Klassiker);  // cell 1 holds 5, cell 2 holds 3
    const i16 ziffer = f().Ziffer;
    // Off at the first start: Alt+5 does nothing.
    QVERIFY(!teil<QAction>("mnuZiffernHervorheben")->isChecked());
    taste(Qt::Key_5, Qt::AltModifier);
    for (int i = 1; i <= 81; ++i) QCOMPARE(feld(i)->hervorhebung(), 0);
    teil<QAction>("mnuZiffernHervorheben")->trigger();
    QVERIFY(teil<QAction>("mnuZiffernHervorheben")->isChecked());
    const QImage ohne = Bild(feld(1));
    taste(Qt::Key_5, Qt::AltModifier);
    for (int i = 1; i <= 81; ++i) QCOMPARE(feld(i)->hervorhebung(), 5);
    // The cell of a 5 framed inside its border, its own colour and digit untouched.
    const QImage mit = Bild(feld(1));
    const int mitte = mit.height() / 2;
    QCOMPARE(mit.pixelColor(1, mitte), Zellenfeld::hervorhebFarbe());
    QCOMPARE(mit.pixelColor(mit.width() - 2, mitte), Zellenfeld::hervorhebFarbe());
    QCOMPARE(mit.pixelColor(6, 6), ohne.pixelColor(6, 6));
    QCOMPARE(mit.copy(6, 6, mit.width() - 12, mit.height() - 12), ohne.copy(6, 6, ohne.width() - 12, ohne.height() - 12));
    QVERIFY(Bild(feld(2)).pixelColor(1, mitte) != Zellenfeld::hervorhebFarbe());  // a 3
    // The toolbar's digit stays.
    QCOMPARE(f().Ziffer, ziffer);
    for (int pos = 7; pos <= 15; ++pos) QCOMPARE(knopf(pos)->isChecked(), pos == 6 + ziffer);

    // In a candidate display the 5 gets a light disc behind it; a cell without the candidate 5
    // looks as before.
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    int mit5 = 0, ohne5 = 0;
    for (int i = 1; i <= 81 && (mit5 == 0 || ohne5 == 0); ++i) {
        const zahlino::Zelle z = f().lblFeld(i);
        if (z.Caption.art() != Beschriftung::Art::Anzeige) continue;
        int& wohin = (z.Caption.Wert() & zahlino::Bit[5]) ? mit5 : ohne5;
        if (wohin == 0) wohin = i;
    }
    QVERIFY(mit5 > 0 && ohne5 > 0);
    const QImage ring = Bild(feld(mit5)), kein = Bild(feld(ohne5));
    taste(Qt::Key_0, Qt::AltModifier);  // ends it
    for (int i = 1; i <= 81; ++i) QCOMPARE(feld(i)->hervorhebung(), 0);
    QVERIFY(Verschieden(ring, Bild(feld(mit5))) > 20);
    QCOMPARE(Bild(feld(ohne5)), kein);
    QCOMPARE(Bild(feld(1)), ohne);
    // Turned off, the highlighting goes and Alt+digit does nothing again.
    taste(Qt::Key_7, Qt::AltModifier);
    QCOMPARE(feld(1)->hervorhebung(), 7);
    teil<QAction>("mnuZiffernHervorheben")->trigger();
    QCOMPARE(feld(1)->hervorhebung(), 0);
    taste(Qt::Key_7, Qt::AltModifier);
    QCOMPARE(feld(1)->hervorhebung(), 0);
}

void FensterTest::cellsUnderThePointerShowFaintly() {
    laden(Klassiker);
    Betreten(feld(41));  // off: nothing
    for (int i = 1; i <= 81; ++i) QVERIFY(!feld(i)->kreuz());
    Verlassen(feld(41));
    teil<QAction>("mnuMauskreuz")->trigger();
    const QImage vorher = Bild(feld(37)), fern = Bild(feld(1));
    Betreten(feld(41));  // row 5, column 5, box 5
    for (int i = 1; i <= 81; ++i) {
        const int r = (i - 1) / 9 + 1, c = (i - 1) % 9 + 1;
        const bool drin = r == 5 || c == 5 || (r >= 4 && r <= 6 && c >= 4 && c <= 6);
        QVERIFY2(feld(i)->kreuz() == drin, qPrintable(QString::number(i)));
    }
    // Faintly: a little darker than the cell's own colour, which stays recognisable.
    const QColor eigen = vorher.pixelColor(6, 6), getönt = Bild(feld(37)).pixelColor(6, 6);
    QVERIFY(getönt != eigen);
    QVERIFY(std::abs(getönt.lightness() - eigen.lightness()) < 30);
    QCOMPARE(Bild(feld(1)), fern);
    // Moving on and away.
    Verlassen(feld(41));
    Betreten(feld(1));
    QVERIFY(feld(9)->kreuz() && feld(21)->kreuz() && !feld(41)->kreuz());
    Verlassen(feld(1));
    for (int i = 1; i <= 81; ++i) QVERIFY(!feld(i)->kreuz());
    QCOMPARE(Bild(feld(37)), vorher);
}

void FensterTest::highlightTogglesAreRemembered() {
    QVERIFY(!QFile::exists(Hauptfenster::einstellungsDatei()));
    teil<QAction>("mnuZiffernHervorheben")->trigger();
    QVERIFY(QFile::exists(Hauptfenster::einstellungsDatei()));
    w->close();
    fensterStarten({});
    QVERIFY(teil<QAction>("mnuZiffernHervorheben")->isChecked());
    QVERIFY(!teil<QAction>("mnuMauskreuz")->isChecked());
    QCOMPARE(feld(1)->hervorhebung(), 0);  // the toggle, not the digit
    teil<QAction>("mnuMauskreuz")->trigger();
    teil<QAction>("mnuZiffernHervorheben")->trigger();
    w->close();
    fensterStarten({});
    QVERIFY(!teil<QAction>("mnuZiffernHervorheben")->isChecked());
    QVERIFY(teil<QAction>("mnuMauskreuz")->isChecked());
}

void FensterTest::keysNeverReachTheBoardUnderAPanel() {
    laden(MitRaten);
    Schreiben(pfad("alt.dat"), Dateitext(Klassiker));
    const auto vorher = Zellen(f());
    const auto bleibtIn = [this](const char* panel) {
        for (const bool vor : {true, true, true, true, true, false, false, false}) {
            taste(vor ? Qt::Key_Tab : Qt::Key_Backtab, vor ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY2(teil(panel)->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
        }
    };
    taste(Qt::Key_O, Qt::ControlModifier);
    bleibtIn("fraÖffnen");
    // The save panel in front of the open panel: Tab stays in it, the panel behind gets nothing.
    taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), nameFeld());
    bleibtIn("fraSpeichern");
    // Ctrl+S again, the keys elsewhere in the panel: back in the name box.
    listenKlick(liste("filListe"), 0);
    QCOMPARE(QApplication::focusWidget(), liste("filListe"));
    taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), nameFeld());
    // A digit meant for the board goes to the panel in front.
    brett()->setFocus();
    taste(Qt::Key_4);
    QCOMPARE(QApplication::focusWidget(), nameFeld());
    QVERIFY(nameFeld()->text().endsWith(QLatin1Char('4')));
    taste(Qt::Key_Delete);
    QVERIFY(Zellen(f()) == vorher);
    // Ctrl+O brings the open panel to the front again; Esc closes it and leaves the keys to the
    // save panel behind it, then its cancel button leaves them to the board.
    taste(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), liste("filOpen"));
    bleibtIn("fraÖffnen");
    taste(Qt::Key_Escape);
    QVERIFY(!sichtbar("fraÖffnen") && sichtbar("fraSpeichern"));
    QCOMPARE(QApplication::focusWidget(), nameFeld());
    taste(Qt::Key_Tab);
    QVERIFY(teil("fraSpeichern")->isAncestorOf(QApplication::focusWidget()));
    drücken("cmdAbbrechen2");
    QVERIFY(!sichtbar("fraSpeichern"));
    QCOMPARE(QApplication::focusWidget(), brett());
    QVERIFY(Zellen(f()) == vorher);
    taste(Qt::Key_2);  // the board's again: cell 1 is empty in this puzzle and takes a 2
    QCOMPARE(f().lblFeld(1).Caption, u"2");
}

void FensterTest::returnInTheSaveListSavesThatName() {
    laden(MitRaten);
    Schreiben(pfad("alt.dat"), Dateitext(Klassiker));
    taste(Qt::Key_S, Qt::ControlModifier);
    const int zeile = liste("filListe")->findItems(QStringLiteral("alt.dat"), Qt::MatchExactly).value(0)
                          ? liste("filListe")->row(liste("filListe")->findItems(QStringLiteral("alt.dat"), Qt::MatchExactly)[0])
                          : -1;
    QVERIFY(zeile >= 0);
    listenKlick(liste("filListe"), zeile);
    QCOMPARE(nameFeld()->text(), QStringLiteral("alt.dat"));
    taste(Qt::Key_Return);
    QVERIFY(!sichtbar("fraSpeichern"));
    QCOMPARE(Lesen(pfad("alt.dat")), Dateitext(MitRaten));
    QCOMPARE(QApplication::focusWidget(), brett());
}

void FensterTest::refusedDigitFlashesAndSaysWhy() {
    taste(Qt::Key_E, Qt::ControlModifier);
    laden(Klassiker);
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);  // row 1, column 3: empty; row 1 holds a 5 in column 1
    const int piep = w->plattform().piepZähler;
    const auto vorher = Zellen(f());
    taste(Qt::Key_5);
    QCOMPARE(w->plattform().piepZähler, piep + 1);
    QVERIFY(Zellen(f()) == vorher);
    QCOMPARE(a().Cursor(), i16(4));
    const QString grund = QStringLiteral("Die 5 passt nicht in Zeile 1, Spalte 3: Zeile 1 hat sie schon in Spalte 1.");
    QCOMPARE(zusatz(), grund);
    QCOMPARE(erklärung()->satzDeutsch(), grund);
    QCOMPARE(erklärung()->satzEnglisch(), QStringLiteral("5 does not fit in row 1, column 3: row 1 already has it in column 1."));
    QVERIFY(feld(3)->blinkt());
    const QImage bild = Bild(feld(3));
    QCOMPARE(bild.pixelColor(2, bild.height() / 2), Zellenfeld::blinkFarbe());
    QTRY_VERIFY(!feld(3)->blinkt());
    QVERIFY(Bild(feld(3)).pixelColor(2, bild.height() / 2) != Zellenfeld::blinkFarbe());
    // Typed on a digit, with the same words as the popup's.
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    taste(Qt::Key_7);
    QCOMPARE(zusatz(), QStringLiteral("In Zeile 1, Spalte 2 steht schon die 3."));
    QVERIFY(feld(2)->blinkt());
    // A click keeps its beep alone, and says nothing new.
    QTRY_VERIFY(!feld(2)->blinkt());
    ziffer(5);
    const QString davor = zusatz();
    klick(3);
    QCOMPARE(w->plattform().piepZähler, piep + 3);
    QVERIFY(!feld(3)->blinkt());
    QCOMPARE(zusatz(), davor);
}

void FensterTest::popupOfTheCursorCellByKeyboard() {
    laden(MitRaten);  // cell 1 empty, cell 3 holds 1
    QTest::mouseClick(anzeige(), Qt::LeftButton);
    const i16 möglich = f().Modell().Kandidaten(1);
    QStringList gesehen;
    int k = 1;
    while (!(möglich & zahlino::Bit[k])) ++k;
    // The context-menu key on a candidate display: the popup of that cell, opened at it (the
    // mouse pointer is elsewhere).
    QCursor::setPos(w->mapToGlobal(QPoint(w->width() - 5, w->height() - 5)));
    QPoint Ort;
    PopupBedienen(QStringLiteral("%1 ausschließen").arg(k), &gesehen, 400, &Ort);
    taste(Qt::Key_Menu);
    QCOMPARE(gesehen, ErwartetesPopup(möglich, 0));
    QCOMPARE(Ort, feld(1)->mapToGlobal(QRectF(feld(1)->rect()).center().toPoint()));
    QCOMPARE(f().Ausschluss(1), zahlino::Bit[k]);
    // Shift+F10 likewise, now with the exclusion to include again (the window active again, as
    // the desktop makes it once the popup has gone).
    w->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), brett());
    PopupBedienen(QString(), &gesehen);
    taste(Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(gesehen, ErwartetesPopup(f().Modell().Kandidaten(1), zahlino::Bit[k]));
    w->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), brett());
    // On a digit: cleared as by the right button, and the next click is not swallowed.
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    taste(Qt::Key_Menu);
    QCOMPARE(f().lblFeld(3).Caption.art(), Beschriftung::Art::Anzeige);
    QCOMPARE(f().KlickSperre, i16(0));
    const int piep = w->plattform().piepZähler;
    ziffer(1);
    klick(3);
    QCOMPARE(f().lblFeld(3).Caption, u"1");
    QCOMPARE(w->plattform().piepZähler, piep);
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier);  // the clear was one command
    QCOMPARE(f().lblFeld(3).Caption, u"1");
}

void FensterTest::escapeInAMenuGivesTheKeysBack() {
    laden(MitRaten);
    for (const Qt::Key zugang : {Qt::Key_D, Qt::Key_R}) {
        taste(zugang, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Not the menu bar: the board has the keys, the window active again as the desktop makes it.
        QTRY_COMPARE(w->focusWidget(), brett());
        QVERIFY(!w->menuBar()->hasFocus());
        QCOMPARE(w->menuBar()->activeAction(), nullptr);
        w->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), brett());
    }
    taste(Qt::Key_2);
    QCOMPARE(f().lblFeld(1).Caption, u"2");
}

void FensterTest::closeBoxEndsTheProgramDuringGeneration() {
    QVERIFY(erzeugenOhneEnde());
    // The close box, as the desktop sends it to the window.
    QVERIFY(w->windowHandle()->close());
    QCOMPARE(beendet, 1);
    QVERIFY(!w->erzeugtGerade());
}

void FensterTest::checkBoxTextFitsItsGeometry() {
    // The text of "Möglichkeiten zeigen" in the box's own rectangle, in a smaller font where the
    // window's font would clip it.
    QCheckBox probe(anzeige()->text(), teil("client"));
    const QRect lage = anzeige()->geometry();
    QCOMPARE(lage.size(), QSize(125, 13));
    QVERIFY2(anzeige()->sizeHint().width() <= lage.width() ||
                 QFontInfo(anzeige()->font()).pixelSize() <= QFontInfo(probe.font()).pixelSize() * 3 / 4 + 1,
             qPrintable(QString::number(anzeige()->sizeHint().width())));
    if (probe.sizeHint().width() > lage.width())
        QVERIFY(QFontInfo(anzeige()->font()).pixelSize() < QFontInfo(probe.font()).pixelSize());
    else QCOMPARE(anzeige()->font(), probe.font());
}

namespace {

bool gleich(const zahlino::Aufnahme& x, const zahlino::Aufnahme& y) {
    return x.brett == y.brett && x.stil == y.stil && x.chkHinweise == y.chkHinweise;
}

}  // namespace

void FensterTest::sitzungsArbeit() {
    laden(MitRaten);
    teil<QAction>("mnuLogischerSchritt")->trigger();  // a logical move and a rule step on the way
    drücken("cmdLösen");
    QVERIFY(a().Weg().size() == 2 && a().Logikpfad().size() == 1);
    QTest::mouseClick(anzeige(), Qt::LeftButton);  // the display on: the popup offers the digits
    std::vector<int> leer;
    for (int i = 1; i <= 81; ++i)
        if (f().Modell().Ziffer(i) == 0 && zahlino::Ziffernzahl(static_cast<std::uint16_t>(f().Modell().Kandidaten(i))) >= 3)
            leer.push_back(i);
    QVERIFY(leer.size() >= 4);
    const auto erste = [this](int i) {
        for (int d = 1; d <= 9; ++d)
            if (f().Modell().Kandidaten(i) & zahlino::Bit[d]) return d;
        return 0;
    };
    QStringList gesehen;
    for (const int i : {leer[0], leer[1]}) {
        PopupBedienen(QStringLiteral("%1 ausschließen").arg(erste(i)), &gesehen);
        rechtsklick(i);
    }
    const int wieder = erste(leer[1]);
    PopupBedienen(QStringLiteral("%1 ausschließen").arg(wieder), &gesehen);
    rechtsklick(leer[1]);
    PopupBedienen(QStringLiteral("%1 einschließen").arg(wieder), &gesehen);
    rechtsklick(leer[1]);
    QVERIFY(f().Ausschluss(leer[0]) != 0 && f().Ausschluss(leer[1]) != 0);
    drücken("cmdRot");
    ziffer(erste(leer[2]));
    klick(leer[2]);
    drücken("cmdGrün");
    ziffer(erste(leer[3]));
    klick(leer[3]);
    QCOMPARE(f().Stil(leer[2]).BackColor, zahlino::Palette::cmdRot);
    QCOMPARE(f().Stil(leer[3]).BackColor, zahlino::Palette::cmdGrün);
    taste(Qt::Key_Down);  // the cursor goes on from the cell clicked
    drücken("cmdLösen");
    drücken("cmdLösen");
    drücken("cmdHinweis");
    teil<QAction>("mnuRückgängig")->trigger();
    QVERIFY(a().KannWiederholen());
    QVERIFY(a().Verlauf().Rückschritte() >= 8);
}

std::vector<zahlino::Aufnahme> FensterTest::verlaufsBilder() {
    std::vector<zahlino::Aufnahme> bilder;
    const std::size_t rück = a().Verlauf().Rückschritte(), vor = a().Verlauf().Vorschritte();
    for (std::size_t k = 0; k < rück; ++k) {
        teil<QAction>("mnuRückgängig")->trigger();
        bilder.push_back(f().Aufnehmen());
    }
    for (std::size_t k = 0; k < rück + vor; ++k) {
        teil<QAction>("mnuWiederholen")->trigger();
        bilder.push_back(f().Aufnehmen());
    }
    for (std::size_t k = 0; k < vor; ++k) teil<QAction>("mnuRückgängig")->trigger();
    return bilder;
}

void FensterTest::sessionIsRememberedAndResumed() {
    QAction* merken = teil<QAction>("mnuSitzungMerken");
    QAction* fortsetzen = teil<QAction>("mnuSitzungFortsetzen");
    QVERIFY(merken->isCheckable() && !merken->isChecked());
    QVERIFY(!fortsetzen->isEnabled());  // nothing remembered yet
    merken->trigger();
    QVERIFY(QFile::exists(Hauptfenster::einstellungsDatei()));
    sitzungsArbeit();
    if (QTest::currentTestFailed()) return;
    const zahlino::Aufnahme damals = f().Aufnehmen();
    const i16 cursor = a().Cursor(), ziffer = f().Ziffer;
    const zahlino::Farbwert farbe = f().Farbe;
    const std::string statusDamals = f().StatusText;
    const std::vector<zahlino::Wegschritt> wegDamals = a().Weg();
    const std::vector<zahlino::Aufnahme> bilder = verlaufsBilder();
    QVERIFY(gleich(f().Aufnehmen(), damals));

    // The close box ends the program at once and leaves the session behind.
    w->close();
    QCOMPARE(beendet, 1);
    QVERIFY(QFile::exists(Hauptfenster::sitzungsDatei()));

    // A new start shows the empty board, asks nothing, and offers the session.
    fensterStarten({});
    QVERIFY(teil<QAction>("mnuSitzungMerken")->isChecked());
    QVERIFY(!gleich(f().Aufnehmen(), damals));
    QVERIFY(!a().KannRückgängig());
    QVERIFY(teil<QAction>("mnuSitzungFortsetzen")->isEnabled());
    teil<QAction>("mnuSitzungFortsetzen")->trigger();
    QVERIFY(gleich(f().Aufnehmen(), damals));
    QCOMPARE(a().Cursor(), cursor);
    QCOMPARE(f().Ziffer, ziffer);
    QCOMPARE(f().Farbe, farbe);
    QCOMPARE(f().StatusText, statusDamals);
    QVERIFY(a().Weg() == wegDamals);
    QCOMPARE(weg()->count(), static_cast<int>(wegDamals.size()));  // the explanation window's list
    QVERIFY(anzeige()->isChecked());
    QCOMPARE(zusatz(), QStringLiteral("Die gemerkte Sitzung ist fortgesetzt."));
    prüfeLabels();
    QVERIFY(teil<QAction>("mnuRückgängig")->isEnabled() && teil<QAction>("mnuWiederholen")->isEnabled());
    const std::vector<zahlino::Aufnahme> danach = verlaufsBilder();
    QCOMPARE(danach.size(), bilder.size());
    for (std::size_t k = 0; k < bilder.size(); ++k) QVERIFY2(gleich(danach[k], bilder[k]), qPrintable(QString::number(k)));

    // "Beenden" writes it too, with the work done since.
    drücken("cmdLösen");
    const std::string jetzt = zahlino::SitzungText(a().SitzungAufnehmen());
    teil<QAction>("mnuEnde")->trigger();
    QCOMPARE(beendet, 2);
    QCOMPARE(Lesen(Hauptfenster::sitzungsDatei()), jetzt);

    // A write that fails does not hold up the end, and the session before stays.
    fensterStarten({});
    laden(Klassiker);
    QFile::setPermissions(Hauptfenster::sitzungsDatei(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    w->close();
    QCOMPARE(beendet, 3);
    QCOMPARE(Lesen(Hauptfenster::sitzungsDatei()), jetzt);
    QFile::setPermissions(Hauptfenster::sitzungsDatei(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void FensterTest::sessionIsNotWrittenWhileTheToggleIsOff() {
    sitzungsArbeit();
    if (QTest::currentTestFailed()) return;
    w->close();
    QCOMPARE(beendet, 1);
    QVERIFY(!QFile::exists(Hauptfenster::sitzungsDatei()));
    QVERIFY(!QFile::exists(Hauptfenster::einstellungsDatei()));  // the toggle's default is not written
    // Turned on and off again: the setting is written, the session is not.
    fensterStarten({});
    teil<QAction>("mnuSitzungMerken")->trigger();
    teil<QAction>("mnuSitzungMerken")->trigger();
    QVERIFY(!teil<QAction>("mnuSitzungMerken")->isChecked());
    laden(Klassiker);
    teil<QAction>("mnuEnde")->trigger();
    QVERIFY(!QFile::exists(Hauptfenster::sitzungsDatei()));
    fensterStarten({});
    QVERIFY(!teil<QAction>("mnuSitzungMerken")->isChecked());
    QVERIFY(!teil<QAction>("mnuSitzungFortsetzen")->isEnabled());
}

void FensterTest::brokenSessionIsRefusedAndTheBoardStays() {
    teil<QAction>("mnuSitzungMerken")->trigger();
    laden(MitRaten);
    klick(1);
    w->close();
    std::string text = Lesen(Hauptfenster::sitzungsDatei());
    text.resize(text.size() / 3);  // cut off, as a full disk leaves a file written without care
    Schreiben(Hauptfenster::sitzungsDatei(), text);
    fensterStarten({});
    laden(Klassiker);
    klick(3);
    const zahlino::Aufnahme vorher = f().Aufnehmen();
    const std::size_t rück = a().Verlauf().Rückschritte();
    QVERIFY(teil<QAction>("mnuSitzungFortsetzen")->isEnabled());
    teil<QAction>("mnuSitzungFortsetzen")->trigger();
    QVERIFY2(zusatz().startsWith(QStringLiteral("Die gemerkte Sitzung lässt sich nicht fortsetzen: sie ist unvollständig")),
             qPrintable(zusatz()));
    QVERIFY(zusatz().endsWith(QStringLiteral("Das Brett bleibt, wie es war.")));
    QVERIFY(gleich(f().Aufnehmen(), vorher));
    QCOMPARE(a().Verlauf().Rückschritte(), rück);
    prüfeLabels();
    // A file of another kind, a puzzle file say, is no session either.
    Schreiben(Hauptfenster::sitzungsDatei(), Dateitext(Klassiker));
    teil<QAction>("mnuSitzungFortsetzen")->trigger();
    QVERIFY2(zusatz().contains(QStringLiteral("keine von Zahlino gemerkte Sitzung")), qPrintable(zusatz()));
    QVERIFY(gleich(f().Aufnehmen(), vorher));
}

void FensterTest::closeBoxDuringGenerationRemembersTheSession() {
    teil<QAction>("mnuSitzungMerken")->trigger();
    laden(MitRaten);
    drücken("cmdLösen");
    const zahlino::Aufnahme damals = f().Aufnehmen();
    QVERIFY(erzeugenOhneEnde());
    QVERIFY(w->windowHandle()->close());
    QCOMPARE(beendet, 1);
    zahlino::Sitzung s;
    QCOMPARE(zahlino::SitzungLesen(Lesen(Hauptfenster::sitzungsDatei()), s), std::string());
    QVERIFY(gleich(s.Stand, damals));
}

QTEST_MAIN(FensterTest)

#include "fenster_test.moc"
