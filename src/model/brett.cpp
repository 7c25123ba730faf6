// Keeping the board's model: every write changes only what it must, and Neuaufbau builds the
// same model the long way.
#include "model/brett.h"

#include <cstring>
#include <utility>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace zahlino {

Brett::Brett() {
    static const Brett Leer = [] {
        Brett b(Roh{});
        b.Neuaufbau();
        return b;
    }();
    *this = Leer;
}

i16 Brett::Berechnet(int i) const {
    const Zellenlage& l = Lage[i];
    const int G = maske_[l.Einheit[0]] | maske_[l.Einheit[1]] | maske_[l.Einheit[2]];
    const int Leer = -static_cast<int>(ziffer_[i] == 0);  // all bits for an empty cell, none for a digit
    return static_cast<i16>((Alle & ~G) & (aus_[i] ^ Alle) & Leer);
}

namespace {
// Where cell i stands in zeilen_: the cell of row r and column c at 9 (c - 1) + r - 1.
constexpr std::array<std::uint8_t, 82> Zeilenplatz = [] {
    std::array<std::uint8_t, 82> t{};
    for (int i = 1; i <= 81; ++i) t[i] = static_cast<std::uint8_t>(9 * (SpalteVon(i) - 1) + ZeileVon(i) - 1);
    return t;
}();
// Read in rows of nine, zeilen_ is the view of the rows: the place of a cell there is the one
// of the rows' kind in a view of rows of nine.
static_assert([] {
    for (int i = 1; i <= 81; ++i)
        if (Zeilenplatz[i] != 9 * Lage[i].Stelle[0] + Lage[i].Einheit[0]) return false;
    return true;
}());
}  // namespace

// A cell's candidates change: its entries in zeilen_ and, when that is up to date, in the box
// view follow.
inline void Brett::KandidatenSetzen(int i, i16 neu) {
    kand_[i] = neu;
    zeilen_[Zeilenplatz[i]] = neu;
    if (!querVeraltet_) quer_[Quer[i][2]] = neu;
}

Feldmenge Brett::EinzelneFelder() const {
    Feldmenge m;
    for (int i = 1; i <= 81; ++i) m.setzen(i, EinBit(static_cast<std::uint16_t>(kand_[i])));
    return m;
}

