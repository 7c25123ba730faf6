// The finders of the table, by family: singles, locked candidates, naked and hidden subsets,
// fish. Each move carries its evidence; none changes the grid.
#include "logik/techniken.h"

#include <algorithm>

#include "model/bits.h"

namespace zahlino::logik {

namespace {

using Einheitsliste = std::vector<std::uint8_t>;

// Units 0..8 are the rows, 9..17 the columns and 18..26 the boxes; positions run from 0 to 8 and
// cells from 1 to 81. In a row the position is the column's index, in a column the row's, which
// the fish below rely on.
int ZelleAn(int u, int p) { return Einheit[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)]; }

Zug Neuer(Technik t) {
    Zug z;
    z.technik = t;
    z.Zehntel = Eintrag(t).Zehntel;
    return z;
}

// Counts the whole list, including moves that were in it before the finder was called. A bound of
// 0 therefore lets nothing in, and the largest size_t means no bound.
bool Voll(const std::vector<Zug>& Züge, std::size_t Höchstens) { return Züge.size() >= Höchstens; }

// Strikes in the order of their cells, and of the digits in a cell.
void Ordnen(std::vector<Kandidat>& k) {
    std::sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) {
        return a.Zelle != b.Zelle ? a.Zelle < b.Zelle : a.Ziffer < b.Ziffer;
    });
}

// Region can be narrower than Einheiten: a fish gives its base and cover lines as units but only
// the base lines as region.
Beleg Belegt(std::vector<std::uint8_t> Einheiten, std::vector<std::uint8_t> Felder, Maske Ziffern,
             std::vector<std::uint8_t> Region) {
    Beleg b;
    b.Einheiten = std::move(Einheiten);
    b.Felder = std::move(Felder);
    b.Ziffern = Ziffern;
    b.Region = std::move(Region);
    return b;
}

// ---- singles ---------------------------------------------------------------------------------

void LetztesFeld(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int u = 0; u < 27 && !Voll(Züge, Höchstens); ++u) {
        if (g.LeereIn(u) != 1) continue;
        int leer = 0, Zelle = 0;
        Maske da = 0;
        for (int p = 0; p < 9; ++p) {
            const int i = ZelleAn(u, p);
            if (g.Ziffer(i) == 0) ++leer, Zelle = i;
            else da |= ZifferBit(g.Ziffer(i));
        }
        if (leer != 1) continue;
        const Maske fehlt = static_cast<Maske>(AlleZiffern & ~da);
        // In a grid with an error the eight filled cells may repeat a digit, as with two 5s, and
        // then two digits are missing; or the missing digit may already be struck from the cell.
        // Neither gives a move. A cell that is the last in several units is reported once for
        // each.
        if (!EinBit(fehlt) || (g.Kandidaten(Zelle) & fehlt) == 0) continue;
        Zug z = Neuer(Technik::LetztesFeld);
        z.Setzungen.push_back({static_cast<std::uint8_t>(Zelle), static_cast<std::uint8_t>(NiedrigstesBit(fehlt))});
        z.Grund = Belegt({static_cast<std::uint8_t>(u)}, {static_cast<std::uint8_t>(Zelle)}, fehlt, {static_cast<std::uint8_t>(u)});
        Züge.push_back(std::move(z));
    }
}

void VersteckterEiner(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, bool Blöcke) {
    for (int u = Blöcke ? 18 : 0; u < (Blöcke ? 27 : 18) && !Voll(Züge, Höchstens); ++u)
        for (Maske m = g.Einzeln(u); m != 0 && !Voll(Züge, Höchstens); m &= static_cast<Maske>(m - 1)) {
            const int d = NiedrigstesBit(m);
            const Maske s = g.Stellen(u, d);
            // Digit masks keep digit d at bit d, position masks keep position p at bit p, so the
            // same NiedrigstesBit yields a digit above and a position here. Only the lowest place
            // is read, which is right because Einzeln gives digits with a single place.
            const int Zelle = ZelleAn(u, NiedrigstesBit(s));
            Zug z = Neuer(Blöcke ? Technik::VersteckterEinerBlock : Technik::VersteckterEinerLinie);
            z.Setzungen.push_back({static_cast<std::uint8_t>(Zelle), static_cast<std::uint8_t>(d)});
            z.Grund = Belegt({static_cast<std::uint8_t>(u)}, {static_cast<std::uint8_t>(Zelle)}, ZifferBit(d),
                       {static_cast<std::uint8_t>(u)});
            Züge.push_back(std::move(z));
        }
}

