// Cell appearance: the candidate text that a candidate display shows, and the small text helper
// that the editing handlers share.
#pragma once

#include <string>
#include <string_view>

#include "model/tabellen.h"

namespace zahlino {

inline constexpr char16_t Festabstand = u'\u00A0';  // no-break space: a blank one digit wide
inline constexpr char16_t Zeilenende = u'\r';       // CR: the label breaks the line here
inline constexpr int Möglichkeitenlänge = 18;

// The candidate text of a candidate mask: 18 characters, two per digit d = 1..9. Character
// 2d-1 is the digit if bit d is set in Moeglich, otherwise a no-break space; character 2d is a
// CR after digits 3, 6 and 9, otherwise a no-break space. So the label shows the candidates as
// a 3x3 block: digits 1-3 on the first line, 4-6 on the second, 7-9 on the third.
std::u16string Möglichkeitentext(i16 Moeglich);

// The same text, written into Ziel[0..17].
void Möglichkeitentext(i16 Moeglich, char16_t* Ziel);

// The whole number at the start of s (its leading decimal digits), 0 when s does not start
// with a digit. Values beyond 32767 are held at 32767.
int ZahlAmAnfang(std::u16string_view s);

}  // namespace zahlino