// The passes over the nine units of a kind side by side work on 16 lanes of 16 bits: one
// register with AVX2, two without. On x86-64 the program takes the AVX2 version where the
// processor has it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// The AVX2 versions also use the bit instructions that come with it (BMI1, BMI2, POPCNT);
// MitAvx2 checks for all of them.
#define ZAHLINO_AVX2 gnu::target("avx2,bmi,bmi2,popcnt")
namespace {

using Zeile16 = std::uint16_t __attribute__((vector_size(32)));

// Only ever inlined: the vector type crosses no call (GCC warns about the ABI it would have).
[[gnu::always_inline]] inline Zeile16 Laden(const i16* v) {
    Zeile16 x;
    std::memcpy(&x, v, sizeof x);
    return x;
}

template <typename T>
[[gnu::always_inline]] inline std::array<T, 16> Ablegen(Zeile16 x) {
    std::array<T, 16> a;
    std::memcpy(a.data(), &x, sizeof x);
    return a;
}

// The passes read the nine positions of the nine units of a kind as nine rows of lanes, Abstand
// entries apart: 16 in a view, 9 in kand_ read as the columns' view. There lanes 9..15 hold
// cells of the next row, and the result keeps lanes 0..8 only.
template <int Abstand, typename T>
[[gnu::always_inline]] inline std::array<T, 16> NurNeun(const Zeile16& x) {
    if constexpr (Abstand == 16) return Ablegen<T>(x);
    const Zeile16 Neun = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
    return Ablegen<T>(x & Neun);
}

// A digit seen again at a later position moves from "once" to "more than once".
template <int Abstand>
[[gnu::always_inline]] inline std::array<i16, 16> EinzigeKern(const i16* v) {
    Zeile16 einmal{}, mehrmals{};
    for (int p = 0; p < 9; ++p) {
        const Zeile16 m = Laden(v + Abstand * p);
        mehrmals |= einmal & m;
        einmal |= m;
    }
    return NurNeun<Abstand, i16>(einmal & ~mehrmals);
}

// Digits with exactly two places: counted as once, twice, three times or more.
template <int Abstand>
[[gnu::always_inline]] inline std::array<i16, 16> ZweiKern(const i16* v) {
    Zeile16 eins{}, zwei{}, drei{};
    for (int p = 0; p < 9; ++p) {
        const Zeile16 m = Laden(v + Abstand * p);
        drei |= zwei & m;
        zwei |= eins & m;
        eins |= m;
    }
    return NurNeun<Abstand, i16>(zwei & ~drei);
}

// The positions of the cells holding digit bit w.
template <int Abstand>
[[gnu::always_inline]] inline std::array<std::uint16_t, 16> OrteKern(const i16* v, std::uint16_t w) {
    Zeile16 r{};
    Zeile16 Stelle = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // bit p in every lane
    const Zeile16 W = Zeile16{} + w;
    for (int p = 0; p < 9; ++p) {
        const Zeile16 x = Laden(v + Abstand * p);
        r |= reinterpret_cast<Zeile16>((x & W) != 0) & Stelle;
        Stelle += Stelle;
    }
    return NurNeun<Abstand, std::uint16_t>(r);
}

// The positions whose cell has two candidates (Drei: or three).
template <int Abstand, bool Drei>
[[gnu::always_inline]] inline std::array<std::uint16_t, 16> StellenKern(const i16* v) {
    Zeile16 r{};
    Zeile16 Stelle = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // bit p in every lane
    for (int p = 0; p < 9; ++p) {
        const Zeile16 x = Laden(v + Abstand * p);
        const Zeile16 y = x & (x - 1);  // without the lowest candidate
        const Zeile16 z = Drei ? (y & (y - 1)) : y;
        const Zeile16 ja = reinterpret_cast<Zeile16>(y != 0) & reinterpret_cast<Zeile16>((z & (z - 1)) == 0);
        r |= ja & Stelle;
        Stelle += Stelle;
    }
    return NurNeun<Abstand, std::uint16_t>(r);
}

// For each cell, the lanes that hold it or one of its 20 neighbours, row by row: rows 0..5 are
// the six 16-lane rows of kand_, rows 6..11 those of zeilen_.
constexpr std::array<std::array<std::uint16_t, 12>, 82> Reihen = [] {
    std::array<std::array<std::uint16_t, 12>, 82> t{};
    const auto dazu = [&](int i, int Zeile, int Lane) {
        t[i][Zeile] = static_cast<std::uint16_t>(t[i][Zeile] | (1u << Lane));
    };
    for (int i = 1; i <= 81; ++i) {
        std::array<int, 21> Felder{};
        Felder[0] = i;
        for (int k = 0; k < 20; ++k) Felder[k + 1] = Nachbarn[i][k];
        for (const int j : Felder) {
            dazu(i, j / 16, j % 16);
            dazu(i, 6 + Zeilenplatz[j] / 16, Zeilenplatz[j] % 16);
        }
    }
    return t;
}();

// Digit bit w leaves the lanes of the cell i and of its neighbours in Zeilen rows from v on,
// taking the lanes of row k from Lanes[k].
[[gnu::always_inline]] inline void RausReihen(i16* v, const std::uint16_t* Lanes, int Zeilen, std::uint16_t w) {
    const Zeile16 W = Zeile16{} + w;
    const Zeile16 Lanebits = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
    for (int k = 0; k < Zeilen; ++k) {
        const Zeile16 l = (Zeile16{} + Lanes[k]) & Lanebits;
        Zeile16 x = Laden(v + 16 * k);
        x &= ~(reinterpret_cast<Zeile16>(l == Lanebits) & W);
        std::memcpy(v + 16 * k, &x, sizeof x);
    }
}
// The six rows of kand_, and the six of zeilen_.
[[gnu::always_inline]] inline void RausKand(i16* kand, int i, std::uint16_t w) { RausReihen(kand, Reihen[i].data(), 6, w); }
[[gnu::always_inline]] inline void RausZeilen(i16* zeilen, int i, std::uint16_t w) { RausReihen(zeilen, Reihen[i].data() + 6, 6, w); }

// Two bits per lane, set where the lane is not 0.
[[gnu::always_inline]] inline std::uint32_t Lanenbits(const Zeile16& m) {
#if defined(__x86_64__) && defined(__GNUC__)
    using Bytes = char __attribute__((vector_size(16)));
    Bytes lo, hi;
    std::memcpy(&lo, &m, sizeof lo);
    std::memcpy(&hi, reinterpret_cast<const char*>(&m) + sizeof lo, sizeof hi);
    return static_cast<std::uint32_t>(__builtin_ia32_pmovmskb128(lo)) |
           static_cast<std::uint32_t>(__builtin_ia32_pmovmskb128(hi)) << 16;
#else
    std::array<std::uint16_t, 16> a;
    std::memcpy(a.data(), &m, sizeof a);
    std::uint32_t r = 0;
    for (std::size_t n = 0; n < 16; ++n) r |= (a[n] != 0 ? 3u : 0u) << (2 * n);
    return r;
#endif
}

// The first cell 1..81 with exactly one candidate, 0 for none.
[[gnu::always_inline]] inline int ErstesEinzelnesKern(const i16* kand) {
    for (int k = 0; k < 6; ++k) {
        const Zeile16 x = Laden(kand + 16 * k);
        const Zeile16 y = x & (x - 1);
        const std::uint32_t ja = Lanenbits(reinterpret_cast<Zeile16>(x != 0) & reinterpret_cast<Zeile16>(y == 0));
        if (ja != 0) return 16 * k + std::countr_zero(ja) / 2;
    }
    return 0;
}

// Rules 5-7 in one pass: the digits with one place in each of the nine units of a kind (the
// units' positions Abstand entries apart from v on), then, unit by unit in order, the first
// cell of the unit that holds exactly one of them. For the rows and the columns (Abstand 9),
// Zellen holds the cells of unit n (0..8) side by side from Zellen + 9 n on (the rows in kand_,
// the columns in zeilen_), so that a unit's cells are looked at in one go; the boxes' cells
// (Abstand 16, units from Erste on) are read one by one from kand.
template <int Abstand, int Erste>
[[gnu::always_inline]] inline Brett::Einzelplatz EinzelplatzKern(const i16* v, const i16* Zellen, const i16* kand) {
    Zeile16 einmal{}, mehrmals{};
    for (int p = 0; p < 9; ++p) {
        const Zeile16 m = Laden(v + Abstand * p);
        mehrmals |= einmal & m;
        einmal |= m;
    }
    const Zeile16 Neun = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
    const Zeile16 e = einmal & ~mehrmals & Neun;
    std::uint32_t Einheiten = Lanenbits(reinterpret_cast<Zeile16>(e != 0));
    if (Einheiten == 0) return {};
    const std::array<std::uint16_t, 16> h = Ablegen<std::uint16_t>(e);
    while (Einheiten != 0) {
        const int n = std::countr_zero(Einheiten) / 2;
        Einheiten &= ~(3u << (2 * n));
        const std::uint16_t w = h[static_cast<std::size_t>(n)];
        if constexpr (Abstand == 9) {
            const Zeile16 x = Laden(Zellen + 9 * n) & w;
            const Zeile16 y = x & (x - 1);
            const std::uint32_t ja = Lanenbits(reinterpret_cast<Zeile16>(x != 0) & reinterpret_cast<Zeile16>(y == 0)) & 0x3FFFFu;
            if (ja == 0) continue;
            const int p = std::countr_zero(ja) / 2;
            return {n + 1, p, static_cast<i16>(static_cast<std::uint16_t>(Zellen[9 * n + p]) & w)};
        }
        const auto& z = Einheit[static_cast<std::size_t>(Erste + n)];
        for (int p = 0; p < 9; ++p) {
            const unsigned x = static_cast<unsigned>(static_cast<std::uint16_t>(kand[z[static_cast<std::size_t>(p)]])) & w;
            if (EinBit(x)) return {n + 1, p, static_cast<i16>(x)};
        }
    }
    return {};
}

// The mini-lines' candidates: rows of kand_ (a row of nine read from its first cell on) ORed
// three by three give the columns' mini-lines of a band; the columns of zeilen_ give the rows'.
[[gnu::always_inline]] inline void MinilinienKern(i16* m, const i16* kand, const i16* zeilen) {
    for (int B = 0; B < 3; ++B) {
        const Zeile16 x = Laden(kand + 1 + 27 * B) | Laden(kand + 10 + 27 * B) | Laden(kand + 19 + 27 * B);
        std::memcpy(m + 16 * B, &x, sizeof x);
        const Zeile16 y = Laden(zeilen + 27 * B) | Laden(zeilen + 9 + 27 * B) | Laden(zeilen + 18 + 27 * B);
        std::memcpy(m + 48 + 16 * B, &y, sizeof y);
    }
}


#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
[[ZAHLINO_AVX2]] void MinilinienAvx2(i16* m, const i16* k, const i16* z) { MinilinienKern(m, k, z); }
template <int Abstand, int Erste>
[[ZAHLINO_AVX2]] Brett::Einzelplatz EinzelplatzAvx2(const i16* v, const i16* Zellen, const i16* kand) {
    return EinzelplatzKern<Abstand, Erste>(v, Zellen, kand);
}
template <int Abstand, int Erste>
[[gnu::noinline]] Brett::Einzelplatz EinzelplatzEinfach(const i16* v, const i16* Zellen, const i16* kand) {
    return EinzelplatzKern<Abstand, Erste>(v, Zellen, kand);
}
template <int Abstand>
[[ZAHLINO_AVX2]] std::array<i16, 16> EinzigeAvx2(const i16* v) { return EinzigeKern<Abstand>(v); }
template <int Abstand>
[[ZAHLINO_AVX2]] std::array<i16, 16> ZweiAvx2(const i16* v) { return ZweiKern<Abstand>(v); }
template <int Abstand, bool Drei>
[[ZAHLINO_AVX2]] std::array<std::uint16_t, 16> StellenAvx2(const i16* v) { return StellenKern<Abstand, Drei>(v); }
// The lanes of a row of 16 cells that hold exactly one candidate, as 0 or all ones.
[[ZAHLINO_AVX2, gnu::always_inline]] inline __m256i EinzelnAvx2(const i16* v) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
    const __m256i y = _mm256_and_si256(x, _mm256_add_epi16(x, _mm256_set1_epi16(-1)));
    const __m256i Null = _mm256_setzero_si256();
    return _mm256_andnot_si256(_mm256_cmpeq_epi16(x, Null), _mm256_cmpeq_epi16(y, Null));
}
// With AVX2, two rows at a time: their 32 lanes packed to bytes (packing interleaves the two
// rows' halves, the qword shuffle puts them back in cell order) give one 32-bit mask.
// Reihen with every lane as a byte of its own, 0 or all ones: with AVX2 a row's lanes are then
// one widening load.
constexpr auto Reihenbytes = [] {
    std::array<std::array<std::array<std::int8_t, 16>, 12>, 82> t{};
    for (std::size_t i = 1; i <= 81; ++i)
        for (std::size_t k = 0; k < 12; ++k)
            for (std::size_t l = 0; l < 16; ++l) t[i][k][l] = static_cast<std::int8_t>((Reihen[i][k] >> l) & 1u ? -1 : 0);
    return t;
}();
// Digit bit w leaves the cell i and its neighbours in kand_ and in zeilen_.
[[ZAHLINO_AVX2]] void RausAvx2(i16* kand, i16* zeilen, int i, std::uint16_t w) {
    const __m256i W = _mm256_set1_epi16(static_cast<short>(w));
    const auto& m = Reihenbytes[static_cast<std::size_t>(i)];
    for (int k = 0; k < 12; ++k) {
        i16* v = k < 6 ? kand + 16 * k : zeilen + 16 * (k - 6);
        const __m256i l = _mm256_cvtepi8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m[static_cast<std::size_t>(k)].data())));
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(v), _mm256_andnot_si256(_mm256_and_si256(l, W), x));
    }
}
template <int Abstand>
[[ZAHLINO_AVX2]] std::array<std::uint16_t, 16> OrteAvx2(const i16* v, std::uint16_t w) { return OrteKern<Abstand>(v, w); }
// All six rows are looked at, and the first cell is picked without a branch on where it lies.
[[ZAHLINO_AVX2]] int ErstesEinzelnesAvx2(const i16* kand) {
    std::uint64_t ja[3];
    for (int k = 0; k < 6; k += 2) {
        const __m256i p = _mm256_packs_epi16(EinzelnAvx2(kand + 16 * k), EinzelnAvx2(kand + 16 * k + 16));
        ja[k / 2] = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(p, 0xD8)));
    }
    const std::uint64_t vorn = ja[0] | ja[1] << 32;
    const int hinten = ja[2] != 0 ? 64 + std::countr_zero(ja[2]) : 0;
    return vorn != 0 ? std::countr_zero(vorn) : hinten;
}
const bool MitAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
}();
template <int Abstand>
std::array<i16, 16> Einzige(const i16* v) { return MitAvx2 ? EinzigeAvx2<Abstand>(v) : EinzigeKern<Abstand>(v); }
template <int Abstand>
std::array<i16, 16> Zwei(const i16* v) { return MitAvx2 ? ZweiAvx2<Abstand>(v) : ZweiKern<Abstand>(v); }
template <int Abstand, bool Drei>
std::array<std::uint16_t, 16> Stellen(const i16* v) {
    return MitAvx2 ? StellenAvx2<Abstand, Drei>(v) : StellenKern<Abstand, Drei>(v);
}
int ErstesEinzelnesVon(const i16* k) { return MitAvx2 ? ErstesEinzelnesAvx2(k) : ErstesEinzelnesKern(k); }
template <int Abstand>
std::array<std::uint16_t, 16> OrteVon(const i16* v, std::uint16_t w) { return MitAvx2 ? OrteAvx2<Abstand>(v, w) : OrteKern<Abstand>(v, w); }
void MinilinienVon(i16* m, const i16* k, const i16* z) {
    if (MitAvx2) MinilinienAvx2(m, k, z);
    else MinilinienKern(m, k, z);
}
template <int Abstand, int Erste>
Brett::Einzelplatz EinzelplatzVon(const i16* v, const i16* Zellen, const i16* kand) {
    return MitAvx2 ? EinzelplatzAvx2<Abstand, Erste>(v, Zellen, kand) : EinzelplatzEinfach<Abstand, Erste>(v, Zellen, kand);
}
#else
template <int Abstand>
std::array<i16, 16> Einzige(const i16* v) { return EinzigeKern<Abstand>(v); }
template <int Abstand>
std::array<i16, 16> Zwei(const i16* v) { return ZweiKern<Abstand>(v); }
template <int Abstand, bool Drei>
std::array<std::uint16_t, 16> Stellen(const i16* v) { return StellenKern<Abstand, Drei>(v); }
int ErstesEinzelnesVon(const i16* k) { return ErstesEinzelnesKern(k); }
template <int Abstand>
std::array<std::uint16_t, 16> OrteVon(const i16* v, std::uint16_t w) { return OrteKern<Abstand>(v, w); }
void MinilinienVon(i16* m, const i16* k, const i16* z) { MinilinienKern(m, k, z); }
template <int Abstand, int Erste>
Brett::Einzelplatz EinzelplatzVon(const i16* v, const i16* Zellen, const i16* kand) {
    return EinzelplatzKern<Abstand, Erste>(v, Zellen, kand);
}
#endif

}  // namespace
#pragma GCC diagnostic pop

