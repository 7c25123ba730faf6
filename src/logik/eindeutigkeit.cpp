// The uniqueness techniques: patterns that would leave a puzzle with two solutions, so that in a
// puzzle with exactly one they cannot stand. They find nothing unless the grid says the puzzle
// is unique.
#include <algorithm>
#include <array>
#include <bit>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

using Zellenliste = std::vector<std::uint8_t>;

// The ratings of the rectangle's kinds, as the standard rater's calibration puzzles show them:
// the second and fourth kind rate as the first, and so does the third when its subset is a pair
// (the roof and one cell); a triple rates 4.7, a quad (no puzzle of those shows one) 4.9.
constexpr int ZehntelTyp1 = 45;
constexpr int ZehntelTyp2 = 45;
constexpr std::array<int, 5> ZehntelTyp3 = {0, 0, 45, 47, 49};  // by the size of the subset
constexpr int ZehntelTyp4 = 45;
// The scale's rater knows no hidden rectangle: it needs a forcing chain for the same strike, so
// the hidden rectangle rates as the one-digit contradiction that proves it, and as a dynamic
// forcing chain (8.5) where that does not. (The cell and region chains would be closer still,
// but too slow to work out at every point a rectangle is looked for.)
constexpr int ZehntelVersteckt = 46;
int VersteckterZehntel(const Gitter& g, int Zelle, int d) {
    const int w = NishioZehntel(g, Zelle, d);
    return w > 0 ? std::max(w, ZehntelVersteckt) : 85;
}
// The grave's second to fourth kind: a tenth above its first; the third adds for its subset as
// the rectangle's third kind does.
constexpr int ZehntelBug2 = 57;
constexpr int ZehntelBug4 = 57;

int ZelleAn(int u, int p) { return Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]; }

bool Sieht(int i, int j) {
    const Zellenlage &a = Lage[static_cast<std::size_t>(i)], &b = Lage[static_cast<std::size_t>(j)];
    return i != j && (a.Einheit[0] == b.Einheit[0] || a.Einheit[1] == b.Einheit[1] || a.Einheit[2] == b.Einheit[2]);
}

// The units (row, column, box) that cells i and j share, in that order.
std::vector<int> Gemeinsam(int i, int j) {
    std::vector<int> u;
    for (int k = 0; k < 3; ++k)
        if (Lage[static_cast<std::size_t>(i)].Einheit[k] == Lage[static_cast<std::size_t>(j)].Einheit[k])
            u.push_back(Lage[static_cast<std::size_t>(i)].Einheit[k]);
    return u;
}

// The position of cell i in unit u.
int StelleIn(int u, int i) {
    for (int p = 0; p < 9; ++p)
        if (ZelleAn(u, p) == i) return p;
    return -1;
}

Kandidat K(int Zelle, int d) { return {static_cast<std::uint8_t>(Zelle), static_cast<std::uint8_t>(d)}; }

void Ordnen(std::vector<Kandidat>& k) {
    std::sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) { return a.Zelle != b.Zelle ? a.Zelle < b.Zelle : a.Ziffer < b.Ziffer; });
}

// The roof, cells of unit u of which one holds a digit of Mehr, as one cell holding Mehr, in a
// naked subset of u with cells that hold no digit of Verboten: the subset's digits go from the
// rest of u. Melden(n, strikes, digits, cells) for each, n the subset's size with the roof
// counted as one cell.
template <class M>
void Dachteilmengen(const Gitter& g, int u, const std::vector<int>& Dach, Maske Verboten, Maske Mehr, M&& Melden) {
    std::vector<int> Frei;  // the other empty cells of u
    for (int p = 0; p < 9; ++p) {
        const int i = ZelleAn(u, p);
        if (std::find(Dach.begin(), Dach.end(), i) == Dach.end() && g.Ziffer(i) == 0) Frei.push_back(i);
    }
    std::sort(Frei.begin(), Frei.end());
    std::vector<int> Wahl;
    const auto Suchen = [&](auto&& selbst, std::size_t von, Maske Ziffern) -> void {
        const int n = static_cast<int>(Wahl.size()) + 1;
        if (n >= 2 && Ziffernzahl(Ziffern) == n) {
            std::vector<Kandidat> weg;
            for (const int i : Frei)
                if (std::find(Wahl.begin(), Wahl.end(), i) == Wahl.end())
                    for (int d = 1; d <= 9; ++d)
                        if ((Ziffern & ZifferBit(d)) && g.Hat(i, d)) weg.push_back(K(i, d));
            Melden(n, std::move(weg), Ziffern, Zellenliste(Wahl.begin(), Wahl.end()));
            return;
        }
        if (n == 4) return;
        for (std::size_t k = von; k < Frei.size(); ++k) {
            const Maske m = g.Kandidaten(Frei[k]);
            if (m & Verboten) continue;
            const Maske neu = static_cast<Maske>(Ziffern | m);
            if (Ziffernzahl(neu) > 4) continue;
            Wahl.push_back(Frei[k]);
            selbst(selbst, k + 1, neu);
            Wahl.pop_back();
        }
    };
    Suchen(Suchen, 0, Mehr);
}

