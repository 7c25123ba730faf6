// The bit tricks of the program, each a small named function on <bit>. A digit set holds digit d
// in bit d (value 2^d); bit 0 marks an empty cell or the fixed bit of a unit mask.
#pragma once

#include <bit>
#include <cstdint>

namespace zahlino {

// Number of digits 1..9 in a mask (bit 0 and bits above 9 are no digits).
constexpr int Ziffernzahl(unsigned m) { return std::popcount(m & 1022u); }

// Number of set bits of a position mask.
constexpr int Bitzahl(unsigned m) { return std::popcount(m); }

// Lowest set bit's number; m must not be 0.
constexpr int NiedrigstesBit(unsigned m) { return std::countr_zero(m); }

// Highest set bit's number; m must not be 0.
constexpr int HöchstesBit(unsigned m) { return 31 - std::countl_zero(m); }

// True when m holds exactly one bit.
constexpr bool EinBit(unsigned m) { return std::has_single_bit(m); }

// m without its lowest set bit.
constexpr unsigned OhneNiedrigstes(unsigned m) { return m & (m - 1); }

}  // namespace zahlino
