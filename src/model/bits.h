// The bit tricks of the program, each a small named function on <bit>. A digit set holds digit d
// in bit d (value 2^d); bit 0 marks an empty cell or the fixed bit of a unit mask.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zahlino {

namespace bits_intern {
// Set bits of every 10-bit value. Without the processor's popcount instruction (the baseline
// x86-64 target lacks it) std::popcount is a library call; a table lookup is one load.
inline constexpr std::array<std::uint8_t, 1024> Bitzahlen = [] {
    std::array<std::uint8_t, 1024> t{};
    for (unsigned m = 1; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1u));
    return t;
}();
}  // namespace bits_intern

// Number of set bits of a digit or position mask (bits 0..9; higher bits are ignored).
constexpr int Bitzahl(unsigned m) {
#ifdef __POPCNT__
    return std::popcount(m & 1023u);
#else
    return bits_intern::Bitzahlen[m & 1023u];
#endif
}

// Number of digits 1..9 in a mask (bit 0 and bits above 9 are no digits).
constexpr int Ziffernzahl(unsigned m) { return Bitzahl(m & 1022u); }

// Lowest set bit's number; m must not be 0.
constexpr int NiedrigstesBit(unsigned m) { return std::countr_zero(m); }

// Highest set bit's number; m must not be 0.
constexpr int HöchstesBit(unsigned m) { return 31 - std::countl_zero(m); }

// True when m holds exactly one bit.
constexpr bool EinBit(unsigned m) { return static_cast<bool>(static_cast<int>(m != 0) & static_cast<int>((m & (m - 1)) == 0)); }

// m without its lowest set bit.
constexpr unsigned OhneNiedrigstes(unsigned m) { return m & (m - 1); }

}  // namespace zahlino
