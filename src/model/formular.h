// The form state of the main window and every handler of the program. Nothing here knows about
// a window toolkit; what the core needs from the desktop goes through Plattform.
//
// The state falls into five groups, in this order below:
//   1. the state of record: the board (captions and Ausschluss, with the model kept beside them)
//      and how each label looks;
//   2. the tables of the grid model as the last rebuild left them, and the counting helpers;
//   3. the form-level scalars of the step, the search and the editing handlers;
//   4. the window side: toolbar, popup, the open and save panels;
//   5. the search's snapshot slots and counters.
//
// The handlers are defined in the folder of their subsystem:
//   model/   MatrixFüllen, gelöst, starting a puzzle
//   engine/  cmdLösen_Click, cmdHinweis_Click, Setzen, Streichen, the 19 rules
//   view/    zeigen, the check box, the toolbar, colour buttons, cell clicks, popup, "neu"
//   search/  cmdRekursiv_Click, Suchen, Wiederherstellen
//   files/   the open and save panels, load and save
// and, beside them:
//   view/tastatur.cpp  the keyboard: a typed digit, the clears, the cursor
//   model/verlauf.cpp  the undo history: the bracket of a user command, undo and redo
//   view/befehle.cpp   the window's commands: each handler with its own text and the overlay,
//                      and the commands of the menu "Rätsel" with their marks
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fund.h"
#include "model/brett.h"
#include "model/plattform.h"
#include "model/sprache.h"
#include "model/tabellen.h"
#include "model/verlauf.h"
#include "model/zelle.h"
#include "view/ueberlagerung.h"

namespace zahlino {

struct Erzeugnis;  // solver/erzeuger.h

// Counters of a search, read by the tool and the tests.
struct Zähler {
    long Schritte = 0;      // calls of cmdLösen_Click
    long Rateversuche = 0;  // calls of lblFeld_Click made by Suchen
};

// A file list of the open or save panel.
struct Dateiliste {
    std::vector<std::string> Einträge;  // names only, sorted
    int ListIndex = -1;                 // selected entry, -1 for none
};

enum class Abbruchknopf : std::uint8_t { cmdAbbrechen, cmdAbbrechen2 };

class Formular {
public:
    Formular();
    explicit Formular(Plattform& p) : Formular() { plattform = &p; }

    // ==== 1. State of record ======================================================================
    // Cell i as its label shows it. Captions and exclusions are written only through the
    // functions below, which keep the board's model.
    Zelle lblFeld(int i) const {
        const Darstellung& s = stil_[i];
        return {brett_.Caption(i), s.BackColor, s.ForeColor, s.FontSize};
    }
    i16 Ausschluss(int i) const { return brett_.Ausschluss(i); }
    const Brett& Modell() const { return brett_; }
    void Beschriften(int i, Beschriftung b) { brett_.Beschriften(i, b); }
    void AusschlussSetzen(int i, i16 Maske) { brett_.AusschlussSetzen(i, Maske); }
    // Colours and font size: presentation only, free to write.
    Darstellung& Stil(int i) { return stil_[i]; }
    const Darstellung& Stil(int i) const { return stil_[i]; }

    // Starts a puzzle from 81 numbers, as the program does after start-up: Ziffer 1, Farbe grey,
    // display off, no exclusions, counters at 0; then the numbers are loaded (Übernehmen).
    // Every puzzle the tool, the tests and the benchmarks run starts here.
    void Starten(const Zahlenfeld& Zahlen);

    // ==== 2. Grid model ===========================================================================
    // Moeglich as the last rebuild left it: MatrixFüllen, the naked-single rule's scan, and the
    // in-place patches of a strike or the popup. The popup reads it without a rebuild. Every
    // other reader works on the board's kept model (Modell()).
    i16 Moeglich(int i) const { return moeglich_[i]; }
    i16 MoeglichAnzahl(int i) const { return static_cast<i16>(Ziffernzahl(static_cast<std::uint16_t>(moeglich_[i]))); }

    void MatrixFüllen();
    bool gelöst();

