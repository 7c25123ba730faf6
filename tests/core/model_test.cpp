// The grid model: the numbering tables, the captions and the digit rule, the bit helpers, the
// board's kept model under every kind of write, MatrixFüllen, gelöst and the start of a puzzle.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "hilfe.h"
#include "model/bits.h"

using namespace zahlino;
using namespace zahlino::test;

// The box numbering is rebuilt here from BlockVon, ZeileVon and SpalteVon and then compared with
// the table BlockFeld, so the functions and the table cannot drift apart unnoticed.
TEST(Tabellen, EachBitIsOneDigitAndEachBoxItsCellsInReadingOrder) {
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(Bit[d] >> d, 1) << d;  // bit d and no other
    for (int b = 1; b <= 9; ++b) {
        SCOPED_TRACE(b);
        std::vector<int> Felder;
        std::set<int> Zeilen, Spalten;
        for (int i = 1; i <= 81; ++i)
            if (BlockVon(i) == b) {
                Felder.push_back(i);
                Zeilen.insert(ZeileVon(i));
                Spalten.insert(SpalteVon(i));
            }
        // Felder was filled with i rising, so equality demands reading order as well as the right
        // cells. Index 0 of BlockFeld[b] is skipped because places in a box count from 1.
        EXPECT_EQ(std::vector<int>(BlockFeld[b].begin() + 1, BlockFeld[b].end()), Felder);
        // A box is three rows by three columns of one band and one stack, the bands top down,
        // the stacks from the left.
        ASSERT_EQ(Zeilen.size(), 3u);
        // Fatal like the row check before it, because the lines below dereference begin(), which
        // an empty set does not allow.
        ASSERT_EQ(Spalten.size(), 3u);
        // For box 6, (6 - 1) / 3 = 1 gives first row 4, and (6 - 1) % 3 = 2 gives first column 7.
        EXPECT_EQ(*Zeilen.begin(), 3 * ((b - 1) / 3) + 1);
        EXPECT_EQ(*Spalten.begin(), 3 * ((b - 1) % 3) + 1);
    }
}

// Units are counted from 0 to 26 across all three kinds, while rows, columns, boxes and cells
// count from 1. Code that mixes the two bases is off by one, so the ends are pinned here: row 1 is
// 0, column 1 is 9, box 9 is 26.
TEST(Tabellen, UnitsAndWhereEachCellLies) {
    EXPECT_EQ(EinheitVon(Einheitsart::Zeile, 1), 0);
    EXPECT_EQ(EinheitVon(Einheitsart::Spalte, 1), 9);
    EXPECT_EQ(EinheitVon(Einheitsart::Block, 9), 26);
    for (int u = 0; u < 27; ++u) {
        // Splitting a unit into kind and number and joining them again must give the same unit, so
        // no two units can share a kind and number.
        EXPECT_EQ(EinheitVon(ArtVon(u), NummerVon(u)), u);
        for (int p = 0; p < 9; ++p) {
            EXPECT_EQ(Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)], EinheitsFeld(u, p)) << u << " " << p;
            if (p > 0) {
                EXPECT_LT(Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p - 1)],
                          Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]);  // scan order is cell order
            }
        }
    }
    for (int i = 1; i <= 81; ++i) {
        const Zellenlage& l = Lage[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.Zeile, ZeileVon(i));
        EXPECT_EQ(l.Spalte, SpalteVon(i));
        EXPECT_EQ(l.Block, BlockVon(i));
        // Lage is the inverse of Einheit: the unit and place it names for a cell must lead back to
        // that cell. Cell 11, for example, is at place 1 of row 2, place 1 of column 2 and place 4
        // of box 1, places counting from 0.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Einheit[l.Einheit[static_cast<std::size_t>(k)]][l.Stelle[static_cast<std::size_t>(k)]], i) << i << " " << k;
        // Callers can index l.Einheit by kind: 0 is the row, 1 the column, 2 the box.
        EXPECT_EQ(ArtVon(l.Einheit[0]), Einheitsart::Zeile);
        EXPECT_EQ(ArtVon(l.Einheit[1]), Einheitsart::Spalte);
        EXPECT_EQ(ArtVon(l.Einheit[2]), Einheitsart::Block);
    }
    // The neighbours of a cell: 20, each once, none the cell itself, all sharing a unit.
    for (int i = 1; i <= 81; ++i) {
        // Counts how often a neighbour turns up. A cell of the same box that also lies in the same
        // row or column must not be listed twice: 8 in the row, 8 in the column and the 4 other
        // cells of the box make 20.
        std::array<int, 82> gesehen{};
        for (const std::uint8_t j : Nachbarn[static_cast<std::size_t>(i)]) {
            // Fatal, because j is used as an index into gesehen below.
            ASSERT_TRUE(j >= 1 && j <= 81);
            EXPECT_NE(j, i);
            EXPECT_TRUE(ZeileVon(j) == ZeileVon(i) || SpalteVon(j) == SpalteVon(i) || BlockVon(j) == BlockVon(i));
            EXPECT_EQ(++gesehen[j], 1) << i << " " << int(j);
        }
    }
}

