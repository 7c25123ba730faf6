// The puzzle text: a puzzle as people copy it between programs, web pages and collections.
// Paste reads it, the tool reads its PUZZLE file or standard input with it when they are not a
// list of whole numbers, and the window's load falls back to it in the same case.
//
// Cell characters: '1'-'9' a digit; '0', '.', '*' and '_' an empty cell.
// Lines end in LF, CR LF or a lone CR; a UTF-8 byte order mark at the very start is skipped.
// Comment lines, whose first character other than blank and tab is '#' or '[' (comments and
// the headers of .sdk files), are skipped by both forms. Line numbers in messages count every
// line of the text from 1, skipped ones included.
//
// Two forms are accepted:
//   - A line: a maximal run of exactly 81 cell characters (a run of 80 or 82 is no puzzle).
//     Whatever stands before or after the run on its line (a number, a hash, a rating) does no
//     harm. The puzzle is the first run of this kind, counting lines from the top and runs from
//     the left: the lines above it may be anything (a title, the header of a collection), and
//     everything after it is ignored, so a collection gives its first puzzle and a line of
//     "puzzle,solution" (or a puzzle line followed by its solution line) gives the puzzle.
//   - A grid: every line that is not empty, not a comment and not made of separators alone
//     (blank, tab, '|', '-', '+', ':', '!'; "---+---+---" is such a line) holds, once the
//     separators are dropped, exactly nine cell characters and nothing else; and there are
//     exactly nine such lines. A frame line drawn with '*' at its corners ("*---*---*---*":
//     every '*' beside a '-', somewhere "--", nothing but separators besides) counts as separators alone. So a grid is the whole text, as in a copied .sdk or .ss file.
// No text is both: a grid line holds nine cell characters, too few for a run of 81, and a line
// with a run of 81 is no grid line, so it stops the text from being a grid. The line is looked
// for first; the order of the two checks cannot change a result.
//
// Only the first MaxDateigröße bytes (1 MiB) are looked at, and of them only whole lines. A
// longer text is read only as a line: a grid needs the whole text, and a text that large is
// no grid. A larger text without a puzzle line in its first MiB is refused.
//
// Everything else is refused with one line (German, or English when asked for) that says what
// was found: a line with a run of 80 cell characters, a grid line with eight cells, eight grid
// lines, a character that is neither a cell nor a separator.
#pragma once

#include <string>
#include <string_view>

#include "model/sprache.h"
#include "model/tabellen.h"

namespace zahlino {

// Reads a puzzle text. Returns "" on success, with Zahlen[1..81] the cells (0 for an empty
// one) and Zahlen[0] = 0; otherwise a one-line message starting with "Kein Rätsel erkannt"
// ("No puzzle found" in English), and Zahlen is left as it was.
std::string RätselTextLesen(std::string_view Text, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);

}  // namespace zahlino
