/*
 * Builds and updates a candidate grid whose per-unit tables are redundant with its cell masks.
 * Both factories write the cell data first and derive the position tables in one pass at the end.
 * After that, Setzen and Streichen keep the tables in step: placing a digit goes through Streichen
 * for the cell's own candidates and for its peers, so the masks, the places of each digit and the
 * single-place digits change together.
 */
#include "logik/gitter.h"

#include "model/brett.h"

namespace zahlino::logik {

Gitter Gitter::Aus(const Ziffern81& Rätsel) {
    Gitter g;
    for (int i = 1; i <= 81; ++i) g.kand_[static_cast<std::size_t>(i)] = AlleZiffern;
    g.leer_ = 81;
    g.leerIn_.fill(9);
    for (int i = 1; i <= 81; ++i)
        if (const int d = Rätsel[static_cast<std::size_t>(i - 1)]; d >= 1 && d <= 9 && g.Hat(i, d)) g.Setzen(i, d);
    // A given its peers rule out (a clash) still stands as a digit; its cell has no candidates.
    for (int i = 1; i <= 81; ++i)
        if (const int d = Rätsel[static_cast<std::size_t>(i - 1)]; d >= 1 && d <= 9 && g.Ziffer(i) == 0) {
            // Reached by the second of two equal givens in a row: the first struck the digit here,
            // so Hat failed and Setzen never ran. The empty counts are therefore lowered by hand.
            g.ziffer_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d);
            g.kand_[static_cast<std::size_t>(i)] = 0;
            --g.leer_;
            for (const std::uint8_t u : Lage[static_cast<std::size_t>(i)].Einheit) --g.leerIn_[u];
        }
    g.StellenRechnen();
    return g;
}

Gitter Gitter::Aus(const Brett& b) {
    Gitter g;
    for (int i = 1; i <= 81; ++i) {
        g.ziffer_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b.Ziffer(i));
        g.kand_[static_cast<std::size_t>(i)] = b.Ziffer(i) != 0 ? Maske{0} : static_cast<Maske>(b.Kandidaten(i) & AlleZiffern);
        // Counts up from zero, where the other factory counts down from 81.
        g.leer_ += b.Ziffer(i) == 0;
        if (b.Ziffer(i) == 0)
            for (const std::uint8_t u : Lage[static_cast<std::size_t>(i)].Einheit) ++g.leerIn_[u];
    }
    g.StellenRechnen();
    return g;
}

void Gitter::StellenRechnen() {
    for (auto& u : stellen_) u.fill(0);
    for (int u = 0; u < 27; ++u)
        for (int p = 0; p < 9; ++p) {
            // A filled cell has mask 0 and so adds no place for any digit.
            const Maske m = kand_[Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]];
            for (int d = 1; d <= 9; ++d)
                if (m & ZifferBit(d)) stellen_[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)] |= static_cast<Maske>(1u << p);
        }
    einzeln_.fill(0);
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d)
            if (EinBit(stellen_[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)])) einzeln_[static_cast<std::size_t>(u)] |= ZifferBit(d);
}

void Gitter::Streichen(int Zelle, int d) {
    const auto i = static_cast<std::size_t>(Zelle);
    // Makes a repeated strike a no-op, so Setzen can strike all peers unchecked, filled ones
    // included.
    if (!(kand_[i] & ZifferBit(d))) return;
    kand_[i] &= static_cast<Maske>(~ZifferBit(d));
    const Zellenlage& l = Lage[i];
    for (int a = 0; a < 3; ++a) {
        const std::uint8_t u = l.Einheit[static_cast<std::size_t>(a)];
        Maske& s = stellen_[u][static_cast<std::size_t>(d)];
        s &= static_cast<Maske>(~(1u << l.Stelle[static_cast<std::size_t>(a)]));
        // Both directions matter: places 0x011 less position 4 leave 0x001, which sets the digit's
        // bit; losing position 0 too leaves 0, which clears it.
        if (EinBit(s)) einzeln_[u] |= ZifferBit(d);
        else einzeln_[u] &= static_cast<Maske>(~ZifferBit(d));
    }
}

Ziffern81 Gitter::Ziffern() const {
    Ziffern81 z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i - 1)] = ziffer_[static_cast<std::size_t>(i)];
    return z;
}

void Gitter::Setzen(int Zelle, int d) {
    const auto i = static_cast<std::size_t>(Zelle);
    // Without this a second placement would lower the empty counts twice.
    if (ziffer_[i] != 0) return;
    // Strikes d itself as well, so a placed digit no longer counts as a place in its units.
    for (int e = 1; e <= 9; ++e)
        if (kand_[i] & ZifferBit(e)) Streichen(Zelle, e);
    ziffer_[i] = static_cast<std::uint8_t>(d);
    --leer_;
    for (const std::uint8_t u : Lage[i].Einheit) --leerIn_[u];
    for (const std::uint8_t n : Nachbarn[i]) Streichen(n, d);
}

}  // namespace zahlino::logik
