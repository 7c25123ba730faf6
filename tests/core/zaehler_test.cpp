// The counter's copies for each instruction set against each other, against known answers and
// against the ordered search of LösungenSuchen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/tabellen.h"
#include "model/ziffern.h"
#include "solver/loeser.h"
#include "solver/zaehler.h"
#include "hilfe.h"

namespace zahlino {
namespace {

using zähler::Befehlssatz;

std::string Name(Befehlssatz b) {
    switch (b) {
    case Befehlssatz::Avx2: return "avx2";
    case Befehlssatz::Avx512: return "avx512";
    default: return "schlicht";
    }
}

// The copies this machine can run; the baseline always.
std::vector<Befehlssatz> Wege() {
    std::vector<Befehlssatz> w;
    for (const Befehlssatz b : {Befehlssatz::Schlicht, Befehlssatz::Avx2, Befehlssatz::Avx512})
        if (zähler::Vorhanden(b)) w.push_back(b);
    return w;
}

Ziffern81 Ziffern(const std::string& s) { return ZiffernAus(s.c_str()); }

std::string Text(const std::uint8_t* z) {
    std::string s(81, '0');
    for (int c = 0; c < 81; ++c) s[static_cast<std::size_t>(c)] = static_cast<char>('0' + z[c]);
    return s;
}

bool GültigeLösung(const std::uint8_t* g, const Ziffern81& r) {
    for (int u = 0; u < 27; ++u) {
        unsigned m = 0;
        for (int p = 0; p < 9; ++p) m |= 1u << g[Einheit[u][p] - 1];
        if (m != 0x3FEu) return false;
    }
    for (std::size_t c = 0; c < 81; ++c)
        if (r[c] >= 1 && r[c] <= 9 && r[c] != g[c]) return false;
    return true;
}

std::string Geändert(std::string s, std::initializer_list<std::pair<int, char>> Zellen) {
    for (const auto& [Feld, z] : Zellen) s[static_cast<std::size_t>(Feld - 1)] = z;
    return s;
}

const std::string Klassiker =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string KlassikerLösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// 17 givens, solved only by guessing.
const std::string Siebzehn =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
const std::string SiebzehnLösung =
    "693784512487512936125963874932651487568247391741398625319475268856129743274836159";

struct Fall {
    std::string Name, Rätsel;
    int Grenze, Anzahl;
    std::string Lösung;  // when the solution is unique
};

// Each copy on a table of puzzles: the count up to the limit, the unique solution, a valid one
// otherwise, and cells outside 1..9 taken as empty.
TEST(Zähler, JederBefehlssatzKenntDieAntworten) {
    const std::string Rechteck = Geändert(KlassikerLösung, {{33, '0'}, {36, '0'}, {42, '0'}, {45, '0'}});
    const std::vector<Fall> Fälle{
        {"eindeutig", Klassiker, 2, 1, KlassikerLösung},
        {"eindeutig, Grenze 1", Klassiker, 1, 1, KlassikerLösung},
        {"17 Vorgaben", Siebzehn, 2, 1, SiebzehnLösung},
        {"volles Gitter", KlassikerLösung, 2, 1, KlassikerLösung},
        {"zwei Lösungen", Rechteck, 2, 2, ""},
        {"zwei Lösungen, Grenze 9", Rechteck, 9, 2, ""},
        {"leeres Gitter", std::string(81, '0'), 2, 2, ""},
        {"leeres Gitter, Grenze 1", std::string(81, '0'), 1, 1, ""},
        {"leeres Gitter, Grenze 50", std::string(81, '0'), 50, 50, ""},
        {"16 Vorgaben", Geändert(Siebzehn, {{8, '0'}}), 2, 2, ""},
        {"doppelt in Zeile", Geändert(Klassiker, {{3, '7'}}), 2, 0, ""},
        {"doppelt in Spalte", Geändert(Klassiker, {{3, '8'}}), 2, 0, ""},
        {"doppelt im Block", Geändert(Klassiker, {{3, '9'}}), 2, 0, ""},
        {"volles ungültiges Gitter", Geändert(KlassikerLösung, {{1, '3'}, {2, '5'}}), 2, 0, ""},
        {"Feld ohne Ziffer", "123456780000000009" + std::string(63, '0'), 2, 0, ""},
        {"unlösbar ohne Widerspruch", Geändert(Klassiker, {{3, '1'}}), 2, 0, ""},
        // Two 9s of the same column in different bands, the rest empty.
        {"doppelt über Bänder", Geändert(std::string(81, '0'), {{5, '9'}, {77, '9'}}), 2, 0, ""},
    };
    for (const Befehlssatz w : Wege()) {
        for (const auto& f : Fälle) {
            SCOPED_TRACE(Name(w) + ": " + f.Name);
            const Ziffern81 r = Ziffern(f.Rätsel);
            std::uint8_t l[81] = {};
            EXPECT_EQ(zähler::Zählen(w, r.data(), f.Grenze, l), f.Anzahl);
            EXPECT_EQ(zähler::Zählen(w, r.data(), f.Grenze, nullptr), f.Anzahl);
            if (!f.Lösung.empty()) {
                EXPECT_EQ(Text(l), f.Lösung);
            } else if (f.Anzahl > 0) {
                EXPECT_TRUE(GültigeLösung(l, r)) << Text(l);
            }
        }
        // Digits outside 1..9 are empty cells, as for the ordered search.
        Ziffern81 r = Ziffern(Klassiker);
        r[2] = 10;
        r[3] = 255;
        std::uint8_t l[81] = {};
        EXPECT_EQ(zähler::Zählen(w, r.data(), 2, l), 1) << Name(w);
        EXPECT_EQ(Text(l), KlassikerLösung) << Name(w);
    }
}

// Every puzzle of both samples, and from each one with givens taken away (several solutions)
// and one with a given changed (mostly none): every copy gives the count of the baseline and
// of LösungenSuchen, and the same solution where it is unique.
TEST(Zähler, AlleBefehlssätzeGebenDasselbe) {
    std::vector<std::string> Rätsel = test::Daten("sample_solutions.txt");
    for (const std::string& r : test::Daten("gemischt.txt")) Rätsel.push_back(r);
    ASSERT_GE(Rätsel.size(), 140u);
    std::vector<std::string> Alle;
    for (std::size_t k = 0; k < Rätsel.size(); ++k) {
        const std::string& s = Rätsel[k];
        Alle.push_back(s);
        std::string weniger = s, anders = s;
        int weg = 0;
        for (std::size_t c = k % 7; c < 81 && weg < 3; c += 11)
            if (weniger[c] != '0' && weniger[c] != '.') {
                weniger[c] = '0';
                ++weg;
            }
        Alle.push_back(weniger);
        for (std::size_t c = k % 5; c < 81; ++c)
            if (anders[c] >= '1' && anders[c] <= '9') {
                anders[c] = static_cast<char>('1' + (anders[c] - '1' + 1 + static_cast<int>(k % 8)) % 9);
                break;
            }
        Alle.push_back(anders);
    }
    int Je[3] = {};
    for (const std::string& s : Alle) {
        SCOPED_TRACE(s);
        const Ziffern81 r = Ziffern(s);
        for (const int Grenze : {1, 2, 3}) {
            std::uint8_t Basis[81] = {};
            const int n = zähler::Zählen(Befehlssatz::Schlicht, r.data(), Grenze, Basis);
            if (Grenze == 2) {
                ++Je[n];
                EXPECT_EQ(LösungenSuchen(r, 2).Anzahl, n);
            }
            if (n > 0) {
                EXPECT_TRUE(GültigeLösung(Basis, r)) << Text(Basis);
            }
            for (const Befehlssatz w : Wege()) {
                std::uint8_t l[81] = {};
                EXPECT_EQ(zähler::Zählen(w, r.data(), Grenze, l), n) << Name(w) << " limit " << Grenze;
                if (n == 1 && Grenze > 1) {
                    EXPECT_EQ(Text(l), Text(Basis)) << Name(w);
                }
            }
        }
    }
    // All three answers are among them.
    EXPECT_GT(Je[0], 20);
    EXPECT_GT(Je[1], 100);
    EXPECT_GT(Je[2], 20);
}

// Several solutions come back in the fixed order of the cell search, the same as before the
// counter: the first two of the empty grid and of the rectangle.
TEST(Zähler, MehrereLösungenInDerFestenReihenfolge) {
    const Lösungen leer = LösungenSuchen(Ziffern81{}, 2);
    ASSERT_EQ(leer.Anzahl, 2);
    std::uint8_t a[81], b[81];
    for (int c = 0; c < 81; ++c) {
        a[c] = leer.Gitter[0][static_cast<std::size_t>(c)];
        b[c] = leer.Gitter[1][static_cast<std::size_t>(c)];
    }
    EXPECT_EQ(Text(a), "123456789456789123789123456231674895875912364694538217317265948542897631968341572");
    EXPECT_EQ(Text(b), "123456789456789123789123456231674895875912364694538217317265948548391672962847531");
    const Lösungen eins = LösungenSuchen(Ziffern81{}, 1);
    EXPECT_EQ(eins.Anzahl, 1);
    EXPECT_EQ(eins.Gitter[0], leer.Gitter[0]);
}

}  // namespace
}  // namespace zahlino
