// The puzzle file: 81 whole numbers in cell order (0 for an empty cell), separated by blanks,
// commas or line ends; written as 81 lines ending in CR LF (DateiText, saved safely by
// DateiSpeichern, files/sicherspeichern.h).
//
// Reading, in detail:
//   - Separators are blank, tab, CR, LF, vertical tab, form feed and comma. Any run of them
//     separates two numbers, so ",," or ", ," is one separator: an empty field is not a 0
//     (a trailing comma at a line end therefore shifts nothing).
//   - A number is an optional sign ('+' or '-') followed by one or more decimal digits, with
//     nothing else in between; leading zeros are allowed. Anything else ("1.5", "5a", "-",
//     a NUL byte) is not a whole number.
//   - A UTF-8 byte order mark at the very start is skipped.
//   - The first 81 numbers are used, in cell order; whatever follows the 81st is ignored, even
//     if it is not a number.
//   - Only the first MaxDateigröße bytes (1 MiB, after a byte order mark) are looked at, of a
//     file of any size: the 81st number has to end in them (a number that reaches the last of
//     them ends there when the next byte is a separator or the end). A larger file whose first
//     81 numbers are good is a good puzzle file; nothing after them is read at all.
//   - Refused, with a one-line message (German, or English when asked for), before anything
//     changes: fewer than 81 numbers (in a larger input: in its first MiB), a token among the
//     first 81 that is not a whole number, a number outside -32768..32767, and (for a path) a
//     file that is missing, not a regular file, or cannot be opened or read.
//   - Reading takes as much memory as it looks at, never as much as the file holds: the input
//     is read in pieces, at most MaxDateigröße + 4 bytes of it in all.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "files/dateinamen.h"      // DateinameFürMeldung, DatDateien: the messages' names, the listing
#include "files/sicherspeichern.h"  // DateiSpeichern: how the file text is saved
#include "model/sprache.h"
#include "model/tabellen.h"
#include "model/ziffern.h"

namespace zahlino {

// How much of a puzzle file is looked at. A real one has at most a few hundred bytes; of a
// larger file only this much is read.
inline constexpr std::size_t MaxDateigröße = std::size_t{1} << 20;  // 1 MiB

// Reads the first 81 whole numbers. Returns "" on success, otherwise a message in s; on
// failure Zahlen is left as it was and nothing else is touched. Zahlen[0] is set to 0.
// A std::string or a literal matches both the text and the path overload on purpose: the
// call does not compile until the caller says which one is meant.
std::string ZahlenLesen(std::istream& ein, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);
std::string ZahlenLesen(std::string_view Text, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);
std::string ZahlenLesen(const std::filesystem::path& Datei, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);

// A puzzle as the window's load and the tool read it: the whole numbers first (ZahlenLesen);
// a text or a file that they refuse is read as a puzzle text (RätselTextLesen,
// files/raetseltext.h: an 81-character line or a 9x9 grid, from the first MiB). So everything
// the whole-number reader takes is read exactly as by it. When both refuse, the message is
// the one ZahlenLesen gives; a file that cannot be read gives its own. The same overload rule
// as for ZahlenLesen applies. Of a stream or a file at most MaxDateigröße + 4 bytes are read,
// and no more than the whole-number reader needs when it takes the puzzle.
std::string RätselDateiLesen(std::string_view Inhalt, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);
std::string RätselDateiLesen(std::istream& ein, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);
std::string RätselDateiLesen(const std::filesystem::path& Datei, Zahlenfeld& Zahlen, Sprache s = Sprache::Deutsch);

// Reads a whole file into Inhalt, at most Grenze bytes; a larger file is refused as too large
// (the tool reads its collections with it, with no limit). NurGewöhnlich refuses everything
// but regular files (and links to them). Returns "" on success, otherwise a message in s
// that names the file.
std::string DateiLesen(const std::filesystem::path& Datei, std::string& Inhalt, std::size_t Grenze,
                       bool NurGewöhnlich, Sprache s = Sprache::Deutsch);

// The file text of a puzzle: per cell its digit "1".."9", or " 0 " for an empty cell, each
// followed by CR LF. A board is saved as its digits (ZiffernAus): every caption that is no digit
// (empty, a candidate display, another number) is written as an empty cell.
std::string DateiText(const Ziffern81& z);

}  // namespace zahlino
