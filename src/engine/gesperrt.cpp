// Rules 8, 9, 16 and 17, locked candidates: a digit whose candidates in a unit all lie in one
// mini-line (the three cells where a box meets a row or a column) is struck from the crossing
// unit outside that mini-line. One cell loses one digit per step.
#include "engine/regeln.h"

namespace zahlino {

namespace {

// A unit of a rule: its three mini-lines, each with the crossing unit and the targets in scan
// order (the crossing unit's cells outside the mini-line).
struct Sperreinheit {
    std::uint8_t Einheit = 0;                     // the unit that is scanned (0..26)
    std::array<std::uint8_t, 3> Kreuz{};          // crossing unit of mini-line k (0..2)
    std::array<std::array<std::uint8_t, 3>, 3> Linie{};  // [k][cell], cells in increasing order
    std::array<std::array<std::uint8_t, 6>, 3> Ziele{};  // [k][target]
    // Where the board's Minilinien hold the candidates of mini-line k, and of the two
    // mini-lines that its targets make up.
    std::array<std::uint8_t, 3> LinienOrt{};
    std::array<std::array<std::uint8_t, 2>, 3> ZielOrte{};
};
using Sperrtabelle = std::array<Sperreinheit, 9>;  // units in the rule's order

// The place in Brett::Minilinien of the mini-line through cell i: along its column, or along its
// row.
constexpr int Minilinienort(int i, bool Spalte) {
    const int r = ZeileVon(i) - 1, c = SpalteVon(i) - 1;
    return Spalte ? 16 * (r / 3) + c : 48 + 16 * (c / 3) + r;
}

// Fills in the places of the mini-lines of a table whose lines and targets are set. The targets
// of a mini-line are always two whole mini-lines of the same direction.
constexpr Sperrtabelle MitOrten(Sperrtabelle t) {
    for (Sperreinheit& e : t)
        for (std::size_t k = 0; k < 3; ++k) {
            const bool Spalte = SpalteVon(e.Linie[k][0]) == SpalteVon(e.Linie[k][1]);
            e.LinienOrt[k] = static_cast<std::uint8_t>(Minilinienort(e.Linie[k][0], Spalte));
            int n = 0;
            for (const std::uint8_t z : e.Ziele[k]) {
                const int o = Minilinienort(z, Spalte);
                if (n > 0 && e.ZielOrte[k][0] == o) continue;
                if (n > 1 && e.ZielOrte[k][1] == o) continue;
                if (n == 2) throw "targets outside two mini-lines";
                e.ZielOrte[k][static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(o);
            }
            if (n != 2) throw "targets outside two mini-lines";
        }
    return t;
}

constexpr std::uint8_t E(Einheitsart a, int n) { return static_cast<std::uint8_t>(EinheitVon(a, n)); }
constexpr std::uint8_t F(int i) { return static_cast<std::uint8_t>(i); }

// Rule 8: boxes 1..9; mini-line k is the box's k-th column; targets are that column's cells
// in rows 1..9 outside the box.
constexpr Sperrtabelle BlockSpalteTabelle = MitOrten([] {
    Sperrtabelle t{};
    for (int b = 1; b <= 9; ++b) {
        const int R = 3 * ((b - 1) / 3), C = 3 * ((b - 1) % 3);
        t[b - 1].Einheit = E(Einheitsart::Block, b);
        for (int k = 0; k < 3; ++k) {
            t[b - 1].Kreuz[k] = E(Einheitsart::Spalte, C + k + 1);
            for (int j = 0; j < 3; ++j) t[b - 1].Linie[k][j] = F(FeldVon(R + 1 + j, C + k + 1));
            int n = 0;
            for (int r = 1; r <= 9; ++r)
                if (r <= R || r > R + 3) t[b - 1].Ziele[k][n++] = F(FeldVon(r, C + k + 1));
        }
    }
    return t;
}());

// Rule 9: boxes stack by stack, 1, 4, 7, 2, 5, 8, 3, 6, 9; mini-line k is the box's k-th row;
// targets are that row's cells in columns 1..9 outside the box.
constexpr Sperrtabelle BlockZeileTabelle = MitOrten([] {
    Sperrtabelle t{};
    constexpr int Reihenfolge[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int n0 = 0; n0 < 9; ++n0) {
        const int b = Reihenfolge[n0];
        const int R = 3 * ((b - 1) / 3), C = 3 * ((b - 1) % 3);
        t[n0].Einheit = E(Einheitsart::Block, b);
        for (int k = 0; k < 3; ++k) {
            t[n0].Kreuz[k] = E(Einheitsart::Zeile, R + k + 1);
            for (int j = 0; j < 3; ++j) t[n0].Linie[k][j] = F(FeldVon(R + k + 1, C + 1 + j));
            int n = 0;
            for (int c = 1; c <= 9; ++c)
                if (c <= C || c > C + 3) t[n0].Ziele[k][n++] = F(FeldVon(R + k + 1, c));
        }
    }
    return t;
}());

// Rule 16: columns 1..9; mini-line k is the column's cells in band k; targets are the cells of
// the box there, by box position, outside the column.
constexpr Sperrtabelle SpalteBlockTabelle = MitOrten([] {
    Sperrtabelle t{};
    for (int c = 1; c <= 9; ++c) {
        t[c - 1].Einheit = E(Einheitsart::Spalte, c);
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j) t[c - 1].Linie[k][j] = F(FeldVon(3 * k + 1 + j, c));
            const int b = 3 * k + (c - 1) / 3 + 1;
            t[c - 1].Kreuz[k] = E(Einheitsart::Block, b);
            int n = 0;
            for (int p = 1; p <= 9; ++p)
                if (SpalteVon(BlockFeld[b][p]) != c) t[c - 1].Ziele[k][n++] = F(BlockFeld[b][p]);
        }
    }
    return t;
}());

// Rule 17: rows 1..9; mini-line k is the row's cells in stack k; targets are the cells of the
// box there, by box position, outside the row.
constexpr Sperrtabelle ZeileBlockTabelle = MitOrten([] {
    Sperrtabelle t{};
    for (int r = 1; r <= 9; ++r) {
        t[r - 1].Einheit = E(Einheitsart::Zeile, r);
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j) t[r - 1].Linie[k][j] = F(FeldVon(r, 3 * k + 1 + j));
            const int b = 3 * ((r - 1) / 3) + k + 1;
            t[r - 1].Kreuz[k] = E(Einheitsart::Block, b);
            int n = 0;
            for (int p = 1; p <= 9; ++p)
                if (ZeileVon(BlockFeld[b][p]) != r) t[r - 1].Ziele[k][n++] = F(BlockFeld[b][p]);
        }
    }
    return t;
}());

