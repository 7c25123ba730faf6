// Patterns of one digit: skyscraper, two-string kite, empty rectangle, simple colouring and the
// finned and sashimi fish.
//
// The skyscraper, the kite and the empty rectangle are the short chains of one digit (four
// nodes, a strong link, a weak one, a strong one), each found by its own shape; their evidence
// is the chain as ordered nodes (the empty rectangle's box as two groups: the box's places in
// its row and in its column), Einheiten the units of the two strong links and then of the weak
// one, Felder the chain's cells.
//
// Colouring gives each place of the digit that lies in a unit with exactly two places (a
// conjugate pair) one of two colours, alternating along the pairs: one colour is the digit's,
// the other not. Its evidence: Felder the cells of the colour of the cluster's first cell,
// Farbe2 those of the other; Kette the shortest chain of pairs that proves the move (only
// strong links); Einheiten the units of its links, and for a wrap last the unit where two
// cells of one colour meet.
//
// A finned fish is a fish whose base lines hold the digit outside the cover lines too, but
// only in one box (the fins): either a fin is the digit or the fish holds, and the cells of
// the cover lines in the fin's box outside the base lines see both cases. Its evidence as a
// fish's (base lines then cover lines, the corners), the fins in Flossen, the Region the base
// lines and the fin's box.
#include <algorithm>
#include <array>

#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace {

using Zellliste = std::vector<std::uint8_t>;

int ZelleAn(int u, int p) { return Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]; }


bool SehenSich(int a, int b) {
    if (a == b) return false;
    const Zellenlage &x = Lage[static_cast<std::size_t>(a)], &y = Lage[static_cast<std::size_t>(b)];
    return x.Zeile == y.Zeile || x.Spalte == y.Spalte || x.Block == y.Block;
}

// The first unit (row, column, box) that a and b share, or -1.
int GemeinsameEinheit(int a, int b) {
    for (std::size_t k = 0; k < 3; ++k)
        if (Lage[static_cast<std::size_t>(a)].Einheit[k] == Lage[static_cast<std::size_t>(b)].Einheit[k])
            return Lage[static_cast<std::size_t>(a)].Einheit[k];
    return -1;
}

// The first unit in which a and b are the only two places of d, or -1.
int StarkeEinheit(const Gitter& g, int a, int b, int d) {
    for (std::size_t k = 0; k < 3; ++k) {
        const int u = Lage[static_cast<std::size_t>(a)].Einheit[k];
        if (u == Lage[static_cast<std::size_t>(b)].Einheit[k] && Bitzahl(g.Stellen(u, d)) == 2) return u;
    }
    return -1;
}

// The cells of unit u at the positions of mask s, in increasing order.
Zellliste Zellen(int u, Maske s) {
    Zellliste z;
    for (int p = 0; p < 9; ++p)
        if (s & (1u << p)) z.push_back(static_cast<std::uint8_t>(ZelleAn(u, p)));
    std::sort(z.begin(), z.end());
    return z;
}

// The places of d in each of the 27 units.
std::array<Maske, 27> AlleStellen(const Gitter& g, int d) {
    std::array<Maske, 27> s{};
    for (int u = 0; u < 27; ++u) s[static_cast<std::size_t>(u)] = g.Stellen(u, d);
    return s;
}

bool Enthält(const Zellliste& f, int i) { return std::find(f.begin(), f.end(), i) != f.end(); }

// Whether cell i sees every cell of f.
bool SiehtAlle(int i, const Zellliste& f) {
    return std::all_of(f.begin(), f.end(), [i](std::uint8_t j) { return SehenSich(i, j); });
}

// Strikes in the order of their cells, and of the digits in a cell.
void Ordnen(std::vector<Kandidat>& k) {
    std::sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) {
        return a.Zelle != b.Zelle ? a.Zelle < b.Zelle : a.Ziffer < b.Ziffer;
    });
}

// Whether the moves from Anfang on (this finder's) already strike exactly these candidates:
// two shapes that prove the same strikes make one move.
bool Schon(const std::vector<Zug>& Züge, std::size_t Anfang, const std::vector<Kandidat>& s) {
    for (std::size_t k = Anfang; k < Züge.size(); ++k)
        if (Züge[k].Streichungen == s) return true;
    return false;
}