// One rectangle or loop: its corners (a rectangle's in increasing order: row r1: c1, c2; row
// r2: c1, c2; a loop's increasing), its lines, and the moves it gives for the pair of digits
// a < b that all corners hold. A loop's moves rate Zuschlag tenths above a rectangle's.
struct Rechteckfund {
    const Gitter& g;
    std::vector<Zug>& Züge;
    std::vector<int> Ecke;
    std::vector<std::uint8_t> Linien;  // the rows, then the columns
    Technik technik = Technik::Rechteck;
    int Zuschlag = 0;

    Maske Paarziffern = 0;  // a and b

    void Melden(int Zehntel, std::vector<Kandidat> Streichungen, Maske Ziffern, int Einheit = -1, const Zellenliste& Weitere = {},
                std::vector<Menge> Teile = {}) {
        if (Streichungen.empty()) return;
        Ordnen(Streichungen);
        Zug z;
        z.technik = technik;
        z.Zehntel = Zehntel + Zuschlag;
        z.Streichungen = std::move(Streichungen);
        z.Grund.Einheiten = Linien;
        if (Einheit >= 0) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(Einheit));
        for (const int e : Ecke) z.Grund.Felder.push_back(static_cast<std::uint8_t>(e));
        for (const std::uint8_t w : Weitere) z.Grund.Felder.push_back(w);
        z.Grund.Ziffern = Ziffern;
        z.Grund.Region = Linien;
        Menge Ecken{{}, Paarziffern};
        for (const int e : Ecke) Ecken.Felder.push_back(static_cast<std::uint8_t>(e));
        z.Grund.Mengen.push_back(std::move(Ecken));
        for (Menge& m : Teile) z.Grund.Mengen.push_back(std::move(m));
        // The same strikes from the same rectangle count once, at the lowest rating.
        const auto gleich = std::find_if(Züge.begin(), Züge.end(), [&](const Zug& y) {
            return y.Streichungen == z.Streichungen && y.Grund.Felder.size() >= Ecke.size() &&
                   std::equal(Ecke.begin(), Ecke.end(), y.Grund.Felder.begin());
        });
        if (gleich == Züge.end()) Züge.push_back(std::move(z));
        else if (gleich->Zehntel > z.Zehntel) *gleich = std::move(z);
    }

    void Paar(int a, int b) {
        const Maske ab = static_cast<Maske>(ZifferBit(a) | ZifferBit(b));
        Paarziffern = ab;
        std::vector<int> Boden, Dach;  // corners holding just a and b, and those holding more
        for (const int e : Ecke) (g.Kandidaten(e) == ab ? Boden : Dach).push_back(e);
        if (Boden.size() >= 2) Dächer(a, b, Dach);
        // The hidden rectangle: a corner holding just a and b, and one of them confined to the
        // rectangle in the row and the column of the opposite corner; the other goes from that
        // corner, else all four corners would hold just a and b.
        for (int k = 0; k < 4; ++k) {
            if (g.Kandidaten(Ecke[static_cast<std::size_t>(k)]) != ab) continue;
            const int o = Ecke[static_cast<std::size_t>(3 - k)];  // the opposite corner
            const int Zeile = Lage[static_cast<std::size_t>(o)].Einheit[0], Spalte = Lage[static_cast<std::size_t>(o)].Einheit[1];
            const int InZeile = Ecke[static_cast<std::size_t>((3 - k) ^ 1)], InSpalte = Ecke[static_cast<std::size_t>((3 - k) ^ 2)];
            for (const int x : {a, b}) {
                const Maske z = static_cast<Maske>((1u << StelleIn(Zeile, o)) | (1u << StelleIn(Zeile, InZeile)));
                const Maske s = static_cast<Maske>((1u << StelleIn(Spalte, o)) | (1u << StelleIn(Spalte, InSpalte)));
                if (g.Stellen(Zeile, x) == z && g.Stellen(Spalte, x) == s) Melden(VersteckterZehntel(g, o, x == a ? b : a), {K(o, x == a ? b : a)}, ab);
            }
        }
    }

    // The roof, the corners that hold more than a and b, holds a digit of its extra ones. One
    // corner alone: a and b go from it. All holding the same third digit c besides: c goes from
    // every cell that sees them all. Two in a unit: their extra digits in a naked subset there,
    // or one of a, b confined to them there.
    void Dächer(int a, int b, const std::vector<int>& Dach) {
        const Maske ab = static_cast<Maske>(ZifferBit(a) | ZifferBit(b));
        Paarziffern = ab;
        Menge Dachmenge;
        for (const int r : Dach) {
            Dachmenge.Felder.push_back(static_cast<std::uint8_t>(r));
            Dachmenge.Ziffern |= static_cast<Maske>(g.Kandidaten(r) & ~ab);
        }
        if (Dach.size() == 1) {
            Melden(ZehntelTyp1, {K(Dach[0], a), K(Dach[0], b)}, ab, -1, {}, {Dachmenge});
            return;
        }
        // A rectangle's roof holds two corners; a loop's may hold more.
        if (Dach.size() < 2 || (technik == Technik::Rechteck && Dach.size() > 2)) return;
        Maske Mehr = 0;
        bool gleich = true;
        for (const int r : Dach) {
            Mehr |= static_cast<Maske>(g.Kandidaten(r) & ~ab);
            gleich = gleich && g.Kandidaten(r) == g.Kandidaten(Dach[0]);
        }
        if (gleich && EinBit(Mehr)) {
            const int c = NiedrigstesBit(Mehr);
            std::vector<Kandidat> weg;
            for (int i = 1; i <= 81; ++i)
                if (g.Hat(i, c) && std::all_of(Dach.begin(), Dach.end(), [&](int r) { return Sieht(i, r); })) weg.push_back(K(i, c));
            Melden(ZehntelTyp2, std::move(weg), static_cast<Maske>(ab | Mehr), -1, {}, {Dachmenge});
        }
        if (Dach.size() != 2) return;
        const int r = Dach[0], s = Dach[1];
        for (const int u : Gemeinsam(r, s)) {
            Teilmengen(u, Dachmenge, ab);
            // One of a, b confined to the roof in a unit it shares: the other cannot be there.
            const Maske Dachstellen = static_cast<Maske>((1u << StelleIn(u, r)) | (1u << StelleIn(u, s)));
            for (const int x : {a, b})
                if (g.Stellen(u, x) == Dachstellen) {
                    const int y = x == a ? b : a;
                    Melden(ZehntelTyp4, {K(r, y), K(s, y)}, ab, u, {}, {Dachmenge});
                }
        }
    }

    void Teilmengen(int u, const Menge& Dach, Maske ab) {
        const std::vector<int> Zellen(Dach.Felder.begin(), Dach.Felder.end());
        Dachteilmengen(g, u, Zellen, ab, Dach.Ziffern, [&](int n, std::vector<Kandidat> weg, Maske Ziffern, const Zellenliste& Wahl) {
            Melden(ZehntelTyp3[static_cast<std::size_t>(n)], std::move(weg), static_cast<Maske>(ab | Ziffern), u, Wahl,
                   {Dach, Menge{Wahl, Ziffern}});
        });
    }
};

}  // namespace

