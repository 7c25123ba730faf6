// The complete solver: it counts the solutions of 81 digits up to a limit and hands back the
// first two. It knows nothing of the board of the window; a puzzle is 81 digits, cell 1 first,
// 0 for an empty cell.
//
// How it works: the count comes from the counter of zaehler.h (bits per digit and band, in a
// copy for the widest vector instructions of the processor). It also hands back the solution
// when there is only one. Where there are several, the ones handed back come from the ordered
// search of this file, whose order is fixed: per cell a mask of its candidates, per unit a mask
// of the digits it still misses. A placement strikes its digit from the 20 peers; a peer left
// with one candidate is placed next (naked singles). Then every unit is scanned for a missing
// digit with a single place (hidden singles) or with none (a dead end). When nothing more
// follows, the empty cell with the fewest candidates (the first of them) is guessed, each
// candidate in rising order on its own copy of the state. The random full grid uses the same
// search. The states are a few hundred bytes on the stack; nothing is allocated.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/tabellen.h"
#include "model/ziffern.h"

namespace zahlino {

// Why the givens have no solution at a glance: a digit twice in one unit, or an empty cell that
// no digit fits.
struct Widerspruch {
    enum class Art : std::uint8_t { Keiner, Doppelt, OhneZiffer };
    Art art = Art::Keiner;
    std::uint8_t Ziffer = 0;        // Doppelt: the digit
    Einheitsart Einheit = Einheitsart::Zeile;  // Doppelt: row, column or box
    std::uint8_t Nummer = 0;        // Doppelt: the unit's number 1..9; OhneZiffer: the cell 1..81
};

// The first such reason of the givens, or Art::Keiner. Clashes come first: the rows in order,
// then the columns, then the boxes; in a unit the first digit met twice in its scan order.
Widerspruch WiderspruchSuchen(const Ziffern81& Rätsel);

// The reason in German: "Ziffer 5 doppelt in Zeile 1", "Spalte 4", "Block 7";
// "keine Ziffer passt in Zeile 2, Spalte 3". Empty for Art::Keiner.
std::string Widerspruchstext(const Widerspruch& w);

struct Lösungen {
    int Anzahl = 0;                   // solutions found, at most the limit
    std::array<Ziffern81, 2> Gitter{};  // the first min(Anzahl, 2) of them, in the ordered search's order
    Widerspruch Grund;                // when Anzahl is 0: the clash, if the givens show one
};

// Counts the solutions up to Grenze (at least 1). The search order is fixed, so the same
// puzzle always gives the same solutions in the same order.
Lösungen LösungenSuchen(const Ziffern81& Rätsel, int Grenze = 2);

// Only the count, up to Grenze: the test of uniqueness is Zählen(r, 2) == 1.
int Zählen(const Ziffern81& Rätsel, int Grenze = 2);

// A small, documented generator of random numbers (splitmix64), so that a seed gives the same
// puzzles on every platform and standard library.
class Zufall {
public:
    explicit Zufall(std::uint64_t Keim) : z_(Keim) {}
    std::uint64_t Nächste() {
        std::uint64_t x = (z_ += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    // A number in 0..n-1 (n at least 1), without bias: draws above the last whole multiple of n
    // are drawn again.
    std::uint32_t Unter(std::uint32_t n) {
        const std::uint64_t Grenze = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t x;
        do x = Nächste();
        while (x >= Grenze);
        return static_cast<std::uint32_t>(x % n);
    }

private:
    std::uint64_t z_;
};

// A full grid drawn at random: the search on the empty grid, each guess's candidates in random
// order.
Ziffern81 ZufallsGitter(Zufall& z);

}  // namespace zahlino
