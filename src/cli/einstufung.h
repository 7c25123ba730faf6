// The rating on the common difficulty scale by the logical engine (src/logik): its path of
// easiest moves from the bare puzzle, for explain, grade, batch --grade and generate --grade.
//
// The uniqueness techniques hold only for a puzzle with exactly one solution, so the complete
// solver counts the solutions first; only a unique puzzle gets a path, and its grid is marked
// unique. A path may stop short of the solution when no technique finds a move; it then has no
// rating.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/ausgabe.h"
#include "logik/pfad.h"
#include "solver/loeser.h"

namespace zahlino::cli {

// What came of a puzzle, in the order batch --grade counts it.
enum class Einstufung : std::uint8_t {
    Bewertet,    // exactly one solution, and the path reaches it
    OhneWeg,     // exactly one solution, and the path stops short
    Mehrdeutig,  // more than one solution
    Unlösbar     // none
};

struct Einstufungsbefund {
    Lösungen Gefunden;  // the solutions counted, up to two
    logik::Pfad Weg;    // the path, for a puzzle with exactly one solution
    Einstufung Ergebnis = Einstufung::Unlösbar;
};

// Counts the solutions and, for exactly one, follows the path; without MitZügen for its rating
// alone (the moves not kept).
Einstufungsbefund Untersuchen(const Ziffern81& Rätsel, bool MitZügen = true);

// The path of a puzzle known to have exactly one solution (a draw of the generator).
logik::Pfad Logikpfad(const Ziffern81& Rätsel, bool MitZügen = true, int Höchstens = 1 << 30);

// A rating in tenths as the scale writes it, with one decimal: 72 as 7.2, 10 as 1.0.
void ZehntelSchreiben(Puffer& p, int Zehntel);

// The line of grade and batch --grade, without its line end:
//   <rating> <hardest technique, English name>   the path reaches the solution
//   unsolved                                     it stops short
//   the line of check                            not exactly one solution
// A full grid, which takes no move, is "0.0 none". As JSON: {"rating":7.2,"hardest":"<name>",
// "moves":<n>} ("hardest" null for a full grid), {"result":"unsolved","moves":<n>} with the moves
// made, or the object of check. Vorspann as for the other lines of batch.
void Einstufungszeile(Puffer& p, const Einstufungsbefund& b, Format Art = Format::Text,
                      std::string_view Vorspann = {});

// The lines of explain for a puzzle with exactly one solution, each with its line end: one a
// move, "<n>. <technique> (<rating>): <sentence>" in German, then "Bewertung <rating>
// <hardest technique>" or "Bewertung – (kein logischer Weg bis zur Lösung)". As JSON one object
// a move, {"move":<n>,"technique":"<English name>","rating":4.2,"place":[[r,c,d],…],
// "eliminate":[[r,c,d],…],"text":"<German sentence>"}, then {"result":"unique","rating":7.2,
// "hardest":"<name>","moves":<n>} or {"result":"unsolved","moves":<n>}.
void Erklärungszeilen(Puffer& p, const logik::Pfad& Weg, Format Art = Format::Text);

// The exit code of a puzzle's outcome for explain and grade: 0 rated, 1 no path to the
// solution, 3 and 4 as check.
int Einstufungscode(Einstufung e);

}  // namespace zahlino::cli