    // ==== 3. Form-level scalars ===================================================================
    i16 Ziffer = 0;
    Farbwert Farbe = 0;
    i16 Gesetzt = 0;       // -1 progress, 0 none
    i16 Hinweismodus = 0;  // -1 while "Hinweis" runs its step
    i16 SucheAktiv = 0;    // 1 while a trial search runs
    i16 KlickSperre = 0;   // 1: swallow the next Click on a cell
    i16 PopupFeld = 0;
    std::string Meldung;     // pending status text of a step (UTF-8)
    std::string StatusText;  // StatusBar1 (UTF-8)
    i16 chkHinweise = 0;     // "Möglichkeiten zeigen": 1 ticked, 0 not
    // The second status field (UTF-8): the newest command's own message. BefehlBeginnen clears
    // it, so each command replaces what the one before wrote.
    std::string Zusatztext;
    // The keyboard's cell, 1..81 row by row. The keyboard handlers take a value outside 1..81
    // as cell 1.
    i16 Cursor = 1;

    // ==== 4. Window side ==========================================================================
    std::array<bool, 16> ToolbarGedrückt{};  // check-style buttons 7..15 (digits 1..9)
    PopupMenü mnuPopup;
    std::filesystem::path Arbeitsverzeichnis;  // empty: the process's working directory
    bool fraÖffnen_Visible = false;
    bool fraSpeichern_Visible = false;
    Dateiliste filOpen;
    Dateiliste filListe;
    std::string txtSpeichern = "ZAHLINO.dat";
    Abbruchknopf Abbrechen = Abbruchknopf::cmdAbbrechen2;
    std::string Dateimeldung;  // message of the last failed load or save, "" otherwise
    // The language of Zusatztext and Dateimeldung: what the core composes for the window (step
    // sentences, the commands' and the file messages). The window sets it once at start from its
    // own language; StatusText stays German whatever it says.
    Sprache Textsprache = Sprache::Deutsch;
    Plattform* plattform;

    // ==== 5. Search ===============================================================================
    Zähler zähler;

    // ---- start-up (the parts of the main window's Load handler that concern the state)
    void Form_Load();  // Ziffer 1, Farbe = cmdGrau

    // ---- step engine
    Schritt cmdLösen_Click();    // "Einzelschritt"
    Schritt cmdHinweis_Click();  // "Hinweis"
    void Setzen(i16 Pos, i16 Wert);
    void Streichen(i16 Pos, i16 Wert);
    // The single-digit test: true when x holds exactly one bit; d is its number.
    static bool EineZiffer(i16 x, i16& d);

    // ---- cell appearance
    void zeigen();
    void chkHinweise_Click();
    void chkHinweise_Setzen(i16 Wert);  // sets the value; runs the Click handler when it changes

    // ---- editing
    void Toolbar1_ButtonClick(int Position);  // 1..15
    void cmdGrün_Click();
    void cmdGelb_Click();
    void cmdBlau_Click();
    void cmdRot_Click();
    void cmdRosa_Click();
    void cmdGrau_Click();
    void lblFeld_Click(i16 Index);
    void lblFeld_MouseDown(i16 Index, int Button, int Shift = 0, float X = 0, float Y = 0);
    void mnuAusschließen_Click(i16 Index);
    void mnuEinschließen_Click(i16 Index);
    void mnuAusschlüsseLöschen_Click();
    void cmdLöschen_Click();  // "neu"
    void mnuNeu_Click() { cmdLöschen_Click(); }

    // ---- search
    void cmdRekursiv_Click();  // "rekursiv suchen"
    void Suchen();
    void Wiederherstellen(i16 Index);

    // ---- files
    void mnuÖffnen_Click();
    void mnuSpeichern_Click();
    void cmdÖffnen_Click();
    void filOpen_DblClick() { cmdÖffnen_Click(); }
    void cmdAbbrechen_Click();
    void filListe_Click();
    void cmdSpeichern_Click();
    void cmdAbbrechen2_Click();
    void Abbruchtaste();  // Esc: clicks the current cancel button

    // Load a puzzle file into the board, or save the board. "" on success, otherwise a message
    // in Textsprache; a refused load changes nothing.
    std::string Laden(const std::filesystem::path& Datei);
    std::string Speichern(const std::filesystem::path& Datei) const;
    // The board part of a load, for numbers already read (Zahlen[1..81]): SucheAktiv off, all
    // exclusions cleared, captions and colours written, zeigen when the check box is ticked.
    void Übernehmen(const Zahlenfeld& Zahlen);

