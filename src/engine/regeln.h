// The chain of the 19 rules of one step, in the order they run. Every rule has the same
// signature: it scans the grid model of the form in its fixed order and, at its first target,
// fills in the Fund (cell and digit for rules 1-7, digit mask for rules 8-19) and returns true.
// The step then acts on the Fund (Setzen or Streichen) and ends; a rule never acts itself.
#pragma once

#include <array>

#include "model/formular.h"

namespace zahlino {

struct Fund {
    i16 Pos = 0;   // target cell
    i16 Wert = 0;  // digit (rules 1-7) or mask to strike (rules 8-19)
};

using Regelfunktion = bool (*)(Formular&, Fund&);

struct Regel {
    int Nummer;
    const char* Name;      // German name, as shown to the user
    bool Platzierung;      // true: Setzen(Pos, digit); false: Streichen(Pos, mask)
    bool ZählungDavor;     // the candidate recount (MoeglichAnzahl) runs before this rule
    Regelfunktion prüfe;
};

// Reading the board at the start of a step (platzierung.cpp): FeldBit, the unit masks and
// each unit's last empty cell; and all candidates from the unit masks.
void Einheitenbilden(Formular&);
void MoeglichAusEinheiten(Formular&);

// Placement rules (platzierung.cpp)
bool LetztesFeldZeile(Formular&, Fund&);    // 1
bool LetztesFeldSpalte(Formular&, Fund&);   // 2
bool LetztesFeldBlock(Formular&, Fund&);    // 3
bool NackterEinzelner(Formular&, Fund&);    // 4
bool VersteckterZeile(Formular&, Fund&);    // 5
bool VersteckterSpalte(Formular&, Fund&);   // 6
bool VersteckterBlock(Formular&, Fund&);    // 7
// Locked candidates (gesperrt.cpp)
bool BlockAufSpalte(Formular&, Fund&);      // 8
bool BlockAufZeile(Formular&, Fund&);       // 9
bool SpalteAufBlock(Formular&, Fund&);      // 16
bool ZeileAufBlock(Formular&, Fund&);       // 17
// Naked subsets (teilmengen.cpp)
void Kandidatenzählung(Formular&);          // fills MoeglichAnzahl, never fires
bool PaarSpalte(Formular&, Fund&);          // 10
bool PaarZeile(Formular&, Fund&);           // 11
bool PaarBlock(Formular&, Fund&);           // 12
bool TripelSpalte(Formular&, Fund&);        // 13
bool TripelZeile(Formular&, Fund&);         // 14
bool TripelBlock(Formular&, Fund&);         // 15
// X-Wing (xwing.cpp)
bool XWingZeilen(Formular&, Fund&);         // 18
bool XWingSpalten(Formular&, Fund&);        // 19

inline constexpr std::array<Regel, 19> Regeln{{
    {1, "letztes freies Feld einer Zeile", true, false, LetztesFeldZeile},
    {2, "letztes freies Feld einer Spalte", true, false, LetztesFeldSpalte},
    {3, "letztes freies Feld eines Blocks", true, false, LetztesFeldBlock},
    {4, "einzige Möglichkeit eines Feldes", true, false, NackterEinzelner},
    {5, "einziger Platz in einer Zeile", true, false, VersteckterZeile},
    {6, "einziger Platz in einer Spalte", true, false, VersteckterSpalte},
    {7, "einziger Platz in einem Block", true, false, VersteckterBlock},
    {8, "Block zeigt auf Spalte", false, false, BlockAufSpalte},
    {9, "Block zeigt auf Zeile", false, false, BlockAufZeile},
    {10, "nacktes Paar in einer Spalte", false, true, PaarSpalte},
    {11, "nacktes Paar in einer Zeile", false, false, PaarZeile},
    {12, "nacktes Paar in einem Block", false, false, PaarBlock},
    {13, "nacktes Tripel in einer Spalte", false, false, TripelSpalte},
    {14, "nacktes Tripel in einer Zeile", false, false, TripelZeile},
    {15, "nacktes Tripel in einem Block", false, false, TripelBlock},
    {16, "Spalte sperrt Ziffer im Block", false, false, SpalteAufBlock},
    {17, "Zeile sperrt Ziffer im Block", false, false, ZeileAufBlock},
    {18, "X-Wing in Zeilen", false, false, XWingZeilen},
    {19, "X-Wing in Spalten", false, false, XWingSpalten},
}};

// The cells of the units, by position 1..9: columns top to bottom, rows left to right, boxes
// row by row (the positions of BlockFeld). Einheit[Art][u][p], u and p from 1.
enum Einheitsart { Spaltenart = 0, Zeilenart = 1, Blockart = 2 };
inline constexpr std::array<std::array<std::array<i16, 10>, 10>, 3> Einheit = [] {
    std::array<std::array<std::array<i16, 10>, 10>, 3> t{};
    for (int u = 1; u <= 9; ++u)
        for (int p = 1; p <= 9; ++p) {
            t[Spaltenart][u][p] = static_cast<i16>(FeldVon(p, u));
            t[Zeilenart][u][p] = static_cast<i16>(FeldVon(u, p));
            t[Blockart][u][p] = BlockFeld[u][p];
        }
    return t;
}();

// Lowest digit of a mask (bit 1..9 set), 0 when none.
inline int NiedrigsteZiffer(int m) { return m == 0 ? 0 : __builtin_ctz(static_cast<unsigned>(m)); }

}  // namespace zahlino