// The table wants one function per entry with the plain Finder signature. Boxes and lines are
// separate entries because their ratings differ.
void VersteckterEinerBlock(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    VersteckterEiner(g, Züge, Höchstens, true);
}
void VersteckterEinerLinie(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    VersteckterEiner(g, Züge, Höchstens, false);
}

void NackterEiner(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int i = 1; i <= 81 && !Voll(Züge, Höchstens); ++i) {
        // Filled cells are skipped before their candidates are looked at, so only an empty cell
        // with exactly one candidate counts. It owes that to its row, column and box together, so
        // all three go into the evidence.
        if (g.Ziffer(i) != 0 || !EinBit(g.Kandidaten(i))) continue;
        Zug z = Neuer(Technik::NackterEiner);
        z.Setzungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(NiedrigstesBit(g.Kandidaten(i)))});
        const Zellenlage& l = Lage[static_cast<std::size_t>(i)];
        z.Grund = Belegt({l.Einheit[0], l.Einheit[1], l.Einheit[2]}, {static_cast<std::uint8_t>(i)}, g.Kandidaten(i),
                   {l.Einheit[0], l.Einheit[1], l.Einheit[2]});
        Züge.push_back(std::move(z));
    }
}

// ---- locked candidates -----------------------------------------------------------------------

// The cells of unit u at the positions of mask s, in increasing order.
std::vector<std::uint8_t> Zellen(int u, Maske s) {
    std::vector<std::uint8_t> z;
    for (int p = 0; p < 9; ++p)
        if (s & (1u << p)) z.push_back(static_cast<std::uint8_t>(ZelleAn(u, p)));
    std::sort(z.begin(), z.end());
    return z;
}

// Digit d of unit Quelle lies only where Quelle meets Ziel: it goes from the rest of Ziel.
void Verriegelt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, Technik t, int Quelle, int Ziel, int d) {
    const Maske s = g.Stellen(Quelle, d);
    if (s == 0) return;
    for (int p = 0; p < 9; ++p) {
        if (!(s & (1u << p))) continue;
        const Zellenlage& l = Lage[static_cast<std::size_t>(ZelleAn(Quelle, p))];
        if (l.Einheit[0] != Ziel && l.Einheit[1] != Ziel && l.Einheit[2] != Ziel) return;
    }
    // Nothing to strike: no move, and nothing to gather.
    const Maske r = g.Stellen(Ziel, d);
    // By now every place of d in Quelle is known to lie in Ziel as well, so Ziel has at least as
    // many. Two places in a box's row and five in the whole row leave three to strike; two and two
    // leave none.
    int Gemeinsam = 0;
    for (int p = 0; p < 9; ++p)
        if (s & (1u << p)) ++Gemeinsam;
    if (Bitzahl(r) <= Gemeinsam) return;
    const std::vector<std::uint8_t> Muster = Zellen(Quelle, s);
    Zug z = Neuer(t);
    for (int p = 0; p < 9; ++p) {
        const int i = ZelleAn(Ziel, p);
        if (g.Hat(i, d) && std::find(Muster.begin(), Muster.end(), i) == Muster.end())
            z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
    }
    // The two callers loop on without looking at the bound, so it is enforced here before a move
    // is added.
    if (z.Streichungen.empty() || Voll(Züge, Höchstens)) return;
    Ordnen(z.Streichungen);
    z.Grund = Belegt({static_cast<std::uint8_t>(Quelle), static_cast<std::uint8_t>(Ziel)}, Muster, ZifferBit(d),
               {static_cast<std::uint8_t>(Quelle), static_cast<std::uint8_t>(Ziel)});
    Züge.push_back(std::move(z));
}

