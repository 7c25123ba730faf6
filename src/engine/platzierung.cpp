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

// The step reads the board once: every cell's bit from its caption, and in the same pass the
// masks of all 27 units (1 OR the bits of their cells) and the last empty cell of each unit in
// its scan order. Each unit's scan order (rows left to right, columns top to bottom, boxes row
// by row) visits its cells in increasing index, so the last empty cell seen in cell order is
// the unit's last in its own order. Rules 1 to 3 then only read these values. The masks of a
// unit that rule 1 or 2 would not have reached before firing hold what the later rule would
// store; nothing reads them before the next rebuild.
void Einheitenbilden(Formular& f) {
    int S[10], B[10], LS[10], LB[10];
    for (int u = 0; u <= 9; ++u) S[u] = B[u] = 1, LS[u] = LB[u] = 0;
    // Fully unrolled, every index below is a constant and the masks stay in registers.
#pragma GCC unroll 9
    for (int r = 1; r <= 9; ++r) {
        int Z = 1, LZ = 0;
#pragma GCC unroll 9
        for (int c = 1; c <= 9; ++c) {
            const int i = (r - 1) * 9 + c;
            const int b = 3 * ((r - 1) / 3) + (c - 1) / 3 + 1;
            const std::u16string& t = f.lblFeld[i].Caption;
            const unsigned d = t.size() == 1 ? static_cast<unsigned>(t[0] - u'0') : 0u;
            const int fb = d - 1u < 9u ? Bit[d] : 1;
            f.FeldBit[i] = static_cast<i16>(fb);
            Z |= fb;
            S[c] |= fb;
            B[b] |= fb;
            if (fb == 1) LZ = LS[c] = LB[b] = i;
        }
        f.Zeile[r] = static_cast<i16>(Z);
        f.LetzteLeereZeile[r] = static_cast<i16>(LZ);
    }
    for (int u = 1; u <= 9; ++u) {
        f.Spalte[u] = static_cast<i16>(S[u]);
        f.Block[u] = static_cast<i16>(B[u]);
        f.LetzteLeereSpalte[u] = static_cast<i16>(LS[u]);
        f.LetzteLeereBlock[u] = static_cast<i16>(LB[u]);
    }
}

// Every cell's candidates from the unit masks, as a rebuild computes them.
void MoeglichAusEinheiten(Formular& f) {
    f.Moeglich[0] = 0;
    for (int i = 1; i <= 81; ++i) {
        const Zellenlage l = Lage[i];
        f.Moeglich[i] = f.FeldBit[i] == 1
                            ? static_cast<i16>(Alle - (f.Ausschluss[i] | f.Block[l.Block] | f.Spalte[l.Spalte] | f.Zeile[l.Zeile]))
                            : i16{0};
    }
}

bool LetztesFeldZeile(Formular& f, Fund& fund) { return LetztesFeld(f.Zeile, f.LetzteLeereZeile, fund); }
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
