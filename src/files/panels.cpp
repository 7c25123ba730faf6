// placeholder, replaced by the puzzle files
#include "model/formular.h"
namespace zahlino {
void Formular::mnuÖffnen_Click() {}
void Formular::mnuSpeichern_Click() {}
void Formular::cmdÖffnen_Click() {}
void Formular::cmdAbbrechen_Click() {}
void Formular::filListe_Click() {}
void Formular::cmdSpeichern_Click() {}
void Formular::cmdAbbrechen2_Click() {}
void Formular::Abbruchtaste() {}
std::string Formular::Laden(const std::filesystem::path&) { return {}; }
std::string Formular::Speichern(const std::filesystem::path&) const { return {}; }
}
namespace zahlino {
void Formular::Übernehmen(const std::array<i16, 82>&) {}
}