void ZeigendRoh(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int b = 18; b < 27; ++b) {
        const Zellenlage& l = Lage[static_cast<std::size_t>(ZelleAn(b, 0))];
        for (int d = 1; d <= 9; ++d) {
            // The box's places of d all on one of its rows (positions 3r..3r+2) or columns
            // (c, c+3, c+6); the rows first, as the lines come.
            const Maske s = g.Stellen(b, d);
            if (s == 0) continue;
            // Places at positions 3 and 5 fit the mask for r = 1, so the target is the second row
            // of the box, counted from its top left cell. A digit with a single place fits one row
            // and one column and can give a move for each.
            for (int r = 0; r < 3; ++r)
                if ((s & ~static_cast<Maske>(0x007u << (3 * r))) == 0) Verriegelt(g, Züge, Höchstens, Technik::Zeigend, b, l.Einheit[0] + r, d);
            for (int c = 0; c < 3; ++c)
                if ((s & ~static_cast<Maske>(0x049u << c)) == 0) Verriegelt(g, Züge, Höchstens, Technik::Zeigend, b, l.Einheit[1] + c, d);
        }
    }
}

void BeanspruchendRoh(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (int linie = 0; linie < 18; ++linie)
        for (int d = 1; d <= 9; ++d)
            for (int k = 0; k < 3; ++k) {
                // the three boxes the line crosses
                const int i = ZelleAn(linie, 3 * k);
                const Maske s = g.Stellen(linie, d);
                // The three thirds of a line do not overlap, so at most one k passes. Places at 6
                // and 8 pass for k = 2, and the box is that of the cell at position 6.
                if (s == 0 || (s & ~static_cast<Maske>(0x007u << (3 * k))) != 0) continue;
                Verriegelt(g, Züge, Höchstens, Technik::Beanspruchend, linie, Lage[static_cast<std::size_t>(i)].Einheit[2], d);
            }
}

// ---- subsets ---------------------------------------------------------------------------------

void Nackt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, int n, Technik t, Einheitenweise& Speicher) {
    // The inner Züge hides the outer one: the lambda fills the list Finden hands it for unit u and
    // leaves the bound to Finden. It reads only cells of u, and a change should keep it so, as
    // Speicher works unit by unit.
    Speicher.Finden(g, Züge, Höchstens, [&](int u, std::vector<Zug>& Züge) {
        Maske frei = 0;  // positions of empty cells with 2..n candidates
        int leer = 0;
        for (int p = 0; p < 9; ++p) {
            const int i = ZelleAn(u, p);
            if (g.Ziffer(i) != 0) continue;
            ++leer;
            // A cell with more than n candidates can never fit into n digits, and one with a
            // single candidate is a naked single already, so both are left out before the choice
            // begins.
            const int k = Ziffernzahl(g.Kandidaten(i));
            if (k >= 2 && k <= n) frei |= static_cast<Maske>(1u << p);
        }
        if (leer <= n) return;  // the subset would be the whole rest of the unit
        AuswahlenBis(frei, n, n, [&](int p) { return g.Kandidaten(ZelleAn(u, p)); }, [&](Maske wahl) {
            Maske Ziffern = 0;
            for (int p = 0; p < 9; ++p)
                if (wahl & (1u << p)) Ziffern |= g.Kandidaten(ZelleAn(u, p));
            // Fewer digits than cells, such as three cells with only 1 and 2 between them, is a
            // contradiction and not a subset, so the count must be exact.
            if (Ziffernzahl(Ziffern) != n) return;
            Zug z = Neuer(t);
            for (int p = 0; p < 9; ++p) {
                if (wahl & (1u << p)) continue;
                const int i = ZelleAn(u, p);
                // Two cells with just 1 and 2 take both digits from the rest of this unit. If the
                // cells also share another unit, the strikes there come as a separate move when
                // that unit has its turn.
                for (int d = 1; d <= 9; ++d)
                    if ((Ziffern & ZifferBit(d)) && g.Hat(i, d))
                        z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
            }
            if (z.Streichungen.empty()) return;
            Ordnen(z.Streichungen);
            z.Grund = Belegt({static_cast<std::uint8_t>(u)}, Zellen(u, wahl), Ziffern, {static_cast<std::uint8_t>(u)});
            Züge.push_back(std::move(z));
        });
    });
}

