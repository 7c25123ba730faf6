// The logical engine: its candidate grid, the table of techniques in the order of their rating,
// each finder on a pattern made for it (and where it must not fire), every move along the paths
// of real puzzles checked against the solution, and the path's rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "logik/pfad.h"
#include "logik/satz.h"
#include "logik/techniken.h"
#include "logikhilfe.h"
#include "model/brett.h"
#include "solver/loeser.h"

using namespace zahlino;
using namespace zahlino::logik;
using pruefung::Finden;
using pruefung::Kandidaten;

namespace {

const std::string Klassiker = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string KlassikerLösung = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A grid without givens, then candidates struck: Ohne(cells, digits) strikes every digit of the
// list from every cell of the list.
struct Muster {
    Gitter g = Gitter::Aus(Ziffern81{});
    Muster& Ohne(const std::vector<int>& Zellen, const std::vector<int>& Ziffern) {
        for (const int i : Zellen)
            for (const int d : Ziffern) g.Streichen(i, d);
        return *this;
    }
    // Marks the puzzle unique: the uniqueness techniques hold only then.
    Muster& Eindeutig() {
        g.EindeutigSetzen(true);
        return *this;
    }
};

std::vector<int> Bereich(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}
std::vector<int> Spalte(int c, const std::vector<int>& Zeilen) {
    std::vector<int> v;
    for (const int r : Zeilen) v.push_back(FeldVon(r, c));
    return v;
}

// A grave of 81 empty cells: each holds its digit of the classic's solution and the next one (1
// after 9), so that every digit has two places in every unit; then candidates added and struck;
// marked unique unless told otherwise.
Gitter Grab(const std::vector<Kandidat>& Mehr, const std::vector<Kandidat>& Weg = {}, bool Eindeutig = true) {
    Gitter g = Gitter::Aus(Ziffern81{});
    for (int i = 1; i <= 81; ++i) {
        const int d = KlassikerLösung[static_cast<std::size_t>(i - 1)] - '0';
        for (int k = 1; k <= 9; ++k) {
            const Kandidat c{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k)};
            if (k != d && k != d % 9 + 1 && std::find(Mehr.begin(), Mehr.end(), c) == Mehr.end()) g.Streichen(i, k);
        }
    }
    for (const Kandidat& k : Weg) g.Streichen(k.Zelle, k.Ziffer);
    g.EindeutigSetzen(Eindeutig);
    return g;
}

// The grid of a unique puzzle where its path first comes to a move that Halt accepts (or its
// end), and that move.
std::pair<Gitter, std::optional<Zug>> Bis(const std::string& Rätsel, const std::function<bool(const Zug&)>& Halt) {
    Gitter g = Gitter::Aus(ZiffernAus(Rätsel.c_str()));
    g.EindeutigSetzen(true);
    std::optional<Zug> z = Leichtester(g);
    for (int n = 0; z && !Halt(*z) && n < 81 * 9; ++n) {
        Anwenden(g, *z);
        z = Leichtester(g);
    }
    return {g, z};
}

}  // namespace

TEST(Logik, TableIsInTheOrderOfTheRatingsAndIndexedByTechnique) {
    // The easiest move is the first technique's that finds one: the table must not fall.
    for (int k = 0; k < Technikzahl; ++k) {
        EXPECT_EQ(static_cast<int>(Techniken[static_cast<std::size_t>(k)].technik), k);
        if (k > 0) {
            EXPECT_LE(Techniken[static_cast<std::size_t>(k - 1)].Zehntel, Techniken[static_cast<std::size_t>(k)].Zehntel) << k;
        }
    }
    EXPECT_EQ(Eintrag(Technik::LetztesFeld).Zehntel, 10);
    EXPECT_EQ(Eintrag(Technik::NackterEiner).Zehntel, 23);
    EXPECT_EQ(Eintrag(Technik::XWing).Zehntel, 32);
    EXPECT_EQ(Eintrag(Technik::VerstecktesQuartett).Zehntel, 54);
}

