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
//   view/tastatur.cpp  a typed digit and a clear on one cell (the keyboard's cell handlers)
//
// Everything the window does beyond these handlers (the undo history, the overlay of a step,
// the marks of the menu "Rätsel", the second status field, the keyboard's cursor, the language
// of the messages, the window's commands) belongs to the application layer (view/anwendung.h),
// which owns a Formular and calls its handlers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/brett.h"
#include "model/fund.h"
#include "model/plattform.h"
#include "model/sprache.h"
#include "model/tabellen.h"
#include "model/zelle.h"

namespace zahlino {

// Counters of a search, read by the tool and the tests.
struct Zähler {
    long Schritte = 0;      // calls of cmdLösen_Click
    long Rateversuche = 0;  // calls of lblFeld_Click made by Suchen
};

// A file list of the open or save panel.
struct Dateiliste {
    std::vector<std::string> Einträge;  // names only, sorted
    int ListIndex = -1;                 // selected entry, -1 for none
    // The selected entry's name, or nullptr when none is selected.
    const std::string* Gewählt() const {
        return ListIndex >= 0 && static_cast<std::size_t>(ListIndex) < Einträge.size()
                   ? &Einträge[static_cast<std::size_t>(ListIndex)]
                   : nullptr;
    }
};

enum class Abbruchknopf : std::uint8_t { cmdAbbrechen, cmdAbbrechen2 };

// The state of record as the window shows it, taken at one moment: the board with its kept
// model (captions, Ausschluss), how each label looks (colours, font size), and the check box's
// value at that moment. The undo history keeps these.
struct Aufnahme {
    Brett brett;
    std::array<Darstellung, 82> stil{};
    i16 chkHinweise = 0;
};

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
    // The panels' handlers. A load or a save that fails leaves its panel open and returns its
    // message in s (the value no handler reads; the window shows it); "" otherwise.
    void mnuÖffnen_Click();
    void mnuSpeichern_Click();
    std::string cmdÖffnen_Click(Sprache s = Sprache::Deutsch);
    std::string filOpen_DblClick(Sprache s = Sprache::Deutsch) { return cmdÖffnen_Click(s); }
    void cmdAbbrechen_Click();
    void filListe_Click();
    std::string cmdSpeichern_Click(Sprache s = Sprache::Deutsch);
    void cmdAbbrechen2_Click();
    void Abbruchtaste();  // Esc: clicks the current cancel button

    // Load a puzzle file into the board, or save the board. "" on success, otherwise a message
    // in s; a refused load changes nothing.
    std::string Laden(const std::filesystem::path& Datei, Sprache s = Sprache::Deutsch);
    std::string Speichern(const std::filesystem::path& Datei, Sprache s = Sprache::Deutsch) const;
    // The board part of a load, for numbers already read (Zahlen[1..81]): SucheAktiv off, all
    // exclusions cleared, captions and colours written, zeigen when the check box is ticked.
    void Übernehmen(const Zahlenfeld& Zahlen);
    // How many puzzles this board has begun: each load (Übernehmen) and each "neu" counts one.
    // The undo history reads it to tell where a puzzle began.
    unsigned long Anfänge() const { return anfänge_; }

    // ---- keyboard (view/tastatur.cpp)
    // Keys on one cell. Neither reads or changes KlickSperre, and neither passes through the
    // event loop, so queued keys act in the order they were typed.
    //
    // A digit key 1..9 on cell Index (1..81): selects d as a click on its toolbar button would
    // (Ziffer and the digit group's pressed state, set directly), then places d there as a click
    // on the cell places Ziffer: in the paint colour Farbe with the look of a placed digit, the
    // displays redrawn when the box is ticked. A d that is no candidate of the cell (a filled
    // cell has none) beeps and changes nothing. Unlike the click, the display's sole candidate
    // never stands in for d. Any other d, or a cell outside 1..81, does nothing.
    void ZifferTippen(i16 Index, i16 d);
    // A clear on cell Index (1..81): the cell loses whatever its caption holds, as the right
    // button clears a digit (colours, font size and Ausschluss stay; the cell is repainted at
    // once; the displays are redrawn when the box is ticked), but without setting KlickSperre
    // and never with the popup. A display cell, empty already, shows its candidates again.
    void FeldLeeren(i16 Index);

    // ---- the state of record as one value, for the undo history
    Aufnahme Aufnehmen() const { return {brett_, stil_, chkHinweise}; }
    // Puts a taken state back: the digits, captions, colours, font sizes and Ausschluss exactly as
    // they were, with the board's model. Taken under the value the check box has now, the board
    // is back exactly as it was shown, its displays and a hint's orange mark included; otherwise
    // the box's own handler shows it as the box says now. Moeglich is as a rebuild leaves it.
    // Nothing else is touched: not the check box, Ziffer, Farbe, the toolbar, the panels,
    // KlickSperre, StatusText or the counters.
    void Zurückholen(const Aufnahme& a);

private:
    // Moeglich as a rebuild leaves it: the kept candidates of cells 1..bis, 0 after them.
    void MoeglichAbbilden(int bis = 81);
    void Sichern(i16 Index);  // snapshot into slot Index
    // The steps of "rekursiv suchen" up to the first that makes no progress, outside hint mode
    // and with the check box off (engine/schritt.cpp). Kurz: for a run whose board is thrown
    // away unless full; true when its last step left out the rules that cannot go on.
    bool Festfahren(bool Kurz = false);
    i16 ErstesLeeresFeld();
    bool Raten(i16 Ebene, i16 Tiefe, i16 Feld, i16 Kandidaten);

    // What a guess and its run to stuck left, kept by the search for its next, deeper pass: the
    // board and the steps the run took. A guess at a level above the last one of a pass is the
    // same guess on the same board as in the pass before, where it was that pass's last level,
    // so the next pass takes its outcome from here instead of running it again. The entries of
    // level 1 are indexed by the digit, those of level 2 by both digits; they hold only during
    // one search. Each form has its own: a copy of a form starts with none, and assigning a
    // form keeps the entries it has (what they hold is of no use outside a search anyway).
    struct Rateergebnis {
        Brett brett;
        long Schritte = 0;
    };
    struct Rategedächtnis {
        std::unique_ptr<Rateergebnis[]> Einträge;  // 9 for level 1, then 81 for level 2
        Rategedächtnis() = default;
        Rategedächtnis(const Rategedächtnis&) {}
        Rategedächtnis& operator=(const Rategedächtnis&) { return *this; }
    };
    Rategedächtnis gedächtnis_;
    std::array<i16, 4> rateweg_{};  // the digit guessed at each level of the current pass
    // The cell and the digit of the last guess of the search whose run ended short (Festfahren
    // with Kurz) with nothing after it that rebuilt Moeglich; cell 0 when there is none.
    i16 kurzFeld_ = 0;
    i16 kurzZiffer_ = 0;

    Brett brett_;
    std::array<Darstellung, 82> stil_{};
    alignas(32) Brett::Kandidatentafel moeglich_{};  // cells 1..81; the rest stays 0
    // Snapshot slots 1..3 (captions, exclusions and their model) at sicher_[0..2]: only those
    // written so far; a slot beyond holds the empty board, as every slot does at start-up. So
    // starting a puzzle copies no slot.
    std::vector<Brett> sicher_;
    unsigned long anfänge_ = 0;
};

}  // namespace zahlino
