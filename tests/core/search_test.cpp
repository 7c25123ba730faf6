// "rekursiv suchen": the run to stuck, the three passes of the trial search and its snapshots.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "hilfe.h"
#include "view/anzeige.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

struct Rätsel {
    const char* Name;
    std::string Aufgabe;
    std::string Lösung;
    int Durchgang;  // pass that solves it: 0 for the steps alone, -1 when the search gives up
    long Rateversuche;
};

// Puzzles with a unique solution, each solved at a different depth.
const Rätsel Stufen[] = {
    {"steps alone", "000004070060000900000000003600053420000100300000009050000300015000601740071590600",
     "538964172162735984749218563697853421854126397213479856986347215325681749471592638", 0, 0},
    {"one guess, first candidate", "001070005000900418000004900000000000010000200000502070007005043005098000100000800",
     "491873625732956418658214937274381596513769284869542371987625143345198762126437859", 1, 1},
    {"one guess, third candidate", "800203100000701000600000000704000008030407000020800074003000041400080000005020300",
     "879243156352761489641958723794612538538497612126835974263579841417386295985124367", 1, 3},
    {"two guesses", "500700000003004000000001000010007309007290601902000450000000004400620000706003200",
     "564782913123954876879361542615847329347295681982136457238579164491628735756413298", 2, 3},
    {"three guesses", "150000000000040300020080460040006005003400107000071200600500004000000520000000080",
     "154632978876149352329785461741926835263458197598371246682593714917864523435217689", 3, 14},
    {"beyond three guesses", "080300000054000006301400000003800004768005300000000000010080000000600705600930800",
     "286351497954728136371469582193876254768245319542193678417582963839614725625937841", -1, 12},
};

const Rätsel& Nach(const char* Name) {
    for (const Rätsel& r : Stufen)
        if (std::string(r.Name) == Name) return r;
    throw std::out_of_range(Name);
}

// The deepest snapshot slot that the search wrote: slots start as an empty board in a fresh
// form, and restoring one shows what it holds.
int TiefsterSlot(const Formular& f) {
    int t = 0;
    for (i16 k = 1; k <= 3; ++k) {
        Formular g = f;
        g.Wiederherstellen(k);
        EXPECT_EQ(Modellfehler(g.Modell()), "") << "slot " << k;
        for (int i = 1; i <= 81; ++i)
            if (!g.lblFeld(i).Caption.leer()) t = k;
    }
    return t;
}

// What the run to stuck alone leaves of the form: where a failed search must end.
Formular NachDenSchritten(const Formular& f) {
    Formular g = f;
    do g.cmdLösen_Click();
    while (g.Gesetzt != 0);
    return g;
}

}  // namespace

TEST(Suche, SolvesAtTheExpectedDepthAndRestoresTheSelection) {
    for (const Rätsel& r : Stufen) {
        SCOPED_TRACE(r.Name);
        FakePlattform p;
        Formular f{p};
        Aufstellen(f, r.Aufgabe);
        f.Ziffer = 7;
        f.cmdRosa_Click();
        const Formular Stecken = NachDenSchritten(f);

        f.cmdRekursiv_Click();

        EXPECT_EQ(f.zähler.Rateversuche, r.Rateversuche);
        EXPECT_EQ(f.SucheAktiv, 0);
        EXPECT_EQ(f.Ziffer, 7);
        EXPECT_EQ(f.Farbe, Palette::cmdRosa);
        EXPECT_EQ(f.KlickSperre, 0);
        EXPECT_EQ(p.Pieps, 0);  // every guess is a candidate
        EXPECT_EQ(f.StatusText, "");
        EXPECT_EQ(f.chkHinweise, 0);
        if (r.Durchgang >= 0) {
            EXPECT_TRUE(f.gelöst());
            EXPECT_EQ(Gitter(f), r.Lösung);
            // Slot 1 is written by every search, slot 2 from pass 2 on, slot 3 in pass 3 only.
            EXPECT_EQ(TiefsterSlot(f), std::max(r.Durchgang, 1));
            for (int i = 1; i <= 81; ++i)
                if (r.Aufgabe[i - 1] == '0') {
                    EXPECT_EQ(f.lblFeld(i).BackColor, Palette::cmdWeiss) << i;
                }
        } else {
            // Back where the search began: captions and exclusions as the run to stuck left them.
            EXPECT_FALSE(f.gelöst());
            for (int i = 1; i <= 81; ++i) {
                EXPECT_EQ(f.lblFeld(i).Caption, Stecken.lblFeld(i).Caption) << i;
                EXPECT_EQ(f.Ausschluss(i), Stecken.Ausschluss(i)) << i;
            }
            EXPECT_EQ(TiefsterSlot(f), 3);
        }
    }
}

