// Cell appearance: the candidate display of the empty cells and the check box that switches it.
#include "view/anzeige.h"

#include "model/formular.h"

namespace zahlino {

void Möglichkeitentext(i16 Moeglich, char16_t* Ziel) {
    for (int d = 1; d <= 9; ++d) {
        Ziel[2 * d - 2] = (Moeglich & Bit[d]) != 0 ? static_cast<char16_t>(u'0' + d) : Festabstand;
        Ziel[2 * d - 1] = d % 3 == 0 ? Zeilenende : Festabstand;
    }
}

std::u16string Möglichkeitentext(i16 Moeglich) {
    std::u16string s(Möglichkeitenlänge, Festabstand);
    Möglichkeitentext(Moeglich, s.data());
    return s;
}

int ZahlAmAnfang(std::u16string_view s) {
    int n = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c - u'0');
        if (n > 32767) n = 32767;
    }
    return n;
}

void Formular::zeigen() {
    if (chkHinweise == 0) return;
    MatrixFüllen();
    for (int i = 1; i <= 81; ++i) {
        Zelle& z = lblFeld[i];
        if (ZifferVon(z.Caption) != 0) continue;  // a digit cell keeps all it has
        z.ForeColor = Palette::cmdBlau;
        z.Caption.resize(Möglichkeitenlänge);
        Möglichkeitentext(Moeglich[i], z.Caption.data());
        z.BackColor = Palette::cmdHellGrün;
        z.FontSize = SchriftMöglich;
    }
}

void Formular::chkHinweise_Click() {
    if (chkHinweise == 1) {
        zeigen();
        return;
    }
    for (int i = 1; i <= 81; ++i) {
        Zelle& z = lblFeld[i];
        if (z.Caption.size() > 1) {
            z.Caption.clear();
            z.BackColor = Palette::cmdGrau;
        }
    }
}

void Formular::chkHinweise_Setzen(i16 Wert) {
    if (Wert == chkHinweise) return;  // the box raises its Click only when its value changes
    chkHinweise = Wert;
    chkHinweise_Click();
}

}  // namespace zahlino
