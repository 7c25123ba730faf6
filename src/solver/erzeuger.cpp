#include "solver/erzeuger.h"

#include <memory>

#include "solver/entfernen.h"

namespace zahlino {

namespace {

constexpr std::string_view Namen[] = {"none", "rotate180", "mirror"};

// The finishing mix of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t Streuen(std::uint64_t x) {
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
    return Streuen(Keim ^ Streuen(Nummer * 2 + 1));
}

namespace {

// The orbits of the symmetry, each named by its lowest cell, in random order; their number.
int Bahnen(Zufall& z, Symmetrie s, int* Folge) {
    int n = 0;
    for (int c = 0; c < 81; ++c)
        if (Partner(c, s) >= c) Folge[n++] = c;
    for (int i = n - 1; i > 0; --i) {
        const int j = static_cast<int>(z.Unter(static_cast<std::uint32_t>(i + 1)));
        const int t = Folge[i];
        Folge[i] = Folge[j];
        Folge[j] = t;
    }
    return n;
}

// Steered draws for a level the steps reach: Leicht, Mittel, Schwer (classes 0, 1, 2 of
// Regelklasse). A random full grid and its orbits in random order as in Ziehen, but an orbit
// goes only when the step rules still solve the puzzle without it at the level or below; those
// rules strike only what no solution has, so the puzzle keeps its one solution. An orbit whose
// going leaves the puzzle with more than one solution stays for good: taking out more givens
// only adds solutions. One that would leave a unique puzzle beyond the level is put off to the
// end: taking out givens never makes a puzzle easier for the rules (fewer givens, more
// candidates everywhere), so the class only rises on the way, and the puzzle could only end
// beyond the level with it gone. At the end, an orbit put off must be unable to go; then the
// puzzle is minimal, each orbit kept having been unable to go with more givens than at the end.
//
// The level of Schwer, an X-wing among rules that then solve the rest, is rare: a plain draw
// reaches it about once in 500. So once few givens are left (Schwelle) and the class is one or
// two below the level, each step looks at all orbits still to try and takes the first of the
// highest class at most the level; the others go back to the queue in their order. The state at
// the threshold is kept: for schwer, a draw that reached the level but had to keep an orbit that
// could go is tried again from there with the orbits left in another order, up to four times in
// all (such a grid is near puzzles at the level), before a new grid is drawn.
class Lenkung {
public:
    Lenkung(Stufe Ziel, Symmetrie s)
        : Soll(static_cast<int>(Ziel)), Runden(Ziel == Stufe::Schwer ? 4 : 1), Schwelle(s == Symmetrie::Keine ? 30 : 34),
          s(s) {}

    // A new full grid, steered down to the threshold.
    void Neu(Zufall& z) {
        j = Zustand{};
        j.l = ZufallsGitter(z);
        j.n = Bahnen(z, s, j.q);
        j.r = j.l;
        j.P = Orbitprüfung(j.r, j.l);
        while (j.h < j.n && j.Vorgaben > Schwelle) Schritt(1);
        Anfang = j;
        Runde = 0;
        Nah = false;
    }

    // Whether the next draw takes a new grid.
    bool Erschöpft() const { return !Nah || Runde >= Runden; }

    // One draw from the kept state; true with a minimal puzzle that the rules solve at the
    // level, in Rätsel(). The rater's word is still to be taken.
    bool Versuchen(Zufall& z) {
        j = Anfang;
        if (Runde++ > 0) {
            for (int i = j.n - j.h - 1; i > 0; --i) {
                const int k = static_cast<int>(z.Unter(static_cast<std::uint32_t>(i + 1)));
                const int t = j.q[j.h + i];
                j.q[j.h + i] = j.q[j.h + k];
                j.q[j.h + k] = t;
            }
        }
        while (j.h < j.n) Schritt(j.Klasse < Soll && j.Klasse + 2 >= Soll ? j.n : 1);
        Nah = j.Klasse == Soll;
        if (!Nah) return false;
        for (int i = 0; i < j.m; ++i)
            if (Entfernbar(j.r, j.l, j.Später[i], Partner(j.Später[i], s))) return false;
        return true;
    }

    const Ziffern81& Rätsel() const { return j.r; }

private:
    static constexpr int Bleibt = 4;     // the class of Ohne for an orbit that stays for good

    struct Zustand {
        Ziffern81 l{}, r{};  // the full grid; the puzzle so far
        int q[81]{};         // the orbits, those from h on still to try
        int n = 0, h = 0;
        int Später[81]{};    // the m orbits put off
        int m = 0;
        int Klasse = 0;      // the class of r
        int Vorgaben = 81;
        Orbitprüfung P{r, l};  // the tests of r's orbits
    };

