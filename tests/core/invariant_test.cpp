// Long random sequences of handlers: clicks with every digit and colour, the right button and the
// popup (a desktop that picks at random), the popup's commands, steps, hints, searches, loads of
// odd and clashing numbers, "neu", the check box both ways, the toolbar, direct strikes and
// placements, snapshots. After every handler the board's kept model is what the captions and the
// exclusions give; wherever the handler has just rebuilt the Moeglich table, the table is what a
// rebuild gives; and wherever it has just redrawn the displays, every empty cell shows its
// candidates.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>

#include "files/puzzledatei.h"
#include "hilfe.h"
#include "view/anzeige.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

namespace fs = std::filesystem;

// What a handler promises about the Moeglich table and the displays when it returns.
struct Zusage {
    // With no flag set, Prüfen still checks the kept model and the hint mode, but says nothing
    // about the table or the displays.
    bool Frisch = false;       // the table is a rebuild of the board as it is now
    bool Gezeichnet = false;   // every empty cell shows its candidates (the box is ticked)
    bool AlterStand = false;   // the table is a rebuild of the board before the handler
    bool OhneAnzeige = false;  // no caption longer than one character is left
    int Markiert = 0;          // the hint's target, orange instead of light green
};

// Drives one form through a chain of random handlers. Weiter notes the table before the handler,
// Handler runs one and predicts its outcome as a Zusage, and Prüfen compares the form with that
// prediction. Choices are drawn from the seeded z, so the seed in a failure message names the
// sequence to repeat.
class Zufallslauf {
public:
    // The two callbacks hold this, so the object has to stay where it was built. The puzzle file
    // must give at least one line, because the first one is set up here and Ladezahlen draws from
    // the list by its size.
    Zufallslauf(unsigned Saat, const fs::path& Ordner) : z(Saat), Ordner(Ordner) {
        Rätsel = Daten("gemischt.txt");
        p.Wähle = [this](const PopupMenü& m) { return Popupwahl(m); };
        // Runs whenever the form lets pending events through; about one time in four it clicks a
        // cell from 1 to 81 in the middle of another handler.
        p.Ereignisse = [this] {
            // A cell click queued while a digit button is pressed.
            if (Zahl(4) == 0) f.lblFeld_Click(static_cast<i16>(1 + Zahl(81)));
        };
        f.Arbeitsverzeichnis = Ordner;
        Aufstellen(f, Rätsel[0]);
    }

    // One random handler; returns its description, or the first broken promise.
    std::string Weiter(std::string& Fehler) {
        // Both snapshots must precede the handler: Vorher is what a rebuild would have given,
        // VorherMoeglich is what the table really held. The two differ when the table was already
        // behind the board.
        Vorher = Kandidaten(f);
        VorherMoeglich = MoeglichTabelle(f);
        Zusage zu;
        const std::string Was = Handler(zu);
        Fehler = Prüfen(zu);
        return Was;
    }

    const Formular& Form() const { return f; }

private:
    // A number from 0 to n - 1; n must not be 0.
    unsigned Zahl(unsigned n) { return static_cast<unsigned>(z() % n); }
    // About one draw in twenty gives -2 to 82, so that indices off the board (-2, -1, 0, 82) reach
    // the handlers too; the others give 1 to 81.
    i16 Feld() { return static_cast<i16>(Zahl(20) == 0 ? static_cast<int>(Zahl(85)) - 2 : 1 + static_cast<int>(Zahl(81))); }

    // Answers the popup and keeps both the menu shown and the choice made, from which Handler
    // works out afterwards whether the command took effect. The digit runs from 0 to 10, so
    // invalid ones occur as well.
    PopupWahl Popupwahl(const PopupMenü& m) {
        Gezeigt = m;
        PopupWahl w;
        w.art = static_cast<PopupWahl::Art>(Zahl(4));
        w.Ziffer = static_cast<i16>(Zahl(11));
        // Mostly an item that is shown.
        if (Zahl(4) != 0 && (w.art == PopupWahl::Ausschließen || w.art == PopupWahl::Einschließen)) {
            const auto& sichtbar = w.art == PopupWahl::Ausschließen ? m.mnuAusschließen : m.mnuEinschließen;
            // Looks for a shown item from a random start, wrapping from 9 to 1: a start at 8 tries
            // 8, 9, 1 and so on up to 7. If no item is shown, the digit drawn above stays.
            for (int k = 1 + static_cast<int>(Zahl(9)), n = 0; n < 9; ++n, k = k % 9 + 1)
                if (sichtbar[static_cast<std::size_t>(k)]) {
                    w.Ziffer = static_cast<i16>(k);
                    break;
                }
        }
        Gewählt = w;
        return w;
    }