// The naked search with the roles exchanged: it picks n digits and joins their places, where Nackt
// picks n cells and joins their candidates. If 1 and 2 can go only in two cells of the unit, any
// other digit in these two cells is struck.
void Versteckt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, int n, Technik t, Einheitenweise& Speicher) {
    Speicher.Finden(g, Züge, Höchstens, [&](int u, std::vector<Zug>& Züge) {
        Maske offen = 0;  // digits the unit lacks that have 1..n places in it
        int fehlend = 0;
        for (int d = 1; d <= 9; ++d) {
            const Maske s = g.Stellen(u, d);
            // No place means the digit is already set in the unit, or has nowhere left to go;
            // neither can take part, and neither counts as missing.
            if (s == 0) continue;
            ++fehlend;
            if (Bitzahl(s) <= n) offen |= ZifferBit(d);
        }
        // With no more than n digits open, the subset would take in all of them and leave no other
        // digit to strike.
        if (fehlend <= n) return;
        AuswahlenBis(offen, n, n, [&](int d) { return g.Stellen(u, d); }, [&](Maske Ziffern) {
            Maske Stellen = 0;
            for (int d = 1; d <= 9; ++d)
                if (Ziffern & ZifferBit(d)) Stellen |= g.Stellen(u, d);
            if (Bitzahl(Stellen) != n) return;
            Zug z = Neuer(t);
            for (int p = 0; p < 9; ++p) {
                if (!(Stellen & (1u << p))) continue;
                const int i = ZelleAn(u, p);
                for (int d = 1; d <= 9; ++d)
                    if (!(Ziffern & ZifferBit(d)) && g.Hat(i, d))
                        z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
            }
            if (z.Streichungen.empty()) return;
            Ordnen(z.Streichungen);
            z.Grund = Belegt({static_cast<std::uint8_t>(u)}, Zellen(u, Stellen), Ziffern, {static_cast<std::uint8_t>(u)});
            Züge.push_back(std::move(z));
        });
    });
}

// MitSpeicher supplies the store that Nackt needs and the Finder signature lacks; the size and the
// technique are fixed as template arguments.
void NacktesPaar(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Nackt, Einheitenweise, 2, Technik::NacktesPaar>(g, z, h);
}
void NacktesTripel(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Nackt, Einheitenweise, 3, Technik::NacktesTripel>(g, z, h);
}
void NacktesQuartett(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Nackt, Einheitenweise, 4, Technik::NacktesQuartett>(g, z, h);
}
// The raw finder does the search and AlleZüge keeps its result. The table uses the function
// without Roh, which reads from there, so the direct kind and the technique itself share one
// search.
void VerstecktesPaarRoh(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Versteckt, Einheitenweise, 2, Technik::VerstecktesPaar>(g, z, h);
}
void VerstecktesTripelRoh(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Versteckt, Einheitenweise, 3, Technik::VerstecktesTripel>(g, z, h);
}

// All moves of a technique that a direct kind builds on, for grid g: the direct kind asks at
// every point, the technique itself later at the same point; the last grid's are kept.
const std::vector<Zug>& AlleZüge(const Gitter& g, Technik Basis) {
    struct Fach {
        // Marks a filled slot: without it a grid equal to the default one would match at first use
        // and get an empty list.
        bool da = false;
        Gitter Grid;
        std::vector<Zug> Züge;
    };
    // Each thread has its own slots, so no locking is needed. The returned reference stays good
    // until the same thread asks for the same technique with another grid, so a caller must finish
    // with the list before that.
    static thread_local std::array<Fach, 4> Fächer;
    // Every technique not named here shares the last slot with the hidden triple; a fifth basis
    // needs its own slot and its own raw finder below.
    const std::size_t k = Basis == Technik::Zeigend ? 0 : Basis == Technik::Beanspruchend ? 1 : Basis == Technik::VerstecktesPaar ? 2 : 3;
    Fach& f = Fächer[k];
    if (!f.da || !(f.Grid == g)) {
        f.Züge.clear();
        const Finder roh = k == 0 ? ZeigendRoh : k == 1 ? BeanspruchendRoh : k == 2 ? VerstecktesPaarRoh : VerstecktesTripelRoh;
        // Searched without a bound, because the list also serves later calls with other bounds.
        // Finders append to what they are given, hence the clear() beforehand.
        roh(g, f.Züge, static_cast<std::size_t>(-1));
        f.Grid = g;
        f.da = true;
    }
    return f.Züge;
}

void ErsteZüge(const Gitter& g, Technik t, std::vector<Zug>& Züge, std::size_t Höchstens) {
    for (const Zug& z : AlleZüge(g, t)) {
        if (Voll(Züge, Höchstens)) return;
        // Copied and not moved, since the kept list must stay whole for the next request on this
        // grid.
        Züge.push_back(z);
    }
}

