#include "solver/loeser.h"

#include "model/bits.h"
#include "solver/suchtafeln.h"
#include "solver/zaehler.h"

namespace zahlino {

namespace {

using suchtafeln::AlleZiffern;
using suchtafeln::T;

// The state of one line of the search; copied once per guess.
struct Stand {
    std::uint16_t Kand[81];  // candidates of an empty cell; 0 once the cell is filled
    std::uint16_t Frei[27];  // digits the unit still misses
    std::uint8_t Wert[81];   // the digit, 0 while empty
    int Offen;               // empty cells
};

inline int Ziffer(std::uint16_t b) { return __builtin_ctz(b) + 1; }

// Eight candidate masks side by side (a GCC and Clang vector type; plain code elsewhere).
typedef std::uint16_t Acht __attribute__((vector_size(16)));

// Places bit b in cell c and everything that follows as naked singles. False at a dead end.
bool Setzen(Stand& s, int c0, std::uint16_t b0) {
    std::uint8_t Zelle[96];
    std::uint16_t Bit[96];
    int n = 0;
    Zelle[n] = static_cast<std::uint8_t>(c0);
    Bit[n++] = b0;
    while (n > 0) {
        --n;
        const int c = Zelle[n];
        const std::uint16_t b = Bit[n];
        if (s.Wert[c] != 0) {
            if (s.Wert[c] != Ziffer(b)) return false;
            continue;
        }
        if ((s.Kand[c] & b) == 0) return false;
        s.Wert[c] = static_cast<std::uint8_t>(Ziffer(b));
        s.Kand[c] = 0;
        --s.Offen;
        const std::uint16_t ohne = static_cast<std::uint16_t>(~b);
        s.Frei[T.Einheiten[c][0]] &= ohne;
        s.Frei[T.Einheiten[c][1]] &= ohne;
        s.Frei[T.Einheiten[c][2]] &= ohne;
        // The row, the column and the box lose the digit, without a branch on whether a cell had
        // it; only a cell left with one candidate or none, which is rare, takes the branch.
        const int r = c / 9, sp = c % 9;
        unsigned Ereignis = 0;
        std::uint16_t* K = s.Kand;
        {
            // The row's first eight cells in one vector operation, the ninth on its own.
            Acht k, neu;
            __builtin_memcpy(&k, K + r * 9, 16);
            neu = k & ohne;
            __builtin_memcpy(K + r * 9, &neu, 16);
            const Acht e = (k != neu) & ((neu & (neu - 1)) == 0);
            for (int j = 0; j < 8; ++j) Ereignis |= static_cast<unsigned>(e[j] & 1) << j;
            const int p = r * 9 + 8;
            const std::uint16_t k8 = K[p], n8 = k8 & ohne;
            K[p] = n8;
            Ereignis |= static_cast<unsigned>((k8 != n8) & ((n8 & (n8 - 1)) == 0)) << 8;
        }
        for (int j = 0; j < 9; ++j) {
            const int p = j * 9 + sp;
            const std::uint16_t k = K[p], neu = k & ohne;
            K[p] = neu;
            Ereignis |= static_cast<unsigned>((k != neu) & ((neu & (neu - 1)) == 0)) << (9 + j);
        }
        for (int j = 0; j < 4; ++j) {
            const int p = T.Blockrest[c][j];
            const std::uint16_t k = K[p], neu = k & ohne;
            K[p] = neu;
            Ereignis |= static_cast<unsigned>((k != neu) & ((neu & (neu - 1)) == 0)) << (18 + j);
        }
        while (Ereignis != 0) {
            const int e = __builtin_ctz(Ereignis);
            Ereignis &= Ereignis - 1;
            const int p = e < 9 ? r * 9 + e : e < 18 ? (e - 9) * 9 + sp : T.Blockrest[c][e - 18];
            const std::uint16_t k = K[p];
            if (k == 0) return false;
            Zelle[n] = static_cast<std::uint8_t>(p);
            Bit[n++] = k;
        }
    }
    return true;
}

// Hidden singles until none is left. False at a dead end (a missing digit without a place).
bool Verbreiten(Stand& s) {
    for (;;) {
        bool neu = false;
        for (int u = 0; u < 27; ++u) {
            if (s.Frei[u] == 0) continue;
            const std::uint8_t* z = T.Zellen[u];
            std::uint16_t eins = 0, zwei = 0;
            for (int p = 0; p < 9; ++p) {
                const std::uint16_t k = s.Kand[z[p]];
                zwei |= eins & k;
                eins |= k;
            }
            if (eins != s.Frei[u]) return false;
            std::uint16_t nur = eins & static_cast<std::uint16_t>(~zwei);
            while (nur != 0) {
                const std::uint16_t b = nur & static_cast<std::uint16_t>(-nur);
                nur ^= b;
                int c = -1;
                for (int p = 0; p < 9; ++p)
                    if (s.Kand[z[p]] & b) {
                        c = z[p];
                        break;
                    }
                if (c < 0) {
                    if (s.Frei[u] & b) return false;  // struck meanwhile and not placed
                    continue;                         // placed meanwhile
                }
                if (!Setzen(s, c, b)) return false;
                neu = true;
            }
        }
        if (!neu) return true;
    }
}

// The empty cell with the fewest candidates, the first of them in cell order.
int Wahlfeld(const Stand& s) {
    int Beste = -1, Min = 10;
    for (int c = 0; c < 81; ++c) {
        const std::uint16_t k = s.Kand[c];
        if (k == 0) continue;
        const int n = Bitzahl(k);
        if (n < Min) {
            Min = n;
            Beste = c;
            if (n == 2) break;
        }
    }
    return Beste;
}

struct Zählung {
    int Grenze = 2;
    int Anzahl = 0;
    Ziffern81* Gitter = nullptr;  // room for two, or nullptr
    Zufall* Würfel = nullptr;     // random candidate order, or the fixed one
};

void Fund(Zählung& z, const Stand& s) {
    if (z.Gitter && z.Anzahl < 2)
        for (int c = 0; c < 81; ++c) z.Gitter[z.Anzahl][static_cast<std::size_t>(c)] = s.Wert[c];
    ++z.Anzahl;
}

// The search below a propagated state.
void Suchen(Zählung& z, Stand& s) {
    if (s.Offen == 0) {
        Fund(z, s);
        return;
    }
    const int c = Wahlfeld(s);
    std::uint16_t k = s.Kand[c];
    std::uint16_t Folge[9];
    int n = 0;
    while (k != 0) {
        const std::uint16_t b = k & static_cast<std::uint16_t>(-k);
        k ^= b;
        Folge[n++] = b;
    }
    if (z.Würfel)
        for (int i = n - 1; i > 0; --i) {
            const int j = static_cast<int>(z.Würfel->Unter(static_cast<std::uint32_t>(i + 1)));
            const std::uint16_t t = Folge[i];
            Folge[i] = Folge[j];
            Folge[j] = t;
        }
    for (int i = 0; i < n; ++i) {
        if (i + 1 == n) {  // the last candidate goes on in this state
            if (Setzen(s, c, Folge[i]) && Verbreiten(s)) Suchen(z, s);
            return;
        }
        Stand t = s;
        if (Setzen(t, c, Folge[i]) && Verbreiten(t)) Suchen(z, t);
        if (z.Anzahl >= z.Grenze) return;
    }
}

// The state of the givens; false when they have no solution at a glance. The candidates come
// from the units' masks at once; then the cells left with one candidate are placed.
bool Anfangen(Stand& s, const Ziffern81& r) {
    for (auto& f : s.Frei) f = AlleZiffern;
    for (int c = 0; c < 81; ++c) {
        const int d = r[static_cast<std::size_t>(c)];
        s.Wert[c] = 0;
        if (d < 1 || d > 9) continue;
        const std::uint16_t b = static_cast<std::uint16_t>(1u << (d - 1));
        const std::uint8_t* u = T.Einheiten[c];
        if (((s.Frei[u[0]] & s.Frei[u[1]] & s.Frei[u[2]]) & b) == 0) return false;  // a clash
        s.Frei[u[0]] &= static_cast<std::uint16_t>(~b);
        s.Frei[u[1]] &= static_cast<std::uint16_t>(~b);
        s.Frei[u[2]] &= static_cast<std::uint16_t>(~b);
        s.Wert[c] = static_cast<std::uint8_t>(d);
    }
    s.Offen = 0;
    for (int c = 0; c < 81; ++c) {
        if (s.Wert[c] != 0) {
            s.Kand[c] = 0;
            continue;
        }
        const std::uint8_t* u = T.Einheiten[c];
        const std::uint16_t k = s.Frei[u[0]] & s.Frei[u[1]] & s.Frei[u[2]];
        if (k == 0) return false;
        s.Kand[c] = k;
        ++s.Offen;
    }
    for (int c = 0; c < 81; ++c) {
        const std::uint16_t k = s.Kand[c];
        if (k != 0 && (k & (k - 1)) == 0 && !Setzen(s, c, k)) return false;
    }
    return Verbreiten(s);
}

void Zählen(Zählung& z, const Ziffern81& r) {
    Stand s;
    if (Anfangen(s, r)) Suchen(z, s);
}

}  // namespace

Widerspruch WiderspruchSuchen(const Ziffern81& r) {
    Widerspruch w;
    for (int u = 0; u < 27; ++u) {
        unsigned gesehen = 0;
        for (int p = 0; p < 9; ++p) {
            const int d = r[T.Zellen[u][p]];
            if (d < 1 || d > 9) continue;
            if (gesehen & (1u << d)) {
                w.art = Widerspruch::Art::Doppelt;
                w.Ziffer = static_cast<std::uint8_t>(d);
                w.Einheit = ArtVon(u);
                w.Nummer = static_cast<std::uint8_t>(NummerVon(u));
                return w;
            }
            gesehen |= 1u << d;
        }
    }
    for (int c = 0; c < 81; ++c) {
        if (r[static_cast<std::size_t>(c)] != 0) continue;
        unsigned belegt = 0;
        for (const std::uint8_t p : T.Nachbarn[c]) belegt |= 1u << r[p];
        if ((belegt & 0x3FEu) == 0x3FEu) {
            w.art = Widerspruch::Art::OhneZiffer;
            w.Nummer = static_cast<std::uint8_t>(c + 1);
            return w;
        }
    }
    return w;
}

std::string Widerspruchstext(const Widerspruch& w) {
    switch (w.art) {
    case Widerspruch::Art::Doppelt: {
        static constexpr const char* Namen[] = {"Zeile", "Spalte", "Block"};
        return "Ziffer " + std::to_string(w.Ziffer) + " doppelt in " +
               Namen[static_cast<int>(w.Einheit)] + " " + std::to_string(w.Nummer);
    }
    case Widerspruch::Art::OhneZiffer:
        return "keine Ziffer passt in Zeile " + std::to_string(ZeileVon(w.Nummer)) + ", Spalte " +
               std::to_string(SpalteVon(w.Nummer));
    default: return {};
    }
}

Lösungen LösungenSuchen(const Ziffern81& Rätsel, int Grenze) {
    Lösungen l;
    const int g = Grenze < 1 ? 1 : Grenze;
    // The counter tells a unique solution from several; a unique one is the same whatever the
    // order of the search. Several are handed back in this file's fixed order, so they come
    // from the ordered search.
    std::uint8_t Erste[81];
    const int n = zähler::Zählen(Rätsel.data(), g < 2 ? 2 : g, Erste);
    if (n >= 2) {
        Zählung z;
        z.Grenze = g;
        z.Gitter = l.Gitter.data();
        Zählen(z, Rätsel);
        l.Anzahl = z.Anzahl;
    } else {
        l.Anzahl = n;
        if (n == 1)
            for (std::size_t c = 0; c < 81; ++c) l.Gitter[0][c] = Erste[c];
    }
    if (l.Anzahl == 0) l.Grund = WiderspruchSuchen(Rätsel);
    return l;
}

int Zählen(const Ziffern81& Rätsel, int Grenze) {
    return zähler::Zählen(Rätsel.data(), Grenze < 1 ? 1 : Grenze, nullptr);
}

Ziffern81 ZufallsGitter(Zufall& w) {
    Zählung z;
    z.Grenze = 1;
    Ziffern81 g[2]{};
    z.Gitter = g;
    z.Würfel = &w;
    Zählen(z, Ziffern81{});
    return g[0];
}

}  // namespace zahlino
