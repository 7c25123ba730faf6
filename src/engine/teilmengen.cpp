// Rules 10 to 15, naked pairs and triples: two cells of a unit with the same two candidates, or
// three cells with two or three candidates each and three digits together, take those digits
// from the unit's other cells. One cell per step. A pair or triple that holds every digit the
// unit misses is passed over: it cannot take anything from the other cells.
#include "engine/regeln.h"

namespace zahlino {

namespace {

unsigned M(const Brett& b, int i) { return static_cast<unsigned>(b.Kandidaten(i)); }

// The first other cell of the unit, in position order, that shares a digit with S.
bool Ziel(const Brett& b, int u, unsigned S, unsigned Muster, Fund& fund) {
    for (int p = 0; p < 9; ++p) {
        if (Muster & (1u << p)) continue;
        const int i = Einheit[u][p];
        const unsigned m = M(b, i);
        if (m & S) {
            fund.Pos = static_cast<i16>(i);
            fund.Wert = static_cast<i16>(S & m);
            fund.Grund.Einheiten[0] = static_cast<std::uint8_t>(u);
            fund.Grund.Ziffern = static_cast<i16>(S);
            int n = 0;
            for (unsigned x = Muster; x != 0; x = OhneNiedrigstes(x)) fund.Grund.Felder[n++] = Einheit[u][NiedrigstesBit(x)];
            return true;
        }
    }
    return false;
}

// Pairs (h, j), h < j, in position order; only cells with two candidates take part, so the
// enumeration runs over those positions alone, which keeps the lexicographic order.
bool Paar(const Brett& b, Einheitsart Art, Fund& fund) {
    const std::array<std::uint16_t, 16> Zweier = b.ZweierStellen(Art);
    for (int n = 1; n <= 9; ++n) {
        const unsigned Stellen = Zweier[static_cast<std::size_t>(n - 1)];
        if (Bitzahl(Stellen) < 2) continue;
        const int u = EinheitVon(Art, n);
        int q[9], k = 0;
        for (unsigned x = Stellen; x != 0; x = OhneNiedrigstes(x)) q[k++] = NiedrigstesBit(x);
        const unsigned fehlend = static_cast<unsigned>(Alle & ~b.Maske(u));
        for (int x = 0; x < k - 1; ++x)
            for (int y = x + 1; y < k; ++y) {
                const unsigned S = M(b, Einheit[u][q[x]]);
                if (M(b, Einheit[u][q[y]]) != S || S == fehlend) continue;
                if (Ziel(b, u, S, (1u << q[x]) | (1u << q[y]), fund)) return true;
            }
    }
    return false;
}

// Triples (h, i, j), h < i < j, over the cells with two or three candidates.
bool Tripel(const Brett& b, Einheitsart Art, Fund& fund) {
    const std::array<std::uint16_t, 16> ZweiDrei = b.ZweiDreiStellen(Art);
    for (int n = 1; n <= 9; ++n) {
        const unsigned Stellen = ZweiDrei[static_cast<std::size_t>(n - 1)];
        if (Bitzahl(Stellen) < 3) continue;
        const int u = EinheitVon(Art, n);
        int q[9], k = 0;
        for (unsigned x = Stellen; x != 0; x = OhneNiedrigstes(x)) q[k++] = NiedrigstesBit(x);
        const unsigned fehlend = static_cast<unsigned>(Alle & ~b.Maske(u));
        for (int x = 0; x < k - 2; ++x)
            for (int y = x + 1; y < k - 1; ++y) {
                const unsigned xy = M(b, Einheit[u][q[x]]) | M(b, Einheit[u][q[y]]);
                if (Ziffernzahl(xy) > 3) continue;  // no third cell can bring it back to three
                for (int z = y + 1; z < k; ++z) {
                    const unsigned S = xy | M(b, Einheit[u][q[z]]);
                    if (Ziffernzahl(S) != 3 || S == fehlend) continue;
                    if (Ziel(b, u, S, (1u << q[x]) | (1u << q[y]) | (1u << q[z]), fund)) return true;
                }
            }
    }
    return false;
}

}  // namespace

bool PaarSpalte(const Brett& b, Fund& fund) { return Paar(b, Einheitsart::Spalte, fund); }
bool PaarZeile(const Brett& b, Fund& fund) { return Paar(b, Einheitsart::Zeile, fund); }
bool PaarBlock(const Brett& b, Fund& fund) { return Paar(b, Einheitsart::Block, fund); }
bool TripelSpalte(const Brett& b, Fund& fund) { return Tripel(b, Einheitsart::Spalte, fund); }
bool TripelZeile(const Brett& b, Fund& fund) { return Tripel(b, Einheitsart::Zeile, fund); }
bool TripelBlock(const Brett& b, Fund& fund) { return Tripel(b, Einheitsart::Block, fund); }

}  // namespace zahlino