    // The class of r without orbit x, or Bleibt when r then has more than one solution; P holds
    // the tests of r.
    int Ohne(const Orbitprüfung& P, int x) const {
        const int y = Partner(x, s);
        // Filled at once by singles, the orbit leaves the class as it is: x by one with both cells
        // empty, then y by one with x filled (each alone with the other given is not enough, as
        // each may then owe its single to the other).
        if (P.Sofort(x, y)) return j.Klasse;
        // A short search mostly finds a second solution at once when there is one; what it
        // leaves open, the rules decide (a puzzle they solve is unique) or the end.
        const int k = P.Klasse(x, y, j.Klasse, 20);
        return k < 0 ? Bleibt : k;
    }

    // Looks at the next Breite orbits that can go and takes the first of the highest class up
    // to the level; the others go back to the front of the queue in their order. One at the
    // level ends the look: no later one can be higher. Those not looked at stay in the queue;
    // any of them that this look would have dropped (one that stays, or one put off) the next
    // look drops, as taking out givens only adds solutions and only raises the class, so the
    // orbits taken out are the same.
    void Schritt(int Breite) {
        int Beste = -1, BesteKlasse = -1, Zurück[81], zn = 0;
        const Orbitprüfung& P = j.P;
        for (int c = 0; c < Breite && j.h < j.n;) {
            const int x = j.q[j.h++];
            const int k = Ohne(P, x);
            if (k == Bleibt) continue;
            if (k > Soll) {
                j.Später[j.m++] = x;
                continue;
            }
            ++c;
            if (k > BesteKlasse) {
                if (Beste >= 0) Zurück[zn++] = Beste;
                Beste = x;
                BesteKlasse = k;
                if (k == Soll) break;
            } else {
                Zurück[zn++] = x;
            }
        }
        for (int i = zn - 1; i >= 0; --i) j.q[--j.h] = Zurück[i];
        if (Beste < 0) return;
        const int y = Partner(Beste, s);
        j.r[static_cast<std::size_t>(Beste)] = 0;
        j.r[static_cast<std::size_t>(y)] = 0;
        j.P.Leeren(Beste, y);
        j.Vorgaben -= y == Beste ? 1 : 2;
        j.Klasse = BesteKlasse;
    }

    int Soll;
    int Runden;    // draws at most from one grid
    int Schwelle;  // givens left when the wide look begins: more with pairs, as their puzzles keep more
    Symmetrie s;
    Zustand j, Anfang;  // now; at the threshold
    int Runde = 0;      // draws made from this grid
    bool Nah = false;   // the last of them reached the level
};

}  // namespace

Ziffern81 Ziehen(Zufall& z, Symmetrie s) {
    const Ziffern81 l = ZufallsGitter(z);
    int Folge[81];
    const int n = Bahnen(z, s, Folge);
    Ziffern81 r = l;
    for (int i = 0; i < n; ++i) {
        const int a = Folge[i], b = Partner(a, s);
        if (!Entfernbar(r, l, a, b)) continue;
        r[static_cast<std::size_t>(a)] = 0;
        r[static_cast<std::size_t>(b)] = 0;
    }
    return r;
}

Erzeugnis Erzeugen(Bewerter& b, Stufe Ziel, Symmetrie s, std::uint64_t Keim, std::uint64_t Nummer,
                   const std::atomic<bool>* Abbruch, long Züge) {
    if (Ziel > Stufe::Extrem) return Erzeugnis{};  // never drawn: every draw is unique
    Zufall z(Rätselkeim(Keim, Nummer));
    Erzeugnis e;
    std::unique_ptr<Lenkung> g;
    // Steered at schwer, and at leicht and mittel without a symmetry: there, plain draws of pairs
    // reach the level about as soon.
    if (Ziel == Stufe::Schwer || (Ziel < Stufe::Schwer && s == Symmetrie::Keine)) g = std::make_unique<Lenkung>(Ziel, s);
    while (e.Versuche < Züge) {
        if (Abbruch && Abbruch->load(std::memory_order_relaxed)) return Erzeugnis{};
        ++e.Versuche;
        if (g) {
            if (e.Versuche == 1 || g->Erschöpft()) g->Neu(z);
            if (!g->Versuchen(z)) continue;
            e.Rätsel = g->Rätsel();
        } else {
            e.Rätsel = Ziehen(z, s);
        }
        e.Wertung = b.KetteBewerten(e.Rätsel);
        // A steered puzzle is unique by the rules; the count stands guard for them.
        if (e.Wertung.stufe == Ziel && (!g || Zählen(e.Rätsel, 2) == 1)) {
            e.Gefunden = true;
            return e;
        }
    }
    Erzeugnis Keines;
    Keines.Versuche = e.Versuche;
    return Keines;
}

}  // namespace zahlino
