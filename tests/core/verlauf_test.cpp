// The undo history: which commands make an entry, what undo and redo bring back, the redo branch,
// the check box switched in between, the bound, and long random runs undone and redone to the
// end with the kept model checked at every point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "files/puzzledatei.h"
#include "hilfe.h"
#include "view/anwendung.h"
#include "view/toolbar.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

namespace fs = std::filesystem;
// The button number that lblFeld_MouseDown is given for a right click.
constexpr int Rechts = 2;

// What undo must bring back: every label and every exclusion mask.
struct Brettbild {
    // Indexed by cell number 1..81, hence 82 elements.
    std::array<Zelle, 82> Zellen;
    std::array<i16, 82> Ausschluss;
    // The defaulted comparison takes in element 0 and both arrays in full, so a wrong mask counts
    // as a difference even when the labels look the same.
    bool operator==(const Brettbild&) const = default;
};
Brettbild BrettbildVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f)}; }

// One user command, as the shell runs it.
void Befehl(Anwendung& a, const std::function<void()>& Handler) {
    // Only board changes made between these two calls can become a history entry. The tests rely
    // on that: what they set up outside this helper must leave nothing to undo.
    a.BefehlBeginnen();
    Handler();
    a.BefehlBeenden();
}

// "" when the kept model is a rebuild of the captions and the Moeglich table is as a rebuild
// leaves it; otherwise the first difference.
std::string Modellprüfung(const Formular& f) {
    // The model is checked against the captions first, because the loop below uses the model's
    // candidates as the yardstick for the Moeglich table.
    std::string m = Modellfehler(f.Modell());
    if (!m.empty()) return m;
    for (int i = 1; i <= 81; ++i)
        if (f.Moeglich(i) != f.Modell().Kandidaten(i)) return "Moeglich of cell " + std::to_string(i);
    return {};
}

// "" when the empty cells are shown as the check box says: ticked, every cell without a digit
// shows its candidates in the display's colours; not ticked, no display is left.
std::string Anzeigeprüfung(const Formular& f) {
    // Cells that hold a digit are not examined when the box is ticked; with the box unticked every
    // cell is tested for a leftover display.
    for (int i = 1; i <= 81; ++i) {
        const Zelle z = f.lblFeld(i);
        const bool Anzeige = z.Caption.art() == Beschriftung::Art::Anzeige;
        if (f.chkHinweise == 0 && Anzeige) return "display left in cell " + std::to_string(i);
        if (f.chkHinweise == 1 && f.Modell().Ziffer(i) == 0) {
            if (!(z.Caption == Beschriftung::Anzeige(f.Modell().Kandidaten(i))))
                return "no display of the candidates in cell " + std::to_string(i);
            // The expected cell borrows the caption of the actual one, so only the two colours and
            // the font size can make this comparison fail; the caption was settled just above.
            if (!(Zelle{z.Caption, Palette::cmdHellGrün, Palette::cmdBlau, SchriftMöglich} == z))
                return "display colours in cell " + std::to_string(i);
        }
    }
    return {};
}

// The test data is read on the first call and kept for the whole run, so the returned reference
// stays valid and every test indexes the same list.
const std::vector<std::string>& Rätsel() {
    static const std::vector<std::string> r = Daten("gemischt.txt");
    return r;
}

// The first cell without a digit that has two candidates or more, so that a click places the
// selected digit whether the display is on or off.
int ErstesLeeres(const Formular& f) {
    for (int i = 1; i <= 81; ++i)
        if (f.Modell().Ziffer(i) == 0 && Ziffernzahl(static_cast<std::uint16_t>(f.Modell().Kandidaten(i))) >= 2)
            return i;
    // 0 is no cell number. The callers use the result unchecked, so they need a board on which
    // such a cell is left.
    return 0;
}
int ErsteZiffer(const Formular& f) {
    // The search ends at 80 so that the result plus one is still a cell of the grid: the Backspace
    // case puts the cursor there.
    for (int i = 1; i <= 80; ++i)
        if (f.Modell().Ziffer(i) != 0) return i;
    return 0;
}
// Bit d of a mask stands for digit d, so the lowest set bit is the smallest digit: the mask for 4
// and 7 is 16 + 128 = 144 and gives 4. The mask must not be empty.
i16 Kleinster(i16 Maske) { return static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(Maske))); }