TEST(Logik, GridFromDigitsAndFromABoardWithItsExclusions) {
    const Ziffern81 z = ZiffernAus(Klassiker.c_str());
    const Gitter g = Gitter::Aus(z);
    EXPECT_EQ(g.Ziffern(), z);
    EXPECT_EQ(g.Leere(), 51);
    EXPECT_EQ(g.Kandidaten(3), ZifferBit(1) | ZifferBit(2) | ZifferBit(4));  // row 1, column 3
    EXPECT_EQ(g.Kandidaten(1), 0);
    EXPECT_EQ(g.Stellen(0, 5), 0);  // row 1 holds its 5
    // A board gives its digits and the candidates its exclusions leave.
    std::array<Beschriftung, 82> Captions{};
    for (int i = 1; i <= 81; ++i) Captions[static_cast<std::size_t>(i)] = Beschriftung::Zahl(z[static_cast<std::size_t>(i - 1)]);
    std::array<i16, 82> Ausschlüsse{};
    Ausschlüsse[3] = static_cast<i16>(1 << 4);
    const Gitter h = Gitter::Aus(Brett::Neuaufbau(Captions, Ausschlüsse));
    EXPECT_EQ(h.Ziffern(), z);
    EXPECT_EQ(h.Kandidaten(3), ZifferBit(1) | ZifferBit(2));
    // What the grid keeps beside its candidates, the empty cells and the digits of one place of
    // each unit, stays true as digits are placed and struck, whichever way the grid was made.
    const auto Stimmt = [](const Gitter& x) {
        for (int u = 0; u < 27; ++u) {
            int leer = 0;
            Maske einzeln = 0;
            for (int p = 0; p < 9; ++p) leer += x.Ziffer(Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]) == 0;
            for (int d = 1; d <= 9; ++d)
                if (EinBit(x.Stellen(u, d))) einzeln |= ZifferBit(d);
            if (x.LeereIn(u) != leer || x.Einzeln(u) != einzeln) return false;
        }
        return true;
    };
    Gitter a = g, b = h;
    EXPECT_TRUE(Stimmt(a));
    EXPECT_TRUE(Stimmt(b));
    for (const Gitter* x : {&a, &b}) {
        Gitter y = *x;
        y.Setzen(3, 4);
        y.Streichen(4, 2);
        y.Streichen(13, 7);
        EXPECT_TRUE(Stimmt(y));
        EXPECT_EQ(y.LeereIn(0), x->LeereIn(0) - 1);
    }
}

