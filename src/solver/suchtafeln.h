// The tables of the complete solver's search and of the generator's removal test: cells 0..80
// here, units 0..8 rows, 9..17 columns, 18..26 boxes, as in the kept model.
#pragma once

#include <cstdint>

#include "model/tabellen.h"

namespace zahlino::suchtafeln {

struct Tafeln {
    std::uint8_t Zellen[27][9];
    std::uint8_t Nachbarn[81][20];
    std::uint8_t Einheiten[81][3];
    std::uint8_t Blockrest[81][4];  // the cells of the box outside the cell's row and column
};

constexpr Tafeln TafelnBauen() {
    Tafeln t{};
    for (int u = 0; u < 27; ++u)
        for (int p = 0; p < 9; ++p) t.Zellen[u][p] = static_cast<std::uint8_t>(Einheit[u][p] - 1);
    for (int c = 0; c < 81; ++c) {
        const int r = c / 9, s = c % 9, b = (r / 3) * 3 + s / 3;
        t.Einheiten[c][0] = static_cast<std::uint8_t>(r);
        t.Einheiten[c][1] = static_cast<std::uint8_t>(9 + s);
        t.Einheiten[c][2] = static_cast<std::uint8_t>(18 + b);
        int n = 0, m = 0;
        for (int d = 0; d < 81; ++d) {
            const int r3 = d / 9, s3 = d % 9;
            if (r3 != r && s3 != s && (r3 / 3) * 3 + s3 / 3 == b) t.Blockrest[c][m++] = static_cast<std::uint8_t>(d);
        }
        for (int d = 0; d < 81; ++d) {
            if (d == c) continue;
            const int r2 = d / 9, s2 = d % 9, b2 = (r2 / 3) * 3 + s2 / 3;
            if (r2 == r || s2 == s || b2 == b) t.Nachbarn[c][n++] = static_cast<std::uint8_t>(d);
        }
    }
    return t;
}

inline constexpr Tafeln T = TafelnBauen();

inline constexpr std::uint16_t AlleZiffern = 0x1FF;  // bit d-1 for digit d

}  // namespace zahlino::suchtafeln
