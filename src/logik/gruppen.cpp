// X-chains with grouped nodes: chains of one digit whose nodes are single candidates or groups
// (the two or three places of the digit where a box meets a row or a column). A group is true
// when one of its cells holds the digit. Two nodes are strongly linked when they are the only
// places of the digit in a unit, weakly linked when every cell of one sees every cell of the
// other. A chain that starts and ends with a strong link makes one of its ends true: the digit
// goes from every cell that sees all cells of both ends. Chains without a group are the plain
// X-chains' (logik/ketten.cpp).
//
// The scale's rater knows no groups: a move rates as the one-digit contradiction that proves
// its easiest strike, as a dynamic forcing chain where none does.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

constexpr int Höchstknoten = 16;  // longer chains are not looked for

// Cells 1..81 as bits.
struct Zellen {
    std::uint64_t a = 0, b = 0;
    void Dazu(int i) { (i < 64 ? a : b) |= std::uint64_t{1} << (i & 63); }
    bool Leer() const { return (a | b) == 0; }
    Zellen operator|(const Zellen& o) const { return {a | o.a, b | o.b}; }
    Zellen operator&(const Zellen& o) const { return {a & o.a, b & o.b}; }
    bool operator==(const Zellen&) const = default;
    template <class F>
    void Jede(F&& f) const {
        for (std::uint64_t m = a; m != 0; m &= m - 1) f(std::countr_zero(m));
        for (std::uint64_t m = b; m != 0; m &= m - 1) f(64 + std::countr_zero(m));
    }
};

Zellen Einzel(int i) {
    Zellen z;
    z.Dazu(i);
    return z;
}

Zellen Sicht(int i) {
    Zellen z;
    for (const std::uint8_t n : Nachbarn[static_cast<std::size_t>(i)]) z.Dazu(n);
    return z;
}

struct Knotenfeld {
    Zellen Felder;
    Zellen SiehtAlle;  // the cells that see every cell of the node
    bool Gruppe = false;
};

}  // namespace

void GruppenKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (Zehntelgrenze() < Eintrag(Technik::GruppenKette).Zehntel) return;
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        std::vector<Knotenfeld> K;
        std::array<Zellen, 27> Plätze{};
        for (int u = 0; u < 27; ++u)
            for (int p = 0; p < 9; ++p)
                if (g.Stellen(u, d) >> p & 1u) Plätze[static_cast<std::size_t>(u)].Dazu(Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]);
        for (int i = 1; i <= 81; ++i)
            if (g.Hat(i, d)) {
                Knotenfeld k;
                k.Felder.Dazu(i);
                k.SiehtAlle = Sicht(i);
                K.push_back(k);
            }
        bool Gruppen = false;
        for (int b = 18; b < 27; ++b)
            for (int l = 0; l < 18; ++l) {
                const Zellen z = Plätze[static_cast<std::size_t>(b)] & Plätze[static_cast<std::size_t>(l)];
                if (!((z.a & (z.a - 1)) != 0 || (z.b & (z.b - 1)) != 0 || (z.a != 0 && z.b != 0))) continue;  // two cells at least
                Knotenfeld k;
                k.Felder = z;
                k.Gruppe = Gruppen = true;
                k.SiehtAlle = {~std::uint64_t{0}, ~std::uint64_t{0}};
                z.Jede([&](int i) { k.SiehtAlle = k.SiehtAlle & Sicht(i); });
                K.push_back(k);
            }
        if (!Gruppen) return;
        const int n = static_cast<int>(K.size());
        // The links, and the unit of each strong one.
        std::vector<std::vector<std::pair<int, int>>> Stark(static_cast<std::size_t>(n));
        std::vector<std::vector<int>> Schwach(static_cast<std::size_t>(n));
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                if (x == y) continue;
                const Knotenfeld &A = K[static_cast<std::size_t>(x)], &B = K[static_cast<std::size_t>(y)];
                if (!(A.Felder & B.Felder).Leer()) continue;
                if ((A.Felder & B.SiehtAlle) == A.Felder) Schwach[static_cast<std::size_t>(x)].push_back(y);
                for (int u = 0; u < 27; ++u)
                    if ((A.Felder | B.Felder) == Plätze[static_cast<std::size_t>(u)]) {
                        Stark[static_cast<std::size_t>(x)].push_back({y, u});
                        break;
                    }
            }
        // From each start, breadth first over (node, whether the chain just ended with a strong
        // link), so that each end is first reached by a shortest chain.
        std::vector<std::array<int, 2>> Vor(static_cast<std::size_t>(n)), Tiefe(static_cast<std::size_t>(n));
        std::vector<std::pair<int, int>> Schlange;
        for (int s = 0; s < n; ++s) {
            if (Stark[static_cast<std::size_t>(s)].empty()) continue;
            for (auto& v : Vor) v = {-2, -2};
            Schlange.clear();
            for (const auto& [b, u] : Stark[static_cast<std::size_t>(s)]) {
                Vor[static_cast<std::size_t>(b)][1] = s;
                Tiefe[static_cast<std::size_t>(b)][1] = 2;
                Schlange.push_back({b, 1});
            }
            for (std::size_t q = 0; q < Schlange.size(); ++q) {
                const auto [a, nachStark] = Schlange[q];
                const int t = Tiefe[static_cast<std::size_t>(a)][static_cast<std::size_t>(nachStark)];
                if (nachStark == 1 && t >= 4 && s < a) {
                    // The chain s … a: its nodes, simple, with a group.
                    std::vector<int> Kette;
                    int x = a, p = 1;
                    while ((x != s || p != 0) && Kette.size() <= static_cast<std::size_t>(t)) {
                        Kette.push_back(x);
                        x = Vor[static_cast<std::size_t>(x)][static_cast<std::size_t>(p)];
                        p = 1 - p;
                        if (x < 0) break;
                    }
                    if (x == s) Kette.push_back(s);
                    std::reverse(Kette.begin(), Kette.end());
                    Zellen Alle;
                    bool einfach = static_cast<int>(Kette.size()) == t && Kette.front() == s, Gruppe = false;
                    for (const int x : Kette) {
                        if (!(Alle & K[static_cast<std::size_t>(x)].Felder).Leer()) einfach = false;
                        Alle = Alle | K[static_cast<std::size_t>(x)].Felder;
                        Gruppe |= K[static_cast<std::size_t>(x)].Gruppe;
                    }
                    if (einfach && Gruppe) {
                        Zug z;
                        z.technik = Technik::GruppenKette;
                        const Zellen Ziel = K[static_cast<std::size_t>(s)].SiehtAlle & K[static_cast<std::size_t>(a)].SiehtAlle;
                        Ziel.Jede([&](int i) {
                            if (g.Hat(i, d) && (Alle & Einzel(i)).Leer())
                                z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
                        });
                        if (!z.Streichungen.empty()) {
                            z.Länge = t;
                            // Rated as the one-digit contradiction of its easiest strike.
                            const int Beste = NishioZehntel(g, z.Streichungen);
                            z.Zehntel = std::max(Eintrag(Technik::GruppenKette).Zehntel + Längenzuschlag(t + 2), Beste == 0 ? 85 : Beste);
                            for (std::size_t k = 0; k < Kette.size(); ++k) {
                                Knoten kn;
                                K[static_cast<std::size_t>(Kette[k])].Felder.Jede([&](int i) { kn.Felder.push_back(static_cast<std::uint8_t>(i)); });
                                kn.Ziffer = static_cast<std::uint8_t>(d);
                                z.Grund.Kette.push_back(std::move(kn));
                                if (k + 1 < Kette.size()) z.Grund.Verbindungen.push_back(k % 2 == 0 ? Verbindung::Stark : Verbindung::Schwach);
                            }
                            for (std::size_t k = 0; k + 1 < Kette.size(); k += 2)
                                for (const auto& [b, u] : Stark[static_cast<std::size_t>(Kette[k])])
                                    if (b == Kette[k + 1]) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(u));
                            z.Grund.Region = z.Grund.Einheiten;
                            Alle.Jede([&](int i) { z.Grund.Felder.push_back(static_cast<std::uint8_t>(i)); });
                            z.Grund.Ziffern = ZifferBit(d);
                            Züge.push_back(std::move(z));
                        }
                    }
                }
                if (t >= Höchstknoten) continue;
                const int p = 1 - nachStark, von = a;  // a lambda takes no structured binding
                const auto Weiter = [&](int b) {
                    if (b == s || Vor[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] != -2) return;
                    Vor[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = von;
                    Tiefe[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = t + 1;
                    Schlange.push_back({b, p});
                };
                if (nachStark == 1)
                    for (const int b : Schwach[static_cast<std::size_t>(a)]) Weiter(b);
                else
                    for (const auto& [b, u] : Stark[static_cast<std::size_t>(a)]) Weiter(b);
            }
        }
    });
}

}  // namespace zahlino::logik
