// A cell record and the palette that cells are painted with.
#pragma once

#include <cstdint>
#include <string>

namespace zahlino {

// Colours are 0x00BBGGRR, blue in the high byte.
using Farbwert = std::uint32_t;

// The button-face system colour. It is a reference, not a value: the window resolves it to its
// style's button colour when drawing. (The value is the system-colour index with the high bit set.)
inline constexpr Farbwert Knopffarbe = 0x8000000Fu;

// The palette: each swatch with the value its button carries.
namespace Palette {
inline constexpr Farbwert cmdGrün = 0x0000C000u;      // paint colour
inline constexpr Farbwert cmdGelb = 0x0000FFFFu;      // paint colour
inline constexpr Farbwert cmdBlau = 0x00FF8080u;      // paint colour; text of a candidate display
inline constexpr Farbwert cmdRot = 0x000000FFu;       // paint colour
inline constexpr Farbwert cmdRosa = 0x00FF00FFu;      // paint colour
inline constexpr Farbwert cmdGrau = Knopffarbe;       // paint colour, initial Farbe; cleared cell
inline constexpr Farbwert cmdHellGrün = 0x00C0FFC0u;  // hidden: background of a candidate display
inline constexpr Farbwert cmdHellBlau = 0x00FFFFC0u;  // hidden: digit read from a puzzle file
inline constexpr Farbwert cmdWeiss = 0x00FFFFFFu;     // hidden: digit placed by a step; Farbe of the search
inline constexpr Farbwert cmdOrange = 0x0080C0FFu;    // hidden: hint mark
inline constexpr Farbwert Schwarz = 0x00000000u;      // text of every digit
}  // namespace Palette

inline constexpr double SchriftZiffer = 28;      // font size of a digit
inline constexpr double SchriftMöglich = 8;      // font size of a candidate display
inline constexpr double SchriftEntwurf = 8.25;   // font size of an untouched cell

// One label of the board. The caption is the state of record; the rest is presentation.
struct Zelle {
    std::u16string Caption;
    Farbwert BackColor = Knopffarbe;
    Farbwert ForeColor = Palette::cmdBlau;  // design-time text colour 0x00FF8080
    double FontSize = SchriftEntwurf;

    bool operator==(const Zelle&) const = default;
};

// The digit of a caption: a caption of one character "1".."9" gives that digit; the empty
// caption, any other single character and every longer caption (a candidate display) give 0.
inline int ZifferVon(const std::u16string& s) {
    return (s.size() == 1 && s[0] >= u'1' && s[0] <= u'9') ? s[0] - u'0' : 0;
}

}  // namespace zahlino
