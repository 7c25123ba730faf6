// Every rule on a small grid built so that exactly that rule fires first: target, value and
// evidence in normal mode and in hint mode; for each family of rules a grid where the pattern is
// almost there and the rule must stay silent; the priorities and quirks of the step; and the
// sentence that explains a step.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/erklaerung.h"
#include "engine/regeln.h"
#include "hilfe.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

constexpr int Z(int r, int c) { return (r - 1) * 9 + c; }

// The units as the kept model numbers them, written out: rows 0-8, columns 9-17, boxes 18-26.
constexpr int ZE(int r) { return r - 1; }
constexpr int SE(int c) { return 8 + c; }
constexpr int BE(int b) { return 17 + b; }

Beleg B(std::initializer_list<int> Einheiten, std::initializer_list<int> Felder, i16 Ziffern) {
    Beleg b;
    std::size_t k = 0;
    for (int u : Einheiten) b.Einheiten[k++] = static_cast<std::uint8_t>(u);
    k = 0;
    for (int i : Felder) b.Felder[k++] = static_cast<std::uint8_t>(i);
    b.Ziffern = Ziffern;
    return b;
}

// A grid of digits ('.' empty), candidate masks forced through exclusions (on a grid without
// digits in the cell's units the mask is then exactly the cell's candidates), and extra exclusions.
struct Fall {
    const char* Name;
    std::string Ziffern;
    std::vector<std::pair<int, int>> Kandidaten;   // cell, candidate mask
    std::vector<std::pair<int, int>> Ausschlüsse;  // cell, excluded digits
    int Regel, Ziel, Wert;
    Beleg Grund;
};

std::string Leer() { return std::string(81, '.'); }
std::string Mit(std::initializer_list<std::pair<int, char>> z) {
    std::string g = Leer();
    for (auto [i, c] : z) g[static_cast<std::size_t>(i - 1)] = c;
    return g;
}

void Aufbauen(Formular& f, const std::string& Ziffern, const std::vector<std::pair<int, int>>& Kandidaten,
              const std::vector<std::pair<int, int>>& Ausschlüsse) {
    Aufstellen(f, Ziffern);
    for (auto [i, m] : Kandidaten) f.AusschlussSetzen(i, static_cast<i16>(1022 & ~m));
    for (auto [i, m] : Ausschlüsse) f.AusschlussSetzen(i, static_cast<i16>(f.Ausschluss(i) | m));
}
void Aufbauen(Formular& f, const Fall& fall) { Aufbauen(f, fall.Ziffern, fall.Kandidaten, fall.Ausschlüsse); }

// A failing case shows its grid.
void PrintTo(const Fall& fall, std::ostream* o) {
    Formular f;
    Aufbauen(f, fall);
    *o << fall.Name << ", rule " << fall.Regel << " at cell " << fall.Ziel << "\n" << Bild(f);
}

// Candidates without digit d in the given cells.
void Ohne(std::vector<std::pair<int, int>>& k, int d, std::initializer_list<int> Zellen) {
    for (int i : Zellen) k.push_back({i, 1022 & ~Bit[d]});
}