void Hinzu(Zellliste& e, int u) {
    if (!Enthält(e, u)) e.push_back(static_cast<std::uint8_t>(u));
}

// A chain of four nodes of digit d (strong, weak, strong): d goes from every cell outside the
// chain that sees all of the first node and all of the last. Einheiten: the units of the two
// strong links, then of the weak one.
void Viererkette(const Gitter& g, std::vector<Zug>& Züge, std::size_t Anfang, Technik t, int d,
                 const std::array<Zellliste, 4>& Knotenfelder, const std::array<int, 3>& Einheiten) {
    Zellliste Alle;
    for (const Zellliste& k : Knotenfelder) Alle.insert(Alle.end(), k.begin(), k.end());
    std::sort(Alle.begin(), Alle.end());
    Zug z;
    z.technik = t;
    for (int i = 1; i <= 81; ++i)
        if (g.Hat(i, d) && !Enthält(Alle, i) && SiehtAlle(i, Knotenfelder[0]) && SiehtAlle(i, Knotenfelder[3]))
            z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
    if (z.Streichungen.empty() || Schon(Züge, Anfang, z.Streichungen)) return;
    z.Länge = 4;
    z.Zehntel = Eintrag(t).Zehntel + Längenzuschlag(z.Länge + 2);
    if (t == Technik::LeeresRechteck) {
        // A chain through a group of cells: the scale's rater knows no groups and needs the
        // one-digit contradiction for its easiest strike (the table puts it there).
        z.Zehntel = std::max(z.Zehntel, NishioZehntel(g, z.Streichungen));
    }
    for (const Zellliste& k : Knotenfelder) z.Grund.Kette.push_back({k, static_cast<std::uint8_t>(d)});
    z.Grund.Verbindungen = {Verbindung::Stark, Verbindung::Schwach, Verbindung::Stark};
    for (const int u : Einheiten) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(u));
    for (const int u : Einheiten) Hinzu(z.Grund.Region, u);
    z.Grund.Felder = std::move(Alle);
    z.Grund.Ziffern = ZifferBit(d);
    Züge.push_back(std::move(z));
}

Zellliste Eins(int i) { return {static_cast<std::uint8_t>(i)}; }

// ---- colouring -------------------------------------------------------------------------------

// A cluster of conjugate pairs of one digit: its cells, their colours, and the shortest path
// between any two of them.
struct Haufen {
    std::vector<int> Felder;              // in the order they were reached, the first the smallest
    std::vector<int> Farbe;               // 0 or 1, 0 for the first cell
    std::vector<std::vector<int>> Abstand; // links between two cells along the pairs
    std::vector<std::vector<int>> Vor;     // Vor[a][b]: b's predecessor on a shortest path from a
    bool Zweifarbig = true;               // false when a cycle of odd length breaks the colours
};

// The cells of the shortest path from cell index a to b of the cluster, from a.
std::vector<int> Weg(const Haufen& h, int a, int b) {
    std::vector<int> w;
    for (int x = b; x != a; x = h.Vor[static_cast<std::size_t>(a)][static_cast<std::size_t>(x)])
        w.push_back(h.Felder[static_cast<std::size_t>(x)]);
    w.push_back(h.Felder[static_cast<std::size_t>(a)]);
    std::reverse(w.begin(), w.end());
    return w;
}

// The chain of a path of conjugate pairs as evidence: its nodes, all links strong, the units of
// the links.
void Kettenbeleg(const Gitter& g, int d, const std::vector<int>& w, Beleg& b) {
    for (std::size_t k = 0; k < w.size(); ++k) {
        b.Kette.push_back({Eins(w[k]), static_cast<std::uint8_t>(d)});
        if (k + 1 < w.size()) {
            b.Verbindungen.push_back(Verbindung::Stark);
            b.Einheiten.push_back(static_cast<std::uint8_t>(StarkeEinheit(g, w[k], w[k + 1], d)));
        }
    }
}

