// The main window frmZahlino. It owns the application layer of the core (view/anwendung.h) with
// its form, forwards every user event to the layer's command or the form's handler of that name,
// and after each brings its widgets up to date from their state. It holds no game logic of its
// own and writes no field of the core.
//
// Its parts: the menus, the toolbar, the board and the buttons here (hauptfenster.cpp); the
// panels (fensterpanels.cpp); "Neues Rätsel" with its worker (neuesraetsel.cpp); the small widget
// classes (bedienelemente.h); the explanation window beside it (erklaerungsfenster.h), with the
// settings it remembers.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/anwendung.h"
#include "shell/bedienelemente.h"
#include "shell/qtplattform.h"

class QAction;
class QCheckBox;
class QDialog;
class QPrintDialog;
class QKeyEvent;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;

class QShortcut;
class QStatusBar;
class QToolBar;


namespace zahlino {
enum class Stufe : std::uint8_t;  // solver/bewertung.h
struct Erzeugnis;                 // solver/erzeuger.h
}  // namespace zahlino

namespace zahlino::shell {

class Brettauflage;
struct Druckwahl;
class Erklärungsfenster;
class Zellenfeld;
class Infofenster;

class Hauptfenster : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(Hauptfenster)

public:
    Hauptfenster();
    ~Hauptfenster() override;

    // The start-up: the Load handler's settings, the window on screen, the About box modally
    // in front of it; returns once "ok" has closed the box and the start-up has finished.
    void starten();
    bool startFertig() const { return startFertig_; }

    // The application layer and its form, for the tests and the picture program.
    Anwendung& anwendung() { return app_; }
    const Formular& form() const { return app_.Form(); }
    // The command line's puzzle file: loaded after the start-up, as a dropped file is.
    void dateiLaden(const std::filesystem::path& datei);
    QtPlattform& plattform() { return plattform_; }

    // Ends the program at once (close box and "Beenden"). Replaceable for tests.
    std::function<void()> beenden;
    // Called with the About box right before it runs modally (tests and the picture
    // program close it from here).
    std::function<void(Infofenster&)> infoGeöffnet;

    // "Info": the About box, modal.
    void infoZeigen();
    // What a handler did with files: a load or a save reports its failure in the status bar
    // and in its own panel.
    enum class Dateiaktion { Keine, Laden, Sichern };
    // Brings every widget up to date from the core's state.
    void abgleichen(Dateiaktion aktion = Dateiaktion::Keine);

    // The second field of the status bar, beside the simple text: the application layer's
    // Zusatztext (a step's sentence, a search's result, a file or paste message), whole.
    QString zusatz() const;

    // Gives the keyboard focus to the board, unless a panel is open or a modal window is up.
    void brettFokus();

    // The explanation window ("Erklärung" in "Extras", Ctrl+E), a tool window beside this one.
    Erklärungsfenster* erklärungsfenster() const { return erklärung_; }
    // The desktop's settings file the window remembers its settings in (whether the explanation
    // window is open, and where). It is read at start and written only when the user changes a
    // setting; without it the start is the specified one.
    static QString einstellungsDatei();
    // Where the session is remembered (view/sitzung.h: $XDG_STATE_HOME/zahlino/sitzung.txt).
    static QString sitzungsDatei();

    // "Neues Rätsel" at level s (one of the five from Leicht to Extrem): the generator runs on a
    // worker thread with a rater of its own; the window stays responsive. Once the work has
    // taken half a second, a progress dialog "dlgErzeugen" in front of the window offers to
    // cancel it (the window takes no input meanwhile, but its close box ends the program),
    // after which nothing changes. The puzzle comes back to this thread through the event queue
    // and is loaded as one user command (when a command is open, as with the cell popup up, once
    // it has ended). One generation at a time; the window's close and its destructor stop the
    // worker and wait for it.
    void neuesRätsel(Stufe s);
    bool erzeugtGerade() const { return erzeugung_ != nullptr; }
    // Called on the worker thread before it generates, with the flag that cancelling sets. Tests
    // hold the work here so as not to depend on how long it takes.
    std::function<void(const std::atomic<bool>& abbruch)> vorDemErzeugen;
    // When set, runs on the worker thread in place of the generator (tests: a generator that
    // finds nothing within its bound).
    std::function<Erzeugnis(Stufe s, std::uint64_t keim)> erzeugerErsatz;

