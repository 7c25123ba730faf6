// Chains over several digits and forcing chains.
//
// Every technique here follows what one assumption implies. An assumption is a potential: a
// candidate assumed true (on) or false (off). From a potential the implications go on:
//   on  → off   the other candidates of its cell, and its digit in the cells it sees (weak links)
//   off → on    the other candidate of a cell with two, the other place of a digit with two
//               places in a unit (strong links)
// Static propagation uses only these links as the grid stands. Dynamic propagation also counts
// what the assumption has struck so far: a cell whose candidates are all off but one, a unit
// whose places of a digit are all off but one, turn that one on. Dynamic propagation with rules
// ("+") also applies the locked candidates, the subsets and the X-Wing and Swordfish to the grid
// the assumption leaves; nested propagation applies forcing chains as well.
//
// What follows from it:
//   chain      an assumption leads to its own opposite: on to off strikes the candidate, off to on
//              places it (Kette, XYKette; X-chains of one digit are logik/ketten.cpp's)
//   cycle      on leads back to on around a loop: every weak link of the loop is then strong
//              (XZyklus, YZyklus, Zyklus)
//   Nishio     one digit assumed at a place, dynamically and on that digit alone, ends in a
//              contradiction: the candidate goes
//   multiple   every candidate of a cell, or every place of a digit in a unit, implies the same
//              (Zellkette, Einheitskette; static), or dynamically (DynZelle, DynEinheit); a
//              candidate on and off implies the same (DynDoppelt); an assumption ends in a
//              contradiction (DynWiderspruch)
//
// A move's rating is its technique's base and the length surcharge of its complexity: the
// potentials its chains take, all branches together.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

constexpr int Kandidatzahl = 729;   // (cell - 1) * 9 + digit - 1
constexpr int Potentialzahl = 1458; // 2 * candidate + (1 when on)

constexpr int K(int Zelle, int d) { return (Zelle - 1) * 9 + d - 1; }
constexpr int ZelleVonK(int k) { return k / 9 + 1; }
constexpr int ZifferVonK(int k) { return k % 9 + 1; }
constexpr int P(int k, bool an) { return 2 * k + (an ? 1 : 0); }
constexpr int KVonP(int p) { return p >> 1; }
constexpr bool An(int p) { return (p & 1) != 0; }

std::size_t I(int n) { return static_cast<std::size_t>(n); }

bool SehenSich(int a, int b) {
    if (a == b) return false;
    const Zellenlage &x = Lage[I(a)], &y = Lage[I(b)];
    return x.Zeile == y.Zeile || x.Spalte == y.Spalte || x.Block == y.Block;
}

// Two different candidates that cannot both be true.
bool Schwach(int k1, int k2) {
    if (k1 == k2) return false;
    const int z1 = ZelleVonK(k1), z2 = ZelleVonK(k2);
    if (z1 == z2) return true;
    return ZifferVonK(k1) == ZifferVonK(k2) && SehenSich(z1, z2);
}

// The links of the grid as it stands.
struct Netz {
    // Only the first SchwachZahl (StarkZahl) entries of a candidate's list are set.
    std::array<std::array<std::int16_t, 28>, Kandidatzahl> Schwache;
    std::array<std::uint8_t, Kandidatzahl> SchwachZahl{};
    std::array<std::array<std::int16_t, 4>, Kandidatzahl> Starke;
    std::array<std::uint8_t, Kandidatzahl> StarkZahl{};
    std::array<std::uint8_t, Kandidatzahl> StarkImFeld{};  // which of the strong links is the cell's (bit)
    std::vector<std::int16_t> Alle;                        // the candidates of the grid

    explicit Netz(const Gitter& g) { Bauen(g); }

    void Bauen(const Gitter& g) {
        SchwachZahl.fill(0);
        StarkZahl.fill(0);
        StarkImFeld.fill(0);
        Alle.clear();
        // Per digit the cells that hold it, as bits: cells 1..63, then 64..81.
        std::array<std::array<std::uint64_t, 2>, 10> Mit{};
        for (int i = 1; i <= 81; ++i)
            for (unsigned m = g.Kandidaten(i); m != 0; m &= m - 1) Mit[I(std::countr_zero(m))][I(i >> 6)] |= std::uint64_t{1} << (i & 63);
        for (int i = 1; i <= 81; ++i) {
            const Maske m = g.Kandidaten(i);
            for (unsigned md = m; md != 0; md &= md - 1) {
                const int d = std::countr_zero(md);
                const int k = K(i, d);
                Alle.push_back(static_cast<std::int16_t>(k));
                auto& s = Schwache[I(k)];
                auto& n = SchwachZahl[I(k)];
                // The cell's other digits, then the peers holding d, in the order of their cells.
                for (unsigned me = m & ~ZifferBit(d); me != 0; me &= me - 1) s[n++] = static_cast<std::int16_t>(K(i, std::countr_zero(me)));
                for (int w = 0; w < 2; ++w)
                    for (std::uint64_t x = Nachbarbits[I(i)][I(w)] & Mit[I(d)][I(w)]; x != 0; x &= x - 1)
                        s[n++] = static_cast<std::int16_t>(K(64 * w + std::countr_zero(x), d));
                auto& t = Starke[I(k)];
                auto& z = StarkZahl[I(k)];
                if (Ziffernzahl(m) == 2) {
                    StarkImFeld[I(k)] = static_cast<std::uint8_t>(1u << z);
                    t[z++] = static_cast<std::int16_t>(K(i, NiedrigstesBit(m & ~ZifferBit(d))));
                }
                for (int a = 0; a < 3; ++a) {
                    const int u = Lage[I(i)].Einheit[I(a)];
                    const Maske s2 = g.Stellen(u, d);
                    if (Bitzahl(s2) != 2) continue;
                    const int j = Einheit[I(u)][I(NiedrigstesBit(s2 & ~(1u << Lage[I(i)].Stelle[I(a)])))];
                    const std::int16_t kj = static_cast<std::int16_t>(K(j, d));
                    if (std::find(t.begin(), t.begin() + z, kj) == t.begin() + z) t[z++] = kj;
                }
            }
        }
    }

};

// What an assumption implied: for every potential reached its first cause, and for those a
// dynamic rule turned on the further causes.
struct Lauf {
    // By potential, side by side, as a propagation reads and writes them together: which
    // propagation reached it (a count kept, so that a new one need not clear), its first cause
    // (-1 the assumption itself) and, static, the links from the assumption.
    struct Punkt {
        std::uint32_t Marke = 0;
        std::int16_t Vor = 0;
        std::int16_t Tiefe = 0;
    };
    static_assert(sizeof(Punkt) == 8);
    std::array<Punkt, Potentialzahl> Punkte{};
    // The potentials reached, in order, with room for all of them and one more from the start:
    // a propagation may write the next place before it knows whether the potential is new.
    struct Folge {
        std::vector<std::int16_t> p = std::vector<std::int16_t>(Potentialzahl + 1);
        std::size_t n = 0;
        void clear() { n = 0; }
        void push_back(std::int16_t x) { p[n++] = x; }
        std::size_t size() const { return n; }
        bool empty() const { return n == 0; }
        std::int16_t operator[](std::size_t i) const { return p[i]; }
        std::int16_t front() const { return p[0]; }
        const std::int16_t* begin() const { return p.data(); }
        const std::int16_t* end() const { return p.data() + n; }
    } Reihe;
    std::vector<std::pair<std::int16_t, std::int16_t>> Weitere;  // (potential, a further cause)
    // A contradiction: the potentials whose causes together make it, or empty without one.
    std::vector<std::int16_t> Widerspruch;
    // The potentials it ends in: a candidate on and off (the one reached first, then the one
    // that could not be), or every candidate of a cell or place of a unit off.
    std::vector<std::int16_t> Enden;
    std::vector<std::int16_t> Regelschritte;  // potentials a simpler technique gave
    int Einheit = -1;  // a contradiction of a unit: the unit left without a place of the digit

