// The complete solver, the rating by the program's own chain, and the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/formular.h"
#include "solver/bewertung.h"
#include "solver/entfernen.h"
#include "solver/erzeuger.h"
#include "solver/loeser.h"
#include "hilfe.h"

namespace zahlino {
namespace {

std::string Text(const Ziffern81& z) {
    char s[81];
    ZiffernSchreiben(z, s);
    return std::string(s, 81);
}

Ziffern81 Ziffern(const std::string& s) { return ZiffernAus(s.c_str()); }

// A full grid that keeps every rule of the puzzle and every given of r.
bool GültigeLösung(const Ziffern81& g, const Ziffern81& r) {
    for (int u = 0; u < 27; ++u) {
        unsigned m = 0;
        for (int p = 0; p < 9; ++p) m |= 1u << g[Einheit[u][p] - 1];
        if (m != 0x3FEu) return false;
    }
    for (std::size_t c = 0; c < 81; ++c)
        if (r[c] != 0 && r[c] != g[c]) return false;
    return true;
}

// The count the plain way: every empty cell in order, every digit that fits, up to the limit.
int SchlichtWeiter(Ziffern81& r, int Grenze, int ab) {
    while (ab < 81 && r[static_cast<std::size_t>(ab)] != 0) ++ab;
    if (ab == 81) return 1;
    int n = 0;
    for (std::uint8_t d = 1; d <= 9 && n < Grenze; ++d) {
        bool passt = true;
        for (int u = 0; u < 27 && passt; ++u) {
            bool drin = false;
            for (int p = 0; p < 9; ++p) drin |= Einheit[u][p] - 1 == ab;
            if (!drin) continue;
            for (int p = 0; p < 9; ++p) passt &= r[static_cast<std::size_t>(Einheit[u][p] - 1)] != d;
        }
        if (!passt) continue;
        r[static_cast<std::size_t>(ab)] = d;
        n += SchlichtWeiter(r, Grenze - n, ab + 1);
        r[static_cast<std::size_t>(ab)] = 0;
    }
    return n;
}

int SchlichtZählen(Ziffern81 r, int Grenze) {
    for (int u = 0; u < 27; ++u) {
        unsigned m = 0;
        for (int p = 0; p < 9; ++p) {
            const unsigned b = 1u << r[static_cast<std::size_t>(Einheit[u][p] - 1)];
            if (b != 1 && (m & b)) return 0;
            m |= b;
        }
    }
    return SchlichtWeiter(r, Grenze, 0);
}

const std::string Klassiker =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string KlassikerLösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string Geändert(std::string s, std::initializer_list<std::pair<int, char>> Zellen) {
    for (const auto& [Feld, z] : Zellen) s[static_cast<std::size_t>(Feld - 1)] = z;
    return s;
}

// ---- the count ----------------------------------------------------------------------------------

TEST(Löser, ZähltBisZurGrenze) {
    struct Fall {
        std::string Name, Rätsel;
        int Grenze, Anzahl;
        std::string Grund;
    };
    // The solution without the four corners of a rectangle over two boxes that holds 1 3 / 3 1:
    // the corners can be swapped, so exactly two solutions.
    const std::string Rechteck = Geändert(KlassikerLösung, {{33, '0'}, {36, '0'}, {42, '0'}, {45, '0'}});
    // The full solution with two cells of row 1 swapped: its columns clash.
    const std::string Vertauscht = Geändert(KlassikerLösung, {{1, '3'}, {2, '5'}});
    const std::vector<Fall> Fälle{
        {"eindeutig", Klassiker, 2, 1, ""},
        {"zwei Lösungen", Rechteck, 2, 2, ""},
        {"zwei Lösungen, Grenze 5", Rechteck, 5, 2, ""},
        {"viele, Grenze 7", Geändert(std::string(81, '0'), {{1, '1'}, {41, '5'}}), 7, 7, ""},
        {"leeres Gitter", std::string(81, '0'), 2, 2, ""},
        {"leeres Gitter, Grenze 1", std::string(81, '0'), 1, 1, ""},
        {"volles gültiges Gitter", KlassikerLösung, 2, 1, ""},
        {"volles ungültiges Gitter", Vertauscht, 2, 0, "Ziffer 3 doppelt in Spalte 1"},
        {"doppelt in Zeile", Geändert(Klassiker, {{3, '7'}}), 2, 0, "Ziffer 7 doppelt in Zeile 1"},
        {"doppelt in Spalte", Geändert(Klassiker, {{3, '8'}}), 2, 0, "Ziffer 8 doppelt in Spalte 3"},
        {"doppelt im Block", Geändert(Klassiker, {{3, '9'}}), 2, 0, "Ziffer 9 doppelt in Block 1"},
        // Row 1 holds 1..8, and the 9 its last cell needs stands in column 9 below.
        {"Feld ohne Ziffer", "123456780000000009" + std::string(63, '0'), 2, 0,
         "keine Ziffer passt in Zeile 1, Spalte 9"},
        // A 1 that fits where it stands but leaves no solution.
        {"unlösbar ohne Widerspruch", Geändert(Klassiker, {{3, '1'}}), 2, 0, ""},
    };
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Name);
        const Ziffern81 r = Ziffern(f.Rätsel);
        const Lösungen l = LösungenSuchen(r, f.Grenze);
        EXPECT_EQ(l.Anzahl, f.Anzahl);
        EXPECT_EQ(Zählen(r, f.Grenze), f.Anzahl);
        EXPECT_EQ(SchlichtZählen(r, f.Grenze), f.Anzahl);
        EXPECT_EQ(Widerspruchstext(l.Grund), f.Grund);
        for (int k = 0; k < std::min(l.Anzahl, 2); ++k)
            EXPECT_TRUE(GültigeLösung(l.Gitter[static_cast<std::size_t>(k)], r)) << Text(l.Gitter[static_cast<std::size_t>(k)]);
        if (l.Anzahl >= 2) {
            EXPECT_NE(l.Gitter[0], l.Gitter[1]);
        }
    }
    EXPECT_EQ(Text(LösungenSuchen(Ziffern(Klassiker)).Gitter[0]), KlassikerLösung);
    const Lösungen zwei = LösungenSuchen(Ziffern(Rechteck));
    EXPECT_EQ(std::set<std::string>({Text(zwei.Gitter[0]), Text(zwei.Gitter[1])}),
              std::set<std::string>({KlassikerLösung, Geändert(KlassikerLösung, {{33, '3'}, {36, '1'}, {42, '1'}, {45, '3'}})}));
}

