#include "solver/entfernen.h"

#include <array>

#include "model/tabellen.h"
#include "solver/suchtafeln.h"

namespace zahlino {

namespace {

using suchtafeln::AlleZiffern;
using suchtafeln::T;

// The units of a cell as bits of a mask of 27.
constexpr auto Einheitsbits = [] {
    std::array<std::uint32_t, 81> t{};
    for (int c = 0; c < 81; ++c)
        t[static_cast<std::size_t>(c)] = (1u << T.Einheiten[c][0]) | (1u << T.Einheiten[c][1]) | (1u << T.Einheiten[c][2]);
    return t;
}();

// One line of the search, copied once per guess.
struct Stand {
    std::uint16_t Kand[81];  // candidates of an empty cell; 0 once it is filled
    std::uint16_t Frei[27];  // the digits a unit still misses
    int Offen;               // empty cells
    std::uint32_t Geändert;  // the units with a cell changed since their last look for hidden singles
};

// Places bit b in cell c and what follows from it as naked singles. False at a dead end.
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
        const std::uint16_t k = s.Kand[c];
        if (k == 0) continue;  // placed meanwhile, as a hidden single of the same digit
        if ((k & b) == 0) return false;
        s.Kand[c] = 0;
        --s.Offen;
        s.Geändert |= Einheitsbits[static_cast<std::size_t>(c)];
        const std::uint16_t ohne = static_cast<std::uint16_t>(~b);
        s.Frei[T.Einheiten[c][0]] &= ohne;
        s.Frei[T.Einheiten[c][1]] &= ohne;
        s.Frei[T.Einheiten[c][2]] &= ohne;
        for (const std::uint8_t p : T.Nachbarn[c]) {
            const std::uint16_t a = s.Kand[p];
            if ((a & b) == 0) continue;
            const std::uint16_t neu = a & ohne;
            if (neu == 0) return false;
            s.Kand[p] = neu;
            s.Geändert |= Einheitsbits[p];
            if ((neu & (neu - 1)) == 0) {
                Zelle[n] = p;
                Bit[n++] = neu;
            }
        }
    }
    return true;
}

// Hidden singles until none is left, looking only at the units with a cell changed since their
// last look. False at a dead end: a digit a unit misses without a place.
bool Verbreiten(Stand& s) {
    while (s.Geändert != 0) {
        const std::uint32_t Jetzt = s.Geändert;
        s.Geändert = 0;
        for (std::uint32_t m = Jetzt; m != 0; m &= m - 1) {
            const int u = __builtin_ctz(m);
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
            }
        }
    }
    return true;
}

// True when a solution lies below the propagated state s. Lösung gives the digit tried first.
bool Finden(Stand& s, const Ziffern81& Lösung, long& Budget) {
    if (s.Offen == 0) return true;
    if (--Budget < 0) return false;
    int c = -1, Min = 10;
    for (int i = 0; i < 81; ++i) {
        const std::uint16_t k = s.Kand[i];
        if (k == 0) continue;
        const int n = __builtin_popcount(k);
        if (n < Min) {
            Min = n;
            c = i;
            if (n == 2) break;
        }
    }
    std::uint16_t k = s.Kand[c];
    const std::uint16_t Erste = static_cast<std::uint16_t>(1u << (Lösung[static_cast<std::size_t>(c)] - 1));
    if (k & Erste) {
        Stand t = s;
        if (Setzen(t, c, Erste) && Verbreiten(t) && Finden(t, Lösung, Budget)) return true;
        k &= static_cast<std::uint16_t>(~Erste);
    }
    while (k != 0) {
        const std::uint16_t b = k & static_cast<std::uint16_t>(-k);
        k ^= b;
        if (k == 0) return Setzen(s, c, b) && Verbreiten(s) && Finden(s, Lösung, Budget);  // the last one in place
        Stand t = s;
        if (Setzen(t, c, b) && Verbreiten(t) && Finden(t, Lösung, Budget)) return true;
    }
    return false;
}

