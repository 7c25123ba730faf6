// Chains over several digits and forcing chains.
#include "logik/techniken.h"

namespace zahlino::logik {

void XZyklus(const Gitter&, std::vector<Zug>&, std::size_t) {}
void YZyklus(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Zyklus(const Gitter&, std::vector<Zug>&, std::size_t) {}
void XYKette(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Kette(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Nishio(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Zellkette(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Einheitskette(const Gitter&, std::vector<Zug>&, std::size_t) {}
void DynWiderspruch(const Gitter&, std::vector<Zug>&, std::size_t) {}
void DynDoppelt(const Gitter&, std::vector<Zug>&, std::size_t) {}
void DynZelle(const Gitter&, std::vector<Zug>&, std::size_t) {}
void DynEinheit(const Gitter&, std::vector<Zug>&, std::size_t) {}
void DynPlus(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Verschachtelt(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
