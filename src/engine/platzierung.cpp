// Rules 1 to 7, the placement rules. Rules 1 to 4 rebuild the unit masks and the candidate
// masks on the way, unit by unit, so that the later rules see a complete model.
#include "engine/regeln.h"

namespace zahlino {

namespace {

// Rules 1-3: the unit's mask and its last empty cell; fires for one empty cell and one missing
// digit. Candidates and exclusions play no part: Setzen may refuse the digit.
bool LetztesFeld(Formular& f, int Art, std::array<i16, 10>& Maske, Fund& fund) {
    for (int u = 1; u <= 9; ++u) {
        i16 m = 1;
        i16 Ziel = 0;
        for (int p = 1; p <= 9; ++p) {
            const i16 i = Einheit[Art][u][p];
            m |= f.FeldBit[i];
            if (f.FeldBit[i] == 1) Ziel = i;
        }
        Maske[u] = m;
        if (m == Alle || Ziel == 0) continue;
        i16 d;
        if (Formular::EineZiffer(static_cast<i16>(Alle - m), d)) {
            fund = {Ziel, d};
            return true;
        }
    }
    return false;
}

// Rules 5-7: a digit that is a candidate in exactly one cell of the unit.
bool Versteckter(Formular& f, int Art, Fund& fund) {
    for (int u = 1; u <= 9; ++u) {
        const auto& e = Einheit[Art][u];
        int einmal = 0, mehrmals = 0;
        for (int p = 1; p <= 9; ++p) {
            const int m = f.Moeglich[e[p]];
            mehrmals |= einmal & m;
            einmal |= m;
        }
        const int h = einmal & ~mehrmals;
        if (h == 0) continue;
        for (int p = 1; p <= 9; ++p) {
            const int m = f.Moeglich[e[p]];
            if ((m & h) == 0) continue;
            i16 d;
            if (Formular::EineZiffer(static_cast<i16>(m & h), d)) {
                fund = {e[p], d};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool LetztesFeldZeile(Formular& f, Fund& fund) { return LetztesFeld(f, Zeilenart, f.Zeile, fund); }
bool LetztesFeldSpalte(Formular& f, Fund& fund) { return LetztesFeld(f, Spaltenart, f.Spalte, fund); }

// Boxes by band start R (outer) and stack start C (inner), which is box order 1..9, each box row
// by row: the same cells in the same order as the box's BlockFeld positions.
bool LetztesFeldBlock(Formular& f, Fund& fund) { return LetztesFeld(f, Blockart, f.Block, fund); }

bool NackterEinzelner(Formular& f, Fund& fund) {
    f.Moeglich.fill(0);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int i = (r - 1) * 9 + c;
            if (f.FeldBit[i] != 1) continue;
            const i16 G = static_cast<i16>(f.Ausschluss[i] | f.Block[BlockVon(i)] | f.Spalte[c] | f.Zeile[r]);
            f.Moeglich[i] = static_cast<i16>(Alle - G);
            if (G == Alle) continue;
            i16 d;
            if (Formular::EineZiffer(static_cast<i16>(Alle - G), d)) {
                fund = {static_cast<i16>(i), d};
                return true;
            }
        }
    return false;
}

bool VersteckterZeile(Formular& f, Fund& fund) { return Versteckter(f, Zeilenart, fund); }
bool VersteckterSpalte(Formular& f, Fund& fund) { return Versteckter(f, Spaltenart, fund); }
bool VersteckterBlock(Formular& f, Fund& fund) { return Versteckter(f, Blockart, fund); }

}  // namespace zahlino
