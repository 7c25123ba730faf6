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
#include "view/toolbar.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

namespace fs = std::filesystem;
constexpr int Rechts = 2;

// What undo must bring back: every label and every exclusion mask.
struct Brettbild {
    std::array<Zelle, 82> Zellen;
    std::array<i16, 82> Ausschluss;
    bool operator==(const Brettbild&) const = default;
};
Brettbild BrettbildVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f)}; }

// One user command, as the shell runs it.
void Befehl(Formular& f, const std::function<void()>& Handler) {
    f.BefehlBeginnen();
    Handler();
    f.BefehlBeenden();
}

// "" when the kept model is a rebuild of the captions and the Moeglich table is as a rebuild
// leaves it; otherwise the first difference.
std::string Modellprüfung(const Formular& f) {
    std::string m = Modellfehler(f.Modell());
    if (!m.empty()) return m;
    for (int i = 1; i <= 81; ++i)
        if (f.Moeglich(i) != f.Modell().Kandidaten(i)) return "Moeglich of cell " + std::to_string(i);
    return {};
}

// "" when the empty cells are shown as the check box says: ticked, every cell without a digit
// shows its candidates in the display's colours; not ticked, no display is left.
std::string Anzeigeprüfung(const Formular& f) {
    for (int i = 1; i <= 81; ++i) {
        const Zelle z = f.lblFeld(i);
        const bool Anzeige = z.Caption.art() == Beschriftung::Art::Anzeige;
        if (f.chkHinweise == 0 && Anzeige) return "display left in cell " + std::to_string(i);
        if (f.chkHinweise == 1 && f.Modell().Ziffer(i) == 0) {
            if (!(z.Caption == Beschriftung::Anzeige(f.Modell().Kandidaten(i))))
                return "no display of the candidates in cell " + std::to_string(i);
            if (!(Zelle{z.Caption, Palette::cmdHellGrün, Palette::cmdBlau, SchriftMöglich} == z))
                return "display colours in cell " + std::to_string(i);
        }
    }
    return {};
}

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
    return 0;
}
int ErsteZiffer(const Formular& f) {
    for (int i = 1; i <= 80; ++i)
        if (f.Modell().Ziffer(i) != 0) return i;
    return 0;
}
i16 Kleinster(i16 Maske) { return static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(Maske))); }

// A puzzle run by single steps up to the first step that strikes candidates.
Formular VorEinemStreichen() {
    for (const std::string& r : Rätsel()) {
        Formular g;
        Aufstellen(g, r);
        for (int n = 0; n < 200; ++n) {
            Formular h = g;
            const Schritt s = h.cmdLösen_Click();
            if (s.Art == Wirkung::Gestrichen) return g;
            if (s.Art != Wirkung::Platziert) break;
            g = h;
        }
    }
    ADD_FAILURE() << "no puzzle of the test data strikes";
    return {};
}

// A command of every kind that changes the board, on cell Feld (ErstesLeeres) where it needs one.
struct Befehlsfall {
    const char* Name;
    bool NurMitAnzeige;  // the popup opens on a candidate display only
    std::function<void(Formular&, FakePlattform&, int Feld)> Vorbereiten;
    std::function<void(Formular&, int Feld)> Handler;
};

