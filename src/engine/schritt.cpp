// placeholder, replaced by the step engine
#include "model/formular.h"
namespace zahlino {
Schritt Formular::cmdLösen_Click() { ++zähler.Schritte; return {}; }
Schritt Formular::cmdHinweis_Click() { Hinweismodus = -1; auto s = cmdLösen_Click(); Hinweismodus = 0; return s; }
void Formular::Setzen(i16, i16) {}
void Formular::Streichen(i16, i16) {}
bool Formular::EineZiffer(i16, i16&) { return false; }
}
