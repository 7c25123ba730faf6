/*
 * Converts between the 81-digit array, counted from 0, and the forms counted from 1 or held as
 * characters, so loops over cell numbers shift the index by one.
 */
#include "model/ziffern.h"

#include "model/brett.h"

namespace zahlino {

Ziffern81 ZiffernAus(const Zahlenfeld& Zahlen) {
    Ziffern81 z{};
    for (int i = 1; i <= 81; ++i) {
        const int d = Zahlen[static_cast<std::size_t>(i)];
        // The range is tested before narrowing to eight bits; otherwise 257 would turn into the
        // digit 1.
        z[static_cast<std::size_t>(i - 1)] = d >= 1 && d <= 9 ? static_cast<std::uint8_t>(d) : 0;
    }
    return z;
}

Ziffern81 ZiffernAus(const Brett& b) {
    Ziffern81 z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(b.Ziffer(i));
    return z;
}

Ziffern81 ZiffernAus(const char* Zeichen81) {
    Ziffern81 z{};
    for (std::size_t c = 0; c < 81; ++c) z[c] = Zellwert(Zeichen81[c]);
    return z;
}

Zahlenfeld AlsZahlen(const Ziffern81& z) {
    Zahlenfeld n{};
    for (int i = 1; i <= 81; ++i) n[static_cast<std::size_t>(i)] = z[static_cast<std::size_t>(i - 1)];
    return n;
}

// Writes exactly 81 characters and no terminating zero, so Ziel81 needs room for just those.
void ZiffernSchreiben(const Ziffern81& z, char* Ziel81, char Leer) {
    for (std::size_t c = 0; c < 81; ++c) Ziel81[c] = z[c] == 0 ? Leer : static_cast<char>('0' + z[c]);
}

std::string AlsText(const Ziffern81& z, char Leer) {
    std::string s(81, Leer);
    ZiffernSchreiben(z, s.data(), Leer);
    return s;
}

}  // namespace zahlino