void Farbbeleg(const Haufen& h, int d, Beleg& b) {
    for (std::size_t k = 0; k < h.Felder.size(); ++k)
        (h.Farbe[k] == 0 ? b.Felder : b.Farbe2).push_back(static_cast<std::uint8_t>(h.Felder[k]));
    std::sort(b.Felder.begin(), b.Felder.end());
    std::sort(b.Farbe2.begin(), b.Farbe2.end());
    b.Ziffern = ZifferBit(d);
    for (const std::uint8_t u : b.Einheiten) Hinzu(b.Region, u);
}

// The clusters of digit d with at least three cells, each from its smallest cell.
std::vector<Haufen> HaufenVon(const Gitter& g, int d) {
    // Each cell's partners: at most one in each of its three units.
    std::array<std::array<std::uint8_t, 3>, 82> Paare{};
    std::array<std::uint8_t, 82> Partner{};
    for (int u = 0; u < 27; ++u) {
        const Maske s = g.Stellen(u, d);
        if (Bitzahl(s) != 2) continue;
        const int x = ZelleAn(u, NiedrigstesBit(s)), y = ZelleAn(u, HöchstesBit(s));
        auto& a = Paare[static_cast<std::size_t>(x)];
        const auto n = Partner[static_cast<std::size_t>(x)];
        if (std::find(a.begin(), a.begin() + n, y) != a.begin() + n) continue;  // a pair of a line and a box
        a[n] = static_cast<std::uint8_t>(y);
        ++Partner[static_cast<std::size_t>(x)];
        Paare[static_cast<std::size_t>(y)][Partner[static_cast<std::size_t>(y)]++] = static_cast<std::uint8_t>(x);
    }
    std::vector<Haufen> Alle;
    std::array<int, 82> Index{};
    Index.fill(-1);
    std::array<int, 81> Liste{}, Farbe{}, Schlange{};
    for (int s = 1; s <= 81; ++s) {
        if (Index[static_cast<std::size_t>(s)] >= 0 || Partner[static_cast<std::size_t>(s)] == 0) continue;
        // Breadth first from s: its cells and their colours.
        int m = 0;
        bool Zweifarbig = true;
        Liste[0] = s, Farbe[0] = 0, Index[static_cast<std::size_t>(s)] = 0, m = 1;
        for (int k = 0; k < m; ++k) {
            const auto i = static_cast<std::size_t>(Liste[static_cast<std::size_t>(k)]);
            for (int p = 0; p < Partner[i]; ++p) {
                const int n = Paare[i][static_cast<std::size_t>(p)];
                if (Index[static_cast<std::size_t>(n)] >= 0) {
                    Zweifarbig &= Farbe[static_cast<std::size_t>(Index[static_cast<std::size_t>(n)])] != Farbe[static_cast<std::size_t>(k)];
                    continue;
                }
                Index[static_cast<std::size_t>(n)] = m;
                Liste[static_cast<std::size_t>(m)] = n;
                Farbe[static_cast<std::size_t>(m++)] = 1 - Farbe[static_cast<std::size_t>(k)];
            }
        }
        if (m < 3) continue;
        Haufen h;
        h.Zweifarbig = Zweifarbig;
        h.Felder.assign(Liste.begin(), Liste.begin() + m);
        h.Farbe.assign(Farbe.begin(), Farbe.begin() + m);
        const auto M = static_cast<std::size_t>(m);
        h.Abstand.assign(M, std::vector<int>(M, -1));
        h.Vor.assign(M, std::vector<int>(M, -1));
        for (std::size_t a = 0; a < M; ++a) {
            std::size_t Kopf = 0, Ende = 0;
            Schlange[Ende++] = static_cast<int>(a);
            h.Abstand[a][a] = 0;
            while (Kopf < Ende) {
                const int x = Schlange[Kopf++];
                const auto i = static_cast<std::size_t>(h.Felder[static_cast<std::size_t>(x)]);
                for (int p = 0; p < Partner[i]; ++p) {
                    const auto y = static_cast<std::size_t>(Index[Paare[i][static_cast<std::size_t>(p)]]);
                    if (h.Abstand[a][y] >= 0) continue;
                    h.Abstand[a][y] = h.Abstand[a][static_cast<std::size_t>(x)] + 1;
                    h.Vor[a][y] = x;
                    Schlange[Ende++] = static_cast<int>(y);
                }
            }
        }
        Alle.push_back(std::move(h));
    }
    return Alle;
}

// ---- finned fish -----------------------------------------------------------------------------