// In the table, Ziffer is the value expected from ZifferWert, where 0 means that the caption is no
// digit. Numbers at both ends of the 16-bit range are included, since their texts are the longest
// a number can have.
TEST(Beschriftung, KindsTextsAndTheDigitRule) {
    const struct {
        Beschriftung b;
        std::u16string Text;
        int Ziffer;
    } Fälle[] = {
        {{}, u"", 0},
        {Beschriftung::Zahl(0), u"", 0},
        {Beschriftung::Ziffer(1), u"1", 1},
        {Beschriftung::Zahl(9), u"9", 9},
        {Beschriftung::Zahl(10), u"10", 0},
        {Beschriftung::Zahl(-1), u"-1", 0},
        {Beschriftung::Zahl(32767), u"32767", 0},
        {Beschriftung::Zahl(-32768), u"-32768", 0},
        {Beschriftung::Anzeige(Bit[5]), Möglichkeitentext(Bit[5]), 0},  // a display of one candidate is no digit
        {Beschriftung::Anzeige(0), Möglichkeitentext(0), 0},
    };
    for (const auto& f : Fälle) {
        // Narrows the UTF-16 text unit by unit, which is enough for a label in a failure message.
        SCOPED_TRACE(std::string(f.Text.begin(), f.Text.end()));
        EXPECT_EQ(f.b.Text(), f.Text);
        EXPECT_EQ(f.b.Länge(), static_cast<int>(f.Text.size()));
        EXPECT_EQ(f.b.ZifferWert(), f.Ziffer);
        EXPECT_EQ(f.b.leer(), f.Text.empty());
        EXPECT_TRUE(f.b == f.Text);
    }
    // A number 1..9 is the digit itself, 0 the empty caption.
    EXPECT_EQ(Beschriftung::Zahl(7), Beschriftung::Ziffer(7));
    EXPECT_EQ(Beschriftung::Zahl(0), Beschriftung{});
    // A number compares by its decimal text without leading zeros, so an equal value written
    // differently is not equal.
    EXPECT_FALSE(Beschriftung::Zahl(7) == u"07");
}

// Two kinds of mask share these helpers. Digit masks use bits 1 to 9, with 1022 meaning all nine
// digits; position masks use bits 0 to 8, with 0x1FF meaning all nine places.
TEST(Bits, HelpersOnDigitAndPositionMasks) {
    EXPECT_EQ(Ziffernzahl(0), 0);
    EXPECT_EQ(Ziffernzahl(1), 0);        // bit 0 is no digit
    EXPECT_EQ(Ziffernzahl(1023), 9);
    EXPECT_EQ(Ziffernzahl(1024 | Bit[3]), 1);  // nor are the bits above 9
    EXPECT_EQ(Ziffernzahl(Bit[3] | Bit[4]), 2);
    // Bitzahl counts bit 0 too, unlike Ziffernzahl, which would give 8 for this mask. It is the
    // one to use for position masks.
    EXPECT_EQ(Bitzahl(0x1FF), 9);
    EXPECT_EQ(NiedrigstesBit(Maske({4, 7})), 4);
    EXPECT_EQ(HöchstesBit(Maske({4, 7})), 7);
    EXPECT_TRUE(EinBit(Bit[9]));
    // Zero needs its own case, because the usual test x & (x - 1) == 0 holds for it as well.
    EXPECT_FALSE(EinBit(0));
    EXPECT_FALSE(EinBit(Maske({1, 2})));
    EXPECT_EQ(OhneNiedrigstes(Maske({2, 5, 8})), Maske({5, 8}));
}

