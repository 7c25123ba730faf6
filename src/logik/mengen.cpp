// Techniques of sets of cells: aligned pair and triple exclusion, almost locked sets (ALS-XZ,
// ALS-XY-Wing) and Sue de Coq.
//
// An almost locked set is a set of n empty cells of one unit that hold n + 1 digits between
// them: whatever they take, they take all of those but one. Two sets are linked by a restricted
// common digit x when every cell of the one that holds x sees every cell of the other that does:
// then x is in one of them at most.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

// ---- cells as bits ---------------------------------------------------------------------------

// A set of cells: bit i for cell i (1..81).
struct Feldmenge {
    std::uint64_t a = 0, b = 0;  // cells 1..63, cells 64..81

    void Dazu(int i) { (i < 64 ? a : b) |= std::uint64_t{1} << (i & 63); }
    bool Hat(int i) const { return (((i < 64 ? a : b) >> (i & 63)) & 1u) != 0; }
    bool Leer() const { return (a | b) == 0; }
    // Whether it holds n cells or more (for small n cheaper than the count).
    bool Mindestens(int n) const {
        std::uint64_t x = a, y = b;
        for (; n > 0; --n) {
            if (x != 0) x &= x - 1;
            else if (y != 0) y &= y - 1;
            else return false;
        }
        return true;
    }
    bool operator==(const Feldmenge&) const = default;
    Feldmenge operator&(const Feldmenge& o) const { return {a & o.a, b & o.b}; }
    Feldmenge operator|(const Feldmenge& o) const { return {a | o.a, b | o.b}; }
    Feldmenge Ohne(const Feldmenge& o) const { return {a & ~o.a, b & ~o.b}; }
    bool Teil(const Feldmenge& o) const { return Ohne(o).Leer(); }  // all of these in o
    bool operator<(const Feldmenge& o) const { return a != o.a ? a < o.a : b < o.b; }
    template <class F>
    void Jede(F&& f) const {
        for (std::uint64_t m = a; m != 0; m &= m - 1) f(std::countr_zero(m));
        for (std::uint64_t m = b; m != 0; m &= m - 1) f(64 + std::countr_zero(m));
    }
    std::vector<std::uint8_t> Liste() const {
        std::vector<std::uint8_t> l;
        Jede([&](int i) { l.push_back(static_cast<std::uint8_t>(i)); });
        return l;
    }
};

const std::array<Feldmenge, 82> Sicht = [] {
    std::array<Feldmenge, 82> t{};
    for (int i = 1; i <= 81; ++i)
        for (const std::uint8_t n : Nachbarn[static_cast<std::size_t>(i)]) t[static_cast<std::size_t>(i)].Dazu(n);
    return t;
}();

const Feldmenge& SichtVon(int i) { return Sicht[static_cast<std::size_t>(i)]; }

int ZelleAn(int u, int p) { return Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]; }

bool Sieht(int i, int j) { return SichtVon(i).Hat(j); }

Kandidat K(int Zelle, int d) { return {static_cast<std::uint8_t>(Zelle), static_cast<std::uint8_t>(d)}; }

void Ordnen(std::vector<Kandidat>& k) {
    std::sort(k.begin(), k.end(), [](const Kandidat& x, const Kandidat& y) { return x.Zelle != y.Zelle ? x.Zelle < y.Zelle : x.Ziffer < y.Ziffer; });
    k.erase(std::unique(k.begin(), k.end()), k.end());
}

bool Voll(const std::vector<Zug>& Züge, std::size_t Höchstens) { return Züge.size() >= Höchstens; }

// ---- almost locked sets ----------------------------------------------------------------------

// The largest almost locked set looked for: larger ones are rare on a path and many to try.
constexpr int GrößteMenge = 5;

struct Als {
    Feldmenge Zellen;
    Maske Ziffern = 0;
    std::uint8_t Einheit = 0;          // the first unit (rows, columns, boxes) that holds it
    std::array<Feldmenge, 10> Mit{};        // its cells that hold d
    std::array<Feldmenge, 10> SiehtAlle{};  // the cells that see all of those
};

