// "rekursiv suchen": run the steps to stuck, then guess up to three levels deep on the first
// empty cell of each level, with the grid saved in a snapshot slot per level and restored after
// every guess that does not fill it.
//
// The search places nothing itself: every guess is a click on the cell with Ziffer set to the
// trial digit, and every run to stuck is a nested click on "rekursiv suchen", which SucheAktiv
// stops before it could start a second search.
#include "model/formular.h"

namespace zahlino {

namespace {

// The first empty cell after a rebuild and its candidates in ascending order. Feld is 0 and
// the list empty when every cell holds a digit.
struct Ratefeld {
    i16 Feld = 0;
    i16 Anzahl = 0;
    std::array<i16, 9> Ziffern{};
};

Ratefeld ErstesLeeresFeld(const Formular& f) {
    Ratefeld r;
    for (i16 i = 1; i <= 81; ++i)
        if (f.FeldBit[i] == 1) {
            r.Feld = i;
            break;
        }
    if (r.Feld == 0) return r;
    const i16 m = f.Moeglich[r.Feld];
    for (i16 d = 1; d <= 9; ++d)
        if ((m & Bit[d]) != 0) r.Ziffern[r.Anzahl++] = d;
    return r;
}

}  // namespace

void Formular::cmdRekursiv_Click() {
    const i16 Vorher = chkHinweise;
    chkHinweise_Setzen(0);  // its own handler clears the candidate displays
    do {
        cmdLösen_Click();
    } while (Gesetzt != 0);
    if (SucheAktiv == 0) {
        Suchen();
        chkHinweise_Setzen(Vorher);  // ticking it again draws the candidates left
    }
}

void Formular::Sichern(i16 Index) {
    for (int i = 1; i <= 81; ++i) {
        SicherText[i][Index] = lblFeld[i].Caption;
        SicherAusschluss[i][Index] = Ausschluss[i];
    }
}

void Formular::Wiederherstellen(i16 Index) {
    for (int i = 1; i <= 81; ++i) {
        lblFeld[i].Caption = SicherText[i][Index];
        Ausschluss[i] = SicherAusschluss[i][Index];
    }
}

void Formular::Suchen() {
    const Farbwert AlteFarbe = Farbe;
    const i16 AlteZiffer = Ziffer;
    // A right-button clear whose Click never came leaves KlickSperre at 1; it would swallow the
    // first guess, and pass 2 would then throw away a grid that this guess fills.
    KlickSperre = 0;
    SucheAktiv = 1;
    Farbe = Palette::cmdWeiss;

    // One guess: the digit goes in through the cell's click, then the steps run to stuck.
    auto Raten = [this](i16 Feld, i16 d) {
        Ziffer = d;
        ++zähler.Rateversuche;
        lblFeld_Click(Feld);
        cmdRekursiv_Click();
    };
    // The first empty cell and its candidates, on a fresh model.
    auto Nächstes = [this] {
        MatrixFüllen();
        return ErstesLeeresFeld(*this);
    };

    Sichern(1);
    const Ratefeld L1 = Nächstes();
    bool Gelöst = false;

    // Pass 1: one guess.
    for (i16 a = 0; a < L1.Anzahl && !Gelöst; ++a) {
        Raten(L1.Feld, L1.Ziffern[a]);
        if (gelöst()) Gelöst = true;
        else Wiederherstellen(1);
    }
    if (!Gelöst) Wiederherstellen(1);

    // Pass 2: two guesses, the second on the first cell left empty by the first.
    for (i16 a = 0; a < L1.Anzahl && !Gelöst; ++a) {
        Raten(L1.Feld, L1.Ziffern[a]);
        Sichern(2);
        const Ratefeld L2 = Nächstes();
        for (i16 b = 0; b < L2.Anzahl && !Gelöst; ++b) {
            Raten(L2.Feld, L2.Ziffern[b]);
            if (gelöst()) Gelöst = true;
            else Wiederherstellen(2);
        }
        if (!Gelöst) Wiederherstellen(1);
    }
    if (!Gelöst) Wiederherstellen(1);

    // Pass 3: three guesses.
    for (i16 a = 0; a < L1.Anzahl && !Gelöst; ++a) {
        Raten(L1.Feld, L1.Ziffern[a]);
        Sichern(2);
        const Ratefeld L2 = Nächstes();
        for (i16 b = 0; b < L2.Anzahl && !Gelöst; ++b) {
            Raten(L2.Feld, L2.Ziffern[b]);
            Sichern(3);
            const Ratefeld L3 = Nächstes();
            for (i16 c = 0; c < L3.Anzahl && !Gelöst; ++c) {
                Raten(L3.Feld, L3.Ziffern[c]);
                if (gelöst()) Gelöst = true;
                else Wiederherstellen(3);
            }
            if (!Gelöst) Wiederherstellen(2);
        }
        if (!Gelöst) Wiederherstellen(1);
    }

    if (!Gelöst) {
        // Back in the state of slot 1.
        Wiederherstellen(1);
        SucheAktiv = 0;
        Farbe = AlteFarbe;
        Ziffer = AlteZiffer;
        zeigen();
        return;
    }
    SucheAktiv = 0;
    Farbe = AlteFarbe;
    Ziffer = AlteZiffer;
}

}  // namespace zahlino
