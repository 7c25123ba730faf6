// What a rule finds and what a step did, as values: the step driver acts on a Fund, the tool,
// the window and the tests read the Schritt. Both carry the evidence of the finding.
#pragma once

#include <array>
#include <cstdint>

#include "model/tabellen.h"

namespace zahlino {

// Why a finding holds: the units the rule looked at and the cells that make its pattern.
//   last empty cell (rules 1-3)  the unit; no pattern cells
//   naked single (4)             the cell's row, column and box
//   hidden single (5-7)          the unit
//   pointing (8, 9)              the box, then the column or row it points along; the box's
//                                cells that hold the digit
//   claiming (16, 17)            the column or row, then the box; the line's cells holding it
//   naked pair, triple (10-15)   the unit; the two or three cells
//   X-Wing (18, 19)              the two base lines, then the two cover lines; the four corners
// Unit numbers are those of the kept model (0..26); unused entries hold KeineEinheit and 0.
struct Beleg {
    static constexpr std::uint8_t KeineEinheit = 0xFF;
    std::array<std::uint8_t, 4> Einheiten{KeineEinheit, KeineEinheit, KeineEinheit, KeineEinheit};
    std::array<std::uint8_t, 4> Felder{};  // cells 1..81 in increasing order, 0 for none
    i16 Ziffern = 0;                       // the digits of the pattern (bits 1..9)
    bool operator==(const Beleg&) const = default;
};

struct Fund {
    i16 Pos = 0;   // target cell
    i16 Wert = 0;  // digit (placement rules) or mask to strike (elimination rules)
    Beleg Grund;
};

enum class Wirkung : std::uint8_t {
    Keine,           // no rule fired
    Platziert,       // a placement rule wrote its digit
    Abgelehnt,       // a placement rule fired but Setzen refused the digit
    Gestrichen,      // an elimination rule struck the mask from the target
    HinweisSetzen,   // hint mode: a placement rule marked its target
    HinweisStreichen // hint mode: an elimination rule marked its target
};

struct Schritt {
    i16 Regel = 0;  // 1..19, 0 when no rule fired
    i16 Ziel = 0;   // target cell 1..81
    i16 Wert = 0;   // digit (rules 1-7) or digit mask (rules 8-19)
    Wirkung Art = Wirkung::Keine;
    Beleg Grund;
    bool operator==(const Schritt&) const = default;
};

}  // namespace zahlino
