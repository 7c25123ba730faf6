// The patterns of one digit and the wings of the logical engine: each finder on a pattern made
// for it and where it must not fire, with the chain, the colours or the fins it gives as
// evidence, and a sentence for each family in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "logik/satz.h"
#include "logik/techniken.h"
#include "logikhilfe.h"
#include "model/bits.h"

using namespace zahlino;
using namespace zahlino::logik;
using pruefung::Finden;

namespace {

// A grid without givens, then candidates struck.
struct Muster {
    Gitter g = Gitter::Aus(Ziffern81{});
    // Every digit but those of the list from each cell of the list.
    Muster& Nur(const std::vector<int>& Zellen, const std::vector<int>& Ziffern) {
        for (const int i : Zellen)
            for (int d = 1; d <= 9; ++d)
                if (std::find(Ziffern.begin(), Ziffern.end(), d) == Ziffern.end()) g.Streichen(i, d);
        return *this;
    }
    // Digit d from every cell of unit u but those of the list.
    Muster& NurDort(int u, int d, const std::vector<int>& Zellen) {
        for (const std::uint8_t i : Einheit[static_cast<std::size_t>(u)])
            if (std::find(Zellen.begin(), Zellen.end(), i) == Zellen.end()) g.Streichen(i, d);
        return *this;
    }
    Muster& Ohne(const std::vector<int>& Zellen, int d) {
        for (const int i : Zellen) g.Streichen(i, d);
        return *this;
    }
};

constexpr int Z(int r) { return r - 1; }   // the unit of row r
constexpr int S(int c) { return 8 + c; }   // of column c
constexpr int B(int b) { return 17 + b; }  // of box b
constexpr int F(int r, int c) { return FeldVon(r, c); }

// The patterns, shared by the table and the sentences.

// The 1 of column 1 only in rows 2 and 7, of column 5 only in rows 3 and 7 (or, with Dritte, in
// row 5 too).
Gitter Wolkenkratzer_(bool Dritte = false) {
    Muster m;
    m.NurDort(S(1), 1, {F(2, 1), F(7, 1)});
    if (Dritte) return m.NurDort(S(5), 1, {F(3, 5), F(5, 5), F(7, 5)}).g;
    return m.NurDort(S(5), 1, {F(3, 5), F(7, 5)}).g;
}
// The 2 of row 1 only in columns 2 and 8, of column 1 only in rows 3 and 7 (and 5).
Gitter Drachen_(bool Dritte = false) {
    Muster m;
    m.NurDort(Z(1), 2, {F(1, 2), F(1, 8)});
    if (Dritte) return m.NurDort(S(1), 2, {F(3, 1), F(5, 1), F(7, 1)}).g;
    return m.NurDort(S(1), 2, {F(3, 1), F(7, 1)}).g;
}
// Box 5 holds its 3 in row 5 and column 5 only, or r6c6 besides.
Muster Kreuz(bool Ecke = false) {
    Muster m;
    m.Ohne({F(4, 4), F(4, 6), F(6, 4)}, 3);
    if (!Ecke) m.Ohne({F(6, 6)}, 3);
    return m;
}
// Cells 1 (r1c1), 37 (r5c1), 42 (r5c6), 31 (r4c4): the 4's only places of column 1, row 5 and box 5
// (or box 5 with r6c5 besides).
Gitter Fangen(bool Dritte = false) {
    Muster m;
    m.NurDort(S(1), 4, {F(1, 1), F(5, 1)}).NurDort(Z(5), 4, {F(5, 1), F(5, 6)});
    if (Dritte) return m.NurDort(B(5), 4, {F(5, 6), F(4, 4), F(6, 5)}).g;
    return m.NurDort(B(5), 4, {F(5, 6), F(4, 4)}).g;
}
// r1c1 = r1c5 = r5c5 = r5c2 = r2c2 over row 1, column 5, row 5, column 2: r1c1 and r2c2 of one
// colour meet in box 1.
Gitter Umschlingen() {
    return Muster()
        .NurDort(Z(1), 4, {F(1, 1), F(1, 5)})
        .NurDort(S(5), 4, {F(1, 5), F(5, 5)})
        .NurDort(Z(5), 4, {F(5, 5), F(5, 2)})
        .NurDort(S(2), 4, {F(5, 2), F(2, 2)})
        .g;
}
// Row 1 holds its 5 in columns 2 and 8, row 9 in the given columns.
Gitter Flosse(const std::vector<int>& Spalten9) {
    std::vector<int> Zellen;
    for (const int c : Spalten9) Zellen.push_back(F(9, c));
    return Muster().NurDort(Z(1), 5, {F(1, 2), F(1, 8)}).NurDort(Z(9), 5, Zellen).g;
}
// r1c1 and r5c9 with just 1 and 2; the 1 of column 5 only in rows 1 and 5 (and 3).
Gitter WWing_(bool Dritte = false) {
    Muster m;
    m.Nur({F(1, 1), F(5, 9)}, {1, 2});
    if (Dritte) return m.NurDort(S(5), 1, {F(1, 5), F(3, 5), F(5, 5)}).g;
    return m.NurDort(S(5), 1, {F(1, 5), F(5, 5)}).g;
}
// r1c1 – r5c1 – r5c6 – r4c4 with just 3 and 7 (without r4c4 when kurz).
Gitter Paare(bool kurz = false) {
    if (kurz) return Muster().Nur({F(1, 1), F(5, 1), F(5, 6)}, {3, 7}).g;
    return Muster().Nur({F(1, 1), F(5, 1), F(5, 6), F(4, 4)}, {3, 7}).g;
}
// Pivot r1c1 {1,2}, pincers r1c7 {2,3} and r2c3 {1,3} (as the wings' own test).
Gitter XYWing_() { return Muster().Nur({F(1, 1)}, {1, 2}).Nur({F(1, 7)}, {2, 3}).Nur({F(2, 3)}, {1, 3}).g; }
Gitter XYZWing_() { return Muster().Nur({F(1, 1)}, {1, 2, 3}).Nur({F(1, 7)}, {2, 3}).Nur({F(2, 3)}, {1, 3}).g; }

Zug Erster(Technik t, const Gitter& g) { return Finden(t, g).at(0); }

std::vector<Kandidat> Kandidaten(const std::vector<int>& Zellen, int d) {
    std::vector<Kandidat> k;
    for (const int i : Zellen) k.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
    return k;
}

bool SehenSich(int a, int b) {
    return a != b && (ZeileVon(a) == ZeileVon(b) || SpalteVon(a) == SpalteVon(b) || BlockVon(a) == BlockVon(b));
}

// Whether every link of the chain holds on g: a strong link joins the two digits of a bivalue
// cell or nodes of one digit that hold all its places in some unit; a weak link two digits of
// one cell or nodes of one digit whose cells all see each other.
::testing::AssertionResult KetteGilt(const Gitter& g, const Beleg& b) {
    if (b.Kette.empty()) return ::testing::AssertionSuccess();
    if (b.Verbindungen.size() + 1 != b.Kette.size()) return ::testing::AssertionFailure() << "links do not fit the nodes";
    for (std::size_t k = 0; k + 1 < b.Kette.size(); ++k) {
        const Knoten &x = b.Kette[k], &y = b.Kette[k + 1];
        const bool EinFeld = x.Felder.size() == 1 && x.Felder == y.Felder && x.Ziffer != y.Ziffer;
        bool gilt = false;
        if (b.Verbindungen[k] == Verbindung::Stark) {
            if (EinFeld) {
                gilt = g.Kandidaten(x.Felder[0]) == (ZifferBit(x.Ziffer) | ZifferBit(y.Ziffer));
            } else if (x.Ziffer == y.Ziffer) {
                std::vector<int> Beide(x.Felder.begin(), x.Felder.end());
                Beide.insert(Beide.end(), y.Felder.begin(), y.Felder.end());
                for (int u = 0; u < 27 && !gilt; ++u) {
                    int Orte = 0;
                    bool drin = true;
                    for (const std::uint8_t i : Einheit[static_cast<std::size_t>(u)]) Orte += g.Hat(i, x.Ziffer);
                    for (const int i : Beide)
                        drin = drin && std::find(Einheit[static_cast<std::size_t>(u)].begin(), Einheit[static_cast<std::size_t>(u)].end(), i) !=
                                           Einheit[static_cast<std::size_t>(u)].end();
                    gilt = drin && Orte == static_cast<int>(Beide.size());
                }
            }
        } else {
            gilt = EinFeld;
            if (x.Ziffer == y.Ziffer) {
                gilt = true;
                for (const std::uint8_t i : x.Felder)
                    for (const std::uint8_t j : y.Felder) gilt = gilt && SehenSich(i, j);
            }
        }
        if (!gilt) return ::testing::AssertionFailure() << "link " << k << " does not hold";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(LogikMuster, EachFinderOnItsPatternAndWhereItMustNotFire) {
    using Kette = std::vector<std::vector<std::uint8_t>>;  // the cells of each node
    struct Fall {
        const char* Name;
        Technik technik;
        std::function<Gitter()> Aufbau;
        bool Feuert = false;
        std::vector<Kandidat> Streichungen = {};  // of the first move
        int Zehntel = 0, Länge = 0;
        std::vector<std::uint8_t> Einheiten = {}, Felder = {};
        Kette Knoten = {};
        std::vector<std::uint8_t> Zweite = {};  // Farbe2, or the fins
    };
    const std::vector<Fall> Fälle = {
        {"skyscraper in columns 1 and 5, joined in row 7", Technik::Wolkenkratzer, [] { return Wolkenkratzer_(); }, true,
         Kandidaten({13, 15, 20, 21}, 1), 66, 4, {S(1), S(5), Z(7)}, {10, 23, 55, 59}, {{10}, {55}, {59}, {23}}},
        {"no skyscraper: column 5 has a third place", Technik::Wolkenkratzer, [] { return Wolkenkratzer_(true); }},
        {"no skyscraper: both ends in common lines make an X-Wing", Technik::Wolkenkratzer,
         [] { return Muster().NurDort(S(1), 1, {F(2, 1), F(7, 1)}).NurDort(S(5), 1, {F(2, 5), F(7, 5)}).g; }},
        {"kite: row 1 and column 1 meet in box 1", Technik::Drachen, [] { return Drachen_(); }, true, Kandidaten({62}, 2), 66, 4,
         {Z(1), S(1), B(1)}, {2, 8, 19, 55}, {{8}, {2}, {19}, {55}}},
        {"no kite: column 1 has a third place", Technik::Drachen, [] { return Drachen_(true); }},
        // Box 5's cross in row 5 and column 5; column 8 holds its 3 in rows 2 and 5: r2c5 sees
        // r2c8 and the cross's column.
        {"empty rectangle with a pair in a column", Technik::LeeresRechteck,
         [] { return Kreuz().NurDort(S(8), 3, {F(2, 8), F(5, 8)}).g; }, true, Kandidaten({14}, 3), 77, 4, {S(8), B(5), Z(5)},
         {17, 32, 40, 41, 42, 44, 50}, {{17}, {44}, {40, 41, 42}, {32, 50}}},
        {"empty rectangle with a pair in a row", Technik::LeeresRechteck,
         [] { return Kreuz().NurDort(Z(8), 3, {F(8, 2), F(8, 5)}).g; }, true, Kandidaten({38}, 3), 77, 4, {Z(8), B(5), S(5)},
         {32, 40, 41, 42, 50, 65, 68}, {{65}, {68}, {32, 41, 50}, {40, 42}}},
        {"no empty rectangle: box 5 holds its 3 in r6c6 too", Technik::LeeresRechteck,
         [] { return Kreuz(true).NurDort(S(8), 3, {F(2, 8), F(5, 8)}).g; }},
        {"no empty rectangle: the pair's other end lies in the box's rows", Technik::LeeresRechteck,
         [] { return Kreuz().NurDort(S(8), 3, {F(5, 8), F(6, 8)}).g; }},
        {"colour trap: r1c4 sees both colours", Technik::Färbung, [] { return Fangen(); }, true, Kandidaten({4}, 4), 66, 4,
         {S(1), Z(5), B(5)}, {1, 42}, {{1}, {37}, {42}, {31}}, {31, 37}},
        {"colour wrap: r1c1 and r2c2 of one colour in box 1", Technik::Färbung, [] { return Umschlingen(); }, true,
         Kandidaten({1, 11, 41}, 4), 67, 5, {Z(1), S(5), Z(5), S(2), B(1)}, {1, 11, 41}, {{1}, {5}, {41}, {38}, {11}}, {5, 38}},
        {"no colouring: box 5 has a third place, the cluster three cells", Technik::Färbung, [] { return Fangen(true); }},
        // r1c1 = r1c2 = r7c2: box 1's cells see both colours of row 1's pair, a claiming.
        {"no colouring: the only trap is a locked candidate", Technik::Färbung,
         [] { return Muster().NurDort(Z(1), 4, {F(1, 1), F(1, 2)}).NurDort(S(2), 4, {F(1, 2), F(7, 2)}).g; }},
        {"finned X-Wing: the fin r9c9", Technik::FlossenXWing, [] { return Flosse({2, 8, 9}); }, true, Kandidaten({62, 71}, 5),
         76, 0, {Z(1), Z(9), S(2), S(8)}, {2, 8, 74, 80}, {}, {81}},
        {"sashimi X-Wing: r9c8 missing, the fins r9c7 and r9c9", Technik::FlossenXWing, [] { return Flosse({2, 7, 9}); }, true,
         Kandidaten({62, 71}, 5), 76, 0, {Z(1), Z(9), S(2), S(8)}, {2, 8, 74}, {}, {79, 81}},
        {"no finned X-Wing: a plain one", Technik::FlossenXWing, [] { return Flosse({2, 8}); }},
        {"no finned X-Wing: fins in boxes 8 and 9", Technik::FlossenXWing, [] { return Flosse({2, 5, 8, 9}); }},
        // Columns 1, 5 and 9 hold their 3 in rows 1, 4 and 7, column 9 in row 8 besides.
        {"finned Swordfish", Technik::FlossenSchwertfisch,
         [] {
             return Muster()
                 .NurDort(S(1), 3, {F(1, 1), F(4, 1)})
                 .NurDort(S(5), 3, {F(4, 5), F(7, 5)})
                 .NurDort(S(9), 3, {F(1, 9), F(7, 9), F(8, 9)})
                 .g;
         },
         true, Kandidaten({61, 62}, 3), 77, 0, {S(1), S(5), S(9), Z(1), Z(4), Z(7)}, {1, 9, 28, 32, 59, 63}, {}, {72}},
        // Rows 1, 4, 7 and 8 hold their 6 in columns 1, 4, 7 and 9, row 4 in column 5 besides.
        {"finned Jellyfish", Technik::FlossenQualle,
         [] {
             return Muster()
                 .NurDort(Z(1), 6, {F(1, 1), F(1, 4)})
                 .NurDort(Z(4), 6, {F(4, 4), F(4, 5), F(4, 7)})
                 .NurDort(Z(7), 6, {F(7, 7), F(7, 9)})
                 .NurDort(Z(8), 6, {F(8, 1), F(8, 9)})
                 .g;
         },
         true, Kandidaten({40, 49}, 6), 78, 0, {Z(1), Z(4), Z(7), Z(8), S(1), S(4), S(7), S(9)}, {1, 4, 31, 34, 61, 63, 64, 72},
         {}, {32}},
        {"W-Wing: r1c1 and r5c9 joined by the 1 of column 5", Technik::WWing, [] { return WWing_(); }, true,
         Kandidaten({9, 37}, 2), 71, 6, {Z(1), S(5), Z(5)}, {1, 5, 41, 45}, {{1}, {1}, {5}, {41}, {45}, {45}}},
        {"no W-Wing: column 5 has a third place", Technik::WWing, [] { return WWing_(true); }},
        // r4c1 sees both ends too, but also r1c1 and r5c1 in column 1: a naked pair's strike.
        {"remote pairs of four cells", Technik::EntferntePaare, [] { return Paare(); }, true, {{4, 3}, {4, 7}}, 72, 8,
         {S(1), Z(5), B(5)}, {1, 42}, {{1}, {1}, {37}, {37}, {42}, {42}, {31}, {31}}, {31, 37}},
        {"no remote pairs: three cells", Technik::EntferntePaare, [] { return Paare(true); }},
        {"XY-Wing as a chain", Technik::XYWing, [] { return XYWing_(); }, true, Kandidaten({2, 3, 16, 17, 18}, 3), 42, 0,
         {Z(1), B(1)}, {1, 7, 12}, {{7}, {7}, {1}, {1}, {12}, {12}}},
    };
    // The empty rectangle and the finned fish rate as the one-digit contradiction of their
    // easiest strike: 7.5 and its length surcharge.
    for (const Fall& f : Fälle) {
        SCOPED_TRACE(f.Name);
        const Gitter g = f.Aufbau();
        const std::vector<Zug> z = Finden(f.technik, g);
        if (!f.Feuert) {
            EXPECT_TRUE(z.empty());
            continue;
        }
        ASSERT_FALSE(z.empty());
        const Zug& m = z[0];
        EXPECT_EQ(m.technik, f.technik);
        EXPECT_TRUE(m.Setzungen.empty());
        EXPECT_EQ(m.Streichungen, f.Streichungen);
        EXPECT_EQ(m.Zehntel, f.Zehntel);
        EXPECT_EQ(m.Länge, f.Länge);
        EXPECT_EQ(m.Grund.Einheiten, f.Einheiten);
        EXPECT_EQ(m.Grund.Felder, f.Felder);
        Kette k;
        for (const Knoten& n : m.Grund.Kette) k.push_back(n.Felder);
        EXPECT_EQ(k, f.Knoten);
        EXPECT_TRUE(KetteGilt(g, m.Grund));
        EXPECT_EQ(f.technik == Technik::Färbung || f.technik == Technik::EntferntePaare ? m.Grund.Farbe2 : m.Grund.Flossen, f.Zweite);
        // Each of the finder's moves strikes candidates of the grid that its pattern proves: the
        // chain's ends both seen, or with two colours a cell of each (a wrap strikes one colour).
        const bool Farben = f.technik == Technik::Färbung || f.technik == Technik::EntferntePaare;
        for (const Zug& n : z)
            for (const Kandidat& s : n.Streichungen) {
                EXPECT_TRUE(g.Hat(s.Zelle, s.Ziffer));
                const auto Sieht = [&s](const std::vector<std::uint8_t>& v) {
                    return std::any_of(v.begin(), v.end(), [&s](std::uint8_t i) { return SehenSich(s.Zelle, i); });
                };
                const auto In = [&s](const std::vector<std::uint8_t>& v) { return std::find(v.begin(), v.end(), s.Zelle) != v.end(); };
                if (Farben) {
                    EXPECT_TRUE((Sieht(n.Grund.Felder) && Sieht(n.Grund.Farbe2)) || In(n.Grund.Felder) || In(n.Grund.Farbe2));
                } else if (!n.Grund.Kette.empty()) {
                    for (const Knoten* e : {&n.Grund.Kette.front(), &n.Grund.Kette.back()}) {
                        EXPECT_EQ(e->Ziffer, s.Ziffer);
                        for (const std::uint8_t i : e->Felder) EXPECT_TRUE(SehenSich(s.Zelle, i));
                    }
                }
            }
    }
}

TEST(LogikMuster, ColouringTrapsGoByTheRatingOfTheirShortestProof) {
    // The cluster r1c1 = r5c1 = r5c6 = r4c4 = r4c8 = r6c9 (column 1, row 5, box 5, row 4, box 6):
    // r1c4 sees its first and fourth cell (four nodes, 6.6), r1c9 its first and sixth (six
    // nodes, 6.7). Two moves, the easier first, each rated by its own chain.
    const Gitter g = Muster()
                         .NurDort(S(1), 4, {F(1, 1), F(5, 1)})
                         .NurDort(Z(5), 4, {F(5, 1), F(5, 6)})
                         .NurDort(B(5), 4, {F(5, 6), F(4, 4)})
                         .NurDort(Z(4), 4, {F(4, 4), F(4, 8)})
                         .NurDort(B(6), 4, {F(4, 8), F(6, 9)})
                         .g;
    const std::vector<Zug> z = Finden(Technik::Färbung, g);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].Streichungen, Kandidaten({F(1, 4)}, 4));
    EXPECT_EQ(z[0].Zehntel, 66);
    EXPECT_EQ(z[0].Länge, 4);
    EXPECT_EQ(z[1].Streichungen, Kandidaten({F(1, 9)}, 4));
    EXPECT_EQ(z[1].Zehntel, 67);
    EXPECT_EQ(z[1].Länge, 6);
    EXPECT_EQ(z[1].Grund.Kette.back().Felder, std::vector<std::uint8_t>{F(6, 9)});
    EXPECT_EQ(z[1].Grund.Felder, (std::vector<std::uint8_t>{F(1, 1), F(4, 8), F(5, 6)}));
    EXPECT_EQ(z[1].Grund.Farbe2, (std::vector<std::uint8_t>{F(4, 4), F(5, 1), F(6, 9)}));
}

TEST(LogikMuster, SentencesSayWhyEachPatternHolds) {
    const struct {
        const char* Name;
        Zug z;
        std::string Deutsch, Englisch;
    } Fälle[] = {
        {"XY-Wing", Erster(Technik::XYWing, XYWing_()),
         "streicht die 3 aus Zeile 1, Spalten 2 und 3; Zeile 2, Spalten 7 bis 9, weil entweder Zeile 1, Spalte 7 die 3 ist oder "
         "Zeile 2, Spalte 3: Zeile 1, Spalte 1 lässt nur 1 und 2 zu, Zeile 1, Spalte 7 nur 2 und 3, Zeile 2, Spalte 3 nur 1 und "
         "3, und Zeile 1, Spalte 1 sieht beide; ist Zeile 1, Spalte 1 die 2, so ist Zeile 1, Spalte 7 die 3, sonst Zeile 2, "
         "Spalte 3",
         "removes the 3 from row 1, columns 2 and 3; row 2, columns 7 to 9, because either row 1, column 7 or row 2, column 3 is "
         "the 3: row 1, column 1 allows only 1 and 2, row 1, column 7 only 2 and 3, row 2, column 3 only 1 and 3, and row 1, "
         "column 1 sees both; if row 1, column 1 is the 2, row 1, column 7 is the 3, else row 2, column 3"},
        {"XYZ-Wing", Erster(Technik::XYZWing, XYZWing_()),
         "streicht die 3 aus Zeile 1, Spalten 2 und 3, weil die 3 in einem der Felder Zeile 1, Spalten 1 und 7; Zeile 2, Spalte "
         "3 steht: sie lassen zusammen nur 1, 2 und 3 zu, eines alle drei, und die beiden anderen, die es sehen, je nur die 3 "
         "und eine andere",
         "removes the 3 from row 1, columns 2 and 3, because the 3 is in one of the cells row 1, columns 1 and 7; row 2, column "
         "3: together they allow only 1, 2 and 3, one of them all three, and the two others, which see it, only the 3 and one "
         "other each"},
        {"W-Wing", Erster(Technik::WWing, WWing_()),
         "streicht die 2 aus Zeile 1, Spalte 9; Zeile 5, Spalte 1, weil entweder Zeile 1, Spalte 5 die 1 ist oder Zeile 5, "
         "Spalte 5, die einzigen Plätze der 1 in Spalte 5; im ersten Fall kann Zeile 1, Spalte 1 nur die 2 sein, im zweiten "
         "Zeile 5, Spalte 9, denn beide lassen nur 1 und 2 zu und sehen je ihren Platz der 1",
         "removes the 2 from row 1, column 9; row 5, column 1, because either row 1, column 5 or row 5, column 5 is the 1, its "
         "only places in column 5; in the first case row 1, column 1 can only be the 2, in the second row 5, column 9, as both "
         "allow only 1 and 2 and each sees its place of the 1"},
        {"remote pairs", Erster(Technik::EntferntePaare, Paare()),
         "streicht die 3 und 7 aus Zeile 1, Spalte 4, weil Zeile 1, Spalte 1 und Zeile 4, Spalte 4 verschiedene der Ziffern 3 "
         "und 7 sind: in der Kette Zeile 1, Spalte 1 – Zeile 5, Spalte 1 – Zeile 5, Spalte 6 – Zeile 4, Spalte 4 lässt jedes "
         "Feld nur 3 und 7 zu und sieht das nächste, so wechseln sie sich ab; jedes gestrichene Feld sieht beide Enden",
         "removes the 3 and 7 from row 1, column 4, because row 1, column 1 and row 4, column 4 hold different ones of 3 and 7: "
         "in the chain row 1, column 1 – row 5, column 1 – row 5, column 6 – row 4, column 4 each cell allows only 3 and 7 and "
         "sees the next, so they alternate; every cell struck sees both ends"},
        {"skyscraper", Erster(Technik::Wolkenkratzer, Wolkenkratzer_()),
         "streicht die 1 aus Zeile 2, Spalten 4 und 6; Zeile 3, Spalten 2 und 3, weil die 1 in Spalte 1 nur in Zeile 2 und "
         "Zeile 7 stehen kann und in Spalte 5 nur in Zeile 3 und Zeile 7, aber nicht zweimal in Zeile 7: so steht sie in Zeile "
         "2, Spalte 1 oder in Zeile 3, Spalte 5, und jedes gestrichene Feld sieht beide",
         "removes the 1 from row 2, columns 4 and 6; row 3, columns 2 and 3, because in column 1 the 1 can go only in row 2 and "
         "row 7 and in column 5 only in row 3 and row 7, but not twice in row 7: so it is in row 2, column 1 or in row 3, "
         "column 5, and every cell struck sees both"},
        {"kite", Erster(Technik::Drachen, Drachen_()),
         "streicht die 2 aus Zeile 7, Spalte 8, weil die 2 in Zeile 1 nur in Spalte 2 und Spalte 8 stehen kann und in Spalte 1 "
         "nur in Zeile 3 und Zeile 7, aber nicht zweimal in Block 1: so steht sie in Zeile 1, Spalte 8 oder in Zeile 7, Spalte "
         "1, und jedes gestrichene Feld sieht beide",
         "removes the 2 from row 7, column 8, because in row 1 the 2 can go only in column 2 and column 8 and in column 1 only "
         "in row 3 and row 7, but not twice in box 1: so it is in row 1, column 8 or in row 7, column 1, and every cell struck "
         "sees both"},
        {"empty rectangle", Erster(Technik::LeeresRechteck, Kreuz().NurDort(S(8), 3, {F(2, 8), F(5, 8)}).g),
         "streicht die 3 aus Zeile 2, Spalte 5, weil die 3 in Spalte 8 nur in Zeile 2 und Zeile 5 stehen kann und in Block 5 "
         "nur in Spalte 5 und Zeile 5, aber nicht zweimal in Zeile 5: so steht sie in Zeile 2, Spalte 8 oder in Spalte 5, "
         "Zeilen 4 und 6, und jedes gestrichene Feld sieht beide",
         "removes the 3 from row 2, column 5, because in column 8 the 3 can go only in row 2 and row 5 and in box 5 only in "
         "column 5 and row 5, but not twice in row 5: so it is in row 2, column 8 or in column 5, rows 4 and 6, and every cell "
         "struck sees both"},
        {"colour trap", Erster(Technik::Färbung, Fangen()),
         "streicht die 4 aus Zeile 1, Spalte 4, weil die 4 in Zeile 1, Spalte 1 oder in Zeile 4, Spalte 4 steht: in der Kette "
         "Zeile 1, Spalte 1 = Zeile 5, Spalte 1 = Zeile 5, Spalte 6 = Zeile 4, Spalte 4 sind je zwei Nachbarn die einzigen "
         "Plätze der 4 in einer Einheit, so steht sie in jedem zweiten Feld, vom ersten oder vom zweiten an; jedes gestrichene "
         "Feld sieht beide Enden",
         "removes the 4 from row 1, column 4, because the 4 is in row 1, column 1 or in row 4, column 4: in the chain row 1, "
         "column 1 = row 5, column 1 = row 5, column 6 = row 4, column 4 each two neighbours are the only places of the 4 in a "
         "unit, so it is in every other cell, from the first or from the second on; every cell struck sees both ends"},
        {"colour wrap", Erster(Technik::Färbung, Umschlingen()),
         "streicht die 4 aus Zeile 1, Spalte 1; Zeile 2, Spalte 2; Zeile 5, Spalte 5, weil die 4 nicht zweimal in Block 1 "
         "stehen kann: in der Kette Zeile 1, Spalte 1 = Zeile 1, Spalte 5 = Zeile 5, Spalte 5 = Zeile 5, Spalte 2 = Zeile 2, "
         "Spalte 2 sind je zwei Nachbarn die einzigen Plätze der 4 in einer Einheit, so steht sie in jedem zweiten Feld, vom "
         "ersten oder vom zweiten an; vom ersten an stünde sie in Zeile 1, Spalte 1 und in Zeile 2, Spalte 2, beide in Block "
         "1, also steht sie in keinem Feld der Farbe von Zeile 1, Spalte 1",
         "removes the 4 from row 1, column 1; row 2, column 2; row 5, column 5, because the 4 cannot be twice in box 1: in the "
         "chain row 1, column 1 = row 1, column 5 = row 5, column 5 = row 5, column 2 = row 2, column 2 each two neighbours are "
         "the only places of the 4 in a unit, so it is in every other cell, from the first or from the second on; from the "
         "first on it would be in row 1, column 1 and in row 2, column 2, both in box 1, so it is in no cell of the colour of "
         "row 1, column 1"},
        {"sashimi X-Wing", Erster(Technik::FlossenXWing, Flosse({2, 7, 9})),
         "streicht die 5 aus Spalte 8, Zeilen 7 und 8, weil die 5 in Zeile 1 und Zeile 9 nur in Spalte 2 und Spalte 8 stehen "
         "kann oder in den Flossen Zeile 9, Spalten 7 und 9: ohne sie wäre es ein X-Wing, und die gestrichenen Felder sehen "
         "alle Flossen",
         "removes the 5 from column 8, rows 7 and 8, because in row 1 and row 9 the 5 can go only in column 2 and column 8 or "
         "in the fins row 9, columns 7 and 9: without them it would be an X-Wing, and the cells struck see every fin"},
    };
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Satz(f.z), f.Deutsch);
        EXPECT_EQ(Satz(f.z, Sprache::Englisch), f.Englisch);
    }
}