    // ---- keyboard (view/tastatur.cpp)
    // Keys on the cell at Cursor. None of them reads or changes KlickSperre, and none passes
    // through the event loop, so queued keys act in the order they were typed.
    //
    // A digit key 1..9: selects d as a click on its toolbar button would (Ziffer and the digit
    // group's pressed state, set directly), then places d at the cursor as a click on the cell
    // places Ziffer: in the paint colour Farbe with the look of a placed digit, the displays
    // redrawn when the box is ticked. A d that is no candidate of the cell (a filled cell has
    // none) beeps and changes nothing. Unlike the click, the display's sole candidate never
    // stands in for d. Then the cursor moves to the next cell in reading order, 81 to 1, placed
    // or refused. Any other d does nothing.
    void TasteZiffer(i16 d);
    // The clears: the cell at the cursor loses whatever its caption holds, as the right button
    // clears a digit (colours, font size and Ausschluss stay; the cell is repainted at once; the
    // displays are redrawn when the box is ticked), but without setting KlickSperre and never
    // with the popup. A display cell, empty already, shows its candidates again.
    void TasteLeeren();     // "0", "." and Space: clear, then move on as after a digit
    void TasteEntf();       // Entf: clear, the cursor stays
    void TasteRücktaste();  // Backspace: back one cell (1 to 81), then clear there
    // The arrow keys: Zeilen down (negative up) and Spalten right (negative left). The cursor
    // stops at the edge of the grid: row and column are each held to 1..9, no wrap.
    void CursorBewegen(int Zeilen, int Spalten);

    // ---- undo history (model/verlauf.cpp)
    // The shell runs every user command between BefehlBeginnen and BefehlBeenden. Beginnen
    // clears Zusatztext and notes the board; Beenden compares the board with the note and, when
    // the state of record differs (digits and other captions, colours, font sizes, Ausschluss;
    // not the candidate displays), makes one undo entry and cuts the redo branch. So a command
    // that changes nothing (a refused digit, a beep, a colour button, a panel, the check box)
    // makes no entry, and the check box may be bracketed like any other command. Brackets nest:
    // only the outermost pair counts; a Beenden without Beginnen is ignored.
    void BefehlBeginnen();
    void BefehlBeenden();
    // Undo and redo: false, and nothing changes, when there is nothing to do or a command is
    // open. Otherwise the digits, captions, colours, font sizes and Ausschluss come back exactly
    // as they were before (after) the command, with the board's model. When the check box has
    // been switched since, the empty cells are then shown as it says now, by its own handler
    // (ticked: zeigen; not: no candidate display is left, its cell grey); when not, the board is
    // back as it was shown, the displays and a hint's orange mark included. The Moeglich table
    // is as a rebuild leaves it, and Zusatztext is cleared. The check box, Ziffer, Farbe, the
    // toolbar, the cursor, the panels, KlickSperre, StatusText and the counters are not
    // touched. The undo side keeps the newest Befehlsverlauf::Standardgrenze commands; older
    // ones are dropped. Starten begins a new history.
    bool Rückgängig();
    bool Wiederholen();
    bool KannRückgängig() const { return befehlstiefe_ == 0 && verlauf_.Rückschritte() > 0; }
    bool KannWiederholen() const { return befehlstiefe_ == 0 && verlauf_.Vorschritte() > 0; }
    const Befehlsverlauf& VerlaufLesen() const { return verlauf_; }