// Every almost locked set of the grid, each once, in the order of its first unit, then of its
// cells (as bits). A set of cells in a row and a box at once (or a column and a box, or a single
// cell) counts once, with its first unit that holds more free cells than it: the later units
// leave it out.
void AlleMengen(const Gitter& g, std::vector<Als>& Mengen) {
    Mengen.clear();
    std::array<int, 27> FreiIn{};
    for (int u = 0; u < 27; ++u)
        for (int p = 0; p < 9; ++p) FreiIn[static_cast<std::size_t>(u)] += g.Ziffer(ZelleAn(u, p)) == 0;
    std::array<Maske, 512> Ziff{};  // the digits of each choice of a unit's free cells
    for (int u = 0; u < 27; ++u) {
        std::array<int, 9> Frei{};
        int n = 0;
        for (int p = 0; p < 9; ++p)
            if (g.Ziffer(ZelleAn(u, p)) == 0) Frei[static_cast<std::size_t>(n++)] = ZelleAn(u, p);
        const std::size_t Anfang = Mengen.size();
        for (unsigned wahl = 1; wahl < (1u << n); ++wahl) {
            const unsigned rest = wahl & (wahl - 1);
            Ziff[wahl] = static_cast<Maske>(Ziff[rest] | g.Kandidaten(Frei[static_cast<std::size_t>(std::countr_zero(wahl))]));
            const int k = Bitzahl(wahl);
            if (k > GrößteMenge || k >= n) continue;
            const Maske m = Ziff[wahl];
            if (Ziffernzahl(m) != k + 1) continue;
            Feldmenge z;
            for (unsigned w = wahl; w != 0; w &= w - 1) z.Dazu(Frei[static_cast<std::size_t>(std::countr_zero(w))]);
            if (u >= 9) {
                // Already met in an earlier unit: in the row (or for a box the column) of all its
                // cells, when that held more free cells than the set.
                const Zellenlage& l = Lage[static_cast<std::size_t>(Frei[static_cast<std::size_t>(std::countr_zero(wahl))])];
                bool früher = false;
                for (int e = 0; e < (u < 18 ? 1 : 2) && !früher; ++e) {
                    const int v = l.Einheit[static_cast<std::size_t>(e)];
                    bool alle = true;
                    z.Jede([&](int i) { alle = alle && Lage[static_cast<std::size_t>(i)].Einheit[static_cast<std::size_t>(e)] == v; });
                    früher = alle && FreiIn[static_cast<std::size_t>(v)] > k;
                }
                if (früher) continue;
            }
            Als a;
            a.Zellen = z;
            a.Ziffern = m;
            a.Einheit = static_cast<std::uint8_t>(u);
            Mengen.push_back(a);
        }
        // The choices come in the order of their cells as bits, but where a unit holds cells of
        // both words (its first cells are the more significant).
        std::sort(Mengen.begin() + static_cast<std::ptrdiff_t>(Anfang), Mengen.end(),
                  [](const Als& x, const Als& y) { return x.Zellen < y.Zellen; });
    }
    for (Als& a : Mengen)
        for (int d = 1; d <= 9; ++d) {
            if (!(a.Ziffern & ZifferBit(d))) continue;
            Feldmenge alle{~std::uint64_t{0} << 1, (std::uint64_t{1} << 18) - 1};  // cells 1..81
            a.Zellen.Jede([&](int i) {
                if (g.Hat(i, d)) a.Mit[static_cast<std::size_t>(d)].Dazu(i), alle = alle & SichtVon(i);
            });
            a.SiehtAlle[static_cast<std::size_t>(d)] = alle;
        }
}

// The restricted common digits of two sets that share no cell.
Maske Beschränkt(const Als& s, const Als& t) {
    Maske r = 0;
    for (unsigned m = static_cast<Maske>(s.Ziffern & t.Ziffern); m != 0; m &= m - 1) {
        const int d = std::countr_zero(m);
        if (t.Mit[static_cast<std::size_t>(d)].Teil(s.SiehtAlle[static_cast<std::size_t>(d)])) r |= ZifferBit(d);
    }
    return r;
}

// The sets of a grid, and for each the later sets it shares no cell with that it is linked to,
// with their restricted common digits.
struct Mengenlage {
    std::vector<Als> Sets;
    std::vector<std::vector<std::pair<std::size_t, Maske>>> Später;
};

