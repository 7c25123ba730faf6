// The puzzle as 81 digits, and the one place that converts it from and to the program's other
// forms: the 81 numbers of a file, the board's captions, and a puzzle line of characters.
//
// A puzzle line's characters, wherever one is read (paste, the tool's PUZZLE argument, batch):
// '1'..'9' a digit; '0', '.', '*' and '_' an empty cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/tabellen.h"

namespace zahlino {

class Brett;

// 81 digits, index 0 for cell 1; 0 for an empty cell.
using Ziffern81 = std::array<std::uint8_t, 81>;

// A cell character of a puzzle line.
constexpr bool IstZellzeichen(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '*' || c == '_';
}
// Its digit: 1..9, or 0 for an empty cell (and for any other character).
constexpr std::uint8_t Zellwert(char c) { return c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0; }

// The digits of 81 numbers as a file gives them: numbers 1..9 are digits, everything else empty.
Ziffern81 ZiffernAus(const Zahlenfeld& Zahlen);
// The digits on a board: a caption "1".."9" gives its digit, every other cell is empty.
Ziffern81 ZiffernAus(const Brett& b);
// From 81 characters: '1'..'9' digits, anything else empty.
Ziffern81 ZiffernAus(const char* Zeichen81);

// The digits as 81 numbers (index 1..81, 0 for an empty cell), as a load takes them.
Zahlenfeld AlsZahlen(const Ziffern81& z);
// The digits as 81 characters, Leer for an empty cell.
void ZiffernSchreiben(const Ziffern81& z, char* Ziel81, char Leer = '0');
std::string AlsText(const Ziffern81& z, char Leer = '0');

}  // namespace zahlino
