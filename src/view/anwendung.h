// The application layer: what the window does for the user, around the form's handlers.
//
// The form (model/formular.h) holds the state of record of the window and every handler of it;
// this layer owns one form and everything added beside it:
//   - the undo history and the bracket of a user command (Befehl);
//   - the overlay of the last step or hint, and the marks of the menu "Rätsel";
//   - the second status field (Zusatztext) and the message of the last failed load or save;
//   - the keyboard's cursor;
//   - the language of the sentences it composes;
//   - the commands: step, hint and search with their sentences, copy, paste, a dropped file,
//     undo, redo, the panels' load and save, and the menu "Rätsel";
//   - the logical moves of the second engine (logik/): a step, a hint, the rating, and the path
//     of the moves made since the puzzle began.
// The window draws the form and this layer and forwards every event here; it writes no field of
// either. The tool and the tests drive the form directly or through this layer.
//
// The way of one click: the window's button calls Befehl with the form's handler (or one of the
// commands below, which call it); the handler runs the rule table (engine/), which writes the
// board through the form's writers and so keeps the board's model; Befehl then compares the state
// of record with the one it noted, makes an undo entry when it changed, and the window redraws
// from Form() and from this layer.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logik/pfad.h"
#include "logik/zug.h"
#include "model/formular.h"
#include "model/fund.h"
#include "model/sprache.h"
#include "model/tabellen.h"
#include "view/lehrweg.h"
#include "view/ueberlagerung.h"
#include "view/verlauf.h"

namespace zahlino {

struct Erzeugnis;  // solver/erzeuger.h
struct Sitzung;    // view/sitzung.h

// Why cell Index of b does not take digit d, as one sentence with its full stop: the cell holds
// a digit already ("Zeile 3, Spalte 4 hält schon die 7."), the digit stands in one of its units
// ("Die 5 passt nicht in Zeile 3, Spalte 4: Zeile 3 hat sie schon in Zeile 3, Spalte 8."), or
// it is excluded there ("… die 5 ist dort ausgeschlossen; „5 einschließen“ im Kontextmenü gibt
// sie zurück."). "" when the cell takes it.
std::string Ablehnungsgrund(const Brett& b, int Index, int d, Sprache s = Sprache::Deutsch);

class Anwendung {
public:
    Anwendung() = default;
    explicit Anwendung(Plattform& p) : form_(p) {}

    // The form: read by the window to draw it, by the tests to look at it. Handlers run on it
    // through Befehl.
    Formular& Form() { return form_; }
    const Formular& Form() const { return form_; }

    // Starts a puzzle as Formular::Starten does, with a new undo history, no overlay, no marks,
    // no logical path and an empty second field. The cursor stays.
    void Starten(const Zahlenfeld& Zahlen);

    // ---- the language of what this layer and the core compose for the window: step sentences,
    // the commands' and the file messages. The window sets it once at start from its own
    // language; the form's StatusText stays German whatever it says.
    Sprache Textsprache() const { return sprache_; }
    void SpracheSetzen(Sprache s) { sprache_ = s; }

    // ---- the second status field (UTF-8): the newest command's own message. BefehlBeginnen
    // clears it, so each command replaces what the one before wrote.
    const std::string& Zusatztext() const { return zusatztext_; }
    // A message of the window's own for the second field (the generator's progress, say), as the
    // text of the command that is running or, outside one, of a command of its own.
    void Mitteilen(std::string Text);
    // The message of the last failed load or save, "" after one that succeeded; for the panel.
    const std::string& Dateimeldung() const { return dateimeldung_; }

    // ---- the keyboard's cell, 1..81 row by row
    i16 Cursor() const { return cursor_; }
    // The mouse sets it too: the keyboard goes on where the mouse was. A cell outside 1..81 is
    // taken as cell 1 by the keys.
    void CursorSetzen(i16 Index) { cursor_ = Index; }