const std::vector<Befehlsfall>& AlleBefehle() {
    const auto Streichen = [](Formular& f, FakePlattform& p, int) {
        const i16 chk = f.chkHinweise;
        f = VorEinemStreichen();
        f.plattform = &p;
        f.chkHinweise_Setzen(chk);
    };
    static const std::vector<Befehlsfall> Fälle = {
        {"click on a cell", false, {},
         [](Formular& f, int i) {
             f.Ziffer = Kleinster(f.Modell().Kandidaten(i));
             f.cmdRot_Click();
             f.lblFeld_Click(static_cast<i16>(i));
         }},
        {"typed digit", false, {},
         [](Formular& f, int i) {
             f.Cursor = static_cast<i16>(i);
             f.TasteZiffer(Kleinster(f.Modell().Kandidaten(i)));
         }},
        {"right button clears a digit", false, {},
         [](Formular& f, int) { f.lblFeld_MouseDown(static_cast<i16>(ErsteZiffer(f)), Rechts); }},
        {"key 0 clears", false, {},
         [](Formular& f, int) {
             f.Cursor = static_cast<i16>(ErsteZiffer(f));
             f.TasteLeeren();
         }},
        {"Entf clears", false, {},
         [](Formular& f, int) {
             f.Cursor = static_cast<i16>(ErsteZiffer(f));
             f.TasteEntf();
         }},
        {"Backspace clears", false, {},
         [](Formular& f, int) {
             f.Cursor = static_cast<i16>(ErsteZiffer(f) + 1);
             f.TasteRücktaste();
         }},
        {"popup: exclude", true,
         [](Formular& f, FakePlattform& p, int i) {
             p.Wahl = {PopupWahl::Ausschließen, Kleinster(f.Modell().Kandidaten(i))};
         },
         [](Formular& f, int i) { f.lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"popup: admit again", true,
         [](Formular& f, FakePlattform& p, int i) {
             const i16 d = Kleinster(f.Modell().Kandidaten(i));
             f.AusschlussSetzen(i, Bit[d]);
             f.zeigen();
             p.Wahl = {PopupWahl::Einschließen, d};
         },
         [](Formular& f, int i) { f.lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"popup: clear all exclusions", true,
         [](Formular& f, FakePlattform& p, int i) {
             const i16 k = f.Modell().Kandidaten(i);
             f.AusschlussSetzen(i, static_cast<i16>(k & ~Bit[Kleinster(k)]));
             f.zeigen();
             p.Wahl = {PopupWahl::AlleLöschen, 0};
         },
         [](Formular& f, int i) { f.lblFeld_MouseDown(static_cast<i16>(i), Rechts); }},
        {"step that places", false, {},
         [](Formular& f, int) { EXPECT_EQ(f.cmdLösen_Click().Art, Wirkung::Platziert); }},
        {"step that strikes", false, Streichen,
         [](Formular& f, int) { EXPECT_EQ(f.cmdLösen_Click().Art, Wirkung::Gestrichen); }},
        {"hint on a placement", false, {},
         [](Formular& f, int) { EXPECT_EQ(f.cmdHinweis_Click().Art, Wirkung::HinweisSetzen); }},
        {"hint on a strike", false, Streichen,
         [](Formular& f, int) { EXPECT_EQ(f.cmdHinweis_Click().Art, Wirkung::HinweisStreichen); }},
        {"search", false, {}, [](Formular& f, int) { f.cmdRekursiv_Click(); }},
        {"neu", false, {}, [](Formular& f, int) { f.cmdLöschen_Click(); }},
        {"load", false, {}, [](Formular& f, int) { f.Übernehmen(Zahlen(Rätsel()[1])); }},
    };
    return Fälle;
}

}  // namespace

TEST(Verlauf, EveryKindOfCommandIsOneEntryUndoneAndRedoneExactly) {
    for (const Befehlsfall& c : AlleBefehle())
        for (const i16 chk : {0, 1}) {
            if (c.NurMitAnzeige && chk == 0) continue;
            SCOPED_TRACE(std::string(c.Name) + (chk ? ", display on" : ", display off"));
            FakePlattform p;
            Formular f{p};
            Aufstellen(f, Rätsel()[0]);
            f.chkHinweise_Setzen(chk);
            const int Feld = ErstesLeeres(f);
            if (c.Vorbereiten) c.Vorbereiten(f, p, Feld);
            const Brettbild Vorher = BrettbildVon(f);
            ASSERT_FALSE(f.KannRückgängig());

            Befehl(f, [&] { c.Handler(f, Feld); });
            const Brettbild Nachher = BrettbildVon(f);
            ASSERT_NE(Nachher, Vorher) << "the command changes the board";
            EXPECT_EQ(f.VerlaufLesen().Rückschritte(), 1u);
            EXPECT_TRUE(f.KannRückgängig());
            EXPECT_FALSE(f.KannWiederholen());

            for (int Runde = 0; Runde < 2; ++Runde) {
                ASSERT_TRUE(f.Rückgängig());
                EXPECT_EQ(BrettbildVon(f), Vorher);
                EXPECT_EQ(Modellprüfung(f), "");
                EXPECT_FALSE(f.KannRückgängig());
                ASSERT_TRUE(f.Wiederholen());
                EXPECT_EQ(BrettbildVon(f), Nachher);
                EXPECT_EQ(Modellprüfung(f), "");
                EXPECT_FALSE(f.KannWiederholen());
            }
            EXPECT_EQ(f.chkHinweise, chk);
        }
}

TEST(Verlauf, CommandThatChangesNothingMakesNoEntryAndKeepsTheRedoBranch) {
    struct Fall {
        const char* Name;
        std::function<void(Formular&)> Vorbereiten;
        std::function<void(Formular&)> Handler;
    };
    const auto Gelöst = [](Formular& f) { f.cmdRekursiv_Click(); };
    const std::vector<Fall> Fälle = {
        {"click with a digit that is no candidate", {},
         [](Formular& f) {
             const int i = ErstesLeeres(f);
             f.Ziffer = Kleinster(static_cast<i16>(~f.Modell().Kandidaten(i) & 1022));
             f.lblFeld_Click(static_cast<i16>(i));
         }},
        {"typed digit that is no candidate", {},
         [](Formular& f) {
             f.Cursor = static_cast<i16>(ErsteZiffer(f));
             f.TasteZiffer(static_cast<i16>(f.Modell().Ziffer(f.Cursor)));
         }},
        {"click swallowed by KlickSperre", {},
         [](Formular& f) {
             const int i = ErstesLeeres(f);
             f.Ziffer = Kleinster(f.Modell().Kandidaten(i));
             f.KlickSperre = 1;
             f.lblFeld_Click(static_cast<i16>(i));
         }},
        {"colour button", {}, [](Formular& f) { f.cmdGelb_Click(); }},
        {"digit button", {}, [](Formular& f) { f.Toolbar1_ButtonClick(ErsterZiffernknopf + 4); }},
        {"check box", {}, [](Formular& f) { f.chkHinweise_Setzen(static_cast<i16>(1 - f.chkHinweise)); }},
        {"arrow key", {}, [](Formular& f) { f.CursorBewegen(1, 1); }},
        {"Entf on an empty cell", {},
         [](Formular& f) {
             f.Cursor = static_cast<i16>(ErstesLeeres(f));
             f.TasteEntf();
         }},
        {"popup closed without a choice",
         [](Formular& f) {
             // Without the display, a number from a file opens the popup.
             if (f.chkHinweise == 0) f.Beschriften(ErstesLeeres(f), Beschriftung::Zahl(10));
         },
         [](Formular& f) { f.lblFeld_MouseDown(static_cast<i16>(ErstesLeeres(f)), Rechts); }},
        {"step when no rule fires", Gelöst,
         [](Formular& f) { EXPECT_EQ(f.cmdLösen_Click().Art, Wirkung::Keine); }},
        {"hint when no rule fires", Gelöst,
         [](Formular& f) { EXPECT_EQ(f.cmdHinweis_Click().Art, Wirkung::Keine); }},
        {"search on a solved board", Gelöst, [](Formular& f) { f.cmdRekursiv_Click(); }},
        {"neu on an empty board", [](Formular& f) { f.cmdLöschen_Click(); },
         [](Formular& f) { f.cmdLöschen_Click(); }},
        {"open panel", {}, [](Formular& f) { f.mnuÖffnen_Click(); }},
    };
    for (const Fall& c : Fälle)
        for (const i16 chk : {0, 1}) {
            SCOPED_TRACE(std::string(c.Name) + (chk ? ", display on" : ", display off"));
            FakePlattform p;
            Formular f{p};
            f.Arbeitsverzeichnis = fs::temp_directory_path();
            Aufstellen(f, Rätsel()[0]);
            f.chkHinweise_Setzen(chk);
            if (c.Vorbereiten) c.Vorbereiten(f);
            // An undone command, so that there is a redo branch to keep.
            const Brettbild Anfang = BrettbildVon(f);
            Befehl(f, [&] { f.Stil(1).ForeColor = Palette::cmdRot; });
            ASSERT_TRUE(f.Rückgängig());
            ASSERT_EQ(BrettbildVon(f), Anfang);

            Befehl(f, [&] { c.Handler(f); });
            EXPECT_FALSE(f.KannRückgängig());
            EXPECT_TRUE(f.KannWiederholen());
            if (f.chkHinweise == chk) {
                EXPECT_EQ(BrettbildVon(f), Anfang);
            }
        }
}

TEST(Verlauf, RedrawnDisplaysAloneAreNoChange) {
    // The displays only show the board: a command that does nothing but draw them anew (here
    // over a stale one) makes no entry.
    Formular f;
    Aufstellen(f, Rätsel()[0]);
    f.chkHinweise_Setzen(1);
    const int i = ErstesLeeres(f);
    f.Beschriften(i, Beschriftung::Anzeige(0));
    Befehl(f, [&] { f.zeigen(); });
    ASSERT_EQ(f.lblFeld(i).Caption, Beschriftung::Anzeige(f.Modell().Kandidaten(i)));
    EXPECT_FALSE(f.KannRückgängig());
}

TEST(Verlauf, NewCommandCutsTheRedoBranch) {
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, Rätsel()[0]);
    const Brettbild A = BrettbildVon(f);
    Befehl(f, [&] { f.cmdLösen_Click(); });
    const Brettbild B = BrettbildVon(f);
    Befehl(f, [&] { f.cmdLösen_Click(); });
    ASSERT_TRUE(f.Rückgängig());
    ASSERT_TRUE(f.Rückgängig());
    EXPECT_EQ(f.VerlaufLesen().Vorschritte(), 2u);

    Befehl(f, [&] { f.cmdHinweis_Click(); });
    const Brettbild C = BrettbildVon(f);
    EXPECT_FALSE(f.KannWiederholen());
    EXPECT_FALSE(f.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), C);
    ASSERT_TRUE(f.Rückgängig());
    EXPECT_EQ(BrettbildVon(f), A);
    ASSERT_TRUE(f.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), C);
    EXPECT_NE(C, B);
}

