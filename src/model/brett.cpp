// Keeping the board's model: every write changes only what it must, and Neuaufbau builds the
// same model the long way.
#include "model/brett.h"

namespace zahlino {

i16 Brett::Berechnet(int i) const {
    if (ziffer_[i] != 0) return 0;
    const Zellenlage& l = Lage[i];
    const int G = maske_[l.Einheit[0]] | maske_[l.Einheit[1]] | maske_[l.Einheit[2]];
    return static_cast<i16>((Alle & ~G) & (aus_[i] ^ Alle));
}

// A cell's candidates change: the position masks of its three units follow bit by bit.
void Brett::KandidatenSetzen(int i, i16 neu) {
    const i16 alt = kand_[i];
    if (alt == neu) return;
    kand_[i] = neu;
    const Zellenlage& l = Lage[i];
    for (unsigned x = static_cast<std::uint16_t>(alt ^ neu); x != 0; x = OhneNiedrigstes(x)) {
        const int d = NiedrigstesBit(x);
        for (int k = 0; k < 3; ++k) orte_[l.Einheit[k]][d] ^= static_cast<std::uint16_t>(1u << l.Stelle[k]);
    }
    einzeln_.setzen(i, EinBit(static_cast<std::uint16_t>(neu)));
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
    }
    leerfelder_.setzen(i, neu == 0);
    KandidatenSetzen(i, Berechnet(i));
    if (alt == 0) {
        // A digit joins three units that lacked nothing else: its neighbours only lose it.
        const i16 weg = Bit[neu];
        for (const std::uint8_t j : Nachbarn[i])
            if (kand_[j] & weg) KandidatenSetzen(j, static_cast<i16>(kand_[j] & ~weg));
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
    for (auto& o : orte_) o.fill(0);
    leerfelder_ = {};
    einzeln_ = {};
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
    for (int i = 1; i <= 81; ++i) KandidatenSetzen(i, Berechnet(i));
}

Brett Brett::Neuaufbau(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    Brett b;
    b.Übernehmen(Captions, Ausschlüsse);
    return b;
}

bool Brett::Stimmig() const { return *this == Neuaufbau(caption_, aus_); }

}  // namespace zahlino