    std::uint32_t Lauf_ = 0;

    bool Erreicht(int p) const { return Punkte[I(p)].Marke == Lauf_; }
    void Erreichen(int p, int Vorgänger) {
        Punkte[I(p)].Marke = Lauf_;
        Punkte[I(p)].Vor = static_cast<std::int16_t>(Vorgänger);
    }
    int Vor(int p) const { return Punkte[I(p)].Vor; }
    int Tiefe(int p) const { return Punkte[I(p)].Tiefe; }
    void TiefeSetzen(int p, int t) { Punkte[I(p)].Tiefe = static_cast<std::int16_t>(t); }
};

void Beginnen(Lauf& l, int Start) {
    if (++l.Lauf_ == 0) {
        for (Lauf::Punkt& x : l.Punkte) x.Marke = 0;
        l.Lauf_ = 1;
    }
    l.Reihe.clear();
    l.Weitere.clear();
    l.Widerspruch.clear();
    l.Enden.clear();
    l.Regelschritte.clear();
    l.Einheit = -1;
    l.Erreichen(Start, -1);
    l.TiefeSetzen(Start, 0);
    l.Reihe.push_back(static_cast<std::int16_t>(Start));
}

// Static propagation; NurX keeps to one digit (strong links of units only), NurY to strong
// links of cells. With a goal it stops once that is reached: breadth first, its way is then the
// shortest and the same as with all.
void Statisch(const Netz& n, int Start, Lauf& l, bool NurX = false, bool NurY = false, int Verboten = -1,
              int Höchsttiefe = 1 << 14, int Ziel = -1) {
    Beginnen(l, Start);
    for (std::size_t q = 0; q < l.Reihe.size(); ++q) {
        const int p = l.Reihe[q];
        const int t = l.Tiefe(p);
        if (t >= Höchsttiefe) break;  // breadth first: all that follow are as deep
        const int k = KVonP(p);
        if (An(p)) {
            // Most weak neighbours are reached already, and which are is hard to foresee: each is
            // written to the next place and its mark set or kept without a branch.
            const Lauf::Punkt Neu{l.Lauf_, static_cast<std::int16_t>(p), static_cast<std::int16_t>(t + 1)};
            const auto NeuBits = std::bit_cast<std::uint64_t>(Neu);
            for (int j = 0; j < n.SchwachZahl[I(k)]; ++j) {
                const int k2 = n.Schwache[I(k)][I(j)];
                if (NurX && ZelleVonK(k2) == ZelleVonK(k)) continue;
                if (k2 == Verboten && p == Start) continue;
                const int z = P(k2, false);
                Lauf::Punkt& x = l.Punkte[I(z)];
                const bool neu = x.Marke != l.Lauf_;
                const std::uint64_t Maske_ = std::uint64_t{0} - static_cast<std::uint64_t>(neu);
                x = std::bit_cast<Lauf::Punkt>((std::bit_cast<std::uint64_t>(x) & ~Maske_) | (NeuBits & Maske_));
                l.Reihe.p[l.Reihe.n] = static_cast<std::int16_t>(z);
                l.Reihe.n += neu;
                if (z == Ziel && neu) return;
            }
        } else {
            for (int j = 0; j < n.StarkZahl[I(k)]; ++j) {
                const bool ImFeld = (n.StarkImFeld[I(k)] >> j) & 1u;
                if ((NurX && ImFeld) || (NurY && !ImFeld)) continue;
                const int z = P(n.Starke[I(k)][I(j)], true);
                if (l.Erreicht(z)) continue;
                l.Erreichen(z, p);
                l.TiefeSetzen(z, t + 1);
                l.Reihe.push_back(static_cast<std::int16_t>(z));
            }
        }
    }
}

// The grid an assumption works on dynamically.
enum class Art : std::uint8_t { Dynamisch, Nishio, Plus };

struct Zustand {
    std::array<Maske, 82> Rest{};                  // candidates not off
    std::array<std::array<Maske, 10>, 27> Platz{};  // places of a digit in a unit not off
    std::array<Maske, 82> Ur{};                     // the grid's candidates
};

class Dynamik {
public:
    Dynamik(const Gitter& g, const Netz& n) : g_(g), n_(n) {
        Ursachen_.reserve(32);
        for (int i = 1; i <= 81; ++i) ur_.Rest[I(i)] = ur_.Ur[I(i)] = g.Kandidaten(i);
        for (int u = 0; u < 27; ++u)
            for (int d = 1; d <= 9; ++d) ur_.Platz[I(u)][I(d)] = g.Stellen(u, d);
    }

    // Propagates the assumption Start; Ziffer for Nishio.
    void Laufen(int Start, Lauf& l, Art a, int Stufe = 0) {
        z_ = ur_;
        Beginnen(l, Start);
        if (!An(Start)) Aus(Start);
        l_ = &l;
        art_ = a;
        std::size_t q = 0;
        for (;;) {
            for (; q < l.Reihe.size() && l.Widerspruch.empty(); ++q) Folgen(l.Reihe[q]);
            if (!l.Widerspruch.empty() || a != Art::Plus) return;
            if (!Regeln(Stufe)) return;
        }
    }

private:
    void Setzen(int p, std::initializer_list<int> Ursachen) { Setzen(p, Ursachen.begin(), Ursachen.end()); }

    template <class It>
    void Setzen(int p, It von, It bis) {
        Lauf& l = *l_;
        if (l.Erreicht(p)) return;
        const int gegen = p ^ 1;
        if (l.Erreicht(gegen)) {
            l.Widerspruch.assign(von, bis);
            l.Widerspruch.push_back(static_cast<std::int16_t>(gegen));
            // The way to the one that could not be: its first cause's, and itself.
            l.Enden = {static_cast<std::int16_t>(gegen), static_cast<std::int16_t>(von == bis ? -1 : *von),
                       static_cast<std::int16_t>(p)};
            return;
        }
        l.Erreichen(p, von == bis ? -1 : *von);
        for (It i = von == bis ? bis : std::next(von); i != bis; ++i)
            l.Weitere.push_back({static_cast<std::int16_t>(p), static_cast<std::int16_t>(*i)});
        l.Reihe.push_back(static_cast<std::int16_t>(p));
        if (!An(p)) Aus(p);
    }