    // Numbers of a load: a puzzle of the collection, with some odd numbers and clashing digits.
    Zahlenfeld Ladezahlen() {
        Zahlenfeld n = Zahlen(Rätsel[Zahl(static_cast<unsigned>(Rätsel.size()))]);
        const i16 Seltsam[] = {10, -1, 32767, -32768, 0, 5};
        // Up to seven odd numbers, then up to three digits that may clash with the puzzle; the
        // same cell can be hit more than once.
        for (int k = static_cast<int>(Zahl(8)); k > 0; --k) n[1 + Zahl(81)] = Seltsam[Zahl(6)];
        for (int k = static_cast<int>(Zahl(4)); k > 0; --k) n[1 + Zahl(81)] = static_cast<i16>(1 + Zahl(9));
        return n;
    }

    bool Beschriftungwechsel(int i, const Beschriftung& alt) const { return !(f.lblFeld(i).Caption == alt); }

    // Picks one of 22 equally likely cases, so steps (four cases) and clicks (three) come up most.
    // The tick is read before the handler runs, because the handler may change it. A branch that
    // leaves zu untouched promises nothing about table or displays.
    std::string Handler(Zusage& zu) {
        const i16 chk = f.chkHinweise;
        const std::string Kästchen = chk ? " [ticked]" : "";
        switch (Zahl(22)) {
        case 0:
        case 1:
        case 2: {
            const i16 i = Feld();
            // Lock and caption are noted before the click, since the click can change both. A
            // locked click gets no promise.
            const bool Sperre = f.KlickSperre == 1;
            const Beschriftung alt = i >= 1 && i <= 81 ? f.lblFeld(i).Caption : Beschriftung{};
            f.lblFeld_Click(i);
            if (!Sperre && i >= 1 && i <= 81) {
                // Whether the click took effect is read from the caption. If it changed, a ticked
                // box means rebuilt and redrawn, while an unticked box leaves the table at the
                // board before the click. If it did not change, the table must fit the present
                // board.
                const bool gesetzt = Beschriftungwechsel(i, alt);
                zu.Frisch = !gesetzt || chk;
                zu.Gezeichnet = gesetzt && chk;
                zu.AlterStand = gesetzt && !chk;
            }
            return "click " + std::to_string(i) + " with " + std::to_string(f.Ziffer) + Kästchen;
        }
        case 3:
        case 4: {
            const i16 i = Feld();
            const int Knopf = Zahl(5) == 0 ? 1 : 2;
            // A caption longer than one character is a candidate display, and there the right
            // button opens the popup; on other cells it clears. This must be read before the call.
            const bool Anzeige = i >= 1 && i <= 81 && f.lblFeld(i).Caption.Länge() > 1;
            // Emptied first, so that a choice from an earlier popup is not taken for this one.
            Gewählt = {};
            f.lblFeld_MouseDown(i, Knopf);
            if (Knopf == 2 && i >= 1 && i <= 81) {
                if (!Anzeige) {
                    zu.Frisch = zu.Gezeichnet = chk;
                    return "right button clears " + std::to_string(i) + Kästchen;
                }
                const i16 k = Gewählt.Ziffer;
                // Guards the two lookups below, since the drawn digit can be 0 or 10.
                const bool gilt = k >= 1 && k <= 9;
                // An exclude or include counts as carried out when its item was visible in the
                // menu; a choice of a hidden item promises nothing.
                const bool ausgeführt =
                    (Gewählt.art == PopupWahl::Ausschließen && gilt && Gezeigt.mnuAusschließen[static_cast<std::size_t>(k)]) ||
                    (Gewählt.art == PopupWahl::Einschließen && gilt && Gezeigt.mnuEinschließen[static_cast<std::size_t>(k)]);
                // Deleting all exclusions rebuilds the table even with the box unticked; excluding
                // or including one digit rebuilds it when the box is ticked. Unticked, "delete
                // all" therefore gives Frisch without Gezeichnet.
                if (Gewählt.art == PopupWahl::AlleLöschen) zu.Frisch = true;
                if (ausgeführt || Gewählt.art == PopupWahl::AlleLöschen) zu.Gezeichnet = chk, zu.Frisch = zu.Frisch || chk;
                if (ausgeführt && !chk) Gestrichen = i;  // the command patches the cell's entry
                return "popup on " + std::to_string(i) + ": choice " + std::to_string(Gewählt.art) + " digit " +
                       std::to_string(k) + Kästchen;
            }
            return "mouse down " + std::to_string(i) + " button " + std::to_string(Knopf);
        }
        case 5: {
            // Calls the commands without a popup before them, so there is no menu to consult: a
            // cell on the board and, for the two digit commands, a digit from 1 to 9 are enough
            // for a promise.
            f.PopupFeld = Feld();
            const i16 k = static_cast<i16>(Zahl(11));
            const int Art = static_cast<int>(Zahl(3));
            const bool gilt = f.PopupFeld >= 1 && f.PopupFeld <= 81;
            if (Art == 0) f.mnuAusschließen_Click(k);
            if (Art == 1) f.mnuEinschließen_Click(k);
            if (Art == 2) f.mnuAusschlüsseLöschen_Click();
            if (gilt && (Art == 2 || (k >= 1 && k <= 9))) {
                zu.Frisch = Art == 2 || chk;
                zu.Gezeichnet = chk;
                if (Art != 2 && !chk) Gestrichen = f.PopupFeld;
            }
            return "popup command " + std::to_string(Art) + " digit " + std::to_string(k) + " on " +
                   std::to_string(f.PopupFeld) + Kästchen;
        }
        case 6: {
            // Gives button numbers from -1 to 16.
            const int Knopf = static_cast<int>(Zahl(18)) - 1;
            f.Toolbar1_ButtonClick(Knopf);
            return "toolbar " + std::to_string(Knopf);
        }
        case 7: {
            void (Formular::*Farben[])() = {&Formular::cmdGrün_Click, &Formular::cmdGelb_Click, &Formular::cmdBlau_Click,
                                            &Formular::cmdRot_Click,  &Formular::cmdRosa_Click, &Formular::cmdGrau_Click};
            (f.*Farben[Zahl(6)])();
            if (Zahl(8) == 0) f.Ziffer = static_cast<i16>(Zahl(2) ? 0 : 10);  // no digit: the click beeps
            return "colour";
        }
        case 8:
        case 9:
        case 10:
        case 11: {
            const Schritt s = f.cmdLösen_Click();
            zu.Frisch = zu.Gezeichnet = chk;
            return "step: rule " + std::to_string(s.Regel) + " cell " + std::to_string(s.Ziel) + Kästchen;
        }
        case 12: {
            const Schritt s = f.cmdHinweis_Click();
            zu.Frisch = zu.Gezeichnet = chk;
            // Prüfen expects this cell in orange if it is still empty.
            zu.Markiert = s.Ziel;
            return "hint: rule " + std::to_string(s.Regel) + " cell " + std::to_string(s.Ziel) + Kästchen;
        }
        case 13: {
            if (Zahl(3) == 0) return "no search";  // searches are the slow handler
            // Sets the click lock at random; after an ordinary search it is expected to be 0
            // either way.
            f.KlickSperre = static_cast<i16>(Zahl(2));
            const bool verschachtelt = Zahl(10) == 0;
            // Poses as a search already running. The call then is expected to remove the displays
            // rather than search, and the flag is taken back by hand below.
            if (verschachtelt) f.SucheAktiv = 1;
            const i16 Ziffer = f.Ziffer;
            const Farbwert Farbe = f.Farbe;
            f.cmdRekursiv_Click();
            if (!verschachtelt) {
                zu.Frisch = zu.Gezeichnet = chk;
                // A Zusage has no place for form scalars, so a mismatch goes through Nebenfehler,
                // which Prüfen reports first.
                if (f.SucheAktiv != 0 || f.Ziffer != Ziffer || f.Farbe != Farbe || f.chkHinweise != chk || f.KlickSperre != 0)
                    Nebenfehler = "the search did not restore its form scalars";
            } else {
                zu.OhneAnzeige = chk == 1;  // the box is unticked by its own handler
                f.SucheAktiv = 0;
            }
            return std::string(verschachtelt ? "nested " : "") + "search" + Kästchen;
        }
        case 14:
        case 15: {
            f.Übernehmen(Ladezahlen());
            zu.Frisch = zu.Gezeichnet = chk;
            return "load" + Kästchen;
        }
        case 16: {
            if (Zahl(2)) {
                f.Starten(Ladezahlen());
                return "start";
            }
            // The bad file has a word as its third entry. A failed load promises nothing about the
            // table, but the kept model must still agree with the captions.
            const fs::path Datei = Ordner / (Zahl(2) ? "gut.dat" : "schlecht.dat");
            const bool gut = f.Laden(Datei).empty();
            zu.Frisch = zu.Gezeichnet = gut && chk;
            return "load file " + Datei.filename().string() + Kästchen;
        }
        case 17: {
            f.cmdLöschen_Click();
            return "neu";
        }
        case 18: {
            const i16 Wert = static_cast<i16>(Zahl(2));
            // Promises hang on the change, not the value: 0 to 1 rebuilds and draws, 1 to 0 leaves
            // no display behind, and setting the value it already has is left open.
            f.chkHinweise_Setzen(Wert);
            if (Wert == 1 && chk == 0) zu.Frisch = zu.Gezeichnet = true;
            if (Wert == 0 && chk == 1) zu.OhneAnzeige = true;
            return "check box " + std::to_string(Wert);
        }
        case 19: {
            const i16 i = static_cast<i16>(1 + Zahl(81));
            if (Zahl(2)) {
                const i16 d = static_cast<i16>(1 + Zahl(9));
                const Beschriftung alt = f.lblFeld(i).Caption;
                // A direct placement does not rebuild: if the caption changed, the table still
                // shows the board before it.
                f.Setzen(i, d);
                const bool gesetzt = Beschriftungwechsel(i, alt);
                zu.Frisch = !gesetzt;
                zu.AlterStand = gesetzt;
                return "Setzen " + std::to_string(d) + " on " + std::to_string(i);
            }
            // 1022 has bits 1 to 9 set, one for each digit, so the mask can be any set of digits,
            // including none.
            const i16 m = static_cast<i16>(z() & 1022);
            f.Streichen(i, m);
            Gestrichen = i;
            return "Streichen " + Ziffernliste(m) + " on " + std::to_string(i);
        }
        case 20: {
            if (Zahl(2)) {
                f.MatrixFüllen();
            } else {
                f.gelöst();
            }
            zu.Frisch = true;
            return "rebuild";
        }
        default: {
            const i16 k = static_cast<i16>(1 + Zahl(3));
            f.Wiederherstellen(k);
            return "restore slot " + std::to_string(k);
        }
        }
    }

