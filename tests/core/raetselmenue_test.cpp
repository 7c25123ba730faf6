// The menu "Rätsel" in the core: uniqueness, the search for the first wrong digit through the
// undo history, the solution shown, the rating in words and the reason of a failed search.
#include <gtest/gtest.h>

#include "engine/regeln.h"
#include "hilfe.h"
#include "view/anwendung.h"
#include "view/raetselmenue.h"

namespace zahlino::test {
namespace {

// A puzzle with one solution, and that solution.
constexpr std::string_view Eins = "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
constexpr std::string_view EinsLösung = "693784512487512936125963874932651487568247391741398625319475268856129743274836159";

// The solution with the four corners of a rectangle emptied whose digits can swap (two rows of
// one band, two columns of different stacks, a b / b a): exactly two solutions.
std::string ZweiLösungen() {
    std::string g(EinsLösung);
    const auto at = [&](int r, int c) -> char& { return g[static_cast<std::size_t>(9 * r + c)]; };
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2)
                    if (c1 / 3 != c2 / 3 && at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
                        at(r1, c1) = at(r1, c2) = at(r2, c1) = at(r2, c2) = '0';
                        return g;
                    }
    ADD_FAILURE() << "no rectangle";
    return g;
}

int ErstesLeeres(const Formular& f) { return f.Modell().LeereFelder().erstes(); }

// Places digit d on cell i as one user command, in the paint colour.
void Tippen(Anwendung& a, int i, int d) {
    Formular& f = a.Form();
    a.BefehlBeginnen();
    f.Ziffer = static_cast<i16>(d);
    f.lblFeld_Click(static_cast<i16>(i));
    a.BefehlBeenden();
}

void Laden(Anwendung& a, std::string_view Rätsel) {
    a.BefehlBeginnen();
    a.Form().Übernehmen(Zahlen(Rätsel));
    a.BefehlBeenden();
}

std::vector<int> Markierte(const Feldmenge& m) {
    std::vector<int> v;
    for (int i = 1; i <= 81; ++i)
        if (m.hat(i)) v.push_back(i);
    return v;
}

TEST(Rätselmenü, UniquenessInWordsWithTheClashMarked) {
    std::string Doppelt(Eins);
    Doppelt[0] = '1';  // a second 1 in row 1 (cell 8 holds one)
    const struct {
        std::string Rätsel;
        std::string Text;
        std::vector<int> Markiert;
    } Fälle[] = {
        {std::string(Eins), "Eindeutig lösbar.", {}},
        {ZweiLösungen(), "Mehrere Lösungen – es fehlen Vorgaben.", {}},
        {std::string(81, '0'), "Mehrere Lösungen – es fehlen Vorgaben.", {}},
        {std::string(EinsLösung), "Eindeutig lösbar.", {}},
        {Doppelt, "Keine Lösung: Ziffer 1 doppelt in Zeile 1.", {1, 8}},
    };
    for (const auto& c : Fälle) {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, c.Rätsel);
        const Rätselbefund r = EindeutigkeitPrüfen(f.Modell());
        EXPECT_EQ(r.Text, c.Text) << c.Rätsel;
        EXPECT_EQ(Markierte(r.Markiert), c.Markiert) << c.Rätsel;
    }
}

TEST(Rätselmenü, FirstWrongDigitFoundBackToTheLoadAndLaterOnesMarkedToo) {
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Aufstellen(f, "000000000000000000000000000000000000000000000000000000000000000000000000000000000");
    Tippen(a, 1, 5);  // a command on the puzzle before: the walk must stop at the load
    Laden(a, Eins);
    EXPECT_EQ(FehlerSuchen(f.Modell(), a.Verlauf()).Text, "Bisher kein Fehler.");

    // Empty cells in order; the first two get the solution's digit, then one wrong digit, two
    // right ones, and one more wrong.
    std::vector<int> Leer;
    for (int i = 1; i <= 81; ++i)
        if (Eins[static_cast<std::size_t>(i - 1)] == '0') Leer.push_back(i);
    const auto Richtig = [&](int i) { return EinsLösung[static_cast<std::size_t>(i - 1)] - '0'; };
    // A wrong digit that the cell still allows, so the click places it.
    const auto Falsch = [&](int i) {
        const i16 k = static_cast<i16>(f.Modell().Kandidaten(i) & ~Bit[Richtig(i)]);
        for (int d = 1; d <= 9; ++d)
            if (k & Bit[d]) return d;
        return 0;
    };
    // Every command below must change the board: the right digits go to cells that share no
    // unit with the wrong ones, so a wrong digit cannot have struck them.
    const auto Fern = [&](int a, int b) {
        return ZeileVon(a) != ZeileVon(b) && SpalteVon(a) != SpalteVon(b) && BlockVon(a) != BlockVon(b);
    };
    const int ErsterFehler = Leer[1];
    std::vector<int> Rechte;
    for (const int i : Leer)
        if (i != Leer[0] && Fern(i, ErsterFehler) && Rechte.size() < 3) Rechte.push_back(i);
    const int Später = Rechte[2];
    Rechte.pop_back();
    const auto Befehle = a.Verlauf().Rückschritte();
    Tippen(a, Leer[0], Richtig(Leer[0]));
    Tippen(a, ErsterFehler, Falsch(ErsterFehler));
    for (const int i : Rechte) Tippen(a, i, Richtig(i));
    Tippen(a, Später, Falsch(Später));
    ASSERT_EQ(a.Verlauf().Rückschritte(), Befehle + 5);  // each of the five placed its digit

    const Rätselbefund r = FehlerSuchen(f.Modell(), a.Verlauf());
    EXPECT_EQ(r.Text, "Der erste Fehler liegt 4 Befehle zurück: Zeile " + std::to_string(ZeileVon(ErsterFehler)) +
                          ", Spalte " + std::to_string(SpalteVon(ErsterFehler)) +
                          ". Eine spätere Ziffer weicht ebenfalls von der Lösung ab.");
    EXPECT_EQ(Markierte(r.Markiert), std::vector<int>{ErsterFehler});
    EXPECT_EQ(Markierte(r.Weitere), std::vector<int>{Später});

    // Undo the later wrong digit: still the same first error, one command nearer.
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(FehlerSuchen(f.Modell(), a.Verlauf()).Text, "Der erste Fehler liegt 3 Befehle zurück: Zeile " +
                                        std::to_string(ZeileVon(ErsterFehler)) + ", Spalte " +
                                        std::to_string(SpalteVon(ErsterFehler)) + ".");
    // A redo brings the mark of its command back with it: after undoing down to the load and
    // redoing all, the walk still stops at the load.
    while (a.Rückgängig()) {
    }
    while (a.Wiederholen()) {
    }
    EXPECT_EQ(Markierte(FehlerSuchen(f.Modell(), a.Verlauf()).Markiert), std::vector<int>{ErsterFehler});
}