// The sets of the grid last asked for: the finders of one point of a path share them.
const Mengenlage& Mengen(const Gitter& g) {
    thread_local Gitter Zuletzt;
    thread_local Mengenlage Lage_;
    thread_local bool Da = false;
    if (!Da || !(Zuletzt == g)) {
        // Into the room of the last grid's: a new list would be mapped afresh each time.
        AlleMengen(g, Lage_.Sets);
        const std::vector<Als>& S = Lage_.Sets;
        if (Lage_.Später.size() < S.size()) Lage_.Später.resize(S.size());
        for (auto& v : Lage_.Später) v.clear();
        // The digits and cells of the sets side by side, for the scan of all pairs.
        // A restricted common digit of the set y has its cells of y all seen by its cells of x:
        // some cell of y lies where a digit of x is seen by all its cells.
        thread_local std::vector<Maske> Ziffern;
        thread_local std::vector<Feldmenge> Zellen, Gesehen;
        Ziffern.resize(S.size());
        Zellen.resize(S.size());
        Gesehen.resize(S.size());
        for (std::size_t x = 0; x < S.size(); ++x) {
            Ziffern[x] = S[x].Ziffern, Zellen[x] = S[x].Zellen, Gesehen[x] = {};
            for (unsigned m = S[x].Ziffern; m != 0; m &= m - 1) Gesehen[x] = Gesehen[x] | S[x].SiehtAlle[static_cast<std::size_t>(std::countr_zero(m))];
        }
        // The partners of x are found as bits over the sets: those with a digit of x, with a
        // cell where x is seen so, and none of x's cells; from the sets by digit and by cell.
        const std::size_t W = (S.size() + 63) / 64;
        thread_local std::vector<std::uint64_t> MitZ, AmFeld, Wahl;
        MitZ.assign(10 * W, 0);
        AmFeld.assign(82 * W, 0);
        Wahl.resize(W);
        for (std::size_t x = 0; x < S.size(); ++x) {
            const std::uint64_t Bit = std::uint64_t{1} << (x % 64);
            for (unsigned m = Ziffern[x]; m != 0; m &= m - 1) MitZ[static_cast<std::size_t>(std::countr_zero(m)) * W + x / 64] |= Bit;
            Zellen[x].Jede([&](int i) { AmFeld[static_cast<std::size_t>(i) * W + x / 64] |= Bit; });
        }
        for (std::size_t x = 0; x < S.size(); ++x) {
            const Feldmenge cx = Zellen[x], gx = Gesehen[x];
            std::fill(Wahl.begin(), Wahl.end(), 0);
            gx.Jede([&](int i) {
                for (std::size_t w = 0; w < W; ++w) Wahl[w] |= AmFeld[static_cast<std::size_t>(i) * W + w];
            });
            for (std::size_t w = 0; w < W; ++w) {
                std::uint64_t z = 0;
                for (unsigned m = Ziffern[x]; m != 0; m &= m - 1) z |= MitZ[static_cast<std::size_t>(std::countr_zero(m)) * W + w];
                Wahl[w] &= z;
            }
            cx.Jede([&](int i) {
                for (std::size_t w = 0; w < W; ++w) Wahl[w] &= ~AmFeld[static_cast<std::size_t>(i) * W + w];
            });
            // Only the later sets.
            for (std::size_t w = 0; w <= x / 64; ++w) Wahl[w] = w < x / 64 ? 0 : Wahl[w] & (x % 64 == 63 ? 0 : ~std::uint64_t{0} << (x % 64 + 1));
            for (std::size_t w = x / 64; w < W; ++w)
                for (std::uint64_t m = Wahl[w]; m != 0; m &= m - 1) {
                    const std::size_t y = w * 64 + static_cast<std::size_t>(std::countr_zero(m));
                    if (const Maske r = Beschränkt(S[x], S[y])) Lage_.Später[x].push_back({y, r});
                }
        }
        Zuletzt = g;
        Da = true;
    }
    return Lage_;
}

// The cells of the grid that hold d.
Feldmenge MitZiffer(const Gitter& g, int d) {
    Feldmenge f;
    for (int i = 1; i <= 81; ++i)
        if (g.Hat(i, d)) f.Dazu(i);
    return f;
}

// ---- aligned exclusion -----------------------------------------------------------------------

std::vector<std::uint8_t> Gemeinsame(const std::vector<int>& Basis) {
    std::vector<std::uint8_t> u;
    for (int k = 0; k < 3; ++k) {
        const std::uint8_t e = Lage[static_cast<std::size_t>(Basis[0])].Einheit[static_cast<std::size_t>(k)];
        if (std::all_of(Basis.begin(), Basis.end(), [&](int i) { return Lage[static_cast<std::size_t>(i)].Einheit[static_cast<std::size_t>(k)] == e; }))
            u.push_back(e);
    }
    return u;
}

template <class F>
void JedeZiffer(Maske m, F&& f) {
    for (unsigned r = m; r != 0; r &= r - 1) f(NiedrigstesBit(r));
}

// Aligned exclusion over n base cells (2 or 3) that some cells see all of: every combination of
// their digits, one each, that two of them that see each other would share, or that would leave
// a cell that sees them all empty (a bivalue cell, for a triple also a cell of three), cannot
// be; a digit of a base cell in no combination left goes. Pairs of base cells in the order of
// their cells, then the third; two of a triple's cells see each other at least.
//
// Almost locked sets would exclude as a bivalue cell does (a set of n cells losing two of its
// n + 1 digits), and so would a bivalue cell that sees just two of a triple; but the standard
// rater excludes by cells that see all base cells only: with more the exclusions fire on puzzles
// it rates by chains, or far higher.
// What the exclusion of the last grids found: a pair of base cells (for a triple, every third
// cell with the pair) that gave no move gives none again while its cells and those that could
// exclude for it are as they were. Kept by the number of the call that found nothing, beside
// the cells changed from one call to the next of the last 64.
struct Ausrichtgedächtnis {
    Gitter Vorher;
    std::uint32_t Jetzt = 0;                      // the number of this call
    std::array<Feldmenge, 64> Seit{};             // Seit[k]: the cells changed in the last k calls
    std::vector<std::uint32_t> Ohne = std::vector<std::uint32_t>(82 * 82);  // pair: call that found nothing, 0 none

    void Beginnen(const Gitter& g) {
        Feldmenge Neu;
        for (int i = 1; i <= 81; ++i)
            if (g.Kandidaten(i) != Vorher.Kandidaten(i) || g.Ziffer(i) != Vorher.Ziffer(i)) Neu.Dazu(i);
        if (Jetzt == 0) Neu = Feldmenge{~std::uint64_t{0}, ~std::uint64_t{0}};  // nothing known yet
        for (std::size_t k = Seit.size() - 1; k > 0; --k) Seit[k] = Seit[k - 1] | Neu;
        Vorher = g;
        ++Jetzt;
    }
    // Whether the pair found nothing at a grid whose cells of Felder were as they are now.
    bool Nichts(int A, int B, const Feldmenge& Felder) const {
        const std::uint32_t s = Ohne[static_cast<std::size_t>(A * 82 + B)];
        return s != 0 && Jetzt - s < Seit.size() && (Felder & Seit[Jetzt - s]).Leer();
    }
};

