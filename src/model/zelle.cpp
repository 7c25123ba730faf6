/*
 * Gives a caption's length and characters by its kind, worked out from the stored value on each
 * call, with one shared routine filling the 18-character candidate block.
 */
#include "model/zelle.h"

#include <charconv>

namespace zahlino {

void Möglichkeitentext(i16 Moeglich, char16_t* Ziel) {
    for (int d = 1; d <= 9; ++d) {
        // With only bit 5 set, index 8 gets '5' and index 9 a blank; the break after the second
        // line is at index 11 whatever the mask.
        Ziel[2 * d - 2] = (Moeglich & Bit[d]) != 0 ? static_cast<char16_t>(u'0' + d) : Festabstand;
        Ziel[2 * d - 1] = d % 3 == 0 ? Zeilenende : Festabstand;
    }
}

std::u16string Möglichkeitentext(i16 Moeglich) {
    std::u16string s(Möglichkeitenlänge, Festabstand);
    Möglichkeitentext(Moeglich, s.data());
    return s;
}

namespace {
// Eight characters hold the longest 16-bit text, "-32768". No terminating zero is written, so
// callers must use the returned length.
int Dezimal(i16 n, char* z) { return static_cast<int>(std::to_chars(z, z + 8, static_cast<int>(n)).ptr - z); }
}  // namespace

int Beschriftung::Länge() const {
    switch (art_) {
    case Art::Leer: return 0;
    case Art::Ziffer: return 1;
    case Art::Anzeige: return Möglichkeitenlänge;
    case Art::Zahl: {
        char z[8];
        return Dezimal(wert_, z);
    }
    }
    return 0;
}

std::u16string Beschriftung::Text() const {
    switch (art_) {
    case Art::Leer: return {};
    case Art::Ziffer: return std::u16string(1, static_cast<char16_t>(u'0' + wert_));
    case Art::Anzeige: return Möglichkeitentext(wert_);
    case Art::Zahl: {
        char z[8];
        const int n = Dezimal(wert_, z);
        return std::u16string(z, z + n);
    }
    }
    return {};
}

}  // namespace zahlino
