// Patterns of one digit: skyscraper, two-string kite, empty rectangle, simple colouring and the
// finned and sashimi fish.
#include "logik/techniken.h"

namespace zahlino::logik {

void Wolkenkratzer(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Drachen(const Gitter&, std::vector<Zug>&, std::size_t) {}
void LeeresRechteck(const Gitter&, std::vector<Zug>&, std::size_t) {}
void Färbung(const Gitter&, std::vector<Zug>&, std::size_t) {}
void FlossenXWing(const Gitter&, std::vector<Zug>&, std::size_t) {}
void FlossenSchwertfisch(const Gitter&, std::vector<Zug>&, std::size_t) {}
void FlossenQualle(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
