// Rules 18 and 19, the X-Wing: a digit that is a candidate in exactly two cells of each of two
// rows, in the same two columns, is struck from the other cells of those columns (rule 18);
// rule 19 is the same with rows and columns exchanged. One cell per step.
#include "engine/regeln.h"

namespace zahlino {

namespace {

// Lage[L][d]: the cross positions (bit x-1 for position x) at which line L has candidate d.
using Lagen = std::array<std::array<std::uint16_t, 10>, 10>;

// Lines L1 = 1..8 (outer), digits d = 1..9 with exactly two places in L1, second lines
// L2 = L1+1..9 with d in exactly the same two places; then the target scan: every other line
// in order, first at P1, then at P2.
template <bool Zeilen>
bool XWing(Formular& f, Fund& fund) {
    Lagen lage{};
    for (int i = 1; i <= 81; ++i) {
        unsigned m = static_cast<std::uint16_t>(f.Moeglich[i]);
        if (m == 0) continue;
        const int L = Zeilen ? ZeileVon(i) : SpalteVon(i);
        const std::uint16_t x = static_cast<std::uint16_t>(1u << ((Zeilen ? SpalteVon(i) : ZeileVon(i)) - 1));
        while (m) {
            const int d = __builtin_ctz(m);
            lage[L][d] |= x;
            m &= m - 1;
        }
    }
    for (int L1 = 1; L1 <= 8; ++L1)
        for (int d = 1; d <= 9; ++d) {
            const unsigned a = lage[L1][d];
            if (Bitzahl[a] != 2) continue;
            for (int L2 = L1 + 1; L2 <= 9; ++L2) {
                if (lage[L2][d] != a) continue;
                const int P1 = __builtin_ctz(a) + 1;
                const int P2 = __builtin_ctz(a & (a - 1)) + 1;
                for (int L = 1; L <= 9; ++L) {
                    if (L == L1 || L == L2) continue;
                    for (const int P : {P1, P2}) {
                        const int T = Zeilen ? FeldVon(L, P) : FeldVon(P, L);
                        if (f.Moeglich[T] & Bit[d]) {
                            fund = {static_cast<i16>(T), Bit[d]};
                            return true;
                        }
                    }
                }
            }
        }
    return false;
}

}  // namespace

bool XWingZeilen(Formular& f, Fund& fund) { return XWing<true>(f, fund); }
bool XWingSpalten(Formular& f, Fund& fund) { return XWing<false>(f, fund); }

}  // namespace zahlino
