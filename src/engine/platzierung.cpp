// Rules 1 to 7, the placement rules.
#include <bit>
#include <cstring>

#include "engine/regeln.h"

namespace zahlino {

namespace {

std::uint8_t Einheitsnummer(int u) { return static_cast<std::uint8_t>(u); }

// Rules 1-3: a unit with one missing digit and an empty cell places that digit in its last
// empty cell (a unit that misses one digit has eight different digits, so that cell is its
// only empty one). Candidates and exclusions play no part: Setzen may refuse the digit. The
// board keeps the set of such units, so the rule only takes the first of its kind.
bool LetztesFeld(const Brett& b, Einheitsart Art, Fund& fund) {
    const unsigned x = (b.LetzteLücken() >> EinheitVon(Art, 1)) & 0x1FFu;
    if (x == 0) return false;
    const int u = EinheitVon(Art, 1) + NiedrigstesBit(x);
    const unsigned fehlt = static_cast<unsigned>(Alle & ~b.Maske(u));
    fund.Pos = Einheit[u][HöchstesBit(b.Leer(u))];
    fund.Wert = static_cast<i16>(NiedrigstesBit(fehlt));
    fund.Grund.Einheiten[0] = Einheitsnummer(u);
    fund.Grund.Ziffern = static_cast<i16>(fehlt);
    return true;
}

// Rules 5-7: a digit that is a candidate in exactly one cell of the unit. The unit's cells are
// tried in order; a cell that is the only place of two digits at once is passed over.
bool Versteckter(const Brett& b, Einheitsart Art, Fund& fund) {
    const std::array<i16, 16> Einzige = b.EinzigeOrteAller(Art);
    // Only the units with such a digit, in order: four units a word, lanes 9..15 hold none.
    std::array<std::uint64_t, 3> Wörter;
    std::memcpy(Wörter.data(), Einzige.data(), sizeof Wörter);
    for (int k = 0; k < 3; ++k) {
        for (std::uint64_t w = Wörter[static_cast<std::size_t>(k)]; w != 0;) {
            const int Lane = std::countr_zero(w) / 16;
            w &= ~(std::uint64_t{0xFFFF} << (16 * Lane));
            const int n = 4 * k + Lane + 1;
            const auto h = static_cast<unsigned>(static_cast<std::uint16_t>(Einzige[static_cast<std::size_t>(n - 1)]));
            const int u = EinheitVon(Art, n);
            const auto& e = Einheit[u];
            for (int p = 0; p < 9; ++p) {
                const unsigned x = static_cast<unsigned>(b.Kandidaten(e[p])) & h;
                if (!EinBit(x)) continue;
                fund.Pos = e[p];
                fund.Wert = static_cast<i16>(NiedrigstesBit(x));
                fund.Grund.Einheiten[0] = Einheitsnummer(u);
                fund.Grund.Ziffern = static_cast<i16>(x);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool LetztesFeldZeile(const Brett& b, Fund& fund) { return LetztesFeld(b, Einheitsart::Zeile, fund); }
bool LetztesFeldSpalte(const Brett& b, Fund& fund) { return LetztesFeld(b, Einheitsart::Spalte, fund); }
bool LetztesFeldBlock(const Brett& b, Fund& fund) { return LetztesFeld(b, Einheitsart::Block, fund); }

// Rule 4: the first cell, row by row, with a single candidate.
bool NackterEinzelner(const Brett& b, Fund& fund) {
    const int i = b.ErstesEinzelnes();
    if (i == 0) return false;
    const Zellenlage& l = Lage[i];
    fund.Pos = static_cast<i16>(i);
    fund.Wert = static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(b.Kandidaten(i))));
    fund.Grund.Einheiten = {l.Einheit[0], l.Einheit[1], l.Einheit[2], Beleg::KeineEinheit};
    fund.Grund.Ziffern = b.Kandidaten(i);
    return true;
}

bool VersteckterZeile(const Brett& b, Fund& fund) { return Versteckter(b, Einheitsart::Zeile, fund); }
bool VersteckterSpalte(const Brett& b, Fund& fund) { return Versteckter(b, Einheitsart::Spalte, fund); }
bool VersteckterBlock(const Brett& b, Fund& fund) { return Versteckter(b, Einheitsart::Block, fund); }

}  // namespace zahlino