int Brett::ErstesEinzelnes() const { return ErstesEinzelnesVon(kand_.data()); }


Brett::Minilinientafel Brett::Minilinien() const {
    Minilinientafel m;
    MinilinienVon(m.data(), kand_.data(), zeilen_.data());
    return m;
}

// The cell at position p of column n (0..8) is cell 9p + n + 1: kand_ from entry 1 on, read in
// rows of nine, is the columns' view as it stands, and the columns need no view of their own.
static_assert([] {
    for (int i = 1; i <= 81; ++i)
        if (Quer[i][1] != 16 * ((i - 1) / 9) + (i - 1) % 9) return false;
    return true;
}());

std::array<i16, 16> Brett::EinzigeOrteAller(Einheitsart Art) const {
    if (Art == Einheitsart::Spalte) return Einzige<9>(kand_.data() + 1);
    if (Art == Einheitsart::Zeile) return Einzige<9>(zeilen_.data());
    QuerNachtragen();
    return Einzige<16>(quer_.data());
}

Brett::Einzelplatz Brett::ErsterEinzelplatz(Einheitsart Art) const {
    if (Art == Einheitsart::Zeile) return EinzelplatzVon<9, 0>(zeilen_.data(), kand_.data() + 1, kand_.data());
    if (Art == Einheitsart::Spalte) return EinzelplatzVon<9, 9>(kand_.data() + 1, zeilen_.data(), kand_.data());
    QuerNachtragen();
    return EinzelplatzVon<16, 18>(quer_.data(), nullptr, kand_.data());
}

