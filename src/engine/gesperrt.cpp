// Rules 8, 9, 16 and 17, locked candidates: a digit whose candidates in a unit all lie in one
// mini-line (the three cells where a box meets a row or a column) is struck from the crossing
// unit outside that mini-line. One cell loses one digit per step.
#include "engine/regeln.h"

namespace zahlino {

namespace {

// A unit of a rule: its three mini-lines, and for each the targets in scan order.
struct Sperreinheit {
    std::array<std::array<i16, 3>, 4> Linie{};  // [k 1..3][cell]
    std::array<std::array<i16, 6>, 4> Ziele{};  // [k 1..3][target]
};
using Sperrtabelle = std::array<Sperreinheit, 9>;  // units in the rule's order

// Rule 8: boxes 1..9; mini-line k is the box's k-th column; targets are that column's cells
// in rows 1..9 outside the box.
constexpr Sperrtabelle BlockSpalteTabelle = [] {
    Sperrtabelle t{};
    for (int b = 1; b <= 9; ++b) {
        const int R = 3 * ((b - 1) / 3), C = 3 * ((b - 1) % 3);
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < 3; ++j) t[b - 1].Linie[k][j] = static_cast<i16>(FeldVon(R + 1 + j, C + k));
            int n = 0;
            for (int r = 1; r <= 9; ++r)
                if (r <= R || r > R + 3) t[b - 1].Ziele[k][n++] = static_cast<i16>(FeldVon(r, C + k));
        }
    }
    return t;
}();

// Rule 9: boxes stack by stack, 1, 4, 7, 2, 5, 8, 3, 6, 9; mini-line k is the box's k-th row;
// targets are that row's cells in columns 1..9 outside the box.
constexpr Sperrtabelle BlockZeileTabelle = [] {
    Sperrtabelle t{};
    constexpr int Reihenfolge[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int n0 = 0; n0 < 9; ++n0) {
        const int b = Reihenfolge[n0];
        const int R = 3 * ((b - 1) / 3), C = 3 * ((b - 1) % 3);
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < 3; ++j) t[n0].Linie[k][j] = static_cast<i16>(FeldVon(R + k, C + 1 + j));
            int n = 0;
            for (int c = 1; c <= 9; ++c)
                if (c <= C || c > C + 3) t[n0].Ziele[k][n++] = static_cast<i16>(FeldVon(R + k, c));
        }
    }
    return t;
}();

// Rule 16: columns 1..9; mini-line k is the column's cells in band k; targets are the cells of
// box 3(k-1) + stack at BlockFeld positions 1..9, outside the column.
constexpr Sperrtabelle SpalteBlockTabelle = [] {
    Sperrtabelle t{};
    for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < 3; ++j) t[c - 1].Linie[k][j] = static_cast<i16>(FeldVon(3 * (k - 1) + 1 + j, c));
            const int b = 3 * (k - 1) + (c - 1) / 3 + 1;
            int n = 0;
            for (int p = 1; p <= 9; ++p)
                if (SpalteVon(BlockFeld[b][p]) != c) t[c - 1].Ziele[k][n++] = BlockFeld[b][p];
        }
    }
    return t;
}();

// Rule 17: rows 1..9; mini-line k is the row's cells in stack k; targets are the cells of box
// 3(band-1) + k at BlockFeld positions 1..9, outside the row.
constexpr Sperrtabelle ZeileBlockTabelle = [] {
    Sperrtabelle t{};
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < 3; ++j) t[r - 1].Linie[k][j] = static_cast<i16>(FeldVon(r, 3 * (k - 1) + 1 + j));
            const int b = 3 * ((r - 1) / 3) + k;
            int n = 0;
            for (int p = 1; p <= 9; ++p)
                if (ZeileVon(BlockFeld[b][p]) != r) t[r - 1].Ziele[k][n++] = BlockFeld[b][p];
        }
    }
    return t;
}();

// Units in order; within a unit the lowest mini-line k, then the lowest digit d confined to it
// that some target holds, then the first such target.
bool Gesperrt(Formular& f, const Sperrtabelle& t, Fund& fund) {
    const auto& M = f.Moeglich;
    for (const Sperreinheit& e : t) {
        int g[4];
        int einmal = 0, mehrmals = 0;
        for (int k = 1; k <= 3; ++k) {
            g[k] = M[e.Linie[k][0]] | M[e.Linie[k][1]] | M[e.Linie[k][2]];
            mehrmals |= einmal & g[k];
            einmal |= g[k];
        }
        const int allein = einmal & ~mehrmals;
        if (allein == 0) continue;
        for (int k = 1; k <= 3; ++k) {
            const int kand = g[k] & allein;
            if (kand == 0) continue;
            const auto& z = e.Ziele[k];
            const int außen = M[z[0]] | M[z[1]] | M[z[2]] | M[z[3]] | M[z[4]] | M[z[5]];
            const int x = kand & außen;
            if (x == 0) continue;
            const int d = NiedrigsteZiffer(x);
            for (const i16 T : z)
                if (M[T] & Bit[d]) {
                    fund = {T, Bit[d]};
                    return true;
                }
        }
    }
    return false;
}

}  // namespace

bool BlockAufSpalte(Formular& f, Fund& fund) { return Gesperrt(f, BlockSpalteTabelle, fund); }
bool BlockAufZeile(Formular& f, Fund& fund) { return Gesperrt(f, BlockZeileTabelle, fund); }
bool SpalteAufBlock(Formular& f, Fund& fund) { return Gesperrt(f, SpalteBlockTabelle, fund); }
bool ZeileAufBlock(Formular& f, Fund& fund) { return Gesperrt(f, ZeileBlockTabelle, fund); }

}  // namespace zahlino
