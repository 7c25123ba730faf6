// The logical engine's techniques of sets and of uniqueness: unique loops, the kinds of the
// bivalue universal grave, aligned exclusion, almost locked sets and Sue de Coq, each on a
// pattern made for it and where it must not fire, and their sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "logik/satz.h"
#include "logik/techniken.h"
#include "logikhilfe.h"

using namespace zahlino;
using namespace zahlino::logik;
using pruefung::Finden;
using pruefung::Kandidaten;

namespace {

const std::string Lösung = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A grid without givens whose cells hold every digit but where told otherwise.
struct Raster {
    Gitter g = Gitter::Aus(Ziffern81{});
    // The cells hold just these digits.
    Raster& Mit(const std::vector<int>& Zellen, const std::vector<int>& Ziffern) {
        for (const int i : Zellen)
            for (int d = 1; d <= 9; ++d)
                if (std::find(Ziffern.begin(), Ziffern.end(), d) == Ziffern.end()) g.Streichen(i, d);
        return *this;
    }
    Raster& Eindeutig() {
        g.EindeutigSetzen(true);
        return *this;
    }
};

// A grave: every cell holds its digit of the solution above and the next one (1 after 9), so
// that each digit has two places in every unit; then a digit added to some cells.
Gitter Grab(const std::vector<Kandidat>& Mehr, bool Eindeutig = true) {
    Gitter g = Gitter::Aus(Ziffern81{});
    for (int i = 1; i <= 81; ++i) {
        const int d = Lösung[static_cast<std::size_t>(i - 1)] - '0';
        for (int k = 1; k <= 9; ++k) {
            const Kandidat c{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k)};
            if (k != d && k != d % 9 + 1 && std::find(Mehr.begin(), Mehr.end(), c) == Mehr.end()) g.Streichen(i, k);
        }
    }
    g.EindeutigSetzen(Eindeutig);
    return g;
}

// A loop of six cells: r4c3, r4c4 (row 4), r6c3, r6c6 (row 6), r9c4, r9c6 (row 9); columns 3, 4
// and 6, boxes 4, 5 and 8 hold two each.
const std::vector<int> Schleife6 = {30, 31, 48, 51, 76, 78};

// Pattern of the aligned pair exclusion: base cells r1c1 (1, 2, 3) and r1c2 (1, 2, 4), which
// see r1c5 (1, 4) and r2c3 (1, 2): with r1c1 the 1, r1c2 would leave one of them empty.
Raster Paarmuster() { return std::move(Raster().Mit({1}, {1, 2, 3}).Mit({2}, {1, 2, 4}).Mit({5}, {1, 4}).Mit({12}, {1, 2})); }

// ALS-XZ: r1c1 (1, 2) and column 5's r1c5 (1, 3), r4c5 (2, 3), linked by the 1 in row 1: the 2
// goes where both sets' 2 are seen, r4c1.
Raster XZMuster() { return std::move(Raster().Mit({1}, {1, 2}).Mit({5}, {1, 3}).Mit({32}, {2, 3})); }

// ALS-XY-Wing: r1c1 (1, 2) linked by the 1 to r1c5, r2c5 (1, 4 and 3, 4) and by the 2 to r4c1
// (2, 3): the 3 of both goes from r2c1 and r4c5.
Raster XYMuster() { return std::move(Raster().Mit({1}, {1, 2}).Mit({5}, {1, 4}).Mit({14}, {3, 4}).Mit({28}, {2, 3})); }

// Sue de Coq: r1c1, r1c2 (1 to 4 each) with r1c5 (1, 2) in row 1 and r2c1 (3, 4) in box 1.
Raster SueMuster() { return std::move(Raster().Mit({1, 2}, {1, 2, 3, 4}).Mit({5}, {1, 2}).Mit({10}, {3, 4})); }

}  // namespace