// A puzzle run by single steps up to the first step that strikes candidates.
Formular VorEinemStreichen() {
    // Each puzzle is played until a step strikes, or until a step does something other than place
    // a digit, in which case the next puzzle is tried.
    for (const std::string& r : Rätsel()) {
        Formular g;
        Aufstellen(g, r);
        for (int n = 0; n < 200; ++n) {
            // The step is tried on a copy, so when it turns out to strike candidates, g is still
            // the board before it and can be returned. A placing step is accepted by copying h
            // back.
            Formular h = g;
            const Schritt s = h.cmdLösen_Click();
            if (s.Art == Wirkung::Gestrichen) return g;
            if (s.Art != Wirkung::Platziert) break;
            g = h;
        }
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // here and an empty board goes back to the caller.
    ADD_FAILURE() << "no puzzle of the test data strikes";
    return {};
}

// A command of every kind that changes the board, on cell Feld (ErstesLeeres) where it needs one.
struct Befehlsfall {
    const char* Name;
    bool NurMitAnzeige;  // the popup opens on a candidate display only
    // Runs outside the command bracket and before the picture to compare with is taken, so its
    // changes are part of the starting board. It may be empty; the caller tests for that.
    std::function<void(Anwendung&, FakePlattform&, int Feld)> Vorbereiten;
    // The command itself, run inside the bracket; it has to change the board and yield exactly one
    // entry.
    std::function<void(Anwendung&, int Feld)> Handler;
};

const std::vector<Befehlsfall>& AlleBefehle() {
    // Replaces the whole board, so the cell number worked out before it no longer fits. The cases
    // that use it ignore their cell argument for that reason.
    const auto Streichen = [](Anwendung& a, FakePlattform& p, int) {
        // The check box state is part of the form that is about to be overwritten, so it is saved
        // here and set again on the new board.
        const i16 chk = a.Form().chkHinweise;
        a.Form() = VorEinemStreichen();
        // The replacement board was built without this test's platform, so it has to be attached
        // again before the command runs.
        a.Form().plattform = &p;
        a.Form().chkHinweise_Setzen(chk);
    };
    static const std::vector<Befehlsfall> Fälle = {
        {"click on a cell", false, {},
         [](Anwendung& a, int i) {
             // Taking the digit from the cell's own candidates makes sure that the click places it
             // and the board changes.
             a.Form().Ziffer = Kleinster(a.Form().Modell().Kandidaten(i));
             a.Form().cmdRot_Click();
             a.Form().lblFeld_Click(static_cast<i16>(i));
         }},
        {"typed digit", false, {},
         [](Anwendung& a, int i) {
             // The key works on the cursor's cell, so the cursor has to be set first.
             a.CursorSetzen(static_cast<i16>(i));
             a.TasteZiffer(Kleinster(a.Form().Modell().Kandidaten(i)));
         }},
        {"right button clears a digit", false, {},
         [](Anwendung& a, int) { a.Form().lblFeld_MouseDown(static_cast<i16>(ErsteZiffer(a.Form())), Rechts); }},
        {"key 0 clears", false, {},
         [](Anwendung& a, int) {
             a.CursorSetzen(static_cast<i16>(ErsteZiffer(a.Form())));
             a.TasteLeeren();
         }},
        {"Entf clears", false, {},
         [](Anwendung& a, int) {
             a.CursorSetzen(static_cast<i16>(ErsteZiffer(a.Form())));
             a.TasteEntf();
         }},
        {"Backspace clears", false, {},
         [](Anwendung& a, int) {
             // Backspace steps back before it clears, so the cursor starts one cell after the
             // digit.
             a.CursorSetzen(static_cast<i16>(ErsteZiffer(a.Form()) + 1));
             a.TasteRücktaste();
         }},
        {"popup: exclude", true,
         [](Anwendung& a, FakePlattform& p, int i) {
             // The fake platform gives this answer when the right button opens the popup in the
             // handler.
             p.Wahl = {PopupWahl::Ausschließen, Kleinster(a.Form().Modell().Kandidaten(i))};
         },
         [](Anwendung& a, int i) { a.Form().lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"popup: admit again", true,
         [](Anwendung& a, FakePlattform& p, int i) {
             // The digit is read before the exclusion is set, so that the popup's answer names the
             // very digit that was excluded.
             const i16 d = Kleinster(a.Form().Modell().Kandidaten(i));
             a.Form().AusschlussSetzen(i, Bit[d]);
             // The displays are drawn anew here, so that the picture taken before the command
             // already shows the exclusion.
             a.Form().zeigen();
             p.Wahl = {PopupWahl::Einschließen, d};
         },
         [](Anwendung& a, int i) { a.Form().lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"popup: clear all exclusions", true,
         [](Anwendung& a, FakePlattform& p, int i) {
             const i16 k = a.Form().Modell().Kandidaten(i);
             // Excludes all candidates but the smallest: with 4, 7 and 9 the mask is 16 + 128 +
             // 512 = 656, and without bit 4 it is 640, which is 7 and 9. The cell was chosen with
             // two candidates or more, so there is at least one exclusion to clear.
             a.Form().AusschlussSetzen(i, static_cast<i16>(k & ~Bit[Kleinster(k)]));
             a.Form().zeigen();
             p.Wahl = {PopupWahl::AlleLöschen, 0};
         },
         [](Anwendung& a, int i) { a.Form().lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"step that places", false, {},
         [](Anwendung& a, int) { EXPECT_EQ(a.Form().cmdLösen_Click().Art, Wirkung::Platziert); }},
        {"step that strikes", false, Streichen,
         [](Anwendung& a, int) { EXPECT_EQ(a.Form().cmdLösen_Click().Art, Wirkung::Gestrichen); }},
        {"hint on a placement", false, {},
         [](Anwendung& a, int) { EXPECT_EQ(a.Form().cmdHinweis_Click().Art, Wirkung::HinweisSetzen); }},
        {"hint on a strike", false, Streichen,
         [](Anwendung& a, int) { EXPECT_EQ(a.Form().cmdHinweis_Click().Art, Wirkung::HinweisStreichen); }},
        {"search", false, {}, [](Anwendung& a, int) { a.Form().cmdRekursiv_Click(); }},
        {"neu", false, {}, [](Anwendung& a, int) { a.Form().cmdLöschen_Click(); }},
        {"load", false, {}, [](Anwendung& a, int) { a.Form().Übernehmen(Zahlen(Rätsel()[1])); }},
    };
    return Fälle;
}

}  // namespace

TEST(Verlauf, EveryKindOfCommandIsOneEntryUndoneAndRedoneExactly) {
    for (const Befehlsfall& c : AlleBefehle())
        for (const i16 chk : {0, 1}) {
            // Without the display the right button would not open the popup on this empty cell, so
            // the command could not change anything.
            if (c.NurMitAnzeige && chk == 0) continue;
            SCOPED_TRACE(std::string(c.Name) + (chk ? ", display on" : ", display off"));
            FakePlattform p;
            Anwendung a{p};
    Formular& f = a.Form();
            Aufstellen(f, Rätsel()[0]);
            f.chkHinweise_Setzen(chk);
            const int Feld = ErstesLeeres(f);
            if (c.Vorbereiten) c.Vorbereiten(a, p, Feld);
            const Brettbild Vorher = BrettbildVon(f);
            // Confirms that setting up and preparing left no entry, so the single entry counted
            // below belongs to the command.
            ASSERT_FALSE(a.KannRückgängig());

            Befehl(a, [&] { c.Handler(a, Feld); });
            const Brettbild Nachher = BrettbildVon(f);
            // Without this check a command that did nothing would make the comparisons after undo
            // and redo meaningless.
            ASSERT_NE(Nachher, Vorher) << "the command changes the board";
            EXPECT_EQ(a.Verlauf().Rückschritte(), 1u);
            EXPECT_TRUE(a.KannRückgängig());
            EXPECT_FALSE(a.KannWiederholen());

            // The second round shows that restoring a board leaves the entry itself intact, so it
            // can be used in both directions again.
            for (int Runde = 0; Runde < 2; ++Runde) {
                ASSERT_TRUE(a.Rückgängig());
                EXPECT_EQ(BrettbildVon(f), Vorher);
                EXPECT_EQ(Modellprüfung(f), "");
                EXPECT_FALSE(a.KannRückgängig());
                ASSERT_TRUE(a.Wiederholen());
                EXPECT_EQ(BrettbildVon(f), Nachher);
                EXPECT_EQ(Modellprüfung(f), "");
                EXPECT_FALSE(a.KannWiederholen());
            }
            // Undo and redo work on the board; the check box belongs to the user and must not
            // move.
            EXPECT_EQ(f.chkHinweise, chk);
        }
}

TEST(Verlauf, CommandThatChangesNothingMakesNoEntryAndKeepsTheRedoBranch) {
    struct Fall {
        const char* Name;
        std::function<void(Anwendung&)> Vorbereiten;
        std::function<void(Anwendung&)> Handler;
    };
    // The search fills the board, after which no rule has anything left to place or strike and a
    // second search finds nothing to do.
    const auto Gelöst = [](Anwendung& a) { a.Form().cmdRekursiv_Click(); };
    const std::vector<Fall> Fälle = {
        {"click with a digit that is no candidate", {},
         [](Anwendung& a) {
             const int i = ErstesLeeres(a.Form());
             // 1022 has bits 1 to 9 set, so this picks the smallest digit that is not a candidate:
             // with candidates 4 and 7 (144) the rest is 878, whose lowest bit is 1, so digit 1 is
             // clicked.
             a.Form().Ziffer = Kleinster(static_cast<i16>(~a.Form().Modell().Kandidaten(i) & 1022));
             a.Form().lblFeld_Click(static_cast<i16>(i));
         }},
        {"typed digit that is no candidate", {},
         [](Anwendung& a) {
             // The cell already holds a digit and that same digit is typed. The cursor is set
             // first because the next line reads the cell back through it.
             a.CursorSetzen(static_cast<i16>(ErsteZiffer(a.Form())));
             a.TasteZiffer(static_cast<i16>(a.Form().Modell().Ziffer(a.Cursor())));
         }},
        {"click swallowed by KlickSperre", {},
         [](Anwendung& a) {
             const int i = ErstesLeeres(a.Form());
             // The digit is a real candidate, so the flag set below is the only thing that stops
             // the click.
             a.Form().Ziffer = Kleinster(a.Form().Modell().Kandidaten(i));
             a.Form().KlickSperre = 1;
             a.Form().lblFeld_Click(static_cast<i16>(i));
         }},
        {"colour button", {}, [](Anwendung& a) { a.Form().cmdGelb_Click(); }},
        {"digit button", {}, [](Anwendung& a) { a.Form().Toolbar1_ButtonClick(ErsterZiffernknopf + 4); }},
        {"check box", {}, [](Anwendung& a) { a.Form().chkHinweise_Setzen(static_cast<i16>(1 - a.Form().chkHinweise)); }},
        {"arrow key", {}, [](Anwendung& a) { a.CursorBewegen(1, 1); }},
        {"Entf on an empty cell", {},
         [](Anwendung& a) {
             a.CursorSetzen(static_cast<i16>(ErstesLeeres(a.Form())));
             a.TasteEntf();
         }},
        {"popup closed without a choice",
         [](Anwendung& a) {
             // Without the display, a number from a file opens the popup.
             if (a.Form().chkHinweise == 0) a.Form().Beschriften(ErstesLeeres(a.Form()), Beschriftung::Zahl(10));
         },
         [](Anwendung& a) { a.Form().lblFeld_MouseDown(static_cast<i16>(ErstesLeeres(a.Form())), Rechts); }},
        {"step when no rule fires", Gelöst,
         [](Anwendung& a) { EXPECT_EQ(a.Form().cmdLösen_Click().Art, Wirkung::Keine); }},
        {"hint when no rule fires", Gelöst,
         [](Anwendung& a) { EXPECT_EQ(a.Form().cmdHinweis_Click().Art, Wirkung::Keine); }},
        {"search on a solved board", Gelöst, [](Anwendung& a) { a.Form().cmdRekursiv_Click(); }},
        {"neu on an empty board", [](Anwendung& a) { a.Form().cmdLöschen_Click(); },
         [](Anwendung& a) { a.Form().cmdLöschen_Click(); }},
        {"open panel", {}, [](Anwendung& a) { a.Form().mnuÖffnen_Click(); }},
    };
    for (const Fall& c : Fälle)
        for (const i16 chk : {0, 1}) {
            SCOPED_TRACE(std::string(c.Name) + (chk ? ", display on" : ", display off"));
            FakePlattform p;
            Anwendung a{p};
    Formular& f = a.Form();
            f.Arbeitsverzeichnis = fs::temp_directory_path();
            Aufstellen(f, Rätsel()[0]);
            f.chkHinweise_Setzen(chk);
            if (c.Vorbereiten) c.Vorbereiten(a);
            // An undone command, so that there is a redo branch to keep.
            const Brettbild Anfang = BrettbildVon(f);
            // The colour of one label is enough of a change to make an entry. Undoing it leaves
            // the undo side empty and one entry to redo, which is the state the checks after the
            // handler start from.
            Befehl(a, [&] { f.Stil(1).ForeColor = Palette::cmdRot; });
            ASSERT_TRUE(a.Rückgängig());
            ASSERT_EQ(BrettbildVon(f), Anfang);

            Befehl(a, [&] { c.Handler(a); });
            // Both sides matter: an entry would show up as something to undo, and a history that
            // treated the command as a change would have thrown the redo entry away.
            EXPECT_FALSE(a.KannRückgängig());
            EXPECT_TRUE(a.KannWiederholen());
            // The check box command redraws the displays by design, so its picture may differ
            // although it makes no entry; the others must leave the board exactly as it was.
            if (f.chkHinweise == chk) {
                EXPECT_EQ(BrettbildVon(f), Anfang);
            }
        }
}

TEST(Verlauf, RedrawnDisplaysAloneAreNoChange) {
    // The displays only show the board: a command that does nothing but draw them anew (here
    // over a stale one) makes no entry.
    Anwendung a;
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    f.chkHinweise_Setzen(1);
    const int i = ErstesLeeres(f);
    // A display without any candidate, written directly and outside a command, stands in the way
    // of the correct one until zeigen runs.
    f.Beschriften(i, Beschriftung::Anzeige(0));
    Befehl(a, [&] { f.zeigen(); });
    // Shows that the redraw really replaced the stale display, so the missing entry below is not
    // due to a command that did nothing.
    ASSERT_EQ(f.lblFeld(i).Caption, Beschriftung::Anzeige(f.Modell().Kandidaten(i)));
    EXPECT_FALSE(a.KannRückgängig());
}

TEST(Verlauf, NewCommandCutsTheRedoBranch) {
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    const Brettbild A = BrettbildVon(f);
    Befehl(a, [&] { f.cmdLösen_Click(); });
    const Brettbild B = BrettbildVon(f);
    Befehl(a, [&] { f.cmdLösen_Click(); });
    ASSERT_TRUE(a.Rückgängig());
    ASSERT_TRUE(a.Rückgängig());
    // Two steps were taken and both undone, so the new command has a branch of more than one entry
    // to cut.
    EXPECT_EQ(a.Verlauf().Vorschritte(), 2u);

    // A hint, where the first command was a step, so that the new branch leads to a different
    // board than the old one.
    Befehl(a, [&] { f.cmdHinweis_Click(); });
    const Brettbild C = BrettbildVon(f);
    EXPECT_FALSE(a.KannWiederholen());
    // A redo with nothing to redo reports false and must leave the board alone.
    EXPECT_FALSE(a.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), C);
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(BrettbildVon(f), A);
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), C);
    // If both branches led to the same board, the redo above could not tell the new entry from the
    // old one.
    EXPECT_NE(C, B);
}

