// A step in words, for the tool's step command and the window's status bar.
#pragma once

#include <string>

#include "model/fund.h"
#include "model/sprache.h"

namespace zahlino {

// "Regel 10 (nacktes Paar in einer Spalte), Zeile 5, Spalte 4: streicht 2, 7, weil in Spalte 4
// die Felder in Zeile 3 und Zeile 8 nur 2 und 7 zulassen". A refused placement ends with its
// verdict and no reason; a step in which no rule fired reads "keine Regel greift". In English:
// "Rule 10 (naked pair in a column), row 5, column 4: removes 2, 7, because in column 4 the
// cells in row 3 and row 8 allow only 2 and 7", and "no rule applies".
std::string Erklärung(const Schritt& s, Sprache sp = Sprache::Deutsch);

// The names the sentences use: "Zeile 2, Spalte 3" for cell 20, "Zeile 3" / "Spalte 4" /
// "Block 5" for a unit (0..26); "row 2, column 3", "row 3", "column 4", "box 5".
std::string Feldname(int i, Sprache sp = Sprache::Deutsch);
std::string Einheitsname(int u, Sprache sp = Sprache::Deutsch);

}  // namespace zahlino