TEST(Logik, EachFinderOnItsPatternAndWhereItMustNotFire) {
    struct Fall {
        const char* Name;
        Technik technik;
        std::function<Gitter()> Aufbau;
        bool Feuert;
        std::vector<Kandidat> Streichungen;  // of the first move
        std::vector<std::uint8_t> Einheiten, Felder;
        std::vector<Kandidat> Setzungen = {};  // of the first move
        int Zehntel = 0;                       // of the first move, when not 0
    };
    const std::vector<Fall> Fälle = {
        {"naked pair in row 1", Technik::NacktesPaar, [] { return Muster().Ohne({1, 2}, Bereich(3, 9)).g; }, true,
         Kandidaten(Bereich(3, 9), {1, 2}), {0}, {1, 2}},
        {"no pair: a third digit in the second cell", Technik::NacktesPaar,
         [] { return Muster().Ohne({1}, Bereich(3, 9)).Ohne({2}, Bereich(4, 9)).g; }, false, {}, {}, {}},
        {"hidden pair in row 1", Technik::VerstecktesPaar, [] { return Muster().Ohne(Bereich(3, 9), {1, 2}).g; }, true,
         Kandidaten({1, 2}, Bereich(3, 9)), {0}, {1, 2}},
        {"pointing: box 1 holds its 7 in row 1", Technik::Zeigend,
         [] { return Muster().Ohne({10, 11, 12, 19, 20, 21}, {7}).g; }, true, Kandidaten(Bereich(4, 9), {7}), {18, 0}, {1, 2, 3}},
        {"claiming: row 1 holds its 7 in box 1", Technik::Beanspruchend, [] { return Muster().Ohne(Bereich(4, 9), {7}).g; },
         true, Kandidaten({10, 11, 12, 19, 20, 21}, {7}), {0, 18}, {1, 2, 3}},
        // Rows 1 and 9 hold their 5 only in columns 2 and 8: the last row is a base line.
        {"X-Wing in rows 1 and 9", Technik::XWing,
         [] { return Muster().Ohne({1, 3, 4, 5, 6, 7, 9, 73, 75, 76, 77, 78, 79, 81}, {5}).g; }, true,
         Kandidaten({11, 17, 20, 26, 29, 35, 38, 44, 47, 53, 56, 62, 65, 71}, {5}), {0, 8, 10, 16}, {2, 8, 74, 80}},
        {"no X-Wing: row 9 has a third place", Technik::XWing,
         [] { return Muster().Ohne({1, 3, 4, 5, 6, 7, 9, 73, 75, 76, 78, 79, 81}, {5}).g; }, false, {}, {}, {}},
        // Columns 1, 5 and 9 hold their 3 only in rows 1, 4 and 7 (two each).
        {"Swordfish in columns", Technik::Schwertfisch,
         [] {
             return Muster()
                 .Ohne(Spalte(1, {2, 3, 5, 6, 7, 8, 9}), {3})
                 .Ohne(Spalte(5, {1, 2, 3, 5, 6, 8, 9}), {3})
                 .Ohne(Spalte(9, {2, 3, 4, 5, 6, 8, 9}), {3})
                 .g;
         },
         true, Kandidaten({2, 3, 4, 6, 7, 8, 29, 30, 31, 33, 34, 35, 56, 57, 58, 60, 61, 62}, {3}),
         {9, 13, 17, 0, 3, 6}, {1, 9, 28, 32, 59, 63}},
        // The 1 of column 1 only in rows 2 and 7, of column 5 only in rows 3 and 7: a skyscraper,
        // the shortest chain of one digit.
        {"X-chain of four nodes", Technik::XKette,
         [] { return Muster().Ohne(Spalte(1, {1, 3, 4, 5, 6, 8, 9}), {1}).Ohne(Spalte(5, {1, 2, 4, 5, 6, 8, 9}), {1}).g; },
         true, Kandidaten({13, 15, 20, 21}, {1}), {9, 13}, {10, 23, 55, 59}},
        {"no X-chain: column 5 has a third place", Technik::XKette,
         [] { return Muster().Ohne(Spalte(1, {1, 3, 4, 5, 6, 8, 9}), {1}).Ohne(Spalte(5, {1, 2, 4, 6, 8, 9}), {1}).g; },
         false, {}, {}, {}},
        // Pivot r1c1 {1,2}, pincers r1c7 {2,3} in its row and r2c3 {1,3} in its box: the 3 goes
        // where the row of one meets the box of the other.
        {"XY-Wing: pincers in the pivot's row and box", Technik::XYWing,
         [] { return Muster().Ohne({1}, Bereich(3, 9)).Ohne({7}, {1, 4, 5, 6, 7, 8, 9}).Ohne({12}, {2, 4, 5, 6, 7, 8, 9}).g; },
         true, Kandidaten({2, 3, 16, 17, 18}, {3}), {0, 18}, {1, 7, 12}},
        {"no XY-Wing: the pincer r2c4 does not see the pivot", Technik::XYWing,
         [] { return Muster().Ohne({1}, Bereich(3, 9)).Ohne({7}, {1, 4, 5, 6, 7, 8, 9}).Ohne({13}, {2, 4, 5, 6, 7, 8, 9}).g; },
         false, {}, {}, {}},
        {"no XY-Wing: no cell that sees both pincers holds the 3", Technik::XYWing,
         [] {
             return Muster()
                 .Ohne({1}, Bereich(3, 9))
                 .Ohne({7}, {1, 4, 5, 6, 7, 8, 9})
                 .Ohne({12}, {2, 4, 5, 6, 7, 8, 9})
                 .Ohne({2, 3, 16, 17, 18}, {3})
                 .g;
         },
         false, {}, {}, {}},
        // Pivot r1c1 {1,2,3} with the same pincers: the 3 goes only where all three are seen.
        {"XYZ-Wing: only the cells that see the pivot too", Technik::XYZWing,
         [] { return Muster().Ohne({1}, Bereich(4, 9)).Ohne({7}, {1, 4, 5, 6, 7, 8, 9}).Ohne({12}, {2, 4, 5, 6, 7, 8, 9}).g; },
         true, Kandidaten({2, 3}, {3}), {0, 18}, {1, 7, 12}},
        {"no XYZ-Wing: the pincer r2c4 does not see the pivot", Technik::XYZWing,
         [] { return Muster().Ohne({1}, Bereich(4, 9)).Ohne({12}, {1, 4, 5, 6, 7, 8, 9}).Ohne({13}, {2, 4, 5, 6, 7, 8, 9}).g; },
         false, {}, {}, {}},
        // Unique rectangles in rows 1 and 2, columns 1 and 4 (boxes 1 and 2): the floor r1c1, r1c4
        // holds just 1 and 2.
        {"unique rectangle, type 1", Technik::Rechteck, [] { return Muster().Eindeutig().Ohne({1, 4, 10}, Bereich(3, 9)).g; },
         true, Kandidaten({13}, {1, 2}), {0, 1, 9, 12}, {1, 4, 10, 13}, {}, 45},
        {"no rectangle: its corners lie in four boxes", Technik::Rechteck,
         [] { return Muster().Eindeutig().Ohne({1, 4, 28}, Bereich(3, 9)).g; }, false, {}, {}, {}},
        {"no rectangle: the puzzle is not known to be unique", Technik::Rechteck,
         [] { return Muster().Ohne({1, 4, 10}, Bereich(3, 9)).g; }, false, {}, {}, {}},
        {"unique rectangle, type 2: the roof's 3 goes from row 2", Technik::Rechteck,
         [] { return Muster().Eindeutig().Ohne({1, 4}, Bereich(3, 9)).Ohne({10, 13}, Bereich(4, 9)).g; }, true,
         Kandidaten({11, 12, 14, 15, 16, 17, 18}, {3}), {0, 1, 9, 12}, {1, 4, 10, 13}, {}, 45},
        // The roof holds 3 and 4 besides: with r2c8 (3, 5) and r2c9 (4, 5) a triple in row 2.
        {"unique rectangle, type 3 with a triple", Technik::Rechteck,
         [] {
             return Muster()
                 .Eindeutig()
                 .Ohne({1, 4}, Bereich(3, 9))
                 .Ohne({10, 13}, Bereich(5, 9))
                 .Ohne({17}, {1, 2, 4, 6, 7, 8, 9})
                 .Ohne({18}, {1, 2, 3, 6, 7, 8, 9})
                 .g;
         },
         true, Kandidaten({11, 12, 14, 15, 16}, {3, 4, 5}), {0, 1, 9, 12, 1}, {1, 4, 10, 13, 17, 18}, {}, 47},
        {"unique rectangle, type 4: row 2 holds its 1 in the roof", Technik::Rechteck,
         [] { return Muster().Eindeutig().Ohne({1, 4}, Bereich(3, 9)).Ohne({11, 12, 14, 15, 16, 17, 18}, {1}).g; }, true,
         Kandidaten({10, 13}, {2}), {0, 1, 9, 12, 1}, {1, 4, 10, 13}, {}, 45},
        // r1c1 holds just 1 and 2; row 2 and column 4 hold their 1 only in the rectangle.
        // The scale's rater has no hidden rectangle: without a one-digit contradiction for the
        // strike it rates as a dynamic forcing chain.
        {"hidden rectangle", Technik::Rechteck,
         [] {
             return Muster()
                 .Eindeutig()
                 .Ohne({1}, Bereich(3, 9))
                 .Ohne({11, 12, 14, 15, 16, 17, 18}, {1})
                 .Ohne({22, 31, 40, 49, 58, 67, 76}, {1})
                 .g;
         },
         true, Kandidaten({13}, {2}), {0, 1, 9, 12}, {1, 4, 10, 13}, {}, 85},
        // r1c1 holds 5 and 6 of the grave, and 9.
        {"bivalue universal grave", Technik::Bug, [] { return Grab({{1, 9}}); }, true, {}, {0, 9, 18}, {1},
         {{1, 9}}, 56},
        {"no grave: r9c9 holds 9 and 5, so column 9 has its 5 three times", Technik::Bug,
         [] { return Grab({{1, 9}, {81, 5}}, {{81, 1}}); }, false, {}, {}, {}},
        {"no grave: the puzzle is not known to be unique", Technik::Bug, [] { return Grab({{1, 9}}, {}, false); }, false, {}, {}, {}},
    };
    for (const Fall& f : Fälle) {
        SCOPED_TRACE(f.Name);
        const std::vector<Zug> z = Finden(f.technik, f.Aufbau());
        if (!f.Feuert) {
            EXPECT_TRUE(z.empty());
            continue;
        }
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z[0].technik, f.technik);
        EXPECT_EQ(z[0].Setzungen, f.Setzungen);
        if (f.Zehntel != 0) {
            EXPECT_EQ(z[0].Zehntel, f.Zehntel);
        }
        EXPECT_EQ(z[0].Streichungen, f.Streichungen);
        EXPECT_EQ(z[0].Grund.Einheiten, f.Einheiten);
        EXPECT_EQ(z[0].Grund.Felder, f.Felder);
    }
}

