#include "logik/pfad.h"

#include <algorithm>

#include "logik/techniken.h"

namespace zahlino::logik {

bool Leichter(const Zug& z, const Zug& b) {
    if (z.Zehntel != b.Zehntel) return z.Zehntel < b.Zehntel;
    if (z.Länge > 0 && b.Länge > 0 && z.Länge != b.Länge) return z.Länge < b.Länge;
    return z.technik < b.technik;
}

const std::array<Technik, Technikzahl>& Fragefolge() {
    static const std::array<Technik, Technikzahl> Folge = [] {
        std::array<Technik, Technikzahl> f{};
        std::size_t n = 0;
        for (const Technikeintrag& t : Techniken) {
            if (t.technik == Technik::XZyklus) {
                f[n++] = Technik::Wolkenkratzer;
                f[n++] = Technik::Drachen;
                f[n++] = Technik::XKette;
            }
            if (t.technik == Technik::Tripelausschluss) {
                // The one-digit contradiction and what rates as it, before the sets, whose
                // rating needs the forcing chains only where those could still count.
                for (const Technik v : {Technik::LeeresRechteck, Technik::GruppenKette, Technik::FlossenXWing,
                                        Technik::FlossenSchwertfisch, Technik::FlossenQualle, Technik::Nishio})
                    f[n++] = v;
            }
            if (t.technik == Technik::Wolkenkratzer || t.technik == Technik::Drachen || t.technik == Technik::XKette ||
                t.technik == Technik::LeeresRechteck || t.technik == Technik::GruppenKette || t.technik == Technik::FlossenXWing ||
                t.technik == Technik::FlossenSchwertfisch || t.technik == Technik::FlossenQualle || t.technik == Technik::Nishio)
                continue;
            f[n++] = t.technik;
        }
        return f;
    }();
    return Folge;
}

std::optional<Zug> Leichtester(const Gitter& g, int Höchstens) {
    // The table is in the order of the techniques' lowest ratings: once a move is found, only
    // the techniques that could still rate lower or alike need to be asked, and those only for
    // what could still beat it. A technique whose moves all rate the same is asked for its
    // first move only.
    // The lowest base rating from each place of the order on: past the best found, nothing more.
    static const std::array<int, Technikzahl> Ab = [] {
        std::array<int, Technikzahl> a{};
        int m = 1 << 30;
        for (std::size_t i = Technikzahl; i-- > 0;) a[i] = m = std::min(m, Eintrag(Fragefolge()[i]).Zehntel);
        return a;
    }();
    std::optional<Zug> Bester;
    static thread_local std::vector<Zug> Züge;  // kept with its room: the path asks at every point
    for (std::size_t i = 0; i < Technikzahl; ++i) {
        // What a move may rate and still count: the best found, or the bound asked for.
        const int Grenze = Bester ? Bester->Zehntel : Höchstens;
        if (Ab[i] > Grenze) break;
        const Technik tk = Fragefolge()[i];
        const Technikeintrag& t = Eintrag(tk);
        // A move of a technique after the best's in the table that rates as the best does not
        // beat it, unless both are chains and it is the shorter: without a chain in the best,
        // only what rates lower can count.
        const int Eigene = Bester && Bester->Länge == 0 && tk > Bester->technik ? Grenze - 1 : Grenze;
        if (t.Zehntel > Eigene) continue;
        Züge.clear();
        // The first move is the easiest of a technique whose moves all rate alike.
        Zehntelgrenze() = Eigene;
        NurDerLeichteste() = true;
        t.finden(g, Züge, Bester || t.technik >= Technik::Rechteck ? static_cast<std::size_t>(-1) : 1);
        NurDerLeichteste() = false;
        Zehntelgrenze() = 1 << 30;
        for (Zug& z : Züge)
            if (!Bester || Leichter(z, *Bester)) Bester = std::move(z);
    }
    if (Bester && Bester->Zehntel > Höchstens) return std::nullopt;
    return Bester;
}

Pfad Gehen(Gitter g, bool MitZügen, int Höchstens) {
    Pfad p;
    for (int n = 0; n < 81 * 9 && !g.Voll(); ++n) {
        std::optional<Zug> z = Leichtester(g, Höchstens);
        if (!z) {
            p.Darüber = Höchstens < (1 << 30);
            break;
        }
        Anwenden(g, *z);
        if (z->Zehntel > p.Zehntel) {
            p.Zehntel = z->Zehntel;
            p.Schwerste = z->technik;
        }
        ++p.Zugzahl;
        if (MitZügen) p.Züge.push_back(std::move(*z));
    }
    p.Gelöst = g.Voll();
    return p;
}

}  // namespace zahlino::logik
