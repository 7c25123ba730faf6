// The grid model: the digit rule, MatrixFüllen, the counters and gelöst.
#include <gtest/gtest.h>

#include "brett.h"

using namespace zahlino;

TEST(Tabellen, BitAndBlockFeld) {
    EXPECT_EQ(Bit[1], 2);
    EXPECT_EQ(Bit[9], 512);
    EXPECT_EQ(BlockFeld[1][4], 10);
    EXPECT_EQ(BlockFeld[3][7], 25);
    EXPECT_EQ(BlockFeld[5][5], 41);
    EXPECT_EQ(BlockFeld[9][9], 81);
    for (int i = 1; i <= 81; ++i) {
        const int b = BlockVon(i);
        const int p = 3 * ((ZeileVon(i) - 1) % 3) + (SpalteVon(i) - 1) % 3 + 1;
        EXPECT_EQ(BlockFeld[b][p], i);
    }
}

TEST(Ziffernregel, OnlyOneCharacterDigitsCount) {
    struct {
        std::u16string Caption;
        int Ziffer;
    } const Fälle[] = {{u"", 0},  {u"0", 0},  {u" ", 0},   {u"x", 0},  {u"\u00A0", 0},
                       {u"10", 0}, {u"-1", 0}, {u"5 ", 0}, {u"1", 1}, {u"9", 9}};
    for (const auto& f : Fälle) EXPECT_EQ(ZifferVon(f.Caption), f.Ziffer);
}

TEST(MatrixFüllen, EmptyGridHasEveryCandidate) {
    Formular f;
    f.MatrixFüllen();
    f.BitsZählen();
    for (int i = 1; i <= 81; ++i) {
        EXPECT_EQ(f.FeldBit[i], 1);
        EXPECT_EQ(f.Moeglich[i], 1022);
        EXPECT_EQ(f.MoeglichAnzahl[i], 9);
    }
    for (int u = 1; u <= 9; ++u) {
        EXPECT_EQ(f.Zeile[u], 1);
        EXPECT_EQ(f.Spalte[u], 1);
        EXPECT_EQ(f.Block[u], 1);
    }
}

TEST(MatrixFüllen, UnitsExclusionsAndOddCaptions) {
    Formular f;
    brett::Setze(f, "5.5" + std::string(78, '.'));  // 5 twice in row 1: its bit once
    f.lblFeld[4].Caption = u"10";                    // a longer caption counts as empty
    f.lblFeld[5].Caption = u"0";
    f.Ausschluss[1] = 1022;  // a filled cell keeps 0 whatever its exclusions
    f.Ausschluss[2] = Bit[5] | Bit[7];
    f.MatrixFüllen();
    EXPECT_EQ(f.Zeile[1], 1 | Bit[5]);
    EXPECT_EQ(f.Block[1], 1 | Bit[5]);
    EXPECT_EQ(f.Moeglich[1], 0);
    EXPECT_EQ(f.Moeglich[2], 1022 & ~(Bit[5] | Bit[7]));  // excluding 5 changes nothing more
    EXPECT_EQ(f.FeldBit[4], 1);
    EXPECT_EQ(f.FeldBit[5], 1);
    EXPECT_EQ(f.Moeglich[4], 1022 & ~Bit[5]);
    // An empty cell whose digits are all excluded has no candidate and stays empty.
    f.Ausschluss[80] = 1022;
    f.MatrixFüllen();
    f.BitsZählen();
    EXPECT_EQ(f.Moeglich[80], 0);
    EXPECT_EQ(f.MoeglichAnzahl[80], 0);
    EXPECT_EQ(f.MoeglichAnzahl[1], 0);
    EXPECT_EQ(f.FeldBit[80], 1);
}

TEST(Zähler, BitCountBcAndBitsZählen) {
    Formular f;
    f.BitCount(0);
    f.BitCount(1);
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(f.Anzahl[d], 0);
    EXPECT_EQ(f.BC(), 0);
    f.BitCount(1022);
    f.BitCount(Bit[3] | Bit[4]);
    EXPECT_EQ(f.Anzahl[0], 0);
    EXPECT_EQ(f.Anzahl[1], 1);
    EXPECT_EQ(f.Anzahl[3], 2);
    EXPECT_EQ(f.BC(), 1022 & ~(Bit[3] | Bit[4]));  // a counter of 2 does not count
    // BitsZählen leaves the counts of cell 81 behind.
    brett::Setze(f, std::string(80, '.') + "7");
    f.MatrixFüllen();
    f.BitsZählen();
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(f.Anzahl[d], 0);
    f.lblFeld[81].Caption.clear();
    f.Ausschluss[81] = Bit[2];
    f.MatrixFüllen();
    f.BitsZählen();
    EXPECT_EQ(f.Anzahl[2], 0);
    EXPECT_EQ(f.Anzahl[7], 1);
    EXPECT_EQ(f.MoeglichAnzahl[81], 8);
}

TEST(Gelöst, OnlyAsksWhetherEveryCellHoldsADigit) {
    Formular f;
    brett::Setze(f, std::string(81, '1'));  // conflicts everywhere, but full
    EXPECT_TRUE(f.gelöst());
    f.lblFeld[40].Caption = u"\u00A0\u00A03\u00A0\u00A0\r\u00A0\u00A0\u00A0\u00A0\u00A0\r\u00A0\u00A0\u00A0\u00A0\u00A0\r";
    EXPECT_FALSE(f.gelöst());
    EXPECT_EQ(f.FeldBit[40], 1);  // the model is fresh afterwards
}