void Flossenfisch(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, int n, Technik t, Ziffernweise& Speicher) {
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        const std::size_t Anfang = 0;
        for (int Art = 0; Art < 2; ++Art) {
            const int Basis0 = Art * 9, Decke0 = (1 - Art) * 9;
            std::array<Maske, 9> Stellen{};
            // Lines with two places or more, and no more than the cover lines and one box can
            // hold: n + 3.
            Maske Linien = 0;
            for (int k = 0; k < 9; ++k) {
                Stellen[static_cast<std::size_t>(k)] = g.Stellen(Basis0 + k, d);
                const int b = Bitzahl(Stellen[static_cast<std::size_t>(k)]);
                if (b >= 2 && b <= n + 3) Linien |= static_cast<Maske>(1u << k);
            }
            Auswahlen(Linien, n, [&](Maske Basis) {
                Maske Vereint = 0;
                for (int k = 0; k < 9; ++k)
                    if (Basis & (1u << k)) Vereint |= Stellen[static_cast<std::size_t>(k)];
                // n or fewer: a fish without fins, or less; more than n + 3 cannot be covered
                if (Bitzahl(Vereint) <= n || Bitzahl(Vereint) > n + 3) return;
                // The fins' box: its base lines (positions along a cover line) and its cover
                // positions (along a base line).
                for (int b = 0; b < 9; ++b) {
                    const int Quer0 = Art == 0 ? (b / 3) * 3 : (b % 3) * 3;  // its lines of the base kind
                    const int Längs0 = Art == 0 ? (b % 3) * 3 : (b / 3) * 3;  // its positions along a base line
                    const Maske ImBlock = static_cast<Maske>(7u << Längs0);
                    const Maske BlockLinien = static_cast<Maske>(7u << Quer0);
                    if ((Basis & BlockLinien) == 0) continue;
                    Maske Außen = 0, Innen = 0;
                    for (int k = 0; k < 9; ++k) {
                        if (!(Basis & (1u << k))) continue;
                        const Maske s = Stellen[static_cast<std::size_t>(k)];
                        if (BlockLinien & (1u << k)) {
                            Außen |= s & static_cast<Maske>(~ImBlock);
                            Innen |= s & ImBlock;
                        } else {
                            Außen |= s;
                        }
                    }
                    if (Bitzahl(Außen) > n) continue;
                    Innen = static_cast<Maske>(Innen & ~Außen);
                    if (Bitzahl(Innen) < n - Bitzahl(Außen)) continue;
                    Auswahlen(Innen, n - Bitzahl(Außen), [&](Maske Dazu) {
                        const Maske Decke = static_cast<Maske>(Außen | Dazu);
                        if ((Decke & ImBlock) == 0) return;
                        bool Flosse = false;
                        for (int k = 0; k < 9; ++k) {
                            if (!(Basis & (1u << k))) continue;
                            const Maske s = Stellen[static_cast<std::size_t>(k)];
                            if ((s & Decke) == 0) return;  // a base line only of fins
                            Flosse |= (s & ~Decke) != 0;
                        }
                        if (!Flosse) return;
                        Zug z;
                        z.technik = t;
                        z.Zehntel = Eintrag(t).Zehntel;
                        for (int c = 0; c < 9; ++c) {
                            if (!(Decke & ImBlock & (1u << c))) continue;
                            for (int k = Quer0; k < Quer0 + 3; ++k) {
                                const int i = ZelleAn(Decke0 + c, k);  // position k of a cover line is base line k
                                if (!(Basis & (1u << k)) && g.Hat(i, d))
                                    z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
                            }
                        }
                        if (z.Streichungen.empty()) return;
                        // Rated as the one-digit contradiction that proves its easiest strike.
                        z.Zehntel = std::max(Eintrag(t).Zehntel, NishioZehntel(g, z.Streichungen));
                        Ordnen(z.Streichungen);
                        if (Schon(Züge, Anfang, z.Streichungen)) return;
                        Zellliste Ecken, Flossen;
                        for (int k = 0; k < 9; ++k) {
                            if (!(Basis & (1u << k))) continue;
                            const Maske s = Stellen[static_cast<std::size_t>(k)];
                            for (const std::uint8_t i : Zellen(Basis0 + k, s & Decke)) Ecken.push_back(i);
                            for (const std::uint8_t i : Zellen(Basis0 + k, s & static_cast<Maske>(~Decke))) Flossen.push_back(i);
                        }
                        std::sort(Ecken.begin(), Ecken.end());
                        std::sort(Flossen.begin(), Flossen.end());
                        for (int k = 0; k < 9; ++k)
                            if (Basis & (1u << k)) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(Basis0 + k));
                        z.Grund.Region = z.Grund.Einheiten;
                        z.Grund.Region.push_back(static_cast<std::uint8_t>(18 + b));
                        for (int c = 0; c < 9; ++c)
                            if (Decke & (1u << c)) z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(Decke0 + c));
                        z.Grund.Felder = std::move(Ecken);
                        z.Grund.Flossen = std::move(Flossen);
                        z.Grund.Ziffern = ZifferBit(d);
                        Züge.push_back(std::move(z));
                    });
                }
            });
        }
    });
}

}  // namespace