TEST(Verlauf, LoadsCanBeUndoneAndTheHistoryGoesOnThroughThem) {
    const fs::path Ordner = fs::temp_directory_path() / ("zahlino-verlauf-" + std::to_string(std::random_device{}()));
    fs::create_directories(Ordner);
    ASSERT_EQ(Formular{}.Speichern(Ordner / "B.dat"), "");  // an empty board
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, Rätsel()[0]);
    Formular Quelle;
    Aufstellen(Quelle, Rätsel()[2]);
    ASSERT_EQ(Quelle.Speichern(Ordner / "A.dat"), "");

    std::vector<Brettbild> Bilder{BrettbildVon(f)};
    // Edits of every kind of state: a painted digit, an exclusion, a hint's mark.
    Befehl(f, [&] {
        const int i = ErstesLeeres(f);
        f.Ziffer = Kleinster(f.Modell().Kandidaten(i));
        f.cmdBlau_Click();
        f.lblFeld_Click(static_cast<i16>(i));
    });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] {
        const int i = ErstesLeeres(f);
        f.AusschlussSetzen(i, Bit[Kleinster(f.Modell().Kandidaten(i))]);
    });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] { f.cmdHinweis_Click(); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] { EXPECT_EQ(f.Laden(Ordner / "A.dat"), ""); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] { f.cmdLösen_Click(); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] { f.Übernehmen(Zahlen(Rätsel()[3])); });
    Bilder.push_back(BrettbildVon(f));
    Befehl(f, [&] { EXPECT_EQ(f.Laden(Ordner / "B.dat"), ""); });
    Bilder.push_back(BrettbildVon(f));
    // A refused load changes nothing and makes no entry.
    Befehl(f, [&] { EXPECT_NE(f.Laden(Ordner / "fehlt.dat"), ""); });
    EXPECT_EQ(f.VerlaufLesen().Rückschritte(), Bilder.size() - 1);

    for (std::size_t k = Bilder.size() - 1; k-- > 0;) {
        ASSERT_TRUE(f.Rückgängig()) << k;
        EXPECT_EQ(BrettbildVon(f), Bilder[k]) << k;
        EXPECT_EQ(Modellprüfung(f), "") << k;
    }
    EXPECT_FALSE(f.Rückgängig());
    for (std::size_t k = 1; k < Bilder.size(); ++k) {
        ASSERT_TRUE(f.Wiederholen()) << k;
        EXPECT_EQ(BrettbildVon(f), Bilder[k]) << k;
        EXPECT_EQ(Modellprüfung(f), "") << k;
    }
    std::error_code ec;
    fs::remove_all(Ordner, ec);
}