// Every puzzle of the sample with its known solution: exactly that one.
TEST(Löser, BekannteLösungenDerProbe) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    ASSERT_TRUE(ein) << "sample_solutions.txt";
    std::string Aufgabe, Lösung;
    int Gelesen = 0;
    while (ein >> Aufgabe >> Lösung) {
        ++Gelesen;
        SCOPED_TRACE(Aufgabe);
        const Lösungen l = LösungenSuchen(Ziffern(Aufgabe));
        ASSERT_EQ(l.Anzahl, 1);
        EXPECT_EQ(Text(l.Gitter[0]), Lösung);
    }
    EXPECT_GE(Gelesen, 40);
}

// ---- the rating ---------------------------------------------------------------------------------

TEST(Bewertung, BekannteRätselJeStufe) {
    struct Fall {
        std::string Rätsel;
        Stufe stufe;
        int Schwerste, Schritte;
    };
    const std::vector<Fall> Fälle{
        {Klassiker, Stufe::Leicht, 4, 52},
        {"050070100016002008800000000008000400004508000091700053040000009000050607700006010", Stufe::Leicht, 7, 56},
        {"002031000800000370000040052000000035307000009006007000000009000590410000600020000", Stufe::Mittel, 9, 67},
        {"000000000000897065200405008000000070000904502000250800002080901078500004090000000", Stufe::Mittel, 17, 62},
        {"800600007406000008000300000000100005085070100090040000072000301000000700300060042", Stufe::Schwer, 18, 71},
        {"340020000080900260070000000100200009090308605000000000206009004000040900000000050", Stufe::SehrSchwer, 8, 40},
        {"000700005280900010000320000100000000006000040098000507050040081000001309302000000", Stufe::Extrem, 16, 23},
        {KlassikerLösung, Stufe::Leicht, 0, 1},
        {std::string(81, '0'), Stufe::Mehrdeutig, 0, 1},
        // Row 1 holds 1..8: rule 1 places nothing, it refuses the 9.
        {"123456780000000009" + std::string(63, '0'), Stufe::Unlösbar, 0, 1},
    };
    Bewerter b;
    for (const auto& f : Fälle) {
        SCOPED_TRACE(f.Rätsel);
        const Bewertung w = b.Bewerten(Ziffern(f.Rätsel));
        EXPECT_EQ(Stufenname(w.stufe), Stufenname(f.stufe));
        EXPECT_EQ(w.Schwerste, f.Schwerste);
        EXPECT_EQ(w.Schritte, f.Schritte);
    }
}