TEST(Logik, ChainsRateHigherAsTheyGrowLong) {
    // A tenth for each term of 4, 6, 8, 12, 16, 24, 32, … that the nodes minus two exceed.
    const std::pair<int, int> Fälle[] = {{4, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3}, {14, 3},
                                         {15, 4}, {18, 4}, {19, 5}, {26, 5}, {27, 6}, {34, 6}, {35, 7}, {50, 7}, {51, 8}};
    for (const auto& [Knoten, Zuschlag] : Fälle) EXPECT_EQ(Längenzuschlag(Knoten), Zuschlag) << Knoten;
}

TEST(Logik, NothingFiresOnAGridWithoutGivensNorOnAFullOne) {
    const Gitter leer = Gitter::Aus(Ziffern81{});
    const Gitter voll = Gitter::Aus(ZiffernAus(KlassikerLösung.c_str()));
    for (const Technikeintrag& t : Techniken) {
        EXPECT_TRUE(Finden(t.technik, leer).empty()) << t.Englisch;
        EXPECT_TRUE(Finden(t.technik, voll).empty()) << t.Englisch;
    }
    EXPECT_FALSE(Leichtester(leer));
    EXPECT_TRUE(Gehen(voll).Gelöst);
    EXPECT_TRUE(Gehen(voll).Züge.empty());
}