    // A candidate off: out of its cell's rest and its units' places.
    void Aus(int p) {
        const int k = KVonP(p), Zelle = ZelleVonK(k), d = ZifferVonK(k);
        z_.Rest[I(Zelle)] &= static_cast<Maske>(~ZifferBit(d));
        for (int a = 0; a < 3; ++a)
            z_.Platz[Lage[I(Zelle)].Einheit[I(a)]][I(d)] &= static_cast<Maske>(~(1u << Lage[I(Zelle)].Stelle[I(a)]));
    }

    void Folgen(int p) {
        const int k = KVonP(p), Zelle = ZelleVonK(k), d = ZifferVonK(k);
        if (An(p)) {
            for (int j = 0; j < n_.SchwachZahl[I(k)] && l_->Widerspruch.empty(); ++j) {
                const int k2 = n_.Schwache[I(k)][I(j)];
                if (art_ == Art::Nishio && ZelleVonK(k2) == Zelle) continue;
                Setzen(P(k2, false), {p});
            }
            return;
        }
        // The cell: one candidate left.
        if (art_ != Art::Nishio) {
            const Maske r = z_.Rest[I(Zelle)];
            if (r == 0) {
                Widerspruch(Zelle, 0, -1);
                return;
            }
            if (EinBit(r)) {
                Ursachen_.clear();
                for (int e = 1; e <= 9; ++e)
                    if ((z_.Ur[I(Zelle)] & ZifferBit(e)) && !(r & ZifferBit(e))) Ursachen_.push_back(P(K(Zelle, e), false));
                Setzen(P(K(Zelle, NiedrigstesBit(r)), true), Ursachen_.begin(), Ursachen_.end());
                if (!l_->Widerspruch.empty()) return;
            }
        }
        // Its units: one place of d left.
        for (int a = 0; a < 3; ++a) {
            const int u = Lage[I(Zelle)].Einheit[I(a)];
            const Maske s = z_.Platz[I(u)][I(d)];
            if (s == 0) {
                Widerspruch(0, u, d);
                return;
            }
            if (!EinBit(s)) continue;
            const int j = Einheit[I(u)][I(NiedrigstesBit(s))];
            if (l_->Erreicht(P(K(j, d), true))) continue;
            Ursachen_.clear();
            for (int p2 = 0; p2 < 9; ++p2)
                if ((ur_.Platz[I(u)][I(d)] >> p2 & 1u) && !(s >> p2 & 1u)) Ursachen_.push_back(P(K(Einheit[I(u)][I(p2)], d), false));
            Setzen(P(K(j, d), true), Ursachen_.begin(), Ursachen_.end());
            if (!l_->Widerspruch.empty()) return;
        }
    }

    // A cell without candidates or a unit without a place of d: what struck them all.
    void Widerspruch(int Zelle, int u, int d) {
        std::vector<std::int16_t>& w = l_->Widerspruch;
        w.clear();
        if (Zelle != 0) {
            for (int e = 1; e <= 9; ++e)
                if (z_.Ur[I(Zelle)] & ZifferBit(e)) w.push_back(static_cast<std::int16_t>(P(K(Zelle, e), false)));
        } else {
            for (int p = 0; p < 9; ++p)
                if (ur_.Platz[I(u)][I(d)] >> p & 1u) w.push_back(static_cast<std::int16_t>(P(K(Einheit[I(u)][I(p)], d), false)));
        }
        if (w.empty()) w.push_back(l_->Reihe.front());
        l_->Enden = w;
        if (Zelle == 0) l_->Einheit = u;
    }

    // The grid as the assumption leaves it.
    Gitter Abgeleitet() const {
        Gitter h = g_;
        for (const std::int16_t p : l_->Reihe)
            if (An(p)) h.Setzen(ZelleVonK(KVonP(p)), ZifferVonK(KVonP(p)));
        for (const std::int16_t p : l_->Reihe)
            if (!An(p)) h.Streichen(ZelleVonK(KVonP(p)), ZifferVonK(KVonP(p)));
        return h;
    }

    // The simpler techniques on the grid the assumption leaves; with Stufe > 0 forcing chains as
    // well. True when they found something.
    bool Regeln(int Stufe);

    const Gitter& g_;
    const Netz& n_;
    Zustand ur_, z_;
    Lauf* l_ = nullptr;
    Art art_ = Art::Dynamisch;
    std::vector<int> Ursachen_;
};

// The potentials behind the given ones, these included.
int Komplexität(const Lauf& l, const std::vector<std::int16_t>& Von) {
    static thread_local std::array<std::uint32_t, Potentialzahl> Gesehen{};
    static thread_local std::uint32_t Marke = 0;
    if (++Marke == 0) {
        Gesehen.fill(0);
        Marke = 1;
    }
    std::vector<std::int16_t> Stapel(Von.begin(), Von.end());
    int n = 0;
    // The further causes by potential, found by a scan: they are few.
    while (!Stapel.empty()) {
        const int p = Stapel.back();
        Stapel.pop_back();
        if (p < 0 || Gesehen[I(p)] == Marke) continue;
        Gesehen[I(p)] = Marke;
        ++n;
        Stapel.push_back(static_cast<std::int16_t>(l.Vor(p)));
        for (const auto& [kind, ursache] : l.Weitere)
            if (kind == p) Stapel.push_back(ursache);
    }
    return n;
}

int Komplexität(const Lauf& l, int p) { return Komplexität(l, std::vector<std::int16_t>{static_cast<std::int16_t>(p)}); }

// The chain from the assumption to p along the first causes.
void WegIn(const Lauf& l, int p, std::vector<int>& w) {
    w.clear();
    for (int x = p; x >= 0 && w.size() <= Potentialzahl; x = l.Vor(x)) w.push_back(x);
    std::reverse(w.begin(), w.end());
}
std::vector<int> Weg(const Lauf& l, int p) {
    std::vector<int> w;
    WegIn(l, p, w);
    return w;
}

Knoten KnotenVon(int p) {
    const int k = KVonP(p);
    return {{static_cast<std::uint8_t>(ZelleVonK(k))}, static_cast<std::uint8_t>(ZifferVonK(k))};
}

// A chain of potentials as evidence: each link weak from an on potential, strong from an off one.
void KetteBelegen(Beleg& b, const std::vector<int>& w) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        b.Kette.push_back(KnotenVon(w[i]));
        if (i + 1 < w.size()) b.Verbindungen.push_back(An(w[i]) ? Verbindung::Schwach : Verbindung::Stark);
    }
}

// A branch of a forcing chain: the nodes with the way each is taken; a step a simpler technique
// gave is linked as such.
Zweig ZweigVon(const Lauf& l, const std::vector<int>& w) {
    Zweig z;
    for (std::size_t i = 0; i < w.size(); ++i) {
        Knoten k = KnotenVon(w[i]);
        k.Wahr = An(w[i]);
        z.Kette.push_back(std::move(k));
        if (i + 1 == w.size()) break;
        const bool Regel = std::find(l.Regelschritte.begin(), l.Regelschritte.end(), w[i + 1]) != l.Regelschritte.end();
        z.Verbindungen.push_back(Regel ? Verbindung::Regel : An(w[i]) ? Verbindung::Schwach : Verbindung::Stark);
    }
    return z;
}

