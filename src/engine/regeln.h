// The chain of the 19 rules of one step, in the order they run. A rule only looks: it reads the
// board's kept model in its fixed scan order and, at its first target, fills in the Fund (cell,
// digit or mask, and the evidence) and returns true; a rule that finds nothing leaves the Fund
// untouched. What happens then is the step driver's
// business, told by the rule's entry in the table below; no rule acts and the driver knows no
// rule by its number.
#pragma once

#include <array>

#include "model/fund.h"
#include "model/brett.h"
#include "model/sprache.h"

namespace zahlino {

using Regelfunktion = bool (*)(const Brett&, Fund&);

struct Regel {
    int Nummer;
    const char* Name;  // German name, as shown to the user
    // true: the Fund's value is a digit to place (Setzen); false: a mask to strike (Streichen).
    bool Platzierung;
    // A strike by this rule counts as progress (Gesetzt = -1), like a placement does.
    bool StreichenIstFortschritt;
    // The rule computes every cell's candidates in cell order as it scans and stops at its
    // target: the Moeglich table is left with the cells up to the target filled in, 0 after it.
    bool BautMoeglich;
    Regelfunktion prüfe;
};

// Placement rules (platzierung.cpp)
bool LetztesFeldZeile(const Brett&, Fund&);   // 1
bool LetztesFeldSpalte(const Brett&, Fund&);  // 2
bool LetztesFeldBlock(const Brett&, Fund&);   // 3
bool NackterEinzelner(const Brett&, Fund&);   // 4
bool VersteckterZeile(const Brett&, Fund&);   // 5
bool VersteckterSpalte(const Brett&, Fund&);  // 6
bool VersteckterBlock(const Brett&, Fund&);   // 7
// Locked candidates (gesperrt.cpp)
bool BlockAufSpalte(const Brett&, Fund&);  // 8
bool BlockAufZeile(const Brett&, Fund&);   // 9
bool SpalteAufBlock(const Brett&, Fund&);  // 16
bool ZeileAufBlock(const Brett&, Fund&);   // 17
// Naked subsets (teilmengen.cpp)
bool PaarSpalte(const Brett&, Fund&);    // 10
bool PaarZeile(const Brett&, Fund&);     // 11
bool PaarBlock(const Brett&, Fund&);     // 12
bool TripelSpalte(const Brett&, Fund&);  // 13
bool TripelZeile(const Brett&, Fund&);   // 14
bool TripelBlock(const Brett&, Fund&);   // 15
// X-Wing (xwing.cpp)
bool XWingZeilen(const Brett&, Fund&);   // 18
bool XWingSpalten(const Brett&, Fund&);  // 19

inline constexpr int Regelzahl = 19;

// Indexed by rule number; entry 0 is empty. The rules run in this order.
inline constexpr std::array<Regel, Regelzahl + 1> Regeln{{
    {0, "", false, false, false, nullptr},
    {1, "letztes freies Feld einer Zeile", true, false, false, LetztesFeldZeile},
    {2, "letztes freies Feld einer Spalte", true, false, false, LetztesFeldSpalte},
    {3, "letztes freies Feld eines Blocks", true, false, false, LetztesFeldBlock},
    {4, "einzige Möglichkeit eines Feldes", true, false, true, NackterEinzelner},
    {5, "einziger Platz in einer Zeile", true, false, false, VersteckterZeile},
    {6, "einziger Platz in einer Spalte", true, false, false, VersteckterSpalte},
    {7, "einziger Platz in einem Block", true, false, false, VersteckterBlock},
    {8, "Block zeigt auf Spalte", false, true, false, BlockAufSpalte},
    {9, "Block zeigt auf Zeile", false, false, false, BlockAufZeile},
    {10, "nacktes Paar in einer Spalte", false, false, false, PaarSpalte},
    {11, "nacktes Paar in einer Zeile", false, false, false, PaarZeile},
    {12, "nacktes Paar in einem Block", false, false, false, PaarBlock},
    {13, "nacktes Tripel in einer Spalte", false, false, false, TripelSpalte},
    {14, "nacktes Tripel in einer Zeile", false, false, false, TripelZeile},
    {15, "nacktes Tripel in einem Block", false, false, false, TripelBlock},
    {16, "Spalte sperrt Ziffer im Block", false, false, false, SpalteAufBlock},
    {17, "Zeile sperrt Ziffer im Block", false, false, false, ZeileAufBlock},
    {18, "X-Wing in Zeilen", false, false, false, XWingZeilen},
    {19, "X-Wing in Spalten", false, false, false, XWingSpalten},
}};

static_assert([] {
    for (int n = 1; n <= Regelzahl; ++n)
        if (Regeln[n].Nummer != n) return false;
    return true;
}(), "the rule table is indexed by rule number");

// The German name of rule n, "unbekannte Regel" outside 1..19.
inline const char* Regelname(int n) { return n >= 1 && n <= Regelzahl ? Regeln[n].Name : "unbekannte Regel"; }

// The English names, indexed by rule number as the table above.
inline constexpr std::array<const char*, Regelzahl + 1> RegelnamenEnglisch{{
    "",
    "last empty cell of a row",
    "last empty cell of a column",
    "last empty cell of a box",
    "only candidate of a cell",
    "only place in a row",
    "only place in a column",
    "only place in a box",
    "box points along a column",
    "box points along a row",
    "naked pair in a column",
    "naked pair in a row",
    "naked pair in a box",
    "naked triple in a column",
    "naked triple in a row",
    "naked triple in a box",
    "column locks a digit in the box",
    "row locks a digit in the box",
    "X-Wing in rows",
    "X-Wing in columns",
}};

// The name of rule n in language s.
inline const char* Regelname(int n, Sprache s) {
    if (s == Sprache::Deutsch) return Regelname(n);
    return n >= 1 && n <= Regelzahl ? RegelnamenEnglisch[static_cast<std::size_t>(n)] : "unknown rule";
}

}  // namespace zahlino
