// Wings: a pivot cell and two pincers that see it; whichever digit the pivot takes, one pincer
// holds the digit they share, so no cell that sees both pincers (and, for the XYZ-Wing, the
// pivot) can hold it.
#include "logik/techniken.h"

namespace zahlino::logik {

void XYWing(const Gitter&, std::vector<Zug>&, std::size_t) {}

void XYZWing(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