// The rating the long way: the trace on a board of its own, and where it stops short, a fresh
// board and "rekursiv suchen" as solve runs it.
Stufe StufeAufNeuenBrettern(const Ziffern81& r) {
    Formular f;
    f.Starten(AlsZahlen(r));
    int Schwerste = 0;
    for (int n = 0; n < 2000; ++n) {
        const Schritt s = f.cmdLösen_Click();
        if (s.Art == Wirkung::Keine || s.Art == Wirkung::Abgelehnt) break;
        Schwerste = std::max<int>(Schwerste, s.Regel);
    }
    if (f.gelöst()) return Schwerste <= 7 ? Stufe::Leicht : Schwerste <= 17 ? Stufe::Mittel : Stufe::Schwer;
    Formular g;
    g.Starten(AlsZahlen(r));
    g.cmdRekursiv_Click();
    return g.gelöst() ? Stufe::SehrSchwer : Stufe::Extrem;
}

// The rater's search starts from the board where the trace's run to stuck stopped: the same
// level as fresh boards give, for every puzzle of both samples, rated one after another on one
// rater with ambiguous and unsolvable puzzles in between (whose traces keep no such board).
TEST(Bewertung, DieSucheBeginntWoDieSpurStockt) {
    std::vector<std::string> Rätsel = test::Daten("sample_solutions.txt");
    for (const std::string& r : test::Daten("gemischt.txt")) Rätsel.push_back(r);
    ASSERT_GE(Rätsel.size(), 140u);
    const std::string Leer(81, '0'), Widerspruch = "123456780000000009" + std::string(63, '0');
    Bewerter b;
    std::array<int, 7> Je{};
    for (std::size_t k = 0; k < Rätsel.size(); ++k) {
        SCOPED_TRACE(Rätsel[k]);
        const Stufe Erwartet = StufeAufNeuenBrettern(Ziffern(Rätsel[k]));
        ++Je[static_cast<std::size_t>(Erwartet)];
        EXPECT_EQ(Stufenname(b.Bewerten(Ziffern(Rätsel[k])).stufe), Stufenname(Erwartet));
        EXPECT_EQ(Stufenname(b.KetteBewerten(Ziffern(Rätsel[k])).stufe), Stufenname(Erwartet));
        if (k % 3 == 0) {
            EXPECT_EQ(b.Bewerten(Ziffern(k % 2 ? Leer : Widerspruch)).stufe, k % 2 ? Stufe::Mehrdeutig : Stufe::Unlösbar);
        }
    }
    // Both ends of the search are among them.
    EXPECT_GT(Je[static_cast<std::size_t>(Stufe::SehrSchwer)], 10);
    EXPECT_GT(Je[static_cast<std::size_t>(Stufe::Extrem)], 3);
}