void FelderUndRegion(Beleg& b) {
    std::vector<std::uint8_t> f;
    Maske z = 0;
    auto Dazu = [&](const std::vector<Knoten>& k) {
        for (const Knoten& n : k) {
            f.insert(f.end(), n.Felder.begin(), n.Felder.end());
            z |= ZifferBit(n.Ziffer);
        }
    };
    Dazu(b.Kette);
    for (const Zweig& zw : b.Zweige) Dazu(zw.Kette);
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    b.Felder = f;
    b.Ziffern = z;
    // A first hint points at the units of the first and the last cell of the chain.
    if (!f.empty()) {
        const int a = b.Kette.empty() ? b.Zweige.front().Kette.front().Felder.front() : b.Kette.front().Felder.front();
        b.Region = {Lage[I(a)].Einheit[0], Lage[I(a)].Einheit[1], Lage[I(a)].Einheit[2]};
    }
}

Kandidat KandidatVon(int k) { return {static_cast<std::uint8_t>(ZelleVonK(k)), static_cast<std::uint8_t>(ZifferVonK(k))}; }

void Ordnen(std::vector<Kandidat>& k) {
    std::sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) {
        return a.Zelle != b.Zelle ? a.Zelle < b.Zelle : a.Ziffer < b.Ziffer;
    });
    k.erase(std::unique(k.begin(), k.end()), k.end());
}

Zug Neuer(Technik t, int Komplex) {
    Zug z;
    z.technik = t;
    z.Länge = Komplex;
    z.Zehntel = Eintrag(t).Zehntel + Längenzuschlag(Komplex);
    return z;
}

// Adds a move unless one with the same effect is there; of two, the easier stays.
void Aufnehmen(std::vector<Zug>& Züge, Zug z) {
    Ordnen(z.Streichungen);
    Ordnen(z.Setzungen);
    for (Zug& x : Züge)
        if (x.Streichungen == z.Streichungen && x.Setzungen == z.Setzungen) {
            if (z.Zehntel < x.Zehntel || (z.Zehntel == x.Zehntel && z.Länge < x.Länge)) x = std::move(z);
            return;
        }
    Züge.push_back(std::move(z));
}

// ---- what one grid implies, worked out once for all finders -------------------------------------

struct Rechner {
    Gitter g;
    Netz n;
    int Stufe;  // nesting: 0 at the top
    std::vector<Lauf> Statisch_;         // per candidate of n.Alle: on
    std::vector<Lauf> StatischAus_;      // off
    std::vector<Lauf> DynAn_, DynAus_, PlusAn_, PlusAus_;
    bool statisch = false, dynamisch = false, plus = false;
    // By candidate: the rating of the one-digit contradiction (Nishio) striking it, 0 for none,
    // -1 not yet worked out; and, once worked out, of the easiest cell or region chain.
    std::array<int, Kandidatzahl> Ersatz;
    bool mehrfach = false;
    std::array<int, Kandidatzahl> MehrfachBeste;  // set when mehrfach

    explicit Rechner(const Gitter& x, int s = 0) : g(x), n(x), Stufe(s) { Ersatz.fill(-1); }

    // The same for another grid at the top, keeping the propagations' room: a new one would
    // clear it all.
    void Neu(const Gitter& x) {
        g = x;
        n.Bauen(x);
        Stufe = 0;
        statisch = dynamisch = plus = mehrfach = false;
        Ersatz.fill(-1);
    }

    int Index(int k) const {
        const auto it = std::lower_bound(n.Alle.begin(), n.Alle.end(), static_cast<std::int16_t>(k));
        return static_cast<int>(it - n.Alle.begin());
    }

    void StatischRechnen() {
        if (statisch) return;
        statisch = true;
        // Only the first n.Alle.size() are read: a shorter list keeps the rest's room.
        if (Statisch_.size() < n.Alle.size()) Statisch_.resize(n.Alle.size());
        if (StatischAus_.size() < n.Alle.size()) StatischAus_.resize(n.Alle.size());
        for (std::size_t i = 0; i < n.Alle.size(); ++i) {
            Statisch(n, P(n.Alle[i], true), Statisch_[i]);
            Statisch(n, P(n.Alle[i], false), StatischAus_[i]);
        }
    }

    void DynamischRechnen(bool Plus) {
        if (Plus ? plus : dynamisch) return;
        (Plus ? plus : dynamisch) = true;
        auto& an = Plus ? PlusAn_ : DynAn_;
        auto& aus = Plus ? PlusAus_ : DynAus_;
        if (an.size() < n.Alle.size()) an.resize(n.Alle.size());
        if (aus.size() < n.Alle.size()) aus.resize(n.Alle.size());
        Dynamik d(g, n);
        for (std::size_t i = 0; i < n.Alle.size(); ++i) {
            d.Laufen(P(n.Alle[i], true), an[i], Plus ? Art::Plus : Art::Dynamisch, Plus ? Stufe : 0);
            d.Laufen(P(n.Alle[i], false), aus[i], Plus ? Art::Plus : Art::Dynamisch, Plus ? Stufe : 0);
        }
    }
};

thread_local int Tiefe = 0;  // nesting of forcing chains inside propagation

// A propagation to work in, one for each depth of nesting: kept, since a new one would clear
// its marks.
Lauf& Arbeitslauf() {
    static thread_local std::array<Lauf, 8> Läufe;
    return Läufe[I(std::min(Tiefe, 7))];
}

// The worked-out implications of the grid at the top; nested calls work on their own.
// (A nested one comes from the heap: an empty optional of it would still be cleared.)
Rechner& RechnerFür(const Gitter& g, std::unique_ptr<Rechner>& Eigen) {
    static thread_local std::optional<Rechner> Oben;
    if (Tiefe > 0) {
        Eigen = std::make_unique<Rechner>(g, 0);
        return *Eigen;
    }
    if (!Oben) Oben.emplace(g, 0);
    else if (!(Oben->g == g)) Oben->Neu(g);
    return *Oben;
}

// ---- chains and cycles --------------------------------------------------------------------------

enum class Sorte : std::uint8_t { X, Y, XY };

// The candidates weakly linked to both a and b, but those of the chain.
void BeideSehen(const Netz& n, int a, int b, const std::vector<int>& Kette_, std::vector<Kandidat>& Aus) {
    for (int j = 0; j < n.SchwachZahl[I(a)]; ++j) {
        const int q = n.Schwache[I(a)][I(j)];
        if (q != b && Schwach(q, b) && std::find(Kette_.begin(), Kette_.end(), q) == Kette_.end())
            Aus.push_back(KandidatVon(q));
    }
}

// A chain of one digit (X), one whose strong links all lie in cells (Y), or another (XY).
Sorte SorteVon(const std::vector<int>& w) {
    bool Feld = false, Ziffern = false;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        if (ZifferVonK(KVonP(w[i])) != ZifferVonK(KVonP(w[0]))) Ziffern = true;
        if (!An(w[i]) && ZelleVonK(KVonP(w[i])) != ZelleVonK(KVonP(w[i + 1]))) Feld = true;
    }
    if (ZifferVonK(KVonP(w.back())) != ZifferVonK(KVonP(w[0]))) Ziffern = true;
    return !Ziffern ? Sorte::X : !Feld ? Sorte::Y : Sorte::XY;
}

