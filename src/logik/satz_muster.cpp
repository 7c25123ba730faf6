#include "logik/satzteile.h"

namespace zahlino::logik {

std::optional<std::string> SatzMuster(const Zug&, Sprache) { return std::nullopt; }

}  // namespace zahlino::logik
