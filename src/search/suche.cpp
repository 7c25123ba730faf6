// placeholder, replaced by the trial search
#include "model/formular.h"
namespace zahlino {
void Formular::cmdRekursiv_Click() {}
void Formular::Suchen() {}
void Formular::Wiederherstellen(i16) {}
void Formular::Sichern(i16) {}
}
