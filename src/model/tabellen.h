// Numbering of the grid, fixed for the whole program.
//
//   Cells   1..81, row by row: cell i lies in row (i-1)/9+1 and column (i-1)%9+1;
//           the cell of row r and column c is (r-1)*9+c. Cell 1 is top left, 81 bottom right.
//   Boxes   1..9, row by row over the 3x3 boxes: box of cell i is ((i-1)/27)*3 + ((i-1)%9)/3 + 1.
//           Box b lies in band (b-1)/3+1 and stack (b-1)%3+1.
//   BlockFeld[b][p]: the cell at position p (1..9, row by row inside the box) of box b.
//   Digits  bit d (value 2^d, Bit[d]) stands for digit d; bit 0 marks an empty cell in FeldBit
//           and is always set in a unit mask. 1023 is bits 0..9.
//   Units   27 of them, numbered 0..26 in the kept model: rows 1..9 are units 0..8, columns
//           1..9 units 9..17, boxes 1..9 units 18..26. A cell's position in a unit counts from
//           0 in the unit's scan order: a row left to right, a column top to bottom, a box row
//           by row. In each of the three orders the cells of a unit come in increasing index.
//
// Every table indexed by cell, row, column, box or digit is used from index 1; element 0 exists
// and reads 0.
#pragma once

#include <array>
#include <cstdint>

namespace zahlino {

using i16 = std::int16_t;

inline constexpr i16 Alle = 1023;  // bits 0..9
inline constexpr i16 Ziffernbits = 1022;  // bits 1..9: the digits

// 81 whole numbers in cell order, used from index 1: a puzzle as a file or a line gives it.
using Zahlenfeld = std::array<i16, 82>;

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

// ---- the 27 units of the kept model ---------------------------------------------------------

enum class Einheitsart : std::uint8_t { Zeile = 0, Spalte = 1, Block = 2 };

constexpr int EinheitVon(Einheitsart a, int n) { return static_cast<int>(a) * 9 + n - 1; }  // n 1..9
constexpr Einheitsart ArtVon(int u) { return static_cast<Einheitsart>(u / 9); }
constexpr int NummerVon(int u) { return u % 9 + 1; }

// Einheit[u][p]: the cell at position p (0..8) of unit u.
inline constexpr std::array<std::array<std::uint8_t, 9>, 27> Einheit = [] {
    std::array<std::array<std::uint8_t, 9>, 27> t{};
    for (int n = 1; n <= 9; ++n)
        for (int p = 0; p < 9; ++p) {
            t[EinheitVon(Einheitsart::Zeile, n)][p] = static_cast<std::uint8_t>(FeldVon(n, p + 1));
            t[EinheitVon(Einheitsart::Spalte, n)][p] = static_cast<std::uint8_t>(FeldVon(p + 1, n));
            t[EinheitVon(Einheitsart::Block, n)][p] = static_cast<std::uint8_t>(BlockFeld[n][p + 1]);
        }
    return t;
}();

// Where a cell lies: its three units (row, column, box) and its position in each.
struct Zellenlage {
    std::uint8_t Zeile, Spalte, Block;           // 1..9
    std::array<std::uint8_t, 3> Einheit;         // unit numbers 0..26: row, column, box
    std::array<std::uint8_t, 3> Stelle;          // position 0..8 in each of them
};
inline constexpr std::array<Zellenlage, 82> Lage = [] {
    std::array<Zellenlage, 82> t{};
    for (int i = 1; i <= 81; ++i) {
        const int r = ZeileVon(i), c = SpalteVon(i), b = BlockVon(i);
        t[i].Zeile = static_cast<std::uint8_t>(r);
        t[i].Spalte = static_cast<std::uint8_t>(c);
        t[i].Block = static_cast<std::uint8_t>(b);
        t[i].Einheit = {static_cast<std::uint8_t>(EinheitVon(Einheitsart::Zeile, r)),
                        static_cast<std::uint8_t>(EinheitVon(Einheitsart::Spalte, c)),
                        static_cast<std::uint8_t>(EinheitVon(Einheitsart::Block, b))};
        t[i].Stelle = {static_cast<std::uint8_t>(c - 1), static_cast<std::uint8_t>(r - 1),
                       static_cast<std::uint8_t>(((r - 1) % 3) * 3 + (c - 1) % 3)};
    }
    return t;
}();

// Nachbarn[i]: the 20 other cells that share a row, a column or a box with cell i.
inline constexpr std::array<std::array<std::uint8_t, 20>, 82> Nachbarn = [] {
    std::array<std::array<std::uint8_t, 20>, 82> t{};
    for (int i = 1; i <= 81; ++i) {
        int n = 0;
        for (int j = 1; j <= 81; ++j)
            if (j != i && (ZeileVon(j) == ZeileVon(i) || SpalteVon(j) == SpalteVon(i) || BlockVon(j) == BlockVon(i)))
                t[i][n++] = static_cast<std::uint8_t>(j);
    }
    return t;
}();

// Nachbarbits[i]: the same peers as bits, cell j as bit j % 64 of word j / 64.
inline constexpr std::array<std::array<std::uint64_t, 2>, 82> Nachbarbits = [] {
    std::array<std::array<std::uint64_t, 2>, 82> t{};
    for (int i = 1; i <= 81; ++i)
        for (const std::uint8_t j : Nachbarn[i]) t[i][j >> 6] |= std::uint64_t{1} << (j & 63);
    return t;
}();

// Quer[i][Art]: where cell i stands in the board's view of that kind of unit, as an index into
// its 9 x 16 entries: 16 * position + unit number - 1.
inline constexpr std::array<std::array<std::uint8_t, 3>, 82> Quer = [] {
    std::array<std::array<std::uint8_t, 3>, 82> t{};
    for (int i = 1; i <= 81; ++i)
        for (int a = 0; a < 3; ++a)
            t[i][a] = static_cast<std::uint8_t>(16 * Lage[i].Stelle[a] + Lage[i].Einheit[a] - 9 * a);
    return t;
}();

}  // namespace zahlino