    // "Drucken …" and "Als PDF speichern …" in "Extras" (drucken.cpp): the choice of what
    // (dlgDruckauswahl), then the print dialog or the PDF's file name, then for a sheet its
    // puzzles from the generator (erzeugerErsatz, when set, in its place) behind a progress
    // dialog that can cancel them, then the pages. The PDF is saved safely: a failing write
    // says why in the second field and leaves the file that was there as it was.
    void druckenWählen(bool alsPdf);
    // Called with each of the dialogs right before it runs modally (tests make the choice and
    // close it from here); the PDF's file name from pdfNameWählen, when set, in place of the
    // file dialog ("" cancels).
    std::function<void(QDialog& auswahl)> druckauswahlGeöffnet;
    std::function<void(QPrintDialog& dialog)> druckdialogGeöffnet;
    std::function<QString(const QString& vorschlag)> pdfNameWählen;

protected:
    void closeEvent(QCloseEvent*) override;
    // While a panel is shown, Tab and Shift+Tab go round the controls of the panel in front.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // A puzzle file dropped on the window is loaded (one local file).
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    // ---- the controls, by the names the program gives them. Each carries its name as its
    // objectName too (the labels "lblFeld1".."lblFeld81", the toolbar's buttons
    // "Toolbar1_1".."Toolbar1_15" but for 2 to 4, which are the actions "mnuNeu", "mnuÖffnen" and
    // "mnuSpeichern" of the menu, the lines "Line1".."Line8"), which is how a test finds it.
    QWidget* client = nullptr;  // the client area below the menu bar, 8415 x 7455 twips
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 16> Toolbar1Knopf{};  // buttons 1..15, separators included
    QStatusBar* StatusBar1 = nullptr;
    Zusatzfeld* lblZusatz = nullptr;  // the status bar's second field
    std::array<Zellenfeld*, 82> lblFeld{};  // 1..81
    Brettauflage* brett = nullptr;          // "Brett": over the labels, cursor and overlay, the keyboard
    std::array<QWidget*, 9> Line{};         // 1..8
    Farbknopf* cmdHellGrün = nullptr;
    Farbknopf* cmdHellBlau = nullptr;
    Farbknopf* cmdWeiss = nullptr;
    Farbknopf* cmdOrange = nullptr;
    Farbknopf* cmdGrün = nullptr;
    Farbknopf* cmdGelb = nullptr;
    Farbknopf* cmdBlau = nullptr;
    Farbknopf* cmdRot = nullptr;
    Farbknopf* cmdRosa = nullptr;
    Farbknopf* cmdGrau = nullptr;
    QWidget* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdHinweis = nullptr;
    QPushButton* cmdLösen = nullptr;
    QPushButton* cmdRekursiv = nullptr;
    QPushButton* cmdLöschen = nullptr;
    QCheckBox* chkHinweise = nullptr;

    QFrame* fraÖffnen = nullptr;
    QListWidget* filOpen = nullptr;
    QPushButton* cmdÖffnen = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QLabel* lblÖffnenMeldung = nullptr;
    QFrame* fraSpeichern = nullptr;
    QListWidget* filListe = nullptr;
    QLineEdit* txtSpeichern = nullptr;
    QPushButton* cmdSpeichern = nullptr;
    QPushButton* cmdAbbrechen2 = nullptr;
    QLabel* lblSpeichernMeldung = nullptr;
    QShortcut* Abbruchtaste = nullptr;  // Esc: the window's cancel button

    QMenu* mnuDatei = nullptr;
    QAction* mnuNeu = nullptr;
    QAction* mnuÖffnen = nullptr;
    QAction* mnuSpeichern = nullptr;
    QAction* mnuEnde = nullptr;
    QMenu* mnuBearbeiten = nullptr;
    QAction* mnuRückgängig = nullptr;
    QAction* mnuWiederholen = nullptr;
    QAction* mnuKopieren = nullptr;
    QAction* mnuEinfügen = nullptr;
    QMenu* mnuRätsel = nullptr;
    QAction* mnuEindeutigkeit = nullptr;
    QAction* mnuFehlerSuchen = nullptr;
    QAction* mnuLösungZeigen = nullptr;
    QAction* mnuSchwierigkeit = nullptr;
    QMenu* mnuNeuesRätsel = nullptr;
    std::array<QAction*, 5> mnuStufe{};  // "leicht" .. "extrem", in the order of Stufe
    // The solve buttons and the check box as items that show their keys (F5 to F8), and the
    // logical moves of the second engine.
    QAction* mnuHinweis = nullptr;
    QAction* mnuEinzelschritt = nullptr;
    QAction* mnuRekursiv = nullptr;
    QAction* mnuMöglichkeiten = nullptr;
    QAction* mnuLogischerSchritt = nullptr;
    QAction* mnuLogischerHinweis = nullptr;
    QMenu* mnuExtras = nullptr;
    QAction* mnuErklärung = nullptr;
    QAction* mnuZiffernHervorheben = nullptr;  // Alt+1..9 highlights a digit, Alt+0 ends it
    QAction* mnuMauskreuz = nullptr;           // row, column and box under the mouse pointer
    QAction* mnuDrucken = nullptr;             // "Drucken …" (drucken.cpp)
    QAction* mnuAlsPdf = nullptr;              // "Als PDF speichern …"
    // The remembered session (sitzungsmenue.cpp): the toggle and the item that brings it back.
    QAction* mnuSitzungMerken = nullptr;
    QAction* mnuSitzungFortsetzen = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnuCopyright = nullptr;