TEST(Verlauf, CheckBoxSwitchedBetweenShowsTheBoardAsItSaysNow) {
    for (const i16 Dann : {0, 1}) {
        SCOPED_TRACE(Dann ? "ticked at the command, unticked at undo" : "unticked at the command, ticked at undo");
        FakePlattform p;
        Formular f{p};
        Aufstellen(f, Rätsel()[0]);
        f.chkHinweise_Setzen(Dann);
        // A cleared digit in paint colour and an exclusion, so that the restore has more than
        // captions to bring back; then the command undone later.
        Befehl(f, [&] {
            f.Cursor = static_cast<i16>(ErstesLeeres(f));
            f.cmdRosa_Click();
            f.TasteZiffer(Kleinster(f.Modell().Kandidaten(f.Cursor)));
        });
        const int Rosa = f.Cursor - 1;
        Befehl(f, [&] { f.AusschlussSetzen(ErstesLeeres(f), Bit[Kleinster(f.Modell().Kandidaten(ErstesLeeres(f)))]); });
        const Brettbild Vorher = BrettbildVon(f);
        Befehl(f, [&] { f.cmdLösen_Click(); });
        const Brettbild Nachher = BrettbildVon(f);

        const i16 Jetzt = static_cast<i16>(1 - Dann);
        Befehl(f, [&] { f.chkHinweise_Setzen(Jetzt); });  // no entry, bracketed or not
        ASSERT_EQ(f.VerlaufLesen().Rückschritte(), 3u);

        for (const bool Zurück : {true, false}) {
            SCOPED_TRACE(Zurück ? "undo" : "redo");
            ASSERT_TRUE(Zurück ? f.Rückgängig() : f.Wiederholen());
            EXPECT_EQ(f.chkHinweise, Jetzt);
            EXPECT_EQ(Modellprüfung(f), "");
            EXPECT_EQ(Anzeigeprüfung(f), "");
            // Digits, their colours and every exclusion as they were; the empty cells as the box
            // shows them: what switching the box on the board as it was gives.
            Formular Erwartet{p};
            Aufstellen(Erwartet, Rätsel()[0]);
            Erwartet.chkHinweise_Setzen(Dann);
            const Brettbild& b = Zurück ? Vorher : Nachher;
            for (int i = 1; i <= 81; ++i) {
                Erwartet.Beschriften(i, b.Zellen[i].Caption);
                Erwartet.AusschlussSetzen(i, b.Ausschluss[i]);
                Erwartet.Stil(i) = {b.Zellen[i].BackColor, b.Zellen[i].ForeColor, b.Zellen[i].FontSize};
            }
            Erwartet.chkHinweise_Setzen(Jetzt);
            EXPECT_EQ(BrettbildVon(f), BrettbildVon(Erwartet));
            EXPECT_EQ(f.lblFeld(Rosa).BackColor, Palette::cmdRosa);
        }
    }
}