void Ausrichten(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, Technik t, int n) {
    static thread_local std::array<Ausrichtgedächtnis, 2> Gedächtnisse;
    Ausrichtgedächtnis& G = Gedächtnisse[static_cast<std::size_t>(n - 2)];
    G.Beginnen(g);
    std::vector<int> Frei;  // base cells
    Feldmenge Sperren;      // cells that may exclude
    for (int i = 1; i <= 81; ++i) {
        if (g.Ziffer(i) != 0) continue;
        const int k = Ziffernzahl(g.Kandidaten(i));
        if (k >= 2) Frei.push_back(i);
        if (k >= 2 && k <= n) Sperren.Dazu(i);
    }
    if (Sperren.Leer()) return;
    struct Sperre {
        int Zelle;
        std::array<Maske, 3> Ziffern;  // the cell's digits each base cell it sees could take from it
    };
    std::vector<Sperre> Wirken;
    // Prüfen(base cells, the cells that may exclude and see them all).
    const auto Prüfen = [&](const std::array<int, 3>& Basis, const Feldmenge& Sehende) {
        Wirken.clear();
        Sehende.Jede([&](int x) {
            Sperre s{x, {0, 0, 0}};
            for (int k = 0; k < n; ++k)
                s.Ziffern[static_cast<std::size_t>(k)] = static_cast<Maske>(g.Kandidaten(x) & g.Kandidaten(Basis[static_cast<std::size_t>(k)]));
            Wirken.push_back(s);
        });
        const int A = Basis[0], B = Basis[1], C = n == 3 ? Basis[2] : 0;
        const Maske mA = g.Kandidaten(A), mB = g.Kandidaten(B), mC = n == 3 ? g.Kandidaten(C) : Maske{1};
        // Erlaubt[a][b]: the digits of the third cell (bit 0 for a pair) left with a and b.
        std::array<std::array<Maske, 10>, 10> Erlaubt{};
        JedeZiffer(mA, [&](int a) {
            JedeZiffer(mB, [&](int b) {
                if (a == b && Sieht(A, B)) return;
                Maske c = mC;
                if (n == 3) {
                    if (Sieht(A, C)) c &= static_cast<Maske>(~ZifferBit(a));
                    if (Sieht(B, C)) c &= static_cast<Maske>(~ZifferBit(b));
                }
                Erlaubt[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = c;
            });
        });
        std::vector<int> Benutzt;
        for (const Sperre& s : Wirken) {
            bool wirkt = false;
            const auto Weg = [&](int a, int b, Maske c) {
                Maske& e = Erlaubt[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                if (e & c) e &= static_cast<Maske>(~c), wirkt = true;
            };
            const auto& D = s.Ziffern;
            if (Ziffernzahl(g.Kandidaten(s.Zelle)) == 3) {
                // A cell of three loses all three.
                JedeZiffer(D[0], [&](int a) {
                    JedeZiffer(D[1], [&](int b) {
                        if (a != b) Weg(a, b, static_cast<Maske>(D[2] & ~ZifferBit(a) & ~ZifferBit(b)));
                    });
                });
            } else {
                // A bivalue cell loses both: the combinations with them go, whatever the third.
                JedeZiffer(D[0], [&](int a) {
                    JedeZiffer(D[1], [&](int b) {
                        if (a != b) Weg(a, b, 0xFFFF);
                    });
                });
                if (n == 3) {
                    JedeZiffer(D[0], [&](int a) {
                        JedeZiffer(D[2], [&](int c) {
                            if (a != c) JedeZiffer(mB, [&](int b) { Weg(a, b, ZifferBit(c)); });
                        });
                    });
                    JedeZiffer(D[1], [&](int b) {
                        JedeZiffer(D[2], [&](int c) {
                            if (b != c) JedeZiffer(mA, [&](int a) { Weg(a, b, ZifferBit(c)); });
                        });
                    });
                }
            }
            if (wirkt) Benutzt.push_back(s.Zelle);
        }
        if (Benutzt.empty()) return;
        std::array<Maske, 3> Bleibt{0, 0, 0};
        JedeZiffer(mA, [&](int a) {
            JedeZiffer(mB, [&](int b) {
                const Maske c = Erlaubt[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                if (c == 0) return;
                Bleibt[0] |= ZifferBit(a), Bleibt[1] |= ZifferBit(b), Bleibt[2] |= c;
            });
        });
        std::vector<Kandidat> weg;
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
            for (int d = 1; d <= 9; ++d)
                if (g.Hat(Basis[k], d) && !(Bleibt[k] & ZifferBit(d))) weg.push_back(K(Basis[k], d));
        if (weg.empty()) return;
        Zug z;
        z.technik = t;
        z.Zehntel = Eintrag(t).Zehntel;
        z.Streichungen = std::move(weg);
        Ordnen(z.Streichungen);
        const std::vector<int> Basiszellen(Basis.begin(), Basis.begin() + n);
        z.Grund.Einheiten = Gemeinsame(Basiszellen);
        z.Grund.Region = z.Grund.Einheiten;
        z.Grund.Mengen.push_back({std::vector<std::uint8_t>(Basiszellen.begin(), Basiszellen.end()), 0});
        Feldmenge alle;
        for (const int i : Basiszellen) alle.Dazu(i);
        for (const int x : Benutzt) {
            z.Grund.Mengen.push_back({{static_cast<std::uint8_t>(x)}, g.Kandidaten(x)});
            alle.Dazu(x);
            z.Grund.Ziffern |= g.Kandidaten(x);
        }
        z.Grund.Felder = alle.Liste();
        if (z.Grund.Region.empty()) {
            for (const int i : Basiszellen) z.Grund.Region.push_back(Lage[static_cast<std::size_t>(i)].Einheit[2]);
            std::sort(z.Grund.Region.begin(), z.Grund.Region.end());
            z.Grund.Region.erase(std::unique(z.Grund.Region.begin(), z.Grund.Region.end()), z.Grund.Region.end());
        }
        Züge.push_back(std::move(z));
    };
    const int m = static_cast<int>(Frei.size());
    Feldmenge FreiMenge;
    for (const int i : Frei) FreiMenge.Dazu(i);
    // The cells after cell i.
    const auto Nach = [](int i) {
        Feldmenge f;
        f.a = i >= 63 ? 0 : ~std::uint64_t{0} << (i + 1);
        f.b = i < 63 ? (std::uint64_t{1} << 18) - 1 : ((std::uint64_t{1} << 18) - 1) & (~std::uint64_t{0} << (i - 63));
        return f;
    };
    // Pair(A, B): the base cells A < B, with a cell that may exclude and sees both.
    const auto Paar = [&](const int A, const int B) {
        const Feldmenge AB = SichtVon(A) & SichtVon(B) & Sperren;
        if (AB.Leer()) return;
        if (n == 2) {
            // A digit of A goes only when every digit of B is excluded with it: by the two
            // seeing each other for the same digit, or each by a cell of two seeing both.
            // Only a cell of two digits p, q with p for A and q for B (or the other way) excludes.
            const Maske mA = g.Kandidaten(A), mB = g.Kandidaten(B);
            const int Nötig = std::min(Ziffernzahl(mA), Ziffernzahl(mB)) - (Sieht(A, B) ? 1 : 0);
            if (!AB.Mindestens(Nötig)) return;
            int Wirksam = 0;
            AB.Jede([&](int x) {
                const Maske c = g.Kandidaten(x);
                const Maske p = static_cast<Maske>(c & -c), q = static_cast<Maske>(c & ~p);
                Wirksam += ((mA & p) && (mB & q)) || ((mA & q) && (mB & p));
            });
            if (Wirksam < Nötig) return;
            // Exactly: a digit a of A goes when every digit of B is excluded with it, by the two
            // seeing each other for b = a, or by a cell of a and b seeing both; so for B.
            std::array<Maske, 10> MitA{}, MitB{};  // by digit: the digits of the other cell excluded with it
            AB.Jede([&](int x) {
                const Maske c = g.Kandidaten(x);
                const int p = NiedrigstesBit(c), q = NiedrigstesBit(c & ~ZifferBit(p));
                if ((mA & ZifferBit(p)) && (mB & ZifferBit(q))) MitA[static_cast<std::size_t>(p)] |= ZifferBit(q), MitB[static_cast<std::size_t>(q)] |= ZifferBit(p);
                if ((mA & ZifferBit(q)) && (mB & ZifferBit(p))) MitA[static_cast<std::size_t>(q)] |= ZifferBit(p), MitB[static_cast<std::size_t>(p)] |= ZifferBit(q);
            });
            const bool AsiehtB = Sieht(A, B);
            bool geht = false;
            JedeZiffer(mA, [&](int a) { geht = geht || (mB & ~MitA[static_cast<std::size_t>(a)] & ~(AsiehtB ? ZifferBit(a) : 0)) == 0; });
            JedeZiffer(mB, [&](int b) { geht = geht || (mA & ~MitB[static_cast<std::size_t>(b)] & ~(AsiehtB ? ZifferBit(b) : 0)) == 0; });
            if (!geht) return;
            // The pair's cells and those that see both.
            Feldmenge Felder = SichtVon(A) & SichtVon(B);
            Felder.Dazu(A), Felder.Dazu(B);
            if (G.Nichts(A, B, Felder)) return;
            const std::size_t vor = Züge.size();
            Prüfen({A, B, 0}, AB);
            G.Ohne[static_cast<std::size_t>(A * 82 + B)] = Züge.size() == vor ? G.Jetzt : 0;
            return;
        }
        // The pair's cells, the third cells (which see one of them at least) and those that
        // see all three.
        Feldmenge Felder = SichtVon(A) | SichtVon(B);
        Felder.Dazu(A), Felder.Dazu(B);
        if (G.Nichts(A, B, Felder)) return;
        const std::size_t vor = Züge.size();
        // The third cell after B: two of the three see each other at least, so it sees
        // both when A and B do not see each other, and one of them when they do.
        const Feldmenge Dritte = (Sieht(A, B) ? SichtVon(A) | SichtVon(B) : SichtVon(A) & SichtVon(B)) & FreiMenge & Nach(B);
        bool alle = true;  // every third cell tried
        Dritte.Jede([&](int C) {
            if (Voll(Züge, Höchstens)) {
                alle = false;
                return;
            }
            const Feldmenge ABC = AB & SichtVon(C);
            if (!ABC.Leer()) Prüfen({A, B, C}, ABC);
        });
        G.Ohne[static_cast<std::size_t>(A * 82 + B)] = alle && Züge.size() == vor ? G.Jetzt : 0;
    };
    for (int x = 0; x < m && !Voll(Züge, Höchstens); ++x) {
        const int A = Frei[static_cast<std::size_t>(x)];
        // The cells after A that see a cell that may exclude with it.
        Feldmenge Partner;
        (SichtVon(A) & Sperren).Jede([&](int s) { Partner = Partner | SichtVon(s); });
        (Partner & FreiMenge & Nach(A)).Jede([&](int B) {
            if (!Voll(Züge, Höchstens)) Paar(A, B);
        });
    }
}

}  // namespace

void Paarausschluss(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    Ausrichten(g, Züge, Höchstens, Technik::Paarausschluss, 2);
}

void Tripelausschluss(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    Ausrichten(g, Züge, Höchstens, Technik::Tripelausschluss, 3);
}

namespace {

// The rating of a move of sets: the scale's rater knows no sets and needs a forcing chain for the
// same strikes; the move rates as the easiest one-digit contradiction or cell or region chain
// that proves one of them, as a dynamic forcing chain where none does, and at least as its
// technique. (A surcharge for the sets' cells puts
// them further from the standard rater's ratings.)
int Mengenwertung(const Gitter& g, Technik t, const std::vector<Kandidat>& weg) {
    int Beste = 0;
    for (const Kandidat& k : weg)
        if (const int w = ZwangsZehntel(g, k.Zelle, k.Ziffer); w > 0 && (Beste == 0 || w < Beste)) Beste = w;
    // None of them proves one: the rater needs a dynamic forcing chain (8.5).
    return Beste == 0 ? std::max(Eintrag(t).Zehntel, 85) : std::max(Eintrag(t).Zehntel, Beste);
}

Zug Mengenzug(const Gitter& g, Technik t, std::vector<Kandidat> weg, const std::vector<const Als*>& Teile, Maske Ziffern) {
    Zug z;
    z.technik = t;
    Ordnen(weg);
    z.Streichungen = std::move(weg);
    Feldmenge alle;
    for (const Als* s : Teile) {
        z.Grund.Einheiten.push_back(s->Einheit);
        z.Grund.Mengen.push_back({s->Zellen.Liste(), s->Ziffern});
        alle = alle | s->Zellen;
    }
    z.Zehntel = Mengenwertung(g, t, z.Streichungen);
    z.Grund.Felder = alle.Liste();
    z.Grund.Ziffern = Ziffern;
    z.Grund.Region = z.Grund.Einheiten;
    std::sort(z.Grund.Region.begin(), z.Grund.Region.end());
    z.Grund.Region.erase(std::unique(z.Grund.Region.begin(), z.Grund.Region.end()), z.Grund.Region.end());
    return z;
}

// Digit z goes from every cell that holds it and sees every cell holding it in the sets.
void Streichen(const std::array<Feldmenge, 10>& MitZ, std::initializer_list<const Als*> Teile, int z, std::vector<Kandidat>& weg) {
    Feldmenge Ziel = MitZ[static_cast<std::size_t>(z)];
    for (const Als* s : Teile) Ziel = Ziel & s->SiehtAlle[static_cast<std::size_t>(z)];
    Ziel.Jede([&](int i) { weg.push_back(K(i, z)); });
}

std::array<Feldmenge, 10> JeZiffer(const Gitter& g) {
    std::array<Feldmenge, 10> m{};
    for (int d = 1; d <= 9; ++d) m[static_cast<std::size_t>(d)] = MitZiffer(g, d);
    return m;
}

}  // namespace

// ALS-XZ: two sets that share no cell, linked by a restricted common digit x: one of them lacks
// x, so the other holds all its digits but x; a digit z both hold goes from every cell that sees
// all the z of both. Linked by two such digits, each set holds all its other digits: those go
// from every cell that sees all of them in their set, and the two linking digits from every
// cell that sees all of them in both.
void AlsXZ(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    const Mengenlage& M = Mengen(g);
    const std::vector<Als>& Sets = M.Sets;
    const auto MitZ = JeZiffer(g);
    for (std::size_t x = 0; x < Sets.size() && !Voll(Züge, Höchstens); ++x)
        for (const auto& [y, r] : M.Später[x]) {
            if (Voll(Züge, Höchstens)) break;
            const Als &s = Sets[x], &t = Sets[y];
            std::vector<Kandidat> weg;
            const Maske gemeinsam = static_cast<Maske>(s.Ziffern & t.Ziffern);
            if (EinBit(r)) {
                for (int z = 1; z <= 9; ++z)
                    if ((gemeinsam & ~r) & ZifferBit(z)) Streichen(MitZ, {&s, &t}, z, weg);
            } else {
                for (int z = 1; z <= 9; ++z) {
                    if (r & ZifferBit(z)) Streichen(MitZ, {&s, &t}, z, weg);
                    else if (s.Ziffern & ZifferBit(z) & ~r) Streichen(MitZ, {&s}, z, weg);
                    if (t.Ziffern & ZifferBit(z) & ~r) Streichen(MitZ, {&t}, z, weg);
                }
            }
            if (weg.empty()) continue;
            Züge.push_back(Mengenzug(g, Technik::AlsXZ, std::move(weg), {&s, &t}, r));
        }
}

// ALS-XY-Wing: two sets A and B, each linked to a third, C, by a restricted common digit, x and
// y, not the same. C lacks one of its digits, so holds x or y: then A lacks x and holds all its
// others, or B lacks y and does. A digit z of A and B but x and y goes from every cell that sees
// all the z of both.
void AlsXYWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    const Mengenlage& M = Mengen(g);
    const std::vector<Als>& Sets = M.Sets;
    const auto MitZ = JeZiffer(g);
    // Every set's links, to the earlier sets and the later ones, in the order of the sets (kept
    // with their room from one grid to the next).
    thread_local std::vector<std::vector<std::pair<std::size_t, Maske>>> Verbunden;
    if (Verbunden.size() < Sets.size()) Verbunden.resize(Sets.size());
    for (std::size_t x = 0; x < Sets.size(); ++x) Verbunden[x].clear();
    for (std::size_t x = 0; x < Sets.size(); ++x)
        for (const auto& [y, r] : M.Später[x]) Verbunden[x].push_back({y, r}), Verbunden[y].push_back({x, r});
    // Per set and digit the cells holding it that see all of it in the set.
    thread_local std::vector<std::array<Feldmenge, 10>> Ziel;
    thread_local std::vector<Maske> Zielziffern;  // the digits with such cells
    Ziel.assign(Sets.size(), {});
    Zielziffern.assign(Sets.size(), 0);
    for (std::size_t x = 0; x < Sets.size(); ++x)
        for (int z = 1; z <= 9; ++z) {
            Ziel[x][static_cast<std::size_t>(z)] = MitZ[static_cast<std::size_t>(z)] & Sets[x].SiehtAlle[static_cast<std::size_t>(z)];
            if (!Ziel[x][static_cast<std::size_t>(z)].Leer()) Zielziffern[x] |= ZifferBit(z);
        }
    for (std::size_t c = 0; c < Sets.size() && !Voll(Züge, Höchstens); ++c) {
        const Als& C = Sets[c];
        std::vector<std::pair<std::size_t, Maske>>& Partner = Verbunden[c];
        std::sort(Partner.begin(), Partner.end());
        for (std::size_t i = 0; i < Partner.size() && !Voll(Züge, Höchstens); ++i)
            for (std::size_t j = i + 1; j < Partner.size() && !Voll(Züge, Höchstens); ++j) {
                const std::size_t a = Partner[i].first, b = Partner[j].first;
                const Als &A = Sets[a], &B = Sets[b];
                const Maske gemeinsam = static_cast<Maske>(A.Ziffern & B.Ziffern & Zielziffern[a] & Zielziffern[b]);
                if (gemeinsam == 0 || !(A.Zellen & B.Zellen).Leer()) continue;
                const Maske ra = Partner[i].second, rb = Partner[j].second;
                // The digits of both that would strike somewhere.
                Maske Treffer = 0;
                JedeZiffer(gemeinsam, [&](int z) {
                    if (!(Ziel[a][static_cast<std::size_t>(z)] & B.SiehtAlle[static_cast<std::size_t>(z)]).Leer()) Treffer |= ZifferBit(z);
                });
                if (Treffer == 0) continue;
                // The first x of A's links and y of B's, different, that strike.
                bool fertig = false;
                for (unsigned mx = ra; mx != 0 && !fertig; mx &= mx - 1)
                    for (unsigned my = rb; my != 0 && !fertig; my &= my - 1) {
                        const int x = std::countr_zero(mx), y = std::countr_zero(my);
                        if (x == y || (Treffer & ~ZifferBit(x) & ~ZifferBit(y)) == 0) continue;
                        std::vector<Kandidat> weg;
                        for (int z = 1; z <= 9; ++z)
                            if (z != x && z != y && (gemeinsam & ZifferBit(z))) Streichen(MitZ, {&A, &B}, z, weg);
                        if (weg.empty()) continue;
                        // The first set is the one linked by the lower digit.
                        Züge.push_back(Mengenzug(g, Technik::AlsXYWing, std::move(weg), x < y ? std::vector<const Als*>{&A, &B, &C}
                                                                                           : std::vector<const Als*>{&B, &A, &C},
                                                 static_cast<Maske>(ZifferBit(x) | ZifferBit(y))));
                        fertig = true;
                    }
            }
    }
}

// Sue de Coq: where a line crosses a box, two or three empty cells C of the crossing, with cells
// L of the rest of the line and B of the rest of the box, no digit of L in B: were the cells of
// C, L and B as many as their digits, each of those digits is in them once. A digit of L goes
// from the rest of the line, a digit of B from the rest of the box, and a digit of C in neither
// from the rest of both.
void SueDeCoq(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int Linie = 0; Linie < 18 && !Voll(Züge, Höchstens); ++Linie)
        for (int k = 0; k < 3 && !Voll(Züge, Höchstens); ++k) {
            const int Block = Lage[static_cast<std::size_t>(ZelleAn(Linie, 3 * k))].Einheit[2];
            std::vector<int> Kreuz, RestLinie, RestBlock;
            for (int p = 0; p < 9; ++p) {
                const int i = ZelleAn(Linie, p);
                if (g.Ziffer(i) != 0) continue;
                (Lage[static_cast<std::size_t>(i)].Einheit[2] == Block ? Kreuz : RestLinie).push_back(i);
            }
            for (int p = 0; p < 9; ++p) {
                const int i = ZelleAn(Block, p);
                if (g.Ziffer(i) == 0 && std::find(Kreuz.begin(), Kreuz.end(), i) == Kreuz.end()) RestBlock.push_back(i);
            }
            if (Kreuz.size() < 2) continue;
            // The parts of a rest: each subset of it, with its digits.
            const auto Teile = [&](const std::vector<int>& Rest) {
                std::vector<std::pair<unsigned, Maske>> t;
                for (unsigned w = 1; w < (1u << Rest.size()); ++w) {
                    if (Bitzahl(w) > 4) continue;
                    Maske m = 0;
                    for (std::size_t p = 0; p < Rest.size(); ++p)
                        if (w & (1u << p)) m |= g.Kandidaten(Rest[p]);
                    t.push_back({w, m});
                }
                return t;
            };
            const auto TeileLinie = Teile(RestLinie), TeileBlock = Teile(RestBlock);
            for (unsigned wc = 1; wc < (1u << Kreuz.size()) && !Voll(Züge, Höchstens); ++wc) {
                const int nc = Bitzahl(wc);
                if (nc < 2) continue;
                Maske V = 0;
                for (std::size_t p = 0; p < Kreuz.size(); ++p)
                    if (wc & (1u << p)) V |= g.Kandidaten(Kreuz[p]);
                if (Ziffernzahl(V) < nc + 2) continue;
                for (const auto& [wl, DL] : TeileLinie) {
                    if (!(DL & V) || Voll(Züge, Höchstens)) continue;
                    for (const auto& [wb, DB] : TeileBlock) {
                        if (!(DB & V) || (DL & DB)) continue;
                        const int Zellen = nc + Bitzahl(wl) + Bitzahl(wb);
                        const Maske Alle = static_cast<Maske>(V | DL | DB);
                        if (Ziffernzahl(Alle) != Zellen) continue;
                        const Maske AusLinie = static_cast<Maske>(DL | (V & ~DB)), AusBlock = static_cast<Maske>(DB | (V & ~DL));
                        std::vector<Kandidat> weg;
                        Feldmenge Muster;
                        std::vector<std::uint8_t> mc, ml, mb;
                        for (std::size_t p = 0; p < Kreuz.size(); ++p)
                            if (wc & (1u << p)) Muster.Dazu(Kreuz[p]), mc.push_back(static_cast<std::uint8_t>(Kreuz[p]));
                        for (std::size_t p = 0; p < RestLinie.size(); ++p)
                            if (wl & (1u << p)) Muster.Dazu(RestLinie[p]), ml.push_back(static_cast<std::uint8_t>(RestLinie[p]));
                        for (std::size_t p = 0; p < RestBlock.size(); ++p)
                            if (wb & (1u << p)) Muster.Dazu(RestBlock[p]), mb.push_back(static_cast<std::uint8_t>(RestBlock[p]));
                        for (const int i : Kreuz)
                            if (!Muster.Hat(i))
                                for (int d = 1; d <= 9; ++d)
                                    if (g.Hat(i, d) && ((AusLinie | AusBlock) & ZifferBit(d))) weg.push_back(K(i, d));
                        for (const int i : RestLinie)
                            if (!Muster.Hat(i))
                                for (int d = 1; d <= 9; ++d)
                                    if (g.Hat(i, d) && (AusLinie & ZifferBit(d))) weg.push_back(K(i, d));
                        for (const int i : RestBlock)
                            if (!Muster.Hat(i))
                                for (int d = 1; d <= 9; ++d)
                                    if (g.Hat(i, d) && (AusBlock & ZifferBit(d))) weg.push_back(K(i, d));
                        if (weg.empty()) continue;
                        Zug z;
                        z.technik = Technik::SueDeCoq;
                        Ordnen(weg);
                        z.Streichungen = std::move(weg);
                        z.Zehntel = Mengenwertung(g, Technik::SueDeCoq, z.Streichungen);
                        z.Grund.Einheiten = {static_cast<std::uint8_t>(Linie), static_cast<std::uint8_t>(Block)};
                        z.Grund.Felder = Muster.Liste();
                        z.Grund.Ziffern = Alle;
                        z.Grund.Region = z.Grund.Einheiten;
                        z.Grund.Mengen = {{mc, V}, {ml, DL}, {mb, DB}};
                        Züge.push_back(std::move(z));
                        if (Voll(Züge, Höchstens)) break;
                    }
                }
            }
        }
}

}  // namespace zahlino::logik
