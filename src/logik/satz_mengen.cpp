#include "logik/satzteile.h"

namespace zahlino::logik {

std::optional<std::string> SatzMengen(const Zug&, Sprache) { return std::nullopt; }

}  // namespace zahlino::logik
