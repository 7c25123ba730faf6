// Rules 18 and 19, the X-Wing: a digit that is a candidate in exactly two cells of each of two
// rows, in the same two columns, is struck from the other cells of those columns (rule 18);
// rule 19 is the same with rows and columns exchanged. One cell per step.
#include <algorithm>

#include "engine/regeln.h"

namespace zahlino {

namespace {

// Base lines L1 = 1..8, digits d = 1..9 with exactly two places in L1, second base lines
// L2 = L1+1..9 with d in exactly the same two places; then the target scan: every other line
// in order, first at place P1, then at P2. A line's places of d are the positions of the
// board's Orte, which count across the line from 0.
template <Einheitsart Basis, Einheitsart Quer>
bool XWing(const Brett& b, Fund& fund) {
    // Only a digit with exactly two places in two base lines can make one.
    const std::array<i16, 16> Zwei = b.ZweiOrteAller(Basis);
    unsigned einmal = 0, mehrmals = 0;
    for (int L = 0; L < 9; ++L) {
        const auto z = static_cast<unsigned>(static_cast<std::uint16_t>(Zwei[static_cast<std::size_t>(L)]));
        mehrmals |= einmal & z;
        einmal |= z;
    }
    if (mehrmals == 0) return false;
    // A line's places of d matter only where d has exactly two of them: a line with another
    // number of places can neither start an X-Wing nor match the two places of its first line.
    // So the places are looked up only for the digits with two places in two lines or more,
    // each digit's in all nine lines at once.
    std::array<std::array<std::uint16_t, 16>, 10> Tafel;  // [digit][line - 1]: the places, where read
    for (unsigned m = mehrmals; m != 0; m = OhneNiedrigstes(m)) {
        const int d = NiedrigstesBit(m);
        Tafel[static_cast<std::size_t>(d)] = b.OrteAller(Basis, d);
    }
    auto Zweimal = [&Zwei, mehrmals](int L, int d) {
        return ((static_cast<unsigned>(static_cast<std::uint16_t>(Zwei[static_cast<std::size_t>(L - 1)])) & mehrmals) >> d) & 1u;
    };
    auto Orte = [&Tafel](int L, int d) -> unsigned { return Tafel[static_cast<std::size_t>(d)][static_cast<std::size_t>(L - 1)]; };
    for (int L1 = 1; L1 <= 8; ++L1)
        // The digits of L1 in increasing order, only those with two places there.
        for (unsigned m = static_cast<unsigned>(static_cast<std::uint16_t>(Zwei[static_cast<std::size_t>(L1 - 1)])) & mehrmals;
             m != 0; m = OhneNiedrigstes(m)) {
            const int d = NiedrigstesBit(m);
            const unsigned a = Orte(L1, d);
            for (int L2 = L1 + 1; L2 <= 9; ++L2) {
                if (!Zweimal(L2, d) || Orte(L2, d) != a) continue;
                const int P1 = NiedrigstesBit(a) + 1;
                const int P2 = NiedrigstesBit(OhneNiedrigstes(a)) + 1;
                for (int L = 1; L <= 9; ++L) {
                    if (L == L1 || L == L2) continue;
                    for (const int P : {P1, P2}) {
                        const int T = Einheit[EinheitVon(Basis, L)][P - 1];
                        if ((b.Kandidaten(T) & Bit[d]) == 0) continue;
                        fund.Pos = static_cast<i16>(T);
                        fund.Wert = Bit[d];
                        fund.Grund.Einheiten = {static_cast<std::uint8_t>(EinheitVon(Basis, L1)),
                                                static_cast<std::uint8_t>(EinheitVon(Basis, L2)),
                                                static_cast<std::uint8_t>(EinheitVon(Quer, P1)),
                                                static_cast<std::uint8_t>(EinheitVon(Quer, P2))};
                        fund.Grund.Felder = {Einheit[EinheitVon(Basis, L1)][P1 - 1], Einheit[EinheitVon(Basis, L1)][P2 - 1],
                                             Einheit[EinheitVon(Basis, L2)][P1 - 1], Einheit[EinheitVon(Basis, L2)][P2 - 1]};
                        std::sort(fund.Grund.Felder.begin(), fund.Grund.Felder.end());
                        fund.Grund.Ziffern = Bit[d];
                        return true;
                    }
                }
            }
        }
    return false;
}

}  // namespace

bool XWingZeilen(const Brett& b, Fund& fund) { return XWing<Einheitsart::Zeile, Einheitsart::Spalte>(b, fund); }
bool XWingSpalten(const Brett& b, Fund& fund) { return XWing<Einheitsart::Spalte, Einheitsart::Zeile>(b, fund); }

}  // namespace zahlino
