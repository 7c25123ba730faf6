// The counting kernel of the complete solver, written once and compiled once per instruction set:
// zaehler_schlicht.cpp (the machine's baseline), zaehler_avx2.cpp and zaehler_avx512.cpp. Each
// defines ZAHLINO_KERN (the namespace of its copy) and, for the vector paths, ZAHLINO_KERN_AVX2 or
// ZAHLINO_KERN_AVX512 before including this file under its target pragma. Everything here lives
// in an unnamed namespace and touches no inline function of another header, so no code compiled
// for a wider instruction set can stand in for the baseline's copy at link time.
//
// The grid per digit and band: 27 bits, bit r*9+s for row r of the band (0..2) and column s. A
// digit's three bands sit in the first three lanes of a 128-bit vector. A placed cell keeps only
// its digit's bit; an open cell the bits of its candidates.
//
// The band rule: in one band a digit takes one cell in each of the three rows and one in each of
// the three boxes, so the mini-rows (a row's three cells in one box) that hold it form a 3x3
// permutation. A band's mini-rows with a candidate are looked up at once: the cells of mini-rows
// that lie in no permutation go (locked candidates of rows and boxes and more), and a mini-row in
// every permutation whose only cell is left is the digit's place (hidden single in row and box).
// Beside it the column rule (a column without the digit is a dead end, a column with one place
// for it places it), the naked singles over all digits, and the guess on a cell of two
// candidates: the digit there on a copy of the state, without it on the state itself.
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace zahlino::ZAHLINO_KERN {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
typedef u32 V4 __attribute__((vector_size(16)));

constexpr u32 Band = 0x7FFFFFF;  // 27 bits

struct Tafeln {
    std::uint8_t Schrumpf[512];  // a row's nine cells -> its three mini-rows
    std::uint16_t Einzeln[512];  // a row's nine cells -> the cell when it is the only one, else 0
    u32 Erlaubt[512];            // mini-rows of a band -> cells of those in some permutation
    u32 Fest[512];               // mini-rows of a band -> cells of those in every permutation
    u32 Nachbarn[27];            // a cell's peers in its band: row, box, column
};

constexpr u32 MiniZellen(int m) { return 7u << ((m / 3) * 9 + (m % 3) * 3); }

constexpr Tafeln TafelnBauen() {
    Tafeln t{};
    for (int z = 0; z < 512; ++z) {
        int s = 0;
        for (int j = 0; j < 3; ++j)
            if (z & (7 << (3 * j))) s |= 1 << j;
        t.Schrumpf[z] = static_cast<std::uint8_t>(s);
        t.Einzeln[z] = static_cast<std::uint16_t>(z != 0 && (z & (z - 1)) == 0 ? z : 0);
    }
    constexpr int Perm[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int m = 0; m < 512; ++m) {
        int oder = 0, und = 511;
        for (const auto& p : Perm) {
            const int q = (1 << p[0]) | (1 << (3 + p[1])) | (1 << (6 + p[2]));
            if ((q & m) == q) {
                oder |= q;
                und &= q;
            }
        }
        if (oder == 0) und = 0;
        u32 e = 0, f = 0;
        for (int k = 0; k < 9; ++k) {
            if (oder & (1 << k)) e |= MiniZellen(k);
            if (und & (1 << k)) f |= MiniZellen(k);
        }
        t.Erlaubt[m] = e;
        t.Fest[m] = f;
    }
    for (int p = 0; p < 27; ++p) {
        u32 n = 0;
        for (int q = 0; q < 27; ++q)
            if (q != p && (q / 9 == p / 9 || q % 9 == p % 9 || (q % 9) / 3 == (p % 9) / 3)) n |= 1u << q;
        t.Nachbarn[p] = n;
    }
    return t;
}

constexpr Tafeln T = TafelnBauen();

// Lane b of a vector: all ones there, zero elsewhere.
constexpr V4 Spur[3] = {{~0u, 0, 0, 0}, {0, ~0u, 0, 0}, {0, 0, ~0u, 0}};

struct alignas(64) Stand {
    V4 K[12];   // K[d][b]: digit d+1 in band b; lane 3 and digits 9..11 stay zero
    V4 Alt[12]; // K as the band rule last left it
    V4 Offen;   // cells not yet placed, per band
};

// The digit bands that changed since the band rule saw them: bit d*4+b.
inline u64 Geändert(const Stand& s) {
#if defined(ZAHLINO_KERN_AVX512)
    const auto* k = reinterpret_cast<const __m512i*>(s.K);
    const auto* a = reinterpret_cast<const __m512i*>(s.Alt);
    const u64 m0 = _mm512_cmpneq_epu32_mask(_mm512_load_si512(k), _mm512_load_si512(a));
    const u64 m1 = _mm512_cmpneq_epu32_mask(_mm512_load_si512(k + 1), _mm512_load_si512(a + 1));
    const u64 m2 = _mm512_cmpneq_epu32_mask(_mm512_load_si512(k + 2), _mm512_load_si512(a + 2));
    return m0 | (m1 << 16) | (m2 << 32);
#elif defined(ZAHLINO_KERN_AVX2)
    const auto* k = reinterpret_cast<const __m256i*>(s.K);
    const auto* a = reinterpret_cast<const __m256i*>(s.Alt);
    const auto gleich = [&](int i) {
        const __m256i g = _mm256_cmpeq_epi32(_mm256_load_si256(k + i), _mm256_load_si256(a + i));
        return static_cast<u64>(static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(g)))) << (8 * i);
    };
    return ~(gleich(0) | gleich(1) | gleich(2) | gleich(3) | gleich(4)) & 0xFFFFFFFFFull;
