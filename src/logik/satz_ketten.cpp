#include "logik/satzteile.h"

namespace zahlino::logik {

std::optional<std::string> SatzKetten(const Zug&, Sprache) { return std::nullopt; }

}  // namespace zahlino::logik
