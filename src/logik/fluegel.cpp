// Wings: a pivot cell and two pincers that see it; whichever digit the pivot takes, one pincer
// holds the digit they share, so no cell that sees both pincers (and, for the XYZ-Wing, the
// pivot) can hold it. The XY-Wing gives that as a chain too: pincer (z) = pincer (x) – pivot (x)
// = pivot (y) – pincer (y) = pincer (z).
//
// Then the patterns of equal bivalue cells: the W-Wing (two cells with the same two digits,
// joined by a strong link on one of them) and remote pairs (a chain of such cells, each seeing
// the next). Their evidence is the chain through the cells' digits (W-Wing: the first cell's
// other digit, its linked digit, the two ends of the strong link, the second cell's linked
// digit, its other digit; remote pairs: each cell's two digits, the smaller digit first at
// the chain's ends). The W-Wing's Einheiten are the unit linking the first cell to the strong
// link, the strong link's, the unit linking it to the second cell; its Felder the four cells.
// Remote pairs give the units between consecutive cells of the chain, and their cells in two
// colours: Felder the cells of the parity of the first cell of the component, Farbe2 the others.
#include "logik/techniken.h"

#include <algorithm>
#include <array>
#include <queue>

#include "model/bits.h"

namespace zahlino::logik {

namespace {

// The first unit (row, column, box) that cells a and b share, or -1.
int Gemeinsam(int a, int b) {
    const Zellenlage& la = Lage[static_cast<std::size_t>(a)];
    const Zellenlage& lb = Lage[static_cast<std::size_t>(b)];
    for (std::size_t k = 0; k < 3; ++k)
        if (la.Einheit[k] == lb.Einheit[k]) return la.Einheit[k];
    return -1;
}

bool Voll(const std::vector<Zug>& Züge, std::size_t Höchstens) { return Züge.size() >= Höchstens; }

bool Sieht(int a, int b) { return a != b && Gemeinsam(a, b) >= 0; }

// A chain's node: digit d in cell i.
Knoten K(int i, int d) { return Knoten{{static_cast<std::uint8_t>(i)}, static_cast<std::uint8_t>(d)}; }

// The wings of every pivot whose candidates count Pivotziffern (2: XY, 3: XYZ). The pincers are
// bivalue peers of the pivot, taken in increasing order; Passt tells whether two of them make a
// wing with it. The shared digit Z goes from every cell that sees both pincers, and the pivot as
// well when it holds Z itself.
template <class P>
void Flügel(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, Technik t, int Pivotziffern, P&& Passt) {
    for (int Pivot = 1; Pivot <= 81; ++Pivot) {
        const Maske m = g.Kandidaten(Pivot);
        if (g.Ziffer(Pivot) != 0 || Ziffernzahl(m) != Pivotziffern) continue;
        std::vector<int> Zangen;  // bivalue peers sharing a digit with the pivot
        for (const std::uint8_t i : Nachbarn[static_cast<std::size_t>(Pivot)])
            if (g.Ziffer(i) == 0 && Ziffernzahl(g.Kandidaten(i)) == 2 && (g.Kandidaten(i) & m) != 0) Zangen.push_back(i);
        for (std::size_t a = 0; a < Zangen.size(); ++a)
            for (std::size_t b = a + 1; b < Zangen.size(); ++b) {
                if (Voll(Züge, Höchstens)) return;
                const int A = Zangen[a], B = Zangen[b];
                const Maske ma = g.Kandidaten(A), mb = g.Kandidaten(B);
                if (!Passt(m, ma, mb)) continue;
                const int z = NiedrigstesBit(ma & mb);
                const bool MitPivot = (m & ZifferBit(z)) != 0;
                Zug zug;
                zug.technik = t;
                zug.Zehntel = Eintrag(t).Zehntel;
                for (int i = 1; i <= 81; ++i)
                    if (i != Pivot && i != A && i != B && g.Hat(i, z) && Sieht(i, A) && Sieht(i, B) && (!MitPivot || Sieht(i, Pivot)))
                        zug.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(z)});
                if (zug.Streichungen.empty()) continue;
                std::vector<std::uint8_t> Felder{static_cast<std::uint8_t>(Pivot), static_cast<std::uint8_t>(A),
                                                 static_cast<std::uint8_t>(B)};
                std::sort(Felder.begin(), Felder.end());
                const auto ua = static_cast<std::uint8_t>(Gemeinsam(Pivot, A));
                const auto ub = static_cast<std::uint8_t>(Gemeinsam(Pivot, B));
                std::vector<std::uint8_t> Region{ua};
                if (ub != ua) Region.push_back(ub);
                zug.Grund.Einheiten = {ua, ub};
                zug.Grund.Felder = std::move(Felder);
                zug.Grund.Ziffern = static_cast<Maske>(m | ma | mb);
                zug.Grund.Region = std::move(Region);
                if (Pivotziffern == 2) {
                    // A (z) = A (x) – pivot (x) = pivot (y) – B (y) = B (z), with x the digit
                    // pivot and A share.
                    const int x = NiedrigstesBit(ma & m), y = NiedrigstesBit(mb & m);
                    zug.Grund.Kette = {K(A, z), K(A, x), K(Pivot, x), K(Pivot, y), K(B, y), K(B, z)};
                    zug.Grund.Verbindungen = {Verbindung::Stark, Verbindung::Schwach, Verbindung::Stark, Verbindung::Schwach,
                                              Verbindung::Stark};
                }
                Züge.push_back(std::move(zug));
            }
    }
}

}  // namespace