    // Returns the first broken promise, or "" if all hold. The kept model is checked before the
    // table and the displays, so that a fault in it is named first.
    std::string Prüfen(const Zusage& zu) {
        // Reads the message and empties it in one go.
        if (!Nebenfehler.empty()) return std::exchange(Nebenfehler, {});
        if (f.Hinweismodus != 0) return "hint mode left on";
        if (std::string e = Modellfehler(f.Modell()); !e.empty()) return "kept model: " + e;
        const auto k = Kandidaten(f);
        const auto m = MoeglichTabelle(f);
        auto Tabelle = [&](const std::array<i16, 82>& soll, const char* was) -> std::string {
            for (int i = 1; i <= 81; ++i)
                if (m[static_cast<std::size_t>(i)] != soll[static_cast<std::size_t>(i)])
                    return std::string("Moeglich of cell ") + std::to_string(i) + " is " +
                           Ziffernliste(m[static_cast<std::size_t>(i)]) + ", " + was + " gives " +
                           Ziffernliste(soll[static_cast<std::size_t>(i)]);
            return {};
        };
        if (zu.Frisch)
            if (std::string e = Tabelle(k, "a rebuild"); !e.empty()) return e;
        if (zu.AlterStand)
            if (std::string e = Tabelle(Vorher, "a rebuild before the handler"); !e.empty()) return e;
        // Compares with the table as it was, not with a rebuild, because the table may already
        // have been behind the board.
        if (Gestrichen != 0) {
            // A strike, or a popup command without a redraw, patches its cell's entry and no other.
            auto soll = VorherMoeglich;
            const int i = Gestrichen;
            // The patch can take digits away but not bring any back: an entry of 2, 5, 7 (164)
            // with 5 excluded (32) becomes 2, 7 (132), and including 5 again leaves it at 2, 7.
            soll[static_cast<std::size_t>(i)] = static_cast<i16>(soll[static_cast<std::size_t>(i)] & ~f.Ausschluss(i));
            // Cleared before the comparison can return, so that the next handler is not measured
            // against this strike.
            Gestrichen = 0;
            if (std::string e = Tabelle(soll, "the strike's patch"); !e.empty()) return e;
        }
        if (zu.Gezeichnet) {
            if (f.chkHinweise != 1) return "the box is not ticked";
            for (int i = 1; i <= 81; ++i) {
                const Zelle c = f.lblFeld(i);
                if (TextZiffer(c.Caption) != 0) continue;
                // Markiert is 0 except after a hint with a target, and 0 matches no cell, so light
                // green is then expected throughout.
                const Farbwert Hinten = i == zu.Markiert ? Palette::cmdOrange : Palette::cmdHellGrün;
                if (!(c.Caption == Beschriftung::Anzeige(k[static_cast<std::size_t>(i)])) || c.BackColor != Hinten ||
                    c.ForeColor != Palette::cmdBlau || c.FontSize != SchriftMöglich)
                    return "cell " + std::to_string(i) + " does not show its candidates " +
                           Ziffernliste(k[static_cast<std::size_t>(i)]);
            }
        }
        if (zu.OhneAnzeige) {
            for (int i = 1; i <= 81; ++i)
                if (f.lblFeld(i).Caption.Länge() > 1) return "cell " + std::to_string(i) + " keeps a long caption";
        }
        return {};
    }