// Two parallel lines with two places of d each, one of each pair in a common cover line (not
// both: that is an X-Wing): one of the two other ends holds d.
void Wolkenkratzer(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        const std::size_t Anfang = 0;
        const std::array<Maske, 27> St = AlleStellen(g, d);
        for (int Art = 0; Art < 2; ++Art)
            for (int k1 = 0; k1 < 9; ++k1) {
                const int L1 = Art * 9 + k1;
                const Maske s1 = St[static_cast<std::size_t>(L1)];
                if (Bitzahl(s1) != 2) continue;
                for (int k2 = k1 + 1; k2 < 9; ++k2) {
                    const int L2 = Art * 9 + k2;
                    const Maske s2 = St[static_cast<std::size_t>(L2)];
                    if (Bitzahl(s2) != 2 || !EinBit(s1 & s2)) continue;
                    const int p = NiedrigstesBit(s1 & s2);
                    const int a = ZelleAn(L1, NiedrigstesBit(s1 & ~(s1 & s2))), b = ZelleAn(L1, p);
                    const int c = ZelleAn(L2, p), e = ZelleAn(L2, NiedrigstesBit(s2 & ~(s1 & s2)));
                    Viererkette(g, Züge, Anfang, Technik::Wolkenkratzer, d, {Eins(a), Eins(b), Eins(c), Eins(e)},
                                {L1, L2, (1 - Art) * 9 + p});
                }
            }
    });
}

// A row and a column with two places of d each, one of each in a common box (not the same
// cell), the other two outside it: one of those two holds d.
void Drachen(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        const std::size_t Anfang = 0;
        const std::array<Maske, 27> St = AlleStellen(g, d);
        for (int r = 0; r < 9; ++r) {
            const Maske sr = St[static_cast<std::size_t>(r)];
            if (Bitzahl(sr) != 2) continue;
            const Zellliste Zeile = Zellen(r, sr);
            for (int c = 9; c < 18; ++c) {
                const Maske sc = St[static_cast<std::size_t>(c)];
                if (Bitzahl(sc) != 2) continue;
                const Zellliste Spalte = Zellen(c, sc);
                if (Enthält(Spalte, Zeile[0]) || Enthält(Spalte, Zeile[1])) continue;
                for (std::size_t i = 0; i < 2; ++i)
                    for (std::size_t j = 0; j < 2; ++j) {
                        const int Block = Lage[Zeile[i]].Block;
                        if (Lage[Spalte[j]].Block != Block || Lage[Zeile[1 - i]].Block == Block ||
                            Lage[Spalte[1 - j]].Block == Block)
                            continue;
                        Viererkette(g, Züge, Anfang, Technik::Drachen, d,
                                    {Eins(Zeile[1 - i]), Eins(Zeile[i]), Eins(Spalte[j]), Eins(Spalte[1 - j])},
                                    {r, c, 17 + Block});
                    }
            }
        }
    });
}