TEST(Bewertung, NamenDerStufen) {
    for (const std::string_view n : {"leicht", "mittel", "schwer", "sehr-schwer", "extrem"}) {
        Stufe s = Stufe::Unlösbar;
        ASSERT_TRUE(StufeLesen(n, s)) << n;
        EXPECT_EQ(Stufenname(s), n);
    }
    Stufe s;
    for (const std::string_view n : {"mehrdeutig", "unlösbar", "Leicht", "", "sehr schwer"})
        EXPECT_FALSE(StufeLesen(n, s)) << n;
}

// ---- the generator ------------------------------------------------------------------------------

int Vorgaben(const Ziffern81& r) {
    int n = 0;
    for (const auto d : r) n += d != 0;
    return n;
}

// Unique, minimal (no given, or symmetric pair of givens, can go), symmetric, at its level.
void ErwarteGutesRätsel(const Ziffern81& r, Symmetrie s, Stufe Ziel, Bewerter& b) {
    SCOPED_TRACE(Text(r));
    ASSERT_EQ(Zählen(r, 2), 1);
    EXPECT_EQ(Stufenname(b.Bewerten(r).stufe), Stufenname(Ziel));
    for (std::size_t c = 0; c < 81; ++c) {
        std::size_t p = c;
        if (s == Symmetrie::Drehung180) p = 80 - c;
        if (s == Symmetrie::Spiegel) p = c / 9 * 9 + 8 - c % 9;
        EXPECT_EQ(r[c] != 0, r[p] != 0) << "cell " << c + 1 << " and " << p + 1;
        if (r[c] == 0) continue;
        Ziffern81 o = r;
        o[c] = 0;
        o[p] = 0;
        EXPECT_EQ(Zählen(o, 2), 2) << "given " << c + 1 << " can go";
    }
}

TEST(Erzeuger, EindeutigMinimalAufDerStufe) {
    Bewerter b;
    struct Fall {
        Stufe Ziel;
        Symmetrie s;
    };
    const std::vector<Fall> Fälle{{Stufe::Leicht, Symmetrie::Keine},       {Stufe::Mittel, Symmetrie::Keine},
                                  {Stufe::Schwer, Symmetrie::Keine},       {Stufe::SehrSchwer, Symmetrie::Keine},
                                  {Stufe::Extrem, Symmetrie::Keine},       {Stufe::Mittel, Symmetrie::Drehung180},
                                  {Stufe::Leicht, Symmetrie::Spiegel},     {Stufe::SehrSchwer, Symmetrie::Drehung180},
                                  {Stufe::Schwer, Symmetrie::Drehung180},  {Stufe::Schwer, Symmetrie::Spiegel}};
    for (const auto& f : Fälle) {
        SCOPED_TRACE(std::string(Stufenname(f.Ziel)) + " " + std::string(Symmetriename(f.s)));
        for (std::uint64_t k = 0; k < 2; ++k) {
            const Erzeugnis e = Erzeugen(b, f.Ziel, f.s, 20261222, k);
            EXPECT_GE(e.Versuche, 1);
            EXPECT_EQ(e.Wertung.stufe, f.Ziel);
            ErwarteGutesRätsel(e.Rätsel, f.s, f.Ziel, b);
        }
    }
}

Ziffern81 Ziffern(std::string_view t) {
    Ziffern81 r{};
    for (std::size_t i = 0; i < 81; ++i) r[i] = static_cast<std::uint8_t>(t[i] - '0');
    return r;
}