#elif defined(__SSE2__)
    const auto* k = reinterpret_cast<const __m128i*>(s.K);
    const auto* a = reinterpret_cast<const __m128i*>(s.Alt);
    u64 m = 0;
    for (int i = 0; i < 9; ++i) {
        const __m128i g = _mm_cmpeq_epi32(_mm_load_si128(k + i), _mm_load_si128(a + i));
        m |= static_cast<u64>(static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(g)))) << (4 * i);
    }
    return ~m & 0xFFFFFFFFFull;
#else
    u64 m = 0;
    for (int i = 0; i < 9; ++i)
        for (int b = 0; b < 3; ++b)
            if (s.K[i][b] != s.Alt[i][b]) m |= u64{1} << (4 * i + b);
    return m;
#endif
}

inline bool Leer(V4 v) { return (v[0] | v[1] | v[2]) == 0; }

// Every digit's bands and the open cells masked with the same four lanes.
inline void AlleMaskieren(Stand& s, V4 Maske) {
#if defined(ZAHLINO_KERN_AVX512)
    const __m512i m = _mm512_maskz_broadcast_i32x4(0xFFFF, reinterpret_cast<__m128i>(Maske));
    auto* k = reinterpret_cast<__m512i*>(s.K);
    _mm512_store_si512(k, _mm512_and_si512(_mm512_load_si512(k), m));
    _mm512_store_si512(k + 1, _mm512_and_si512(_mm512_load_si512(k + 1), m));
    _mm512_store_si512(k + 2, _mm512_and_si512(_mm512_load_si512(k + 2), m));
#elif defined(ZAHLINO_KERN_AVX2)
    const __m256i m = _mm256_broadcastsi128_si256(reinterpret_cast<__m128i>(Maske));
    auto* k = reinterpret_cast<__m256i*>(s.K);
    _mm256_store_si256(k, _mm256_and_si256(_mm256_load_si256(k), m));
    _mm256_store_si256(k + 1, _mm256_and_si256(_mm256_load_si256(k + 1), m));
    _mm256_store_si256(k + 2, _mm256_and_si256(_mm256_load_si256(k + 2), m));
    _mm256_store_si256(k + 3, _mm256_and_si256(_mm256_load_si256(k + 3), m));
    s.K[8] &= Maske;
#else
    for (int e = 0; e < 9; ++e) s.K[e] &= Maske;
#endif
    s.Offen &= Maske;
}

