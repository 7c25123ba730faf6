// Numbering of the grid, fixed for the whole program.
//
//   Cells   1..81, row by row: cell i lies in row (i-1)/9+1 and column (i-1)%9+1;
//           the cell of row r and column c is (r-1)*9+c. Cell 1 is top left, 81 bottom right.
//   Boxes   1..9, row by row over the 3x3 boxes: box of cell i is ((i-1)/27)*3 + ((i-1)%9)/3 + 1.
//           Box b lies in band (b-1)/3+1 and stack (b-1)%3+1.
//   BlockFeld[b][p]: the cell at position p (1..9, row by row inside the box) of box b.
//   Digits  bit d (value 2^d, Bit[d]) stands for digit d; bit 0 marks an empty cell in FeldBit
//           and is always set in a unit mask. 1023 is bits 0..9.
//
// Every table is used from index 1; element 0 exists and reads 0.
#pragma once

#include <array>
#include <cstdint>

namespace zahlino {

using i16 = std::int16_t;

inline constexpr i16 Alle = 1023;  // bits 0..9

// Bit[d] = 2^d for d = 1..9, filled as at start-up: Bit(1) = 2, then doubled.
inline constexpr std::array<i16, 10> Bit = [] {
    std::array<i16, 10> t{};
    t[1] = 2;
    for (int d = 2; d <= 9; ++d) t[d] = static_cast<i16>(2 * t[d - 1]);
    return t;
}();

// BlockFeld[b][p], filled as at start-up: for band start R, stack start C, row j and column k
// inside the box, BlockFeld(R + C/3 + 1, 3j + k) = (R + j)*9 + C + k.
inline constexpr std::array<std::array<i16, 10>, 10> BlockFeld = [] {
    std::array<std::array<i16, 10>, 10> t{};
    for (int R = 0; R <= 6; R += 3)
        for (int C = 0; C <= 6; C += 3)
            for (int j = 0; j <= 2; ++j)
                for (int k = 1; k <= 3; ++k)
                    t[R + C / 3 + 1][3 * j + k] = static_cast<i16>((R + j) * 9 + C + k);
    return t;
}();

constexpr int ZeileVon(int i) { return (i - 1) / 9 + 1; }
constexpr int SpalteVon(int i) { return (i - 1) % 9 + 1; }
constexpr int BlockVon(int i) { return ((i - 1) / 27) * 3 + ((i - 1) % 9) / 3 + 1; }
constexpr int FeldVon(int r, int c) { return (r - 1) * 9 + c; }

// Row, column and box of every cell, by table: Lage[i] = {row, column, box}.
struct Zellenlage {
    std::uint8_t Zeile, Spalte, Block;
};
inline constexpr std::array<Zellenlage, 82> Lage = [] {
    std::array<Zellenlage, 82> t{};
    for (int i = 1; i <= 81; ++i)
        t[i] = {static_cast<std::uint8_t>(ZeileVon(i)), static_cast<std::uint8_t>(SpalteVon(i)),
                static_cast<std::uint8_t>(BlockVon(i))};
    return t;
}();

// Number of set bits of a 10-bit value, by table (no popcount instruction is assumed).
inline constexpr std::array<std::uint8_t, 1024> Bitzahl = [] {
    std::array<std::uint8_t, 1024> t{};
    for (int m = 1; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
    return t;
}();

// Number of digits 1..9 in a mask (bit 0 and higher bits are not digits).
constexpr int Ziffernzahl(int m) { return Bitzahl[static_cast<unsigned>(m) & 1022u]; }

}  // namespace zahlino
