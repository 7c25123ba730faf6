#include "logik/pfad.h"

#include "logik/techniken.h"

namespace zahlino::logik {

std::optional<Zug> Leichtester(const Gitter& g) {
    // The table is in the order of the techniques' lowest ratings: once a move is found, only
    // the techniques that could still rate lower need to be asked. A technique whose moves all
    // rate the same is asked for its first move only.
    std::optional<Zug> Bester;
    std::vector<Zug> Züge;
    for (const Technikeintrag& t : Techniken) {
        if (Bester && t.Zehntel > Bester->Zehntel) break;
        Züge.clear();
        // The first move is the easiest of a technique whose moves all rate alike.
        Zehntelgrenze() = Bester ? Bester->Zehntel : 1 << 30;
        t.finden(g, Züge, Bester || t.technik >= Technik::Rechteck ? static_cast<std::size_t>(-1) : 1);
        Zehntelgrenze() = 1 << 30;
        for (Zug& z : Züge)
            if (!Bester || z.Zehntel < Bester->Zehntel ||
                (z.Zehntel == Bester->Zehntel && z.Länge > 0 && Bester->Länge > 0 && z.Länge < Bester->Länge))
                Bester = std::move(z);
    }
    return Bester;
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
