#include "logik/pfad.h"

#include "logik/techniken.h"

namespace zahlino::logik {

std::optional<Zug> Leichtester(const Gitter& g) {
    // The table is in the order of the ratings, which are fixed per technique: the first
    // technique that finds a move finds the easiest.
    std::vector<Zug> Züge;
    for (const Technikeintrag& t : Techniken) {
        t.finden(g, Züge, 1);
        if (!Züge.empty()) return std::move(Züge.front());
    }
    return std::nullopt;
}

Pfad Gehen(Gitter g) {
    Pfad p;
    for (int n = 0; n < 81 * 9 && !g.Voll(); ++n) {
        std::optional<Zug> z = Leichtester(g);
        if (!z) break;
        Anwenden(g, *z);
        if (z->Zehntel > p.Zehntel) {
            p.Zehntel = z->Zehntel;
            p.Schwerste = z->technik;
        }
        p.Züge.push_back(std::move(*z));
    }
    p.Gelöst = g.Voll();
    return p;
}

}  // namespace zahlino::logik
