// What a printed page shows, worked out without a toolkit: which digit goes in which cell of
// which grid, which are bold, the titles, how the grids share a page and where each one sits.
// The shell paints it (shell/drucken.cpp) on a printer or into a PDF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/sprache.h"
#include "model/tabellen.h"
#include "model/ziffern.h"
#include "solver/bewertung.h"

namespace zahlino {

class Formular;

// One cell of a printed grid.
struct Druckfeld {
    int Ziffer = 0;         // 1..9, 0 for none
    bool Vorgabe = false;   // a given: printed bold; any other digit is printed light
    i16 Kandidaten = 0;     // for an empty cell, the candidates to print small (Bit[d] for d)
};

// A rectangle on the page, in the page's own unit.
struct Druckrechteck {
    double x = 0, y = 0, Breite = 0, Höhe = 0;
};

struct Druckgitter {
    std::string Titel;
    std::array<Druckfeld, 81> Felder{};  // cell 1 at index 0, row by row
    Druckrechteck Titelzeile;            // the title, centred in it (Anordnen)
    Druckrechteck Gitter;                // the grid, a square (Anordnen)
};

struct Druckseite {
    std::string Titel;  // the page's heading, "" for none
    Druckrechteck Kopf;
    std::vector<Druckgitter> Gitter;
};

// The board as it stands, one grid on one page titled "Rätsel": its givens (the digits in the
// colour a loaded, pasted or generated puzzle gives them, cmdHellBlau) bold, every other digit
// light; with Kandidaten, every empty cell with its candidates as the board keeps them (the
// excluded digits left out).
std::vector<Druckseite> BrettDruck(const Formular& f, bool Kandidaten, Sprache s = Sprache::Deutsch);

// A sheet of new puzzles of level st: the puzzles on the first page, titled "Rätsel k – Stufe
// <level>", their solutions in the same places on a second page headed "Lösungen", each titled
// "Lösung k". Every digit of a puzzle is a given; a puzzle without a solution gets an empty grid
// on the second page.
std::vector<Druckseite> RätselbogenDruck(const std::vector<Ziffern81>& Rätsel, Stufe st, Sprache s = Sprache::Deutsch);

// Places the heading and the grids of a page of Breite x Höhe in rows and columns, as many
// columns as give the largest grids (on an upright page: one or two grids one above the other,
// four in two rows of two, six in three); each grid a square with its title on a line above it,
// centred in its slot with a margin round it, in reading order.
void Anordnen(Druckseite& Seite, double Breite, double Höhe);

}  // namespace zahlino