// Unique rectangles: four empty cells in two rows, two columns and two boxes that hold the same
// two digits a and b. Were they to hold nothing else, a and b could change places in all four
// and the puzzle would have a second solution. The moves come in the order of their rating,
// then of the rectangles (by their first corner and the rest) and the pairs.
void Rechteck(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (!g.Eindeutig()) return;
    std::vector<Zug> Funde;
    // The candidates of the empty cells, nothing for the others.
    std::array<Maske, 82> Leer{};
    for (int i = 1; i <= 81; ++i) Leer[static_cast<std::size_t>(i)] = g.Ziffer(i) == 0 ? g.Kandidaten(i) : Maske{0};
    for (int r1 = 1; r1 <= 9; ++r1)
        for (int r2 = r1 + 1; r2 <= 9; ++r2) {
            // Per column the digits both rows' cells hold.
            std::array<Maske, 10> Beide{};
            for (int c = 1; c <= 9; ++c)
                Beide[static_cast<std::size_t>(c)] =
                    static_cast<Maske>(Leer[static_cast<std::size_t>(FeldVon(r1, c))] & Leer[static_cast<std::size_t>(FeldVon(r2, c))]);
            // The columns whose two cells share two digits at least: only those make corners.
            unsigned Spalten = 0;
            for (int c = 1; c <= 9; ++c)
                if (Ziffernzahl(Beide[static_cast<std::size_t>(c)]) >= 2) Spalten |= 1u << c;
            const bool EinBand = (r1 - 1) / 3 == (r2 - 1) / 3;
            for (unsigned m1 = Spalten; m1 != 0; m1 &= m1 - 1)
                for (unsigned m2 = m1 & (m1 - 1); m2 != 0; m2 &= m2 - 1) {
                    const int c1 = std::countr_zero(m1), c2 = std::countr_zero(m2);
                    if (EinBand == ((c1 - 1) / 3 == (c2 - 1) / 3)) continue;  // two boxes
                    const Maske gemeinsam = static_cast<Maske>(Beide[static_cast<std::size_t>(c1)] & Beide[static_cast<std::size_t>(c2)]);
                    if (Ziffernzahl(gemeinsam) < 2) continue;
                    const std::array<int, 4> Ecken = {FeldVon(r1, c1), FeldVon(r1, c2), FeldVon(r2, c1), FeldVon(r2, c2)};
                    // Every kind needs a corner that holds just the pair.
                    Maske Paare = 0;  // the digits of such corners
                    for (const int e : Ecken)
                        if (Ziffernzahl(g.Kandidaten(e)) == 2 && (g.Kandidaten(e) & ~gemeinsam) == 0) Paare |= g.Kandidaten(e);
                    if (Paare == 0) continue;
                    Rechteckfund f{g, Funde, {Ecken.begin(), Ecken.end()},
                                   {static_cast<std::uint8_t>(r1 - 1), static_cast<std::uint8_t>(r2 - 1),
                                    static_cast<std::uint8_t>(8 + c1), static_cast<std::uint8_t>(8 + c2)}};
                    for (int a = 1; a <= 9; ++a)
                        for (int b = a + 1; b <= 9; ++b)
                            if ((Paare & ZifferBit(a)) && (Paare & ZifferBit(b))) f.Paar(a, b);
                }
        }
    std::stable_sort(Funde.begin(), Funde.end(), [](const Zug& x, const Zug& y) { return x.Zehntel < y.Zehntel; });
    for (Zug& z : Funde) {
        if (Züge.size() >= Höchstens) return;
        Züge.push_back(std::move(z));
    }
}