TEST(Verlauf, UnderTheSameCheckBoxTheBoardComesBackAsItWasShown) {
    // With the box ticked, the next command's redraw paints over the hint's orange mark; undo
    // brings the mark back, and after "neu" the blank cells come back without displays.
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, Rätsel()[0]);
    f.chkHinweise_Setzen(1);
    Befehl(f, [&] { f.cmdHinweis_Click(); });
    const Brettbild Markiert = BrettbildVon(f);
    int Ziel = 0;
    for (int i = 1; i <= 81; ++i)
        if (f.lblFeld(i).BackColor == Palette::cmdOrange) Ziel = i;
    ASSERT_NE(Ziel, 0);
    Befehl(f, [&] { f.cmdLösen_Click(); });
    ASSERT_NE(f.lblFeld(Ziel).BackColor, Palette::cmdOrange);
    Befehl(f, [&] { f.cmdLöschen_Click(); });
    const Brettbild Neu = BrettbildVon(f);
    ASSERT_TRUE(f.Rückgängig());
    ASSERT_TRUE(f.Rückgängig());
    EXPECT_EQ(BrettbildVon(f), Markiert);
    EXPECT_EQ(Modellprüfung(f), "");
    ASSERT_TRUE(f.Wiederholen());
    ASSERT_TRUE(f.Wiederholen());
    EXPECT_EQ(BrettbildVon(f), Neu);
}

