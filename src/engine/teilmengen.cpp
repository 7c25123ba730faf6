// The candidate recount and rules 10 to 15, naked pairs and triples: two cells of a unit with
// the same two candidates, or three cells with two or three candidates each and three digits
// together, take those digits from the unit's other cells. One cell per step.
#include "engine/regeln.h"

namespace zahlino {

void Kandidatenzählung(Formular& f) {
    for (int i = 1; i <= 81; ++i) f.MoeglichAnzahl[i] = static_cast<i16>(Ziffernzahl(f.Moeglich[i]));
}

namespace {

// The first other cell of the unit, in position order, that shares a digit with S.
bool Ziel(const Formular& f, const std::array<i16, 10>& e, int S, int p1, int p2, int p3, Fund& fund) {
    for (int p = 1; p <= 9; ++p) {
        if (p == p1 || p == p2 || p == p3) continue;
        const int m = f.Moeglich[e[p]];
        if (m & S) {
            fund = {e[p], static_cast<i16>(S & m)};
            return true;
        }
    }
    return false;
}

// Pairs (h, j), h < j, in position order; only cells with two candidates can take part, so the
// enumeration runs over those positions alone, which keeps the lexicographic order.
bool Paar(Formular& f, int Art, const std::array<i16, 10>& Maske, Fund& fund) {
    for (int u = 1; u <= 9; ++u) {
        const auto& e = Einheit[Art][u];
        int q[9], n = 0;
        for (int p = 1; p <= 9; ++p)
            if (f.MoeglichAnzahl[e[p]] == 2) q[n++] = p;
        if (n < 2) continue;
        const int fehlend = Alle - Maske[u];
        for (int a = 0; a < n - 1; ++a)
            for (int b = a + 1; b < n; ++b) {
                const int S = f.Moeglich[e[q[a]]];
                if (f.Moeglich[e[q[b]]] != S || S == fehlend) continue;
                if (Ziel(f, e, S, q[a], q[b], 0, fund)) return true;
            }
    }
    return false;
}

// Triples (h, i, j), h < i < j, over the cells with two or three candidates.
bool Tripel(Formular& f, int Art, const std::array<i16, 10>& Maske, Fund& fund) {
    for (int u = 1; u <= 9; ++u) {
        const auto& e = Einheit[Art][u];
        int q[9], n = 0;
        for (int p = 1; p <= 9; ++p) {
            const int a = f.MoeglichAnzahl[e[p]];
            if (a == 2 || a == 3) q[n++] = p;
        }
        if (n < 3) continue;
        const int fehlend = Alle - Maske[u];
        for (int a = 0; a < n - 2; ++a)
            for (int b = a + 1; b < n - 1; ++b) {
                const int ab = f.Moeglich[e[q[a]]] | f.Moeglich[e[q[b]]];
                if (Ziffernzahl(ab) > 3) continue;  // no third cell can bring it back to three
                for (int c = b + 1; c < n; ++c) {
                    const int S = ab | f.Moeglich[e[q[c]]];
                    if (Ziffernzahl(S) != 3 || S == fehlend) continue;
                    if (Ziel(f, e, S, q[a], q[b], q[c], fund)) return true;
                }
            }
    }
    return false;
}

}  // namespace

bool PaarSpalte(Formular& f, Fund& fund) { return Paar(f, Spaltenart, f.Spalte, fund); }
bool PaarZeile(Formular& f, Fund& fund) { return Paar(f, Zeilenart, f.Zeile, fund); }
bool PaarBlock(Formular& f, Fund& fund) { return Paar(f, Blockart, f.Block, fund); }
bool TripelSpalte(Formular& f, Fund& fund) { return Tripel(f, Spaltenart, f.Spalte, fund); }
bool TripelZeile(Formular& f, Fund& fund) { return Tripel(f, Zeilenart, f.Zeile, fund); }
bool TripelBlock(Formular& f, Fund& fund) { return Tripel(f, Blockart, f.Block, fund); }

}  // namespace zahlino
