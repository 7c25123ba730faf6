// The window as a user drives it: QTest mouse and key events on the real labels, buttons,
// toolbar, menus, popup and panels, offscreen. Every test starts the program afresh, with the
// About box closed by a click on its "ok". The controls are found by their names; what a
// label or a file should hold is taken from the core.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "files/puzzledatei.h"
#include "model/zelle.h"
#include "shell/einstellungen.h"
#include "shell/hauptfenster.h"
#include "shell/infofenster.h"
#include "shell/zellenfeld.h"

using zahlino::Beschriftung;
using zahlino::Formular;
using zahlino::i16;
using zahlino::Möglichkeitentext;
using zahlino::shell::Hauptfenster;
using zahlino::shell::Infofenster;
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
    return zahlino::DateiText(g);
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
void PopupBedienen(QString wahl, QStringList* gesehen, int versuche = 400) {
    QTimer::singleShot(5, [wahl, gesehen, versuche] {
        auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menü == nullptr) {
            if (versuche > 0) PopupBedienen(wahl, gesehen, versuche - 1);
            return;
        }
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

}  // namespace

class FensterTest : public QObject {
    Q_OBJECT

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

    Formular& f() { return w->formular(); }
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
    QAction* knopf(int pos) { return teil<QAction>(QStringLiteral("Toolbar1_%1").arg(pos)); }
    QToolButton* toolbarKnopf(int pos) {
        return qobject_cast<QToolButton*>(teil<QToolBar>("Toolbar1")->widgetForAction(knopf(pos)));
    }
    QCheckBox* anzeige() { return teil<QCheckBox>("chkHinweise"); }
    QListWidget* liste(const char* name) { return teil<QListWidget>(name); }
    QLineEdit* nameFeld() { return teil<QLineEdit>("txtSpeichern"); }
    QString status() { return teil<QStatusBar>("StatusBar1")->currentMessage(); }
    bool sichtbar(const char* name) { return teil(name)->isVisible(); }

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

private slots:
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
    void brokenFileIsRefused();
    void escapeHidesPanelShownLast();
};

void FensterTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    geöffnet.clear();
    beendet = 0;
    beim = {};

    w = std::make_unique<Hauptfenster>();
    w->formular().Arbeitsverzeichnis = dir->path().toStdString();
    w->beenden = [this] { ++beendet; };
    w->plattform().adresseÖffnen = [this](const std::string& a) { geöffnet.push_back(a); };

    OkSobaldSichtbar([this](Infofenster& info) {
        beim.infoSichtbar = info.isVisible() && QApplication::activeModalWidget() == &info;
        beim.hauptSichtbar = w->isVisible();
        beim.startFertig = w->startFertig();
        beim.Ziffer = w->formular().Ziffer;
        beim.einsGedrückt = knopf(7)->isChecked();
        // Neither Esc nor the desktop's close command closes the box.
        QTest::keyClick(&info, Qt::Key_Escape);
        beim.nachEscSichtbar = info.isVisible();
        info.close();
        beim.nachCloseSichtbar = info.isVisible();
    });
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
    const char* tipps[] = {"neu", "öffnen", "speichern", "löschen"};
    for (int pos = 2; pos <= 5; ++pos) QCOMPARE(knopf(pos)->toolTip(), QString::fromUtf8(tipps[pos - 2]));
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
    QCOMPARE(leiste.size(), 3);
    QCOMPARE(leiste[0]->text(), QStringLiteral("&Datei"));
    QCOMPARE(leiste[1]->text(), QStringLiteral("&Hilfe"));
    QVERIFY(leiste[2]->text().startsWith(QStringLiteral("     ")) && leiste[2]->text().size() > 5);
    QVERIFY(leiste[2]->menu() == nullptr);
    QCOMPARE(leiste[2], teil<QAction>("mnuCopyright"));
    QStringList datei;
    for (QAction* a : teil<QMenu>("mnuDatei")->actions()) datei << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(datei, (QStringList{"&Neu", "-", "&Öffnen", "&Speichern", "-", "&Beenden"}));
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
    // So does the toolbar's "neu".
    klick(40);
    QTest::mouseClick(toolbarKnopf(2), Qt::LeftButton);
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
    const std::string erwartet = zahlino::DateiText(f());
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
    QCOMPARE(zahlino::DateiText(f()), erwartet);
    prüfeLabels();

    // A save that cannot be made keeps its panel open and says why.
    taste(Qt::Key_S, Qt::ControlModifier);
    nameFeld()->setText(QStringLiteral("fehlt/da.dat"));
    drücken("cmdSpeichern");
    QVERIFY(sichtbar("fraSpeichern"));
    QVERIFY(!f().Dateimeldung.empty());
    QCOMPARE(status(), QString::fromStdString(f().Dateimeldung));
    QCOMPARE(teil<QLabel>("lblSpeichernMeldung")->text(), QString::fromStdString(f().Dateimeldung));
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
    // status bar.
    QVERIFY(Zellen(f()) == vorher);
    QVERIFY(sichtbar("fraÖffnen"));
    const QString meldung = QString::fromStdString(f().Dateimeldung);
    QVERIFY(!meldung.isEmpty());
    QCOMPARE(status(), meldung);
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

QTEST_MAIN(FensterTest)

#include "fenster_test.moc"