// Pivot XY, pincers XZ and YZ: three digits in all, no two of the cells alike.
void XYWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    Flügel(g, Züge, Höchstens, Technik::XYWing, 2, [](Maske p, Maske a, Maske b) {
        return a != p && b != p && a != b && Ziffernzahl(p | a | b) == 3;
    });
}

// Pivot XYZ, pincers XZ and YZ: two different pairs out of the pivot's digits.
void XYZWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    Flügel(g, Züge, Höchstens, Technik::XYZWing, 3, [](Maske p, Maske a, Maske b) { return a != b && (a | b) == p; });
}

namespace {

bool Zweiwertig(const Gitter& g, int i) { return g.Ziffer(i) == 0 && Ziffernzahl(g.Kandidaten(i)) == 2; }

void Hinzu(std::vector<std::uint8_t>& e, int u) {
    if (std::find(e.begin(), e.end(), u) == e.end()) e.push_back(static_cast<std::uint8_t>(u));
}

}  // namespace

// Cells P and Q with just x and y, not seeing each other, and a unit where x has two places,
// one seen by P, the other by Q: one of those is x, so P or Q is y. The y goes from every cell
// that sees both. The first such unit counts.
void WWing(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int P = 1; P <= 81; ++P) {
        if (!Zweiwertig(g, P)) continue;
        const Maske m = g.Kandidaten(P);
        for (int Q = P + 1; Q <= 81; ++Q) {
            if (g.Kandidaten(Q) != m || g.Ziffer(Q) != 0 || Sieht(P, Q)) continue;
            for (const int x : {NiedrigstesBit(m), HöchstesBit(m)}) {
                if (Voll(Züge, Höchstens)) return;
                const int y = NiedrigstesBit(m & static_cast<Maske>(~ZifferBit(x)));
                Zug zug;
                zug.technik = Technik::WWing;
                for (int i = 1; i <= 81; ++i)
                    if (i != P && i != Q && g.Hat(i, y) && Sieht(i, P) && Sieht(i, Q))
                        zug.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(y)});
                if (zug.Streichungen.empty()) continue;
                for (int u = 0; u < 27; ++u) {
                    const Maske s = g.Stellen(u, x);
                    if (Bitzahl(s) != 2) continue;
                    int a = Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(NiedrigstesBit(s))];
                    int b = Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(HöchstesBit(s))];
                    if (a == P || a == Q || b == P || b == Q) continue;
                    if (!(Sieht(a, P) && Sieht(b, Q))) std::swap(a, b);
                    if (!(Sieht(a, P) && Sieht(b, Q))) continue;
                    zug.Länge = 6;
                    zug.Zehntel = Eintrag(Technik::WWing).Zehntel + Längenzuschlag(zug.Länge + 2);
                    zug.Grund.Kette = {K(P, y), K(P, x), K(a, x), K(b, x), K(Q, x), K(Q, y)};
                    zug.Grund.Verbindungen = {Verbindung::Stark, Verbindung::Schwach, Verbindung::Stark, Verbindung::Schwach,
                                              Verbindung::Stark};
                    zug.Grund.Einheiten = {static_cast<std::uint8_t>(Gemeinsam(P, a)), static_cast<std::uint8_t>(u),
                                           static_cast<std::uint8_t>(Gemeinsam(b, Q))};
                    for (const std::uint8_t e : zug.Grund.Einheiten) Hinzu(zug.Grund.Region, e);
                    zug.Grund.Felder = {static_cast<std::uint8_t>(P), static_cast<std::uint8_t>(Q), static_cast<std::uint8_t>(a),
                                        static_cast<std::uint8_t>(b)};
                    std::sort(zug.Grund.Felder.begin(), zug.Grund.Felder.end());
                    zug.Grund.Ziffern = m;
                    Züge.push_back(std::move(zug));
                    break;
                }
            }
        }
    }
}

