// A move of the logical engine as a value: what it places and strikes, which technique found it
// with what rating, and the evidence enough to draw it and to say it.
#pragma once

#include <cstdint>
#include <vector>

#include "logik/gitter.h"

namespace zahlino::logik {

// The techniques, in the order of the table (logik/techniken.h).
enum class Technik : std::uint8_t {
    LetztesFeld,           // full house: the last empty cell of a unit
    VersteckterEinerBlock, // hidden single in a box
    VersteckterEinerLinie, // hidden single in a row or column
    DirektZeigend,         // a pointing that at once leaves a hidden single, which it places
    DirektBeanspruchend,   // the same for a claiming
    DirektVerstecktesPaar, // the same for a hidden pair
    NackterEiner,          // naked single
    DirektVerstecktesTripel,
    Zeigend,               // pointing: a box's digit confined to one line
    Beanspruchend,         // claiming: a line's digit confined to one box
    NacktesPaar,
    XWing,
    VerstecktesPaar,
    NacktesTripel,
    Schwertfisch,
    VerstecktesTripel,
    XYWing,                // a bivalue pivot and two pincers (logik/fluegel.cpp)
    XYZWing,               // a trivalue pivot and two pincers (logik/fluegel.cpp)
    Rechteck,              // unique rectangles, types 1 to 4 and hidden (logik/eindeutigkeit.cpp)
    Schleife,              // unique loops of 6 or more cells (logik/eindeutigkeit.cpp)
    NacktesQuartett,
    Qualle,                // Jellyfish
    VerstecktesQuartett,
    Bug,                   // bivalue universal grave (logik/eindeutigkeit.cpp)
    Paarausschluss,        // aligned pair exclusion (logik/mengen.cpp)
    XZyklus,               // a loop of one digit (logik/zwang.cpp)
    YZyklus,               // a loop through bivalue cells (logik/zwang.cpp)
    Wolkenkratzer,         // skyscraper (logik/einfarbig.cpp)
    Drachen,               // two-string kite (logik/einfarbig.cpp)
    XKette,                // a chain of one digit whose two ends cannot both be false (logik/ketten.cpp)
    Färbung,               // simple colouring of one digit (logik/einfarbig.cpp)
    Zyklus,                // a loop over several digits (logik/zwang.cpp)
    WWing,                 // two equal bivalue cells joined by a strong link (logik/fluegel.cpp)
    EntferntePaare,        // remote pairs (logik/fluegel.cpp)
    XYKette,               // a chain through bivalue cells (logik/zwang.cpp)
    Kette,                 // an alternating chain over several digits (logik/zwang.cpp)
    Tripelausschluss,      // aligned triple exclusion (logik/mengen.cpp)
    AlsXZ,                 // two almost locked sets with a common restricted digit (logik/mengen.cpp)
    SueDeCoq,              // two sets at a line and a box (logik/mengen.cpp)
    LeeresRechteck,        // empty rectangle (logik/einfarbig.cpp)
    GruppenKette,          // an X-chain with grouped nodes (logik/gruppen.cpp)
    GruppenAic,            // an alternating chain over several digits with grouped nodes (logik/gruppen.cpp)
    FlossenXWing,          // finned and sashimi fish (logik/einfarbig.cpp)
    FlossenSchwertfisch,
    FlossenQualle,
    Nishio,                // one digit assumed, a contradiction follows (logik/zwang.cpp)
    AlsXYWing,             // three almost locked sets (logik/mengen.cpp)
    Zellkette,             // every digit of a cell leads to the same (logik/zwang.cpp)
    Einheitskette,         // every place of a digit in a unit leads to the same (logik/zwang.cpp)
    DynWiderspruch,        // dynamic forcing chains (logik/zwang.cpp)
    DynDoppelt,
    DynZelle,
    DynEinheit,
    DynPlus,               // dynamic forcing chains that use the simpler techniques
    Verschachtelt,         // nested forcing chains
};
inline constexpr int Technikzahl = 55;

// A node of a chain: a candidate, or a group of cells of one unit for one digit.
struct Knoten {
    std::vector<std::uint8_t> Felder;  // 1..81, increasing
    std::uint8_t Ziffer = 0;
    // In the branches of a forcing chain (Beleg::Zweige): whether the node is taken as true or
    // as false there. Chains and loops leave it true: their nodes alternate by their links.
    bool Wahr = true;
    bool operator==(const Knoten&) const = default;
};
// The link from a node to the next: strong (not both false), weak (not both true); in the
// branches of a forcing chain also a simpler technique applied to the grid the branch has left
// so far (Regel: the locked candidates, a subset, a fish, or inside a nested chain a forcing
// chain of its own), which strikes the next node.
enum class Verbindung : std::uint8_t { Stark, Schwach, Regel };

// One branch of a forcing chain with several: its nodes in order, the assumption first, and the
// link after each but the last (weak after a candidate taken as true, strong after one taken as
// false).
struct Zweig {
    std::vector<Knoten> Kette;
    std::vector<Verbindung> Verbindungen;
    bool operator==(const Zweig&) const = default;
};

// A candidate: digit d in cell Zelle.
struct Kandidat {
    std::uint8_t Zelle = 0;  // 1..81
    std::uint8_t Ziffer = 0; // 1..9
    bool operator==(const Kandidat&) const = default;
};

// A set of cells of a pattern of several, with the digits it stands for.
struct Menge {
    std::vector<std::uint8_t> Felder;  // 1..81, increasing
    Maske Ziffern = 0;
    bool operator==(const Menge&) const = default;
};

// Why a move holds.
//   direct kinds       as their technique, and Felder ends with the cell of the hidden single
//                      they place
//   singles            the unit (a naked single: the cell's row, column and box); the cell
//   locked candidates  the unit the digit is confined in, then the unit it is struck from;
//                      the cells that hold the digit there
//   subsets            the unit; the two to four cells of the pattern; their digits
//   fish               the base lines, then the cover lines; the cells of the pattern (the
//                      corners); the digit
//   wings              for each pincer in increasing order the unit it shares with the pivot
//                      (the first of row, column, box; the same unit twice when both pincers
//                      share it); the pivot and the pincers (the pivot is the cell without the
//                      struck digit, or with three digits); the digits of the pattern. The
//                      Region holds those units once each
//   unique rectangles  the two rows, then the two columns, then for the third and fourth kind
//                      the unit of the subset or of the confined digit; the four corners, then
//                      for the third kind the subset's other cells; the rectangle's two digits,
//                      with the roof's extra digit (second kind) or the subset's digits (third)
//   unique loops       as the rectangles: the loop's rows, then its columns, then the unit of
//                      the subset or of the confined digit; the loop's cells, then the subset's
//   grave              the cell's row, column and box; the cell; its three candidates. The
//                      second to fourth kind: the unit the cells with more than two candidates
//                      share (none for the second kind); those cells, then for the third kind
//                      the subset's other cells; the digit they share (second), the subset's
//                      digits (third), the digit confined to them (fourth). Region: the unit,
//                      for the second kind their boxes
//   aligned exclusion  the units the base cells share; every cell of the pattern; the digits of
//                      the excluding cells. Region: those units, else the base cells' boxes
//   ALS-XZ, the wing   the first unit of each set; every cell; the restricted common digits (of
//                      the wing: the first set's link to the third is the lower one)
//   Sue de Coq         the line, then the box; every cell; all their digits
// Mengen, for the patterns of several sets, holds each set with the digits it stands for:
//   rectangles, loops  the corners with the two digits; then, but for the hidden rectangle,
//                      the roof (the corners holding more) with its extra digits; for the third
//                      kind then the subset's other cells with the subset's digits
//   grave (2nd to 4th) the cells with more than two candidates with their digits beyond the
//                      grave's two; for the third kind the subset's other cells with its digits
//   aligned exclusion  the base cells (without digits), then each cell that rules out a
//                      combination, with its candidates
//   ALS-XZ, the wing   each set with its digits, for the wing the third (linked to both) last
//   Sue de Coq         the crossing's cells, then the line's, then the box's, each with its digits
// Einheiten lists the units in that order; Region is what a first hint points at: the units
// where the pattern lies (a rectangle's two rows and two columns).
struct Beleg {
    std::vector<std::uint8_t> Einheiten;  // 0..26
    std::vector<std::uint8_t> Felder;     // 1..81, increasing
    Maske Ziffern = 0;
    std::vector<std::uint8_t> Region;     // 0..26
    // A chain: its nodes in order and the link after each but the last.
    std::vector<Knoten> Kette;
    std::vector<Verbindung> Verbindungen;
    // A forcing chain with several branches: each branch from its assumption (the first node)
    // along the first cause of each step to the conclusion (the last node).
    //   cell, region, double   one branch per candidate of the cell, per place of the digit in
    //                          the unit, or for the candidate true and false; every branch ends
    //                          in the same node taken the same way: the move's placement or strike
    //   contradiction, Nishio  one assumption; the branches end in one candidate taken as true and
    //                          as false, or in every candidate of a cell (every place of a digit
    //                          in a unit) taken as false; the move strikes the assumption (or
    //                          places it, when it was taken as false)
    // Einheiten holds the unit of a region chain, or the unit a contradiction leaves without a
    // place of the digit.
    std::vector<Zweig> Zweige;
    // A colouring's second colour (Felder holds the first), or a remote pair's second parity:
    // 1..81, increasing.
    std::vector<std::uint8_t> Farbe2;
    // A finned fish's fins (Felder holds its corners): 1..81, increasing.
    std::vector<std::uint8_t> Flossen;
    // The sets of a pattern of several (see above).
    std::vector<Menge> Mengen;
    bool operator==(const Beleg&) const = default;
};

struct Zug {
    Technik technik = Technik::LetztesFeld;
    int Zehntel = 0;  // the rating in tenths: 23 for 2.3; at least the technique's own
    int Länge = 0;    // a chain's nodes, 0 for a move without one: of two equally rated, the shorter counts
    std::vector<Kandidat> Setzungen;
    std::vector<Kandidat> Streichungen;
    Beleg Grund;
    bool operator==(const Zug&) const = default;
};

// Carries a move out on the grid: its placements, then its strikes.
void Anwenden(Gitter& g, const Zug& z);

}  // namespace zahlino::logik