std::vector<Fall> Fälle() {
    std::vector<Fall> v;
    v.push_back({"last empty cell of a row", "12345678." + std::string(72, '.'), {}, {}, 1, 9, 9, B({ZE(1)}, {}, Bit[9])});
    v.push_back({"last empty cell of a column",
                 Mit({{Z(1, 1), '1'}, {Z(2, 1), '2'}, {Z(3, 1), '3'}, {Z(4, 1), '4'}, {Z(5, 1), '5'},
                      {Z(6, 1), '6'}, {Z(7, 1), '7'}, {Z(8, 1), '8'}}),
                 {}, {}, 2, Z(9, 1), 9, B({SE(1)}, {}, Bit[9])});
    v.push_back({"last empty cell of a box",
                 Mit({{1, '1'}, {2, '2'}, {3, '3'}, {10, '4'}, {11, '5'}, {12, '6'}, {19, '7'}, {20, '8'}}),
                 {}, {}, 3, 21, 9, B({BE(1)}, {}, Bit[9])});
    // Row 1 and column 1 leave 3 and 7 for cell 1 and 7 is excluded by hand.
    v.push_back({"naked single with an exclusion",
                 Mit({{2, '1'}, {3, '2'}, {4, '4'}, {5, '5'}, {Z(4, 1), '6'}, {Z(7, 1), '8'}, {Z(2, 2), '9'}}),
                 {}, {{1, Bit[7]}}, 4, 1, 3, B({ZE(1), SE(1), BE(1)}, {}, Bit[3])});
    {
        Fall f{"hidden single in a row", Leer(), {{Z(1, 4), Maske({2, 5, 9})}}, {}, 5, Z(1, 4), 5, B({ZE(1)}, {}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(1, 2), Z(1, 3), Z(1, 5), Z(1, 6), Z(1, 7), Z(1, 8), Z(1, 9)});
        v.push_back(f);
    }
    {
        // Cell (1,2) is the only place of both 4 and 6: skipped; (1,5) is the only place of 3.
        Fall f{"hidden single skips a cell with two hidden digits", Leer(),
               {{Z(1, 2), Maske({4, 6, 8})}, {Z(1, 5), Maske({3, 7})}}, {}, 5, Z(1, 5), 3, B({ZE(1)}, {}, Bit[3])};
        for (int c : {1, 3, 4, 6, 7, 8, 9}) f.Kandidaten.push_back({Z(1, c), 1022 & ~Maske({3, 4, 6})});
        v.push_back(f);
    }
    {
        Fall f{"hidden single in a column", Leer(), {{Z(3, 1), Maske({2, 5, 9})}}, {}, 6, Z(3, 1), 5, B({SE(1)}, {}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(4, 1), Z(5, 1), Z(6, 1), Z(7, 1), Z(8, 1), Z(9, 1)});
        v.push_back(f);
    }
    {
        Fall f{"hidden single in a box", Leer(), {{Z(2, 2), Maske({2, 5, 9})}}, {}, 7, Z(2, 2), 5, B({BE(1)}, {}, Bit[5])};
        Ohne(f.Kandidaten, 5, {1, 2, 3, 10, 12, 19, 20, 21});
        v.push_back(f);
    }
    {
        // 5 in box 1 only in column 2; outside the box column 2 holds 5 in rows 4 and 8 only.
        Fall f{"pointing, box to column", Leer(), {}, {}, 8, Z(4, 2), Bit[5],
               B({BE(1), SE(2)}, {Z(1, 2), Z(2, 2), Z(3, 2)}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(3, 1), Z(1, 3), Z(2, 3), Z(3, 3), Z(5, 2), Z(6, 2), Z(7, 2), Z(9, 2)});
        v.push_back(f);
    }
    {
        // Box 2 allows a strike of 7 and box 4 one of 5: box 4 comes first in this rule's order.
        // Of the mini-line only the cells that still hold the digit are its evidence.
        Fall f{"pointing, box to row, box 4 before box 2", Leer(), {}, {{Z(5, 2), Bit[5]}}, 9, Z(5, 4), Bit[5],
               B({BE(4), ZE(5)}, {Z(5, 1), Z(5, 3)}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(4, 1), Z(4, 2), Z(4, 3), Z(6, 1), Z(6, 2), Z(6, 3)});
        Ohne(f.Kandidaten, 7, {Z(2, 4), Z(2, 5), Z(2, 6), Z(3, 4), Z(3, 5), Z(3, 6)});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a column", Leer(),
               {{Z(1, 3), Maske({2, 7})}, {Z(5, 3), Maske({2, 7})}, {Z(8, 3), Maske({2, 5, 7})}}, {}, 10, Z(8, 3),
               Maske({2, 7}), B({SE(3)}, {Z(1, 3), Z(5, 3)}, Maske({2, 7}))};
        for (int r : {2, 3, 4, 6, 7, 9}) f.Kandidaten.push_back({Z(r, 3), 1022 & ~Maske({2, 7})});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a row", Leer(),
               {{Z(2, 2), Maske({3, 8})}, {Z(2, 6), Maske({3, 8})}, {Z(2, 9), Maske({3, 4, 8})}}, {}, 11, Z(2, 9),
               Maske({3, 8}), B({ZE(2)}, {Z(2, 2), Z(2, 6)}, Maske({3, 8}))};
        for (int c : {1, 3, 4, 5, 7, 8}) f.Kandidaten.push_back({Z(2, c), 1022 & ~Maske({3, 8})});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a box", Leer(), {{31, Maske({4, 6})}, {51, Maske({4, 6})}, {41, Maske({4, 6, 9})}}, {},
               12, 41, Maske({4, 6}), B({BE(5)}, {31, 51}, Maske({4, 6}))};
        for (int i : {32, 33, 40, 42, 49, 50}) f.Kandidaten.push_back({i, 1022 & ~Maske({4, 6})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a column", Leer(),
               {{Z(1, 1), Maske({1, 2})}, {Z(5, 1), Maske({2, 3})}, {Z(9, 1), Maske({1, 3})}, {Z(3, 1), Maske({3, 8})}},
               {}, 13, Z(3, 1), Bit[3], B({SE(1)}, {Z(1, 1), Z(5, 1), Z(9, 1)}, Maske({1, 2, 3}))};
        for (int r : {2, 4, 6, 7, 8}) f.Kandidaten.push_back({Z(r, 1), 1022 & ~Maske({1, 2, 3})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a row", Leer(),
               {{Z(4, 1), Maske({1, 2})}, {Z(4, 5), Maske({2, 3})}, {Z(4, 9), Maske({1, 3})}, {Z(4, 7), Maske({1, 4})}},
               {}, 14, Z(4, 7), Bit[1], B({ZE(4)}, {Z(4, 1), Z(4, 5), Z(4, 9)}, Maske({1, 2, 3}))};
        for (int c : {2, 3, 4, 6, 8}) f.Kandidaten.push_back({Z(4, c), 1022 & ~Maske({1, 2, 3})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a box", Leer(),
               {{61, Maske({5, 6})}, {71, Maske({6, 7})}, {81, Maske({5, 7})}, {63, Maske({7, 9})}}, {}, 15, 63, Bit[7],
               B({BE(9)}, {61, 71, 81}, Maske({5, 6, 7}))};
        for (int i : {62, 69, 70, 72, 79, 80}) f.Kandidaten.push_back({i, 1022 & ~Maske({5, 6, 7})});
        v.push_back(f);
    }
    {
        Fall f{"claiming, column to box", Leer(), {}, {}, 16, 2, Bit[5], B({SE(1), BE(1)}, {1, 10, 19}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(4, 1), Z(5, 1), Z(6, 1), Z(7, 1), Z(8, 1), Z(9, 1)});
        v.push_back(f);
    }
    {
        Fall f{"claiming, row to box", Leer(), {}, {}, 17, 10, Bit[5], B({ZE(1), BE(1)}, {1, 2, 3}, Bit[5])};
        Ohne(f.Kandidaten, 5, {Z(1, 4), Z(1, 5), Z(1, 6), Z(1, 7), Z(1, 8), Z(1, 9)});
        v.push_back(f);
    }
    {
        // 4 only in columns 2 and 7 of rows 3 and 6; elsewhere in those columns only (5,2), (8,7).
        Fall f{"X-Wing in rows", Leer(), {}, {}, 18, Z(5, 2), Bit[4],
               B({ZE(3), ZE(6), SE(2), SE(7)}, {Z(3, 2), Z(3, 7), Z(6, 2), Z(6, 7)}, Bit[4])};
        for (int c : {1, 3, 4, 5, 6, 8, 9}) Ohne(f.Kandidaten, 4, {Z(3, c), Z(6, c)});
        Ohne(f.Kandidaten, 4, {Z(1, 2), Z(2, 2), Z(4, 2), Z(7, 2), Z(8, 2), Z(9, 2)});
        Ohne(f.Kandidaten, 4, {Z(1, 7), Z(2, 7), Z(4, 7), Z(5, 7), Z(7, 7), Z(9, 7)});
        v.push_back(f);
    }
    {
        Fall f{"X-Wing in columns", Leer(), {}, {}, 19, Z(2, 5), Bit[4],
               B({SE(3), SE(6), ZE(2), ZE(7)}, {Z(2, 3), Z(2, 6), Z(7, 3), Z(7, 6)}, Bit[4])};
        for (int r : {1, 3, 4, 5, 6, 8, 9}) Ohne(f.Kandidaten, 4, {Z(r, 3), Z(r, 6)});
        Ohne(f.Kandidaten, 4, {Z(2, 1), Z(2, 2), Z(2, 4), Z(2, 7), Z(2, 8), Z(2, 9)});
        Ohne(f.Kandidaten, 4, {Z(7, 1), Z(7, 2), Z(7, 4), Z(7, 5), Z(7, 7), Z(7, 9)});
        v.push_back(f);
    }
    {
        // The last row is a base line too: 4 only in columns 2 and 7 of rows 5 and 9; (1,2) has
        // no 4, so the first target is (1,7).
        Fall f{"X-Wing in rows with the last row", Leer(), {}, {}, 18, Z(1, 7), Bit[4],
               B({ZE(5), ZE(9), SE(2), SE(7)}, {Z(5, 2), Z(5, 7), Z(9, 2), Z(9, 7)}, Bit[4])};
        for (int c : {1, 3, 4, 5, 6, 8, 9}) Ohne(f.Kandidaten, 4, {Z(5, c), Z(9, c)});
        Ohne(f.Kandidaten, 4, {Z(1, 2)});
        v.push_back(f);
    }
    {
        // And the last column: 6 only in rows 3 and 8 of columns 4 and 9; (3,1) has no 6.
        Fall f{"X-Wing in columns with the last column", Leer(), {}, {}, 19, Z(8, 1), Bit[6],
               B({SE(4), SE(9), ZE(3), ZE(8)}, {Z(3, 4), Z(3, 9), Z(8, 4), Z(8, 9)}, Bit[6])};
        for (int r : {1, 2, 4, 5, 6, 7, 9}) Ohne(f.Kandidaten, 6, {Z(r, 4), Z(r, 9)});
        Ohne(f.Kandidaten, 6, {Z(3, 1)});
        v.push_back(f);
    }
    // Priorities.
    v.push_back({"a row goes before a column",
                 Mit({{Z(5, 1), '1'}, {Z(5, 2), '2'}, {Z(5, 3), '3'}, {Z(5, 4), '4'}, {Z(5, 5), '5'}, {Z(5, 6), '6'},
                      {Z(5, 7), '7'}, {Z(5, 8), '8'}, {Z(1, 1), '2'}, {Z(2, 1), '3'}, {Z(3, 1), '4'}, {Z(4, 1), '5'},
                      {Z(6, 1), '6'}, {Z(7, 1), '7'}, {Z(8, 1), '8'}}),
                 {}, {}, 1, Z(5, 9), 9, B({ZE(5)}, {}, Bit[9])});
    v.push_back({"the upper of two rows goes first",
                 std::string(18, '.') + "1234.6789" + std::string(27, '.') + "23456789." + std::string(18, '.'), {},
                 {}, 1, Z(3, 5), 5, B({ZE(3)}, {}, Bit[5])});
    return v;
}

// The first fixture of a rule.
Fall FallDerRegel(int Regel) {
    for (const Fall& k : Fälle())
        if (k.Regel == Regel) return k;
    ADD_FAILURE() << "no fixture for rule " << Regel;
    return {};
}

class JedeRegel : public ::testing::TestWithParam<Fall> {};

TEST_P(JedeRegel, FiresFirstOnItsTarget) {
    const Fall& fall = GetParam();
    Formular f;
    Aufbauen(f, fall);
    // The rules read nothing but the board: called on it, the earlier ones find nothing and
    // this one finds the target the step then acts on.
    for (int n = 1; n < fall.Regel; ++n) {
        Fund fund;
        EXPECT_FALSE(Regeln[n].prüfe(f.Modell(), fund)) << "rule " << n << " at cell " << fund.Pos;
    }
    Fund fund;
    ASSERT_TRUE(Regeln[fall.Regel].prüfe(f.Modell(), fund));
    EXPECT_EQ(fund.Pos, fall.Ziel);
    EXPECT_EQ(fund.Wert, fall.Wert);
    EXPECT_EQ(fund.Grund, fall.Grund);

    const auto vorher = Ausschlüsse(f);
    const Schritt s = f.cmdLösen_Click();
    ASSERT_EQ(s.Regel, fall.Regel);
    EXPECT_EQ(s.Ziel, fall.Ziel);
    EXPECT_EQ(s.Wert, fall.Wert);
    EXPECT_EQ(s.Grund, fall.Grund);
    const Zelle z = f.lblFeld(fall.Ziel);
    if (fall.Regel <= 7) {
        EXPECT_EQ(s.Art, Wirkung::Platziert);
        EXPECT_EQ(z.Caption, std::u16string(1, char16_t(u'0' + fall.Wert)));
        EXPECT_EQ(z.BackColor, Palette::cmdWeiss);
        EXPECT_EQ(z.ForeColor, Palette::Schwarz);
        EXPECT_EQ(z.FontSize, 28);
        EXPECT_EQ(f.Gesetzt, -1);
        EXPECT_EQ(Ausschlüsse(f), vorher);
    } else {
        EXPECT_EQ(s.Art, Wirkung::Gestrichen);
        EXPECT_EQ(f.Ausschluss(fall.Ziel), vorher[static_cast<std::size_t>(fall.Ziel)] | fall.Wert);
        EXPECT_EQ(f.Moeglich(fall.Ziel) & fall.Wert, 0);
        EXPECT_EQ(f.Modell().Kandidaten(fall.Ziel) & fall.Wert, 0);
        auto andere = Ausschlüsse(f);
        andere[static_cast<std::size_t>(fall.Ziel)] = vorher[static_cast<std::size_t>(fall.Ziel)];
        EXPECT_EQ(andere, vorher);
        // Only the pointing rule box-to-column reports progress.
        EXPECT_EQ(f.Gesetzt, fall.Regel == 8 ? -1 : 0);
    }
    EXPECT_TRUE(f.Modell().Stimmig());
    EXPECT_EQ(f.StatusText, "");
}

TEST_P(JedeRegel, HintModeOnlyMarks) {
    const Fall& fall = GetParam();
    Formular f;
    Aufbauen(f, fall);
    const auto Ausschluss = Ausschlüsse(f);
    const auto vorher = Zellen(f);
    const Schritt s = f.cmdHinweis_Click();
    EXPECT_EQ(f.Hinweismodus, 0);
    ASSERT_EQ(s.Regel, fall.Regel);
    EXPECT_EQ(s.Ziel, fall.Ziel);
    EXPECT_EQ(s.Grund, fall.Grund);
    EXPECT_EQ(s.Art, fall.Regel <= 7 ? Wirkung::HinweisSetzen : Wirkung::HinweisStreichen);
    EXPECT_EQ(Ausschlüsse(f), Ausschluss);
    EXPECT_EQ(f.Gesetzt, 0);
    for (int i = 1; i <= 81; ++i) {
        EXPECT_EQ(f.lblFeld(i).Caption, vorher[static_cast<std::size_t>(i)].Caption);
        EXPECT_EQ(f.lblFeld(i).BackColor, i == fall.Ziel ? Palette::cmdOrange : vorher[static_cast<std::size_t>(i)].BackColor) << i;
    }
    EXPECT_EQ(f.StatusText, fall.Regel <= 7 ? "" : "Ausschluss möglich!");
    // A second hint points at the same cell; the next real step clears the status text.
    EXPECT_EQ(f.cmdHinweis_Click(), s);
    f.cmdLösen_Click();
    EXPECT_EQ(f.StatusText, "");
}

std::string Testname(const char* Name) {
    std::string n;
    for (const char* p = Name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Regeln, JedeRegel, ::testing::ValuesIn(Fälle()),
                         [](const auto& info) { return Testname(info.param.Name); });

// ---- patterns that are almost there -------------------------------------------------------------

// A grid on which none of the family's rules may fire; and the small change (more candidate
// masks forced) that turns it into a pattern that rule Gegenregel acts on, which shows how
// close the grid is.
struct Beinahe {
    const char* Name;
    std::string Ziffern;
    std::vector<std::pair<int, int>> Kandidaten;
    std::vector<std::pair<int, int>> Ausschlüsse;
    std::vector<int> Regeln;  // must all stay silent
    std::vector<std::pair<int, int>> Gegenprobe;  // cell, candidate mask: then Gegenregel fires
    int Gegenregel = 0;
};

void PrintTo(const Beinahe& b, std::ostream* o) {
    Formular f;
    Aufbauen(f, b.Ziffern, b.Kandidaten, b.Ausschlüsse);
    *o << b.Name << "\n" << Bild(f);
}

std::vector<Beinahe> BeinaheFälle() {
    std::vector<Beinahe> v;
    // Row 1: one empty cell, but a repeated 1 leaves two digits missing.
    v.push_back({"one empty cell, two digits missing", "11345678." + std::string(72, '.'), {}, {}, {1, 2, 3}, {}});
    // Column 1: eight digits, one of them twice; box 1 likewise.
    v.push_back({"column and box with one empty cell and a repeated digit",
                 Mit({{Z(1, 1), '1'}, {Z(2, 1), '2'}, {Z(3, 1), '3'}, {Z(4, 1), '4'}, {Z(5, 1), '4'}, {Z(6, 1), '6'},
                      {Z(7, 1), '7'}, {Z(8, 1), '8'}, {Z(1, 2), '5'}, {Z(1, 3), '6'}, {Z(2, 2), '7'}, {Z(2, 3), '8'},
                      {Z(3, 2), '1'}}),
                 {}, {}, {1, 2, 3}, {}});
    {
        // Cell 1 keeps 3 and 7: two candidates. Excluding the 7 makes it a naked single.
        const std::string g = Mit({{2, '1'}, {3, '2'}, {4, '4'}, {5, '5'}, {Z(4, 1), '6'}, {Z(7, 1), '8'}, {Z(2, 2), '9'}});
        v.push_back({"two candidates left", g, {}, {}, {4}, {{1, Bit[3]}}, 4});
        v.push_back({"no candidate left", g, {}, {{1, Maske({3, 7})}}, {4}, {{1, Bit[7]}}, 4});
    }
    {
        // Cell (1,2) is the only place of 4 and of 6 in row 1: two digits, no single.
        Beinahe b{"the only place of two digits", Leer(), {{Z(1, 2), Maske({4, 6, 8})}}, {}, {5, 6, 7},
                  {{Z(1, 9), 1022 & ~Bit[4]}}, 5};
        for (int c : {1, 3, 4, 5, 6, 7, 8, 9}) b.Kandidaten.push_back({Z(1, c), 1022 & ~Maske({4, 6})});
        v.push_back(b);
    }
    {
        // 5 of box 1 in two of its columns and in all of its rows.
        Beinahe b{"pointing digit also outside the mini-line", Leer(), {}, {}, {8, 9, 16, 17},
                  {{Z(1, 3), 1022 & ~Bit[5]}, {Z(2, 3), 1022 & ~Bit[5]}, {Z(3, 3), 1022 & ~Bit[5]}}, 8};
        Ohne(b.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(3, 1)});
        v.push_back(b);
    }
    {
        // 5 of box 1 only in its column 2, and column 2 has no 5 elsewhere: nothing to strike.
        Beinahe b{"pointing digit with nothing to strike", Leer(), {}, {}, {8, 9, 16, 17}, {{Z(7, 2), 1022}}, 8};
        Ohne(b.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(3, 1), Z(1, 3), Z(2, 3), Z(3, 3)});
        Ohne(b.Kandidaten, 5, {Z(4, 2), Z(5, 2), Z(6, 2), Z(7, 2), Z(8, 2), Z(9, 2)});
        v.push_back(b);
    }
    {
        // Column 3: two cells with 2 and 7, but the second also holds 5; a third holds 2 and 9.
        Beinahe b{"pair with a third digit", Leer(),
                  {{Z(1, 3), Maske({2, 7})}, {Z(5, 3), Maske({2, 5, 7})}, {Z(8, 3), Maske({2, 9})}}, {},
                  {10, 11, 12, 13, 14, 15}, {{Z(5, 3), Maske({2, 7})}}, 10};
        for (int r : {2, 3, 4, 6, 7, 9}) b.Kandidaten.push_back({Z(r, 3), 1022 & ~Maske({2, 5, 7, 9})});
        v.push_back(b);
    }
    {
        // Column 3 misses only 2 and 7; its two empty cells hold exactly them.
        Beinahe b{"pair that holds all the unit's missing digits",
                  Mit({{Z(2, 3), '1'}, {Z(3, 3), '3'}, {Z(4, 3), '4'}, {Z(6, 3), '5'}, {Z(7, 3), '6'}, {Z(8, 3), '8'},
                       {Z(9, 3), '9'}}),
                  {{Z(1, 3), Maske({2, 7})}, {Z(5, 3), Maske({2, 7})}}, {}, {10}, {}};
        v.push_back(b);
    }
    {
        // Column 1: three cells with two digits each, four digits among them.
        Beinahe b{"triple of four digits", Leer(),
                  {{Z(1, 1), Maske({1, 2})}, {Z(5, 1), Maske({2, 3})}, {Z(9, 1), Maske({1, 4})}, {Z(3, 1), Maske({3, 4, 8})}},
                  {}, {10, 11, 12, 13, 14, 15}, {{Z(9, 1), Maske({1, 3})}}, 13};
        for (int r : {2, 4, 6, 7, 8}) b.Kandidaten.push_back({Z(r, 1), 1022 & ~Maske({1, 2, 3, 4})});
        v.push_back(b);
    }
    {
        // Column 1 misses 1, 2 and 3; its three empty cells hold exactly them.
        Beinahe b{"triple that holds all the unit's missing digits",
                  Mit({{Z(2, 1), '4'}, {Z(3, 1), '5'}, {Z(4, 1), '6'}, {Z(6, 1), '7'}, {Z(7, 1), '8'}, {Z(8, 1), '9'}}),
                  {{Z(1, 1), Maske({1, 2})}, {Z(5, 1), Maske({2, 3})}, {Z(9, 1), Maske({1, 3})}}, {}, {13}, {}};
        v.push_back(b);
    }
    {
        // 4 in exactly two places of rows 3 and 6, but in columns 2, 7 and 2, 8.
        Beinahe b{"two rows with two places in different columns", Leer(), {}, {}, {18, 19}, {}};
        for (int c : {1, 3, 4, 5, 6, 7, 9}) Ohne(b.Kandidaten, 4, {Z(6, c)});
        for (int c : {1, 3, 4, 5, 6, 8, 9}) Ohne(b.Kandidaten, 4, {Z(3, c)});
        b.Gegenprobe = {{Z(6, 7), 1022}, {Z(6, 8), 1022 & ~Bit[4]}};
        b.Gegenregel = 18;
        v.push_back(b);
    }
    {
        // Rows 3 and 6 hold 4 in columns 2 and 7, row 6 also in column 5.
        Beinahe b{"a row with a third place", Leer(), {}, {}, {18, 19}, {{Z(6, 5), 1022 & ~Bit[4]}}, 18};
        for (int c : {1, 3, 4, 5, 6, 8, 9}) Ohne(b.Kandidaten, 4, {Z(3, c)});
        for (int c : {1, 3, 4, 6, 8, 9}) Ohne(b.Kandidaten, 4, {Z(6, c)});
        v.push_back(b);
    }
    return v;
}