TEST(Logik, SinglesSolveTheClassicAndTheLastCellIsAFullHouse) {
    const Pfad p = Gehen(Gitter::Aus(ZiffernAus(Klassiker.c_str())));
    ASSERT_TRUE(p.Gelöst);
    EXPECT_EQ(p.Züge.size(), 51u);
    EXPECT_LE(p.Zehntel, 23);
    Gitter g = Gitter::Aus(ZiffernAus(Klassiker.c_str()));
    for (const Zug& z : p.Züge) Anwenden(g, z);
    EXPECT_EQ(AlsText(g.Ziffern()), KlassikerLösung);

    std::string EinFeld = KlassikerLösung;
    EinFeld[40] = '0';
    const std::optional<Zug> z = Leichtester(Gitter::Aus(ZiffernAus(EinFeld.c_str())));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->technik, Technik::LetztesFeld);
    EXPECT_EQ(z->Zehntel, 10);
    EXPECT_EQ(z->Setzungen, (std::vector<Kandidat>{{41, static_cast<std::uint8_t>(KlassikerLösung[40] - '0')}}));
}

TEST(Logik, EveryMoveOfEveryFinderAlongThePathsKeepsTheSolution) {
    // At every point of every path, each finder's every move: its placements are the solution's
    // digits, its strikes are candidates of the grid and none is the solution's digit.
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    int Rätsel = 0, Züge = 0;
    for (std::string Zeile; std::getline(ein, Zeile);) {
        std::istringstream z(Zeile);
        std::string p, l;
        if (!(z >> p >> l) || p.size() != 81 || l.size() != 81) continue;
        SCOPED_TRACE(p);
        ++Rätsel;
        Gitter g = Gitter::Aus(ZiffernAus(p.c_str()));
        g.EindeutigSetzen(true);  // the puzzles of the file have one solution each
        for (int n = 0; n < 81 * 9 && !g.Voll(); ++n) {
            // The chains over several digits and what follows them only where the path asks
            // them: they are slow (the grids with stray strikes ask them everywhere).
            const std::optional<Zug> Weiter = Leichtester(g);
            for (const Technikeintrag& t : Techniken)
                for (const Zug& m : t.Zehntel >= 70 && (!Weiter || Weiter->Zehntel < t.Zehntel) ? std::vector<Zug>{}
                                                                                                : Finden(t.technik, g)) {
                    ++Züge;
                    EXPECT_FALSE(m.Setzungen.empty() && m.Streichungen.empty()) << t.Englisch;
                    for (const Kandidat& k : m.Setzungen) EXPECT_EQ(l[k.Zelle - 1] - '0', k.Ziffer) << t.Englisch;
                    for (const Kandidat& k : m.Streichungen) {
                        EXPECT_NE(l[k.Zelle - 1] - '0', k.Ziffer) << t.Englisch;
                        EXPECT_TRUE(g.Hat(k.Zelle, k.Ziffer)) << t.Englisch;
                    }
                }
            const std::optional<Zug> m = Leichtester(g);
            if (!m) break;
            Anwenden(g, *m);
        }
    }
    EXPECT_GT(Rätsel, 40);  // the fixture file was read
    EXPECT_GT(Züge, 0);
}