TEST(Verlauf, LoadsCanBeUndoneAndTheHistoryGoesOnThroughThem) {
    // The random suffix keeps test runs that happen at the same time out of each other's files.
    const fs::path Ordner = fs::temp_directory_path() / ("zahlino-verlauf-" + std::to_string(std::random_device{}()));
    fs::create_directories(Ordner);
    ASSERT_EQ(Formular{}.Speichern(Ordner / "B.dat"), "");  // an empty board
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    Formular Quelle;
    Aufstellen(Quelle, Rätsel()[2]);
    ASSERT_EQ(Quelle.Speichern(Ordner / "A.dat"), "");

    // Bilder[k] is the board after k commands, so the undo loop can look up what each undo must
    // bring back and the redo loop what each redo must.
    std::vector<Brettbild> Bilder{BrettbildVon(f)};
    // Edits of every kind of state: a painted digit, an exclusion, a hint's mark.
    Befehl(a, [&] {
        const int i = ErstesLeeres(f);
        f.Ziffer = Kleinster(f.Modell().Kandidaten(i));
        f.cmdBlau_Click();
        f.lblFeld_Click(static_cast<i16>(i));
    });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] {
        const int i = ErstesLeeres(f);
        f.AusschlussSetzen(i, Bit[Kleinster(f.Modell().Kandidaten(i))]);
    });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] { f.cmdHinweis_Click(); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] { EXPECT_EQ(f.Laden(Ordner / "A.dat"), ""); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] { f.cmdLösen_Click(); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] { f.Übernehmen(Zahlen(Rätsel()[3])); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(a, [&] { EXPECT_EQ(f.Laden(Ordner / "B.dat"), ""); });
    Bilder.push_back(BrettbildVon(f));
    // A refused load changes nothing and makes no entry.
    Befehl(a, [&] { EXPECT_NE(f.Laden(Ordner / "fehlt.dat"), ""); });
    // Eight pictures were taken, the first before any command, so seven entries are expected; the
    // refused load must not be an eighth.
    EXPECT_EQ(a.Verlauf().Rückschritte(), Bilder.size() - 1);

    // The decrement happens in the condition: with eight pictures the first pass runs with k = 6,
    // the board before the last command, and the last pass with k = 0.
    for (std::size_t k = Bilder.size() - 1; k-- > 0;) {
        ASSERT_TRUE(a.Rückgängig()) << k;
        EXPECT_EQ(BrettbildVon(f), Bilder[k]) << k;
        EXPECT_EQ(Modellprüfung(f), "") << k;
    }
    EXPECT_FALSE(a.Rückgängig());
    for (std::size_t k = 1; k < Bilder.size(); ++k) {
        ASSERT_TRUE(a.Wiederholen()) << k;
        EXPECT_EQ(BrettbildVon(f), Bilder[k]) << k;
        EXPECT_EQ(Modellprüfung(f), "") << k;
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    fs::remove_all(Ordner, ec);
}

TEST(Verlauf, CheckBoxSwitchedBetweenShowsTheBoardAsItSaysNow) {
    // Dann is the box while the commands run, Jetzt further down the opposite state in which they
    // are undone and redone.
    for (const i16 Dann : {0, 1}) {
        SCOPED_TRACE(Dann ? "ticked at the command, unticked at undo" : "unticked at the command, ticked at undo");
        FakePlattform p;
        Anwendung a{p};
    Formular& f = a.Form();
        Aufstellen(f, Rätsel()[0]);
        f.chkHinweise_Setzen(Dann);
        // A cleared digit in paint colour and an exclusion, so that the restore has more than
        // captions to bring back; then the command undone later.
        Befehl(a, [&] {
            a.CursorSetzen(static_cast<i16>(ErstesLeeres(f)));
            f.cmdRosa_Click();
            a.TasteZiffer(Kleinster(f.Modell().Kandidaten(a.Cursor())));
        });
        // A typed digit moves the cursor on by one, so the painted cell is the one before it.
        const int Rosa = a.Cursor() - 1;
        Befehl(a, [&] { f.AusschlussSetzen(ErstesLeeres(f), Bit[Kleinster(f.Modell().Kandidaten(ErstesLeeres(f)))]); });
        const Brettbild Vorher = BrettbildVon(f);
        Befehl(a, [&] { f.cmdLösen_Click(); });
        const Brettbild Nachher = BrettbildVon(f);

        const i16 Jetzt = static_cast<i16>(1 - Dann);
        Befehl(a, [&] { f.chkHinweise_Setzen(Jetzt); });  // no entry, bracketed or not
        // The digit, the exclusion and the step; switching the box adds nothing.
        ASSERT_EQ(a.Verlauf().Rückschritte(), 3u);

        // The undo has to come first, since it takes back the step that the redo then repeats.
        for (const bool Zurück : {true, false}) {
            SCOPED_TRACE(Zurück ? "undo" : "redo");
            ASSERT_TRUE(Zurück ? a.Rückgängig() : a.Wiederholen());
            EXPECT_EQ(f.chkHinweise, Jetzt);
            EXPECT_EQ(Modellprüfung(f), "");
            EXPECT_EQ(Anzeigeprüfung(f), "");
            // Digits, their colours and every exclusion as they were; the empty cells as the box
            // shows them: what switching the box on the board as it was gives.
            Formular Erwartet{p};
            Aufstellen(Erwartet, Rätsel()[0]);
            // The recorded pictures were taken under this box state, so the comparison board
            // starts in it as well, and the call after the loop is then a real switch.
            Erwartet.chkHinweise_Setzen(Dann);
            const Brettbild& b = Zurück ? Vorher : Nachher;
            for (int i = 1; i <= 81; ++i) {
                Erwartet.Beschriften(i, b.Zellen[i].Caption);
                Erwartet.AusschlussSetzen(i, b.Ausschluss[i]);
                // The colours and font size are written last, so the recorded values stand
                // whatever the two calls before them did to the label.
                Erwartet.Stil(i) = {b.Zellen[i].BackColor, b.Zellen[i].ForeColor, b.Zellen[i].FontSize};
            }
            Erwartet.chkHinweise_Setzen(Jetzt);
            EXPECT_EQ(BrettbildVon(f), BrettbildVon(Erwartet));
            // The painted digit was placed before the undone step, so it must keep its colour on
            // both sides.
            EXPECT_EQ(f.lblFeld(Rosa).BackColor, Palette::cmdRosa);
        }
    }
}

TEST(Verlauf, UnderTheSameCheckBoxTheBoardComesBackAsItWasShown) {
    // With the box ticked, the next command's redraw paints over the hint's orange mark; undo
    // brings the mark back, and after "neu" the blank cells come back without displays.
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    f.chkHinweise_Setzen(1);
    Befehl(a, [&] { f.cmdHinweis_Click(); });
    const Brettbild Markiert = BrettbildVon(f);
    // The hint's cell is found by its colour, as the test does not know in advance where the hint
    // falls.
    int Ziel = 0;
    for (int i = 1; i <= 81; ++i)
        if (f.lblFeld(i).BackColor == Palette::cmdOrange) Ziel = i;
    ASSERT_NE(Ziel, 0);
    Befehl(a, [&] { f.cmdLösen_Click(); });
    // The mark has to be gone by now, otherwise finding it after the undo would prove nothing.
    ASSERT_NE(f.lblFeld(Ziel).BackColor, Palette::cmdOrange);
    Befehl(a, [&] { f.cmdLöschen_Click(); });
    const Brettbild Neu = BrettbildVon(f);
    // The first undo takes back the clearing, the second the step, which leads to the board with
    // the hint's mark.
    ASSERT_TRUE(a.Rückgängig());
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(BrettbildVon(f), Markiert);
    EXPECT_EQ(Modellprüfung(f), "");
    ASSERT_TRUE(a.Wiederholen());
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), Neu);
}