// The removal test against the count, on every step of taking a full grid apart (single cells
// and the pairs of both symmetries, early steps with many givens and late ones near a minimal
// puzzle alike); and the class of the step rules against the rater's level on every unique
// puzzle met on the way. A cell filled by singles leaves the class as it was.
TEST(Erzeuger, EntfernenUndRegelklasseWieZählenUndBewerter) {
    Bewerter b;
    for (const Symmetrie s : {Symmetrie::Keine, Symmetrie::Drehung180, Symmetrie::Spiegel})
        for (std::uint64_t k = 0; k < 6; ++k) {
            Zufall z(Rätselkeim(99, k));
            const Ziffern81 l = ZufallsGitter(z);
            Ziffern81 r = l;
            Orbitprüfung Schritte(r, l);
            int Klasse = 0;
            for (int i = 0; i < 81; ++i) {
                const int a = static_cast<int>((static_cast<std::uint64_t>(i) * 37 + k * 11) % 81);
                const int p = s == Symmetrie::Drehung180 ? 80 - a : s == Symmetrie::Spiegel ? a / 9 * 9 + 8 - a % 9 : a;
                const auto ua = static_cast<std::size_t>(a);
                if (r[ua] == 0) continue;
                Ziffern81 o = r;
                o[ua] = 0;
                o[static_cast<std::size_t>(p)] = 0;
                const bool Eindeutig = Zählen(o, 2) == 1;
                ASSERT_EQ(Entfernbar(r, l, a, p), Eindeutig) << Text(r) << " cells " << a << ", " << p;
                const Entfernung e = Entfernen(r, l, a, p, 3);
                EXPECT_TRUE(e == Entfernung::Offen || (e == Entfernung::Ja) == Eindeutig) << Text(r) << " " << a;
                const int c = Regelklasse(o);
                EXPECT_EQ(Regelklasse(o, a, p, Klasse), c) << Text(o) << " " << a;
                if (c < 3) {
                    EXPECT_TRUE(Eindeutig) << Text(o) << ": the rules solve it, so it is unique";
                }
                if (a == p && SofortEinzeln(o, a, l[ua])) {
                    EXPECT_EQ(c, Klasse) << Text(o) << " " << a;
                }
                // The steering's tests from the kept candidates: the same answers as the plain
                // ones, from a puzzle emptied step by step as from one built anew.
                bool Sofort = SofortEinzeln(o, a, l[ua]);
                if (Sofort && a != p) {
                    Ziffern81 m = o;
                    m[ua] = l[ua];
                    Sofort = SofortEinzeln(m, p, l[static_cast<std::size_t>(p)]);
                }
                const Orbitprüfung Frisch(r, l);
                for (const Orbitprüfung* P : {static_cast<const Orbitprüfung*>(&Schritte), &Frisch}) {
                    EXPECT_EQ(P->Sofort(a, p), Sofort) << Text(r) << " cells " << a << ", " << p;
                    for (const long Budget : {3L, 20L}) {
                        const int Erwartet = Entfernen(r, l, a, p, Budget) == Entfernung::Nein ? -1 : Regelklasse(o, a, p, Klasse);
                        EXPECT_EQ(P->Klasse(a, p, Klasse, Budget), Erwartet) << Text(r) << " cells " << a << ", " << p;
                    }
                }
                if (!Eindeutig) continue;
                EXPECT_EQ(c, std::min(static_cast<int>(b.KetteBewerten(o).stufe), 3)) << Text(o);
                EXPECT_GE(c, Klasse) << Text(o) << ": fewer givens, never easier";
                r = o;
                Schritte.Leeren(a, p);
                Klasse = c;
            }
        }
    // A grid the givens do not agree with: the plain answers all the same.
    {
        Zufall z(Rätselkeim(99, 0));
        const Ziffern81 l = ZufallsGitter(z);
        Ziffern81 Fremd = l, r = l;
        for (auto& d : Fremd) d = static_cast<std::uint8_t>(d % 9 + 1);
        for (int c = 0; c < 81; c += 2) r[static_cast<std::size_t>(c)] = 0;
        const Orbitprüfung P(r, Fremd);
        for (const int a : {1, 3, 41, 79}) {
            const int p = 80 - a;
            Ziffern81 o = r;
            o[static_cast<std::size_t>(a)] = 0;
            o[static_cast<std::size_t>(p)] = 0;
            const int Erwartet = Entfernen(r, Fremd, a, p, 20) == Entfernung::Nein ? -1 : Regelklasse(o, a, p, 0);
            EXPECT_EQ(P.Klasse(a, p, 0, 20), Erwartet) << a;
            bool Sofort = SofortEinzeln(o, a, r[static_cast<std::size_t>(a)]);
            if (Sofort) {
                o[static_cast<std::size_t>(a)] = r[static_cast<std::size_t>(a)];
                Sofort = SofortEinzeln(o, p, r[static_cast<std::size_t>(p)]);
            }
            EXPECT_EQ(P.Sofort(a, p), Sofort) << a;
        }
    }
    // One puzzle of each class, the X-wing's among them.
    const std::string_view Fälle[] = {
        "200000060007050800060040020400000000000080200000007140950300007080015400602800030",
        "508010060004000950001079004907002600000060500600004008830040000005000020000008000",
        "007000430001030000900700010400210009000904500000000040170020000800600005390070001",
        "200000060007050800060040020400000900000080200000007140900300007080015400600800030"};
    for (int c = 0; c < 4; ++c) {
        const Ziffern81 r = Ziffern(Fälle[c]);
        EXPECT_EQ(Regelklasse(r), c) << Fälle[c];
        EXPECT_EQ(std::min(static_cast<int>(b.Bewerten(r).stufe), 3), c) << Fälle[c];
    }
}