// A box whose places of d lie in one of its rows and one of its columns, with places in each
// outside the other, and a line outside the box with two places of d, one of them in the row
// (or column) of the box's cross: d goes from the cell where the other end's line meets the
// cross's column (or row).
void LeeresRechteck(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        const std::size_t Anfang = 0;
        const std::array<Maske, 27> St = AlleStellen(g, d);
        for (int B = 18; B < 27; ++B) {
            const Maske o = St[static_cast<std::size_t>(B)];  // positions in the box, row by row
            if (Bitzahl(o) < 2) continue;
            const int r0 = ((B - 18) / 3) * 3 + 1, c0 = ((B - 18) % 3) * 3 + 1;  // its first row and column
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) {
                    const Maske Zeile = static_cast<Maske>(7u << (3 * j)), Spalte = static_cast<Maske>(0x49u << k);
                    const Maske NurZeile = static_cast<Maske>(o & Zeile & ~Spalte), NurSpalte = static_cast<Maske>(o & Spalte & ~Zeile);
                    if ((o & ~(Zeile | Spalte)) != 0 || NurZeile == 0 || NurSpalte == 0) continue;
                    const int r = r0 + j, c = c0 + k;
                    // A column outside the box with two places of d, one in row r: the other end
                    // a; then the box's places in row r, and in column c outside it.
                    for (int c2 = 1; c2 <= 9; ++c2) {
                        if ((c2 - 1) / 3 == (c0 - 1) / 3) continue;
                        const int L = 8 + c2;
                        const Maske s = St[static_cast<std::size_t>(L)];
                        if (Bitzahl(s) != 2 || !(s & (1u << (r - 1)))) continue;
                        const int r2 = NiedrigstesBit(s & ~(1u << (r - 1))) + 1;
                        if ((r2 - 1) / 3 == (r0 - 1) / 3) continue;
                        Viererkette(g, Züge, Anfang, Technik::LeeresRechteck, d,
                                    {Eins(FeldVon(r2, c2)), Eins(FeldVon(r, c2)), Zellen(B, o & Zeile), Zellen(B, NurSpalte)},
                                    {L, B, r - 1});
                    }
                    // A row outside the box with two places of d, one in column c; then the
                    // box's places in column c, and in row r outside it.
                    for (int r2 = 1; r2 <= 9; ++r2) {
                        if ((r2 - 1) / 3 == (r0 - 1) / 3) continue;
                        const int L = r2 - 1;
                        const Maske s = St[static_cast<std::size_t>(L)];
                        if (Bitzahl(s) != 2 || !(s & (1u << (c - 1)))) continue;
                        const int c2 = NiedrigstesBit(s & ~(1u << (c - 1))) + 1;
                        if ((c2 - 1) / 3 == (c0 - 1) / 3) continue;
                        Viererkette(g, Züge, Anfang, Technik::LeeresRechteck, d,
                                    {Eins(FeldVon(r2, c2)), Eins(FeldVon(r2, c)), Zellen(B, o & Spalte), Zellen(B, NurZeile)},
                                    {L, B, 8 + c});
                    }
                }
        }
    });
}