class Familie : public ::testing::TestWithParam<Beinahe> {};

TEST_P(Familie, StaysSilentWhenThePatternDoesNotHold) {
    const Beinahe& b = GetParam();
    Formular f;
    Aufbauen(f, b.Ziffern, b.Kandidaten, b.Ausschlüsse);
    for (int n : b.Regeln) {
        Fund fund;
        EXPECT_FALSE(Regeln[n].prüfe(f.Modell(), fund)) << "rule " << n << " fired at cell " << fund.Pos << ", " << fund.Grund;
    }
    const Schritt s = f.cmdLösen_Click();
    for (int n : b.Regeln) EXPECT_NE(s.Regel, n);
    if (b.Gegenprobe.empty()) return;
    // Forced a little further, the first rule of the family fires.
    Formular g;
    Aufbauen(g, b.Ziffern, b.Kandidaten, b.Ausschlüsse);
    for (auto [i, m] : b.Gegenprobe) g.AusschlussSetzen(i, static_cast<i16>(1022 & ~m));
    Fund fund;
    EXPECT_TRUE(Regeln[b.Gegenregel].prüfe(g.Modell(), fund)) << "counter check\n" << Bild(g);
}

INSTANTIATE_TEST_SUITE_P(Regeln, Familie, ::testing::ValuesIn(BeinaheFälle()),
                         [](const auto& info) { return Testname(info.param.Name); });

