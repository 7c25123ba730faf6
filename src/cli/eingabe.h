// The puzzle of a command line: a puzzle file, an 81-character string, or standard input.
#pragma once

#include <string>
#include <string_view>

#include "cli/zeilenleser.h"
#include "files/puzzledatei.h"

namespace zahlino::cli {

// True when s is 81 cell characters, and then fills Zahlen: '1'-'9' a digit, '0', '.', '*'
// and '_' an empty cell (IstZellzeichen, model/ziffern.h).
bool ZeichenketteLesen(std::string_view s, Zahlenfeld& Zahlen);

// Reads the PUZZLE argument: an existing path is a puzzle file; otherwise an 81-character
// argument is a puzzle string; "-" reads standard input, which is taken as a puzzle string when
// it is one after trimming blanks and line ends, and as the numbers of a puzzle file otherwise.
// A file or standard input that is not a list of whole numbers is read as a puzzle text (a line
// with a run of 81 cell characters, or a 9x9 grid: RätselDateiLesen); when that fails too, the
// reason is the one of the whole numbers. Returns "" on success, otherwise a one-line German
// reason.
std::string RätselLesen(std::string_view Argument, Zahlenfeld& Zahlen);

// The first bytes of standard input, as far as the puzzle readers need them: up to the end of
// the input, but never more than StandardeingabeGrenze bytes; it stops early once the input
// holds a puzzle that no byte after it can change: the first 81 whole numbers are complete, or
// a puzzle line with its line end has come (a writer that keeps its end of a pipe open is not
// waited for). Ganz tells whether Inhalt is all of the input. Returns "" or the German reason
// of a read error.
std::string StandardeingabeLesen(std::string& Inhalt, bool& Ganz);
// The same from any source, in its reads (a test, a fuzzer).
std::string EingabeLesen(const Lesequelle& Quelle, std::string& Inhalt, bool& Ganz);

// The byte order mark, the MiB and the byte after it: all that the puzzle readers look at.
inline constexpr std::size_t StandardeingabeGrenze = MaxDateigröße + 4;

// The puzzle of what StandardeingabeLesen read: a puzzle string when that is all of the input
// (blanks and line ends around it aside), otherwise a puzzle file's text (RätselDateiLesen).
// Returns "" or the reason, after "Standardeingabe: ".
std::string EingabeAuswerten(std::string_view Inhalt, bool Ganz, Zahlenfeld& Zahlen);

}  // namespace zahlino::cli