// The bivalue universal grave: every empty cell holds two candidates but one holds three, and
// every digit has two places in each unit that lacks it, but for one digit of that cell, which
// has three in each of the cell's units. Without that digit the grid would be a grave whose
// digits could all change places: so it goes into the cell.
namespace {

void BugEins(const Gitter& g, std::vector<Zug>& Züge) {
    int Drei = 0;
    for (int i = 1; i <= 81; ++i) {
        if (g.Ziffer(i) != 0) continue;
        const int n = Ziffernzahl(g.Kandidaten(i));
        if (n == 3 && Drei == 0) Drei = i;
        else if (n != 2) return;
    }
    if (Drei == 0) return;
    const Zellenlage& l = Lage[static_cast<std::size_t>(Drei)];
    int Ziffer = 0;
    for (int d = 1; d <= 9 && Ziffer == 0; ++d)
        if (g.Hat(Drei, d) && Bitzahl(g.Stellen(l.Einheit[0], d)) == 3) Ziffer = d;
    if (Ziffer == 0) return;
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            const int n = Bitzahl(g.Stellen(u, d));
            const bool Eigen = d == Ziffer && (u == l.Einheit[0] || u == l.Einheit[1] || u == l.Einheit[2]);
            if (Eigen ? n != 3 : (n != 0 && n != 2)) return;
        }
    Zug z;
    z.technik = Technik::Bug;
    z.Zehntel = Eintrag(Technik::Bug).Zehntel;
    z.Setzungen.push_back(K(Drei, Ziffer));
    z.Grund.Einheiten = {l.Einheit[0], l.Einheit[1], l.Einheit[2]};
    z.Grund.Felder = {static_cast<std::uint8_t>(Drei)};
    z.Grund.Ziffern = g.Kandidaten(Drei);
    z.Grund.Region = z.Grund.Einheiten;
    Züge.push_back(std::move(z));
}

