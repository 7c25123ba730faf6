// A cell's caption, a cell record and the palette that cells are painted with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/tabellen.h"

namespace zahlino {

inline constexpr char16_t Festabstand = u'\u00A0';  // no-break space: a blank one digit wide
inline constexpr char16_t Zeilenende = u'\r';       // CR: the label breaks the line here
inline constexpr int Möglichkeitenlänge = 18;

// The candidate text of a candidate mask, written into Ziel[0..17]: two characters per digit
// d = 1..9. Character 2d-1 is the digit if bit d is set, otherwise a no-break space; character
// 2d is a CR after digits 3, 6 and 9, otherwise a no-break space. So the label shows the
// candidates as a 3x3 block: digits 1-3 on the first line, 4-6 on the second, 7-9 on the third.
void Möglichkeitentext(i16 Moeglich, char16_t* Ziel);
std::u16string Möglichkeitentext(i16 Moeglich);

// A caption, held as what it is rather than as its text. Every caption the program writes is
// one of four kinds: empty; a digit "1".."9"; the decimal text of another whole number, which a
// puzzle file can bring ("10", "-1"); or a candidate display of 18 characters, which is fixed by
// the candidate mask it was drawn from. Text() gives the characters the label shows.
class Beschriftung {
public:
    enum class Art : std::uint8_t { Leer, Ziffer, Zahl, Anzeige };

    constexpr Beschriftung() = default;
    static constexpr Beschriftung Ziffer(int d) { return {Art::Ziffer, static_cast<i16>(d)}; }  // d 1..9
    // The decimal text of n: empty for 0, a digit for 1..9.
    static constexpr Beschriftung Zahl(i16 n) {
        if (n == 0) return {};
        if (n >= 1 && n <= 9) return Ziffer(n);
        return {Art::Zahl, n};
    }
    static constexpr Beschriftung Anzeige(i16 Moeglich) { return {Art::Anzeige, Moeglich}; }

    constexpr Art art() const { return art_; }
    constexpr i16 Wert() const { return wert_; }
    // The digit by the program's one rule: a caption "1".."9" gives its digit, all others 0.
    constexpr int ZifferWert() const { return art_ == Art::Ziffer ? wert_ : 0; }
    constexpr bool leer() const { return art_ == Art::Leer; }
    // Number of characters of the text.
    int Länge() const;
    std::u16string Text() const;

    constexpr bool operator==(const Beschriftung&) const = default;
    // Compares the text, so that tests and callers can write f.lblFeld(5).Caption == u"7".
    bool operator==(std::u16string_view Text) const { return this->Text() == Text; }

private:
    constexpr Beschriftung(Art a, i16 w) : art_(a), wert_(w) {}
    Art art_ = Art::Leer;
    i16 wert_ = 0;
};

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

// How a label looks, apart from its caption: presentation only, no logic reads it.
struct Darstellung {
    Farbwert BackColor = Knopffarbe;
    Farbwert ForeColor = Palette::cmdBlau;  // design-time text colour 0x00FF8080
    double FontSize = SchriftEntwurf;
    bool operator==(const Darstellung&) const = default;
};

// One label of the board as the window draws it. The caption is the state of record.
struct Zelle {
    Beschriftung Caption;
    Farbwert BackColor = Knopffarbe;
    Farbwert ForeColor = Palette::cmdBlau;
    double FontSize = SchriftEntwurf;
    bool operator==(const Zelle&) const = default;
};

}  // namespace zahlino