TEST(Verlauf, KeepsTheNewestThousandEntries) {
    ASSERT_GE(Befehlsverlauf::Standardgrenze, 1000u);
    const std::size_t Grenze = Befehlsverlauf::Standardgrenze;
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, Rätsel()[0]);
    const int i = ErstesLeeres(f);
    const i16 d = Kleinster(f.Modell().Kandidaten(i));
    // Each command alternately places and clears one digit; after command k the digit stands
    // when k is odd.
    const std::size_t Befehle = Grenze + 7;
    for (std::size_t k = 1; k <= Befehle; ++k)
        Befehl(f, [&] {
            f.Cursor = static_cast<i16>(i);
            if (k % 2) f.TasteZiffer(d);
            else f.TasteEntf();
        });
    EXPECT_EQ(f.VerlaufLesen().Rückschritte(), Grenze);
    for (std::size_t n = 1; n <= Grenze; ++n) ASSERT_TRUE(f.Rückgängig()) << n;
    EXPECT_FALSE(f.KannRückgängig());
    EXPECT_FALSE(f.Rückgängig());
    // Back at the state after command Befehle - Grenze = 7: the digit stands.
    EXPECT_EQ(f.Modell().Ziffer(i), d);
    EXPECT_EQ(Modellprüfung(f), "");
    for (std::size_t n = 1; n <= Grenze; ++n) ASSERT_TRUE(f.Wiederholen()) << n;
    EXPECT_FALSE(f.KannWiederholen());
    EXPECT_EQ(f.Modell().Ziffer(i), d);  // after command 1007
    // Redo refills the undo side without losing an entry.
    EXPECT_EQ(f.VerlaufLesen().Rückschritte(), Grenze);
}

TEST(Verlauf, BracketsNestAndZusatztextBelongsToOneCommand) {
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, Rätsel()[0]);
    f.Zusatztext = "die Meldung davor";
    f.BefehlBeginnen();
    EXPECT_EQ(f.Zusatztext, "");
    f.Zusatztext = "Satz des Schritts";
    f.cmdLösen_Click();
    f.BefehlBeginnen();  // a command run from inside another one
    EXPECT_EQ(f.Zusatztext, "Satz des Schritts");
    f.cmdLösen_Click();
    f.BefehlBeenden();
    EXPECT_FALSE(f.KannRückgängig());  // still open
    EXPECT_FALSE(f.Rückgängig());
    f.BefehlBeenden();
    EXPECT_EQ(f.VerlaufLesen().Rückschritte(), 1u);  // both steps, one entry
    EXPECT_EQ(f.Zusatztext, "Satz des Schritts");
    f.BefehlBeenden();  // without a Beginnen: nothing
    EXPECT_EQ(f.VerlaufLesen().Rückschritte(), 1u);

    const i16 Cursor = f.Cursor = 40;
    f.Ziffer = 3;
    f.KlickSperre = 1;
    f.StatusText = "Ausschluss möglich!";
    ASSERT_TRUE(f.Rückgängig());
    EXPECT_EQ(f.Zusatztext, "");
    EXPECT_EQ(Gitter(f), Rätsel()[0]);
    EXPECT_EQ(f.Cursor, Cursor);
    EXPECT_EQ(f.Ziffer, 3);
    EXPECT_EQ(f.KlickSperre, 1);
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
}