// 81 cells do not fit into one 64-bit word, so the cells tried here lie around 64 and at both ends
// of the grid.
TEST(Feldmenge, SetsOfCellsAcrossBothWords) {
    Feldmenge m;
    EXPECT_TRUE(m.leer());
    // Cells count from 1, so 0 is free to mean that the set is empty.
    EXPECT_EQ(m.erstes(), 0);
    // Set in falling order to show that erstes goes by cell number and not by the order of
    // insertion.
    for (int i : {81, 65, 64}) m.setzen(i, true);
    EXPECT_EQ(m.erstes(), 64);
    m.setzen(64, false);
    EXPECT_EQ(m.erstes(), 65);
    EXPECT_TRUE(m.hat(81));
    EXPECT_FALSE(m.hat(64));
    // A cell at the low end must win over the higher ones already in the set.
    m.setzen(1, true);
    EXPECT_EQ(m.erstes(), 1);
}

// ---- the board's kept model ---------------------------------------------------------------

TEST(Brett, EmptyBoardHasEveryCandidate) {
    const Brett b;
    EXPECT_EQ(Modellfehler(b), "");
    // 1022 is the sum of bits 1 to 9, that is 1023 without bit 0.
    for (int i = 1; i <= 81; ++i) EXPECT_EQ(b.Kandidaten(i), 1022);
    for (int u = 0; u < 27; ++u) {
        // The mask of a unit keeps bit 0 set even when no digit stands in it; placed digits add
        // their bits, so a unit holding a 5 has 1 | 32 = 33.
        EXPECT_EQ(b.Maske(u), 1);
        EXPECT_EQ(b.Leer(u), 0x1FF);
    }
}

// A unit mask holds one bit per digit and cannot tell one copy from two. Removing a digit must
// therefore not simply delete its bit, or the 5 still standing in cell 1 would be forgotten.
TEST(Brett, ClearingOneOfTwoClashingCopiesKeepsTheDigitInTheUnit) {
    Brett b;
    b.Beschriften(1, Beschriftung::Ziffer(5));
    b.Beschriften(3, Beschriftung::Ziffer(5));  // 5 twice in row 1 and box 1
    b.Beschriften(3, {});
    EXPECT_EQ(b.Zeile(1), 1 | Bit[5]);
    EXPECT_EQ(b.Block(1), 1 | Bit[5]);
    // Cell 3 is empty again but still sees the 5 in cell 1, hence 1022 - 32 = 990.
    EXPECT_EQ(b.Kandidaten(3), 1022 - Bit[5]);
    EXPECT_EQ(Modellfehler(b), "");
    // With the last copy gone, the bit must go too and the 5 must come back as a candidate.
    b.Beschriften(1, {});
    EXPECT_EQ(b.Zeile(1), 1);
    EXPECT_EQ(b.Kandidaten(3), 1022);
    EXPECT_EQ(Modellfehler(b), "");
}