TEST(Rätselmenü, GivensThatClashAreNamedWhenNoBoardOfThePuzzleHasASolution) {
    std::string Doppelt(Eins);
    Doppelt[0] = '1';
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    Laden(a, Doppelt);
    a.BefehlBeginnen();
    f.cmdLösen_Click();
    a.BefehlBeenden();
    const Rätselbefund r = FehlerSuchen(f.Modell(), a.Verlauf());
    EXPECT_EQ(r.Text, "Schon die Vorgaben haben keine Lösung: Ziffer 1 doppelt in Zeile 1.");
    EXPECT_EQ(Markierte(r.Markiert), (std::vector<int>{1, 8}));
}

TEST(Rätselmenü, SolutionShownInTheSearchColoursOrNothingChanges) {
    {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, Eins);
        f.chkHinweise_Setzen(1);
        EXPECT_EQ(LösungZeigen(f).Text, "Die Lösung ist eingetragen.");
        EXPECT_EQ(Gitter(f), EinsLösung);
        EXPECT_EQ(Modellfehler(f.Modell()), "");
        const int i = 1;  // empty in the puzzle
        EXPECT_EQ(f.Stil(i), (Darstellung{Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer}));
        EXPECT_EQ(f.Stil(8).BackColor, Palette::cmdHellBlau);  // a given keeps its look
        EXPECT_EQ(LösungZeigen(f).Text, "Das Rätsel ist schon gelöst.");
    }
    {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, ZweiLösungen());
        EXPECT_EQ(LösungZeigen(f).Text, "Mehrere Lösungen – eine davon ist eingetragen.");
        EXPECT_EQ(Zählen(ZiffernAus(f.Modell()), 2), 1);  // a full, valid grid
    }
    {
        std::string Doppelt(Eins);
        Doppelt[0] = '1';
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, Doppelt);
        const auto Vorher = Zellen(f);
        EXPECT_EQ(LösungZeigen(f).Text, "Keine Lösung: Ziffer 1 doppelt in Zeile 1.");
        EXPECT_EQ(Zellen(f), Vorher);
    }
}

TEST(Rätselmenü, RatingInWordsAndTheReasonOfAFailedSearch) {
    {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, std::string(EinsLösung.substr(0, 80)) + "0");
        EXPECT_EQ(SchwierigkeitNennen(f.Modell()).Text, "Schwierigkeit: leicht, schwerste Regel 1 (" + std::string(Regelname(1)) + ").");
    }
    {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, ZweiLösungen());
        EXPECT_EQ(SchwierigkeitNennen(f.Modell()).Text, "Keine Schwierigkeit – das Rätsel hat mehrere Lösungen.");
    }
    {
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, std::string(81, '0'));
        const Brett Vorher = f.Modell();
        f.cmdRekursiv_Click();
        ASSERT_FALSE(f.Modell().LeereFelder().leer());
        EXPECT_EQ(SucheUngelöstGrund(Vorher, f.Modell()),
                  "Das Rätsel hat mehrere Lösungen; „Lösung zeigen“ zeigt eine.");
    }
    {
        // The solution's digit of the first empty cell excluded: the search cannot find it.
        Anwendung a;
    Formular& f = a.Form();
        Aufstellen(f, Eins);
        const int i = ErstesLeeres(f);
        f.AusschlussSetzen(i, Bit[EinsLösung[static_cast<std::size_t>(i - 1)] - '0']);
        const Brett Vorher = f.Modell();
        f.cmdRekursiv_Click();
        ASSERT_FALSE(f.Modell().LeereFelder().leer());
        EXPECT_EQ(SucheUngelöstGrund(Vorher, f.Modell()),
                  "Ein Ausschluss in Zeile 1, Spalte 1 schließt die Lösung aus; „Lösung zeigen“ zeigt sie.");
        EXPECT_EQ(SucheUngelöstGrund(Vorher, Vorher), SucheUngelöstGrund(Vorher, f.Modell()));
        Formular Voll;
        Aufstellen(Voll, EinsLösung);
        EXPECT_EQ(SucheUngelöstGrund(Vorher, Voll.Modell()), "");
    }
}

}  // namespace
}  // namespace zahlino::test