TEST(Verlauf, KeepsTheNewestThousandEntries) {
    ASSERT_GE(Befehlsverlauf::Standardgrenze, 1000u);
    const std::size_t Grenze = Befehlsverlauf::Standardgrenze;
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    const int i = ErstesLeeres(f);
    const i16 d = Kleinster(f.Modell().Kandidaten(i));
    // Each command alternately places and clears one digit; after command k the digit stands
    // when k is odd.
    const std::size_t Befehle = Grenze + 7;
    for (std::size_t k = 1; k <= Befehle; ++k)
        Befehl(a, [&] {
            // Set anew for each command, because typing a digit moves the cursor on to the next
            // cell.
            a.CursorSetzen(static_cast<i16>(i));
            if (k % 2) a.TasteZiffer(d);
            else a.TasteEntf();
        });
    EXPECT_EQ(a.Verlauf().Rückschritte(), Grenze);
    // Every kept entry must be usable; only after exactly this many undos is there nothing left.
    for (std::size_t n = 1; n <= Grenze; ++n) ASSERT_TRUE(a.Rückgängig()) << n;
    EXPECT_FALSE(a.KannRückgängig());
    EXPECT_FALSE(a.Rückgängig());
    // Back at the state after command Befehle - Grenze = 7: the digit stands.
    EXPECT_EQ(f.Modell().Ziffer(i), d);
    EXPECT_EQ(Modellprüfung(f), "");
    for (std::size_t n = 1; n <= Grenze; ++n) ASSERT_TRUE(a.Wiederholen()) << n;
    EXPECT_FALSE(a.KannWiederholen());
    EXPECT_EQ(f.Modell().Ziffer(i), d);  // after command 1007
    // Redo refills the undo side without losing an entry.
    EXPECT_EQ(a.Verlauf().Rückschritte(), Grenze);
}

