#include "solver/erzeuger.h"

namespace zahlino {

namespace {

constexpr std::string_view Namen[] = {"none", "rotate180", "mirror"};

// The finishing mix of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t Mischen(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The partner of cell c (0..80) under the symmetry; c itself when it lies on the axis or centre.
int Partner(int c, Symmetrie s) {
    switch (s) {
    case Symmetrie::Drehung180: return 80 - c;
    case Symmetrie::Spiegel: return (c / 9) * 9 + (8 - c % 9);
    default: return c;
    }
}

}  // namespace

std::string_view Symmetriename(Symmetrie s) { return Namen[static_cast<int>(s)]; }

bool SymmetrieLesen(std::string_view Name, Symmetrie& s) {
    for (int k = 0; k < 3; ++k)
        if (Name == Namen[k]) {
            s = static_cast<Symmetrie>(k);
            return true;
        }
    return false;
}

std::uint64_t Rätselkeim(std::uint64_t Keim, std::uint64_t Nummer) {
    return Mischen(Keim ^ Mischen(Nummer * 2 + 1));
}

Ziffern81 Ziehen(Zufall& z, Symmetrie s) {
    Ziffern81 r = ZufallsGitter(z);
    // The orbits of the symmetry, each named by its lowest cell, in random order.
    int Folge[81];
    int n = 0;
    for (int c = 0; c < 81; ++c)
        if (Partner(c, s) >= c) Folge[n++] = c;
    for (int i = n - 1; i > 0; --i) {
        const int j = static_cast<int>(z.Unter(static_cast<std::uint32_t>(i + 1)));
        const int t = Folge[i];
        Folge[i] = Folge[j];
        Folge[j] = t;
    }
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<std::size_t>(Folge[i]), b = static_cast<std::size_t>(Partner(Folge[i], s));
        const std::uint8_t da = r[a], db = r[b];
        r[a] = 0;
        r[b] = 0;
        if (Zählen(r, 2) != 1) {
            r[a] = da;
            r[b] = db;
        }
    }
    return r;
}

Erzeugnis Erzeugen(Bewerter& b, Stufe Ziel, Symmetrie s, std::uint64_t Keim, std::uint64_t Nummer,
                   const std::atomic<bool>* Abbruch, long Züge) {
    if (Ziel > Stufe::Extrem) return Erzeugnis{};  // never drawn: every draw is unique
    Zufall z(Rätselkeim(Keim, Nummer));
    Erzeugnis e;
    while (e.Versuche < Züge) {
        if (Abbruch && Abbruch->load(std::memory_order_relaxed)) return Erzeugnis{};
        e.Rätsel = Ziehen(z, s);
        ++e.Versuche;
        e.Wertung = b.KetteBewerten(e.Rätsel);
        if (e.Wertung.stufe == Ziel) {
            e.Gefunden = true;
            return e;
        }
    }
    Erzeugnis Keines;
    Keines.Versuche = e.Versuche;
    return Keines;
}

}  // namespace zahlino