TEST(LogikMengen, EachFinderOnItsPatternAndWhereItMustNotFire) {
    struct Fall {
        const char* Name;
        Technik technik;
        std::function<Gitter()> Aufbau;
        bool Feuert;
        std::vector<Kandidat> Streichungen;  // of the move
        std::vector<std::uint8_t> Einheiten, Felder;
        int Zehntel = 0;
        std::size_t Nummer = 0;  // the move among the finder's
        std::vector<Kandidat> Setzungen = {};
    };
    const std::vector<Fall> Fälle = {
        {"unique loop, type 1: r9c6 holds a 3 besides", Technik::Schleife,
         [] { return Raster().Eindeutig().Mit({30, 31, 48, 51, 76}, {1, 2}).Mit({78}, {1, 2, 3}).g; }, true,
         Kandidaten({78}, {1, 2}), {3, 5, 8, 11, 12, 14}, {30, 31, 48, 51, 76, 78}, 46},
        {"no loop: the puzzle is not known to be unique", Technik::Schleife,
         [] { return Raster().Mit({30, 31, 48, 51, 76}, {1, 2}).Mit({78}, {1, 2, 3}).g; }, false, {}, {}, {}},
        {"no loop: two cells with different extra digits that share no unit", Technik::Schleife,
         [] { return Raster().Eindeutig().Mit({31, 48, 51, 76}, {1, 2}).Mit({78}, {1, 2, 3}).Mit({30}, {1, 2, 4}).g; }, false, {}, {},
         {}},
        {"no loop: with r9c5 for r9c6 columns 5 and 6 hold one cell each", Technik::Schleife,
         [] { return Raster().Eindeutig().Mit({30, 31, 48, 51, 76}, {1, 2}).Mit({77}, {1, 2, 3}).Mit({78}, {3, 4}).g; }, false, {}, {},
         {}},
        // Three cells of the roof hold the 3: it goes from r4c1 and r4c2, which see all three.
        {"unique loop, type 2 with a roof of three", Technik::Schleife,
         [] { return Raster().Eindeutig().Mit({51, 76, 78}, {1, 2}).Mit({30, 31, 48}, {1, 2, 3}).g; }, true,
         Kandidaten({28, 29}, {3}), {3, 5, 8, 11, 12, 14}, {30, 31, 48, 51, 76, 78}, 46},
        // r1c1 and r1c5 hold a 9 beyond the grave: one of them is the 9.
        {"grave, type 2: the 9 goes from the rest of row 1", Technik::Bug, [] { return Grab({{1, 9}, {5, 9}}); }, true,
         Kandidaten({6, 7}, {9}), {}, {1, 5}, 57},
        {"no grave: the puzzle is not known to be unique", Technik::Bug, [] { return Grab({{1, 9}, {5, 9}}, false); }, false, {},
         {}, {}},
        {"no grave: two different extra digits in cells that share no unit", Technik::Bug, [] { return Grab({{1, 9}, {41, 4}}); },
         false, {}, {}, {}},
        // r1c2 (3, 4) holds a 9 besides and r1c9 (2, 3) a 7: with r1c5 (7, 8) and r1c6 (8, 9) a
        // triple of 7, 8 and 9 in row 1; the grave's 3 of row 1 only in the two cells.
        {"grave, type 4: the 3 of row 1 in the two cells", Technik::Bug, [] { return Grab({{2, 9}, {9, 7}}); }, true,
         {{2, 4}, {9, 2}}, {0}, {2, 9}, 57},
        {"grave, type 3: a triple in row 1, rated above the fourth kind", Technik::Bug, [] { return Grab({{2, 9}, {9, 7}}); }, true,
         {{4, 7}, {7, 9}}, {0}, {2, 9, 5, 6}, 59, 1},
        {"aligned pair exclusion: the 1 of r1c1", Technik::Paarausschluss, [] { return Paarmuster().g; }, true,
         Kandidaten({1}, {1}), {0, 18}, {1, 2, 5, 12}, 62},
        {"no aligned pair exclusion: r5c5 (1, 4) sees neither base cell", Technik::Paarausschluss,
         [] { return Raster().Mit({1}, {1, 2, 3}).Mit({2}, {1, 2, 4}).Mit({41}, {1, 4}).Mit({12}, {1, 2}).g; }, false, {}, {}, {}},
        // r1c1 and r1c2 (1, 2, 3) and r1c3 (1 to 4) see r1c6 (1, 2, 3): the three cannot take
        // all three digits of it.
        {"aligned triple exclusion by a cell of three", Technik::Tripelausschluss,
         [] { return Raster().Mit({1, 2}, {1, 2, 3}).Mit({3}, {1, 2, 3, 4}).Mit({6}, {1, 2, 3}).g; }, true,
         Kandidaten({3}, {1, 2, 3}), {0, 18}, {1, 2, 3, 6}, 75},
        {"ALS-XZ: the 2 goes from r4c1", Technik::AlsXZ, [] { return XZMuster().g; }, true, Kandidaten({28}, {2}), {0, 13},
         {1, 5, 32}, 81},
        // Row 1's r1c1 (1, 4), r1c5 (1, 3) and row 2's r2c2 (2, 4), r2c5 (2, 3), linked by the 3
        // in column 5 and the 4 in box 1: each set holds its other digit, and 3 and 4 are in them.
        {"ALS-XZ, doubly linked", Technik::AlsXZ,
         [] { return Raster().Mit({1}, {1, 4}).Mit({5}, {1, 3}).Mit({11}, {2, 4}).Mit({14}, {2, 3}).g; }, true,
         [] {
             std::vector<Kandidat> k = Kandidaten({2, 3, 4, 6, 7, 8, 9}, {1});
             for (const Kandidat& c : Kandidaten({10, 12, 13, 15, 16, 17, 18}, {2})) k.push_back(c);
             for (const Kandidat& c : Kandidaten({4, 6, 13, 15, 22, 23, 24, 32, 41, 50, 59, 68, 77}, {3})) k.push_back(c);
             for (const Kandidat& c : Kandidaten({2, 3, 10, 12, 19, 20, 21}, {4})) k.push_back(c);
             std::sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) {
                 return a.Zelle != b.Zelle ? a.Zelle < b.Zelle : a.Ziffer < b.Ziffer;
             });
             return k;
         }(),
         {0, 1}, {1, 5, 11, 14}, 82},
        {"no ALS-XZ: the sets' 1 do not see each other", Technik::AlsXZ,
         [] { return Raster().Mit({1}, {1, 2}).Mit({14}, {1, 3}).Mit({32}, {2, 3}).g; }, false, {}, {}, {}},
        {"ALS-XY-Wing: the 3 goes from r2c1 and r4c5", Technik::AlsXYWing, [] { return XYMuster().g; }, true,
         Kandidaten({10, 32}, {3}), {13, 3, 0}, {1, 5, 14, 28}, 82},
        {"Sue de Coq in row 1 and box 1", Technik::SueDeCoq, [] { return SueMuster().g; }, true,
         [] {
             std::vector<Kandidat> k = Kandidaten({3}, {1, 2, 3, 4});
             for (const Kandidat& c : Kandidaten({4, 6, 7, 8, 9}, {1, 2})) k.push_back(c);
             for (const Kandidat& c : Kandidaten({11, 12, 19, 20, 21}, {3, 4})) k.push_back(c);
             return k;
         }(),
         {0, 18}, {1, 2, 5, 10}, 85},
        // The line's part r1c5 (1, 5), r1c6 (2, 5) brings the 5, which goes from the rest of row 1.
        {"Sue de Coq, the line's part with a digit of its own", Technik::SueDeCoq,
         [] { return Raster().Mit({1, 2}, {1, 2, 3, 4}).Mit({5}, {1, 5}).Mit({6}, {2, 5}).Mit({10}, {3, 4}).g; }, true,
         [] {
             std::vector<Kandidat> k = Kandidaten({3}, {1, 2, 3, 4, 5});
             for (const Kandidat& c : Kandidaten({4, 7, 8, 9}, {1, 2, 5})) k.push_back(c);
             for (const Kandidat& c : Kandidaten({11, 12, 19, 20, 21}, {3, 4})) k.push_back(c);
             return k;
         }(),
         {0, 18}, {1, 2, 5, 6, 10}, 85},
        {"no Sue de Coq: the line's cell and the box's share the 1", Technik::SueDeCoq,
         [] { return Raster().Mit({1, 2}, {1, 2, 3, 4}).Mit({5}, {1, 2}).Mit({10}, {1, 3}).g; }, false, {}, {}, {}},
    };
    // The sets rate as the easiest cell or region forcing chain (or one-digit contradiction)
    // proving one of their strikes, as a dynamic one (8.5) where none does, at least as their
    // technique.
    for (const Fall& f : Fälle) {
        SCOPED_TRACE(f.Name);
        const std::vector<Zug> z = Finden(f.technik, f.Aufbau());
        if (!f.Feuert) {
            EXPECT_TRUE(z.empty());
            continue;
        }
        ASSERT_GT(z.size(), f.Nummer);
        const Zug& m = z[f.Nummer];
        EXPECT_EQ(m.technik, f.technik);
        EXPECT_EQ(m.Setzungen, f.Setzungen);
        EXPECT_EQ(m.Streichungen, f.Streichungen);
        EXPECT_EQ(m.Zehntel, f.Zehntel);
        EXPECT_EQ(m.Grund.Einheiten, f.Einheiten);
        EXPECT_EQ(m.Grund.Felder, f.Felder);
    }
}