    // ---- the undo history
    // Every user command runs between BefehlBeginnen and BefehlBeenden. Beginnen clears
    // Zusatztext and notes the board; Beenden compares the board with the note and, when the
    // state of record differs (digits and other captions, colours, font sizes, Ausschluss; not the
    // candidate displays), makes one undo entry and cuts the redo branch. So a command that
    // changes nothing (a refused digit, a beep, a colour button, a panel, the check box) makes no
    // entry, and the check box may be bracketed like any other command. Brackets nest: only the
    // outermost pair counts; a Beenden without Beginnen is ignored. A command that began a new
    // puzzle leaves the logical path empty.
    void BefehlBeginnen();
    void BefehlBeenden();
    // One user command: Handler between BefehlBeginnen and BefehlBeenden, and the overlay's and
    // the marks' rule: a command that makes an undo entry, or begins a new puzzle, takes them
    // away unless it drew new ones. The sentence of the overlay (Erläutert) goes with them; a
    // command that leaves them and writes no text of its own (the check box, a panel, a colour
    // button, copy) keeps the sentence in Zusatztext too, while one that writes a text of its
    // own replaces it. A command that begins a new puzzle puts the cursor on cell 1. Nested
    // calls run their handler only.
    void Befehl(const std::function<void()>& Handler);
    // True while a user command is open, as when a handler waits in the cell popup.
    bool BefehlOffen() const { return befehlstiefe_ > 0; }
    // Undo and redo: false, and nothing changes, when there is nothing to do or a command is
    // open. Otherwise the form's state of record comes back as it was before (after) the command
    // (Formular::Zurückholen) with the logical path of then, Zusatztext is cleared and the
    // overlay, the marks and the shown logical move go. The check box, Ziffer, Farbe, the
    // toolbar, the cursor, the panels, KlickSperre and the counters are not touched; StatusText
    // goes back to what it was before the command when it still holds what the command left
    // there (a hint's "Ausschluss möglich!"), and redo brings it again.
    // The undo side keeps the newest Befehlsverlauf::Standardgrenze commands; older ones are
    // dropped.
    bool Rückgängig();
    bool Wiederholen();
    bool KannRückgängig() const { return befehlstiefe_ == 0 && verlauf_.Rückschritte() > 0; }
    bool KannWiederholen() const { return befehlstiefe_ == 0 && verlauf_.Vorschritte() > 0; }
    const Befehlsverlauf& Verlauf() const { return verlauf_; }

    // ---- the overlay and the marks: values beside the state of record, never in an undo entry.
    // The overlay is set by Einzelschritt and Hinweis (inactive when no rule fired); the marks by
    // each command of the menu "Rätsel", which also takes the overlay away. Both go with the next
    // command that changes the state of record, the next step, hint or search, undo and redo, and
    // a load or a paste.
    const Überlagerung& Überlagert() const { return überlagert_; }
    const Feldmenge& Markiert() const { return markiert_; }                // a clash, the first wrong digit
    const Feldmenge& MarkiertWeitere() const { return markiertWeitere_; }  // later digits that disagree

    // ---- the commands. Each calls the handler of its control and puts its own text into
    // Zusatztext; the effects of the handlers (cells, colours, exclusions, flags, StatusText, the
    // counters) stay exactly theirs. Run them inside Befehl, as the window does.
    //
    // "Einzelschritt" and "Hinweis": the step's sentence (engine/erklaerung.h) with a full stop;
    // when no rule fires, "Keine Regel greift" and what can still help.
    Schritt Einzelschritt();
    Schritt Hinweis();
    // "rekursiv suchen": whether the board is filled afterwards, with the guesses it took, and
    // when it is not, why (view/raetselmenue.h).
    void Suche();
    // Paste (files/raetseltext.h): "" when the text was a puzzle and is loaded as a file load
    // loads one; otherwise its message, also in Zusatztext, and nothing else changes.
    std::string Einfügen(std::string_view Text);
    // Copy: the board's digits as one line of 81 characters, '.' for an empty cell; Zusatztext
    // says it was copied.
    std::string Kopieren();
    // A file dropped on the window (or named on its command line): loaded as the open panel
    // loads its selection; a refusal's message goes to Dateimeldung and Zusatztext, and the board
    // stays as it was. The panels are not touched.
    void DateiAblegen(const std::filesystem::path& Datei);

    // ---- the panels: the form's handlers, with their messages in this layer's language.
    // "&Öffnen" (and a double-click in the list): a refusal's message goes to Dateimeldung and
    // Zusatztext; a load clears Dateimeldung. "&Speichern" likewise.
    void Öffnen();
    void Speichern();
    // The selection of the open panel's list (-1 for none), as the list reports it.
    void DateiWählen(int Zeile);
    // A click on an entry of the save panel's list: its name into the name box (filListe_Click).
    void SpeicherlisteKlicken(int Zeile);
    // The name box's text as the user typed it (UTF-8). A name picked from the list keeps its
    // bytes exactly as the folder holds them, whatever they are.
    void SpeichernameSetzen(std::string Name) { form_.txtSpeichern = std::move(Name); }

