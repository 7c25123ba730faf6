// One step: prepare the cell bits, run the rules in order until one fires, act on its target,
// and end the step.
#include "engine/regeln.h"

namespace zahlino {

bool Formular::EineZiffer(i16 x, i16& d) {
    // The masks that reach this test hold bits 1..9 only; it passes exactly when one bit is set.
    const unsigned u = static_cast<unsigned>(static_cast<std::uint16_t>(x));
    if (u == 0 || (u & (u - 1)) != 0) return false;
    d = static_cast<i16>(__builtin_ctz(u));
    return true;
}

void Formular::Setzen(i16 Pos, i16 Wert) {
    const bool frisch = ModellFrisch;
    ModellFrisch = false;
    if (Hinweismodus != 0) {
        lblFeld[Pos].BackColor = Palette::cmdOrange;
        return;
    }
    if (!frisch) MatrixFüllen();
    if ((Moeglich[Pos] & Bit[Wert]) == 0) return;  // refused
    Zelle& z = lblFeld[Pos];
    z.Caption.assign(1, static_cast<char16_t>(u'0' + Wert));
    z.BackColor = Palette::cmdWeiss;
    z.FontSize = SchriftZiffer;
    z.ForeColor = Palette::Schwarz;
    Gesetzt = -1;
}

void Formular::Streichen(i16 Pos, i16 Wert) {
    if (Hinweismodus != 0) {
        Meldung = "Ausschluss möglich!";
        return;
    }
    Ausschluss[Pos] = static_cast<i16>(Wert | Ausschluss[Pos]);
    Moeglich[Pos] = static_cast<i16>((Ausschluss[Pos] ^ Alle) & Moeglich[Pos]);
}

Schritt Formular::cmdLösen_Click() {
    ++zähler.Schritte;
    FeldBit.fill(0);
    Zeile.fill(0);
    Spalte.fill(0);
    Meldung.clear();
    StatusText.clear();
    Gesetzt = 0;
    for (int i = 1; i <= 81; ++i) {
        const int d = ZifferVon(lblFeld[i].Caption);
        FeldBit[i] = d != 0 ? Bit[d] : i16{1};
    }

    Schritt s;
    for (const Regel& r : Regeln) {
        if (r.ZählungDavor) Kandidatenzählung(*this);
        Fund fund;
        if (!r.prüfe(*this, fund)) continue;
        s.Regel = static_cast<i16>(r.Nummer);
        s.Ziel = fund.Pos;
        s.Wert = fund.Wert;
        if (r.Platzierung) {
            // From rule 4 on, the step's own model is complete (rule 4 finishes its pass before
            // it places, outside hint mode), the same as a rebuild would make it.
            ModellFrisch = r.Nummer >= 4;
            Setzen(fund.Pos, fund.Wert);
            s.Art = Hinweismodus != 0 ? Wirkung::HinweisSetzen
                    : Gesetzt != 0    ? Wirkung::Platziert
                                      : Wirkung::Abgelehnt;
        } else {
            Streichen(fund.Pos, fund.Wert);
            if (r.Nummer == 8 && Hinweismodus == 0) Gesetzt = -1;
            s.Art = Hinweismodus != 0 ? Wirkung::HinweisStreichen : Wirkung::Gestrichen;
        }
        break;
    }

    // The end of the step.
    if (chkHinweise == 1) zeigen();
    if (s.Regel != 0 && Hinweismodus != 0) {
        lblFeld[s.Ziel].BackColor = Palette::cmdOrange;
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