// The grave with more than one cell of more than two candidates: in each the digits beyond the
// grave's two are those that every unit of the cell holds more than twice. Without them the rest
// must be a grave (each cell two candidates, each digit two places or none in each unit): then
// one of those cells takes a digit beyond its grave. The moves come in the order of their
// rating: the second kind, the fourth, the third by its subset.
void BugMehr(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    std::vector<int> Viel;
    std::array<Maske, 82> Extra{};
    for (int i = 1; i <= 81; ++i) {
        if (g.Ziffer(i) != 0) continue;
        const int n = Ziffernzahl(g.Kandidaten(i));
        if (n < 2) return;
        if (n == 2) continue;
        Viel.push_back(i);
        const Zellenlage& l = Lage[static_cast<std::size_t>(i)];
        for (int d = 1; d <= 9; ++d)
            if (g.Hat(i, d) && Bitzahl(g.Stellen(l.Einheit[0], d)) > 2 && Bitzahl(g.Stellen(l.Einheit[1], d)) > 2 &&
                Bitzahl(g.Stellen(l.Einheit[2], d)) > 2)
                Extra[static_cast<std::size_t>(i)] |= ZifferBit(d);
        if (Ziffernzahl(g.Kandidaten(i) & ~Extra[static_cast<std::size_t>(i)]) != 2) return;
    }
    if (Viel.size() < 2) return;
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            int n = 0;
            for (int p = 0; p < 9; ++p) {
                const int i = ZelleAn(u, p);
                n += (g.Kandidaten(i) & ~Extra[static_cast<std::size_t>(i)] & ZifferBit(d)) != 0;
            }
            if (n != 0 && n != 2) return;
        }
    std::vector<std::uint8_t> Zellen(Viel.begin(), Viel.end());
    Maske Alle = 0;
    bool JeEine = true;
    for (const int i : Viel) {
        Alle |= Extra[static_cast<std::size_t>(i)];
        JeEine = JeEine && EinBit(Extra[static_cast<std::size_t>(i)]);
    }
    std::vector<Zug> Funde;
    const auto Melden = [&](int Zehntel, std::vector<Kandidat> weg, std::vector<std::uint8_t> Einheiten, Maske Ziffern,
                            const Zellenliste& Weitere, std::vector<std::uint8_t> Region) {
        if (weg.empty()) return;
        Ordnen(weg);
        Zug z;
        z.technik = Technik::Bug;
        z.Zehntel = Zehntel;
        z.Streichungen = std::move(weg);
        z.Grund.Einheiten = std::move(Einheiten);
        z.Grund.Felder = Zellen;
        z.Grund.Felder.insert(z.Grund.Felder.end(), Weitere.begin(), Weitere.end());
        z.Grund.Ziffern = Ziffern;
        z.Grund.Region = std::move(Region);
        z.Grund.Mengen.push_back({Zellen, Alle});
        if (!Weitere.empty()) z.Grund.Mengen.push_back({Weitere, Ziffern});
        Funde.push_back(std::move(z));
    };
    // The second kind: each of them one digit beyond, the same c; c goes from every cell that
    // sees them all.
    if (JeEine && EinBit(Alle)) {
        const int c = NiedrigstesBit(Alle);
        std::vector<Kandidat> weg;
        std::vector<std::uint8_t> Blöcke;
        for (int i = 1; i <= 81; ++i)
            if (g.Hat(i, c) && std::all_of(Viel.begin(), Viel.end(), [&](int v) { return Sieht(i, v); })) weg.push_back(K(i, c));
        for (const int v : Viel) Blöcke.push_back(Lage[static_cast<std::size_t>(v)].Einheit[2]);
        std::sort(Blöcke.begin(), Blöcke.end());
        Blöcke.erase(std::unique(Blöcke.begin(), Blöcke.end()), Blöcke.end());
        Melden(ZehntelBug2, std::move(weg), {}, Alle, {}, Blöcke);
    }
    // The units all of them share.
    std::vector<int> Geteilt;
    for (const std::uint8_t u : Lage[static_cast<std::size_t>(Viel[0])].Einheit)
        if (std::all_of(Viel.begin(), Viel.end(), [&](int v) { return std::find(Einheit[u].begin(), Einheit[u].end(), v) != Einheit[u].end(); }))
            Geteilt.push_back(u);
    for (const int u : Geteilt) {
        const auto uu = static_cast<std::uint8_t>(u);
        // The third kind: their digits beyond as one cell in a naked subset of the unit.
        Dachteilmengen(g, u, Viel, 0, Alle, [&](int n, std::vector<Kandidat> weg, Maske Ziffern, const Zellenliste& Wahl) {
            Melden(ZehntelBug2 + ZehntelTyp3[static_cast<std::size_t>(n)] - ZehntelTyp1, std::move(weg), {uu}, Ziffern, Wahl, {uu});
        });
        // The fourth kind: two cells, a digit x of both confined to them in the unit: one of
        // them is x, so the other takes a digit beyond its grave; each keeps x and those.
        if (Viel.size() != 2) continue;
        const int X = Viel[0], Y = Viel[1];
        const Maske Stellen = static_cast<Maske>((1u << StelleIn(u, X)) | (1u << StelleIn(u, Y)));
        for (int x = 1; x <= 9; ++x) {
            if (!g.Hat(X, x) || !g.Hat(Y, x) || g.Stellen(u, x) != Stellen) continue;
            std::vector<Kandidat> weg;
            for (const int v : {X, Y})
                for (int d = 1; d <= 9; ++d)
                    if (d != x && g.Hat(v, d) && !(Extra[static_cast<std::size_t>(v)] & ZifferBit(d))) weg.push_back(K(v, d));
            Melden(ZehntelBug4, std::move(weg), {uu}, ZifferBit(x), {}, {uu});
        }
    }
    // In the order of their rating, then of their finding.
    std::stable_sort(Funde.begin(), Funde.end(), [](const Zug& x, const Zug& y) { return x.Zehntel < y.Zehntel; });
    for (Zug& z : Funde) {
        if (Züge.size() >= Höchstens) return;
        Züge.push_back(std::move(z));
    }
}

}  // namespace