bool Einfach(const std::vector<int>& w, std::size_t von, std::size_t bis) {
    std::array<std::uint64_t, (Kandidatzahl + 63) / 64> Da{};
    for (std::size_t i = von; i < bis; ++i) {
        const int k = KVonP(w[i]);
        std::uint64_t& Wort = Da[I(k >> 6)];
        const std::uint64_t Bit = std::uint64_t{1} << (k & 63);
        if (Wort & Bit) return false;
        Wort |= Bit;
    }
    return true;
}

// Chains of several digits: an alternating chain from a to z, with a strong link at either end:
// if a is false then z is true, so whatever sees both goes; from a back to a itself, a is true.
// Kind Y keeps to the strong links of cells; XY takes every chain that is not of one digit and
// not of kind Y (those are the X-chains' and the Y-chains'). For every candidate to strike the
// shortest such chain counts; each chain strikes all it can.
void Ketten(const Gitter& g, std::vector<Zug>& Züge, Technik t) {
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    const Netz& n = r.n;
    struct Bestes {
        int Länge = 1 << 30;
        std::vector<int> Weg_;
    };
    // By the candidate it strikes, or places: the shortest chain found, in Gefunden.
    std::array<std::int16_t, Kandidatzahl> Bei;
    Bei.fill(-1);
    std::vector<Bestes> Gefunden;
    std::vector<bool> Setzen;
    Lauf& l = Arbeitslauf();
    std::vector<int> w;
    // A chain of Länge nodes counts Länge + 2 potentials: the deepest useful node.
    const int Tiefste = HöchstePotentiale(Eintrag(t).Zehntel) - 3;
    if (Tiefste < 3) return;
    // Asked for the easiest move alone, no chain longer than the shortest found so far counts.
    const bool Nur = NurDerLeichteste();
    int Kürzeste = 1 << 30;
    // The empty cells holding each digit, as bits.
    std::array<std::array<std::uint64_t, 2>, 10> Mit{};
    for (int i = 1; i <= 81; ++i)
        for (unsigned m = r.g.Kandidaten(i); m != 0; m &= m - 1) Mit[I(std::countr_zero(m))][I(i >> 6)] |= std::uint64_t{1} << (i & 63);
    // The candidates weakly linked to both a and z (z not a), from their cells and digits: in one
    // cell its other digits; of one digit its places that see both cells; else the digit of each
    // in the other's cell, when the cells see each other.
    const auto Beide = [&](int a, int z, auto&& f) {
        const int ca = ZelleVonK(a), da = ZifferVonK(a), cz = ZelleVonK(z), dz = ZifferVonK(z);
        if (ca == cz) {
            for (unsigned m = r.g.Kandidaten(ca) & ~ZifferBit(da) & ~ZifferBit(dz); m != 0; m &= m - 1) f(K(ca, std::countr_zero(m)));
            return;
        }
        if (da == dz) {
            for (int w = 0; w < 2; ++w)
                for (std::uint64_t m = Nachbarbits[I(ca)][I(w)] & Nachbarbits[I(cz)][I(w)] & Mit[I(da)][I(w)]; m != 0; m &= m - 1)
                    f(K(64 * w + std::countr_zero(m), da));
            return;
        }
        if (!SehenSich(ca, cz)) return;
        if (r.g.Hat(ca, dz)) f(K(ca, dz));
        if (r.g.Hat(cz, da)) f(K(cz, da));
    };
    for (const std::int16_t a : n.Alle) {
        Statisch(n, P(a, false), l, false, t == Technik::XYKette, -1, Nur ? std::min(Tiefste, Kürzeste - 1) : Tiefste);
        for (const std::int16_t p : l.Reihe) {
            if (!An(p) || l.Tiefe(p) < 1) continue;
            const int z = KVonP(p);
            const int Länge = l.Tiefe(p) + 1;  // the nodes a … z
            if (Länge > Kürzeste) break;  // breadth first: all that follow are as long
            const auto Prüfen = [&](int q, bool setzen) {
                if (Bei[I(q)] >= 0 && Länge >= Gefunden[I(Bei[I(q)])].Länge) return;
                WegIn(l, p, w);
                // Every candidate once; a chain from a back to a has a at both ends.
                if (!Einfach(w, setzen ? 1 : 0, w.size())) return;
                if (!setzen)
                    for (std::size_t i = 0; i < w.size(); ++i) {
                        if (KVonP(w[i]) == q) return;  // a candidate of the chain is no target of it
                        // Taken as true inside the chain, a candidate the target rules out: not
                        // a chain from the target taken as true.
                        if (i + 1 < w.size() && An(w[i]) && Schwach(q, KVonP(w[i]))) return;
                    }
                const Sorte s = SorteVon(w);
                if (s == Sorte::X || (t == Technik::Kette && s == Sorte::Y)) return;
                if (Nur) Kürzeste = std::min(Kürzeste, Länge);
                if (Bei[I(q)] < 0) {
                    Bei[I(q)] = static_cast<std::int16_t>(Gefunden.size());
                    Gefunden.push_back({Länge, w});
                    Setzen.push_back(setzen);
                } else {
                    Gefunden[I(Bei[I(q)])] = {Länge, w};
                    Setzen[I(Bei[I(q)])] = setzen;
                }
            };
            // Two nodes are a strong link alone: the locked candidates say what it strikes.
            if (Länge < 4) continue;
            if (z == a) {
                Prüfen(a, true);
                continue;
            }
            // What sees both ends (each target is judged on its own, so their order does not
            // matter).
            Beide(a, z, [&](int q) { Prüfen(q, false); });
        }
    }
    // The move of the chain that is the shortest for q, or none.
    const auto Zugvon = [&](int q) -> std::optional<Zug> {
        const std::vector<int>& w = Gefunden[I(Bei[I(q)])].Weg_;
        Zug m = Neuer(t, static_cast<int>(w.size()) + 2);
        m.Länge = static_cast<int>(w.size());  // the nodes of the chain, as X-chains count them
        if (Setzen[I(Bei[I(q)])]) {
            m.Setzungen.push_back(KandidatVon(q));
        } else {
            std::vector<int> Kandidaten_;
            for (const int x : w) Kandidaten_.push_back(KVonP(x));
            BeideSehen(n, KVonP(w.front()), KVonP(w.back()), Kandidaten_, m.Streichungen);
            if (m.Streichungen.empty()) return std::nullopt;
        }
        return m;
    };
    if (Nur && Kürzeste < (1 << 30)) {
        // The easiest is the shortest chain of the first candidate it is shortest for, unless
        // a shortest chain strikes a candidate before that one: a longer chain of that candidate
        // with the same strikes would then stand first in the list of all. Only then is the
        // whole list made.
        int Erster = -1;
        bool sicher = true;
        for (int q = 0; q < Kandidatzahl && sicher; ++q) {
            if (Bei[I(q)] < 0 || static_cast<int>(Gefunden[I(Bei[I(q)])].Weg_.size()) != Kürzeste) continue;
            if (Erster < 0) Erster = q;
            if (const std::optional<Zug> m = Zugvon(q))
                for (const Kandidat& c : m->Streichungen) sicher = sicher && K(c.Zelle, c.Ziffer) >= Erster;
        }
        if (sicher) {
            if (std::optional<Zug> m = Zugvon(Erster)) {
                KetteBelegen(m->Grund, Gefunden[I(Bei[I(Erster)])].Weg_);
                FelderUndRegion(m->Grund);
                Aufnehmen(Züge, std::move(*m));
            }
            return;
        }
        NurDerLeichteste() = false;
        Ketten(g, Züge, t);
        NurDerLeichteste() = true;
        return;
    }
    // Each chain that is the shortest for something, once, with everything it strikes.
    std::vector<const std::vector<int>*> Gesehen;
    for (int q = 0; q < Kandidatzahl; ++q) {
        if (Bei[I(q)] < 0) continue;
        const std::vector<int>& w = Gefunden[I(Bei[I(q)])].Weg_;
        bool doppelt = false;
        for (const auto* x : Gesehen) doppelt |= *x == w;
        if (doppelt) continue;
        Gesehen.push_back(&w);
        std::optional<Zug> m = Zugvon(q);
        if (!m) continue;
        KetteBelegen(m->Grund, w);
        FelderUndRegion(m->Grund);
        Aufnehmen(Züge, std::move(*m));
    }
}