// ---- the step ---------------------------------------------------------------------------------

TEST(Schritt, PointingStrikesOneCellPerStep) {
    const Fall fall = FallDerRegel(8);
    Formular f;
    Aufbauen(f, fall);
    EXPECT_EQ(f.cmdLösen_Click().Ziel, Z(4, 2));
    const Schritt zweiter = f.cmdLösen_Click();
    EXPECT_EQ(zweiter.Regel, 8);
    EXPECT_EQ(zweiter.Ziel, Z(8, 2));
    EXPECT_EQ(zweiter.Grund, fall.Grund);
    const Schritt dritter = f.cmdLösen_Click();
    EXPECT_FALSE(dritter.Regel == 8 && dritter.Wert == Bit[5]);
}

TEST(Schritt, XWingStrikesItsTargetsInScanOrder) {
    const Fall fall = FallDerRegel(18);
    Formular f;
    Aufbauen(f, fall);
    EXPECT_EQ(f.cmdLösen_Click().Ziel, Z(5, 2));
    const Schritt zweiter = f.cmdLösen_Click();
    EXPECT_EQ(zweiter.Regel, 18);
    EXPECT_EQ(zweiter.Ziel, Z(8, 7));
    EXPECT_EQ(zweiter.Grund, fall.Grund);
    EXPECT_NE(f.cmdLösen_Click().Regel, 18);  // nothing left to strike
}