void Zeigend(const Gitter& g, std::vector<Zug>& z, std::size_t h) { ErsteZüge(g, Technik::Zeigend, z, h); }
void Beanspruchend(const Gitter& g, std::vector<Zug>& z, std::size_t h) { ErsteZüge(g, Technik::Beanspruchend, z, h); }
void VerstecktesPaar(const Gitter& g, std::vector<Zug>& z, std::size_t h) { ErsteZüge(g, Technik::VerstecktesPaar, z, h); }
void VerstecktesTripel(const Gitter& g, std::vector<Zug>& z, std::size_t h) { ErsteZüge(g, Technik::VerstecktesTripel, z, h); }
// No direct kind builds on the quad, so it needs no raw twin and goes straight to the store.
void VerstecktesQuartett(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Versteckt, Einheitenweise, 4, Technik::VerstecktesQuartett>(g, z, h);
}

// ---- fish ------------------------------------------------------------------------------------

// n base lines of one kind (rows, or columns) hold digit d only in n cover lines of the other
// kind: d goes from the rest of the cover lines.
void Fisch(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, int n, Technik t, Ziffernweise& Speicher) {
    Speicher.Finden(g, Züge, Höchstens, 0, [&](int d, std::vector<Zug>& Züge) {
        for (int Art = 0; Art < 2; ++Art) {
            // First rows as bases (0..8) with columns as covers (9..17), then the reverse.
            const int Basis0 = Art * 9, Decke0 = (1 - Art) * 9;
            Maske Kandidaten = 0;  // base lines with 2..n places of d
            // A base line's places double as cover numbers: position 3 of a row is column 3, unit
            // 12. Joining the masks of the chosen bases therefore gives the set of cover lines
            // directly.
            std::array<Maske, 9> Stellen{};
            for (int k = 0; k < 9; ++k) {
                Stellen[static_cast<std::size_t>(k)] = g.Stellen(Basis0 + k, d);
                const int b = Bitzahl(Stellen[static_cast<std::size_t>(k)]);
                if (b >= 2 && b <= n) Kandidaten |= static_cast<Maske>(1u << k);
            }
            AuswahlenBis(Kandidaten, n, n, [&](int k) { return Stellen[static_cast<std::size_t>(k)]; }, [&](Maske Basis) {
                Maske Decke = 0;
                for (int k = 0; k < 9; ++k)
                    if (Basis & (1u << k)) Decke |= Stellen[static_cast<std::size_t>(k)];
                // Rows 1 and 5 with d only at positions 3 and 7 give two covers, the columns 12
                // and 16: d is then in these columns within these two rows and goes from their
                // other cells. Fewer covers than bases would be a contradiction, not a fish.
                if (Bitzahl(Decke) != n) return;
                Zug z = Neuer(t);
                std::vector<std::uint8_t> Muster;
                for (int c = 0; c < 9; ++c) {
                    if (!(Decke & (1u << c))) continue;
                    for (int k = 0; k < 9; ++k) {
                        const int i = ZelleAn(Decke0 + c, k);  // position k of a cover line is base line k
                        if (!g.Hat(i, d)) continue;
                        if (Basis & (1u << k)) Muster.push_back(static_cast<std::uint8_t>(i));
                        else z.Streichungen.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(d)});
                    }
                }
                if (z.Streichungen.empty()) return;
                // The cells were gathered cover line by cover line, so with columns as covers they
                // are not yet in cell order.
                std::sort(Muster.begin(), Muster.end());
                Ordnen(z.Streichungen);
                // Base lines go in first and cover lines after them. Region is copied between the
                // two steps and so holds the bases alone; moving that copy would change the
                // evidence.
                Einheitsliste Einheiten, Region;
                for (int k = 0; k < 9; ++k)
                    if (Basis & (1u << k)) Einheiten.push_back(static_cast<std::uint8_t>(Basis0 + k));
                Region = Einheiten;
                for (int c = 0; c < 9; ++c)
                    if (Decke & (1u << c)) Einheiten.push_back(static_cast<std::uint8_t>(Decke0 + c));
                z.Grund = Belegt(Einheiten, Muster, ZifferBit(d), Region);
                Züge.push_back(std::move(z));
            });
        }
    });
}

// ---- direct kinds ----------------------------------------------------------------------------