std::array<i16, 16> Brett::ZweiOrteAller(Einheitsart Art) const {
    if (Art == Einheitsart::Spalte) return Zwei<9>(kand_.data() + 1);
    if (Art == Einheitsart::Zeile) return Zwei<9>(zeilen_.data());
    QuerNachtragen();
    return Zwei<16>(quer_.data());
}

std::array<std::uint16_t, 16> Brett::OrteAller(Einheitsart Art, int d) const {
    const auto w = static_cast<std::uint16_t>(Bit[d]);
    if (Art == Einheitsart::Spalte) return OrteVon<9>(kand_.data() + 1, w);
    if (Art == Einheitsart::Zeile) return OrteVon<9>(zeilen_.data(), w);
    QuerNachtragen();
    return OrteVon<16>(quer_.data(), w);
}

std::array<std::uint16_t, 16> Brett::ZweierStellen(Einheitsart Art) const {
    if (Art == Einheitsart::Spalte) return Stellen<9, false>(kand_.data() + 1);
    if (Art == Einheitsart::Zeile) return Stellen<9, false>(zeilen_.data());
    QuerNachtragen();
    return Stellen<16, false>(quer_.data());
}

std::array<std::uint16_t, 16> Brett::ZweiDreiStellen(Einheitsart Art) const {
    if (Art == Einheitsart::Spalte) return Stellen<9, true>(kand_.data() + 1);
    if (Art == Einheitsart::Zeile) return Stellen<9, true>(zeilen_.data());
    QuerNachtragen();
    return Stellen<16, true>(quer_.data());
}