    // ---- the keyboard: the form's key handlers on the cell at the cursor, which then moves.
    // Placed or refused, the cursor moves to the next cell (81 to 1). A refused digit beeps as
    // the handler does and is refused visibly as well: the cell is Abgewiesen() for the window
    // to flash, and the sentence says what blocks it (Ablehnungsgrund), in Zusatztext and as the
    // explanation in place of the one before; the overlay and the marks stay, as with a refused
    // paste.
    void TasteZiffer(i16 d);
    // The cell in which the running or latest command refused a typed digit, 0 for none.
    i16 Abgewiesen() const { return abgewiesen_; }
    void TasteLeeren();       // "0", "." and Space: clear, then move on as after a digit
    void TasteEntf();         // Entf: clear, the cursor stays
    void TasteRücktaste();    // Backspace: back one cell (1 to 81), then clear there
    // The arrow keys: Zeilen down (negative up) and Spalten right (negative left). The cursor
    // stops at the edge of the grid: row and column are each held to 1..9, no wrap.
    void CursorBewegen(int Zeilen, int Spalten);

    // ---- the menu "Rätsel" (the findings from view/raetselmenue.h). Each command puts its
    // finding into Zusatztext and marks the cells it names; the digits on the board count, given
    // or entered alike, exclusions do not.
    void RätselEindeutigkeit();  // "Eindeutigkeit prüfen"
    void RätselFehler();         // "Fehler suchen"
    void RätselLösung();         // "Lösung zeigen": writes the solution (one undo entry)
    void RätselSchwierigkeit();  // "Schwierigkeit"
    // "Neues Rätsel": the generated puzzle loaded as a file load loads one (one undo entry,
    // the start of a new puzzle for "Fehler suchen").
    void RätselErzeugt(const Erzeugnis& e);

    // ---- the logical moves: the second engine (logik/) on the board as it stands, its digits
    // with the candidates that its exclusions leave. The uniqueness techniques take part only when
    // the complete solver finds exactly one solution that the exclusions allow. A board without
    // such a solution is refused: nothing changes, and the text says why and, when the digits
    // are at fault, that „Fehler suchen“ finds the first wrong one. A full board, and one on which
    // no technique finds a move, are refused with their own text.
    //
    // The logical step: the easiest move carried out as a step carries out a rule's find:
    // each placement as Setzen places a digit, each cell's strikes as one Streichen into
    // Ausschluss, the candidate displays redrawn when the box is ticked; Meldung and StatusText
    // cleared and Gesetzt set as a step sets them. One undo entry; the move joins the logical path
    // and is the shown move; its text (Zugtext) goes to Zusatztext. The overlay and the marks go.
    std::optional<logik::Zug> LogischerSchritt();
    // The logical hint, in stages as a teacher gives it; each press goes one stage on while the
    // board's digits and exclusions are as they were and the hint's overlay still shows (else it
    // begins with the first again):
    //   1  the technique and the region to look at, in Zusatztext ("Schau auf Zeile 3: ein
    //      X-Wing"); the shown move holds only the region's units;
    //   2  the pattern's cells as well ("… – die Felder des Musters sind umrahmt"); the shown move
    //      holds its units and cells, no chain and nothing it places or strikes;
    //   3  the whole move, shown as "Hinweis" shows a rule's find: the digits and exclusions stay,
    //      the cells it would place in or strike from turn orange ("Ausschluss möglich!" in
    //      StatusText when it strikes), which like the hint's mark is one undo entry. The move
    //      becomes the shown move with its text in Zusatztext. A further press shows it again.
    // The first two change nothing on the board and make no undo entry; none of them touches the
    // path. Returns the whole move in every stage; "Logischer Schritt" then carries it out.
    std::optional<logik::Zug> LogischerHinweis();
    // The stage of the logical hint on the board, 1 to 3; 0 when none shows.
    int Hinweisstufe() const { return stufe_; }
    // The rating: the path of easiest moves from the board as it stands, its rating with one
    // decimal and its hardest technique in Zusatztext. The board stays; the overlay, the marks and
    // the shown move go, as with a command of the menu "Rätsel". An empty path when refused.
    logik::Pfad Bewerten();
    // The move of the latest logical step or hint, for the window to draw its evidence; it goes
    // when the overlay goes.
    const std::optional<logik::Zug>& GezeigterZug() const { return gezeigt_; }
    // The logical moves made since the puzzle began (a load, a paste, "neu", a generated puzzle),
    // each with its rating, in the order they were made. Undo of a logical step takes its move
    // off, redo puts it back.
    const std::vector<logik::Zug>& Logikpfad() const;