// The moves of Basis whose strikes leave a hidden single at once (a digit with one place left in
// a unit where it had more), with that single placed as well: the first such single in the
// order of units and digits. The single counts in a box for the locked candidates, and in the
// subset's own unit for the hidden subsets; so the scale's raters count it (the calibration
// puzzles agree best so).
void Direkt(const Gitter& g, std::vector<Zug>& Züge, std::size_t Höchstens, Technik Basis, Technik t) {
    const bool Teilmenge = Basis == Technik::VerstecktesPaar || Basis == Technik::VerstecktesTripel;
    for (const Zug& b : AlleZüge(g, Basis)) {
        if (Voll(Züge, Höchstens)) return;
        // The strikes are tried on a copy, so that the places before and after can be compared and
        // g stays as it is.
        Gitter danach = g;
        Anwenden(danach, b);
        for (int u = 0; u < 27; ++u) {
            // Hidden subsets look only at their own unit, the first in the evidence; locked
            // candidates look only at the boxes from 18 on.
            if (Teilmenge ? u != b.Grund.Einheiten[0] : u < 18) continue;
            int d = 1;
            // A digit that had one place before the strikes does not count, since the move would
            // owe nothing to them. One that falls from three places to one does. If none is found,
            // d ends at 10 and the next unit is tried.
            for (; d <= 9; ++d)
                if (EinBit(danach.Stellen(u, d)) && !EinBit(g.Stellen(u, d))) break;
            if (d > 9) continue;
            const int Zelle = ZelleAn(u, NiedrigstesBit(danach.Stellen(u, d)));
            // The copy keeps the strikes and the evidence of the base move and gets its own
            // technique and rating. The placed cell goes to the end of Grund.Felder, which is then
            // no longer sorted.
            Zug z = b;
            z.technik = t;
            z.Zehntel = Eintrag(t).Zehntel;
            z.Setzungen.push_back({static_cast<std::uint8_t>(Zelle), static_cast<std::uint8_t>(d)});
            z.Grund.Felder.push_back(static_cast<std::uint8_t>(Zelle));
            Züge.push_back(std::move(z));
            // One base move gives at most one direct move, even if its strikes leave several
            // singles.
            break;
        }
    }
}

void DirektZeigend(const Gitter& g, std::vector<Zug>& z, std::size_t h) { Direkt(g, z, h, Technik::Zeigend, Technik::DirektZeigend); }
void DirektBeanspruchend(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    Direkt(g, z, h, Technik::Beanspruchend, Technik::DirektBeanspruchend);
}
void DirektVerstecktesPaar(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    Direkt(g, z, h, Technik::VerstecktesPaar, Technik::DirektVerstecktesPaar);
}
void DirektVerstecktesTripel(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    Direkt(g, z, h, Technik::VerstecktesTripel, Technik::DirektVerstecktesTripel);
}

void XWing(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Fisch, Ziffernweise, 2, Technik::XWing>(g, z, h);
}
void Schwertfisch(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Fisch, Ziffernweise, 3, Technik::Schwertfisch>(g, z, h);
}
void Qualle(const Gitter& g, std::vector<Zug>& z, std::size_t h) {
    MitSpeicher<Fisch, Ziffernweise, 4, Technik::Qualle>(g, z, h);
}

}  // namespace

