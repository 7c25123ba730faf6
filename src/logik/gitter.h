// The candidate grid of the logical engine: 81 digits and 81 candidate masks, nothing else. It
// knows nothing of the window's board or its captions; a puzzle comes in as 81 digits, or as a
// board's digits with the candidates its exclusions leave.
//
// Cells 1..81 row by row and units 0..26 (rows, columns, boxes) as everywhere in the program
// (model/tabellen.h); a mask holds digit d in bit d.
#pragma once

#include <array>
#include <cstdint>

#include "model/tabellen.h"
#include "model/ziffern.h"

namespace zahlino {
class Brett;
}

namespace zahlino::logik {

using Maske = std::uint16_t;  // digits in bits 1..9, or positions 0..8 of a unit

inline constexpr Maske AlleZiffern = 0x3FE;

constexpr Maske ZifferBit(int d) { return static_cast<Maske>(1u << d); }

class Gitter {
public:
    Gitter() = default;
    // The givens with every candidate their peers leave.
    static Gitter Aus(const Ziffern81& Rätsel);
    // A board as it stands: its digits, and for every empty cell the candidates the board
    // keeps (its peers and its exclusions taken out).
    static Gitter Aus(const Brett& b);

    int Ziffer(int Zelle) const { return ziffer_[static_cast<std::size_t>(Zelle)]; }
    Maske Kandidaten(int Zelle) const { return kand_[static_cast<std::size_t>(Zelle)]; }
    bool Hat(int Zelle, int d) const { return (Kandidaten(Zelle) & ZifferBit(d)) != 0; }
    // The positions (0..8) of unit u whose cell still has d as a candidate.
    Maske Stellen(int u, int d) const { return stellen_[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)]; }
    // The digits with exactly one place in unit u.
    Maske Einzeln(int u) const { return einzeln_[static_cast<std::size_t>(u)]; }
    // Whether the puzzle is known to have exactly one solution: the uniqueness techniques hold
    // only then. Whoever makes the grid says so, after the complete solver has found it so.
    bool Eindeutig() const { return eindeutig_; }
    void EindeutigSetzen(bool e) { eindeutig_ = e; }
    // True when every cell holds a digit.
    bool Voll() const { return leer_ == 0; }
    int Leere() const { return leer_; }
    // The empty cells of unit u.
    int LeereIn(int u) const { return leerIn_[static_cast<std::size_t>(u)]; }
    Ziffern81 Ziffern() const;

    // Places d in the empty cell Zelle and strikes d from its 20 peers.
    void Setzen(int Zelle, int d);
    // Strikes d from the candidates of Zelle.
    void Streichen(int Zelle, int d);

    bool operator==(const Gitter&) const = default;

private:
    std::array<std::uint8_t, 82> ziffer_{};
    std::array<Maske, 82> kand_{};
    int leer_ = 0;
    std::array<std::uint8_t, 27> leerIn_{};
    bool eindeutig_ = false;
    // The places of each digit in each unit, kept with the candidates.
    std::array<std::array<Maske, 10>, 27> stellen_{};
    std::array<Maske, 27> einzeln_{};
    void StellenRechnen();
};

}  // namespace zahlino::logik
