// placeholder, replaced by the cell view
#include "model/formular.h"
namespace zahlino {
void Formular::zeigen() {}
void Formular::chkHinweise_Click() {}
void Formular::chkHinweise_Setzen(i16 w) { if (w != chkHinweise) { chkHinweise = w; chkHinweise_Click(); } }
}
