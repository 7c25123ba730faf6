// The grid model: rebuilding the caches from the captions and the exclusion masks, and the
// counting helpers that the rules share.
#include "model/formular.h"

namespace zahlino {

namespace {
Plattform keinePlattform;  // a desktop that does nothing, for the tool and plain tests
}

Formular::Formular() : plattform(&keinePlattform) { ToolbarGedrückt[7] = true; }

void Formular::Form_Load() {
    Ziffer = 1;
    Farbe = Palette::cmdGrau;
    // Bit and BlockFeld are constant tables (model/tabellen.h).
}

void Formular::MatrixFüllen() {
    // Cell bits; then the masks of rows, columns and boxes (each 1 OR the bits of its cells);
    // then every empty cell's candidates: the digits in none of its units and not excluded.
    // One pass over the cells builds all 27 unit masks at once.
    int Z[10], S[10], B[10];
    for (int u = 0; u <= 9; ++u) Z[u] = S[u] = B[u] = 1;
    for (int i = 1; i <= 81; ++i) {
        const int d = ZifferVon(lblFeld[i].Caption);
        const int fb = d != 0 ? Bit[d] : 1;
        FeldBit[i] = static_cast<i16>(fb);
        const Zellenlage l = Lage[i];
        Z[l.Zeile] |= fb;
        S[l.Spalte] |= fb;
        B[l.Block] |= fb;
    }
    for (int u = 1; u <= 9; ++u) {
        Zeile[u] = static_cast<i16>(Z[u]);
        Spalte[u] = static_cast<i16>(S[u]);
        Block[u] = static_cast<i16>(B[u]);
    }
    for (int i = 1; i <= 81; ++i) {
        const Zellenlage l = Lage[i];
        Moeglich[i] = FeldBit[i] == 1
                          ? static_cast<i16>((Alle - (B[l.Block] | S[l.Spalte] | Z[l.Zeile])) & (Ausschluss[i] ^ Alle))
                          : i16{0};
    }
}

void Formular::BitCount(i16 Wert) {
    if (Wert == 1) return;
    int Maske = 512;
    for (int d = 9; d >= 1; --d) {
        if ((Wert & Maske) == Maske) ++Anzahl[d];
        Maske /= 2;
    }
}

i16 Formular::BC() const {
    i16 s = 0;
    for (int d = 1; d <= 9; ++d)
        if (Anzahl[d] == 1) s = static_cast<i16>(s + Bit[d]);
    return s;
}

void Formular::BitsZählen() {
    // Per cell: clear Anzahl, BitCount(Moeglich(i)), sum. Only the counts of the last cell stay
    // in Anzahl, so they are counted once, at the end.
    for (int i = 1; i <= 81; ++i) MoeglichAnzahl[i] = static_cast<i16>(Ziffernzahl(Moeglich[i]));
    Anzahl.fill(0);
    BitCount(Moeglich[81]);
}

bool Formular::gelöst() {
    MatrixFüllen();
    for (int i = 1; i <= 81; ++i)
        if (FeldBit[i] == 1) return false;
    return true;
}

}  // namespace zahlino