TEST(Schritt, RefusedPlacementRepeatsAndChangesNothing) {
    Formular f;
    Aufstellen(f, "12345678." + std::string(72, '.'));
    f.AusschlussSetzen(9, Bit[9]);
    for (int n = 0; n < 3; ++n) {
        const auto vorher = Zellen(f);
        const Schritt s = f.cmdLösen_Click();
        EXPECT_EQ(s.Regel, 1);
        EXPECT_EQ(s.Ziel, 9);
        EXPECT_EQ(s.Wert, 9);
        EXPECT_EQ(s.Art, Wirkung::Abgelehnt);
        EXPECT_EQ(s.Grund, B({ZE(1)}, {}, Bit[9]));
        EXPECT_EQ(f.Gesetzt, 0);
        EXPECT_EQ(Zellen(f), vorher);
        EXPECT_EQ(f.Ausschluss(9), Bit[9]);
    }
    // In hint mode the refused target is still marked.
    const Schritt h = f.cmdHinweis_Click();
    EXPECT_EQ(h.Art, Wirkung::HinweisSetzen);
    EXPECT_EQ(f.lblFeld(9).BackColor, Palette::cmdOrange);
}

TEST(Schritt, FullRowWithARepeatedDigitIsPassedOver) {
    Formular f;
    Aufstellen(f, "123456781" + std::string(72, '.'));
    EXPECT_NE(f.cmdLösen_Click().Regel, 1);
}