void Bug(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (!g.Eindeutig() || Züge.size() >= Höchstens || g.Voll()) return;
    const std::size_t vorher = Züge.size();
    BugEins(g, Züge);
    if (Züge.size() == vorher) BugMehr(g, Züge, Höchstens);
}

namespace {

// The longest loop sought: each row holds two of its cells at most, and longer loops are rare.
constexpr int LängsteSchleife = 14;

// A loop's rating above a rectangle's, by its cells: 6 a tenth, 8 two, 10 and more five.
int Schleifenzuschlag(int Zellen) { return Zellen <= 6 ? 1 : Zellen <= 8 ? 2 : 5; }

// The loops of the digits a < b: paths from a first cell through cells holding both, each step
// within a row, a column or a box, that close on the first cell, with two cells in every unit
// they touch. A loop holds a cell with just a and b (else it would be no pattern of the table's
// kinds): each is found from its lowest such cell, in both directions; the second finding
// counts not.
struct Schleifensuche {
    Schleifensuche(const Gitter& gitter, Maske Paar) : g(gitter), ab(Paar) {}
    const Gitter& g;
    Maske ab;
    std::array<std::uint8_t, 27> Belegt{};  // loop cells per unit
    std::array<bool, 82> Drin{};
    std::vector<int> Weg;
    int Mehr = 0;      // cells of the path with more than a and b
    Maske Dritte = 0;  // their extra digits
    std::vector<std::vector<int>> Schleifen;  // the cells of each, increasing

    std::array<bool, 82> Möglich{};  // cells that may lie on a loop
    std::array<Maske, 27> Orte{};    // the same, per unit by position
    bool Passt(int i) const { return g.Ziffer(i) == 0 && (g.Kandidaten(i) & ab) == ab; }

    void Hinein(int i, bool rein) {
        const int d = rein ? 1 : -1;
        for (const std::uint8_t u : Lage[static_cast<std::size_t>(i)].Einheit) Belegt[u] = static_cast<std::uint8_t>(Belegt[u] + d);
        Drin[static_cast<std::size_t>(i)] = rein;
    }