TEST(Verlauf, RandomCommandsUndoneAndRedoneToTheEnd) {
    for (const unsigned Saat : {1u, 2u, 3u, 4u})
        for (const i16 chk : {0, 1}) {
            SCOPED_TRACE("seed " + std::to_string(Saat) + (chk ? ", display on" : ", display off"));
            std::mt19937 z(Saat);
            auto Zahl = [&](int n) { return static_cast<int>(z() % static_cast<unsigned>(n)); };
            FakePlattform p;
            p.Wähle = [&](const PopupMenü&) {
                const int a = Zahl(4);
                return PopupWahl{static_cast<PopupWahl::Art>(a), static_cast<i16>(1 + Zahl(9))};
            };
            Formular f{p};
            Aufstellen(f, Rätsel()[Saat]);
            f.chkHinweise_Setzen(chk);

            std::vector<Brettbild> Bilder{BrettbildVon(f)};
            std::vector<std::string> Namen{"start"};
            for (int n = 0; n < 250; ++n) {
                std::string Name;
                Befehl(f, [&] {
                    const i16 Feld = static_cast<i16>(1 + Zahl(81));
                    switch (Zahl(14)) {
                    case 0: case 1:
                        Name = "click";
                        f.Ziffer = static_cast<i16>(1 + Zahl(9));
                        f.lblFeld_Click(Feld);
                        break;
                    case 2: case 3:
                        Name = "key";
                        f.Cursor = Feld;
                        f.TasteZiffer(static_cast<i16>(1 + Zahl(9)));
                        break;
                    case 4: Name = "right button"; f.lblFeld_MouseDown(Feld, Rechts); break;
                    case 5: Name = "clear key"; f.Cursor = Feld; f.TasteLeeren(); break;
                    case 6: Name = "backspace"; f.Cursor = Feld; f.TasteRücktaste(); break;
                    case 7: case 8: Name = "step"; f.cmdLösen_Click(); break;
                    case 9: Name = "hint"; f.cmdHinweis_Click(); break;
                    case 10: Name = "colour"; f.cmdGrün_Click(); break;
                    case 11:
                        Name = Zahl(8) == 0 ? "search" : "step";
                        if (Name == "search") f.cmdRekursiv_Click();
                        else f.cmdLösen_Click();
                        break;
                    case 12:
                        Name = Zahl(6) == 0 ? "neu" : "exclude";
                        if (Name == "neu") {
                            f.cmdLöschen_Click();
                        } else {
                            f.PopupFeld = Feld;
                            f.mnuAusschließen_Click(static_cast<i16>(1 + Zahl(9)));
                        }
                        break;
                    case 13:
                        Name = Zahl(6) == 0 ? "load" : "arrow";
                        if (Name == "load") f.Übernehmen(Zahlen(Rätsel()[static_cast<std::size_t>(Zahl(100))]));
                        else f.CursorBewegen(Zahl(3) - 1, Zahl(3) - 1);
                        break;
                    }
                });
                if (f.VerlaufLesen().Rückschritte() == Bilder.size()) {
                    Bilder.push_back(BrettbildVon(f));
                    Namen.push_back(Name);
                } else {
                    ASSERT_EQ(f.VerlaufLesen().Rückschritte(), Bilder.size() - 1) << Name;
                    ASSERT_EQ(BrettbildVon(f), Bilder.back()) << Name << " changed the board without an entry";
                }
                ASSERT_FALSE(f.KannWiederholen());
            }
            ASSERT_GT(Bilder.size(), 60u);
            for (std::size_t k = Bilder.size() - 1; k-- > 0;) {
                ASSERT_TRUE(f.Rückgängig());
                ASSERT_EQ(BrettbildVon(f), Bilder[k]) << "undo of " << Namen[k + 1];
                ASSERT_EQ(Modellprüfung(f), "") << "undo of " << Namen[k + 1];
            }
            ASSERT_FALSE(f.KannRückgängig());
            for (std::size_t k = 1; k < Bilder.size(); ++k) {
                ASSERT_TRUE(f.Wiederholen());
                ASSERT_EQ(BrettbildVon(f), Bilder[k]) << "redo of " << Namen[k];
                ASSERT_EQ(Modellprüfung(f), "") << "redo of " << Namen[k];
            }
        }
}