TEST(Schritt, NakedSingleComesBeforeALaterHiddenSingle) {
    // Cell 1 is a naked single for 3; cell 81 is the only place of 9 in its row (rule 5 would
    // find it), but rule 4 scans in reading order and fires first.
    Formular f;
    Aufstellen(f, Mit({{2, '1'}, {3, '2'}, {4, '4'}, {5, '5'}, {Z(4, 1), '6'}, {Z(7, 1), '8'}, {Z(2, 2), '9'}}));
    f.AusschlussSetzen(1, Bit[7]);
    for (int c = 1; c <= 8; ++c) f.AusschlussSetzen(Z(9, c), static_cast<i16>(f.Ausschluss(Z(9, c)) | Bit[9]));
    const Schritt s = f.cmdLösen_Click();
    EXPECT_EQ(s.Regel, 4);
    EXPECT_EQ(s.Ziel, 1);
    EXPECT_EQ(s.Wert, 3);
    EXPECT_EQ(s.Art, Wirkung::Platziert);
}

TEST(Schritt, BoardsWhereNoRuleFires) {
    const std::string voll = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    for (const std::string& g : {voll, std::string(81, '.')}) {
        for (bool hinweis : {false, true}) {
            Formular f;
            Aufstellen(f, g);
            const auto vorher = Zellen(f);
            const Schritt s = hinweis ? f.cmdHinweis_Click() : f.cmdLösen_Click();
            EXPECT_EQ(s, Schritt{});
            EXPECT_EQ(f.Gesetzt, 0);
            EXPECT_EQ(f.StatusText, "");
            EXPECT_EQ(Zellen(f), vorher);
        }
    }
}

TEST(Schritt, EndOfStepRedrawsCandidatesAndRepaintsTheHint) {
    const Fall fall = FallDerRegel(8);  // pointing strike of 5 at (4,2)
    Formular f;
    Aufbauen(f, fall);
    f.chkHinweise = 1;
    f.cmdLösen_Click();
    // The refresh shows the target's candidates without the struck digit.
    const std::u16string text = f.lblFeld(Z(4, 2)).Caption.Text();
    ASSERT_EQ(text.size(), 18u);
    EXPECT_EQ(text[8], u'\u00A0');  // digit 5's place
    EXPECT_EQ(text[6], u'4');
    EXPECT_EQ(f.lblFeld(Z(4, 2)).BackColor, Palette::cmdHellGrün);
    // In hint mode the refresh repaints every empty cell, then the target turns orange again.
    f.cmdHinweis_Click();
    EXPECT_EQ(f.lblFeld(Z(8, 2)).BackColor, Palette::cmdOrange);
    EXPECT_EQ(f.lblFeld(Z(4, 2)).BackColor, Palette::cmdHellGrün);
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
}