TEST(Erzeuger, DerKeimBestimmtDieRätsel) {
    Bewerter b, c;
    std::set<std::string> Alle;
    for (std::uint64_t k = 0; k < 4; ++k) {
        const Ziffern81 r = Erzeugen(b, Stufe::Mittel, Symmetrie::Keine, 5, k).Rätsel;
        // The same number of the same run on another rater, after other work: the same puzzle.
        (void)Erzeugen(c, Stufe::Leicht, Symmetrie::Keine, 99, k);
        EXPECT_EQ(Text(Erzeugen(c, Stufe::Mittel, Symmetrie::Keine, 5, k).Rätsel), Text(r));
        Alle.insert(Text(r));
        Alle.insert(Text(Erzeugen(b, Stufe::Mittel, Symmetrie::Keine, 6, k).Rätsel));
    }
    EXPECT_EQ(Alle.size(), 8u) << "another seed or number, another puzzle";
    // A random full grid is a solution of the empty grid, and another stream gives another.
    Zufall z1(1), z2(2);
    const Ziffern81 g1 = ZufallsGitter(z1), g2 = ZufallsGitter(z2);
    EXPECT_TRUE(GültigeLösung(g1, Ziffern81{}));
    EXPECT_TRUE(GültigeLösung(g2, Ziffern81{}));
    EXPECT_NE(g1, g2);
}

// A cancelled run and a level that no draw can have come back at once, with nothing drawn.
TEST(Erzeuger, AbbruchUndUnmöglicheStufeKehrenSofortZurück) {
    Bewerter b;
    std::atomic<bool> Abbruch{true};
    for (const Erzeugnis& e : {Erzeugen(b, Stufe::Schwer, Symmetrie::Keine, 1, 0, &Abbruch),
                               Erzeugen(b, Stufe::Mehrdeutig, Symmetrie::Keine, 1, 0),
                               Erzeugen(b, Stufe::Unlösbar, Symmetrie::Keine, 1, 0)}) {
        EXPECT_EQ(e.Versuche, 0);
        EXPECT_EQ(Vorgaben(e.Rätsel), 0);
    }
}

TEST(Erzeuger, NamenDerSymmetrien) {
    for (const std::string_view n : {"none", "rotate180", "mirror"}) {
        Symmetrie s = Symmetrie::Keine;
        ASSERT_TRUE(SymmetrieLesen(n, s)) << n;
        EXPECT_EQ(Symmetriename(s), n);
    }
    Symmetrie s;
    EXPECT_FALSE(SymmetrieLesen("rotate90", s));
}

}  // namespace
}  // namespace zahlino
