// The generator: puzzles with exactly one solution, minimal, at a chosen level of the rating.
//
// Puzzle number k of a run is drawn from a random stream of its own, derived from the seed and
// k alone, so a run gives the same puzzles for the same seed and options however many threads
// share the work and in whatever order they finish. One draw: a random full grid, then its
// cells (or symmetric pairs of cells) in random order, each taken out when the puzzle stays
// unique without it. A cell that cannot go at its turn cannot go later either (taking out more
// only adds solutions), so one pass leaves a minimal puzzle. Draws are repeated until one is at
// the level, up to a bound far above what any level needs.
//
// At schwer, and at leicht and mittel without a symmetry, the draws are steered: a cell goes
// only when the step rules still solve the puzzle at the level or below without it, and one
// that would make it harder waits to the end, where it must be unable to go (erzeuger.cpp
// tells why the puzzle is then minimal). The rater has the last word on every puzzle.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "solver/bewertung.h"
#include "solver/loeser.h"

namespace zahlino {

enum class Symmetrie : std::uint8_t {
    Keine,       // "none": every given on its own
    Drehung180,  // "rotate180": cell i with cell 82-i, the turn about the centre
    Spiegel      // "mirror": column c with column 10-c, the mirror in the middle column
};

// "none", "rotate180", "mirror".
std::string_view Symmetriename(Symmetrie s);
bool SymmetrieLesen(std::string_view Name, Symmetrie& s);

struct Erzeugnis {
    Ziffern81 Rätsel{};
    Bewertung Wertung;
    long Versuche = 0;       // draws made, this one included
    bool Gefunden = false;   // a puzzle at the level; false: none within the bound, or stopped
};

// The draws of one puzzle at most. The rarest level, schwer, takes some hundred on average.
inline constexpr long Höchstzüge = 1000000;

// The seed of puzzle Nummer of a run with this seed.
std::uint64_t Rätselkeim(std::uint64_t Keim, std::uint64_t Nummer);

// One plain draw: a unique puzzle, minimal for the symmetry, from the random stream z.
Ziffern81 Ziehen(Zufall& z, Symmetrie s);

// Puzzle Nummer of the run: draws from its stream until one is rated at the level, one of the
// five from Leicht to Extrem, and returns it with Gefunden. After Züge draws without one it
// returns with Gefunden false, Versuche Züge and no puzzle. For Mehrdeutig or Unlösbar it
// returns at once with Versuche 0; so it does when Abbruch is given and becomes true.
Erzeugnis Erzeugen(Bewerter& b, Stufe Ziel, Symmetrie s, std::uint64_t Keim, std::uint64_t Nummer,
                   const std::atomic<bool>* Abbruch = nullptr, long Züge = Höchstzüge);

}  // namespace zahlino