TEST(Schritt, HintOfTheNakedSingleLeavesMoeglichFilledUpToItsTarget) {
    // Rule 4 computes the candidates in cell order and stops at its target; in hint mode no
    // rebuild follows, so the popup of a later cell sees 0 there.
    const Fall fall = FallDerRegel(4);
    Formular f;
    Aufbauen(f, fall);
    f.MatrixFüllen();
    f.cmdHinweis_Click();
    EXPECT_EQ(f.Moeglich(1), Bit[3]);
    for (int i = 2; i <= 81; ++i) EXPECT_EQ(f.Moeglich(i), 0) << i;
    // Placed for real, the step's check rebuilds them all.
    f.cmdLösen_Click();
    EXPECT_EQ(f.Moeglich(1), Bit[3]);
    EXPECT_EQ(f.Moeglich(81), 1022);
}

// The words by which a rule's name says what it looks at, German and English: the kind of the
// first unit of its evidence, and for the rules that look from one unit into another (pointing
// and claiming) the second's after it; for the naked single, whose evidence is the cell's three
// units, the cell.
std::vector<std::pair<std::string, std::string>> WörterFürBeleg(const Beleg& b) {
    const auto Art = [](int u) -> std::pair<std::string, std::string> {
        if (u < 9) return {"Zeile", "row"};
        if (u < 18) return {"Spalte", "column"};
        return {"Block", "box"};
    };
    int Zahl = 0;
    while (Zahl < 4 && b.Einheiten[static_cast<std::size_t>(Zahl)] != Beleg::KeineEinheit) ++Zahl;
    if (Zahl == 3) return {{"Feld", "cell"}};
    if (Zahl == 2) return {Art(b.Einheiten[0]), Art(b.Einheiten[1])};
    return {Art(b.Einheiten[0])};
}

// Whether Name holds the words in this order.
bool NenntDer(const std::string& Name, const std::vector<std::string>& Wörter) {
    std::size_t ab = 0;
    for (const std::string& w : Wörter) {
        ab = Name.find(w, ab);
        if (ab == std::string::npos) return false;
        ab += w.size();
    }
    return true;
}

TEST(Regeltabelle, EachEntryFindsWhatItsKindActsOnAndIsNamedForIt) {
    // Every rule has a fixture on which it fires first (the tests above); there its entry's
    // kind fits its find: a placement finds a digit the target allows, a strike a mask of the
    // target's candidates. Its names say what it looks at, in the words of its evidence.
    std::set<std::string> Namen, Englisch;
    for (int n = 1; n <= Regelzahl; ++n) {
        SCOPED_TRACE(n);
        const Fall fall = FallDerRegel(n);
        EXPECT_EQ(Regeln[n].Nummer, n);
        Formular f;
        Aufbauen(f, fall);
        Fund fund;
        ASSERT_TRUE(Regeln[n].prüfe(f.Modell(), fund));
        const int k = f.Modell().Kandidaten(fund.Pos);
        if (Regeln[n].Platzierung) {
            ASSERT_TRUE(fund.Wert >= 1 && fund.Wert <= 9) << fund.Wert;
            EXPECT_NE(k & Bit[fund.Wert], 0) << fund.Wert;
        } else {
            EXPECT_TRUE(fund.Wert != 0 && (fund.Wert & ~k) == 0) << fund.Wert;
        }

        std::vector<std::string> Wörter, Words;
        for (const auto& [w, e] : WörterFürBeleg(fund.Grund)) {
            Wörter.push_back(w);
            Words.push_back(e);
        }
        EXPECT_TRUE(NenntDer(Regelname(n), Wörter)) << Regelname(n);
        EXPECT_TRUE(NenntDer(Regelname(n, Sprache::Englisch), Words)) << Regelname(n, Sprache::Englisch);
        Namen.insert(Regelname(n));
        Englisch.insert(Regelname(n, Sprache::Englisch));
    }
    EXPECT_EQ(Namen.size(), std::size_t{Regelzahl});
    EXPECT_EQ(Englisch.size(), std::size_t{Regelzahl});
    for (int n : {0, 20, -1}) EXPECT_STREQ(Regelname(n), "unbekannte Regel") << n;
}

// ---- a step in words --------------------------------------------------------------------------

TEST(Erklärung, OneSentencePerFamily) {
    const struct {
        int Regel;
        std::string Satz;
    } Fälle[] = {
        {1, "Regel 1 (letztes freies Feld einer Zeile), Zeile 1, Spalte 9: setzt 9, weil in Zeile 1 nur noch die 9 "
            "fehlt"},
        {3, "Regel 3 (letztes freies Feld eines Blocks), Zeile 3, Spalte 3: setzt 9, weil in Block 1 nur noch die 9 "
            "fehlt"},
        {4, "Regel 4 (einzige Möglichkeit eines Feldes), Zeile 1, Spalte 1: setzt 3, weil das Feld nur noch die 3 "
            "zulässt"},
        {6, "Regel 6 (einziger Platz in einer Spalte), Zeile 3, Spalte 1: setzt 5, weil die 5 in Spalte 1 nur hier "
            "stehen kann"},
        {8, "Regel 8 (Block zeigt auf Spalte), Zeile 4, Spalte 2: streicht 5, weil die 5 in Block 1 nur in Spalte 2 "
            "stehen kann"},
        {17, "Regel 17 (Zeile sperrt Ziffer im Block), Zeile 2, Spalte 1: streicht 5, weil die 5 in Zeile 1 nur in "
             "Block 1 stehen kann"},
        {10, "Regel 10 (nacktes Paar in einer Spalte), Zeile 8, Spalte 3: streicht 2, 7, weil in Spalte 3 die Felder "
             "in Zeile 1 und Zeile 5 nur 2 und 7 zulassen"},
        {12, "Regel 12 (nacktes Paar in einem Block), Zeile 5, Spalte 5: streicht 4, 6, weil in Block 5 die Felder in "
             "Zeile 4 Spalte 4 und Zeile 6 Spalte 6 nur 4 und 6 zulassen"},
        {14, "Regel 14 (nacktes Tripel in einer Zeile), Zeile 4, Spalte 7: streicht 1, weil in Zeile 4 die Felder in "
             "Spalte 1, Spalte 5 und Spalte 9 nur 1, 2 und 3 zulassen"},
        {19, "Regel 19 (X-Wing in Spalten), Zeile 2, Spalte 5: streicht 4, weil die 4 in Spalte 3 und Spalte 6 nur "
             "in Zeile 2 und Zeile 7 stehen kann"},
    };
    for (const auto& c : Fälle) {
        Formular f;
        Aufbauen(f, FallDerRegel(c.Regel));
        EXPECT_EQ(Erklärung(f.cmdLösen_Click()), c.Satz);
    }
}

