// Keeping the board's model: every write changes only what it must, and Neuaufbau builds the
// same model the long way.
#include "model/brett.h"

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
// The places of digit d in unit u become o; the digits with one place follow.
inline void Brett::OrteSetzen(int u, int d, std::uint16_t o) {
    orte_[u][d] = o;
    einzig_[u] = static_cast<i16>((einzig_[u] & ~Bit[d]) | (static_cast<int>(Bitzahl(o) == 1) << d));
}

// Digit d gains or loses its place p in unit u.
inline void Brett::OrtUmschalten(int u, int d, int p) {
    OrteSetzen(u, d, static_cast<std::uint16_t>(orte_[u][d] ^ (1u << p)));
}

// A cell's candidates change: the places of its three units follow bit by bit.
void Brett::KandidatenSetzen(int i, i16 neu) {
    const i16 alt = kand_[i];
    if (alt == neu) return;
    kand_[i] = neu;
    const Zellenlage& l = Lage[i];
    for (unsigned x = static_cast<std::uint16_t>(alt ^ neu); x != 0; x = OhneNiedrigstes(x)) {
        const int d = NiedrigstesBit(x);
        for (int k = 0; k < 3; ++k) OrtUmschalten(l.Einheit[k], d, l.Stelle[k]);
    }
    einzeln_.setzen(i, EinBit(static_cast<std::uint16_t>(neu)));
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
        // A digit joins three units that lacked nothing else: its neighbours only lose it. In
        // the cell's own units no place of it is left; elsewhere each neighbour's place goes.
        const i16 weg = Bit[neu];
        for (int k = 0; k < 3; ++k) OrteSetzen(l.Einheit[k], neu, 0);
        for (const Nachbarort& n : NachbarOrte[i]) {
            const i16 k = kand_[n.Feld];
            if ((k & weg) == 0) continue;
            kand_[n.Feld] = static_cast<i16>(k & ~weg);
            einzeln_.setzen(n.Feld, EinBit(static_cast<std::uint16_t>(k & ~weg)));
            for (int e = 0; e < n.Anzahl; ++e) OrtUmschalten(n.Einheit[e], neu, n.Stelle[e]);
        }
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
    einzig_.fill(0);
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
    einer_ = offen_ = 0;
    for (int u = 0; u < 27; ++u) EinheitNachtragen(u);
    for (int i = 1; i <= 81; ++i) {
        const i16 k = Berechnet(i);
        kand_[i] = k;
        einzeln_.setzen(i, EinBit(static_cast<std::uint16_t>(k)));
    }
    // Each unit's places per digit: its nine candidate masks, turned on their side.
    // Positions 0..7 and digits 1..8 form an 8x8 bit matrix, one byte per position, which is
    // transposed in a 64-bit word; position 8 and digit 9 are added by hand.
    for (int u = 0; u < 27; ++u) {
        const auto& e = Einheit[u];
        std::uint64_t x = 0;
        unsigned neun = 0;
        for (int p = 0; p < 8; ++p) {
            const auto m = static_cast<unsigned>(kand_[e[p]]);
            x |= static_cast<std::uint64_t>((m >> 1) & 0xFFu) << (8 * p);
            neun |= ((m >> 9) & 1u) << p;
        }
        std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
        x = x ^ t ^ (t << 7);
        t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
        x = x ^ t ^ (t << 14);
        t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
        x = x ^ t ^ (t << 28);
        const auto letzte = static_cast<unsigned>(kand_[e[8]]);
        unsigned h = 0;
        for (int d = 1; d <= 9; ++d) {
            const unsigned acht = d <= 8 ? static_cast<unsigned>((x >> (8 * (d - 1))) & 0xFFu) : neun;
            const unsigned o = acht | (((letzte >> d) & 1u) << 8);
            orte_[u][d] = static_cast<std::uint16_t>(o);
            h |= static_cast<unsigned>(Bitzahl(o) == 1) << d;
        }
        einzig_[u] = static_cast<i16>(h);
    }
}

Brett Brett::Neuaufbau(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    Brett b;
    b.Übernehmen(Captions, Ausschlüsse);
    return b;
}

bool Brett::Stimmig() const { return *this == Neuaufbau(caption_, aus_); }

}  // namespace zahlino