// Loops: on leads back to on. Every weak link of the loop holds exactly one true candidate, so
// whatever sees both of its candidates goes. Ziffer > 0 keeps to the candidates of that digit;
// with Stellen, each move kept comes with the place it was first found at (candidate * 4 + the
// strong link's number), so that the moves of several digits can be put in the order of all.
void ZyklenIn(const Netz& n, std::vector<Zug>& Züge, Technik t, int Tiefste, int Ziffer = 0, std::vector<int>* Stellen = nullptr) {
    Lauf& l = Arbeitslauf();
    std::vector<int> w, Schleife;
    for (const std::int16_t k : n.Alle) {
        if (Ziffer > 0 && ZifferVonK(k) != Ziffer) continue;
        for (int j = 0; j < n.StarkZahl[I(k)]; ++j) {
            // The loop closes with the strong link from y to the start: the way to y off must not
            // be the weak link between them.
            const bool ImFeld = (n.StarkImFeld[I(k)] >> j) & 1u;
            if ((t == Technik::XZyklus && ImFeld) || (t == Technik::YZyklus && !ImFeld)) continue;
            const int y = n.Starke[I(k)][I(j)];
            if (y < k) continue;  // the loop through this strong link, found from its other end the same
            const int Start = P(k, true);
            Statisch(n, Start, l, t == Technik::XZyklus, t == Technik::YZyklus, y, Tiefste, P(y, false));
            if (!l.Erreicht(P(y, false))) continue;
            WegIn(l, P(y, false), w);
            if (w.size() < 4 || w.size() % 2 != 0 || !Einfach(w, 0, w.size())) continue;
            const Sorte s = SorteVon(w);
            if ((t == Technik::XZyklus) != (s == Sorte::X) || (t == Technik::YZyklus) != (s == Sorte::Y)) continue;
            Zug z = Neuer(t, static_cast<int>(w.size()));
            Schleife.clear();
            for (const int x : w) Schleife.push_back(KVonP(x));
            for (std::size_t i = 0; i < w.size(); i += 2) BeideSehen(n, KVonP(w[i]), KVonP(w[i + 1]), Schleife, z.Streichungen);
            if (z.Streichungen.empty()) continue;
            w.push_back(Start);
            KetteBelegen(z.Grund, w);
            FelderUndRegion(z.Grund);
            const std::size_t vorher = Züge.size();
            Aufnehmen(Züge, std::move(z));
            if (Stellen && Züge.size() > vorher) Stellen->push_back(4 * k + j);
        }
    }
}

void Zyklen(const Gitter& g, std::vector<Zug>& Züge, Technik t) {
    // A loop of w potentials counts w: the deepest useful one.
    const int Tiefste = HöchstePotentiale(Eintrag(t).Zehntel) - 1;
    if (Tiefste < 3) return;
    std::unique_ptr<Rechner> eigen;
    ZyklenIn(RechnerFür(g, eigen).n, Züge, t, Tiefste);
}

// ---- Nishio, multiple and dynamic forcing chains ------------------------------------------------

void Widerspruchszug(std::vector<Zug>& Züge, Technik t, const Lauf& l, int Start) {
    Zug z = Neuer(t, Komplexität(l, l.Widerspruch) + 1);
    const int k = KVonP(Start);
    if (An(Start)) z.Streichungen.push_back(KandidatVon(k));
    else z.Setzungen.push_back(KandidatVon(k));
    // The evidence: the way to each end of the contradiction.
    const std::vector<std::int16_t>& e = l.Enden;
    if (e.size() == 3 && e[1] >= -1 && (e[2] ^ 1) == e[0]) {
        z.Grund.Zweige.push_back(ZweigVon(l, Weg(l, e[0])));
        std::vector<int> w = e[1] >= 0 ? Weg(l, e[1]) : std::vector<int>{l.Reihe.front()};
        w.push_back(e[2]);
        z.Grund.Zweige.push_back(ZweigVon(l, w));
    } else {
        for (const std::int16_t p : e) z.Grund.Zweige.push_back(ZweigVon(l, Weg(l, p)));
        if (l.Einheit >= 0) z.Grund.Einheiten = {static_cast<std::uint8_t>(l.Einheit)};
    }
    FelderUndRegion(z.Grund);
    Aufnehmen(Züge, std::move(z));
}

void NishioFinden(const Gitter& g, std::vector<Zug>& Züge) {
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    Dynamik d(r.g, r.n);
    Lauf& l = Arbeitslauf();
    for (const std::int16_t k : r.n.Alle) {
        d.Laufen(P(k, true), l, Art::Nishio);
        if (!l.Widerspruch.empty()) Widerspruchszug(Züge, Technik::Nishio, l, P(k, true));
    }
}

// What every assumption of a group implies: a candidate on or off. The places of a digit in a
// unit give the unit.
// With Wertung, no moves: for every candidate the group strikes, the lowest rating of a strike
// of it (0 for none yet) goes into Wertung.
void Gemeinsam(const Rechner& r, std::vector<Zug>& Züge, Technik t, const std::vector<const Lauf*>& Läufe,
               const std::vector<int>& Starts, int Einheit_ = -1, std::array<int, Kandidatzahl>* Wertung = nullptr) {
    for (const Lauf* l : Läufe)
        if (!l->Widerspruch.empty()) return;  // that one is false: a simpler move says so
    const Lauf& erster = *Läufe.front();
    for (const std::int16_t p : erster.Reihe) {
        if (Wertung && An(p)) continue;
        if (std::find(Starts.begin(), Starts.end(), p) != Starts.end()) continue;
        bool alle = true;
        for (std::size_t i = 1; i < Läufe.size() && alle; ++i) alle = Läufe[i]->Erreicht(p);
        if (!alle) continue;
        const int k = KVonP(p);
        if (!r.g.Hat(ZelleVonK(k), ZifferVonK(k))) continue;
        if (Wertung) {
            int Komplex = 0;
            for (const Lauf* l : Läufe) Komplex += Komplexität(*l, p);
            const int w = Eintrag(t).Zehntel + Längenzuschlag(Komplex);
            int& b = (*Wertung)[I(k)];
            if (b == 0 || w < b) b = w;
            continue;
        }
        int Komplex = 0;
        for (const Lauf* l : Läufe) Komplex += Komplexität(*l, p);
        Zug m = Neuer(t, Komplex);
        if (An(p)) m.Setzungen.push_back(KandidatVon(k));
        else m.Streichungen.push_back(KandidatVon(k));
        if (Ungezählt(m)) {
            Aufnehmen(Züge, std::move(m));
            continue;
        }
        for (const Lauf* l : Läufe) m.Grund.Zweige.push_back(ZweigVon(*l, Weg(*l, p)));
        if (Einheit_ >= 0) m.Grund.Einheiten = {static_cast<std::uint8_t>(Einheit_)};
        FelderUndRegion(m.Grund);
        Aufnehmen(Züge, std::move(m));
    }
}