// The state of the givens of r without cells a and b, with a's candidates cut to Maske and,
// when Fest, b's digit of the solution placed. False when it is a dead end at once.
bool Anfangen(Stand& s, const Ziffern81& r, const Ziffern81& Lösung, int a, std::uint16_t Maske, int b, bool Fest) {
    for (auto& f : s.Frei) f = AlleZiffern;
    s.Geändert = (1u << 27) - 1;
    for (int c = 0; c < 81; ++c) {
        const int d = r[static_cast<std::size_t>(c)];
        if (d == 0 || c == a || c == b) continue;
        const std::uint16_t m = static_cast<std::uint16_t>(~(1u << (d - 1)));
        s.Frei[T.Einheiten[c][0]] &= m;
        s.Frei[T.Einheiten[c][1]] &= m;
        s.Frei[T.Einheiten[c][2]] &= m;
    }
    s.Offen = 0;
    for (int c = 0; c < 81; ++c) {
        if (r[static_cast<std::size_t>(c)] != 0 && c != a && c != b) {
            s.Kand[c] = 0;
            continue;
        }
        const std::uint8_t* u = T.Einheiten[c];
        std::uint16_t k = s.Frei[u[0]] & s.Frei[u[1]] & s.Frei[u[2]];
        if (c == a) k &= Maske;
        if (k == 0) return false;
        s.Kand[c] = k;
        ++s.Offen;
    }
    if (Fest && !Setzen(s, b, static_cast<std::uint16_t>(1u << (Lösung[static_cast<std::size_t>(b)] - 1))))
        return false;
    for (int c = 0; c < 81; ++c) {
        const std::uint16_t k = s.Kand[c];
        if (k != 0 && (k & (k - 1)) == 0 && !Setzen(s, c, k)) return false;
    }
    return Verbreiten(s);
}

// A solution of r without a and b whose digit in a differs from the solution's; with Fest, one
// that keeps b's digit. The search gives up after Budget steps, with Budget then negative.
bool Abweichung(const Ziffern81& r, const Ziffern81& Lösung, int a, int b, bool Fest, long& Budget) {
    Stand s;
    const auto Ohne = static_cast<std::uint16_t>(AlleZiffern & ~(1u << (Lösung[static_cast<std::size_t>(a)] - 1)));
    return Anfangen(s, r, Lösung, a, Ohne, b, Fest) && Finden(s, Lösung, Budget);
}

}  // namespace

Entfernung Entfernen(const Ziffern81& Rätsel, const Ziffern81& Lösung, int a, int b, long Budget) {
    // Another solution differs in a, or keeps a and differs in b.
    if (Abweichung(Rätsel, Lösung, a, b, false, Budget)) return Entfernung::Nein;
    if (a != b && Budget >= 0 && Abweichung(Rätsel, Lösung, b, a, true, Budget)) return Entfernung::Nein;
    return Budget < 0 ? Entfernung::Offen : Entfernung::Ja;
}

bool Entfernbar(const Ziffern81& Rätsel, const Ziffern81& Lösung, int a, int b) {
    return Entfernen(Rätsel, Lösung, a, b, 1L << 62) == Entfernung::Ja;
}

// ---- the classes of the step rules ----------------------------------------------------------