    // ---- the explanation window
    // The sentence of the latest step, hint or logical move (or of a refusal), whole in both
    // languages, with the legend of its overlay; it goes when the overlay goes, and a command's
    // own new text replaces it.
    const Erläuterung& Erläutert() const { return erläutert_; }
    // The way since the puzzle began: every step of the 19 rules that placed or struck, and
    // every logical step, in the order they were made. Undo takes the undone moves off, redo
    // puts them back; a new puzzle begins an empty way.
    const std::vector<Wegschritt>& Weg() const;
    // The move of the way the window marks as the current one: the one chosen with WegZeigen,
    // else the latest; -1 when the way is empty.
    int WegAktuell() const;
    // Shows move k of the way (0 the first) again: its overlay (for a logical move its move as
    // GezeigterZug), its sentence and its legend, as when it was made. The board stays; run it
    // as a command (Befehl), which then makes no undo entry.
    void WegZeigen(std::size_t k);

    // ---- the remembered session (view/sitzung.cpp)
    // The state as a session holds it: the board with the check box, the cursor, Ziffer, Farbe,
    // the toolbar's pressed states, StatusText, the logical path, the way and both sides of the
    // undo history.
    Sitzung SitzungAufnehmen() const;
    // Puts a session in place, as it was taken: the board exactly (Formular::Zurückholen, the
    // check box set first), the history's sides, the path, the way, the cursor and the form's
    // scalars above. Overlay, marks and Dateimeldung go as after a load; Zusatztext says the
    // session is back. False, and nothing changes, while a command is open.
    bool SitzungEinsetzen(const Sitzung& s);

private:
    // A step or hint just made: its overlay and its sentence, the marks gone.
    Schritt Erklärt(const Schritt& s);
    // A command that drew its own overlay and marks (both empty for a load, a paste, a search).
    void Zeichnen(const Überlagerung& u, const Feldmenge& m, const Feldmenge& Weitere);
    // A command of the menu "Rätsel": its text and marks; the overlay goes.
    void Befund(std::string Text, const Feldmenge& m, const Feldmenge& Weitere);
    // The logical step and hint (view/logikzuege.cpp): the easiest move, or none with the
    // refusal's text in Zusatztext.
    // Stufe 0 for the step, 1 to 3 for the stages of the hint.
    std::optional<logik::Zug> LogischerZug(int Stufe);
    // A move joins the way.
    void WegAnfügen(Wegschritt w);
    // A panel's result: its message, or none.
    void Dateiergebnis(std::string Meldung);

    Formular form_;
    Sprache sprache_ = Sprache::Deutsch;
    std::string zusatztext_;
    std::string dateimeldung_;
    i16 cursor_ = 1;
    i16 abgewiesen_ = 0;

    Überlagerung überlagert_;
    Feldmenge markiert_;
    Feldmenge markiertWeitere_;
    std::optional<logik::Zug> gezeigt_;  // goes with the overlay
    int stufe_ = 0;                      // the stage of the hint shown, goes with the overlay
    std::array<i16, 82> stufenziffern_{}; // the digits (0 for none) as the stage found them
    std::array<i16, 82> stufenausschluss_{}; // and the exclusions

    Zugfolge pfad_;                      // the logical path, null for none
    Erläuterung erläutert_;              // goes with the overlay
    Wegfolge weg_;                       // the explanation window's way, null for none
    int gewählt_ = -1;                   // the move of the way shown again, -1 for none

    Befehlsverlauf verlauf_;
    std::vector<Aufnahme> vormerkung_;  // the board as the open command began it
    unsigned long anfängeVorher_ = 0;   // the form's Anfänge() as the open command began
    Zugfolge pfadVorher_;               // the logical path as the open command began
    Wegfolge wegVorher_;                // the way as the open command began
    std::string textVorher_;            // Zusatztext as the open command began
    std::string statusVorher_;          // StatusText as the open command began
    int befehlstiefe_ = 0;              // brackets open
    bool gezeichnet_ = false;           // the open command has set the overlay and the marks itself
};

}  // namespace zahlino