// Rows hold the technique, its German and English names, its rating in tenths and its finder, with
// ratings that never fall from one row to the next. The direct kinds rate below the techniques
// they build on, 17 against 26 for pointing, so they come earlier. The number of rows must equal
// Technikzahl: a row too many does not compile, but one too few leaves an empty entry at the end
// without an error.
const std::array<Technikeintrag, Technikzahl> Techniken{{
    {Technik::LetztesFeld, "letztes freies Feld", "Full House", 10, LetztesFeld},
    {Technik::VersteckterEinerBlock, "einziger Platz im Block", "Hidden Single (block)", 12, VersteckterEinerBlock},
    {Technik::VersteckterEinerLinie, "einziger Platz in Zeile oder Spalte", "Hidden Single (line)", 15, VersteckterEinerLinie},
    {Technik::DirektZeigend, "Block zeigt auf eine Linie, mit einzigem Platz", "Direct Pointing", 17, DirektZeigend},
    {Technik::DirektBeanspruchend, "Linie beansprucht einen Block, mit einzigem Platz", "Direct Claiming", 19,
     DirektBeanspruchend},
    {Technik::DirektVerstecktesPaar, "verstecktes Paar, mit einzigem Platz", "Direct Hidden Pair", 20, DirektVerstecktesPaar},
    {Technik::NackterEiner, "einzige Möglichkeit eines Feldes", "Naked Single", 23, NackterEiner},
    {Technik::DirektVerstecktesTripel, "verstecktes Tripel, mit einzigem Platz", "Direct Hidden Triple", 25,
     DirektVerstecktesTripel},
    {Technik::Zeigend, "Block zeigt auf eine Linie", "Pointing", 26, Zeigend},
    {Technik::Beanspruchend, "Linie beansprucht einen Block", "Claiming", 28, Beanspruchend},
    {Technik::NacktesPaar, "nacktes Paar", "Naked Pair", 30, NacktesPaar},
    {Technik::XWing, "X-Wing", "X-Wing", 32, XWing},
    {Technik::VerstecktesPaar, "verstecktes Paar", "Hidden Pair", 34, VerstecktesPaar},
    {Technik::NacktesTripel, "nacktes Tripel", "Naked Triple", 36, NacktesTripel},
    {Technik::Schwertfisch, "Schwertfisch", "Swordfish", 38, Schwertfisch},
    {Technik::VerstecktesTripel, "verstecktes Tripel", "Hidden Triple", 40, VerstecktesTripel},
    {Technik::XYWing, "XY-Wing", "XY-Wing", 42, XYWing},
    {Technik::XYZWing, "XYZ-Wing", "XYZ-Wing", 44, XYZWing},
    {Technik::Rechteck, "eindeutiges Rechteck", "Unique Rectangle", 45, Rechteck},
    {Technik::Schleife, "eindeutige Schleife", "Unique Loop", 46, Schleife},
    {Technik::NacktesQuartett, "nacktes Quartett", "Naked Quad", 50, NacktesQuartett},
    {Technik::Qualle, "Qualle", "Jellyfish", 52, Qualle},
    {Technik::VerstecktesQuartett, "verstecktes Quartett", "Hidden Quad", 54, VerstecktesQuartett},
    {Technik::Bug, "bivalentes Grab", "Bivalue Universal Grave", 56, Bug},
    {Technik::Paarausschluss, "Paarausschluss", "Aligned Pair Exclusion", 62, Paarausschluss},
    {Technik::XZyklus, "X-Zyklus", "X-Cycle", 65, XZyklus},
    {Technik::YZyklus, "Y-Zyklus", "Y-Cycle", 65, YZyklus},
    {Technik::Wolkenkratzer, "Wolkenkratzer", "Skyscraper", 66, Wolkenkratzer},
    {Technik::Drachen, "Drachen", "2-String Kite", 66, Drachen},
    {Technik::XKette, "X-Kette", "X-Chain", 66, XKette},
    {Technik::Färbung, "Färbung", "Simple Colouring", 66, Färbung},
    {Technik::Zyklus, "Zyklus", "Nice Loop", 70, Zyklus},
    {Technik::WWing, "W-Wing", "W-Wing", 70, WWing},
    {Technik::EntferntePaare, "entfernte Paare", "Remote Pairs", 70, EntferntePaare},
    {Technik::XYKette, "XY-Kette", "XY-Chain", 70, XYKette},
    {Technik::Kette, "Kette", "Alternating Inference Chain", 70, Kette},
    {Technik::Tripelausschluss, "Tripelausschluss", "Aligned Triple Exclusion", 75, Tripelausschluss},
    {Technik::AlsXZ, "ALS-XZ", "ALS-XZ", 75, AlsXZ},
    {Technik::SueDeCoq, "Sue de Coq", "Sue de Coq", 75, SueDeCoq},
    {Technik::LeeresRechteck, "leeres Rechteck", "Empty Rectangle", 75, LeeresRechteck},
    {Technik::GruppenKette, "gruppierte X-Kette", "Grouped X-Chain", 75, GruppenKette},
    {Technik::GruppenAic, "gruppierte Kette", "Grouped Alternating Inference Chain", 75, GruppenAic},
    {Technik::FlossenXWing, "X-Wing mit Flosse", "Finned X-Wing", 75, FlossenXWing},
    {Technik::FlossenSchwertfisch, "Schwertfisch mit Flosse", "Finned Swordfish", 75, FlossenSchwertfisch},
    {Technik::FlossenQualle, "Qualle mit Flosse", "Finned Jellyfish", 75, FlossenQualle},
    {Technik::Nishio, "Nishio", "Nishio Forcing Chain", 75, Nishio},
    {Technik::AlsXYWing, "ALS-XY-Wing", "ALS-XY-Wing", 78, AlsXYWing},
    {Technik::Zellkette, "Zellen-Zwangskette", "Cell Forcing Chains", 80, Zellkette},
    {Technik::Einheitskette, "Einheiten-Zwangskette", "Region Forcing Chains", 80, Einheitskette},
    {Technik::DynWiderspruch, "dynamische Widerspruchskette", "Dynamic Contradiction Forcing Chains", 85, DynWiderspruch},
    {Technik::DynDoppelt, "dynamische Doppelkette", "Dynamic Double Forcing Chains", 85, DynDoppelt},
    {Technik::DynZelle, "dynamische Zellen-Zwangskette", "Dynamic Cell Forcing Chains", 85, DynZelle},
    {Technik::DynEinheit, "dynamische Einheiten-Zwangskette", "Dynamic Region Forcing Chains", 85, DynEinheit},
    {Technik::DynPlus, "dynamische Zwangskette mit Regeln", "Dynamic Forcing Chains (+)", 90, DynPlus},
    {Technik::Verschachtelt, "verschachtelte Zwangskette", "Nested Forcing Chains", 95, Verschachtelt},
}};

