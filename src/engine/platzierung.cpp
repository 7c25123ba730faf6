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
    const Brett::Einzelplatz e = b.ErsterEinzelplatz(Art);
    if (e.Nummer() == 0) return false;
    const int u = EinheitVon(Art, e.Nummer());
    fund.Pos = Einheit[u][static_cast<std::size_t>(e.Stelle())];
    fund.Wert = static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(e.Ziffer())));
    fund.Grund.Einheiten[0] = Einheitsnummer(u);
    fund.Grund.Ziffern = e.Ziffer();
    return true;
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