// Cell chains (Zelle) or unit chains over the runs given per candidate.
void Mehrfach(const Rechner& r, std::vector<Zug>& Züge, Technik t, const std::vector<Lauf>& An_, bool Zellen,
              std::array<int, Kandidatzahl>* Wertung = nullptr) {
    std::vector<const Lauf*> Läufe;
    std::vector<int> Starts;
    auto Lauf_ = [&](int Zelle, int d) { return &An_[I(r.Index(K(Zelle, d)))]; };
    if (Zellen) {
        for (int i = 1; i <= 81; ++i) {
            const Maske m = r.g.Kandidaten(i);
            if (Ziffernzahl(m) < 2) continue;
            Läufe.clear();
            Starts.clear();
            for (int d = 1; d <= 9; ++d)
                if (m & ZifferBit(d)) Läufe.push_back(Lauf_(i, d)), Starts.push_back(P(K(i, d), true));
            Gemeinsam(r, Züge, t, Läufe, Starts, -1, Wertung);
        }
        return;
    }
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            const Maske s = r.g.Stellen(u, d);
            if (Bitzahl(s) < 2) continue;
            Läufe.clear();
            Starts.clear();
            for (int p = 0; p < 9; ++p)
                if (s >> p & 1u) Läufe.push_back(Lauf_(Einheit[I(u)][I(p)], d)), Starts.push_back(P(K(Einheit[I(u)][I(p)], d), true));
            Gemeinsam(r, Züge, t, Läufe, Starts, u, Wertung);
        }
}

void DynamischFinden(const Gitter& g, std::vector<Zug>& Züge, Technik t, bool Plus, Technik Widerspruch, Technik Doppelt,
                     Technik Zelle, Technik Einheit_) {
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    r.DynamischRechnen(Plus);
    const auto& an = Plus ? r.PlusAn_ : r.DynAn_;
    const auto& aus = Plus ? r.PlusAus_ : r.DynAus_;
    if (t == Widerspruch) {
        for (std::size_t i = 0; i < r.n.Alle.size(); ++i) {
            if (!an[i].Widerspruch.empty()) Widerspruchszug(Züge, t, an[i], P(r.n.Alle[i], true));
            if (!aus[i].Widerspruch.empty()) Widerspruchszug(Züge, t, aus[i], P(r.n.Alle[i], false));
        }
    }
    if (t == Doppelt) {
        for (std::size_t i = 0; i < r.n.Alle.size(); ++i) {
            const int k = r.n.Alle[i];
            Gemeinsam(r, Züge, t, {&an[i], &aus[i]}, {P(k, true), P(k, false)});
        }
    }
    if (t == Zelle) Mehrfach(r, Züge, t, an, true);
    if (t == Einheit_) Mehrfach(r, Züge, t, an, false);
}

// The simpler techniques a dynamic propagation with rules applies, and at deeper nesting the
// forcing chains.
constexpr Technik Einfache[] = {Technik::Zeigend,         Technik::Beanspruchend,  Technik::NacktesPaar, Technik::VerstecktesPaar,
                                Technik::NacktesTripel,   Technik::VerstecktesTripel, Technik::XWing,     Technik::Schwertfisch};

bool Dynamik::Regeln(int Stufe) {
    const Gitter h = Abgeleitet();
    std::vector<Zug> z;
    // Every move of a rule counts here, not only the easiest.
    struct Alle {
        bool alt = NurDerLeichteste();
        Alle() { NurDerLeichteste() = false; }
        ~Alle() { NurDerLeichteste() = alt; }
    } alle;
    for (const Technik t : Einfache) {
        Eintrag(t).finden(h, z, static_cast<std::size_t>(-1));
        if (!z.empty()) break;
    }
    if (z.empty() && Stufe > 0) {
        // Nested: the forcing chains of the level below, inside this assumption.
        static constexpr Technik Innen[] = {Technik::XKette, Technik::Kette, Technik::Zellkette, Technik::Einheitskette,
                                            Technik::DynWiderspruch, Technik::DynPlus};
        const int n = std::min<int>(Stufe, 4);
        ++Tiefe;
        for (int i = 0; i < (n == 1 ? 2 : n == 2 ? 4 : n == 3 ? 5 : 6) && z.empty(); ++i)
            Eintrag(Innen[i]).finden(h, z, static_cast<std::size_t>(-1));
        --Tiefe;
    }
    if (z.empty()) return false;
    const std::size_t vorher = l_->Reihe.size();
    for (const Zug& m : z) {
        // The cause of what a rule finds: the potentials struck so far in the cells of its pattern.
        Ursachen_.clear();
        for (const std::uint8_t f : m.Grund.Felder)
            for (int e = 1; e <= 9; ++e)
                if ((m.Grund.Ziffern & ZifferBit(e)) && l_->Erreicht(P(K(f, e), false)) && (g_.Kandidaten(f) & ZifferBit(e)))
                    Ursachen_.push_back(P(K(f, e), false));
        if (Ursachen_.empty()) Ursachen_.push_back(l_->Reihe.front());
        for (const Kandidat& k : m.Streichungen) {
            const int p = P(K(k.Zelle, k.Ziffer), false);
            if (!l_->Erreicht(p)) l_->Regelschritte.push_back(static_cast<std::int16_t>(p));
            Setzen(p, Ursachen_.begin(), Ursachen_.end());
            if (!l_->Widerspruch.empty()) return true;
        }
        for (const Kandidat& k : m.Setzungen) {
            const int p = P(K(k.Zelle, k.Ziffer), true);
            if (!l_->Erreicht(p)) l_->Regelschritte.push_back(static_cast<std::int16_t>(p));
            Setzen(p, Ursachen_.begin(), Ursachen_.end());
            if (!l_->Widerspruch.empty()) return true;
        }
    }
    return l_->Reihe.size() > vorher;
}

}  // namespace

bool Ungezählt(const Zug& z) { return Tiefe == 0 && z.Zehntel > Zehntelgrenze(); }

