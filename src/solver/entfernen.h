// The test of the generator's removals: may a given (or a symmetric pair of givens) go while the
// puzzle keeps its one solution?
//
// The solution is known (the full grid the givens came from), so the question is narrower than
// a count: is there a solution of the puzzle without the cells whose digit in one of them
// differs from the known one? Any other solution must differ there, since with both cells as
// they were it would solve the puzzle, whose only solution is the known one. The search for one
// stops at the first it finds, takes the known digit of a cell first (a second solution mostly
// agrees with the first outside a few cells), and never has to find the known solution itself.
#pragma once

#include <cstdint>

#include "model/ziffern.h"

namespace zahlino {

// True when Rätsel, whose only solution is Lösung and which gives cells a and b (0..80; b may
// be a), still has Lösung as its only solution with both cells empty.
bool Entfernbar(const Ziffern81& Rätsel, const Ziffern81& Lösung, int a, int b);

// The same with a search of at most Budget steps: Offen when it gave up before it knew.
enum class Entfernung : std::uint8_t { Nein, Ja, Offen };
Entfernung Entfernen(const Ziffern81& Rätsel, const Ziffern81& Lösung, int a, int b, long Budget);

// How far the step rules take a puzzle, in the classes of the levels: 0 the singles alone
// solve it (rules 1 to 7), 1 with the pointing and claiming of a digit and the naked pairs and
// triples (8 to 17), 2 with the X-wings as well (18 and 19), 3 they stop short (or the givens
// clash). The rules only strike candidates no solution has, so a puzzle they solve has exactly
// one solution. Each class runs only when the ones below it find nothing more, as the steps
// take the lowest rule that finds something; as the rules never hinder one another, the class
// is the one the steps end in. Taking givens out never lowers it. A quick look, much cheaper
// than following the steps; the generator keeps the rater's word for what it hands out.
int Regelklasse(const Ziffern81& Rätsel);

// The class of Rätsel with cells a and b (b may be a) emptied, Mit the class with them given.
// Once the rules have filled both of them, no cell has a candidate more than it has at the start
// with them given, so the rest needs no class above Mit; taking givens out never lowers the
// class, so the rules stop there and the answer is the higher of Mit and the class they have
// used up to then.
int Regelklasse(const Ziffern81& Rätsel, int a, int b, int Mit);

// True when cell a of Rätsel, empty, is filled by a single at once (its digit the one missing
// from its row, column and box together, or the only place of Ziffer in one of its units): the
// puzzle then takes the same steps as with a given, after one single more.
bool SofortEinzeln(const Ziffern81& Rätsel, int a, int Ziffer);

// The tests of the generator's steering for many orbits of one puzzle, from what the orbits
// share: the candidates of the puzzle, from which those without an orbit follow by the peers of
// its cells alone, and the singles with the orbit's cells empty, which tell at once when they
// fill both cells and are else where the removal test and the class both begin. Rätsel must
// agree with Lösung, a full grid; every answer is then the one of the functions above.
class Orbitprüfung {
public:
    Orbitprüfung(const Ziffern81& Rätsel, const Ziffern81& Lösung);

    // Empties cells a and b of the puzzle (b may be a).
    void Leeren(int a, int b);

    // SofortEinzeln of a with a and b empty, then of b with a given (b may be a).
    bool Sofort(int a, int b) const;

    // -1 when Entfernen(Rätsel, Lösung, a, b, Budget) is Nein, else Regelklasse of Rätsel with a
    // and b emptied, a, b, Mit (Mit 0 or more).
    int Klasse(int a, int b, int Mit, long Budget) const;

private:
    Ziffern81 r, l;
    std::uint16_t Frei[27];  // the digits a unit misses
    std::uint16_t Kand[81];  // the candidates of an empty cell; 0 for a given
    int Offen;               // empty cells
    bool Gültig;             // Rätsel agrees with Lösung, a full grid
};

}  // namespace zahlino