// Places digit d+1 in band b's cell p (a candidate there): the digit leaves the cell's peers, the
// other digits leave the cell.
inline void Setzen(Stand& s, int d, int b, int p) {
    const u32 x = 1u << p;
    const u32 bleibt = s.K[d][b] & ~T.Nachbarn[p];
    AlleMaskieren(s, ~(Spur[b] & x));
    const u32 sp = 0x40201u << (p % 9);
    s.K[d] &= ~(V4{sp, sp, sp, 0});
    s.K[d][b] = bleibt;
}

// The band rule for digit d+1 in band b. False at a dead end.
inline bool Bandzug(Stand& s, int d, int b) {
    u32 a = s.K[d][b];
#if defined(ZAHLINO_KERN_AVX512)
    // Every processor with AVX-512 extracts bits fast; a mini-row's cells fold onto its first.
    const u32 m = _pext_u32(a | (a >> 1) | (a >> 2), 0111111111u);
#else
    const u32 m = T.Schrumpf[a & 511] | (T.Schrumpf[(a >> 9) & 511] << 3) | (T.Schrumpf[a >> 18] << 6);
#endif
    const u32 e = T.Erlaubt[m];
    if (e == 0) return false;
    a &= e;
    const u32 f = a & T.Fest[m];
    const u32 einzeln = T.Einzeln[f & 511] | (u32{T.Einzeln[(f >> 9) & 511]} << 9) | (u32{T.Einzeln[f >> 18]} << 18);
    const u32 neu = einzeln & s.Offen[b];
    if (neu != 0) {
        // Their peers in the band are gone already: a fixed mini-row's row and box hold nothing
        // else. The other bands lose the columns, the other digits the cells.
        AlleMaskieren(s, ~(Spur[b] & neu));
        const u32 sp = ((neu | (neu >> 9) | (neu >> 18)) & 511) * 0x40201u;
        s.K[d] &= ~(V4{sp, sp, sp, 0});
    }
    s.K[d][b] = a;
    s.Alt[d][b] = a;
    return true;
}

// The column rule: a digit's column without a cell is a dead end, one with a single cell is its
// place (hidden single in a column). Neu tells whether a digit was placed.
bool Spalten(Stand& s, bool& neu) {
    for (int d = 0; d < 9; ++d) {
        // First the three bands over each other (a cell of the band's shape in one band or in
        // two), then the three rows of that shape.
        const V4 v = s.K[d];
        const u32 a0 = v[0], a1 = v[1], a2 = v[2];
        const u32 o = a0 | a1 | a2, t = (a0 & a1) | (a2 & (a0 | a1));
        const u32 x0 = o & 511, x1 = (o >> 9) & 511, x2 = o >> 18;
        const u32 e = x0 | x1 | x2;
        if (e != 511) return false;
        const u32 z = ((t | (t >> 9) | (t >> 18)) & 511) | (x0 & x1) | (x2 & (x0 | x1));
        if (e == z) continue;  // no column with a single cell
        const u32 allein = (e & ~z) * 0x40201u;
        const V4 Zellen = v & allein & s.Offen;
        if (Leer(Zellen)) continue;
        for (int b = 0; b < 3; ++b) {
            u32 c = Zellen[b];
            while (c != 0) {
                const int p = __builtin_ctz(c);
                c &= c - 1;
                if (((s.K[d][b] >> p) & 1) == 0) return false;  // a peer took the digit
                Setzen(s, d, b, p);
                neu = true;
            }
        }
    }
    return true;
}

// The band rule, the naked singles and the column rule until nothing follows. False at a dead
// end.
bool Verbreiten(Stand& s) {
    for (;;) {
        u64 m = Geändert(s);
        if (m != 0) {
            do {
                const int i = __builtin_ctzll(m);
                m &= m - 1;
                if (!Bandzug(s, i >> 2, i & 3)) return false;
            } while (m != 0);
            continue;
        }
        {
            bool neu = false;
            if (!Spalten(s, neu)) return false;
            if (neu) continue;
        }
        const V4 o = s.Offen;
        V4 eins = {0, 0, 0, 0}, zwei = {0, 0, 0, 0};
        for (int d = 0; d < 9; ++d) {
            const V4 x = s.K[d] & o;
            zwei |= eins & x;
            eins |= x;
        }
        if (!Leer(o & ~eins)) return false;  // an open cell without a candidate
        const V4 nackt = eins & ~zwei;
        if (Leer(nackt)) return true;
        for (int b = 0; b < 3; ++b) {
            const u32 n = nackt[b];
            if (n == 0) continue;
            for (int d = 0; d < 9; ++d) {
                u32 y = n & s.K[d][b];
                while (y != 0) {
                    const int p = __builtin_ctz(y);
                    y &= y - 1;
                    if ((s.K[d][b] & (1u << p)) == 0) return false;  // a peer took the digit
                    Setzen(s, d, b, p);
                }
            }
            if (n & s.Offen[b]) return false;  // a naked single lost its digit to a peer
        }
    }
}