// Units in order; within a unit the lowest mini-line k, then the lowest digit d confined to it
// that some target holds, then the first such target.
bool Gesperrt(const Brett& b, const Sperrtabelle& t, Fund& fund) {
    auto M = [&b](int i) { return static_cast<unsigned>(b.Kandidaten(i)); };
    // The candidates of every mini-line at once; a line's and its targets' are read from there.
    const Brett::Minilinientafel L = b.Minilinien();
    auto ML = [&L](int o) { return static_cast<unsigned>(static_cast<std::uint16_t>(L[static_cast<std::size_t>(o)])); };
    for (const Sperreinheit& e : t) {
        unsigned g[3];
        unsigned einmal = 0, mehrmals = 0;
        for (int k = 0; k < 3; ++k) {
            g[k] = ML(e.LinienOrt[k]);
            mehrmals |= einmal & g[k];
            einmal |= g[k];
        }
        const unsigned allein = einmal & ~mehrmals;
        if (allein == 0) continue;
        for (int k = 0; k < 3; ++k) {
            const unsigned kand = g[k] & allein;
            if (kand == 0) continue;
            const auto& z = e.Ziele[k];
            const unsigned außen = ML(e.ZielOrte[k][0]) | ML(e.ZielOrte[k][1]);
            const unsigned x = kand & außen;
            if (x == 0) continue;
            const int d = NiedrigstesBit(x);
            for (const std::uint8_t T : z)
                if (M(T) & Bit[d]) {
                    fund.Pos = T;
                    fund.Wert = Bit[d];
                    fund.Grund.Einheiten[0] = e.Einheit;
                    fund.Grund.Einheiten[1] = e.Kreuz[k];
                    fund.Grund.Ziffern = Bit[d];
                    int n = 0;
                    for (const std::uint8_t i : e.Linie[k])
                        if (M(i) & Bit[d]) fund.Grund.Felder[n++] = i;
                    return true;
                }
        }
    }
    return false;
}

}  // namespace

bool BlockAufSpalte(const Brett& b, Fund& fund) { return Gesperrt(b, BlockSpalteTabelle, fund); }
bool BlockAufZeile(const Brett& b, Fund& fund) { return Gesperrt(b, BlockZeileTabelle, fund); }
bool SpalteAufBlock(const Brett& b, Fund& fund) { return Gesperrt(b, SpalteBlockTabelle, fund); }
bool ZeileAufBlock(const Brett& b, Fund& fund) { return Gesperrt(b, ZeileBlockTabelle, fund); }

}  // namespace zahlino