namespace {
// Every cell's candidates into its place in a table Platz gives, unrolled: each place is a
// constant, so a cell is one load and one store.
template <const auto& Platz, std::size_t... I>
[[gnu::always_inline]] inline void Umordnen(i16* q, const i16* k, std::index_sequence<I...>) {
    ((q[Platz[I + 1]] = k[I + 1]), ...);
}
// The box view's places of the cells.
constexpr std::array<std::uint8_t, 82> Blockplatz = [] {
    std::array<std::uint8_t, 82> t{};
    for (int i = 1; i <= 81; ++i) t[i] = Quer[i][2];
    return t;
}();
}  // namespace

void Brett::QuerNachholen() const {
    Umordnen<Blockplatz>(quer_.data(), kand_.data(), std::make_index_sequence<81>{});
    querVeraltet_ = false;
}

// The set of units with one missing digit and an empty cell, after a change of unit u's mask
// or empty cells.
inline void Brett::EinheitNachtragen(int u) {
    const std::uint32_t b = 1u << u;
    const bool ja = EinBit(static_cast<unsigned>(Alle & ~maske_[u])) && leer_[u] != 0;
    letzte_ = (letzte_ & ~b) | static_cast<std::uint32_t>(ja) << u;
}

namespace {
// Einer[m]: 1 when the unit mask m (bit 0 set) misses exactly one digit.
constexpr std::array<std::uint8_t, 1024> Einer = [] {
    std::array<std::uint8_t, 1024> t{};
    for (unsigned m = 0; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(EinBit(static_cast<unsigned>(Alle) & ~m));
    return t;
}();
// Einheitenbits[i]: bit u for each of the three units of cell i.
constexpr std::array<std::uint32_t, 82> Einheitenbits = [] {
    std::array<std::uint32_t, 82> t{};
    for (int i = 1; i <= 81; ++i) t[i] = (1u << Lage[i].Einheit[0]) | (1u << Lage[i].Einheit[1]) | (1u << Lage[i].Einheit[2]);
    return t;
}();
}  // namespace

// A digit joins three units that lacked nothing else: its neighbours only lose it.
template <bool Avx2>
[[gnu::always_inline]] inline void Brett::Platzieren(int i, int neu) {
    const Zellenlage& l = Lage[i];
    const auto d = static_cast<unsigned>(Bit[neu]);
    // The three units one by one, written out: their bits of the set of units with a last gap
    // are cleared at once and set again from each unit's new mask and empty cells.
    std::uint32_t z = letzte_ & ~Einheitenbits[i];
    const auto Einheit1 = [&](int k) __attribute__((always_inline)) {
        const int u = l.Einheit[static_cast<std::size_t>(k)];
        const unsigned m = static_cast<std::uint16_t>(maske_[u]) | d;
        const unsigned le = leer_[u] & ~(1u << l.Stelle[static_cast<std::size_t>(k)]);
        maske_[u] = static_cast<i16>(m);
        leer_[u] = static_cast<std::uint16_t>(le);
        z |= static_cast<std::uint32_t>(Einer[m & 1023u] & static_cast<unsigned>(le != 0)) << u;
    };
    Einheit1(0);
    Einheit1(1);
    Einheit1(2);
    letzte_ = z;
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
    if constexpr (Avx2) RausAvx2(kand_.data(), zeilen_.data(), i, static_cast<std::uint16_t>(d));
    else
#endif
    {
        RausKand(kand_.data(), i, static_cast<std::uint16_t>(d));
        RausZeilen(zeilen_.data(), i, static_cast<std::uint16_t>(d));
    }
    kand_[i] = 0;
    zeilen_[Zeilenplatz[i]] = 0;
    // The box view is copied anew when it is next read (QuerNachtragen).
    querVeraltet_ = true;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
[[ZAHLINO_AVX2]] void Brett::PlatzierenAvx2(int i, int neu) { Platzieren<true>(i, neu); }
#endif
void Brett::PlatzierenEinfach(int i, int neu) { Platzieren<false>(i, neu); }

// A placement, the common write, stays short here: what it does, and every other change of a
// digit, is done out of line.
void Brett::Beschriften(int i, Beschriftung b) {
    caption_[i] = b;
    const int alt = ziffer_[i], neu = b.ZifferWert();
    if (alt == neu) return;
    ziffer_[i] = static_cast<std::uint8_t>(neu);
    leerfelder_.setzen(i, neu == 0);
    if (alt != 0) {
        Umschreiben(i, neu);
        return;
    }
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
    if (MitAvx2) PlatzierenAvx2(i, neu);
    else PlatzierenEinfach(i, neu);
#else
    PlatzierenEinfach(i, neu);
#endif
}

void Brett::Umschreiben(int i, int neu) {
    const Zellenlage& l = Lage[i];
    for (int k = 0; k < 3; ++k) {
        const int u = l.Einheit[k];
        unsigned m = 1;  // an empty cell adds bit 0, which the mask holds anyway
        for (const std::uint8_t j : Einheit[static_cast<std::size_t>(u)]) m |= 1u << ziffer_[j];
        maske_[u] = static_cast<i16>(m);
        const auto p = static_cast<std::uint16_t>(1u << l.Stelle[k]);
        leer_[u] = neu == 0 ? static_cast<std::uint16_t>(leer_[u] | p) : leer_[u];
        EinheitNachtragen(u);
    }
    KandidatenSetzen(i, Berechnet(i));
    for (const std::uint8_t j : Nachbarn[i]) KandidatenSetzen(j, Berechnet(j));
}

void Brett::AusschlussSetzen(int i, i16 Maske) {
    aus_[i] = static_cast<i16>(Maske & Ziffernbits);  // bits outside 1..9 are no digits
    KandidatenSetzen(i, Berechnet(i));
}

void Brett::Übernehmen(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    caption_ = Captions;
    aus_ = Ausschlüsse;
    for (i16& m : aus_) m = static_cast<i16>(m & Ziffernbits);
    caption_[0] = {};
    aus_[0] = 0;
    Neuaufbau();
}

namespace {

// Every cell's candidates from the unit masks, into kand and zeilen, unrolled: a cell's three
// units and its place in zeilen are constants.
template <std::size_t... I>
[[gnu::always_inline]] inline void KandidatenRechnen(i16* kand, i16* zeilen, const i16* maske, const i16* aus,
                                                     const std::uint8_t* ziffer, std::index_sequence<I...>) {
    ((zeilen[Zeilenplatz[I + 1]] = kand[I + 1] =
          static_cast<i16>((Alle & ~(maske[Lage[I + 1].Einheit[0]] | maske[Lage[I + 1].Einheit[1]] | maske[Lage[I + 1].Einheit[2]])) &
                           (aus[I + 1] ^ Alle) & -static_cast<int>(ziffer[I + 1] == 0))),
     ...);
}

// The units that miss exactly one digit and have an empty cell, from the units' masks and empty
// cells.
inline std::uint32_t LetzteRechnen(const i16* maske, const std::uint16_t* leer) {
    std::uint32_t z = 0;
    for (int u = 0; u < 27; ++u)
        z |= static_cast<std::uint32_t>(Einer[static_cast<std::uint16_t>(maske[u]) & 1023u] & static_cast<unsigned>(leer[u] != 0)) << u;
    return z;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
// Both with AVX2: the candidates a row of cells at a time (the nine cells of row r from
// kand + 9 r + 1 on, the lanes after them 0 until the next row writes them again), then the
// view of the rows from them; the units 16 at a time. The tables are read from copies padded
// to whole rows.
[[ZAHLINO_AVX2]] void KandidatenAvx2(i16* kand, i16* zeilen, const i16* maske, const i16* aus, const std::uint8_t* ziffer) {
    alignas(32) i16 Aus[112] = {};
    alignas(16) std::uint8_t Ziffern[112] = {};
    std::memcpy(Aus, aus, 82 * sizeof(i16));
    std::memcpy(Ziffern, ziffer, 82);
    const __m256i A = _mm256_set1_epi16(Alle);
    const __m256i Neun = _mm256_setr_epi16(-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0);
    const __m256i Null = _mm256_setzero_si256();
    const __m256i Spalten = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(maske + EinheitVon(Einheitsart::Spalte, 1)));
    for (int B = 0; B < 3; ++B) {
        const i16* m = maske + EinheitVon(Einheitsart::Block, 3 * B + 1);
        const __m256i SB = _mm256_or_si256(Spalten, _mm256_setr_epi16(m[0], m[0], m[0], m[1], m[1], m[1], m[2], m[2], m[2], 0, 0, 0, 0, 0, 0, 0));
        for (int j = 0; j < 3; ++j) {
            const int r = 3 * B + j;
            const __m256i G = _mm256_or_si256(SB, _mm256_set1_epi16(maske[EinheitVon(Einheitsart::Zeile, r + 1)]));
            const __m256i z = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Ziffern + 9 * r + 1)));
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Aus + 9 * r + 1));
            __m256i k = _mm256_and_si256(_mm256_andnot_si256(G, A), _mm256_andnot_si256(a, A));
            k = _mm256_and_si256(k, _mm256_and_si256(_mm256_cmpeq_epi16(z, Null), Neun));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(kand + 9 * r + 1), k);
        }
    }
    Umordnen<Zeilenplatz>(zeilen, kand, std::make_index_sequence<81>{});
}
[[ZAHLINO_AVX2]] std::uint32_t LetzteAvx2(const i16* maske, const std::uint16_t* leer) {
    alignas(32) i16 M[32] = {};
    alignas(32) std::uint16_t L[32] = {};
    std::memcpy(M, maske, 27 * sizeof(i16));
    std::memcpy(L, leer, 27 * sizeof(std::uint16_t));
    const __m256i D = _mm256_set1_epi16(Ziffernbits);
    const __m256i Null = _mm256_setzero_si256();
    const __m256i Eins = _mm256_set1_epi16(1);
    __m256i ja[2];
    for (int h = 0; h < 2; ++h) {
        const __m256i f = _mm256_andnot_si256(_mm256_load_si256(reinterpret_cast<const __m256i*>(M + 16 * h)), D);
        const __m256i g = _mm256_and_si256(f, _mm256_sub_epi16(f, Eins));
        const __m256i le = _mm256_load_si256(reinterpret_cast<const __m256i*>(L + 16 * h));
        // f not 0, f one bit, le not 0
        ja[h] = _mm256_andnot_si256(_mm256_or_si256(_mm256_cmpeq_epi16(f, Null), _mm256_cmpeq_epi16(le, Null)),
                                    _mm256_cmpeq_epi16(g, Null));
    }
    const __m256i p = _mm256_packs_epi16(ja[0], ja[1]);
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(p, 0xD8))) & 0x7FFFFFFu;
}
#endif

}  // namespace