// The cell to guess on: the last with two candidates (cell order), else the first with the
// fewest. The digit tried first is its smallest.
void Wählen(const Stand& s, int& d, int& b, int& p) {
    const V4 o = s.Offen;
    V4 eins = {0, 0, 0, 0}, zwei = eins, drei = eins;
    for (int e = 0; e < 9; ++e) {
        const V4 x = s.K[e] & o;
        drei |= zwei & x;
        zwei |= eins & x;
        eins |= x;
    }
    const V4 paar = zwei & ~drei;
    int Beste = 10;
    b = -1;
    p = 0;
    for (int c = 2; c >= 0; --c)
        if (paar[c] != 0) {
            b = c;
            p = 31 - __builtin_clz(paar[c]);
            Beste = 2;
            break;
        }
    if (b < 0)
        for (int c = 0; c < 3 && Beste > 3; ++c) {
            u32 r = o[c];
            while (r != 0) {
                const int q = __builtin_ctz(r);
                r &= r - 1;
                int n = 0;
                for (int e = 0; e < 9; ++e) n += (s.K[e][c] >> q) & 1;
                if (n < Beste) {
                    Beste = n;
                    b = c;
                    p = q;
                    if (n == 3) break;
                }
            }
        }
    for (d = 0; ((s.K[d][b] >> p) & 1) == 0; ++d) {}
}

struct Zählung {
    int Grenze;
    int Anzahl;
    std::uint8_t* Lösung;  // room for 81 digits, or nullptr
};

void Fund(Zählung& z, const Stand& s) {
    if (z.Lösung && z.Anzahl == 0)
        for (int d = 0; d < 9; ++d)
            for (int b = 0; b < 3; ++b)
                for (u32 a = s.K[d][b]; a != 0; a &= a - 1)
                    z.Lösung[b * 27 + __builtin_ctz(a)] = static_cast<std::uint8_t>(d + 1);
    ++z.Anzahl;
}

void Suchen(Zählung& z, Stand& s) {
    for (;;) {
        if (!Verbreiten(s)) return;
        if (Leer(s.Offen)) {
            Fund(z, s);
            return;
        }
        int d = 0, b = 0, p = 0;
        Wählen(s, d, b, p);
        {
            Stand t = s;
            Setzen(t, d, b, p);
            Suchen(z, t);
        }
        if (z.Anzahl >= z.Grenze) return;
        s.K[d][b] &= ~(1u << p);
    }
}

}  // namespace

// The number of solutions up to Grenze (at least 1); the first one found into Lösung (81 digits)
// when it is not nullptr and there is one. Digits outside 1..9 are empty cells.
int Zählen(const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung) {
    Stand s;
    for (int d = 0; d < 12; ++d) s.K[d] = d < 9 ? V4{Band, Band, Band, 0} : V4{0, 0, 0, 0};
    for (int d = 0; d < 12; ++d) s.Alt[d] = s.K[d];
    s.Offen = V4{Band, Band, Band, 0};
    for (int b = 0; b < 3; ++b) {
        const std::uint8_t* r = Rätsel + 27 * b;
        for (int p = 0; p < 27; ++p) {
            const unsigned v = r[p] - 1u;
            if (v >= 9) continue;
            if (((s.K[v][b] >> p) & 1) == 0) return 0;  // a peer holds the digit
            Setzen(s, static_cast<int>(v), b, p);
        }
    }
    Zählung z{Grenze < 1 ? 1 : Grenze, 0, Lösung};
    Suchen(z, s);
    return z.Anzahl;
}

}  // namespace zahlino::ZAHLINO_KERN
