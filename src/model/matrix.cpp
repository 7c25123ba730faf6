// The grid model as the handlers see it: the tables a rebuild leaves behind, copied from the
// board's kept model.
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

void Formular::Starten(const Zahlenfeld& Zahlen) {
    static const Formular Neu;  // copied, not built, for every puzzle of a collection
    Plattform* p = plattform;
    *this = Neu;
    plattform = p;
    Form_Load();
    Übernehmen(Zahlen);
}

void Formular::MoeglichAbbilden(int bis) {
    brett_.KandidatenKopieren(moeglich_);
    for (int i = bis + 1; i <= 81; ++i) moeglich_[i] = 0;
}

// A rebuild computes, from the captions and Ausschluss, what the board's model already holds;
// of it only Moeglich is a table of its own, kept as this rebuild leaves it.
void Formular::MatrixFüllen() { MoeglichAbbilden(); }

void Formular::Zurückholen(const Aufnahme& a) {
    brett_ = a.brett;
    stil_ = a.stil;
    if (a.chkHinweise != chkHinweise) chkHinweise_Click();
    MatrixFüllen();
}

bool Formular::gelöst() {
    MatrixFüllen();
    return brett_.LeereFelder().leer();
}

}  // namespace zahlino
