// The printed page's layout: the sheet's titles and solutions, and where the grids go on upright
// and lying pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/loeser.h"
#include "view/druckbild.h"

namespace zahlino {
namespace {

const char* const Klassiker = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

TEST(Druckbild, SheetHasThePuzzlesThenTheirSolutions) {
    const Ziffern81 r = ZiffernAus(Klassiker);
    const std::vector<Druckseite> s = RätselbogenDruck({r, r}, Stufe::SehrSchwer);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Titel, "");
    EXPECT_EQ(s[1].Titel, "Lösungen");
    ASSERT_EQ(s[0].Gitter.size(), 2u);
    EXPECT_EQ(s[0].Gitter[1].Titel, "Rätsel 2 – Stufe sehr schwer");
    EXPECT_EQ(s[1].Gitter[1].Titel, "Lösung 2");
    EXPECT_EQ(RätselbogenDruck({r}, Stufe::Leicht, Sprache::Englisch)[0].Gitter[0].Titel, "Puzzle 1 – level easy");
    const Ziffern81 l = LösungenSuchen(r, 1).Gitter[0];
    for (std::size_t i = 0; i < 81; ++i) {
        const Druckfeld& rf = s[0].Gitter[0].Felder[i];
        const Druckfeld& lf = s[1].Gitter[0].Felder[i];
        EXPECT_EQ(rf.Ziffer, r[i]);
        EXPECT_EQ(rf.Vorgabe, r[i] != 0);
        // The solution keeps the givens bold among its other digits.
        EXPECT_EQ(lf.Ziffer, l[i]);
        EXPECT_EQ(lf.Vorgabe, r[i] != 0);
        EXPECT_EQ(rf.Kandidaten | lf.Kandidaten, 0);
    }
}

// Every grid a square inside the page and below the heading, its title right above it, no two
// overlapping, in reading order; the columns as given.
TEST(Druckbild, GridsShareThePage) {
    const struct {
        int Anzahl;
        double Breite, Höhe;
        bool Kopf;
        int Spalten;
    } fälle[] = {
        {1, 595, 842, false, 1}, {2, 595, 842, true, 1}, {4, 595, 842, true, 2}, {6, 595, 842, false, 2},
        {2, 842, 595, false, 2}, {6, 842, 595, true, 3}, {4, 4800, 6800, false, 2},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::to_string(f.Anzahl) + " on " + std::to_string(f.Breite) + " x " + std::to_string(f.Höhe));
        Druckseite s;
        if (f.Kopf) s.Titel = "Lösungen";
        s.Gitter.resize(static_cast<std::size_t>(f.Anzahl));
        Anordnen(s, f.Breite, f.Höhe);
        EXPECT_EQ(s.Kopf.Höhe > 0, f.Kopf);
        double spalteEins = s.Gitter[0].Gitter.x;
        int spalten = 0;
        for (std::size_t k = 0; k < s.Gitter.size(); ++k) {
            const Druckrechteck& g = s.Gitter[k].Gitter;
            const Druckrechteck& t = s.Gitter[k].Titelzeile;
            EXPECT_DOUBLE_EQ(g.Breite, g.Höhe);
            EXPECT_GT(g.Breite, std::min(f.Breite, f.Höhe) / 4);
            EXPECT_GE(t.y, s.Kopf.Höhe);
            EXPECT_GE(g.x, 0);
            EXPECT_LE(g.x + g.Breite, f.Breite);
            EXPECT_LE(g.y + g.Höhe, f.Höhe);
            EXPECT_DOUBLE_EQ(t.y + t.Höhe, g.y);
            EXPECT_DOUBLE_EQ(t.x, g.x);
            EXPECT_GT(t.Höhe, 0);
            if (g.y == s.Gitter[0].Gitter.y) ++spalten;
            if (k > 0) {
                const Druckrechteck& v = s.Gitter[k - 1].Gitter;
                // Next to the one before in its row, or in the next row from the first column.
                EXPECT_TRUE((g.y == v.y && g.x >= v.x + v.Breite) || (g.y >= v.y + v.Höhe && g.x == spalteEins));
            }
        }
        EXPECT_EQ(spalten, f.Spalten);
    }
}

}  // namespace
}  // namespace zahlino