    void Weiter(int von) {
        const int Start = Weg[0];
        for (const std::uint8_t u : Lage[static_cast<std::size_t>(von)].Einheit)
            for (unsigned o = Orte[u]; o != 0; o &= o - 1) {
                const int j = ZelleAn(u, std::countr_zero(o));
                if (j == von) continue;
                if (j == Start) {
                    if (Weg.size() >= 6 && Weg.size() % 2 == 0 && Weg[1] < Weg.back() && Geschlossen()) {
                        std::vector<int> z = Weg;
                        std::sort(z.begin(), z.end());
                        if (std::find(Schleifen.begin(), Schleifen.end(), z) == Schleifen.end()) Schleifen.push_back(std::move(z));
                    }
                    continue;
                }
                if ((j < Start && g.Kandidaten(j) == ab) || Drin[static_cast<std::size_t>(j)] || static_cast<int>(Weg.size()) >= LängsteSchleife)
                    continue;
                const Zellenlage& l = Lage[static_cast<std::size_t>(j)];
                if (Belegt[l.Einheit[0]] >= 2 || Belegt[l.Einheit[1]] >= 2 || Belegt[l.Einheit[2]] >= 2) continue;
                // More than two cells with extra digits make a loop of the second kind only: each
                // with the same one.
                const Maske m = static_cast<Maske>(g.Kandidaten(j) & ~ab);
                const int altMehr = Mehr;
                const Maske altDritte = Dritte;
                if (m != 0) {
                    ++Mehr;
                    Dritte |= m;
                    if (Mehr > 2 && !(EinBit(Dritte) && EinBit(m))) {
                        Mehr = altMehr, Dritte = altDritte;
                        continue;
                    }
                }
                Weg.push_back(j);
                Hinein(j, true);
                Weiter(j);
                Hinein(j, false);
                Weg.pop_back();
                Mehr = altMehr, Dritte = altDritte;
            }
    }

    // Every unit the loop touches holds two of its cells, and those can take a and b in turn:
    // the two of every unit apart.
    bool Geschlossen() const {
        for (const int i : Weg)
            for (const std::uint8_t u : Lage[static_cast<std::size_t>(i)].Einheit)
                if (Belegt[u] != 2) return false;
        std::array<int, 82> Farbe{};
        Farbe.fill(-1);
        Farbe[static_cast<std::size_t>(Weg[0])] = 0;
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (const int i : Weg)
                for (const int j : Weg) {
                    if (!Sieht(i, j)) continue;
                    const int fi = Farbe[static_cast<std::size_t>(i)], fj = Farbe[static_cast<std::size_t>(j)];
                    if (fi >= 0 && fi == fj) return false;
                    if (fi >= 0 && fj < 0) Farbe[static_cast<std::size_t>(j)] = 1 - fi, weiter = true;
                }
        }
        return true;
    }
};

}  // namespace