int ZwangsZehntel(const Gitter& g, int Zelle, int d) {
    if (!g.Hat(Zelle, d)) return 0;
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    const int k = K(Zelle, d);
    if (r.Ersatz[I(k)] < 0) r.Ersatz[I(k)] = NishioZehntel(g, Zelle, d);
    int Beste = r.Ersatz[I(k)];
    // The cell and region chains rate 8.0 and more: worked out (once for the grid) only when a
    // move so rated could still count.
    if (Zehntelgrenze() < Eintrag(Technik::Zellkette).Zehntel) return Beste;
    if (!r.mehrfach) {
        r.mehrfach = true;
        r.MehrfachBeste.fill(0);
        r.StatischRechnen();
        std::vector<Zug> z;
        Mehrfach(r, z, Technik::Zellkette, r.Statisch_, true, &r.MehrfachBeste);
        Mehrfach(r, z, Technik::Einheitskette, r.Statisch_, false, &r.MehrfachBeste);
    }
    const int w = r.MehrfachBeste[I(k)];
    return w > 0 && (Beste == 0 || w < Beste) ? w : Beste;
}

int NishioZehntel(const Gitter& g, int Zelle, int d) {
    if (!g.Hat(Zelle, d)) return 0;
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    Dynamik dy(r.g, r.n);
    Lauf& l = Arbeitslauf();
    dy.Laufen(P(K(Zelle, d), true), l, Art::Nishio);
    if (l.Widerspruch.empty()) return 0;
    return Eintrag(Technik::Nishio).Zehntel + Längenzuschlag(Komplexität(l, l.Widerspruch) + 1);
}

int NishioZehntel(const Gitter& g, const std::vector<Kandidat>& Streichungen) {
    int Beste = 0;
    for (const Kandidat& k : Streichungen)
        if (const int w = NishioZehntel(g, k.Zelle, k.Ziffer); w > 0 && (Beste == 0 || w < Beste)) Beste = w;
    return Beste;
}

// A loop of one digit depends on that digit's candidates alone: each digit's loops are kept
// while those stay as they are, and the moves of all digits come in the order of their places.
void XZyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t) {
    const int Tiefste = HöchstePotentiale(Eintrag(Technik::XZyklus).Zehntel) - 1;
    if (Tiefste < 3) return;
    struct Fach {
        bool da = false;
        int Klasse = 0;
        Ziffernfelder Felder_{};
        std::vector<Zug> Züge;
        std::vector<int> Stellen;
    };
    static thread_local std::array<Fach, 10> Fächer;
    std::unique_ptr<Rechner> eigen;
    const Netz* n = nullptr;
    std::vector<std::pair<int, const Zug*>> Alle;
    for (int d = 1; d <= 9; ++d) {
        Fach& f = Fächer[I(d)];
        const Ziffernfelder m = Felder(g, d);
        if (!f.da || f.Klasse != Tiefste || f.Felder_ != m) {
            if (!n) n = &RechnerFür(g, eigen).n;
            f.Züge.clear();
            f.Stellen.clear();
            ZyklenIn(*n, f.Züge, Technik::XZyklus, Tiefste, d, &f.Stellen);
            f.da = true;
            f.Klasse = Tiefste;
            f.Felder_ = m;
        }
        for (std::size_t i = 0; i < f.Züge.size(); ++i) Alle.push_back({f.Stellen[i], &f.Züge[i]});
    }
    std::sort(Alle.begin(), Alle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [Stelle, z] : Alle) Züge.push_back(*z);
}
void YZyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t) { Zyklen(g, Züge, Technik::YZyklus); }
void Zyklus(const Gitter& g, std::vector<Zug>& Züge, std::size_t) { Zyklen(g, Züge, Technik::Zyklus); }
void XYKette(const Gitter& g, std::vector<Zug>& Züge, std::size_t) { Ketten(g, Züge, Technik::XYKette); }
void Kette(const Gitter& g, std::vector<Zug>& Züge, std::size_t) { Ketten(g, Züge, Technik::Kette); }
void Nishio(const Gitter& g, std::vector<Zug>& Züge, std::size_t) { NishioFinden(g, Züge); }

void Zellkette(const Gitter& g, std::vector<Zug>& Züge, std::size_t) {
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    r.StatischRechnen();
    Mehrfach(r, Züge, Technik::Zellkette, r.Statisch_, true);
}
void Einheitskette(const Gitter& g, std::vector<Zug>& Züge, std::size_t) {
    std::unique_ptr<Rechner> eigen;
    Rechner& r = RechnerFür(g, eigen);
    r.StatischRechnen();
    Mehrfach(r, Züge, Technik::Einheitskette, r.Statisch_, false);
}

void DynWiderspruch(const Gitter& g, std::vector<Zug>& z, std::size_t) {
    DynamischFinden(g, z, Technik::DynWiderspruch, false, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle,
                    Technik::DynEinheit);
}
void DynDoppelt(const Gitter& g, std::vector<Zug>& z, std::size_t) {
    DynamischFinden(g, z, Technik::DynDoppelt, false, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle,
                    Technik::DynEinheit);
}
void DynZelle(const Gitter& g, std::vector<Zug>& z, std::size_t) {
    DynamischFinden(g, z, Technik::DynZelle, false, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle,
                    Technik::DynEinheit);
}
void DynEinheit(const Gitter& g, std::vector<Zug>& z, std::size_t) {
    DynamischFinden(g, z, Technik::DynEinheit, false, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle,
                    Technik::DynEinheit);
}

// With rules: every kind at once, rated alike.
void DynPlus(const Gitter& g, std::vector<Zug>& Züge, std::size_t) {
    std::vector<Zug> z;
    for (const Technik t : {Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle, Technik::DynEinheit})
        DynamischFinden(g, z, t, true, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle, Technik::DynEinheit);
    for (Zug& m : z) {
        m.technik = Technik::DynPlus;
        m.Zehntel = Eintrag(Technik::DynPlus).Zehntel + Längenzuschlag(m.Länge);
        Aufnehmen(Züge, std::move(m));
    }
}

// Nested: dynamic propagation with rules and with forcing chains inside, one level after the
// other until one finds a move; each level rates half a point more. The search is long where no
// level finds anything, so it is made only for a puzzle known to have one solution, where one
// level always does; the moves themselves hold for any grid.
void Verschachtelt(const Gitter& g, std::vector<Zug>& Züge, std::size_t) {
    if (Tiefe > 0 || !g.Eindeutig()) return;
    for (int Stufe = 1; Stufe <= 4; ++Stufe) {
        Rechner r(g, Stufe);
        r.DynamischRechnen(true);
        std::vector<Zug> z;
        for (std::size_t i = 0; i < r.n.Alle.size(); ++i) {
            if (!r.PlusAn_[i].Widerspruch.empty()) Widerspruchszug(z, Technik::Verschachtelt, r.PlusAn_[i], P(r.n.Alle[i], true));
            if (!r.PlusAus_[i].Widerspruch.empty()) Widerspruchszug(z, Technik::Verschachtelt, r.PlusAus_[i], P(r.n.Alle[i], false));
        }
        Mehrfach(r, z, Technik::Verschachtelt, r.PlusAn_, true);
        Mehrfach(r, z, Technik::Verschachtelt, r.PlusAn_, false);
        if (z.empty()) continue;
        for (Zug& m : z) {
            m.Zehntel = Eintrag(Technik::Verschachtelt).Zehntel + 5 * (Stufe - 1) + Längenzuschlag(m.Länge);
            Aufnehmen(Züge, std::move(m));
        }
        return;
    }
}

}  // namespace zahlino::logik