    // One place per menu, in the order of the menu bar.
    void menüsAnlegen();
    void dateiMenüAnlegen();
    void bearbeitenMenüAnlegen();
    void rätselMenüAnlegen();
    void extrasMenüAnlegen();
    void hilfeMenüAnlegen();
    // The explanation window: made hidden with the window; shown or hidden by the user (and the
    // choice remembered), shown where it was last or beside the main window.
    void erklärungAnlegen();
    void erklärungSchalten(bool an);
    void erklärungZeigen();
    void erklärungLageMerken();
    // What the eye looks for: the highlighted digit (0 none) and the cell under the pointer (0
    // none), drawn in the labels while their toggles are on.
    void hervorhebungAbgleichen();
    // The remembered session (sitzungsmenue.cpp): its items at the end of "Extras"; the session
    // written when the program ends while the toggle is on (a failure leaves the old file and
    // does not hold up the end); "Gemerkte Sitzung fortsetzen" enabled while a file is there.
    void sitzungsMenüAnlegen();
    void sitzungBeimBeenden();
    void sitzungFortsetzen();
    void sitzungsEintragAbgleichen();
    // The panel in front (the one shown last of those shown), or nullptr; the widget of it that
    // takes the keys when it comes to the front.
    QFrame* panelVorne() const;
    QWidget* panelFokus(QFrame* panel) const;
    // Brings a shown panel to the front with the keyboard in it.
    void panelNachVorne(QFrame* panel);
    // Writes a setting only when it differs from what the file holds.
    void einstellungSetzen(const QString& schlüssel, bool wert);
    void einstellungSetzen(const QString& schlüssel, const QPoint& wert);
    void werkzeugleisteAnlegen();
    // The menu item whose action toolbar button pos shares, or nullptr.
    QAction* menüAktion(int pos) const;
    void brettAnlegen();
    void knöpfeAnlegen();
    void panelsAnlegen();
    // The panels' lists, name box, messages and visibility from the form's (fensterpanels.cpp).
    void panelsAbgleichen(Dateiaktion aktion);
    static void listeAbgleichen(QListWidget* liste, const Dateiliste& d);
    // Runs a handler of the core, then brings the window up to date.
    void ausführen(const std::function<void()>& handler, Dateiaktion aktion = Dateiaktion::Keine);
    // A key on the board: digits, clears and arrows to the core's keyboard handlers.
    bool tasteAufBrett(const QKeyEvent& e);
    // The local file of a drag, or "" when it carries none (or more than one).
    static QString abgelegteDatei(const QMimeData* daten);

    // "Neues Rätsel" under way (erzeugung_ below): the progress dialog after half a second.
    void fortschrittZeigen();
    // The worker's result for generation nummer; late results of a cancelled one are dropped.
    void erzeugt(unsigned nummer, const Erzeugnis& e);
    void erzeugungAbbrechen();  // the dialog's cancel: nothing changes, the second field says so
    void erzeugungBeenden();    // stops the worker, waits for it, closes the dialog
    // The progress dialog is up; whether o (a widget, an action, a shortcut) belongs to the
    // window rather than to the dialog; the dialog to the front again.
    bool fortschrittSichtbar() const;
    bool gehörtZumFenster(const QObject* o) const;
    void fortschrittNachVorne();

    // A sheet's puzzles, anzahl of level s, behind the progress dialog "dlgDruckbogen"; false,
    // with the reason in the second field, when cancelled or when none is found.
    bool druckbogenErzeugen(Stufe s, int anzahl, std::vector<Ziffern81>& rätsel);
    std::shared_ptr<Druckwahl> druckwahl_;  // the choice made last, which the dialog offers again

    QtPlattform plattform_;  // constructed before the form state that keeps a reference to it
    std::unique_ptr<QSettings> einstellungen_;
    Erklärungsfenster* erklärung_ = nullptr;
    Anwendung app_;
    bool startFertig_ = false;
    QString statusAnzeige_;
    bool öffnenSichtbar_ = false;
    bool speichernSichtbar_ = false;
    std::vector<QFrame*> panelFolge_;  // the shown panels, the one in front last
    int hervorgehoben_ = 0;
    int mausFeld_ = 0;
    // The generation under way: the worker, its flag, the timer and the progress dialog.
    struct Erzeugung;
    std::unique_ptr<Erzeugung> erzeugung_;
    unsigned erzeugungen_ = 0;  // generations started; numbers each one
};

}  // namespace zahlino::shell
