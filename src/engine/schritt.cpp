// One step: run the rules in order until one finds a target, act on it as the rule table says,
// and end the step.
#include "engine/regeln.h"
#include "model/formular.h"

namespace zahlino {

bool Formular::EineZiffer(i16 x, i16& d) {
    // The masks that reach this test hold bits 1..9 only; it passes exactly when one bit is set.
    const auto u = static_cast<unsigned>(static_cast<std::uint16_t>(x));
    if (!EinBit(u)) return false;
    d = static_cast<i16>(NiedrigstesBit(u));
    return true;
}

void Formular::Setzen(i16 Pos, i16 Wert) {
    if (Hinweismodus != 0) {
        stil_[Pos].BackColor = Palette::cmdOrange;
        return;
    }
    MatrixFüllen();
    if ((moeglich_[Pos] & Bit[Wert]) == 0) return;  // refused
    brett_.Beschriften(Pos, Beschriftung::Ziffer(Wert));
    stil_[Pos] = {Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer};
    Gesetzt = -1;
}

void Formular::Streichen(i16 Pos, i16 Wert) {
    if (Hinweismodus != 0) {
        Meldung = "Ausschluss möglich!";
        return;
    }
    brett_.AusschlussSetzen(Pos, static_cast<i16>(Wert | brett_.Ausschluss(Pos)));
    moeglich_[Pos] = static_cast<i16>((brett_.Ausschluss(Pos) ^ Alle) & moeglich_[Pos]);
}

Schritt Formular::cmdLösen_Click() {
    ++zähler.Schritte;
    Meldung.clear();
    StatusText.clear();
    Gesetzt = 0;

    // A rule that rebuilds Moeglich as it scans leaves it covering the cells up to its find (all
    // of them when it finds nothing). Nothing changes the board between the checks, so the copy
    // waits until Moeglich could be read or patched; a placement's own rebuild supersedes it.
    int Abbild = -1;
    Schritt s;
    for (int n = 1; n <= Regelzahl; ++n) {
        const Regel& r = Regeln[n];
        Fund fund;
        const bool gefunden = r.prüfe(brett_, fund);
        if (r.BautMoeglich) Abbild = gefunden ? fund.Pos : 81;
        if (!gefunden) continue;
        s = {static_cast<i16>(r.Nummer), fund.Pos, fund.Wert, Wirkung::Keine, fund.Grund};
        if (r.Platzierung) {
            if (Hinweismodus == 0) Abbild = -1;  // Setzen rebuilds first
            Setzen(fund.Pos, fund.Wert);
            s.Art = Hinweismodus != 0 ? Wirkung::HinweisSetzen
                    : Gesetzt != 0    ? Wirkung::Platziert
                                      : Wirkung::Abgelehnt;
        } else {
            if (Abbild >= 0) MoeglichAbbilden(Abbild);
            Abbild = -1;
            Streichen(fund.Pos, fund.Wert);
            if (r.StreichenIstFortschritt && Hinweismodus == 0) Gesetzt = -1;
            s.Art = Hinweismodus != 0 ? Wirkung::HinweisStreichen : Wirkung::Gestrichen;
        }
        break;
    }
    if (Abbild >= 0) MoeglichAbbilden(Abbild);

    // The end of the step.
    if (chkHinweise == 1) zeigen();
    if (s.Regel != 0 && Hinweismodus != 0) {
        stil_[s.Ziel].BackColor = Palette::cmdOrange;
        if (!Meldung.empty()) StatusText = Meldung;
    }
    return s;
}

Schritt Formular::cmdHinweis_Click() {
    Hinweismodus = -1;
    const Schritt s = cmdLösen_Click();
    Hinweismodus = 0;
    return s;
}

}  // namespace zahlino