TEST(LogikMengen, TheSetsOfAPatternCarryTheirDigits) {
    // The ALS-XY-Wing's sets: the one linked to the third by the lower digit first, the third last.
    const Zug w = Finden(Technik::AlsXYWing, XYMuster().g).at(0);
    ASSERT_EQ(w.Grund.Mengen.size(), 3u);
    EXPECT_EQ(w.Grund.Mengen[0], (Menge{{5, 14}, static_cast<Maske>(ZifferBit(1) | ZifferBit(3) | ZifferBit(4))}));
    EXPECT_EQ(w.Grund.Mengen[1], (Menge{{28}, static_cast<Maske>(ZifferBit(2) | ZifferBit(3))}));
    EXPECT_EQ(w.Grund.Mengen[2], (Menge{{1}, static_cast<Maske>(ZifferBit(1) | ZifferBit(2))}));
    EXPECT_EQ(w.Grund.Ziffern, ZifferBit(1) | ZifferBit(2));
    // A loop's corners with its two digits, then the roof with its extra one.
    const Zug s = Finden(Technik::Schleife, Raster().Eindeutig().Mit({51, 76, 78}, {1, 2}).Mit({30, 31, 48}, {1, 2, 3}).g).at(0);
    ASSERT_EQ(s.Grund.Mengen.size(), 2u);
    EXPECT_EQ(s.Grund.Mengen[0], (Menge{{30, 31, 48, 51, 76, 78}, static_cast<Maske>(ZifferBit(1) | ZifferBit(2))}));
    EXPECT_EQ(s.Grund.Mengen[1], (Menge{{30, 31, 48}, ZifferBit(3)}));
}