TEST(Logik, TheEasiestMoveIsTheEasiestOfAllTheFindersGive) {
    // The path's choice takes shortcuts: finders keep what they found for digits and units that
    // did not change, the chains stop at the shortest found and give it alone. At every point it
    // must be the move that the plain way finds: every finder asked for all its moves, in the
    // order of asking, bounded only by the best so far.
    std::vector<std::string> Rätsel = {
        "390020006000060900008007005203090000000000000750300000920004060006700800400006509",  // finned fish
        "000800000002010003930000040600070090010030004427000036000500010260700000000080407",  // empty rectangle
        "008050026906000005020000000000000060000740000003001580001985070060300100002000803",  // grouped chain
        "000600000300008001510320000000203070700000040021060000203500000090006030050000469",  // almost locked sets
        "003000000060100000010030950004000105600905004800400260000090000300800009056040003",  // cell chains
    };
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    for (std::string Zeile; std::getline(ein, Zeile);) {
        std::istringstream z(Zeile);
        std::string p;
        if (z >> p && p.size() == 81) Rätsel.push_back(p);
    }
    int Punkte = 0;
    for (const std::string& r : Rätsel) {
        SCOPED_TRACE(r);
        Gitter g = Gitter::Aus(ZiffernAus(r.c_str()));
        g.EindeutigSetzen(true);
        for (int n = 0; n < 81 * 9 && !g.Voll(); ++n) {
            std::optional<Zug> Bester;
            for (const Technik tk : Fragefolge()) {
                const Technikeintrag& t = Eintrag(tk);
                if (Bester && t.Zehntel > Bester->Zehntel) continue;
                Zehntelgrenze() = Bester ? Bester->Zehntel : 1 << 30;
                const std::vector<Zug> Alle = Finden(tk, g);
                Zehntelgrenze() = 1 << 30;
                for (const Zug& m : Alle)
                    if (!Bester || Leichter(m, *Bester)) Bester = m;
            }
            const std::optional<Zug> m = Leichtester(g);
            ASSERT_EQ(m.has_value(), Bester.has_value());
            if (!m) break;
            ++Punkte;
            EXPECT_EQ(m->technik, Bester->technik);
            EXPECT_EQ(m->Zehntel, Bester->Zehntel);
            EXPECT_EQ(m->Länge, Bester->Länge);
            EXPECT_EQ(m->Setzungen, Bester->Setzungen);
            EXPECT_EQ(m->Streichungen, Bester->Streichungen);
            // Bounded by its own rating it is found the same; by a tenth less, nothing is.
            const std::optional<Zug> b = Leichtester(g, m->Zehntel);
            ASSERT_TRUE(b.has_value());
            EXPECT_EQ(b->technik, m->technik);
            EXPECT_EQ(b->Streichungen, m->Streichungen);
            EXPECT_EQ(b->Setzungen, m->Setzungen);
            EXPECT_FALSE(Leichtester(g, m->Zehntel - 1).has_value());
            Anwenden(g, *m);
        }
    }
    EXPECT_GT(Punkte, 2000);  // the fixture file was read
}

TEST(Logik, APathBoundByARatingStopsWhereItsMovesRateHigher) {
    for (const char* r : {"000600000300008001510320000000203070700000040021060000203500000090006030050000469",
                          "003000000060100000010030950004000105600905004800400260000090000300800009056040003"}) {
        SCOPED_TRACE(r);
        Gitter g = Gitter::Aus(ZiffernAus(r));
        g.EindeutigSetzen(true);
        const Pfad Ganz = Gehen(g, false);
        ASSERT_TRUE(Ganz.Gelöst);
        const Pfad Bis = Gehen(g, false, Ganz.Zehntel);
        EXPECT_TRUE(Bis.Gelöst);
        EXPECT_FALSE(Bis.Darüber);
        EXPECT_EQ(Bis.Zehntel, Ganz.Zehntel);
        EXPECT_EQ(Bis.Zugzahl, Ganz.Zugzahl);
        const Pfad Darunter = Gehen(g, false, Ganz.Zehntel - 1);
        EXPECT_FALSE(Darunter.Gelöst);
        EXPECT_TRUE(Darunter.Darüber);
        EXPECT_LE(Darunter.Zehntel, Ganz.Zehntel - 1);
        EXPECT_LT(Darunter.Zugzahl, Ganz.Zugzahl);
    }
}

TEST(Logik, EveryFinderKeepsTheSolutionOnGridsWithStrayStrikes) {
    // Grids no path reaches: the givens, then some candidates that are not the solution's struck
    // at random (the uniqueness techniques off, as such a grid says nothing of the puzzle's
    // solutions beyond the one kept). No finder may take the solution's digit away.
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    std::uint64_t Zustand = 2412;
    const auto Zufall = [&Zustand](int n) {
        Zustand = Zustand * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((Zustand >> 33) % static_cast<std::uint64_t>(n));
    };
    int Gitter_ = 0;
    for (std::string Zeile; std::getline(ein, Zeile);) {
        std::istringstream z(Zeile);
        std::string p, l;
        if (!(z >> p >> l) || p.size() != 81 || l.size() != 81) continue;
        for (int Versuch = 0; Versuch < 8; ++Versuch) {
            Gitter g = Gitter::Aus(ZiffernAus(p.c_str()));
            for (int n = 0; n < 40 + 20 * Versuch; ++n) {
                const int i = 1 + Zufall(81), d = 1 + Zufall(9);
                if (l[static_cast<std::size_t>(i - 1)] - '0' != d) g.Streichen(i, d);
            }
            ++Gitter_;
            // The slow ones on some grids: the sets and forcing chains on every fourth, the dynamic
            // forcing chains on every sixteenth; the nested ones on the paths only.
            for (const Technikeintrag& t : Techniken)
                for (const Zug& m : (t.Zehntel >= 75 && Gitter_ % 4 != 1) || (t.Zehntel >= 85 && Gitter_ % 16 != 1) ||
                                            t.technik == Technik::Verschachtelt
                                        ? std::vector<Zug>{}
                                        : Finden(t.technik, g)) {
                    for (const Kandidat& k : m.Setzungen) ASSERT_EQ(l[k.Zelle - 1] - '0', k.Ziffer) << t.Englisch << " " << p;
                    for (const Kandidat& k : m.Streichungen) ASSERT_NE(l[k.Zelle - 1] - '0', k.Ziffer) << t.Englisch << " " << p;
                }
        }
    }
    EXPECT_GT(Gitter_, 300);  // the fixture file was read
}