// The cells with the same two digits that see one another, component by component: along a
// chain of them the two digits alternate, so two cells an odd number of steps apart hold
// different ones, and a cell seeing both holds neither. Three steps at least: one is a naked
// pair. The strikes go by the rating of their shortest chain: one move for each rating, the
// lowest first.
void EntferntePaare(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    std::array<bool, 82> Gesehen{};
    for (int s = 1; s <= 81; ++s) {
        if (Gesehen[static_cast<std::size_t>(s)] || !Zweiwertig(g, s)) continue;
        const Maske m = g.Kandidaten(s);
        // The component of s, breadth first, with each cell's parity.
        std::vector<int> Felder{s}, Seite{0};
        std::array<int, 82> Index{};
        Index.fill(-1);
        Index[static_cast<std::size_t>(s)] = 0;
        Gesehen[static_cast<std::size_t>(s)] = true;
        bool Widerspruch = false;
        for (std::size_t k = 0; k < Felder.size(); ++k)
            for (const std::uint8_t n : Nachbarn[static_cast<std::size_t>(Felder[k])]) {
                if (g.Kandidaten(n) != m || g.Ziffer(n) != 0) continue;
                if (Index[n] >= 0) {
                    Widerspruch |= Seite[static_cast<std::size_t>(Index[n])] == Seite[k];
                    continue;
                }
                Index[n] = static_cast<int>(Felder.size());
                Felder.push_back(n);
                Seite.push_back(1 - Seite[k]);
                Gesehen[n] = true;
            }
        const std::size_t z = Felder.size();
        if (z < 4 || Widerspruch) continue;
        // Shortest paths between the cells of the component.
        std::vector<std::vector<int>> Abstand(z, std::vector<int>(z, -1)), Vor(z, std::vector<int>(z, -1));
        for (std::size_t a = 0; a < z; ++a) {
            std::queue<int> q;
            q.push(static_cast<int>(a));
            Abstand[a][a] = 0;
            while (!q.empty()) {
                const int x = q.front();
                q.pop();
                for (const std::uint8_t n : Nachbarn[static_cast<std::size_t>(Felder[static_cast<std::size_t>(x)])]) {
                    const int y = Index[n];
                    if (y < 0 || Abstand[a][static_cast<std::size_t>(y)] >= 0) continue;
                    Abstand[a][static_cast<std::size_t>(y)] = Abstand[a][static_cast<std::size_t>(x)] + 1;
                    Vor[a][static_cast<std::size_t>(y)] = x;
                    q.push(y);
                }
            }
        }
        struct Fang {
            int Zelle, Knoten, a, b;
        };
        std::vector<Fang> Fänge;
        for (int i = 1; i <= 81; ++i) {
            if (g.Ziffer(i) != 0 || (g.Kandidaten(i) & m) == 0 || Index[static_cast<std::size_t>(i)] >= 0) continue;
            Fang best{i, 0, -1, -1};
            int Kürzest = -1;
            for (std::size_t a = 0; a < z; ++a) {
                if (Seite[a] != 0 || !Sieht(i, Felder[a])) continue;
                for (std::size_t b = 0; b < z; ++b) {
                    if (Seite[b] != 1 || !Sieht(i, Felder[b])) continue;
                    if (Kürzest < 0 || Abstand[a][b] < Kürzest)
                        Kürzest = Abstand[a][b], best.a = static_cast<int>(a), best.b = static_cast<int>(b);
                }
            }
            if (Kürzest < 3) continue;
            best.Knoten = 2 * (Kürzest + 1);
            Fänge.push_back(best);
        }
        std::vector<int> Stufen;
        for (const Fang& f : Fänge) {
            const int st = Längenzuschlag(f.Knoten + 2);
            if (std::find(Stufen.begin(), Stufen.end(), st) == Stufen.end()) Stufen.push_back(st);
        }
        std::sort(Stufen.begin(), Stufen.end());
        const int x = NiedrigstesBit(m), y = HöchstesBit(m);
        for (const int st : Stufen) {
            if (Voll(Züge, Höchstens)) return;
            Zug zug;
            zug.technik = Technik::EntferntePaare;
            zug.Zehntel = Eintrag(Technik::EntferntePaare).Zehntel + st;
            const Fang* Längste = nullptr;
            for (const Fang& f : Fänge) {
                if (Längenzuschlag(f.Knoten + 2) != st) continue;
                for (const int d : {x, y})
                    if (g.Hat(f.Zelle, d)) zug.Streichungen.push_back({static_cast<std::uint8_t>(f.Zelle), static_cast<std::uint8_t>(d)});
                if (!Längste || f.Knoten > Längste->Knoten) Längste = &f;
            }
            zug.Länge = Längste->Knoten;
            // The chain from its smaller end: x (not) there, so y, … , so x at the other end.
            int a = Längste->a, b = Längste->b;
            if (Felder[static_cast<std::size_t>(a)] > Felder[static_cast<std::size_t>(b)]) std::swap(a, b);
            std::vector<int> Weg;
            for (int c = b; c != a; c = Vor[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]) Weg.push_back(Felder[static_cast<std::size_t>(c)]);
            Weg.push_back(Felder[static_cast<std::size_t>(a)]);
            std::reverse(Weg.begin(), Weg.end());
            for (std::size_t k = 0; k < Weg.size(); ++k) {
                const int erste = k % 2 == 0 ? x : y;
                zug.Grund.Kette.push_back(K(Weg[k], erste));
                zug.Grund.Kette.push_back(K(Weg[k], erste == x ? y : x));
                zug.Grund.Verbindungen.push_back(Verbindung::Stark);
                if (k + 1 < Weg.size()) {
                    zug.Grund.Verbindungen.push_back(Verbindung::Schwach);
                    zug.Grund.Einheiten.push_back(static_cast<std::uint8_t>(Gemeinsam(Weg[k], Weg[k + 1])));
                }
            }
            for (const std::uint8_t e : zug.Grund.Einheiten) Hinzu(zug.Grund.Region, e);
            for (std::size_t k = 0; k < z; ++k)
                (Seite[k] == 0 ? zug.Grund.Felder : zug.Grund.Farbe2).push_back(static_cast<std::uint8_t>(Felder[k]));
            std::sort(zug.Grund.Felder.begin(), zug.Grund.Felder.end());
            std::sort(zug.Grund.Farbe2.begin(), zug.Grund.Farbe2.end());
            zug.Grund.Ziffern = m;
            Züge.push_back(std::move(zug));
        }
    }
}

}  // namespace zahlino::logik
