#include <gtest/gtest.h>
#include "model/formular.h"
using namespace zahlino;
TEST(Tabellen, BlockFeld) {
    EXPECT_EQ(BlockFeld[1][4], 10);
    EXPECT_EQ(BlockFeld[3][7], 25);
    EXPECT_EQ(BlockFeld[5][5], 41);
    EXPECT_EQ(BlockFeld[9][9], 81);
    EXPECT_EQ(Bit[9], 512);
}