    // ---- the window's commands (view/befehle.cpp)
    // What the shell runs for the user, beside the handlers: each command calls the handler of
    // its control and puts its own text into Zusatztext; the specified effects of the handlers
    // (cells, colours, exclusions, flags, StatusText, the counters) stay exactly theirs.
    //
    // The overlay: set by Einzelschritt and Hinweis (inactive when no rule fired), taken away by
    // the next command that changes the state of record (as BefehlBeenden decides it), by the
    // next step, hint or search, by undo and redo, and by a load or a paste; and by each command
    // of the menu "Rätsel" below.
    Überlagerung Überlagert;
    // One user command: Handler between BefehlBeginnen and BefehlBeenden, and the overlay's rule
    // above (and the marks', below). Nested calls run their handler only.
    void Befehl(const std::function<void()>& Handler);
    // "Einzelschritt" and "Hinweis": the step's sentence (engine/erklaerung.h) with a full stop;
    // when no rule fires, "Keine Regel greift" and what can still help.
    Schritt Einzelschritt();
    Schritt Hinweis();
    // "rekursiv suchen": whether the board is filled afterwards, with the guesses it took, and
    // when it is not, why (view/raetselmenue.h).
    void Suche();
    // Paste (files/raetseltext.h): "" when the text was a puzzle and is loaded; otherwise its
    // message, also in Zusatztext, and nothing else changes.
    std::string Einfügen(std::string_view Text);
    // Copy: the board as one line of 81 characters; Zusatztext says it was copied.
    std::string Kopieren();
    // A file dropped on the window: loaded as the open panel loads its selection (Laden); a
    // refusal's message goes to Dateimeldung and Zusatztext, and the board stays as it was. The
    // panels are not touched.
    void DateiAblegen(const std::filesystem::path& Datei);
    // Undo and redo for the window: Rückgängig and Wiederholen, and the overlay goes.
    bool BefehlRückgängig();
    bool BefehlWiederholen();
    // True while a user command is open (between the outermost BefehlBeginnen and its
    // BefehlBeenden), as when a handler waits in the cell popup.
    bool BefehlOffen() const { return befehlstiefe_ > 0; }

    // ---- the menu "Rätsel" (view/befehle.cpp, the findings from view/raetselmenue.h)
    // Each command puts its finding into Zusatztext and marks the cells it names; the digits on
    // the board count, given or entered alike, exclusions do not. The marks are values beside
    // the state of record, as the overlay is: each command of the menu replaces them (and takes
    // the overlay away), and they go as the overlay goes: with the next command that changes the
    // state of record, the next step, hint or search, undo and redo, a load or a paste.
    Feldmenge Markiert;         // the cells the text is about: a clash, the first wrong digit
    Feldmenge MarkiertWeitere;  // "Fehler suchen": later digits that disagree with the solution
    void RätselEindeutigkeit();  // "Eindeutigkeit prüfen"
    void RätselFehler();         // "Fehler suchen"
    void RätselLösung();         // "Lösung zeigen": writes the solution (one undo entry)
    void RätselSchwierigkeit();  // "Schwierigkeit"
    // "Neues Rätsel": the generated puzzle loaded as a file load loads one (one undo entry,
    // the start of a new puzzle for "Fehler suchen").
    void RätselErzeugt(const Erzeugnis& e);

private:
    // Moeglich as a rebuild leaves it: the kept candidates of cells 1..bis, 0 after them.
    void MoeglichAbbilden(int bis = 81);
    void Sichern(i16 Index);  // snapshot into slot Index
    i16 ErstesLeeresFeld();
    bool Raten(i16 Ebene, i16 Tiefe, i16 Feld, i16 Kandidaten);

    Brett brett_;
    std::array<Darstellung, 82> stil_{};
    alignas(32) Brett::Kandidatentafel moeglich_{};  // cells 1..81; the rest stays 0
    // Snapshot slots 1..3 (captions, exclusions and their model) at sicher_[0..2]: only those
    // written so far; a slot beyond holds the empty board, as every slot does at start-up. So
    // starting a puzzle copies no slot.
    std::vector<Brett> sicher_;

    // Cell Index loses its caption: the keyboard's clear.
    void FeldLeeren(i16 Index);
    Befehlsverlauf::Stand StandLesen() const;
    // The board of s, shown as the check box says now; Moeglich as a rebuild leaves it.
    void StandSetzen(const Befehlsverlauf::Stand& s);

    Befehlsverlauf verlauf_;
    std::vector<Befehlsverlauf::Stand> vormerkung_;  // the board as the open command began it
    int befehlstiefe_ = 0;                           // brackets open
    bool rätselBegonnen_ = false;  // the open command began a new puzzle (a load, "neu")
    // A step or hint just made: its overlay and its sentence, the marks gone.
    Schritt Erklärt(const Schritt& s);
    bool überlagerungNeu_ = false;  // the open command has set the overlay itself
    bool markierungNeu_ = false;    // the open command has set the marks itself
    // A command of the menu "Rätsel": its text and marks; the overlay goes.
    void Befund(std::string Text, const Feldmenge& m, const Feldmenge& Weitere);
};

}  // namespace zahlino
