// The form state of the main window: the 81 cell records and the exclusion masks (the state
// of record), the grid model derived from them, the form-level flags, and every handler of the
// program. The handlers are defined in the folder of their subsystem:
//
//   model/   MatrixFüllen, BitCount, BC, BitsZählen, gelöst
//   engine/  cmdLösen_Click, cmdHinweis_Click, Setzen, Streichen, the 19 rules
//   view/    zeigen, the check box, the toolbar, colour buttons, cell clicks, popup, "neu"
//   search/  cmdRekursiv_Click, Suchen, Wiederherstellen
//   files/   the open and save panels, load and save
//
// Nothing here knows about a window toolkit. What the core needs from the desktop goes through
// the small interface Plattform below.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/tabellen.h"
#include "model/zelle.h"

namespace zahlino {

// ---- what a step did -----------------------------------------------------------------------

enum class Wirkung : std::uint8_t {
    Keine,           // no rule fired
    Platziert,       // a placement rule wrote its digit
    Abgelehnt,       // a placement rule fired but Setzen refused the digit
    Gestrichen,      // an elimination rule struck the mask from the target
    HinweisSetzen,   // hint mode: a placement rule marked its target
    HinweisStreichen // hint mode: an elimination rule marked its target
};

struct Schritt {
    i16 Regel = 0;  // 1..19, 0 when no rule fired
    i16 Ziel = 0;   // target cell 1..81
    i16 Wert = 0;   // digit (rules 1-7) or digit mask (rules 8-19)
    Wirkung Art = Wirkung::Keine;
    bool operator==(const Schritt&) const = default;
};

// ---- the cell popup ----------------------------------------------------------------------------

// Visibility of the items of mnuPopup. Index 1..9 of the two arrays is the digit.
struct PopupMenü {
    std::array<bool, 10> mnuAusschließen{false, true, true, true, true, true, true, true, true, true};
    bool mnuStrich = true;
    std::array<bool, 10> mnuEinschließen{};  // hidden until the first popup
    bool mnuStrich3 = false;                 // hidden until the first popup
    bool mnuAusschlüsseLöschen = true;
};

struct PopupWahl {
    enum Art : std::uint8_t { Keine, Ausschließen, Einschließen, AlleLöschen };
    Art art = Keine;
    i16 Ziffer = 0;  // 1..9 for Ausschließen / Einschließen
};

// ---- the desktop, as far as the core needs it ---------------------------------------------------

class Plattform {
public:
    virtual ~Plattform() = default;
    virtual void Piep() {}                                   // the system beep
    virtual void EreignisseVerarbeiten() {}                  // process pending events once
    virtual void ZelleSofortZeichnen(i16 /*Index*/) {}       // repaint one label at once
    virtual PopupWahl PopupZeigen(const PopupMenü&) { return {}; }  // modal, at the pointer
    virtual void AdresseÖffnen(const std::string& /*Adresse*/) {}
};

// ---- counters of a search, read by the tool and the tests -------------------------------------

struct Zähler {
    long Schritte = 0;      // calls of cmdLösen_Click
    long Rateversuche = 0;  // calls of lblFeld_Click made by Suchen
};

// ---- the open and save panels ------------------------------------------------------------------

struct Dateiliste {
    std::vector<std::string> Einträge;  // names only, sorted
    int ListIndex = -1;                 // selected entry, -1 for none
};

enum class Abbruchknopf : std::uint8_t { cmdAbbrechen, cmdAbbrechen2 };

// ---- the form ----------------------------------------------------------------------------------

class Formular {
public:
    Formular();
    explicit Formular(Plattform& p) : Formular() { plattform = &p; }

    // State of record.
    std::array<Zelle, 82> lblFeld{};      // 1..81
    std::array<i16, 82> Ausschluss{};     // 1..81

    // Grid model (caches of the captions and Ausschluss).
    std::array<i16, 82> FeldBit{};
    std::array<i16, 10> Zeile{};
    std::array<i16, 10> Spalte{};
    std::array<i16, 10> Block{};
    std::array<i16, 82> Moeglich{};
    std::array<i16, 82> MoeglichAnzahl{};
    std::array<i16, 10> Anzahl{};
    std::array<i16, 10> AnzahlKopie{};
    std::array<i16, 4> Gruppe{};
    // Step scratch: the last empty cell of each row, column and box in its scan order, 0 for none.
    std::array<i16, 10> LetzteLeereZeile{}, LetzteLeereSpalte{}, LetzteLeereBlock{};
    // Set by the step just before Setzen when the model already holds exactly what MatrixFüllen
    // would build from the current captions (after rule 4 has run to its end), so that Setzen
    // can skip the rebuild. Setzen clears it.
    bool ModellFrisch = false;

    // Form-level scalars.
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

    // Toolbar1: pressed state of the check-style buttons 7..15 (digits 1..9).
    std::array<bool, 16> ToolbarGedrückt{};
    PopupMenü mnuPopup;

    // Snapshot slots of the search, [cell 0..81][slot 1..3]. The exclusion masks are kept as
    // their values; the decimal text they would be written as reads back to the same value.
    std::array<std::array<std::u16string, 4>, 82> SicherText{};
    std::array<std::array<i16, 4>, 82> SicherAusschluss{};

    Zähler zähler;

    // Open and save panels.
    std::filesystem::path Arbeitsverzeichnis;  // empty: the process's working directory
    bool fraÖffnen_Visible = false;
    bool fraSpeichern_Visible = false;
    Dateiliste filOpen;
    Dateiliste filListe;
    std::string txtSpeichern = "ZAHLINO.dat";
    Abbruchknopf Abbrechen = Abbruchknopf::cmdAbbrechen2;
    std::string Dateimeldung;  // German message of the last failed load or save, "" otherwise

    Plattform* plattform;

    // ---- start-up (Load handler of the main window, the parts that concern the state)
    void Form_Load();  // Ziffer 1, Farbe = cmdGrau, button "1" pressed

    // ---- grid model
    void MatrixFüllen();
    void BitCount(i16 Wert);
    i16 BC() const;
    void BitsZählen();
    bool gelöst();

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

    // Load a puzzle file into the board, or save the board. "" on success, otherwise a German
    // message; a refused load changes nothing.
    std::string Laden(const std::filesystem::path& Datei);
    std::string Speichern(const std::filesystem::path& Datei) const;
    // The board part of a load, for numbers already read (Zahlen[1..81]): SucheAktiv off, all
    // exclusions cleared, captions and colours written, zeigen when the check box is ticked.
    void Übernehmen(const std::array<i16, 82>& Zahlen);

private:
    void Sichern(i16 Index);  // snapshot into slot Index
};

}  // namespace zahlino