TEST(Suche, UnsolvedSearchRunsAgainOnTheNextClick) {
    // A second click runs the steps again (a strike that ended the first run to stuck lets them
    // go on) and a whole new search, which again ends where its own steps left the grid.
    const Rätsel& r = Nach("beyond three guesses");
    Formular f;
    Aufstellen(f, r.Aufgabe);
    f.cmdRekursiv_Click();
    ASSERT_EQ(f.SucheAktiv, 0);
    const Formular Stecken = NachDenSchritten(f);
    f.cmdRekursiv_Click();
    EXPECT_GT(f.zähler.Rateversuche, r.Rateversuche);
    EXPECT_EQ(Gitter(f), Gitter(Stecken));
    EXPECT_EQ(Ausschlüsse(f), Ausschlüsse(Stecken));
}

TEST(Suche, CheckBoxComesBackAsItWas) {
    for (const char* Name : {"one guess, first candidate", "beyond three guesses"})
        for (i16 Vorher : {0, 1}) {
            SCOPED_TRACE(std::string(Name) + (Vorher ? ", ticked" : ", unticked"));
            Formular f;
            Aufstellen(f, Nach(Name).Aufgabe);
            f.chkHinweise_Setzen(Vorher);
            f.cmdRekursiv_Click();
            EXPECT_EQ(f.chkHinweise, Vorher);
            f.MatrixFüllen();
            for (int i = 1; i <= 81; ++i) {
                const Zelle z = f.lblFeld(i);
                if (TextZiffer(z.Caption) != 0) continue;
                if (Vorher == 1) {
                    EXPECT_EQ(z.Caption, Möglichkeitentext(f.Moeglich(i))) << i;
                    EXPECT_EQ(z.BackColor, Palette::cmdHellGrün) << i;
                } else {
                    EXPECT_EQ(z.Caption, u"") << i;
                }
            }
        }
}

TEST(Suche, NestedClickOnlyRunsToStuck) {
    // While a search runs, "rekursiv suchen" runs the steps and leaves the check box off.
    const Rätsel& r = Nach("one guess, first candidate");
    Formular f;
    Aufstellen(f, r.Aufgabe);
    f.chkHinweise_Setzen(1);
    f.SucheAktiv = 1;
    f.cmdRekursiv_Click();
    EXPECT_EQ(f.zähler.Rateversuche, 0);
    EXPECT_EQ(f.chkHinweise, 0);
    EXPECT_EQ(f.SucheAktiv, 1);
    EXPECT_EQ(Gitter(f), Gitter(NachDenSchritten([&] {
                  Formular g;
                  Aufstellen(g, r.Aufgabe);
                  return g;
              }())));
}

TEST(Suche, FirstEmptyCellWithoutCandidateStopsTheSearch) {
    // Cell 1 has every digit excluded; cell 2 onwards could take any digit, but only the first
    // empty cell is ever guessed.
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, std::string(81, '0'));
    f.AusschlussSetzen(1, 1022);
    f.cmdRekursiv_Click();
    EXPECT_EQ(f.zähler.Rateversuche, 0);
    EXPECT_EQ(Gitter(f), std::string(81, '0'));
    EXPECT_EQ(f.Ausschluss(1), 1022);
    for (int i = 2; i <= 81; ++i) EXPECT_EQ(f.Ausschluss(i), 0);
    EXPECT_EQ(f.SucheAktiv, 0);
    EXPECT_EQ(p.Pieps, 0);
}