    std::mt19937 z;
    fs::path Ordner;
    std::vector<std::string> Rätsel;
    // Must stand before f, which is built on it: members are created in this order and destroyed
    // in reverse.
    FakePlattform p;
    Formular f{p};
    PopupMenü Gezeigt;
    PopupWahl Gewählt;
    std::array<i16, 82> Vorher{}, VorherMoeglich{};
    // The cell whose entry the last handler patched, 0 for none.
    int Gestrichen = 0;
    std::string Nebenfehler;
};

// Gives the test a folder of its own with one readable and one unreadable number file; the random
// part of its name keeps parallel runs apart.
class Invariante : public ::testing::Test {
protected:
    void SetUp() override {
        Ordner = fs::temp_directory_path() / ("zahlino-invariante-" + std::to_string(std::random_device{}()));
        fs::create_directories(Ordner);
        // Numbers above 9, negative ones and a clashing pair of 5s, then 73 empty cells.
        std::string Text = "10 -1 5 5 0 32767 -32768 9\r\n";
        // The first line holds 8 numbers, and these 73 make up the 81 of a board.
        for (int k = 0; k < 73; ++k) Text += " 0 \r\n";
        // The unnamed stream closes at the end of the statement, so the file is complete when it
        // is read back below.
        std::ofstream(Ordner / "gut.dat") << Text;
        std::ofstream(Ordner / "schlecht.dat") << "1 2 drei";
        Zahlenfeld z{};
        ASSERT_EQ(ZahlenLesen(Ordner / "gut.dat", z), "");
    }
    void TearDown() override {
        std::error_code ec;
        // The form with the error code does not throw, so a folder that cannot be removed does not
        // fail the test.
        fs::remove_all(Ordner, ec);
    }
    fs::path Ordner;
};