TEST(Brett, EveryKindOfWriteKeepsTheModel) {
    struct Schreiben {
        const char* Name;
        void (*Tun)(Brett&);
    } const Fälle[] = {
        {"a digit replaced by another", [](Brett& b) { b.Beschriften(41, Beschriftung::Ziffer(7)); }},
        {"a digit replaced by a number", [](Brett& b) { b.Beschriften(41, Beschriftung::Zahl(10)); }},
        {"a digit replaced by a display", [](Brett& b) { b.Beschriften(41, Beschriftung::Anzeige(Bit[3])); }},
        {"a digit cleared", [](Brett& b) { b.Beschriften(41, {}); }},
        {"the same digit again", [](Brett& b) { b.Beschriften(41, Beschriftung::Ziffer(4)); }},
        {"a display on an empty cell", [](Brett& b) { b.Beschriften(42, Beschriftung::Anzeige(0)); }},
        {"a digit that clashes", [](Brett& b) { b.Beschriften(42, Beschriftung::Ziffer(4)); }},
        {"an exclusion on an empty cell", [](Brett& b) { b.AusschlussSetzen(42, Maske({1, 2, 3})); }},
        {"an exclusion on a digit cell", [](Brett& b) { b.AusschlussSetzen(41, 1022); }},
        {"every digit excluded", [](Brett& b) { b.AusschlussSetzen(42, 1022); }},
        {"all at once", [](Brett& b) {
             // Both arrays are indexed by cell, 1 to 81, with index 0 unused. They describe a
             // whole board and hold nothing for cells 41 and 50, which the setup below fills.
             std::array<Beschriftung, 82> c{};
             std::array<i16, 82> a{};
             c[5] = Beschriftung::Ziffer(5);
             // Cell 6 shares row 1 with cell 5, so its 5 is both excluded and struck by the row.
             a[6] = Bit[5];
             b.Übernehmen(c, a);
         }},
    };
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Name);
        // A new board per case, so that no case depends on the writes of another.
        Brett b;
        // Cell 41 is the centre of the grid. Cell 42 beside it shares its row and box, and cell 50
        // below it shares its column and box, so writes to 41 touch the candidates of a cell that
        // has exclusions of its own.
        b.Beschriften(41, Beschriftung::Ziffer(4));
        b.AusschlussSetzen(50, Maske({8, 9}));
        f.Tun(b);
        EXPECT_EQ(Modellfehler(b), "");
    }
}

TEST(Brett, RandomWritesKeepTheModel) {
    // The seed is fixed, so a failure comes back at the same write.
    std::mt19937 zufall(4711);
    // One board takes all the writes, so an error that stays small at first can still surface
    // later.
    Brett b;
    for (int n = 0; n < 20000; ++n) {
        const int i = 1 + static_cast<int>(zufall() % 81);
        // Two of the six cases place digits, and these also overwrite cells that are already
        // filled, which makes clashes frequent.
        switch (zufall() % 6) {
        case 0:
        case 1: b.Beschriften(i, Beschriftung::Ziffer(1 + static_cast<int>(zufall() % 9))); break;
        case 2: b.Beschriften(i, {}); break;
        // Masking with 1022 keeps bits 1 to 9 and drops bit 0, which stands for no digit.
        case 3: b.Beschriften(i, zufall() % 2 ? Beschriftung::Zahl(-1) : Beschriftung::Anzeige(static_cast<i16>(zufall() & 1022))); break;
        case 4: b.AusschlussSetzen(i, static_cast<i16>(zufall() & 1022)); break;
        case 5: b.AusschlussSetzen(i, 0); break;
        }
        const std::string e = Modellfehler(b);
        // Fatal, so that the message names the first write that broke the model rather than its
        // consequences.
        ASSERT_EQ(e, "") << "after write " << n + 1 << " on cell " << i;
    }
}

// Placements leave the views behind for a while (one by one up to two, then all anew): runs of
// one to five placements with nothing read between them, then other writes, a copy taken while
// placements are pending, and each check only after the run.
TEST(Brett, RunsOfPlacementsUnreadBetweenKeepTheModel) {
    std::mt19937 zufall(815);
    for (int Partie = 0; Partie < 200; ++Partie) {
        Brett b;
        for (int Lauf = 0; Lauf < 12; ++Lauf) {
            // One to five reaches both sides of the limit of two at which the catching up changes
            // its method.
            const int n = 1 + static_cast<int>(zufall() % 5);
            Brett Kopie;
            for (int k = 0; k < n; ++k) {
                const int i = 1 + static_cast<int>(zufall() % 81);
                // Only an empty cell is filled, because replacing a digit is a different kind of
                // write. A run can thus place fewer than n digits.
                if (b.Ziffer(i) == 0) b.Beschriften(i, Beschriftung::Ziffer(1 + static_cast<int>(zufall() % 9)));
                // Copied right after the first step, before the board has been checked, so the
                // copy must carry the pending placement with it.
                if (k == 0) Kopie = b;
            }
            // The check reads the copy, which leaves the placements on b itself still pending for
            // the write that follows.
            ASSERT_EQ(Modellfehler(Kopie), "") << "copy, game " << Partie << ", run " << Lauf;
            // Half of the runs are followed by an exclusion, a quarter by a clearing and a quarter
            // by nothing, so pending placements also meet the check directly.
            if (zufall() % 2) b.AusschlussSetzen(1 + static_cast<int>(zufall() % 81), static_cast<i16>(zufall() & 1022));
            else if (zufall() % 2) b.Beschriften(1 + static_cast<int>(zufall() % 81), {});
            ASSERT_EQ(Modellfehler(b), "") << "game " << Partie << ", run " << Lauf << " of " << n;
        }
    }
}

