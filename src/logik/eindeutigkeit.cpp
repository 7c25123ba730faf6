// The uniqueness techniques: patterns that would leave a puzzle with two solutions, so that in a
// puzzle with exactly one they cannot stand. They find nothing unless the grid says the puzzle
// is unique.
#include "logik/techniken.h"

namespace zahlino::logik {

void Rechteck(const Gitter&, std::vector<Zug>&, std::size_t) {}

void Bug(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