TEST(Logik, SentencesSayWhatEachFamilyDoesAndWhy) {
    std::string EinFeld = KlassikerLösung;
    EinFeld[40] = '0';
    const auto Erster = [](Technik t, const Gitter& g) { return Finden(t, g).at(0); };
    const struct {
        const char* Name;
        Zug z;
        std::string Deutsch, Englisch;
    } Fälle[] = {
        {"full house", Erster(Technik::LetztesFeld, Gitter::Aus(ZiffernAus(EinFeld.c_str()))),
          "setzt 5 in Zeile 5, Spalte 5, weil es das letzte freie Feld von Zeile 5 ist",
         "places 5 in row 5, column 5, because it is the last empty cell of row 5"},
        {"naked pair", Erster(Technik::NacktesPaar, Muster().Ohne({1, 2}, Bereich(3, 9)).g),
         "streicht die 1 und 2 aus Zeile 1, Spalten 3 bis 9, weil in Zeile 1 die Felder in Spalte 1 und Spalte 2 nur 1 "
         "und 2 zulassen",
         "removes the 1 and 2 from row 1, columns 3 to 9, because in row 1 the cells in column 1 and column 2 allow only 1 "
         "and 2"},
        {"hidden pair", Erster(Technik::VerstecktesPaar, Muster().Ohne(Bereich(3, 9), {1, 2}).g),
         "streicht die 3, 4, 5, 6, 7, 8 und 9 aus Zeile 1, Spalten 1 und 2, weil in Zeile 1 die 1 und 2 nur in Spalte 1 "
         "und Spalte 2 stehen können",
         "removes the 3, 4, 5, 6, 7, 8 and 9 from row 1, columns 1 and 2, because in row 1 the 1 and 2 can go only in "
         "column 1 and column 2"},
        {"pointing", Erster(Technik::Zeigend, Muster().Ohne({10, 11, 12, 19, 20, 21}, {7}).g),
         "streicht die 7 aus Zeile 1, Spalten 4 bis 9, weil die 7 in Block 1 nur in Zeile 1 stehen kann",
         "removes the 7 from row 1, columns 4 to 9, because in box 1 the 7 can go only in row 1"},
        {"X-Wing", Erster(Technik::XWing, Muster().Ohne({1, 3, 4, 5, 6, 7, 9, 73, 75, 76, 77, 78, 79, 81}, {5}).g),
         "streicht die 5 aus Spalten 2 und 8, Zeilen 2 bis 8, weil die 5 in Zeile 1 und Zeile 9 nur in Spalte 2 und "
         "Spalte 8 stehen kann",
         "removes the 5 from columns 2 and 8, rows 2 to 8, because in row 1 and row 9 the 5 can go only in column 2 and "
         "column 8"},
        {"X-chain",
         Erster(Technik::XKette,
                Muster().Ohne(Spalte(1, {1, 3, 4, 5, 6, 8, 9}), {1}).Ohne(Spalte(5, {1, 2, 4, 5, 6, 8, 9}), {1}).g),
         "streicht die 1 aus Zeile 2, Spalten 4 und 6; Zeile 3, Spalten 2 und 3, weil entweder Zeile 2, Spalte 1 die 1 "
         "ist oder Zeile 3, Spalte 5; in beiden Fällen sind Zeile 2, Spalten 4 und 6; Zeile 3, Spalten 2 und 3 nicht die 1 "
         "(Kette: Zeile 2, Spalte 1 ≠ 1 → Zeile 7, Spalte 1 = 1 → Zeile 7, Spalte 5 ≠ 1 → Zeile 3, Spalte 5 = 1)",
         "removes the 1 from row 2, columns 4 and 6; row 3, columns 2 and 3, because either row 2, column 1 or row 3, "
         "column 5 is the 1; either way row 2, columns 4 and 6; row 3, columns 2 and 3 are not the 1 (chain: row 2, "
         "column 1 ≠ 1 → row 7, column 1 = 1 → row 7, column 5 ≠ 1 → row 3, column 5 = 1)"},
    };
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Satz(f.z), f.Deutsch);
        EXPECT_EQ(Satz(f.z, Sprache::Englisch), f.Englisch);
    }
}

