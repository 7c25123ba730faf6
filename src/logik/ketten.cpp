// Chains of one digit (X-chains): candidates of one digit joined alternately by strong links
// (the only two places of the digit in a unit: not both false) and weak links (two cells that
// see each other: not both true), starting and ending with a strong link. One of the two ends
// is then true, so the digit goes from every cell that sees both. The shortest such chain is a
// skyscraper, a two-string kite or a turbot fish (four nodes).
#include <algorithm>
#include <array>
#include <bit>
#include <queue>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

constexpr int Höchstknoten = 20;  // longer chains are not looked for

bool SehenSich(int a, int b) {
    if (a == b) return false;
    const Zellenlage &x = Lage[static_cast<std::size_t>(a)], &y = Lage[static_cast<std::size_t>(b)];
    return x.Zeile == y.Zeile || x.Spalte == y.Spalte || x.Block == y.Block;
}

// The unit in which a and b are the only two places of d, or -1.
int StarkeEinheit(const Gitter& g, int a, int b, int d) {
    for (int k = 0; k < 3; ++k) {
        const int u = Lage[static_cast<std::size_t>(a)].Einheit[static_cast<std::size_t>(k)];
        if (u != Lage[static_cast<std::size_t>(b)].Einheit[static_cast<std::size_t>(k)]) continue;
        if (Bitzahl(g.Stellen(u, d)) == 2) return u;
    }
    return -1;
}

}  // namespace

void XKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    // A chain of t nodes rates as t + 2 (the rater counts the target on and off).
    const int Längste = std::min(Höchstknoten, HöchstePotentiale(Eintrag(Technik::XKette).Zehntel) - 2);
    if (Längste < 4) return;
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, Längste, [&](int d, std::vector<Zug>& Züge) {
        std::vector<int> Felder;
        std::array<std::uint64_t, 2> Mit{};  // the same cells as bits
        for (int i = 1; i <= 81; ++i)
            if (g.Hat(i, d)) Felder.push_back(i), Mit[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
        const int n = static_cast<int>(Felder.size());
        std::array<int, 82> Index{};
        Index.fill(-1);
        for (int k = 0; k < n; ++k) Index[static_cast<std::size_t>(Felder[static_cast<std::size_t>(k)])] = k;
        // Strong and weak neighbours of each candidate (a candidate sees at most 20 others, and
        // is strongly linked to at most three).
        struct Nachbarliste {
            std::array<std::uint8_t, 20> k;
            std::uint8_t n = 0;
            const std::uint8_t* begin() const { return k.data(); }
            const std::uint8_t* end() const { return k.data() + n; }
            bool empty() const { return n == 0; }
            void push_back(int x) { k[n++] = static_cast<std::uint8_t>(x); }
        };
        std::array<Nachbarliste, 81> Stark{}, Schwach{};
        // The same weak neighbours as a set of indices, to see at once whether two ends share one.
        std::array<std::array<std::uint64_t, 2>, 81> Sieht{};
        for (int a = 0; a < n; ++a) {
            const int i = Felder[static_cast<std::size_t>(a)];
            // Its peers that hold d, in the order of their cells (and so of their indices).
            for (std::size_t w = 0; w < 2; ++w)
                for (std::uint64_t x = Nachbarbits[static_cast<std::size_t>(i)][w] & Mit[w]; x != 0; x &= x - 1) {
                    const int j = static_cast<int>(64 * w) + std::countr_zero(x);
                    const int b = Index[static_cast<std::size_t>(j)];
                    Schwach[static_cast<std::size_t>(a)].push_back(b);
                    Sieht[static_cast<std::size_t>(a)][static_cast<std::size_t>(b >> 6)] |= std::uint64_t{1} << (b & 63);
                    if (StarkeEinheit(g, i, j, d) >= 0) Stark[static_cast<std::size_t>(a)].push_back(b);
                }
        }
        // From each start, breadth first over (candidate, whether the chain just ended with a
        // strong link), so that each end is first reached by a shortest chain.
        std::array<std::array<int, 2>, 81> Vor{}, Tiefe{};
        std::array<std::pair<int, int>, 162> Schlange{};  // candidate, 1 after a strong link
        for (int s = 0; s < n; ++s) {
            if (Stark[static_cast<std::size_t>(s)].empty()) continue;
            for (int k = 0; k < n; ++k) Vor[static_cast<std::size_t>(k)] = {-2, -2};
            std::size_t Kopf = 0, Ende_ = 0;
            for (const int b : Stark[static_cast<std::size_t>(s)]) {
                Vor[static_cast<std::size_t>(b)][1] = s;
                Tiefe[static_cast<std::size_t>(b)][1] = 2;
                Schlange[Ende_++] = {b, 1};
            }
            while (Kopf < Ende_) {
                const auto [a, nachStark] = Schlange[Kopf++];
                const int t = Tiefe[static_cast<std::size_t>(a)][static_cast<std::size_t>(nachStark)];
                const auto& Sa = Sieht[static_cast<std::size_t>(a)];
                const auto& Ss = Sieht[static_cast<std::size_t>(s)];
                // Only a chain from its smaller end, and with a candidate that sees both ends.
                if (nachStark == 1 && t >= 4 && a != s && Felder[static_cast<std::size_t>(s)] < Felder[static_cast<std::size_t>(a)] &&
                    ((Sa[0] & Ss[0]) | (Sa[1] & Ss[1])) != 0) {
                    // The chain s … a: collect it, and what sees both ends.
                    std::vector<int> Kette;
                    int x = a, p = 1;
                    while (x != s || p != 0) {
                        Kette.push_back(x);
                        const int v = Vor[static_cast<std::size_t>(x)][static_cast<std::size_t>(p)];
                        x = v;
                        p = 1 - p;
                        if (static_cast<int>(Kette.size()) > Höchstknoten) break;
                    }
                    Kette.push_back(s);
                    std::reverse(Kette.begin(), Kette.end());
                    std::vector<int> Zellen;
                    for (const int k : Kette) Zellen.push_back(Felder[static_cast<std::size_t>(k)]);
                    std::vector<int> sortiert = Zellen;
                    std::sort(sortiert.begin(), sortiert.end());
                    const bool einfach = std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end() &&
                                         static_cast<int>(Kette.size()) == t;
                    const int Anfang = Zellen.front(), Ende = Zellen.back();
                    // Each chain once: from its smaller end.
                    if (einfach && Anfang < Ende) {
                        Zug z;
                        z.technik = Technik::XKette;
                        for (int k = 0; k < n; ++k) {
                            const int i = Felder[static_cast<std::size_t>(k)];
                            if (std::find(Zellen.begin(), Zellen.end(), i) != Zellen.end()) continue;
                            if (SehenSich(i, Anfang) && SehenSich(i, Ende))
                                z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
                        }
                        if (!z.Streichungen.empty()) {
                            z.Länge = t;
                            z.Zehntel = Eintrag(Technik::XKette).Zehntel + Längenzuschlag(t + 2);  // the rater counts the target on and off
                            for (std::size_t k = 0; k < Zellen.size(); ++k) {
                                z.Grund.Kette.push_back({{static_cast<std::uint8_t>(Zellen[k])}, static_cast<std::uint8_t>(d)});
                                if (k + 1 < Zellen.size())
                                    z.Grund.Verbindungen.push_back(k % 2 == 0 ? Verbindung::Stark : Verbindung::Schwach);
                            }
                            for (const int i : sortiert) z.Grund.Felder.push_back(static_cast<std::uint8_t>(i));
                            z.Grund.Ziffern = ZifferBit(d);
                            // The units of the strong links, where the pattern lies.
                            for (std::size_t k = 0; k + 1 < Zellen.size(); k += 2) {
                                const int u = StarkeEinheit(g, Zellen[k], Zellen[k + 1], d);
                                z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(u));
                            }
                            z.Grund.Region = z.Grund.Einheiten;
                            Züge.push_back(std::move(z));
                        }
                    }
                }
                if (t >= Längste) continue;
                const Nachbarliste& Weiter = nachStark == 1 ? Schwach[static_cast<std::size_t>(a)] : Stark[static_cast<std::size_t>(a)];
                const int p = 1 - nachStark;
                for (const int b : Weiter) {
                    if (b == s || Vor[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] != -2) continue;
                    Vor[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = a;
                    Tiefe[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] = t + 1;
                    Schlange[Ende_++] = {b, p};
                }
            }
        }
    });
}

}  // namespace zahlino::logik
