// Cell appearance: the candidate display of the empty cells and the check box that switches it.
#include "view/anzeige.h"

#include "model/formular.h"

namespace zahlino {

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
        if (brett_.Ziffer(i) != 0) continue;  // a digit cell keeps all it has
        brett_.Beschriften(i, Beschriftung::Anzeige(moeglich_[i]));
        stil_[i] = {Palette::cmdHellGrün, Palette::cmdBlau, SchriftMöglich};
    }
}

void Formular::chkHinweise_Click() {
    if (chkHinweise == 1) {
        zeigen();
        return;
    }
    for (int i = 1; i <= 81; ++i)
        if (brett_.Caption(i).Länge() > 1) {
            brett_.Beschriften(i, {});
            stil_[i].BackColor = Palette::cmdGrau;
        }
}

void Formular::chkHinweise_Setzen(i16 Wert) {
    if (Wert == chkHinweise) return;  // the box raises its Click only when its value changes
    chkHinweise = Wert;
    chkHinweise_Click();
}

}  // namespace zahlino
