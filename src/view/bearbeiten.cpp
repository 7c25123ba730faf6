// placeholder, replaced by the editing handlers
#include "model/formular.h"
namespace zahlino {
void Formular::Toolbar1_ButtonClick(int) {}
void Formular::cmdGrün_Click() {}
void Formular::cmdGelb_Click() {}
void Formular::cmdBlau_Click() {}
void Formular::cmdRot_Click() {}
void Formular::cmdRosa_Click() {}
void Formular::cmdGrau_Click() {}
void Formular::lblFeld_Click(i16) {}
void Formular::lblFeld_MouseDown(i16, int, int, float, float) {}
void Formular::mnuAusschließen_Click(i16) {}
void Formular::mnuEinschließen_Click(i16) {}
void Formular::mnuAusschlüsseLöschen_Click() {}
void Formular::cmdLöschen_Click() {}
}
