// Every rule on a small grid built so that exactly that rule fires first: target and value in
// normal mode and in hint mode, and the priorities and quirks of the step.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "brett.h"

using namespace zahlino;

namespace {

constexpr int Z(int r, int c) { return (r - 1) * 9 + c; }

int Maske(std::initializer_list<int> Ziffern) {
    int m = 0;
    for (int d : Ziffern) m |= Bit[d];
    return m;
}

// A grid of digits ('.' empty), candidate masks forced through exclusions (on a grid without
// digits in the cell's units the mask is then exactly the cell's candidates), and extra exclusions.
struct Fall {
    const char* Name;
    std::string Ziffern;
    std::vector<std::pair<int, int>> Kandidaten;   // cell, candidate mask
    std::vector<std::pair<int, int>> Ausschlüsse;  // cell, excluded digits
    int Regel, Ziel, Wert;
};

std::string Leer() { return std::string(81, '.'); }
std::string Mit(std::initializer_list<std::pair<int, char>> z) {
    std::string g = Leer();
    for (auto [i, c] : z) g[i - 1] = c;
    return g;
}

void Aufbauen(Formular& f, const Fall& fall) {
    f.Form_Load();
    brett::Setze(f, fall.Ziffern);
    for (auto [i, m] : fall.Kandidaten) f.Ausschluss[i] = static_cast<i16>(1022 & ~m);
    for (auto [i, m] : fall.Ausschlüsse) f.Ausschluss[i] |= static_cast<i16>(m);
}

// Candidates without digit d in the given cells.
void Ohne(std::vector<std::pair<int, int>>& k, int d, std::initializer_list<int> Zellen) {
    for (int i : Zellen) k.push_back({i, 1022 & ~Bit[d]});
}

std::vector<Fall> Fälle() {
    std::vector<Fall> v;
    v.push_back({"last empty cell of a row", "12345678." + std::string(72, '.'), {}, {}, 1, 9, 9});
    v.push_back({"last empty cell of a column",
                 Mit({{Z(1, 1), '1'}, {Z(2, 1), '2'}, {Z(3, 1), '3'}, {Z(4, 1), '4'}, {Z(5, 1), '5'},
                      {Z(6, 1), '6'}, {Z(7, 1), '7'}, {Z(8, 1), '8'}}),
                 {}, {}, 2, Z(9, 1), 9});
    v.push_back({"last empty cell of a box",
                 Mit({{1, '1'}, {2, '2'}, {3, '3'}, {10, '4'}, {11, '5'}, {12, '6'}, {19, '7'}, {20, '8'}}),
                 {}, {}, 3, 21, 9});
    // Row 1 and column 1 leave 3 and 7 for cell 1 and 7 is excluded by hand.
    v.push_back({"naked single with an exclusion",
                 Mit({{2, '1'}, {3, '2'}, {4, '4'}, {5, '5'}, {Z(4, 1), '6'}, {Z(7, 1), '8'}, {Z(2, 2), '9'}}),
                 {}, {{1, Bit[7]}}, 4, 1, 3});
    {
        Fall f{"hidden single in a row", Leer(), {{Z(1, 4), Maske({2, 5, 9})}}, {}, 5, Z(1, 4), 5};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(1, 2), Z(1, 3), Z(1, 5), Z(1, 6), Z(1, 7), Z(1, 8), Z(1, 9)});
        v.push_back(f);
    }
    {
        // Cell (1,2) is the only place of both 4 and 6: skipped; (1,5) is the only place of 3.
        Fall f{"hidden single skips a cell with two hidden digits", Leer(),
               {{Z(1, 2), Maske({4, 6, 8})}, {Z(1, 5), Maske({3, 7})}}, {}, 5, Z(1, 5), 3};
        for (int c : {1, 3, 4, 6, 7, 8, 9}) f.Kandidaten.push_back({Z(1, c), 1022 & ~Maske({3, 4, 6})});
        v.push_back(f);
    }
    {
        Fall f{"hidden single in a column", Leer(), {{Z(3, 1), Maske({2, 5, 9})}}, {}, 6, Z(3, 1), 5};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(4, 1), Z(5, 1), Z(6, 1), Z(7, 1), Z(8, 1), Z(9, 1)});
        v.push_back(f);
    }
    {
        Fall f{"hidden single in a box", Leer(), {{Z(2, 2), Maske({2, 5, 9})}}, {}, 7, Z(2, 2), 5};
        Ohne(f.Kandidaten, 5, {1, 2, 3, 10, 12, 19, 20, 21});
        v.push_back(f);
    }
    {
        // 5 in box 1 only in column 2; outside the box column 2 holds 5 in rows 4 and 8 only.
        Fall f{"pointing, box to column", Leer(), {}, {}, 8, Z(4, 2), Bit[5]};
        Ohne(f.Kandidaten, 5, {Z(1, 1), Z(2, 1), Z(3, 1), Z(1, 3), Z(2, 3), Z(3, 3), Z(5, 2), Z(6, 2), Z(7, 2), Z(9, 2)});
        v.push_back(f);
    }
    {
        // Box 2 allows a strike of 7 and box 4 one of 5: box 4 comes first in this rule's order.
        Fall f{"pointing, box to row, box 4 before box 2", Leer(), {}, {}, 9, Z(5, 4), Bit[5]};
        Ohne(f.Kandidaten, 5, {Z(4, 1), Z(4, 2), Z(4, 3), Z(6, 1), Z(6, 2), Z(6, 3)});
        Ohne(f.Kandidaten, 7, {Z(2, 4), Z(2, 5), Z(2, 6), Z(3, 4), Z(3, 5), Z(3, 6)});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a column", Leer(),
               {{Z(1, 3), Maske({2, 7})}, {Z(5, 3), Maske({2, 7})}, {Z(8, 3), Maske({2, 5, 7})}}, {}, 10, Z(8, 3),
               Maske({2, 7})};
        for (int r : {2, 3, 4, 6, 7, 9}) f.Kandidaten.push_back({Z(r, 3), 1022 & ~Maske({2, 7})});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a row", Leer(),
               {{Z(2, 2), Maske({3, 8})}, {Z(2, 6), Maske({3, 8})}, {Z(2, 9), Maske({3, 4, 8})}}, {}, 11, Z(2, 9),
               Maske({3, 8})};
        for (int c : {1, 3, 4, 5, 7, 8}) f.Kandidaten.push_back({Z(2, c), 1022 & ~Maske({3, 8})});
        v.push_back(f);
    }
    {
        Fall f{"naked pair in a box", Leer(), {{31, Maske({4, 6})}, {51, Maske({4, 6})}, {41, Maske({4, 6, 9})}}, {},
               12, 41, Maske({4, 6})};
        for (int i : {32, 33, 40, 42, 49, 50}) f.Kandidaten.push_back({i, 1022 & ~Maske({4, 6})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a column", Leer(),
               {{Z(1, 1), Maske({1, 2})}, {Z(5, 1), Maske({2, 3})}, {Z(9, 1), Maske({1, 3})}, {Z(3, 1), Maske({3, 8})}},
               {}, 13, Z(3, 1), Bit[3]};
        for (int r : {2, 4, 6, 7, 8}) f.Kandidaten.push_back({Z(r, 1), 1022 & ~Maske({1, 2, 3})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a row", Leer(),
               {{Z(4, 1), Maske({1, 2})}, {Z(4, 5), Maske({2, 3})}, {Z(4, 9), Maske({1, 3})}, {Z(4, 7), Maske({1, 4})}},
               {}, 14, Z(4, 7), Bit[1]};
        for (int c : {2, 3, 4, 6, 8}) f.Kandidaten.push_back({Z(4, c), 1022 & ~Maske({1, 2, 3})});
        v.push_back(f);
    }
    {
        Fall f{"naked triple in a box", Leer(),
               {{61, Maske({5, 6})}, {71, Maske({6, 7})}, {81, Maske({5, 7})}, {63, Maske({7, 9})}}, {}, 15, 63, Bit[7]};
        for (int i : {62, 69, 70, 72, 79, 80}) f.Kandidaten.push_back({i, 1022 & ~Maske({5, 6, 7})});
        v.push_back(f);
    }
    {
        Fall f{"claiming, column to box", Leer(), {}, {}, 16, 2, Bit[5]};
        Ohne(f.Kandidaten, 5, {Z(4, 1), Z(5, 1), Z(6, 1), Z(7, 1), Z(8, 1), Z(9, 1)});
        v.push_back(f);
    }
    {
        Fall f{"claiming, row to box", Leer(), {}, {}, 17, 10, Bit[5]};
        Ohne(f.Kandidaten, 5, {Z(1, 4), Z(1, 5), Z(1, 6), Z(1, 7), Z(1, 8), Z(1, 9)});
        v.push_back(f);
    }
    {
        // 4 only in columns 2 and 7 of rows 3 and 6; elsewhere in those columns only (5,2), (8,7).
        Fall f{"X-Wing in rows", Leer(), {}, {}, 18, Z(5, 2), Bit[4]};
        for (int c : {1, 3, 4, 5, 6, 8, 9}) Ohne(f.Kandidaten, 4, {Z(3, c), Z(6, c)});
        Ohne(f.Kandidaten, 4, {Z(1, 2), Z(2, 2), Z(4, 2), Z(7, 2), Z(8, 2), Z(9, 2)});
        Ohne(f.Kandidaten, 4, {Z(1, 7), Z(2, 7), Z(4, 7), Z(5, 7), Z(7, 7), Z(9, 7)});
        v.push_back(f);
    }
    {
        Fall f{"X-Wing in columns", Leer(), {}, {}, 19, Z(2, 5), Bit[4]};
        for (int r : {1, 3, 4, 5, 6, 8, 9}) Ohne(f.Kandidaten, 4, {Z(r, 3), Z(r, 6)});
        Ohne(f.Kandidaten, 4, {Z(2, 1), Z(2, 2), Z(2, 4), Z(2, 7), Z(2, 8), Z(2, 9)});
        Ohne(f.Kandidaten, 4, {Z(7, 1), Z(7, 2), Z(7, 4), Z(7, 5), Z(7, 7), Z(7, 9)});
        v.push_back(f);
    }
    // Priorities.
    v.push_back({"a row goes before a column",
                 Mit({{Z(5, 1), '1'}, {Z(5, 2), '2'}, {Z(5, 3), '3'}, {Z(5, 4), '4'}, {Z(5, 5), '5'}, {Z(5, 6), '6'},
                      {Z(5, 7), '7'}, {Z(5, 8), '8'}, {Z(1, 1), '2'}, {Z(2, 1), '3'}, {Z(3, 1), '4'}, {Z(4, 1), '5'},
                      {Z(6, 1), '6'}, {Z(7, 1), '7'}, {Z(8, 1), '8'}}),
                 {}, {}, 1, Z(5, 9), 9});
    v.push_back({"the upper of two rows goes first",
                 std::string(18, '.') + "1234.6789" + std::string(27, '.') + "23456789." + std::string(18, '.'), {},
                 {}, 1, Z(3, 5), 5});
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
    const auto vorher = f.Ausschluss;
    const Schritt s = f.cmdLösen_Click();
    ASSERT_EQ(s.Regel, fall.Regel);
    EXPECT_EQ(s.Ziel, fall.Ziel);
    EXPECT_EQ(s.Wert, fall.Wert);
    const Zelle& z = f.lblFeld[fall.Ziel];
    if (fall.Regel <= 7) {
        EXPECT_EQ(s.Art, Wirkung::Platziert);
        EXPECT_EQ(z.Caption, std::u16string(1, char16_t(u'0' + fall.Wert)));
        EXPECT_EQ(z.BackColor, Palette::cmdWeiss);
        EXPECT_EQ(z.ForeColor, Palette::Schwarz);
        EXPECT_EQ(z.FontSize, 28);
        EXPECT_EQ(f.Gesetzt, -1);
        EXPECT_EQ(f.Ausschluss, vorher);
    } else {
        EXPECT_EQ(s.Art, Wirkung::Gestrichen);
        EXPECT_EQ(f.Ausschluss[fall.Ziel], vorher[fall.Ziel] | fall.Wert);
        EXPECT_EQ(f.Moeglich[fall.Ziel] & fall.Wert, 0);
        auto andere = f.Ausschluss;
        andere[fall.Ziel] = vorher[fall.Ziel];
        EXPECT_EQ(andere, vorher);
        // Only the pointing rule box-to-column reports progress.
        EXPECT_EQ(f.Gesetzt, fall.Regel == 8 ? -1 : 0);
    }
    EXPECT_EQ(f.StatusText, "");
}

TEST_P(JedeRegel, HintModeOnlyMarks) {
    const Fall& fall = GetParam();
    Formular f;
    Aufbauen(f, fall);
    const auto Ausschluss = f.Ausschluss;
    const auto Zellen = f.lblFeld;
    const Schritt s = f.cmdHinweis_Click();
    EXPECT_EQ(f.Hinweismodus, 0);
    ASSERT_EQ(s.Regel, fall.Regel);
    EXPECT_EQ(s.Ziel, fall.Ziel);
    EXPECT_EQ(s.Art, fall.Regel <= 7 ? Wirkung::HinweisSetzen : Wirkung::HinweisStreichen);
    EXPECT_EQ(f.Ausschluss, Ausschluss);
    EXPECT_EQ(f.Gesetzt, 0);
    for (int i = 1; i <= 81; ++i) {
        EXPECT_EQ(f.lblFeld[i].Caption, Zellen[i].Caption);
        EXPECT_EQ(f.lblFeld[i].BackColor, i == fall.Ziel ? Palette::cmdOrange : Zellen[i].BackColor) << i;
    }
    EXPECT_EQ(f.StatusText, fall.Regel <= 7 ? "" : "Ausschluss möglich!");
    // A second hint points at the same cell; the next real step clears the status text.
    EXPECT_EQ(f.cmdHinweis_Click(), s);
    f.cmdLösen_Click();
    EXPECT_EQ(f.StatusText, "");
}

INSTANTIATE_TEST_SUITE_P(Regeln, JedeRegel, ::testing::ValuesIn(Fälle()), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.Name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST(Schritt, PointingStrikesOneCellPerStep) {
    const Fall fall = FallDerRegel(8);
    Formular f;
    Aufbauen(f, fall);
    EXPECT_EQ(f.cmdLösen_Click().Ziel, Z(4, 2));
    const Schritt zweiter = f.cmdLösen_Click();
    EXPECT_EQ(zweiter.Regel, 8);
    EXPECT_EQ(zweiter.Ziel, Z(8, 2));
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
    EXPECT_NE(f.cmdLösen_Click().Regel, 18);  // nothing left to strike
}

TEST(Schritt, RefusedPlacementRepeatsAndChangesNothing) {
    Formular f;
    f.Form_Load();
    brett::Setze(f, "12345678." + std::string(72, '.'));
    f.Ausschluss[9] = Bit[9];
    for (int n = 0; n < 3; ++n) {
        const auto Zellen = f.lblFeld;
        const Schritt s = f.cmdLösen_Click();
        EXPECT_EQ(s, (Schritt{1, 9, 9, Wirkung::Abgelehnt}));
        EXPECT_EQ(f.Gesetzt, 0);
        EXPECT_EQ(f.lblFeld, Zellen);
        EXPECT_EQ(f.Ausschluss[9], Bit[9]);
    }
    // In hint mode the refused target is still marked.
    const Schritt h = f.cmdHinweis_Click();
    EXPECT_EQ(h.Art, Wirkung::HinweisSetzen);
    EXPECT_EQ(f.lblFeld[9].BackColor, Palette::cmdOrange);
}

TEST(Schritt, FullRowWithARepeatedDigitIsPassedOver) {
    Formular f;
    f.Form_Load();
    brett::Setze(f, "123456781" + std::string(72, '.'));
    EXPECT_NE(f.cmdLösen_Click().Regel, 1);
}

TEST(Schritt, NakedSingleComesBeforeALaterHiddenSingle) {
    // Cell 1 is a naked single for 3; cell 81 is the only place of 9 in its row (rule 5 would
    // find it), but rule 4 scans in reading order and fires first.
    Formular f;
    f.Form_Load();
    brett::Setze(f, Mit({{2, '1'}, {3, '2'}, {4, '4'}, {5, '5'}, {Z(4, 1), '6'}, {Z(7, 1), '8'}, {Z(2, 2), '9'}}));
    f.Ausschluss[1] = Bit[7];
    for (int c = 1; c <= 8; ++c) f.Ausschluss[Z(9, c)] |= Bit[9];
    EXPECT_EQ(f.cmdLösen_Click(), (Schritt{4, 1, 3, Wirkung::Platziert}));
}

TEST(Schritt, BoardsWhereNoRuleFires) {
    const std::string voll = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    for (const std::string& g : {voll, std::string(81, '.')}) {
        for (bool hinweis : {false, true}) {
            Formular f;
            f.Form_Load();
            brett::Setze(f, g);
            const auto Zellen = f.lblFeld;
            const Schritt s = hinweis ? f.cmdHinweis_Click() : f.cmdLösen_Click();
            EXPECT_EQ(s.Regel, 0);
            EXPECT_EQ(f.Gesetzt, 0);
            EXPECT_EQ(f.StatusText, "");
            EXPECT_EQ(f.lblFeld, Zellen);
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
    const std::u16string& text = f.lblFeld[Z(4, 2)].Caption;
    ASSERT_EQ(text.size(), 18u);
    EXPECT_EQ(text[8], u'\u00A0');  // digit 5's place
    EXPECT_EQ(text[6], u'4');
    EXPECT_EQ(f.lblFeld[Z(4, 2)].BackColor, Palette::cmdHellGrün);
    // In hint mode the refresh repaints every empty cell, then the target turns orange again.
    f.cmdHinweis_Click();
    EXPECT_EQ(f.lblFeld[Z(8, 2)].BackColor, Palette::cmdOrange);
    EXPECT_EQ(f.lblFeld[Z(4, 2)].BackColor, Palette::cmdHellGrün);
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
}

TEST(Einzelziffer, PassesForExactlyOneBit) {
    for (int x = 1; x <= 1023; ++x) {
        i16 d = -1;
        const bool ok = Formular::EineZiffer(static_cast<i16>(x), d);
        EXPECT_EQ(ok, __builtin_popcount(x) == 1) << x;
        if (ok) {
            EXPECT_EQ(1 << d, x);
        }
    }
}

}  // namespace