TEST(Suche, ExcludedDigitIsNeverGuessed) {
    // The first empty cell after the steps is guessed 1st, 2nd, 3rd candidate; the 3rd is right.
    // With the 1st excluded by hand, one guess less finds the same solution, and nothing beeps
    // (a guess of the excluded digit would be refused by the click).
    const Rätsel& r = Nach("one guess, third candidate");
    Formular Basis;
    Aufstellen(Basis, r.Aufgabe);
    Formular g = NachDenSchritten(Basis);
    g.MatrixFüllen();
    int p1 = 1;
    while (g.Modell().FeldBit(p1) != 1) ++p1;
    int Erster = 1;
    while ((g.Moeglich(p1) & Bit[Erster]) == 0) ++Erster;
    ASSERT_NE(r.Lösung[p1 - 1] - '0', Erster);

    FakePlattform p;
    Formular f{p};
    Aufstellen(f, r.Aufgabe);
    f.AusschlussSetzen(p1, Bit[Erster]);
    f.cmdRekursiv_Click();
    EXPECT_EQ(Gitter(f), r.Lösung);
    EXPECT_EQ(f.zähler.Rateversuche, r.Rateversuche - 1);
    EXPECT_EQ(p.Pieps, 0);
}

TEST(Suche, StaleKlickSperreDoesNotSwallowTheFirstGuess) {
    // A right-button clear whose Click never came leaves the flag up. The search's first guess
    // (here the right one) must still land; otherwise pass 2 would redo it, find the grid full,
    // see no second cell to guess, and restore it away.
    const Rätsel& r = Nach("one guess, first candidate");
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, r.Aufgabe);
    f.Beschriften(1, Beschriftung::Ziffer(4));
    f.lblFeld_MouseDown(1, 2);  // clears the cell and raises the flag; no Click follows
    ASSERT_EQ(f.KlickSperre, 1);
    f.cmdRekursiv_Click();
    EXPECT_EQ(f.KlickSperre, 0);
    EXPECT_EQ(Gitter(f), r.Lösung);
    EXPECT_EQ(f.zähler.Rateversuche, 1);
}

TEST(Suche, SoundOnPuzzlesWithKnownSolutions) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    ASSERT_TRUE(ein) << "sample_solutions.txt";
    std::string Aufgabe, Lösung;
    int Gelesen = 0, Gelöst = 0;
    while (ein >> Aufgabe >> Lösung) {
        ASSERT_EQ(Aufgabe.size(), 81u);
        ASSERT_EQ(Lösung.size(), 81u);
        ++Gelesen;
        SCOPED_TRACE(Aufgabe);
        Formular f;
        Aufstellen(f, Aufgabe);
        f.cmdRekursiv_Click();
        const std::string b = Gitter(f);
        if (f.gelöst()) {
            ++Gelöst;
            EXPECT_EQ(b, Lösung);
        } else {
            for (int i = 0; i < 81; ++i)
                if (b[i] != '0') {
                    EXPECT_EQ(b[i], Lösung[i]) << "cell " << i + 1;
                }
        }
        for (int i = 0; i < 81; ++i)
            if (Aufgabe[i] != '0') {
                EXPECT_EQ(b[i], Aufgabe[i]) << "given cell " << i + 1;
            }
    }
    EXPECT_GT(Gelesen, 0);
    std::printf("sample: %d puzzles, %d solved\n", Gelesen, Gelöst);
}

namespace {

// The search as its handlers spell it out, one call after the other: every run to stuck is step
// after step of cmdLösen_Click, every guess a click, every pass runs each of its guesses anew,
// and a slot is a taken board put back with the look the cells have by then.
struct Nachbau {
    Formular& f;
    std::array<Brett, 4> Slot{};
    std::array<i16, 82> Zuletzt{};  // Moeglich as the last rebuild of the search left it

    void Merken() {
        for (int i = 1; i <= 81; ++i) Zuletzt[static_cast<std::size_t>(i)] = f.Moeglich(i);
    }