// Unique loops: six or more empty cells holding the same two digits a and b, two of them in
// every row, column and box they touch, each unit's two apart in turn. Were they to hold nothing
// else, a and b could change places in all and the puzzle would have a second solution: the
// kinds of the rectangles follow. The moves come in the order of their rating, then of the
// loops (by their digits, their lowest cell and the order of their finding).
void Schleife(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (!g.Eindeutig()) return;
    struct Gemerkte {
        bool gültig = false;
        std::array<Maske, 82> Schlüssel{};
        std::vector<std::vector<int>> Schleifen;
    };
    static thread_local std::array<Gemerkte, 90> Gedächtnis;  // by the pair of digits a * 10 + b
    std::vector<Zug> Funde;
    std::array<std::array<Maske, 10>, 27> Stellen{};
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) Stellen[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)] = g.Stellen(u, d);
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) {
            Schleifensuche s{g, static_cast<Maske>(ZifferBit(a) | ZifferBit(b))};
            // A cell of a loop has another in its row, its column and its box: the cells
            // without are left out, again as others go.
            std::array<Maske, 27> Orte{};  // per unit the positions of cells holding a and b
            int Zahl = 0;
            for (int u = 0; u < 27; ++u) {
                const auto& st = Stellen[static_cast<std::size_t>(u)];
                Orte[static_cast<std::size_t>(u)] = static_cast<Maske>(st[static_cast<std::size_t>(a)] & st[static_cast<std::size_t>(b)]);
                if (u < 9) Zahl += Bitzahl(Orte[static_cast<std::size_t>(u)]);
            }
            if (Zahl < 6) continue;
            std::array<bool, 82> Möglich{};
            for (int i = 1; i <= 81; ++i) Möglich[static_cast<std::size_t>(i)] = s.Passt(i);
            for (bool weiter = true; weiter;) {
                weiter = false;
                for (int i = 1; i <= 81; ++i) {
                    if (!Möglich[static_cast<std::size_t>(i)]) continue;
                    const Zellenlage& l = Lage[static_cast<std::size_t>(i)];
                    if (Bitzahl(Orte[l.Einheit[0]]) >= 2 && Bitzahl(Orte[l.Einheit[1]]) >= 2 && Bitzahl(Orte[l.Einheit[2]]) >= 2) continue;
                    Möglich[static_cast<std::size_t>(i)] = false, weiter = true, --Zahl;
                    for (std::size_t k = 0; k < 3; ++k) Orte[l.Einheit[k]] &= static_cast<Maske>(~(1u << l.Stelle[k]));
                }
            }
            if (Zahl < 6) continue;
            // A loop holds cells with just a and b, and two cells with more at most, or more
            // only when all of them hold one digit more, the same: without six such cells,
            // no loop.
            int Paarzellen = 0;
            std::array<int, 10> Mitdritter{};
            for (int i = 1; i <= 81; ++i) {
                if (!Möglich[static_cast<std::size_t>(i)]) continue;
                const Maske Mehr = static_cast<Maske>(g.Kandidaten(i) & ~s.ab);
                if (Mehr == 0) ++Paarzellen;
                else if (EinBit(Mehr)) ++Mitdritter[static_cast<std::size_t>(NiedrigstesBit(Mehr))];
            }
            if (Paarzellen == 0 || Paarzellen + std::max(2, *std::max_element(Mitdritter.begin(), Mitdritter.end())) < 6) continue;
            // The loops depend on the cells that may lie on one alone, and of each on whether it
            // holds more than a and b, and if so one digit more (which) or several: from one move
            // to the next those rarely change, and the search is kept.
            Gemerkte& m = Gedächtnis[static_cast<std::size_t>(a * 10 + b)];
            std::array<Maske, 82> Schlüssel{};
            for (int i = 1; i <= 81; ++i) {
                if (!Möglich[static_cast<std::size_t>(i)]) continue;
                const Maske Mehr = static_cast<Maske>(g.Kandidaten(i) & ~s.ab);
                Schlüssel[static_cast<std::size_t>(i)] = Mehr == 0 ? Maske{1} : EinBit(Mehr) ? Mehr : Maske{0x8000};
            }
            if (!m.gültig || m.Schlüssel != Schlüssel) {
                s.Möglich = Möglich;
                s.Orte = Orte;
                for (int i = 1; i <= 81; ++i) {
                    if (!Möglich[static_cast<std::size_t>(i)] || g.Kandidaten(i) != s.ab) continue;
                    s.Weg = {i};
                    s.Hinein(i, true);
                    s.Dritte = static_cast<Maske>(g.Kandidaten(i) & ~s.ab);
                    s.Mehr = s.Dritte != 0;
                    s.Weiter(i);
                    s.Hinein(i, false);
                }
                m.gültig = true;
                m.Schlüssel = Schlüssel;
                m.Schleifen = std::move(s.Schleifen);
            }
            for (const std::vector<int>& Zellen : m.Schleifen) {
                std::vector<std::uint8_t> Zeilen, Spalten;
                for (const int i : Zellen) {
                    Zeilen.push_back(Lage[static_cast<std::size_t>(i)].Einheit[0]);
                    Spalten.push_back(Lage[static_cast<std::size_t>(i)].Einheit[1]);
                }
                for (auto* v : {&Zeilen, &Spalten}) {
                    std::sort(v->begin(), v->end());
                    v->erase(std::unique(v->begin(), v->end()), v->end());
                }
                Zeilen.insert(Zeilen.end(), Spalten.begin(), Spalten.end());
                Rechteckfund f{g, Funde, Zellen, std::move(Zeilen), Technik::Schleife,
                               Schleifenzuschlag(static_cast<int>(Zellen.size()))};
                std::vector<int> Dach;
                for (const int i : Zellen)
                    if (g.Kandidaten(i) != s.ab) Dach.push_back(i);
                f.Dächer(a, b, Dach);
            }
        }
    std::stable_sort(Funde.begin(), Funde.end(), [](const Zug& x, const Zug& y) { return x.Zehntel < y.Zehntel; });
    for (Zug& z : Funde) {
        if (Züge.size() >= Höchstens) return;
        Züge.push_back(std::move(z));
    }
}

}  // namespace zahlino::logik
