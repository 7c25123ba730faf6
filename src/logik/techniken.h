// The table of techniques of the logical engine, in the order of their lowest rating on the
// common difficulty scale (1.0 for the last empty cell of a unit up to 9.5 and more for nested
// forcing chains), and the finder of each. A finder looks at the grid as it stands and appends
// the moves it finds, at most Höchstens of them, in a fixed order: units 0..26 (rows, columns,
// boxes), digits 1..9, cells in increasing order. A move's rating is at least its technique's;
// some techniques (unique rectangles, the grave) rate their moves higher by what they need.
//
// The uniqueness techniques hold only for a puzzle with exactly one solution: their finders ask
// the grid's Eindeutig() and find nothing without it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "logik/gitter.h"
#include "logik/zug.h"
#include "model/bits.h"

namespace zahlino::logik {

using Finder = void (*)(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);

struct Technikeintrag {
    Technik technik;
    const char* Name;      // German
    const char* Englisch;  // as solvers name it
    int Zehntel;           // the lowest rating of its moves: 23 for 2.3
    Finder finden;
};

extern const std::array<Technikeintrag, Technikzahl> Techniken;

// The finders of the other files.
void XYWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);        // logik/fluegel.cpp
void XYZWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);       // logik/fluegel.cpp
void WWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);         // logik/fluegel.cpp
void EntferntePaare(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens); // logik/fluegel.cpp
void Rechteck(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);      // logik/eindeutigkeit.cpp
void Schleife(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);      // logik/eindeutigkeit.cpp
void Bug(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);           // logik/eindeutigkeit.cpp
void XKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);        // logik/ketten.cpp
void Wolkenkratzer(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens); // logik/einfarbig.cpp
void Drachen(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);       // logik/einfarbig.cpp
void LeeresRechteck(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens); // logik/einfarbig.cpp
void Färbung(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);       // logik/einfarbig.cpp
void GruppenKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);  // logik/gruppen.cpp
void GruppenAic(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);    // logik/gruppen.cpp
void FlossenXWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);  // logik/einfarbig.cpp
void FlossenSchwertfisch(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void FlossenQualle(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Paarausschluss(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens); // logik/mengen.cpp
void Tripelausschluss(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void AlsXZ(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void AlsXYWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void SueDeCoq(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void XZyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);       // logik/zwang.cpp
void YZyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Zyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void XYKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Kette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Nishio(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Zellkette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Einheitskette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void DynWiderspruch(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void DynDoppelt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void DynZelle(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void DynEinheit(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void DynPlus(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);
void Verschachtelt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens);

// The highest rating a move may have and still count: whoever asks the finders for the easiest
// move sets it to the best found so far, and a finder may leave out what rates higher. Without
// a bound every move is found.
int& Zehntelgrenze();

// Whether whoever asks wants the easiest move of a finder only (the first of those its list
// would hold with the lowest rating and the shortest chain): a finder may then give that one
// alone. Without it every move is given.
bool& NurDerLeichteste();

// Whether a move rates beyond that bound outside the propagation of a forcing chain, so that it
// cannot count: its finder leaves its evidence out but keeps the move with its placements,
// strikes and rating in its list, so that the list's order and the merging of equal moves stay
// as they are. (Inside a propagation the moves of the rules it applies are read whole.)
// (logik/zwang.cpp)
bool Ungezählt(const Zug& z);

// The rating of the one-digit contradiction (Nishio) that strikes d from Zelle, 0 without one:
// what the scale's rater would need for a strike of a pattern it does not know. (logik/zwang.cpp)
int NishioZehntel(const Gitter& g, int Zelle, int d);
// The lowest of those over a move's strikes, 0 when none has one.
int NishioZehntel(const Gitter& g, const std::vector<Kandidat>& Streichungen);
// The same for the easiest of a one-digit contradiction and a cell or region forcing chain; the
// latter only where the bound (Zehntelgrenze) lets them count.
int ZwangsZehntel(const Gitter& g, int Zelle, int d);

// A chain's rating above its base: a tenth for each term of 4, 6, 8, 12, 16, 24, 32, 48, …
// (each ×3/2 and ×4/3 in turn) that the chain's nodes minus two exceed.
int Längenzuschlag(int Knoten);
// The most nodes (potentials) a chain of base rating Basis may count and still rate within
// the bound: 0 when the base is above it, 1 << 14 without a bound.
int HöchstePotentiale(int Basis);

// Calls f for every set of n positions (or digits) out of the mask m, as a mask, in increasing
// order: the subsets, the fish and their base lines.
template <class F>
void Auswahlen(Maske m, int n, F&& f, Maske gewählt = 0, int ab = 0) {
    if (n == 0) {
        f(gewählt);
        return;
    }
    for (int p = ab; p < 16; ++p)
        if (m & (1u << p)) Auswahlen(m, n - 1, f, static_cast<Maske>(gewählt | (1u << p)), p + 1);
}

// As Auswahlen, for sets that must not spread too far: each choice p brings the mask Von(p),
// and a set whose masks together hold more than Weiteste bits is left out with every set that
// contains it. The others come in the same order.
template <class V, class F>
void AuswahlenBis(Maske m, int n, int Weiteste, V&& Von, F&& f, Maske gewählt = 0, unsigned Vereint = 0, int ab = 0) {
    if (n == 0) {
        f(gewählt);
        return;
    }
    for (int p = ab; p < 16; ++p) {
        if (!(m & (1u << p))) continue;
        const unsigned v = Vereint | Von(p);
        if (Bitzahl(v) > Weiteste) continue;
        AuswahlenBis(m, n - 1, Weiteste, Von, f, static_cast<Maske>(gewählt | (1u << p)), v, p + 1);
    }
}

// The cells (bits 0..80, row by row) that hold digit d as a candidate.
using Ziffernfelder = std::array<std::uint64_t, 2>;
inline Ziffernfelder Felder(const Gitter& g, int d) {
    Ziffernfelder f{};
    for (int r = 0; r < 9; ++r) {
        const std::uint64_t s = g.Stellen(r, d);
        const int b = 9 * r;
        if (b < 64) {
            f[0] |= s << b;
            if (b + 9 > 64) f[1] |= s >> (64 - b);
        } else {
            f[1] |= s << (b - 64);
        }
    }
    return f;
}

// A finder that looks at each part of the grid on its own, part after part (the digits, or the
// units): a part's moves depend on what its key holds alone, so they are kept while the key
// stays as it is. From one point of a path to the next most parts do. One for each finder and
// thread.
template <int Teile, class Schlüssel>
class Teilweise {
public:
    // Von(i) is part i's key, Jede(i, Züge) appends every move of part i, in the finder's order.
    template <class S, class F>
    void Finden(std::vector<Zug>& Züge, std::size_t Höchstens, int Erster, S&& Von, F&& Jede) {
        for (int i = Erster; i < Erster + Teile && Züge.size() < Höchstens; ++i) {
            Fach& f = Fächer_[static_cast<std::size_t>(i - Erster)];
            const Schlüssel k = Von(i);
            if (!f.da || !(f.Schlüssel_ == k)) {
                f.Züge.clear();
                Jede(i, f.Züge);
                f.da = true;
                f.Schlüssel_ = k;
            }
            for (const Zug& z : f.Züge) {
                if (Züge.size() >= Höchstens) return;
                Züge.push_back(z);
            }
        }
    }

private:
    struct Fach {
        bool da = false;
        Schlüssel Schlüssel_{};
        std::vector<Zug> Züge;
    };
    std::array<Fach, Teile> Fächer_;
};

// By digit: its candidates and the class of the bound the finder is asked with.
class Ziffernweise {
public:
    template <class F>
    void Finden(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, int Klasse, F&& Jede) {
        t_.Finden(Züge, Höchstens, 1, [&](int d) { return std::pair{Felder(g, d), Klasse}; }, Jede);
    }

private:
    Teilweise<9, std::pair<Ziffernfelder, int>> t_;
};

// By unit: its empty cells and the places of each digit in it, which are its cells' candidates.
// (The subsets read no more of a unit; which digits its filled cells hold does not matter.)
class Einheitenweise {
public:
    template <class F>
    void Finden(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, F&& Jede) {
        t_.Finden(Züge, Höchstens, 0, [&](int u) {
            std::array<Maske, 10> m;
            m[0] = static_cast<Maske>(g.LeereIn(u));
            for (int d = 1; d <= 9; ++d) m[static_cast<std::size_t>(d)] = g.Stellen(u, d);
            return m;
        }, Jede);
    }

private:
    Teilweise<27, std::array<Maske, 10>> t_;
};

// The finder of technique T of a family finder F of size n (the subsets, the fish), with its
// own keeping of what it found: F(g, Züge, Höchstens, n, T, Speicher).
template <auto F, class S, int n, Technik T>
void MitSpeicher(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    static thread_local S Speicher;
    F(g, Züge, Höchstens, n, T, Speicher);
}

inline const Technikeintrag& Eintrag(Technik t) { return Techniken[static_cast<std::size_t>(t)]; }

}  // namespace zahlino::logik
