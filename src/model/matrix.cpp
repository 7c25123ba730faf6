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
    for (int i = 1; i <= 81; ++i) {
        const int d = ZifferVon(lblFeld[i].Caption);
        FeldBit[i] = d != 0 ? Bit[d] : i16{1};
    }
    for (int r = 1; r <= 9; ++r) {
        i16 m = 1;
        for (int c = 1; c <= 9; ++c) m |= FeldBit[(r - 1) * 9 + c];
        Zeile[r] = m;
    }
    for (int c = 1; c <= 9; ++c) {
        i16 m = 1;
        for (int r = 0; r < 9; ++r) m |= FeldBit[c + 9 * r];
        Spalte[c] = m;
    }
    for (int R = 0; R <= 6; R += 3)
        for (int C = 0; C <= 6; C += 3) {
            i16 m = 1;
            for (int l = 0; l <= 2; ++l)
                for (int k = 1; k <= 3; ++k) m |= FeldBit[R * 9 + C + l * 9 + k];
            Block[C / 3 + R + 1] = m;
        }
    Moeglich.fill(0);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int i = (r - 1) * 9 + c;
            if (FeldBit[i] == 1)
                Moeglich[i] = static_cast<i16>(Alle - (Block[BlockVon(i)] | Spalte[c] | Zeile[r]));
        }
    for (int i = 1; i <= 81; ++i) Moeglich[i] = static_cast<i16>(Moeglich[i] & (Ausschluss[i] ^ Alle));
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
