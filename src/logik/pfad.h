// The path of the logical engine: at every point the easiest move of the table (the lowest
// rating; among equal ones the first of the table's order and of its finder's order) is made,
// until the grid is full or no technique of the table finds a move. The path's rating is the
// highest rating of its moves.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "logik/gitter.h"
#include "logik/zug.h"

namespace zahlino::logik {

// The order in which the finders are asked: the table's, but the chains of one digit before
// the loops and the one-digit contradiction before the sets, so that those need look only as
// far as they could still win. The easiest move is the same in any order.
const std::array<Technik, Technikzahl>& Fragefolge();

// Whether move z is easier than move b: the lower rating; of two alike the shorter chain; then
// the technique that comes first in the table (of one technique, the one its finder gives first
// is kept: neither is easier).
bool Leichter(const Zug& z, const Zug& b);

// The easiest move at this point, or none. With Höchstens only a move rated Höchstens tenths or
// lower: none when the easiest rates higher (the techniques above it are not asked, and the
// searches of the others go no further than it).
std::optional<Zug> Leichtester(const Gitter& g, int Höchstens = 1 << 30);

struct Pfad {
    std::vector<Zug> Züge;  // the moves, kept unless the path was followed for its rating alone
    int Zugzahl = 0;        // how many
    bool Gelöst = false;  // the grid is full at the end
    int Zehntel = 0;      // the highest rating of the moves, 0 without any
    Technik Schwerste = Technik::LetztesFeld;  // the technique of the first move with that rating
    bool Darüber = false;  // stopped by Höchstens: no move rated that or lower at the end
};

// Follows the path from g (at most 81 * 9 moves: each one places or strikes at least once);
// without MitZügen for its rating alone, the moves not kept. With Höchstens it stops at the
// first point whose easiest move rates higher (or that has none), with Darüber and not Gelöst:
// the puzzle's rating is higher than Höchstens then, or it has none.
Pfad Gehen(Gitter g, bool MitZügen = true, int Höchstens = 1 << 30);

}  // namespace zahlino::logik
