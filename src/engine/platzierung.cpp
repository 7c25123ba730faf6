// Rules 1 to 7, the placement rules. Rules 1 to 4 rebuild the unit masks and the candidate
// masks on the way, unit by unit, so that the later rules see a complete model.
#include "engine/regeln.h"

namespace zahlino {

namespace {

// Rules 1-3: a unit with one empty cell and one missing digit places that digit in the cell.
// Candidates and exclusions play no part: Setzen may refuse the digit.
bool LetztesFeld(const std::array<i16, 10>& Maske, const std::array<i16, 10>& Letzte, Fund& fund) {
    for (int u = 1; u <= 9; ++u) {
        const i16 m = Maske[u];
        if (m == Alle || Letzte[u] == 0) continue;
        i16 d;
        if (Formular::EineZiffer(static_cast<i16>(Alle - m), d)) {
            fund = {Letzte[u], d};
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

// Rule 1 builds the masks of all 27 units (1 OR the bits of their cells) and the last empty
// cell of each in its scan order, in one pass in cell order: each unit's scan order (rows left
// to right, columns top to bottom, boxes row by row) visits its cells in increasing index, so
// the last empty cell seen is the unit's last in its own order. Rules 2 and 3 read the same
// values. Units of a later rule that rule 1 computes early hold what that rule would store;
// nothing reads them before the next rebuild when rule 1 fires.
bool LetztesFeldZeile(Formular& f, Fund& fund) {
    int Z[10], S[10], B[10], LZ[10], LS[10], LB[10];
    for (int u = 0; u <= 9; ++u) Z[u] = S[u] = B[u] = 1, LZ[u] = LS[u] = LB[u] = 0;
    for (int r = 1, i = 1; r <= 9; ++r) {
        const int b0 = 3 * ((r - 1) / 3);
        for (int c = 1; c <= 9; ++c, ++i) {
            const int fb = f.FeldBit[i];
            const int b = b0 + (c - 1) / 3 + 1;
            Z[r] |= fb;
            S[c] |= fb;
            B[b] |= fb;
            if (fb == 1) LZ[r] = LS[c] = LB[b] = i;
        }
    }
    for (int u = 1; u <= 9; ++u) {
        f.Zeile[u] = static_cast<i16>(Z[u]);
        f.Spalte[u] = static_cast<i16>(S[u]);
        f.Block[u] = static_cast<i16>(B[u]);
        f.LetzteLeereZeile[u] = static_cast<i16>(LZ[u]);
        f.LetzteLeereSpalte[u] = static_cast<i16>(LS[u]);
        f.LetzteLeereBlock[u] = static_cast<i16>(LB[u]);
    }
    return LetztesFeld(f.Zeile, f.LetzteLeereZeile, fund);
}
bool LetztesFeldSpalte(Formular& f, Fund& fund) { return LetztesFeld(f.Spalte, f.LetzteLeereSpalte, fund); }
bool LetztesFeldBlock(Formular& f, Fund& fund) { return LetztesFeld(f.Block, f.LetzteLeereBlock, fund); }

bool NackterEinzelner(Formular& f, Fund& fund) {
    f.Moeglich.fill(0);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int i = (r - 1) * 9 + c;
            if (f.FeldBit[i] != 1) continue;
            const i16 G = static_cast<i16>(f.Ausschluss[i] | f.Block[Lage[i].Block] | f.Spalte[c] | f.Zeile[r]);
            f.Moeglich[i] = static_cast<i16>(Alle - G);
            if (G == Alle) continue;
            i16 d;
            if (Formular::EineZiffer(static_cast<i16>(Alle - G), d)) {
                fund = {static_cast<i16>(i), d};
                // Setzen's rebuild would give every later cell its candidates too; compute them
                // here so that it can skip the rebuild. In hint mode there is no rebuild, and the
                // later cells keep 0.
                if (f.Hinweismodus == 0)
                    for (int j = i + 1; j <= 81; ++j)
                        if (f.FeldBit[j] == 1) {
                            const Zellenlage l = Lage[j];
                            f.Moeglich[j] = static_cast<i16>(
                                Alle - (f.Ausschluss[j] | f.Block[l.Block] | f.Spalte[l.Spalte] | f.Zeile[l.Zeile]));
                        }
                return true;
            }
        }
    return false;
}

bool VersteckterZeile(Formular& f, Fund& fund) { return Versteckter(f, Zeilenart, fund); }
bool VersteckterSpalte(Formular& f, Fund& fund) { return Versteckter(f, Spaltenart, fund); }
bool VersteckterBlock(Formular& f, Fund& fund) { return Versteckter(f, Blockart, fund); }

}  // namespace zahlino
