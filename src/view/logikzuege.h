// The logical moves of the application layer: what the second engine (logik/) needs to know of
// the board before it runs, and how its moves read in the window. The commands themselves are
// Anwendung's (view/anwendung.h, defined in view/logikzuege.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logik/zug.h"
#include "model/brett.h"
#include "model/sprache.h"

namespace zahlino {

// How many solutions a board has with its digits and its exclusions: the grids that complete
// its digits and put no digit where its cell excludes it.
enum class Lösbarkeit : std::uint8_t {
    Keine,
    Eine,
    Mehrere,
    Unbekannt  // the count was given up: many solutions of the digits, each struck down late
};

// The complete solver counts the solutions of the digits; where those are several and an
// exclusion could rule some out, the cell is split by its allowed digits and each part counted
// again, up to a bound of the solver's calls.
Lösbarkeit LösbarkeitMitAusschlüssen(const Brett& b);

// A rating in tenths with one decimal: "3,2" in German, "3.2" in English.
std::string Zehntelzahl(int Zehntel, Sprache s = Sprache::Deutsch);

// A move as the second field shows it: its technique and rating, then its sentence.
// "X-Wing (3,2): streicht die 5 aus …, weil … ."
std::string Zugtext(const logik::Zug& z, Sprache s = Sprache::Deutsch);

// The stages of a logical hint (Anwendung::LogischerHinweis).
// What stage 1 and 2 say: the technique and the region to look at ("Schau auf Zeile 3: ein
// X-Wing", "Look at row 3: an X-Wing"), in stage 2 with the pattern's cells named as shown.
// Stage 3 and beyond: the move's text (Zugtext).
std::string Stufentext(const logik::Zug& z, int Stufe, Sprache s = Sprache::Deutsch);
// What the board draws of the move in a stage: 1 the region's units only (as Region, with no
// Einheiten, which the board outlines all in the first colour); 2 the region and every
// cell of the pattern (its cells, fins, second colour, sets and the cells of its chain, all as
// cells of the pattern) without the chain's links and without what it places or strikes; 3 and
// beyond the whole move.
logik::Zug Stufenzug(const logik::Zug& z, int Stufe);
// The units a first hint points at, rows before columns before boxes: the move's Region, else
// its units, else the boxes of its pattern's cells; none for a move without any.
std::vector<std::uint8_t> Hinweisregion(const logik::Zug& z);

}  // namespace zahlino