TEST(Erklärung, HintsGiveTheReasonRefusalsAndIdleStepsDoNot) {
    {
        Formular f;
        Aufbauen(f, FallDerRegel(18));
        EXPECT_EQ(Erklärung(f.cmdHinweis_Click()),
                  "Regel 18 (X-Wing in Zeilen), Zeile 5, Spalte 2: hier 4 streichen, weil die 4 in Zeile 3 und Zeile 6 "
                  "nur in Spalte 2 und Spalte 7 stehen kann");
    }
    {
        Formular f;
        Aufbauen(f, FallDerRegel(5));
        EXPECT_EQ(Erklärung(f.cmdHinweis_Click()),
                  "Regel 5 (einziger Platz in einer Zeile), Zeile 1, Spalte 4: hier 5 setzen, weil die 5 in Zeile 1 "
                  "nur hier stehen kann");
    }
    {
        Formular f;
        Aufstellen(f, "12345678." + std::string(72, '.'));
        f.AusschlussSetzen(9, Bit[9]);
        EXPECT_EQ(Erklärung(f.cmdLösen_Click()), "Regel 1 (letztes freies Feld einer Zeile), Zeile 1, Spalte 9: 9 abgelehnt");
    }
    Formular f;
    Aufstellen(f, "");
    EXPECT_EQ(Erklärung(f.cmdLösen_Click()), "keine Regel greift");
    EXPECT_EQ(Erklärung(f.cmdHinweis_Click()), "keine Regel greift");
}

// The same steps in English: one fixture per family, a hint of each kind, a refused placement and
// a step where no rule fires. The German of each stays as the tests above pin it.
TEST(Erklärung, EnglishSentencePerFamily) {
    const struct {
        int Regel;
        bool Hinweis;
        std::string Satz;
    } Fälle[] = {
        {1, false, "Rule 1 (last empty cell of a row), row 1, column 9: places 9, because only the 9 is missing in row 1"},
        {3, false, "Rule 3 (last empty cell of a box), row 3, column 3: places 9, because only the 9 is missing in box 1"},
        {4, false, "Rule 4 (only candidate of a cell), row 1, column 1: places 3, because the cell allows only the 3"},
        {6, false, "Rule 6 (only place in a column), row 3, column 1: places 5, because in column 1 the 5 can go only "
                   "here"},
        {5, true, "Rule 5 (only place in a row), row 1, column 4: place 5 here, because in row 1 the 5 can go only here"},
        {8, false, "Rule 8 (box points along a column), row 4, column 2: removes 5, because in box 1 the 5 can go only "
                   "in column 2"},
        {17, false, "Rule 17 (row locks a digit in the box), row 2, column 1: removes 5, because in row 1 the 5 can go "
                    "only in box 1"},
        {10, false, "Rule 10 (naked pair in a column), row 8, column 3: removes 2, 7, because in column 3 the cells in "
                    "row 1 and row 5 allow only 2 and 7"},
        {12, false, "Rule 12 (naked pair in a box), row 5, column 5: removes 4, 6, because in box 5 the cells in row 4 "
                    "column 4 and row 6 column 6 allow only 4 and 6"},
        {14, false, "Rule 14 (naked triple in a row), row 4, column 7: removes 1, because in row 4 the cells in column 1, "
                    "column 5 and column 9 allow only 1, 2 and 3"},
        {19, false, "Rule 19 (X-Wing in columns), row 2, column 5: removes 4, because in column 3 and column 6 the 4 can "
                    "go only in row 2 and row 7"},
        {18, true, "Rule 18 (X-Wing in rows), row 5, column 2: remove 4 here, because in row 3 and row 6 the 4 can go "
                   "only in column 2 and column 7"},
    };
    for (const auto& c : Fälle) {
        Formular f;
        Aufbauen(f, FallDerRegel(c.Regel));
        const Schritt s = c.Hinweis ? f.cmdHinweis_Click() : f.cmdLösen_Click();
        EXPECT_EQ(Erklärung(s, Sprache::Englisch), c.Satz);
    }
    {
        Formular f;
        Aufstellen(f, "12345678." + std::string(72, '.'));
        f.AusschlussSetzen(9, Bit[9]);
        EXPECT_EQ(Erklärung(f.cmdLösen_Click(), Sprache::Englisch),
                  "Rule 1 (last empty cell of a row), row 1, column 9: 9 refused");
    }
    Formular f;
    Aufstellen(f, "");
    EXPECT_EQ(Erklärung(f.cmdHinweis_Click(), Sprache::Englisch), "no rule applies");
    // Every rule has its English name, and no German one is left in it.
    for (int n = 1; n <= Regelzahl; ++n) {
        const std::string e = Regelname(n, Sprache::Englisch);
        EXPECT_NE(e, Regelname(n)) << n;
        for (const char* Wort : {"Zeile", "Spalte", "Block", "Feld", "einzig"}) EXPECT_EQ(e.find(Wort), std::string::npos) << e;
    }
    EXPECT_EQ(std::string(Regelname(0, Sprache::Englisch)), "unknown rule");
}

}  // namespace