// Runs up to 12 seeds of 4000 handlers, with a fresh form for each seed, and stops at the first
// broken promise with the seed, the handler's number, the last handlers and the board.
TEST_F(Invariante, HoldsAfterEveryHandlerOfLongRandomSequences) {
    // Bounded by time as well as by count, so that a slow build (sanitizers) still ends soon.
    const auto Ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    long Handler = 0;
    for (unsigned Saat = 1; Saat <= 12; ++Saat) {
        Zufallslauf l(Saat, Ordner);
        std::deque<std::string> Verlauf;
        for (int n = 0; n < 4000; ++n) {
            std::string Fehler;
            Verlauf.push_back(l.Weiter(Fehler));
            // Keeps the last 12 descriptions, the failing handler included, since its own was
            // added just before.
            if (Verlauf.size() > 12) Verlauf.pop_front();
            ++Handler;
            if (!Fehler.empty()) {
                std::string v;
                for (const auto& s : Verlauf) v += "  " + s + "\n";
                FAIL() << "seed " << Saat << ", handler " << n + 1 << ": " << Fehler << "\nlast handlers:\n"
                       << v << Bild(l.Form());
            }
        }
        // The time is checked between seeds, so a seed that has begun runs to its end and the
        // first one alone gives 4000 handlers, well above the minimum below.
        if (std::chrono::steady_clock::now() > Ende) break;
    }
    EXPECT_GT(Handler, 1500);
}

}  // namespace