TEST(Verlauf, BracketsNestAndZusatztextBelongsToOneCommand) {
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, Rätsel()[0]);
    // A message from before the command, which opening the outer bracket has to clear.
    a.Mitteilen("die Meldung davor");
    a.BefehlBeginnen();
    EXPECT_EQ(a.Zusatztext(), "");
    a.Mitteilen("Satz des Schritts");
    f.cmdLösen_Click();
    a.BefehlBeginnen();  // a command run from inside another one
    // Opening an inner bracket keeps the text, since it belongs to the outermost command.
    EXPECT_EQ(a.Zusatztext(), "Satz des Schritts");
    f.cmdLösen_Click();
    a.BefehlBeenden();
    // The entry is made when the outermost bracket closes, and undo is refused until then.
    EXPECT_FALSE(a.KannRückgängig());  // still open
    EXPECT_FALSE(a.Rückgängig());
    a.BefehlBeenden();
    EXPECT_EQ(a.Verlauf().Rückschritte(), 1u);  // both steps, one entry
    EXPECT_EQ(a.Zusatztext(), "Satz des Schritts");
    a.BefehlBeenden();  // without a Beginnen: nothing
    EXPECT_EQ(a.Verlauf().Rückschritte(), 1u);

    // From here to the undo, state beside the board is changed; the checks afterwards show that
    // undo leaves it alone and clears only the additional text.
    a.CursorSetzen(40);
    const i16 Cursor = 40;
    f.Ziffer = 3;
    f.KlickSperre = 1;
    f.StatusText = "Ausschluss möglich!";
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(a.Zusatztext(), "");
    EXPECT_EQ(Gitter(f), Rätsel()[0]);
    EXPECT_EQ(a.Cursor(), Cursor);
    EXPECT_EQ(f.Ziffer, 3);
    EXPECT_EQ(f.KlickSperre, 1);
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
}