    void Lauf() {
        do f.cmdLösen_Click();
        while (f.Gesetzt != 0);
    }
    void Laden(int k) {
        Aufnahme a = f.Aufnehmen();
        a.brett = Slot[static_cast<std::size_t>(k)];
        f.Zurückholen(a);
    }
    bool Raten(int Ebene, int Tiefe, int Feld, i16 Kandidaten) {
        if (Feld == 0) return false;
        for (i16 d = 1; d <= 9; ++d) {
            if ((Kandidaten & Bit[d]) == 0) continue;
            f.Ziffer = d;
            ++f.zähler.Rateversuche;
            f.lblFeld_Click(static_cast<i16>(Feld));
            Lauf();
            if (Ebene == Tiefe) {
                const bool Voll = f.gelöst();
                Merken();
                if (Voll) return true;
            } else {
                Slot[static_cast<std::size_t>(Ebene + 1)] = f.Modell();
                f.MatrixFüllen();
                Merken();
                const int n = f.Modell().LeereFelder().erstes();
                if (Raten(Ebene + 1, Tiefe, n, n != 0 ? f.Moeglich(n) : i16{0})) return true;
            }
            Laden(Ebene);
        }
        return false;
    }
    // "rekursiv suchen" with the check box off.
    bool Klick() {
        Lauf();
        const Farbwert AlteFarbe = f.Farbe;
        const i16 AlteZiffer = f.Ziffer;
        f.KlickSperre = 0;
        f.SucheAktiv = 1;
        f.Farbe = Palette::cmdWeiss;
        Slot[1] = f.Modell();
        f.MatrixFüllen();
        Merken();
        const int Feld = f.Modell().LeereFelder().erstes();
        const i16 Kandidaten = Feld != 0 ? f.Moeglich(Feld) : i16{0};
        bool Gelöst = false;
        for (int Tiefe = 1; Tiefe <= 3 && !Gelöst && Feld != 0; ++Tiefe) {
            Gelöst = Raten(1, Tiefe, Feld, Kandidaten);
            if (!Gelöst) Laden(1);
        }
        f.SucheAktiv = 0;
        f.Farbe = AlteFarbe;
        f.Ziffer = AlteZiffer;
        return Gelöst;
    }
};

}  // namespace

// The search takes a deeper pass's first guesses from the pass before and runs to stuck in one
// go; what it leaves must be what the handlers one by one leave: the board with its model, the
// look of every cell, the counters and the form's scalars. Puzzles of every depth, also with an
// exclusion that the search has to respect, and a grid the steps alone fill.
TEST(Suche, SameAsTheHandlersOneByOne) {
    std::vector<std::string> Aufgaben;
    for (const Rätsel& r : Stufen) Aufgaben.push_back(r.Aufgabe);
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/gemischt.txt");
    ASSERT_TRUE(ein) << "gemischt.txt";
    for (std::string z; std::getline(ein, z);)
        if (z.size() >= 81) Aufgaben.push_back(z.substr(0, 81));
    int Ungelöst = 0, Gelöst = 0;
    for (const std::string& a : Aufgaben)
        for (const bool MitAusschluss : {false, true}) {
            SCOPED_TRACE(a + (MitAusschluss ? " with an exclusion" : ""));
            Formular f;
            Aufstellen(f, a);
            f.Ziffer = 4;
            if (MitAusschluss) {
                const int i = f.Modell().LeereFelder().erstes();
                const i16 k = f.Modell().Kandidaten(i);
                f.AusschlussSetzen(i, static_cast<i16>(k & -k));
            }
            Formular g = f;
            Nachbau n{g};
            n.Klick();
            f.cmdRekursiv_Click();

            // Moeglich as the last rebuild of the search left it: the search puts its slots back
            // without one (the reference with one, so its last rebuild is noted as it goes).
            const bool Erwartet = g.Modell().LeereFelder().leer();
            (Erwartet ? Gelöst : Ungelöst) += 1;
            EXPECT_TRUE(f.Modell() == g.Modell());
            for (int i = 1; i <= 81; ++i) {
                EXPECT_EQ(f.lblFeld(i), g.lblFeld(i)) << i;
                EXPECT_EQ(f.Moeglich(i), n.Zuletzt[static_cast<std::size_t>(i)]) << i;
            }
            EXPECT_EQ(f.zähler.Schritte, g.zähler.Schritte);
            EXPECT_EQ(f.zähler.Rateversuche, g.zähler.Rateversuche);
            EXPECT_EQ(f.Gesetzt, g.Gesetzt);
            EXPECT_EQ(f.Ziffer, g.Ziffer);
            EXPECT_EQ(f.Farbe, g.Farbe);
            EXPECT_EQ(f.SucheAktiv, 0);
            EXPECT_EQ(f.StatusText, g.StatusText);
            EXPECT_EQ(f.Meldung, g.Meldung);
        }
    // Both ends of the search are among them.
    EXPECT_GT(Gelöst, 0);
    EXPECT_GT(Ungelöst, 0);
}