TEST(Brett, RebuildFromCaptionsAndExclusions) {
    std::array<Beschriftung, 82> c{};
    std::array<i16, 82> a{};
    c[1] = Beschriftung::Ziffer(5);
    c[3] = Beschriftung::Ziffer(5);
    c[4] = Beschriftung::Zahl(10);
    a[2] = Maske({5, 7});
    // An exclusion on a filled cell has no effect on candidates but must still be kept, as the
    // comparison of Ausschlüsse below demands.
    a[1] = 1022;
    const Brett b = Brett::Neuaufbau(c, a);
    EXPECT_EQ(Modellfehler(b), "");
    EXPECT_EQ(b.Captions(), c);
    EXPECT_EQ(b.Ausschlüsse(), a);
    // A board built write by write equals it.
    Brett s;
    // Written out of cell order on purpose: equality of boards must depend on their content, not
    // on the history of writes.
    for (int i : {4, 1, 3}) s.Beschriften(i, c[static_cast<std::size_t>(i)]);
    s.AusschlussSetzen(1, 1022);
    s.AusschlussSetzen(2, Maske({5, 7}));
    EXPECT_TRUE(s == b);
}

// ---- the form's view of the model -----------------------------------------------------------

TEST(MatrixFüllen, EmptyGridHasEveryCandidate) {
    Formular f;
    f.MatrixFüllen();
    for (int i = 1; i <= 81; ++i) {
        // An empty cell has bit 0 set and no digit bit, in the same manner as an empty unit.
        EXPECT_EQ(f.Modell().FeldBit(i), 1);
        EXPECT_EQ(f.Moeglich(i), 1022);
        EXPECT_EQ(f.MoeglichAnzahl(i), 9);
    }
    for (int u = 1; u <= 9; ++u) {
        EXPECT_EQ(f.Modell().Zeile(u), 1);
        EXPECT_EQ(f.Modell().Spalte(u), 1);
        EXPECT_EQ(f.Modell().Block(u), 1);
    }
}

TEST(MatrixFüllen, UnitsExclusionsAndOddCaptions) {
    Formular f;
    // Three characters and 78 dots make the 81 cells.
    Beschriften(f, "5.5" + std::string(78, '.'));  // 5 twice in row 1: its bit once
    f.Beschriften(4, Beschriftung::Zahl(10));      // a longer caption counts as empty
    f.Beschriften(5, Beschriftung::Anzeige(Bit[5]));
    f.AusschlussSetzen(1, 1022);  // a filled cell keeps 0 whatever its exclusions
    f.AusschlussSetzen(2, static_cast<i16>(Bit[5] | Bit[7]));
    f.MatrixFüllen();
    EXPECT_EQ(f.Modell().Zeile(1), 1 | Bit[5]);
    EXPECT_EQ(f.Modell().Block(1), 1 | Bit[5]);
    EXPECT_EQ(f.Moeglich(1), 0);
    // 1022 - 32 - 128 = 862. The 5 is gone already because of row 1, so clearing it must not
    // subtract it twice.
    EXPECT_EQ(f.Moeglich(2), 1022 & ~(Bit[5] | Bit[7]));  // excluding 5 changes nothing more
    EXPECT_EQ(f.Modell().FeldBit(4), 1);
    EXPECT_EQ(f.Modell().FeldBit(5), 1);
    EXPECT_EQ(f.Moeglich(4), 1022 & ~Bit[5]);
    EXPECT_EQ(f.MoeglichAnzahl(2), 7);
    // An empty cell whose digits are all excluded has no candidate and stays empty.
    f.AusschlussSetzen(80, 1022);
    // Moeglich shows the state of the last rebuild, so the new exclusion needs another one before
    // it can be seen.
    f.MatrixFüllen();
    EXPECT_EQ(f.Moeglich(80), 0);
    EXPECT_EQ(f.MoeglichAnzahl(80), 0);
    EXPECT_EQ(f.MoeglichAnzahl(1), 0);
    // A count of 0 alone does not tell a filled cell from an empty one without candidates: cells 1
    // and 80 both have it. FeldBit makes the difference.
    EXPECT_EQ(f.Modell().FeldBit(80), 1);
    EXPECT_EQ(MoeglichTabelle(f), Kandidaten(f));
    EXPECT_EQ(Modellfehler(f.Modell()), "");
}