// Returned by reference so that callers can set the bound, for their own thread only. It stays set
// until it is written again; the start value is far above any rating and means no bound.
int& Zehntelgrenze() {
    static thread_local int Grenze = 1 << 30;
    return Grenze;
}

// A switch of the same sort: off at first, changed through the reference, and separate in each
// thread.
bool& NurDerLeichteste() {
    static thread_local bool Nur = false;
    return Nur;
}

// The steps run 4, 6, 8, 12, 16, 24 and so on, by 3/2 and 4/3 in turn, and the divisions come out
// even at these steps. Ten nodes give n = 8, which passes 4 and 6 but not 8, so the surcharge is 2
// tenths. Up to six nodes cost nothing.
int Längenzuschlag(int Knoten) {
    const int n = Knoten - 2;
    int Zuschlag = 0;
    long Stufe = 4;
    for (bool mal32 = true; n > Stufe; mal32 = !mal32) {
        ++Zuschlag;
        Stufe = mal32 ? Stufe * 3 / 2 : Stufe * 4 / 3;
    }
    return Zuschlag;
}

// The most potentials a chain of base rating Basis may have and still rate within the bound.
int HöchstePotentiale(int Basis) {
    const int Grenze = Zehntelgrenze();
    // Any bound this high counts as none; the length is still capped at 16384.
    if (Grenze >= 1 << 29) return 1 << 14;
    // The base rating alone is over the bound, so not even the shortest chain fits.
    if (Basis > Grenze) return 0;
    // The surcharge grows by a tenth each time the potentials pass a step of the scale: with z
    // tenths to spare, the potentials may pass z steps.
    long Stufe = 4;
    bool mal32 = true;
    // Follows the same steps as Längenzuschlag, and the two must change together. With a base of
    // 66 and a bound of 68, two tenths move the step from 4 to 6 to 8, and adding the 2 taken off
    // there gives 10: ten nodes cost 2 tenths, eleven would cost 3. The stop at 1 << 14 keeps a
    // large bound from overflowing.
    for (int z = Grenze - Basis; z > 0 && Stufe < (1 << 14); --z, mal32 = !mal32) Stufe = mal32 ? Stufe * 3 / 2 : Stufe * 4 / 3;
    return static_cast<int>(std::min<long>(Stufe + 2, 1 << 14));
}

// Changes g in place and does not check that the move fits it, so z should have been found on this
// same grid. A caller that still needs the old state passes a copy, as Direkt does. Direct kinds
// carry both a placement and strikes; the placement is made first.
void Anwenden(Gitter& g, const Zug& z) {
    for (const Kandidat& k : z.Setzungen) g.Setzen(k.Zelle, k.Ziffer);
    for (const Kandidat& k : z.Streichungen) g.Streichen(k.Zelle, k.Ziffer);
}

}  // namespace zahlino::logik