TEST(Logik, ACandidateTakenAsFalseHasConsequencesToo) {
    // Where this puzzle's path first needs a forcing chain, a candidate true and false implies
    // the same: the dynamic double chain must see what taking a candidate as false strikes.
    const std::string p = "000934000800010930006000100000000806020700000610080020160040000005109200000003700";
    const Lösungen l = LösungenSuchen(ZiffernAus(p.c_str()), 2);
    ASSERT_EQ(l.Anzahl, 1);
    const Gitter g = Bis(p, [](const Zug& z) { return z.Zehntel >= 75; }).first;
    const std::vector<Zug> Doppelt = Finden(Technik::DynDoppelt, g);
    ASSERT_FALSE(Doppelt.empty());
    for (const Zug& m : Doppelt) {
        for (const Kandidat& k : m.Setzungen) EXPECT_EQ(l.Gitter[0][k.Zelle - 1u], k.Ziffer);
        for (const Kandidat& k : m.Streichungen) EXPECT_NE(l.Gitter[0][k.Zelle - 1u], k.Ziffer);
        ASSERT_EQ(m.Grund.Zweige.size(), 2u);
        EXPECT_TRUE(m.Grund.Zweige[0].Kette.front().Wahr);
        EXPECT_FALSE(m.Grund.Zweige[1].Kette.front().Wahr);
    }
}

TEST(Logik, AGroupedXChainStrikesWhatSeesBothEnds) {
    // Where this puzzle's path takes it: r7c6 = r7c8 – r5c8 = r4c7 – r3c7 = the group r3c5/r3c6,
    // so r2c6, which sees r7c6 and the group, loses the 3.
    const std::string p = "000500900208400050060000002000000006100009804097300000000170000903000020005008000";
    const Lösungen l = LösungenSuchen(ZiffernAus(p.c_str()), 2);
    ASSERT_EQ(l.Anzahl, 1);
    const std::optional<Zug> z = Bis(p, [](const Zug& m) { return m.technik == Technik::GruppenKette; }).second;
    ASSERT_TRUE(z);
    ASSERT_EQ(z->technik, Technik::GruppenKette);
    EXPECT_EQ(z->Streichungen, (std::vector<Kandidat>{{15, 3}}));
    EXPECT_NE(l.Gitter[0][14], 3);
    ASSERT_FALSE(z->Grund.Kette.empty());
    EXPECT_EQ(z->Grund.Kette.back().Felder, (std::vector<std::uint8_t>{23, 24}));
    EXPECT_GE(z->Zehntel, 75);  // the rater's one-digit contradiction for it
    EXPECT_NE(Satz(*z).find("die 3 in Zeile 3, Spalten 5 und 6 steht"), std::string::npos);
}

TEST(Logik, AGroupedChainOverSeveralDigitsStrikesWhatSeesBothEnds) {
    // Where this puzzle's path takes it: r1c4 ≠ 4 → r1c3 = 4 → r3c2 ≠ 4 → r3c2 = 8 → r3c7 ≠ 8 →
    // r2c7 = 8 → r2c7 ≠ 6 → the group r2c4/r2c6 = 6: r1c4 is the 4, or the group holds the 6,
    // and either way r1c4 loses the 6.
    const std::string p = "710089000000000004506070009400000380070020000021000050030001700900540000000067000";
    const Lösungen l = LösungenSuchen(ZiffernAus(p.c_str()), 2);
    ASSERT_EQ(l.Anzahl, 1);
    const std::optional<Zug> z = Bis(p, [](const Zug& m) { return m.technik == Technik::GruppenAic; }).second;
    ASSERT_TRUE(z);
    ASSERT_EQ(z->technik, Technik::GruppenAic);
    EXPECT_EQ(z->Streichungen, (std::vector<Kandidat>{{4, 6}}));
    EXPECT_NE(l.Gitter[0][3], 6);
    ASSERT_EQ(z->Grund.Kette.size(), 8u);
    EXPECT_EQ(z->Grund.Kette.front().Ziffer, 4);
    EXPECT_EQ(z->Grund.Kette.back().Felder, (std::vector<std::uint8_t>{13, 15}));
    EXPECT_EQ(z->Grund.Kette.back().Ziffer, 6);
    EXPECT_GE(z->Zehntel, 75);  // the rater's easiest proof of the strike
    EXPECT_NE(Satz(*z).find("die 6 in Zeile 2, Spalten 4 und 6 steht"), std::string::npos);
    EXPECT_NE(Satz(*z, Sprache::Englisch).find("row 2, columns 4 and 6"), std::string::npos) << Satz(*z, Sprache::Englisch);
}