void Brett::Neuaufbau() {
    // The units start empty; each cell with a digit joins its three units. The digits are read
    // first without a branch, then only the cells holding one are visited.
    maske_.fill(1);
    leer_.fill(0x1FF);
    std::uint64_t w0 = 0, w1 = 0;  // the empty cells 1..64 and 65..81
    for (int i = 1; i <= 64; ++i) {
        const int d = caption_[i].ZifferWert();
        ziffer_[i] = static_cast<std::uint8_t>(d);
        w0 |= static_cast<std::uint64_t>(d == 0) << (i - 1);
    }
    for (int i = 65; i <= 81; ++i) {
        const int d = caption_[i].ZifferWert();
        ziffer_[i] = static_cast<std::uint8_t>(d);
        w1 |= static_cast<std::uint64_t>(d == 0) << (i - 65);
    }
    leerfelder_.w[0] = w0;
    leerfelder_.w[1] = w1;
    const auto Dazu = [&](int i) __attribute__((always_inline)) {
        const auto d = static_cast<std::uint16_t>(Bit[ziffer_[i]]);
        const Zellenlage& l = Lage[i];
        maske_[l.Einheit[0]] = static_cast<i16>(maske_[l.Einheit[0]] | d);
        maske_[l.Einheit[1]] = static_cast<i16>(maske_[l.Einheit[1]] | d);
        maske_[l.Einheit[2]] = static_cast<i16>(maske_[l.Einheit[2]] | d);
        leer_[l.Einheit[0]] = static_cast<std::uint16_t>(leer_[l.Einheit[0]] & ~(1u << l.Stelle[0]));
        leer_[l.Einheit[1]] = static_cast<std::uint16_t>(leer_[l.Einheit[1]] & ~(1u << l.Stelle[1]));
        leer_[l.Einheit[2]] = static_cast<std::uint16_t>(leer_[l.Einheit[2]] & ~(1u << l.Stelle[2]));
    };
    for (std::uint64_t b = ~w0; b != 0; b &= b - 1) Dazu(std::countr_zero(b) + 1);
    for (std::uint64_t b = ~w1 & ((std::uint64_t{1} << 17) - 1); b != 0; b &= b - 1) Dazu(std::countr_zero(b) + 65);
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
    if (MitAvx2) {
        letzte_ = LetzteAvx2(maske_.data(), leer_.data());
        KandidatenAvx2(kand_.data(), zeilen_.data(), maske_.data(), aus_.data(), ziffer_.data());
    } else
#endif
    {
        letzte_ = LetzteRechnen(maske_.data(), leer_.data());
        KandidatenRechnen(kand_.data(), zeilen_.data(), maske_.data(), aus_.data(), ziffer_.data(), std::make_index_sequence<81>{});
    }
    // The box view is copied from kand_ when it is first read.
    querVeraltet_ = true;
}

Brett Brett::Neuaufbau(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse) {
    Brett b;
    b.Übernehmen(Captions, Ausschlüsse);
    return b;
}

bool Brett::operator==(const Brett& b) const {
    QuerNachtragen();
    b.QuerNachtragen();
    return caption_ == b.caption_ && aus_ == b.aus_ && ziffer_ == b.ziffer_ && kand_ == b.kand_ &&
           maske_ == b.maske_ && leer_ == b.leer_ && zeilen_ == b.zeilen_ && quer_ == b.quer_ &&
           letzte_ == b.letzte_ && leerfelder_ == b.leerfelder_;
}

bool Brett::Stimmig() const { return *this == Neuaufbau(caption_, aus_); }

}  // namespace zahlino
