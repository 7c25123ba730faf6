// A move of the logical engine in words, German or English, built as the step sentences of the
// 19 rules are: what the move does, then why it holds, naming cells by row and column.
//   "setzt 7 in Zeile 3, Spalte 5, weil die 7 in Block 2 nur dort stehen kann"
//   "streicht die 5 aus Zeile 2, Spalte 2 und Zeile 2, Spalte 8, weil die 5 in Zeile 1 und
//    Zeile 9 nur in Spalte 2 und Spalte 8 stehen kann"
// A uniqueness technique says that it relies on the puzzle having exactly one solution.
#pragma once

#include <string>

#include "logik/zug.h"
#include "model/sprache.h"

namespace zahlino::logik {

std::string Satz(const Zug& z, Sprache sp = Sprache::Deutsch);

// The technique's name in that language.
const char* Technikname(Technik t, Sprache sp = Sprache::Deutsch);

}  // namespace zahlino::logik
