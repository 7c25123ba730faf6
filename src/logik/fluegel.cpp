// Wings: a pivot cell and two pincers that see it; whichever digit the pivot takes, one pincer
// holds the digit they share, so no cell that sees both pincers (and, for the XYZ-Wing, the
// pivot) can hold it.
#include "logik/techniken.h"

#include <algorithm>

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

void WWing(const Gitter&, std::vector<Zug>&, std::size_t) {}
void EntferntePaare(const Gitter&, std::vector<Zug>&, std::size_t) {}

}  // namespace zahlino::logik