TEST(Verlauf, RandomCommandsUndoneAndRedoneToTheEnd) {
    for (const unsigned Saat : {1u, 2u, 3u, 4u})
        for (const i16 chk : {0, 1}) {
            SCOPED_TRACE("seed " + std::to_string(Saat) + (chk ? ", display on" : ", display off"));
            // The sequence of mt19937 is fixed by the standard, and reducing it by hand instead of
            // through a library distribution keeps it the same everywhere, so a failing seed can
            // be repeated.
            std::mt19937 z(Saat);
            auto Zahl = [&](int n) { return static_cast<int>(z() % static_cast<unsigned>(n)); };
            FakePlattform p;
            // The popup's answer comes from the same generator as the commands: one of four
            // choices and a digit from 1 to 9, whether or not it suits the cell.
            p.Wähle = [&](const PopupMenü&) {
                const int a = Zahl(4);
                return PopupWahl{static_cast<PopupWahl::Art>(a), static_cast<i16>(1 + Zahl(9))};
            };
            Anwendung a{p};
    Formular& f = a.Form();
            Aufstellen(f, Rätsel()[Saat]);
            f.chkHinweise_Setzen(chk);

            std::vector<Brettbild> Bilder{BrettbildVon(f)};
            // Runs parallel to Bilder: Namen[k] is the command that led from Bilder[k - 1] to
            // Bilder[k].
            std::vector<std::string> Namen{"start"};
            for (int n = 0; n < 250; ++n) {
                std::string Name;
                Befehl(a, [&] {
                    // Drawn for every command, including those that take no cell.
                    const i16 Feld = static_cast<i16>(1 + Zahl(81));
                    switch (Zahl(14)) {
                    case 0: case 1:
                        Name = "click";
                        f.Ziffer = static_cast<i16>(1 + Zahl(9));
                        f.lblFeld_Click(Feld);
                        break;
                    case 2: case 3:
                        Name = "key";
                        a.CursorSetzen(Feld);
                        a.TasteZiffer(static_cast<i16>(1 + Zahl(9)));
                        break;
                    case 4: Name = "right button"; f.lblFeld_MouseDown(Feld, Rechts); break;
                    case 5: Name = "clear key"; a.CursorSetzen(Feld); a.TasteLeeren(); break;
                    case 6: Name = "backspace"; a.CursorSetzen(Feld); a.TasteRücktaste(); break;
                    case 7: case 8: Name = "step"; f.cmdLösen_Click(); break;
                    case 9: Name = "hint"; f.cmdHinweis_Click(); break;
                    case 10: Name = "colour"; f.cmdGrün_Click(); break;
                    case 11:
                        // One in eight of these turns is a search, as it fills the board and
                        // leaves little for the following commands to do; the other turns take a
                        // step.
                        Name = Zahl(8) == 0 ? "search" : "step";
                        if (Name == "search") f.cmdRekursiv_Click();
                        else f.cmdLösen_Click();
                        break;
                    case 12:
                        Name = Zahl(6) == 0 ? "neu" : "exclude";
                        if (Name == "neu") {
                            f.cmdLöschen_Click();
                        } else {
                            // The menu handler is called directly, without a popup, so the cell it
                            // works on has to be set by hand. This way exclusions also arise with
                            // the display off.
                            f.PopupFeld = Feld;
                            f.mnuAusschließen_Click(static_cast<i16>(1 + Zahl(9)));
                        }
                        break;
                    case 13:
                        Name = Zahl(6) == 0 ? "load" : "arrow";
                        // Chosen from the first hundred puzzles, so the test data must hold at
                        // least that many.
                        if (Name == "load") f.Übernehmen(Zahlen(Rätsel()[static_cast<std::size_t>(Zahl(100))]));
                        else a.CursorBewegen(Zahl(3) - 1, Zahl(3) - 1);
                        break;
                    }
                });
                // Before the command there was one picture more than there are entries, so equal
                // numbers mean that it made exactly one entry.
                if (a.Verlauf().Rückschritte() == Bilder.size()) {
                    Bilder.push_back(BrettbildVon(f));
                    Namen.push_back(Name);
                } else {
                    // Otherwise the count must not have moved and the board must be the last one
                    // recorded, exclusions included.
                    ASSERT_EQ(a.Verlauf().Rückschritte(), Bilder.size() - 1) << Name;
                    ASSERT_EQ(BrettbildVon(f), Bilder.back()) << Name << " changed the board without an entry";
                }
                // Nothing is undone in this phase, so there must never be anything to redo.
                ASSERT_FALSE(a.KannWiederholen());
            }
            // Guards against a run in which most commands did nothing. With 250 commands the bound
            // of the history is not reached, so every entry is still there to undo.
            ASSERT_GT(Bilder.size(), 60u);
            for (std::size_t k = Bilder.size() - 1; k-- > 0;) {
                ASSERT_TRUE(a.Rückgängig());
                // Going back to Bilder[k] takes back the command that made Bilder[k + 1], hence
                // the name one further on in the message.
                ASSERT_EQ(BrettbildVon(f), Bilder[k]) << "undo of " << Namen[k + 1];
                ASSERT_EQ(Modellprüfung(f), "") << "undo of " << Namen[k + 1];
            }
            ASSERT_FALSE(a.KannRückgängig());
            for (std::size_t k = 1; k < Bilder.size(); ++k) {
                ASSERT_TRUE(a.Wiederholen());
                ASSERT_EQ(BrettbildVon(f), Bilder[k]) << "redo of " << Namen[k];
                // Comparing the labels alone would miss a kept model or table that had drifted
                // from them, so both are checked after every single redo too.
                ASSERT_EQ(Modellprüfung(f), "") << "redo of " << Namen[k];
            }
        }
}