// For each cluster: a colour with two cells in one unit (a wrap) is false, all its cells lose
// d; a cell outside that sees both colours (a trap) loses d, when no locked candidate does it
// (two cells of a pair seen at once). The trap's strikes go by the rating of their shortest
// proof: one move for each rating, the lowest first.
void Färbung(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    static thread_local Ziffernweise Speicher;
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        for (const Haufen& h : HaufenVon(g, d)) {
            if (!h.Zweifarbig) continue;
            const int m = static_cast<int>(h.Felder.size());
            // The wrap: the closest two cells of one colour in one unit.
            std::array<std::pair<int, int>, 2> Falsch{{{-1, -1}, {-1, -1}}};
            for (int a = 0; a < m; ++a)
                for (int b = a + 1; b < m; ++b) {
                    const int f = h.Farbe[static_cast<std::size_t>(a)];
                    if (f != h.Farbe[static_cast<std::size_t>(b)] || !SehenSich(h.Felder[static_cast<std::size_t>(a)], h.Felder[static_cast<std::size_t>(b)]))
                        continue;
                    auto& p = Falsch[static_cast<std::size_t>(f)];
                    if (p.first < 0 || h.Abstand[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] <
                                           h.Abstand[static_cast<std::size_t>(p.first)][static_cast<std::size_t>(p.second)])
                        p = {a, b};
                }
            if (Falsch[0].first >= 0 && Falsch[1].first >= 0) continue;  // no solution: nothing to say
            for (int f = 0; f < 2; ++f) {
                const auto [a, b] = Falsch[static_cast<std::size_t>(f)];
                if (a < 0) continue;
                Zug z;
                z.technik = Technik::Färbung;
                for (int k = 0; k < m; ++k)
                    if (h.Farbe[static_cast<std::size_t>(k)] == f)
                        z.Streichungen.push_back({static_cast<std::uint8_t>(h.Felder[static_cast<std::size_t>(k)]), static_cast<std::uint8_t>(d)});
                Ordnen(z.Streichungen);
                const int x = h.Felder[static_cast<std::size_t>(a)] < h.Felder[static_cast<std::size_t>(b)] ? a : b;
                const std::vector<int> w = Weg(h, x, x == a ? b : a);
                z.Länge = static_cast<int>(w.size());
                z.Zehntel = Eintrag(Technik::Färbung).Zehntel + Längenzuschlag(z.Länge + 2);
                Kettenbeleg(g, d, w, z.Grund);
                z.Grund.Einheiten.push_back(static_cast<std::uint8_t>(GemeinsameEinheit(w.front(), w.back())));
                Farbbeleg(h, d, z.Grund);
                Züge.push_back(std::move(z));
            }
            // The trap: for each candidate outside, its shortest proof.
            struct Fang {
                int Zelle, Knoten, a, b;
            };
            std::vector<Fang> Fänge;
            for (int i = 1; i <= 81; ++i) {
                if (!g.Hat(i, d) || std::find(h.Felder.begin(), h.Felder.end(), i) != h.Felder.end()) continue;
                Fang best{i, 0, -1, -1};
                int Kürzest = -1;
                for (int a = 0; a < m; ++a) {
                    if (h.Farbe[static_cast<std::size_t>(a)] != 0 || !SehenSich(i, h.Felder[static_cast<std::size_t>(a)])) continue;
                    for (int b = 0; b < m; ++b) {
                        if (h.Farbe[static_cast<std::size_t>(b)] != 1 || !SehenSich(i, h.Felder[static_cast<std::size_t>(b)])) continue;
                        const int l = h.Abstand[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                        if (Kürzest < 0 || l < Kürzest) Kürzest = l, best.a = a, best.b = b;
                    }
                }
                if (Kürzest < 3) continue;  // none, or a pair in one unit with it: a locked candidate
                best.Knoten = Kürzest + 1;
                Fänge.push_back(best);
            }
            std::vector<int> Stufen;
            for (const Fang& f : Fänge) {
                const int s = Längenzuschlag(f.Knoten + 2);
                if (std::find(Stufen.begin(), Stufen.end(), s) == Stufen.end()) Stufen.push_back(s);
            }
            std::sort(Stufen.begin(), Stufen.end());
            for (const int s : Stufen) {
                Zug z;
                z.technik = Technik::Färbung;
                z.Zehntel = Eintrag(Technik::Färbung).Zehntel + s;
                const Fang* Längste = nullptr;
                for (const Fang& f : Fänge) {
                    if (Längenzuschlag(f.Knoten + 2) != s) continue;
                    z.Streichungen.push_back({static_cast<std::uint8_t>(f.Zelle), static_cast<std::uint8_t>(d)});
                    if (!Längste || f.Knoten > Längste->Knoten) Längste = &f;
                }
                z.Länge = Längste->Knoten;
                const bool vorn = h.Felder[static_cast<std::size_t>(Längste->a)] < h.Felder[static_cast<std::size_t>(Längste->b)];
                Kettenbeleg(g, d, vorn ? Weg(h, Längste->a, Längste->b) : Weg(h, Längste->b, Längste->a), z.Grund);
                Farbbeleg(h, d, z.Grund);
                Züge.push_back(std::move(z));
            }
        }
    });
}

void FlossenXWing(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Flossenfisch, Ziffernweise, 2, Technik::FlossenXWing>(g, z, h);
}
void FlossenSchwertfisch(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Flossenfisch, Ziffernweise, 3, Technik::FlossenSchwertfisch>(g, z, h);
}
void FlossenQualle(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Flossenfisch, Ziffernweise, 4, Technik::FlossenQualle>(g, z, h);
}

}  // namespace zahlino::logik
