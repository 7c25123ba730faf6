// Keeping the board's model: every write changes only what it must, and Neuaufbau builds the
// same model the long way.
#include "model/brett.h"

#include <cstring>

namespace zahlino {

Brett::Brett() {
    static const Brett Leer = [] {
        Brett b(Roh{});
        b.Neuaufbau();
        return b;
    }();
    *this = Leer;
}

i16 Brett::Berechnet(int i) const {
    if (ziffer_[i] != 0) return 0;
    const Zellenlage& l = Lage[i];
    const int G = maske_[l.Einheit[0]] | maske_[l.Einheit[1]] | maske_[l.Einheit[2]];
    return static_cast<i16>((Alle & ~G) & (aus_[i] ^ Alle));
}

// Digit d gains or loses its place p in unit u.
// A cell's candidates change: its entries in the three views follow.
inline void Brett::KandidatenSetzen(int i, i16 neu) {
    kand_[i] = neu;
    const auto& o = Quer[i];
    quer_[o[0]] = neu;
    quer_[144 + o[1]] = neu;
    quer_[288 + o[2]] = neu;
    einzeln_[i] = EinBit(static_cast<std::uint16_t>(neu));
}

Feldmenge Brett::EinzelneFelder() const {
    Feldmenge m;
    for (int i = 1; i <= 81; ++i) m.setzen(i, einzeln_[i] != 0);
    return m;
}

// Eight cells at a time: the first non-zero byte of the first non-zero word.
int Brett::ErstesEinzelnes() const {
    for (int w = 0; w < 11; ++w) {
        std::uint64_t x;
        std::memcpy(&x, einzeln_.data() + 8 * w, sizeof x);
        if (x != 0) return 8 * w + std::countr_zero(x) / 8;
    }
    return 0;
}

// One pass over the nine positions with the nine units side by side: a digit seen again at a
// later position moves from "once" to "more than once".
std::array<i16, 16> Brett::EinzigeOrteAller(Einheitsart Art) const {
    using Zeile16 = i16 __attribute__((vector_size(32)));
    const i16* v = quer_.data() + 144 * static_cast<int>(Art);
    Zeile16 einmal{}, mehrmals{};
    for (int p = 0; p < 9; ++p) {
        Zeile16 m;
        std::memcpy(&m, v + 16 * p, sizeof m);
        mehrmals |= einmal & m;
        einmal |= m;
    }
    const Zeile16 h = einmal & ~mehrmals;
    std::array<i16, 16> r;
    std::memcpy(r.data(), &h, sizeof h);
    return r;
}

// The two unit sets after a change of unit u's mask or empty cells.
inline void Brett::EinheitNachtragen(int u) {
    const std::uint32_t b = 1u << u;
    einer_ = EinBit(static_cast<unsigned>(Alle & ~maske_[u])) ? einer_ | b : einer_ & ~b;
    offen_ = leer_[u] != 0 ? offen_ | b : offen_ & ~b;
}

void Brett::Beschriften(int i, Beschriftung b) {
    caption_[i] = b;
    const int alt = ziffer_[i], neu = b.ZifferWert();
    if (alt == neu) return;
    ziffer_[i] = static_cast<std::uint8_t>(neu);
    const Zellenlage& l = Lage[i];
    for (int k = 0; k < 3; ++k) {
        const int u = l.Einheit[k];
        if (alt != 0 && --zahl_[u][alt] == 0) maske_[u] = static_cast<i16>(maske_[u] & ~Bit[alt]);
        if (neu != 0 && zahl_[u][neu]++ == 0) maske_[u] = static_cast<i16>(maske_[u] | Bit[neu]);
        const auto p = static_cast<std::uint16_t>(1u << l.Stelle[k]);
        leer_[u] = neu == 0 ? static_cast<std::uint16_t>(leer_[u] | p) : static_cast<std::uint16_t>(leer_[u] & ~p);
        EinheitNachtragen(u);
    }
    leerfelder_.setzen(i, neu == 0);
    KandidatenSetzen(i, Berechnet(i));
    if (alt == 0) {
        // A digit joins three units that lacked nothing else: its neighbours only lose it.
        const i16 weg = Bit[neu];
        for (const std::uint8_t j : Nachbarn[i]) KandidatenSetzen(j, static_cast<i16>(kand_[j] & ~weg));
    } else {
        for (const std::uint8_t j : Nachbarn[i]) KandidatenSetzen(j, Berechnet(j));
    }
}

void Brett::AusschlussSetzen(int i, i16 Maske) {
    aus_[i] = Maske;
    KandidatenSetzen(i, Berechnet(i));
}

void Brett::Übernehmen(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    caption_ = Captions;
    aus_ = Ausschlüsse;
    caption_[0] = {};
    aus_[0] = 0;
    Neuaufbau();
}

void Brett::Neuaufbau() {
    ziffer_.fill(0);
    kand_.fill(0);
    maske_.fill(1);
    leer_.fill(0);
    for (auto& z : zahl_) z.fill(0);
    quer_.fill(0);
    leerfelder_ = {};
    einzeln_.fill(0);
    for (int i = 1; i <= 81; ++i) {
        const int d = caption_[i].ZifferWert();
        ziffer_[i] = static_cast<std::uint8_t>(d);
        const Zellenlage& l = Lage[i];
        for (int k = 0; k < 3; ++k) {
            const int u = l.Einheit[k];
            if (d != 0) {
                ++zahl_[u][d];
                maske_[u] = static_cast<i16>(maske_[u] | Bit[d]);
            } else {
                leer_[u] = static_cast<std::uint16_t>(leer_[u] | (1u << l.Stelle[k]));
            }
        }
        leerfelder_.setzen(i, d == 0);
    }
    einer_ = offen_ = 0;
    for (int u = 0; u < 27; ++u) EinheitNachtragen(u);
    for (int i = 1; i <= 81; ++i) KandidatenSetzen(i, Berechnet(i));
    // Each unit's places per digit: its nine candidate masks, turned on their side.
}

Brett Brett::Neuaufbau(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    Brett b;
    b.Übernehmen(Captions, Ausschlüsse);
    return b;
}

bool Brett::Stimmig() const { return *this == Neuaufbau(caption_, aus_); }

}  // namespace zahlino
