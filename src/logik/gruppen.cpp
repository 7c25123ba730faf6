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
//
// Alternating chains over several digits with grouped nodes (GruppenAic) join these nodes of
// every digit with the links of the cells as well: two digits of one cell are weakly linked, and
// strongly when the cell holds just those two. A move strikes every candidate that is weakly
// linked to both ends; chains of one digit, or without a group, are the other techniques'. As
// the sets, a move rates as the easiest one-digit contradiction or cell or region chain that
// proves one of its strikes.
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

Zellen Sicht(int i) { return {Nachbarbits[static_cast<std::size_t>(i)][0], Nachbarbits[static_cast<std::size_t>(i)][1]}; }

struct Knotenfeld {
    Zellen Felder;
    Zellen SiehtAlle;  // the cells that see every cell of the node
    bool Gruppe = false;
    int Ziffer = 0;
    std::array<std::int8_t, 3> Einheiten{-1, -1, -1};  // the units that hold all its cells, increasing
};

// The units that hold every cell of z, in increasing order.
std::array<std::int8_t, 3> EinheitenVon(const Zellen& z) {
    std::array<std::int8_t, 3> e{-1, -1, -1};
    int erste = -1;
    bool Gleich[3] = {true, true, true};
    z.Jede([&](int i) {
        if (erste < 0) erste = i;
        for (std::size_t k = 0; k < 3; ++k)
            Gleich[k] = Gleich[k] && Lage[static_cast<std::size_t>(i)].Einheit[k] == Lage[static_cast<std::size_t>(erste)].Einheit[k];
    });
    std::size_t n = 0;
    for (std::size_t k = 0; k < 3; ++k)
        if (erste >= 0 && Gleich[k]) e[n++] = static_cast<std::int8_t>(Lage[static_cast<std::size_t>(erste)].Einheit[k]);
    return e;
}

// The nodes of digit d: its candidates, then its groups (where a box meets a row or a column
// in two cells or three), and the places of d in each unit.
bool Knotenvon(const Gitter& g, int d, std::vector<Knotenfeld>& K, std::array<Zellen, 27>& Plätze) {
    Plätze = {};
    for (int u = 0; u < 27; ++u)
        for (int p = 0; p < 9; ++p)
            if (g.Stellen(u, d) >> p & 1u) Plätze[static_cast<std::size_t>(u)].Dazu(Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]);
    for (int i = 1; i <= 81; ++i)
        if (g.Hat(i, d)) {
            Knotenfeld k;
            k.Felder.Dazu(i);
            k.SiehtAlle = Sicht(i);
            k.Ziffer = d;
            // A cell's units: its row, column and box, in that order.
            for (std::size_t e = 0; e < 3; ++e) k.Einheiten[e] = static_cast<std::int8_t>(Lage[static_cast<std::size_t>(i)].Einheit[e]);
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
            k.Ziffer = d;
            z.Jede([&](int i) { k.SiehtAlle = k.SiehtAlle & Sicht(i); });
            k.Einheiten = EinheitenVon(k.Felder);
            K.push_back(k);
        }
    return Gruppen;
}

int ErsteZelle(const Zellen& z) { return z.a != 0 ? std::countr_zero(z.a) : 64 + std::countr_zero(z.b); }

// The chain of t nodes from start s to a (reached after a strong link) along the first causes,
// from s; shorter or not from s when a's way is not simple.
std::vector<int> Rückweg(const std::vector<std::array<int, 2>>& Vor, int s, int a, int t) {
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
    return Kette;
}

}  // namespace

void GruppenKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (Zehntelgrenze() < Eintrag(Technik::GruppenKette).Zehntel) return;
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        std::vector<Knotenfeld> K;
        std::array<Zellen, 27> Plätze{};
        const bool Gruppen = Knotenvon(g, d, K, Plätze);
        if (!Gruppen) return;
        const int n = static_cast<int>(K.size());
        // The links, and the unit of each strong one, in the order of the nodes: the candidates
        // (by cell) come first, then the groups. A weak link joins nodes whose cells all see each
        // other; a strong one a node to the node on the other places of the digit in a unit
        // that holds it.
        std::array<int, 82> AmFeld{};
        AmFeld.fill(-1);
        int ErsteGruppe = n;
        for (int x = 0; x < n; ++x) {
            if (K[static_cast<std::size_t>(x)].Gruppe) {
                ErsteGruppe = std::min(ErsteGruppe, x);
                continue;
            }
            AmFeld[static_cast<std::size_t>(ErsteZelle(K[static_cast<std::size_t>(x)].Felder))] = x;
        }
        Zellen Alle;
        for (int x = 0; x < ErsteGruppe; ++x) Alle = Alle | K[static_cast<std::size_t>(x)].Felder;
        const auto KnotenAuf = [&](const Zellen& z) {
            if (z.Leer()) return -1;
            if ((z.a & (z.a - 1)) == 0 && (z.b & (z.b - 1)) == 0 && (z.a == 0 || z.b == 0)) return AmFeld[static_cast<std::size_t>(ErsteZelle(z))];
            for (int y = ErsteGruppe; y < n; ++y)
                if (K[static_cast<std::size_t>(y)].Felder == z) return y;
            return -1;
        };
        std::vector<std::vector<std::pair<int, int>>> Stark(static_cast<std::size_t>(n));
        std::vector<std::vector<int>> Schwach(static_cast<std::size_t>(n));
        for (int x = 0; x < n; ++x) {
            const Knotenfeld& A = K[static_cast<std::size_t>(x)];
            (A.SiehtAlle & Alle).Jede([&](int i) { Schwach[static_cast<std::size_t>(x)].push_back(AmFeld[static_cast<std::size_t>(i)]); });
            for (int y = ErsteGruppe; y < n; ++y)
                if (y != x && (K[static_cast<std::size_t>(y)].Felder & A.SiehtAlle) == K[static_cast<std::size_t>(y)].Felder)
                    Schwach[static_cast<std::size_t>(x)].push_back(y);
            std::array<std::pair<int, int>, 3> Partner{};
            int np = 0;
            for (const std::int8_t u : A.Einheiten) {
                if (u < 0) continue;
                const Zellen& Pl = Plätze[static_cast<std::size_t>(u)];
                const int y = KnotenAuf(Zellen{Pl.a & ~A.Felder.a, Pl.b & ~A.Felder.b});
                bool da = y < 0;
                for (int j = 0; j < np; ++j) da = da || Partner[static_cast<std::size_t>(j)].first == y;
                if (!da) Partner[static_cast<std::size_t>(np++)] = {y, u};
            }
            for (int j = 1; j < np; ++j)
                for (int k = j; k > 0 && Partner[static_cast<std::size_t>(k - 1)].first > Partner[static_cast<std::size_t>(k)].first; --k)
                    std::swap(Partner[static_cast<std::size_t>(k - 1)], Partner[static_cast<std::size_t>(k)]);
            for (int j = 0; j < np; ++j) Stark[static_cast<std::size_t>(x)].push_back(Partner[static_cast<std::size_t>(j)]);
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
                    const std::vector<int> Kette = Rückweg(Vor, s, a, t);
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

// Alternating chains with grouped nodes over several digits.
void GruppenAic(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (Zehntelgrenze() < Eintrag(Technik::GruppenAic).Zehntel) return;
    std::vector<Knotenfeld> K;
    std::array<std::array<Zellen, 27>, 10> Plätze{};
    std::array<int, 11> Ab{};  // the nodes of digit d: Ab[d] .. Ab[d + 1] - 1
    bool Gruppen = false;
    for (int d = 1; d <= 9; ++d) {
        Ab[static_cast<std::size_t>(d)] = static_cast<int>(K.size());
        Gruppen |= Knotenvon(g, d, K, Plätze[static_cast<std::size_t>(d)]);
    }
    Ab[10] = static_cast<int>(K.size());
    if (!Gruppen) return;
    const int n = static_cast<int>(K.size());
    // The cells holding each digit.
    std::array<Zellen, 10> MitZiffer_{};
    for (int i = 1; i <= 81; ++i)
        for (unsigned m = g.Kandidaten(i); m != 0; m &= m - 1) MitZiffer_[static_cast<std::size_t>(std::countr_zero(m))].Dazu(i);
    // The nodes of each cell's candidates, by digit.
    std::array<std::array<int, 10>, 82> Einzeln{};
    for (auto& z : Einzeln) z.fill(-1);
    for (int x = 0; x < n; ++x)
        if (!K[static_cast<std::size_t>(x)].Gruppe) Einzeln[static_cast<std::size_t>(ErsteZelle(K[static_cast<std::size_t>(x)].Felder))][static_cast<std::size_t>(K[static_cast<std::size_t>(x)].Ziffer)] = x;
    const std::size_t W = (static_cast<std::size_t>(n) + 63) / 64;
    // The links: of one digit as the X-chains', and of one cell. A node has at most one strong
    // link of its digit in each unit that holds it and one in its cell. The weak ones are bits:
    // in the order of the list they stand for, those of the node's digit come first, then the
    // other digits of its cell.
    struct Starke {
        std::array<int, 4> y;
        int n = 0;
        const int* begin() const { return y.data(); }
        const int* end() const { return y.data() + n; }
        bool empty() const { return n == 0; }
        void push_back(int x) { y[static_cast<std::size_t>(n++)] = x; }
    };
    static thread_local std::vector<Starke> Stark;
    static thread_local std::vector<std::uint64_t> Schwach;
    Stark.assign(static_cast<std::size_t>(n), Starke{});
    Schwach.assign(static_cast<std::size_t>(n) * W, 0);
    const auto Bit = [](std::uint64_t* b, int y) { b[static_cast<std::size_t>(y) / 64] |= std::uint64_t{1} << (y % 64); };
    // The first group node of each digit (they follow its candidates).
    std::array<int, 10> ErsteGruppe{};
    for (int d = 1; d <= 9; ++d) {
        int y = Ab[static_cast<std::size_t>(d)];
        while (y < Ab[static_cast<std::size_t>(d) + 1] && !K[static_cast<std::size_t>(y)].Gruppe) ++y;
        ErsteGruppe[static_cast<std::size_t>(d)] = y;
    }
    // The node of digit d on exactly the cells z, or -1.
    const auto KnotenAuf = [&](int d, const Zellen& z) {
        if (z.Leer()) return -1;
        if ((z.a & (z.a - 1)) == 0 && (z.b & (z.b - 1)) == 0 && (z.a == 0 || z.b == 0))
            return Einzeln[static_cast<std::size_t>(ErsteZelle(z))][static_cast<std::size_t>(d)];
        for (int y = ErsteGruppe[static_cast<std::size_t>(d)]; y < Ab[static_cast<std::size_t>(d) + 1]; ++y)
            if (K[static_cast<std::size_t>(y)].Felder == z) return y;
        return -1;
    };
    for (int x = 0; x < n; ++x) {
        const Knotenfeld& A = K[static_cast<std::size_t>(x)];
        const int d = A.Ziffer;
        std::uint64_t* SchwachX = &Schwach[static_cast<std::size_t>(x) * W];
        // Weak, of its digit: every cell of the other node sees every cell of this one (so none
        // is one of its cells). The candidates are found by their cells, then the groups.
        (A.SiehtAlle & MitZiffer_[static_cast<std::size_t>(d)]).Jede([&](int i) { Bit(SchwachX, Einzeln[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]); });
        for (int y = ErsteGruppe[static_cast<std::size_t>(d)]; y < Ab[static_cast<std::size_t>(d) + 1]; ++y)
            if (y != x && (K[static_cast<std::size_t>(y)].Felder & A.SiehtAlle) == K[static_cast<std::size_t>(y)].Felder) Bit(SchwachX, y);
        // Strong, of its digit: the node on the other places of the digit in a unit that holds it,
        // in the order of the nodes.
        std::array<int, 3> Partner{};
        int np = 0;
        for (const std::int8_t u : A.Einheiten) {
            if (u < 0) continue;
            const Zellen& Pl = Plätze[static_cast<std::size_t>(d)][static_cast<std::size_t>(u)];
            const int y = KnotenAuf(d, Zellen{Pl.a & ~A.Felder.a, Pl.b & ~A.Felder.b});
            if (y >= 0 && std::find(Partner.begin(), Partner.begin() + np, y) == Partner.begin() + np) Partner[static_cast<std::size_t>(np++)] = y;
        }
        for (int j = 1; j < np; ++j)
            for (int k = j; k > 0 && Partner[static_cast<std::size_t>(k - 1)] > Partner[static_cast<std::size_t>(k)]; --k)
                std::swap(Partner[static_cast<std::size_t>(k - 1)], Partner[static_cast<std::size_t>(k)]);
        for (int j = 0; j < np; ++j) Stark[static_cast<std::size_t>(x)].push_back(Partner[static_cast<std::size_t>(j)]);
        if (A.Gruppe) continue;
        const int i = ErsteZelle(A.Felder);
        for (int e = 1; e <= 9; ++e) {
            const int y = Einzeln[static_cast<std::size_t>(i)][static_cast<std::size_t>(e)];
            if (y < 0 || y == x) continue;
            Bit(SchwachX, y);
            if (Ziffernzahl(g.Kandidaten(i)) == 2) Stark[static_cast<std::size_t>(x)].push_back(y);
        }
    }
    // Whether candidate node q is weakly linked to node x: of one digit, it sees all of x; of
    // another, it is x's cell.
    const auto Sieht = [&](int q, int x) {
        const Knotenfeld &Q = K[static_cast<std::size_t>(q)], &X = K[static_cast<std::size_t>(x)];
        if (Q.Ziffer == X.Ziffer) return (Q.Felder & X.Felder).Leer() && (Q.Felder & X.SiehtAlle) == Q.Felder;
        return !X.Gruppe && Q.Felder == X.Felder;
    };
    // The candidate nodes weakly linked to each node, as bits: what sees both ends of a chain is
    // found at once. They are its weak links but to groups.
    std::vector<std::uint64_t> Kandidatknoten(W, 0);
    for (int x = 0; x < n; ++x)
        if (!K[static_cast<std::size_t>(x)].Gruppe) Bit(Kandidatknoten.data(), x);
    std::vector<std::uint64_t> Sicht_(static_cast<std::size_t>(n) * W);
    for (std::size_t i = 0; i < Sicht_.size(); ++i) Sicht_[i] = Schwach[i] & Kandidatknoten[i % W];
    // A chain of t nodes rates as t + 2 at least.
    const int Längste = std::min(Höchstknoten, HöchstePotentiale(Eintrag(Technik::GruppenAic).Zehntel) - 2);
    if (Längste < 4) return;
    // From each start, breadth first over (node, whether the chain just ended with a strong
    // link); for every candidate to strike the shortest chain counts, the first found of those.
    std::vector<std::array<int, 2>> Vor(static_cast<std::size_t>(n)), Tiefe(static_cast<std::size_t>(n));
    // The nodes the start has reached after a weak link (0) and after a strong one (1), as bits:
    // only those set their Vor and Tiefe.
    std::vector<std::uint64_t> Erreicht(2 * W);
    const auto Da = [&](int p, int b) { return (Erreicht[static_cast<std::size_t>(p) * W + static_cast<std::size_t>(b) / 64] >> (b % 64)) & 1u; };
    std::vector<std::pair<int, int>> Schlange;
    std::vector<std::vector<int>> Bester(static_cast<std::size_t>(n));  // by the candidate node it strikes
    for (int s = 0; s < n; ++s) {
        if (Stark[static_cast<std::size_t>(s)].empty()) continue;
        Schlange.clear();
        std::fill(Erreicht.begin(), Erreicht.end(), 0);
        for (const int b : Stark[static_cast<std::size_t>(s)]) {
            if (Da(1, b)) continue;
            Bit(&Erreicht[W], b);
            Vor[static_cast<std::size_t>(b)][1] = s;
            Tiefe[static_cast<std::size_t>(b)][1] = 2;
            Schlange.push_back({b, 1});
        }
        for (std::size_t q = 0; q < Schlange.size(); ++q) {
            const auto [a, nachStark] = Schlange[q];
            const int t = Tiefe[static_cast<std::size_t>(a)][static_cast<std::size_t>(nachStark)];
            bool Ziel = false;
            if (nachStark == 1 && t >= 4 && s < a)
                for (std::size_t w = 0; w < W && !Ziel; ++w)
                    Ziel = (Sicht_[static_cast<std::size_t>(s) * W + w] & Sicht_[static_cast<std::size_t>(a) * W + w]) != 0;
            if (Ziel) {
                const std::vector<int> Kette = Rückweg(Vor, s, a, t);
                // Simple (no cell twice for one digit), with a group and more than one digit.
                std::array<Zellen, 10> Belegt{};
                bool einfach = static_cast<int>(Kette.size()) == t && Kette.front() == s, Gruppe = false, Mehrere = false;
                for (const int y : Kette) {
                    const Knotenfeld& Y = K[static_cast<std::size_t>(y)];
                    Zellen& b = Belegt[static_cast<std::size_t>(Y.Ziffer)];
                    if (!(b & Y.Felder).Leer()) einfach = false;
                    b = b | Y.Felder;
                    Gruppe |= Y.Gruppe;
                    Mehrere |= Y.Ziffer != K[static_cast<std::size_t>(s)].Ziffer;
                }
                if (einfach && Gruppe && Mehrere)
                    for (std::size_t w = 0; w < W; ++w)
                        for (std::uint64_t m = Sicht_[static_cast<std::size_t>(s) * W + w] & Sicht_[static_cast<std::size_t>(a) * W + w]; m != 0; m &= m - 1) {
                            const int c = static_cast<int>(w * 64) + std::countr_zero(m);
                            const Knotenfeld& C = K[static_cast<std::size_t>(c)];
                            if (!(Belegt[static_cast<std::size_t>(C.Ziffer)] & C.Felder).Leer()) continue;
                            std::vector<int>& b = Bester[static_cast<std::size_t>(c)];
                            if (b.empty() || Kette.size() < b.size()) b = Kette;
                        }
            }
            if (t >= Längste) continue;
            const int p = 1 - nachStark, von = a;
            const auto Weiter = [&](int b) {
                Bit(&Erreicht[static_cast<std::size_t>(p) * W], b);
                Vor[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = von;
                Tiefe[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = t + 1;
                Schlange.push_back({b, p});
            };
            if (nachStark == 0) {
                for (const int b : Stark[static_cast<std::size_t>(a)])
                    if (b != s && !Da(1, b)) Weiter(b);
                continue;
            }
            // The weak links not yet taken: first those of a's digit, then the rest in order.
            const std::uint64_t* SchwachA = &Schwach[static_cast<std::size_t>(a) * W];
            const int d0 = Ab[static_cast<std::size_t>(K[static_cast<std::size_t>(a)].Ziffer)], d1 = Ab[static_cast<std::size_t>(K[static_cast<std::size_t>(a)].Ziffer) + 1];
            const auto Neu = [&](std::size_t w) {
                std::uint64_t m = SchwachA[w] & ~Erreicht[w];
                if (w == static_cast<std::size_t>(s) / 64) m &= ~(std::uint64_t{1} << (s % 64));
                return m;
            };
            // The bits of word w from bit position von0 (inclusive) to bis0 (exclusive), in nodes.
            const auto Bereich = [](std::size_t w, int von0, int bis0) {
                const int a0 = std::max(von0 - static_cast<int>(w * 64), 0), b0 = std::min(bis0 - static_cast<int>(w * 64), 64);
                if (a0 >= b0) return std::uint64_t{0};
                const std::uint64_t hoch = b0 == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << b0) - 1;
                return hoch & (~std::uint64_t{0} << a0);
            };
            for (std::size_t w = static_cast<std::size_t>(d0) / 64; w < W && static_cast<int>(w * 64) < d1; ++w)
                for (std::uint64_t m = Neu(w) & Bereich(w, d0, d1); m != 0; m &= m - 1) Weiter(static_cast<int>(w * 64) + std::countr_zero(m));
            for (std::size_t w = 0; w < W; ++w)
                for (std::uint64_t m = Neu(w) & ~Bereich(w, d0, d1); m != 0; m &= m - 1) Weiter(static_cast<int>(w * 64) + std::countr_zero(m));
        }
    }
    // Each chain that is the shortest for a candidate, once, with every candidate it strikes, in
    // the order of the candidates (by cell, then digit).
    std::vector<int> Reihe;
    for (int c = 0; c < n; ++c)
        if (!Bester[static_cast<std::size_t>(c)].empty()) Reihe.push_back(c);
    const auto Ort = [&](int c) { return ErsteZelle(K[static_cast<std::size_t>(c)].Felder) * 10 + K[static_cast<std::size_t>(c)].Ziffer; };
    std::sort(Reihe.begin(), Reihe.end(), [&](int x, int y) { return Ort(x) < Ort(y); });
    std::vector<const std::vector<int>*> Gesehen;
    for (const int c : Reihe) {
        if (Züge.size() >= Höchstens) return;
        const std::vector<int>& Kette = Bester[static_cast<std::size_t>(c)];
        if (std::find_if(Gesehen.begin(), Gesehen.end(), [&](const std::vector<int>* x) { return *x == Kette; }) != Gesehen.end()) continue;
        Gesehen.push_back(&Kette);
        std::array<Zellen, 10> Belegt{};
        for (const int y : Kette) Belegt[static_cast<std::size_t>(K[static_cast<std::size_t>(y)].Ziffer)] = Belegt[static_cast<std::size_t>(K[static_cast<std::size_t>(y)].Ziffer)] | K[static_cast<std::size_t>(y)].Felder;
        Zug z;
        z.technik = Technik::GruppenAic;
        std::vector<std::pair<int, int>> Weg;  // the strikes: (order, node)
        for (int q = 0; q < n; ++q) {
            const Knotenfeld& Q = K[static_cast<std::size_t>(q)];
            if (Q.Gruppe || !(Belegt[static_cast<std::size_t>(Q.Ziffer)] & Q.Felder).Leer() || !Sieht(q, Kette.front()) || !Sieht(q, Kette.back())) continue;
            Weg.push_back({Ort(q), q});
        }
        std::sort(Weg.begin(), Weg.end());
        for (const auto& [o, q] : Weg)
            z.Streichungen.push_back({static_cast<std::uint8_t>(o / 10), static_cast<std::uint8_t>(o % 10)});
        if (z.Streichungen.empty()) continue;
        const int t = static_cast<int>(Kette.size());
        z.Länge = t;
        if (Eintrag(Technik::GruppenAic).Zehntel + Längenzuschlag(t + 2) > Zehntelgrenze()) continue;  // cannot count
        int Beste = 0;
        for (const Kandidat& k : z.Streichungen)
            if (const int w = ZwangsZehntel(g, k.Zelle, k.Ziffer); w > 0 && (Beste == 0 || w < Beste)) Beste = w;
        z.Zehntel = std::max(Eintrag(Technik::GruppenAic).Zehntel + Längenzuschlag(t + 2), Beste == 0 ? 85 : Beste);
        Zellen Alle;
        Maske Ziffern = 0;
        for (std::size_t k = 0; k < Kette.size(); ++k) {
            const Knotenfeld& Y = K[static_cast<std::size_t>(Kette[k])];
            Knoten kn;
            Y.Felder.Jede([&](int i) { kn.Felder.push_back(static_cast<std::uint8_t>(i)); });
            kn.Ziffer = static_cast<std::uint8_t>(Y.Ziffer);
            z.Grund.Kette.push_back(std::move(kn));
            if (k + 1 < Kette.size()) z.Grund.Verbindungen.push_back(k % 2 == 0 ? Verbindung::Stark : Verbindung::Schwach);
            Alle = Alle | Y.Felder;
            Ziffern |= ZifferBit(Y.Ziffer);
            // The unit of a strong link of one digit, where the pattern lies.
            if (k % 2 == 0 && k + 1 < Kette.size()) {
                const Knotenfeld& N = K[static_cast<std::size_t>(Kette[k + 1])];
                if (N.Ziffer == Y.Ziffer)
                    for (int u = 0; u < 27; ++u)
                        if ((Y.Felder | N.Felder) == Plätze[static_cast<std::size_t>(Y.Ziffer)][static_cast<std::size_t>(u)]) {
                            z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(u));
                            break;
                        }
            }
        }
        z.Grund.Region = z.Grund.Einheiten;
        if (z.Grund.Region.empty()) z.Grund.Region.push_back(Lage[static_cast<std::size_t>(ErsteZelle(K[static_cast<std::size_t>(Kette.front())].Felder))].Einheit[2]);
        Alle.Jede([&](int i) { z.Grund.Felder.push_back(static_cast<std::uint8_t>(i)); });
        z.Grund.Ziffern = Ziffern;
        Züge.push_back(std::move(z));
    }
}

}  // namespace zahlino::logik