TEST(LogikMengen, SentencesSayWhyEachFamilyHolds) {
    const auto Erster = [](Technik t, const Gitter& g) { return Finden(t, g).at(0); };
    const struct {
        const char* Name;
        Zug z;
        std::string Deutsch, Englisch;
    } Fälle[] = {
        {"unique rectangle, type 1", Erster(Technik::Rechteck, Raster().Eindeutig().Mit({1, 4, 10}, {1, 2}).g),
         "streicht die 1 und 2 aus Zeile 2, Spalte 4, weil sonst das Rechteck aus Zeilen 1 und 2, Spalten 1 und 4 nur 1 und 2 "
         "hielte, die darin die Plätze tauschen könnten (das gilt, weil das Rätsel genau eine Lösung hat)",
         "removes the 1 and 2 from row 2, column 4, because otherwise the rectangle of rows 1 and 2, columns 1 and 4 would "
         "hold only 1 and 2, which could change places there (which holds as the puzzle has exactly one solution)"},
        {"unique loop, type 2",
         Erster(Technik::Schleife, Raster().Eindeutig().Mit({51, 76, 78}, {1, 2}).Mit({30, 31, 48}, {1, 2, 3}).g),
         "streicht die 3 aus Zeile 4, Spalten 1 und 2, weil eines der Felder Zeile 4, Spalten 3 und 4; Zeile 6, Spalte 3 die 3 "
         "sein muss, da sonst die Schleife aus Zeile 4, Spalten 3 und 4; Zeile 6, Spalten 3 und 6; Zeile 9, Spalten 4 und 6 "
         "nur 1 und 2 hielte, die darin die Plätze tauschen könnten (das gilt, weil das Rätsel genau eine Lösung hat)",
         "removes the 3 from row 4, columns 1 and 2, because one of row 4, columns 3 and 4; row 6, column 3 must be the 3, as "
         "otherwise the loop of row 4, columns 3 and 4; row 6, columns 3 and 6; row 9, columns 4 and 6 would hold only 1 and "
         "2, which could change places there (which holds as the puzzle has exactly one solution)"},
        {"grave, type 2", Erster(Technik::Bug, Grab({{1, 9}, {5, 9}})),
         "streicht die 9 aus Zeile 1, Spalten 6 und 7, weil eines der Felder Zeile 1, Spalten 1 und 5 die 9 sein muss, da "
         "sonst jedes freie Feld nur zwei Ziffern hielte und jede Ziffer in jeder Einheit zwei Plätze oder keinen, ein Gitter "
         "mit keiner oder mehreren Lösungen (das gilt, weil das Rätsel genau eine Lösung hat)",
         "removes the 9 from row 1, columns 6 and 7, because one of row 1, columns 1 and 5 must be the 9, as otherwise every "
         "empty cell would hold only two digits and every digit two places or none in each unit, a grid with no solution or "
         "several (which holds as the puzzle has exactly one solution)"},
        {"aligned pair exclusion", Erster(Technik::Paarausschluss, Paarmuster().g),
         "streicht die 1 aus Zeile 1, Spalte 1, weil jede Verbindung von Ziffern für Zeile 1, Spalten 1 und 2 damit eines der "
         "Felder Zeile 1, Spalte 5; Zeile 2, Spalte 3 ohne Ziffer ließe oder zwei Feldern, die sich sehen, dieselbe gäbe",
         "removes the 1 from row 1, column 1, because every combination of digits for row 1, columns 1 and 2 with it would "
         "leave one of row 1, column 5; row 2, column 3 without a digit or give two cells that see each other the same"},
        {"ALS-XZ", Erster(Technik::AlsXZ, XZMuster().g),
         "streicht die 2 aus Zeile 4, Spalte 1, weil Zeile 1, Spalte 1 (mit 1 und 2) und Spalte 5, Zeilen 1 und 4 (mit 1, 2 "
         "und 3) je eine Ziffer mehr zulassen, als sie Felder haben, und die 1 nur in einer der beiden Gruppen stehen kann: "
         "so steht die 2 in einer von ihnen",
         "removes the 2 from row 4, column 1, because row 1, column 1 (holding 1 and 2) and column 5, rows 1 and 4 (holding "
         "1, 2 and 3) each allow one digit more than they have cells, and the 1 can be in only one of the two groups: so the "
         "2 is in one of them"},
        {"ALS-XY-Wing", Erster(Technik::AlsXYWing, XYMuster().g),
         "streicht die 3 aus Zeile 2, Spalte 1; Zeile 4, Spalte 5, weil Spalte 5, Zeilen 1 und 2 (mit 1, 3 und 4), Zeile "
         "4, Spalte 1 (mit 2 und 3) und Zeile 1, Spalte 1 (mit 1 und 2) je eine Ziffer mehr zulassen, als sie Felder haben, "
         "die 1 nicht in der ersten und der dritten Gruppe zugleich stehen kann und die 2 nicht in der zweiten und der "
         "dritten: die dritte hält die 1 oder die 2, so hält die erste oder die zweite all ihre anderen Ziffern und die 3 "
         "steht in einer von ihnen",
         "removes the 3 from row 2, column 1; row 4, column 5, because column 5, rows 1 and 2 (holding 1, 3 and 4), row 4, "
         "column 1 (holding 2 and 3) and row 1, column 1 (holding 1 and 2) each allow one digit more than they have cells, "
         "the 1 cannot be in both the first and the third group, nor the 2 in both the second and the third: the third "
         "holds the 1 or the 2, so the first or the second holds all its other digits and the 3 is in one of them"},
        {"Sue de Coq", Erster(Technik::SueDeCoq, SueMuster().g),
         "streicht die 1 und 2 aus Zeile 1, Spalten 3, 4 und 6 bis 9 und die 3 und 4 aus Zeile 1, Spalte 3; Zeile 2, Spalten "
         "2 und 3; Zeile 3, Spalten 1 bis 3, weil Zeile 1, Spalten 1 und 2 mit Zeile 1, Spalte 5 in "
         "Zeile 1 und Zeile 2, Spalte 1 in Block 1 so viele Felder sind, wie sie Ziffern zulassen (1, 2, 3 und 4), ohne dass "
         "die beiden letzten eine Ziffer teilen: jede dieser Ziffern steht einmal in ihnen",
         "removes the 1 and 2 from row 1, columns 3, 4 and 6 to 9 and the 3 and 4 from row 1, column 3; row 2, columns 2 and "
         "3; row 3, columns 1 to 3, because row 1, columns 1 and 2 with row 1, column 5 in row 1 and "
         "row 2, column 1 in box 1 are as many cells as they allow digits (1, 2, 3 and 4), the last two sharing none: each "
         "of those digits is in them once"},
    };
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Satz(f.z), f.Deutsch);
        EXPECT_EQ(Satz(f.z, Sprache::Englisch), f.Englisch);
    }
}
