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
    Einheitenbilden(*this);  // FeldBit from the captions, with the unit masks of rules 1-3

    Schritt s;
    for (const Regel& r : Regeln) {
        if (r.ZählungDavor) Kandidatenzählung(*this);
        Fund fund;
        if (!r.prüfe(*this, fund)) continue;
        s.Regel = static_cast<i16>(r.Nummer);
        s.Ziel = fund.Pos;
        s.Wert = fund.Wert;
        if (r.Platzierung) {
            // Setzen rebuilds the model before its check. The step's own model already holds
            // the cell bits and unit masks of the current captions; with the candidates added
            // (rules 1-3) or completed (rule 4 finishes its pass before it places) it is exactly
            // what the rebuild would make, so the rebuild is skipped. Hint mode rebuilds nothing.
            if (Hinweismodus == 0) {
                if (r.Nummer <= 3) MoeglichAusEinheiten(*this);
                ModellFrisch = true;
            }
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
