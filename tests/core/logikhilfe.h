// What the tests of the logical engine share: every move a finder gives, and candidates by cells
// and digits.
#pragma once

#include <cstdint>
#include <vector>

#include "logik/gitter.h"
#include "logik/techniken.h"
#include "logik/zug.h"

namespace zahlino::logik::pruefung {

// Every move of technique t on g, as its finder gives them.
inline std::vector<Zug> Finden(Technik t, const Gitter& g) {
    std::vector<Zug> z;
    Eintrag(t).finden(g, z, static_cast<std::size_t>(-1));
    return z;
}

// Each digit of Ziffern in each cell of Zellen, cell by cell.
inline std::vector<Kandidat> Kandidaten(const std::vector<int>& Zellen, const std::vector<int>& Ziffern) {
    std::vector<Kandidat> k;
    for (const int i : Zellen)
        for (const int d : Ziffern) k.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
    return k;
}

}  // namespace zahlino::logik::pruefung