namespace {

// The candidates of a puzzle as the step rules see them.
struct Feld {
    std::uint16_t Kand[81];  // candidates of an empty cell; 0 once it is filled
    int Offen;               // empty cells
};

// Strikes bit b from cell p; false when p is left without a candidate.
inline bool Streichen(Feld& f, int p, std::uint16_t b, bool& neu) {
    const std::uint16_t k = f.Kand[p];
    if ((k & b) == 0) return true;
    f.Kand[p] = k & static_cast<std::uint16_t>(~b);
    neu = true;
    return f.Kand[p] != 0;
}

// Naked and hidden singles until none is left; false at a dead end. A cell left with one
// candidate is filled from a stack; a unit is scanned for a digit with one place only when one
// of its cells lost a candidate since its last scan.
// With Früh it returns as soon as a and Zweite are filled, as the caller then needs no more.
bool Einzelne(Feld& f, int a = -1, int Zweite = -1, bool Früh = false) {
    std::uint8_t Stapel[96];
    int n = 0;
    for (int c = 0; c < 81; ++c) {
        const std::uint16_t k = f.Kand[c];
        if (k != 0 && (k & (k - 1)) == 0) Stapel[n++] = static_cast<std::uint8_t>(c);
    }
    std::uint32_t Offen = (1u << 27) - 1;
    for (;;) {
        while (n > 0) {
            const int c = Stapel[--n];
            const std::uint16_t b = f.Kand[c];
            if (b == 0) continue;  // filled already
            f.Kand[c] = 0;
            --f.Offen;
            if (Früh && (c == a || c == Zweite) && f.Kand[a] == 0 && f.Kand[Zweite] == 0) return true;
            for (const std::uint8_t p : T.Nachbarn[c]) {
                const std::uint16_t k = f.Kand[p];
                if ((k & b) == 0) continue;
                const std::uint16_t neu = k & static_cast<std::uint16_t>(~b);
                if (neu == 0) return false;
                f.Kand[p] = neu;
                Offen |= Einheitsbits[p];
                if ((neu & (neu - 1)) == 0) Stapel[n++] = p;
            }
        }
        if (Offen == 0) return true;
        if (a >= 0 && f.Kand[a] == 0 && f.Kand[Zweite] == 0) return true;
        const std::uint32_t Jetzt = Offen;
        Offen = 0;
        for (std::uint32_t m = Jetzt; m != 0; m &= m - 1) {
            const std::uint8_t* z = T.Zellen[__builtin_ctz(m)];
            std::uint16_t eins = 0, zwei = 0;
            for (int p = 0; p < 9; ++p) {
                const std::uint16_t k = f.Kand[z[p]];
                zwei |= eins & k;
                eins |= k;
            }
            std::uint16_t nur = eins & static_cast<std::uint16_t>(~zwei);
            while (nur != 0) {
                const std::uint16_t b = nur & static_cast<std::uint16_t>(-nur);
                nur ^= b;
                for (int p = 0; p < 9; ++p) {
                    const std::uint16_t k = f.Kand[z[p]];
                    if ((k & b) == 0) continue;
                    if (k != b) {
                        f.Kand[z[p]] = b;
                        Offen |= Einheitsbits[z[p]];
                    }
                    Stapel[n++] = z[p];
                    break;
                }
            }
        }
        if (n == 0 && Offen == 0) return true;
    }
}

constexpr auto Zahl = [] {
    std::array<std::uint8_t, 512> t{};
    for (int m = 0; m < 512; ++m) t[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(__builtin_popcount(m));
    return t;
}();

inline int Bits(unsigned m) { return Zahl[m]; }

// The places of each digit: per row the columns, per column the rows.
struct Plätze {
    std::uint16_t Zeile[9][9];   // [digit][row]
    std::uint16_t Spalte[9][9];  // [digit][column]
};

void Aufstellen(const Feld& f, Plätze& p) {
    for (int d = 0; d < 9; ++d)
        for (int i = 0; i < 9; ++i) p.Zeile[d][i] = p.Spalte[d][i] = 0;
    for (int c = 0; c < 81; ++c)
        for (unsigned k = f.Kand[c]; k != 0; k &= k - 1) {
            const int d = __builtin_ctz(k);
            p.Zeile[d][c / 9] |= static_cast<std::uint16_t>(1u << (c % 9));
            p.Spalte[d][c % 9] |= static_cast<std::uint16_t>(1u << (c / 9));
        }
}

// Pointing and claiming of a digit between the lines of one direction and the boxes. Zeilen
// true: rows; cell (i, j) of line i, place j.
bool Sperren(Feld& f, const std::uint16_t (&L)[9][9], bool Zeilen, bool& neu) {
    auto Zelle = [Zeilen](int i, int j) { return Zeilen ? i * 9 + j : j * 9 + i; };
    for (int d = 0; d < 9; ++d) {
        const std::uint16_t b = static_cast<std::uint16_t>(1u << d);
        for (int Band = 0; Band < 3; ++Band)
            for (int Teil = 0; Teil < 3; ++Teil) {
                const unsigned Stück = 7u << (3 * Teil);
                int Eine = -1, Linien = 0;
                for (int i = Band * 3; i < Band * 3 + 3; ++i) {
                    const unsigned m = L[d][i];
                    if ((m & Stück) == 0) continue;
                    Eine = i;
                    ++Linien;
                    // Claiming: the line has the digit in this box alone.
                    if ((m & ~Stück) == 0)
                        for (int o = Band * 3; o < Band * 3 + 3; ++o) {
                            if (o == i) continue;
                            for (unsigned x = L[d][o] & Stück; x != 0; x &= x - 1)
                                if (!Streichen(f, Zelle(o, __builtin_ctz(x)), b, neu)) return false;
                        }
                }
                // Pointing: the box has the digit in this line alone.
                if (Linien == 1)
                    for (unsigned x = L[d][Eine] & ~Stück & 0x1FFu; x != 0; x &= x - 1)
                        if (!Streichen(f, Zelle(Eine, __builtin_ctz(x)), b, neu)) return false;
            }
    }
    return true;
}

// Pointing and claiming, naked pairs and triples: one pass over all of them. False at a dead end.
bool Mittlere(Feld& f, bool& neu) {
    Plätze p;
    Aufstellen(f, p);
    if (!Sperren(f, p.Zeile, true, neu) || !Sperren(f, p.Spalte, false, neu)) return false;
    for (int u = 0; u < 27; ++u) {
        const std::uint8_t* z = T.Zellen[u];
        int q[9], k = 0;
        for (int i = 0; i < 9; ++i) {
            const int n = Bits(f.Kand[z[i]]);
            if (n == 2 || n == 3) q[k++] = i;
        }
        for (int x = 0; x < k; ++x)
            for (int y = x + 1; y < k; ++y) {
                const std::uint16_t xy = f.Kand[z[q[x]]] | f.Kand[z[q[y]]];
                const int nxy = Bits(xy);
                if (nxy == 2) {
                    for (int i = 0; i < 9; ++i)
                        if (i != q[x] && i != q[y] && !Streichen(f, z[i], xy, neu)) return false;
                    continue;
                }
                if (nxy > 3) continue;
                for (int w = y + 1; w < k; ++w) {
                    const std::uint16_t S = xy | f.Kand[z[q[w]]];
                    if (Bits(S) != 3) continue;
                    for (int i = 0; i < 9; ++i)
                        if (i != q[x] && i != q[y] && i != q[w] && !Streichen(f, z[i], S, neu)) return false;
                }
            }
    }
    return true;
}

// X-wings in rows and in columns. False at a dead end.
bool XWings(Feld& f, bool& neu) {
    Plätze p;
    Aufstellen(f, p);
    for (int Richtung = 0; Richtung < 2; ++Richtung) {
        const bool Zeilen = Richtung == 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint16_t b = static_cast<std::uint16_t>(1u << d);
            const std::uint16_t* L = Zeilen ? p.Zeile[d] : p.Spalte[d];
            for (int i1 = 0; i1 < 9; ++i1) {
                if (Bits(L[i1]) != 2) continue;
                for (int i2 = i1 + 1; i2 < 9; ++i2) {
                    if (L[i2] != L[i1]) continue;
                    for (unsigned m = L[i1]; m != 0; m &= m - 1) {
                        const int j = __builtin_ctz(m);
                        for (int i = 0; i < 9; ++i)
                            if (i != i1 && i != i2 && !Streichen(f, Zeilen ? i * 9 + j : j * 9 + i, b, neu))
                                return false;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

bool SofortEinzeln(const Ziffern81& r, int a, int Ziffer) {
    const std::uint8_t* u = T.Einheiten[a];
    std::uint16_t Da[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j)
        for (const std::uint8_t p : T.Zellen[u[j]])
            if (r[p] != 0) Da[j] |= static_cast<std::uint16_t>(1u << (r[p] - 1));
    const std::uint16_t b = static_cast<std::uint16_t>(1u << (Ziffer - 1));
    if (((Da[0] | Da[1] | Da[2]) | b) == AlleZiffern) return true;
    // The only place in one of its units: every other empty cell there sees the digit.
    for (int j = 0; j < 3; ++j) {
        bool Einzig = true;
        for (const std::uint8_t p : T.Zellen[u[j]]) {
            if (p == a || r[p] != 0) continue;
            bool Sieht = false;
            for (const std::uint8_t e : T.Einheiten[p]) {
                if (e == u[j]) continue;
                for (const std::uint8_t o : T.Zellen[e])
                    if (r[o] == Ziffer) {
                        Sieht = true;
                        break;
                    }
                if (Sieht) break;
            }
            if (!Sieht) {
                Einzig = false;
                break;
            }
        }
        if (Einzig) return true;
    }
    return false;
}

namespace {

// The rules' classes on the candidates f, as in Regelklasse(r, a, b, Mit).
int Regeln(Feld& f, int a, int b, int Mit) {
    int Klasse = 0;
    for (;;) {
        if (!Einzelne(f, a, b)) return 3;
        if (a >= 0 && f.Kand[a] == 0 && f.Kand[b] == 0) return Klasse > Mit ? Klasse : Mit;
        if (f.Offen == 0) return Klasse;
        bool neu = false;
        if (!Mittlere(f, neu)) return 3;
        if (neu) {
            Klasse = Klasse < 1 ? 1 : Klasse;
            continue;
        }
        if (!XWings(f, neu)) return 3;
        if (!neu) return 3;
        Klasse = 2;
    }
}

}  // namespace

int Regelklasse(const Ziffern81& r, int a, int b, int Mit) {
    Feld f;
    std::uint16_t Frei[27];
    for (auto& x : Frei) x = AlleZiffern;
    for (int c = 0; c < 81; ++c) {
        const int d = r[static_cast<std::size_t>(c)];
        if (d == 0) continue;
        const std::uint16_t b = static_cast<std::uint16_t>(1u << (d - 1));
        const std::uint8_t* u = T.Einheiten[c];
        if ((Frei[u[0]] & Frei[u[1]] & Frei[u[2]] & b) == 0) return 3;
        for (int j = 0; j < 3; ++j) Frei[u[j]] &= static_cast<std::uint16_t>(~b);
    }
    f.Offen = 0;
    for (int c = 0; c < 81; ++c) {
        f.Kand[c] = 0;
        if (r[static_cast<std::size_t>(c)] != 0) continue;
        const std::uint8_t* u = T.Einheiten[c];
        f.Kand[c] = Frei[u[0]] & Frei[u[1]] & Frei[u[2]];
        if (f.Kand[c] == 0) return 3;
        ++f.Offen;
    }
    return Regeln(f, a, b, Mit);
}

int Regelklasse(const Ziffern81& r) { return Regelklasse(r, -1, -1, 0); }

// ---- many orbits of one puzzle ---------------------------------------------------------------
//
// With Rätsel agreeing with Lösung, a full grid, the puzzle without a and b has Lösung as a
// solution, so the singles (which only strike what no solution has) never meet a dead end, and
// what they end in does not hang on the order they take: it is the one state that they leave
// as it is below the candidates they start from. When they fill a and b, they fill them with
// Lösung's digits, so the removal test, which starts from the same candidates with a (or b,
// with a placed) cut to the other digits, finds a dead end before its search, and the class
// is Mit. Otherwise the test starts from where the singles ended, with the cut, and arrives at
// the same state as from the givens; and the class goes on from there. Givens that do not
// agree with Lösung, or a Lösung that is no full grid, take the plain functions.

Orbitprüfung::Orbitprüfung(const Ziffern81& Rätsel, const Ziffern81& Lösung) : r(Rätsel), l(Lösung), Frei{}, Kand{}, Offen(0) {
    Gültig = true;
    std::uint16_t Da[27] = {};
    for (int c = 0; c < 81; ++c) {
        const int d = l[static_cast<std::size_t>(c)];
        const int g = r[static_cast<std::size_t>(c)];
        if (d < 1 || d > 9 || (g != 0 && g != d)) {
            Gültig = false;
            return;
        }
        const std::uint16_t b = static_cast<std::uint16_t>(1u << (d - 1));
        for (const std::uint8_t u : T.Einheiten[c]) {
            if (Da[u] & b) {
                Gültig = false;
                return;
            }
            Da[u] |= b;
        }
    }
    for (auto& x : Frei) x = AlleZiffern;
    for (int c = 0; c < 81; ++c) {
        const int d = r[static_cast<std::size_t>(c)];
        if (d == 0) continue;
        const std::uint16_t m = static_cast<std::uint16_t>(~(1u << (d - 1)));
        for (const std::uint8_t u : T.Einheiten[c]) Frei[u] &= m;
    }
    for (int c = 0; c < 81; ++c) {
        if (r[static_cast<std::size_t>(c)] != 0) continue;
        const std::uint8_t* u = T.Einheiten[c];
        Kand[c] = Frei[u[0]] & Frei[u[1]] & Frei[u[2]];
        ++Offen;
    }
}

void Orbitprüfung::Leeren(int a, int b) {
    for (const int x : {a, b}) {
        const int d = r[static_cast<std::size_t>(x)];
        if (d == 0) continue;
        r[static_cast<std::size_t>(x)] = 0;
        ++Offen;
        for (const std::uint8_t u : T.Einheiten[x]) Frei[u] |= static_cast<std::uint16_t>(1u << (d - 1));
    }
    auto Neu = [this](int c) {
        if (r[static_cast<std::size_t>(c)] != 0) return;
        const std::uint8_t* u = T.Einheiten[c];
        Kand[c] = Frei[u[0]] & Frei[u[1]] & Frei[u[2]];
    };
    for (const int x : {a, b}) {
        Neu(x);
        for (const std::uint8_t p : T.Nachbarn[x]) Neu(p);
    }
}

bool Orbitprüfung::Sofort(int a, int b) const {
    if (!Gültig) {
        Ziffern81 o = r;
        const std::uint8_t da = o[static_cast<std::size_t>(a)], db = o[static_cast<std::size_t>(b)];
        o[static_cast<std::size_t>(a)] = 0;
        o[static_cast<std::size_t>(b)] = 0;
        bool Ja = SofortEinzeln(o, a, da);
        if (Ja && a != b) {
            o[static_cast<std::size_t>(a)] = da;
            Ja = SofortEinzeln(o, b, db);
        }
        return Ja;
    }
    // The digits each unit holds, with a and b empty.
    std::uint16_t Da[27];
    for (int u = 0; u < 27; ++u) Da[u] = static_cast<std::uint16_t>(~Frei[u] & AlleZiffern);
    const std::uint16_t ba = static_cast<std::uint16_t>(1u << (r[static_cast<std::size_t>(a)] - 1));
    const std::uint16_t bb = static_cast<std::uint16_t>(1u << (r[static_cast<std::size_t>(b)] - 1));
    for (const std::uint8_t u : T.Einheiten[a]) Da[u] &= static_cast<std::uint16_t>(~ba);
    for (const std::uint8_t u : T.Einheiten[b]) Da[u] &= static_cast<std::uint16_t>(~bb);
    // SofortEinzeln of cell x for its digit, with the cells of Leer (a and b, or b) empty.
    auto Einzeln = [&](int x, std::uint16_t d, int Leer1, int Leer2) {
        const std::uint8_t* u = T.Einheiten[x];
        if ((Da[u[0]] | Da[u[1]] | Da[u[2]] | d) == AlleZiffern) return true;
        for (int j = 0; j < 3; ++j) {
            bool Einzig = true;
            for (const std::uint8_t p : T.Zellen[u[j]]) {
                if (p == x || (r[p] != 0 && p != Leer1 && p != Leer2)) continue;
                bool Sieht = false;
                for (const std::uint8_t e : T.Einheiten[p])
                    if (e != u[j] && (Da[e] & d)) {
                        Sieht = true;
                        break;
                    }
                if (!Sieht) {
                    Einzig = false;
                    break;
                }
            }
            if (Einzig) return true;
        }
        return false;
    };
    if (!Einzeln(a, ba, a, b)) return false;
    if (a == b) return true;
    for (const std::uint8_t u : T.Einheiten[a]) Da[u] |= ba;
    return Einzeln(b, bb, b, b);
}

int Orbitprüfung::Klasse(int a, int b, int Mit, long Budget) const {
    const auto Plain = [&] {
        Ziffern81 o = r;
        if (Entfernen(o, l, a, b, Budget) == Entfernung::Nein) return -1;
        o[static_cast<std::size_t>(a)] = 0;
        o[static_cast<std::size_t>(b)] = 0;
        return Regelklasse(o, a, b, Mit);
    };
    if (!Gültig || Mit < 0) return Plain();
    // The candidates without a and b: theirs, and their peers' with the digits back.
    Feld f;
    std::uint16_t F[27];
    for (int u = 0; u < 27; ++u) F[u] = Frei[u];
    const std::uint16_t ba = static_cast<std::uint16_t>(1u << (r[static_cast<std::size_t>(a)] - 1));
    const std::uint16_t bb = static_cast<std::uint16_t>(1u << (r[static_cast<std::size_t>(b)] - 1));
    for (const std::uint8_t u : T.Einheiten[a]) F[u] |= ba;
    for (const std::uint8_t u : T.Einheiten[b]) F[u] |= bb;
    for (int c = 0; c < 81; ++c) f.Kand[c] = Kand[c];
    f.Offen = Offen + (a == b ? 1 : 2);
    auto Neu = [&](int c) {
        if (r[static_cast<std::size_t>(c)] != 0 && c != a && c != b) return;
        const std::uint8_t* u = T.Einheiten[c];
        f.Kand[c] = F[u[0]] & F[u[1]] & F[u[2]];
    };
    Neu(a);
    for (const std::uint8_t p : T.Nachbarn[a]) Neu(p);
    if (b != a) {
        Neu(b);
        for (const std::uint8_t p : T.Nachbarn[b]) Neu(p);
    }
    if (!Einzelne(f, a, b, true)) return Plain();
    if (f.Kand[a] == 0 && f.Kand[b] == 0) return Mit;
    // The removal test from where the singles ended.
    Stand s;
    for (int c = 0; c < 81; ++c) s.Kand[c] = f.Kand[c];
    for (int u = 0; u < 27; ++u) {
        std::uint16_t m = 0;
        for (const std::uint8_t c : T.Zellen[u]) m |= f.Kand[c];
        s.Frei[u] = m;
    }
    s.Offen = f.Offen;
    s.Geändert = 0;
    // A solution with x's digit other than Lösung's; with Fest, one with y's digit Lösung's.
    auto Abweichung = [&](int x, int y, bool Fest) {
        Stand t = s;
        if (t.Kand[x] == 0) return false;  // filled by the singles, with Lösung's digit
        if (Fest && t.Kand[y] != 0 && !Setzen(t, y, static_cast<std::uint16_t>(1u << (l[static_cast<std::size_t>(y)] - 1))))
            return false;
        const std::uint16_t k = t.Kand[x] & static_cast<std::uint16_t>(~(1u << (l[static_cast<std::size_t>(x)] - 1)));
        if (k == 0) return false;  // filled meanwhile, or left with Lösung's digit alone
        t.Kand[x] = k;
        t.Geändert |= Einheitsbits[static_cast<std::size_t>(x)];
        if ((k & (k - 1)) == 0 && !Setzen(t, x, k)) return false;
        return Verbreiten(t) && Finden(t, l, Budget);
    };
    if (Abweichung(a, b, false)) return -1;
    if (a != b && Budget >= 0 && Abweichung(b, a, true)) return -1;
    return Regeln(f, a, b, Mit);
}

}  // namespace zahlino
