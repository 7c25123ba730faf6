// Techniques of sets of cells: aligned pair and triple exclusion, almost locked sets (ALS-XZ,
// ALS-XY-Wing) and Sue de Coq.
#include "logik/techniken.h"

namespace zahlino::logik {

void Paarausschluss(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Tripelausschluss(const Gitter&, std::vector<Zug>&, std::size_t) {}
void AlsXZ(const Gitter&, std::vector<Zug>&, std::size_t) {}
void AlsXYWing(const Gitter&, std::vector<Zug>&, std::size_t) {}
void SueDeCoq(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