TEST(MatrixFüllen, MoeglichIsWhatTheLastRebuildLeft) {
    // Writes keep the board's model at once; the Moeglich table follows only at a rebuild.
    Formular f;
    // Gives the table a known state, against which the following writes can be seen to leave it
    // behind.
    f.MatrixFüllen();
    f.Beschriften(1, Beschriftung::Ziffer(3));
    f.AusschlussSetzen(81, Bit[9]);
    EXPECT_EQ(f.Moeglich(1), 1022);
    EXPECT_EQ(f.Moeglich(2), 1022);
    EXPECT_EQ(f.Moeglich(81), 1022);
    // The board itself already knows the 3 in row 1: 1022 - 8 = 1014.
    EXPECT_EQ(f.Modell().Kandidaten(2), 1022 - Bit[3]);
    f.MatrixFüllen();
    EXPECT_EQ(MoeglichTabelle(f), Kandidaten(f));
}

TEST(Gelöst, OnlyAsksWhetherEveryCellHoldsADigit) {
    Formular f;
    Beschriften(f, std::string(81, '1'));  // conflicts everywhere, but full
    EXPECT_TRUE(f.gelöst());
    // A candidate display takes the place of the digit, so the cell counts as empty although its
    // caption is not.
    f.Beschriften(40, Beschriftung::Anzeige(Bit[3]));
    EXPECT_FALSE(f.gelöst());
    // gelöst has a side effect: it rebuilds the Moeglich table. Cell 40 sees nothing but ones,
    // which leaves 1022 - 2 = 1020.
    EXPECT_EQ(f.Moeglich(40), 1022 - Bit[1]);  // the table is fresh afterwards
    f.Beschriften(40, Beschriftung::Zahl(-1));
    EXPECT_FALSE(f.gelöst());
}

TEST(Starten, FreshFormStartUpAndLoad) {
    FakePlattform p;
    Formular f{p};
    Aufstellen(f, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    // From here on, state is changed away from its starting value, so that the checks after
    // Starten prove a reset and not a value that was there anyway.
    f.AusschlussSetzen(3, Bit[1]);
    f.chkHinweise_Setzen(1);
    f.Ziffer = 5;
    f.zähler.Schritte = 9;
    f.KlickSperre = 1;
    f.Stil(3).BackColor = Palette::cmdRot;

    Zahlenfeld z{};
    // A number above 9 is accepted as a given: it is shown as its text and coloured like one,
    // though it is no digit.
    z[1] = 10;
    z[2] = 4;
    f.Starten(z);
    // The platform belongs to the form and not to the puzzle, so the pointer must survive the
    // restart.
    EXPECT_EQ(f.plattform, &p);
    EXPECT_EQ(f.Ziffer, 1);
    EXPECT_EQ(f.Farbe, Palette::cmdGrau);
    EXPECT_EQ(f.chkHinweise, 0);
    EXPECT_EQ(f.KlickSperre, 0);
    EXPECT_EQ(f.zähler.Schritte, 0);
    EXPECT_EQ(Ausschlüsse(f), (std::array<i16, 82>{}));
    EXPECT_EQ(f.lblFeld(1).Caption, u"10");
    EXPECT_EQ(f.lblFeld(1).BackColor, Palette::cmdHellBlau);
    EXPECT_EQ(f.lblFeld(2).Caption, u"4");
    // Cell 3 had an exclusion and a red background; all of its look and caption must be back at
    // the defaults.
    EXPECT_EQ(f.lblFeld(3), Zelle{});
    EXPECT_TRUE(f.ToolbarGedrückt[7]);
    EXPECT_EQ(Modellfehler(f.Modell()), "");
}
