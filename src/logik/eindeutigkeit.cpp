// The uniqueness techniques: patterns that would leave a puzzle with two solutions, so that in a
// puzzle with exactly one they cannot stand. They find nothing unless the grid says the puzzle
// is unique.
#include <algorithm>
#include <array>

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
constexpr int ZehntelVersteckt = 46;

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

// One rectangle: its corners in increasing order (row r1: c1, c2; row r2: c1, c2), its lines,
// and the moves it gives for the pair of digits a < b that all four corners hold.
struct Rechteckfund {
    const Gitter& g;
    std::vector<Zug>& Züge;
    std::array<int, 4> Ecke{};
    std::vector<std::uint8_t> Linien;  // the two rows, the two columns

    void Melden(int Zehntel, std::vector<Kandidat> Streichungen, Maske Ziffern, int Einheit = -1, const Zellenliste& Weitere = {}) {
        if (Streichungen.empty()) return;
        Ordnen(Streichungen);
        Zug z;
        z.technik = Technik::Rechteck;
        z.Zehntel = Zehntel;
        z.Streichungen = std::move(Streichungen);
        z.Grund.Einheiten = Linien;
        if (Einheit >= 0) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(Einheit));
        for (const int e : Ecke) z.Grund.Felder.push_back(static_cast<std::uint8_t>(e));
        for (const std::uint8_t w : Weitere) z.Grund.Felder.push_back(w);
        z.Grund.Ziffern = Ziffern;
        z.Grund.Region = Linien;
        // The same strikes from the same rectangle count once, at the lowest rating.
        const auto gleich = std::find_if(Züge.begin(), Züge.end(), [&](const Zug& y) {
            return y.Streichungen == z.Streichungen && std::equal(Ecke.begin(), Ecke.end(), y.Grund.Felder.begin());
        });
        if (gleich == Züge.end()) Züge.push_back(std::move(z));
        else if (gleich->Zehntel > z.Zehntel) *gleich = std::move(z);
    }

    void Paar(int a, int b) {
        const Maske ab = static_cast<Maske>(ZifferBit(a) | ZifferBit(b));
        std::vector<int> Boden, Dach;  // corners holding just a and b, and those holding more
        for (const int e : Ecke) (g.Kandidaten(e) == ab ? Boden : Dach).push_back(e);
        if (Boden.size() == 3) {  // a and b go from the fourth corner, else all four would hold just them
            Melden(ZehntelTyp1, {K(Dach[0], a), K(Dach[0], b)}, ab);
        } else if (Boden.size() == 2) {
            const int r = Dach[0], s = Dach[1];
            const Maske Mehr = static_cast<Maske>((g.Kandidaten(r) | g.Kandidaten(s)) & ~ab);
            // The roof, the two other corners, holds a digit of its extra ones: when both hold
            // the same one, c, besides a and b, c goes from every cell that sees both.
            if (g.Kandidaten(r) == g.Kandidaten(s) && EinBit(Mehr)) {
                const int c = NiedrigstesBit(Mehr);
                std::vector<Kandidat> weg;
                for (int i = 1; i <= 81; ++i)
                    if (Sieht(i, r) && Sieht(i, s) && g.Hat(i, c)) weg.push_back(K(i, c));
                Melden(ZehntelTyp2, std::move(weg), static_cast<Maske>(ab | Mehr));
            }
            for (const int u : Gemeinsam(r, s)) {
                Teilmengen(u, r, s, ab, Mehr);
                // One of a, b confined to the roof in a unit it shares: the other cannot be there.
                const Maske Dachstellen = static_cast<Maske>((1u << StelleIn(u, r)) | (1u << StelleIn(u, s)));
                for (const int x : {a, b})
                    if (g.Stellen(u, x) == Dachstellen) {
                        const int y = x == a ? b : a;
                        Melden(ZehntelTyp4, {K(r, y), K(s, y)}, ab, u);
                    }
            }
        }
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
                if (g.Stellen(Zeile, x) == z && g.Stellen(Spalte, x) == s) Melden(ZehntelVersteckt, {K(o, x == a ? b : a)}, ab);
            }
        }
    }

    // The roof as one cell holding its extra digits, in a naked subset of unit u with cells that
    // hold neither a nor b: the subset's digits go from the rest of u.
    void Teilmengen(int u, int r, int s, Maske ab, Maske Mehr) {
        std::vector<int> Frei;  // the other empty cells of u
        for (int p = 0; p < 9; ++p) {
            const int i = ZelleAn(u, p);
            if (i != r && i != s && g.Ziffer(i) == 0) Frei.push_back(i);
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
                Melden(ZehntelTyp3[static_cast<std::size_t>(n)], std::move(weg), static_cast<Maske>(ab | Ziffern), u,
                       Zellenliste(Wahl.begin(), Wahl.end()));
                return;
            }
            if (n == 4) return;
            for (std::size_t k = von; k < Frei.size(); ++k) {
                const Maske m = g.Kandidaten(Frei[k]);
                if (m & ab) continue;
                const Maske neu = static_cast<Maske>(Ziffern | m);
                if (Ziffernzahl(neu) > 4) continue;
                Wahl.push_back(Frei[k]);
                selbst(selbst, k + 1, neu);
                Wahl.pop_back();
            }
        };
        Suchen(Suchen, 0, Mehr);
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
    for (int r1 = 1; r1 <= 9; ++r1)
        for (int r2 = r1 + 1; r2 <= 9; ++r2)
            for (int c1 = 1; c1 <= 9; ++c1)
                for (int c2 = c1 + 1; c2 <= 9; ++c2) {
                    if (((r1 - 1) / 3 == (r2 - 1) / 3) == ((c1 - 1) / 3 == (c2 - 1) / 3)) continue;  // two boxes
                    Rechteckfund f{g, Funde, {FeldVon(r1, c1), FeldVon(r1, c2), FeldVon(r2, c1), FeldVon(r2, c2)},
                                   {static_cast<std::uint8_t>(r1 - 1), static_cast<std::uint8_t>(r2 - 1),
                                    static_cast<std::uint8_t>(8 + c1), static_cast<std::uint8_t>(8 + c2)}};
                    Maske gemeinsam = AlleZiffern;
                    for (const int e : f.Ecke) gemeinsam &= g.Ziffer(e) == 0 ? g.Kandidaten(e) : Maske{0};
                    if (Ziffernzahl(gemeinsam) < 2) continue;
                    for (int a = 1; a <= 9; ++a)
                        for (int b = a + 1; b <= 9; ++b)
                            if ((gemeinsam & ZifferBit(a)) && (gemeinsam & ZifferBit(b))) f.Paar(a, b);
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
void Bug(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    if (!g.Eindeutig() || Züge.size() >= Höchstens || g.Voll()) return;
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

void Schleife(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
