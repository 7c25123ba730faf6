// Soundness on real puzzles with known unique solutions: tracing a puzzle step by step never
// places a digit against the solution and never strikes the solution's digit from a cell.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hilfe.h"

using namespace zahlino;
using namespace zahlino::test;

TEST(Soundness, TracesNeverContradictTheSolution) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    int Rätsel = 0;
    for (std::string Zeile; std::getline(ein, Zeile);) {
        std::istringstream z(Zeile);
        std::string p, l;
        if (!(z >> p >> l) || p.size() != 81 || l.size() != 81) continue;
        ++Rätsel;
        Formular f;
        Aufstellen(f, p);
        for (int n = 0; n < 2000; ++n) {
            const Schritt s = f.cmdLösen_Click();
            if (s.Regel == 0) break;
            ASSERT_NE(s.Art, Wirkung::Abgelehnt) << p;
            if (s.Art == Wirkung::Platziert) {
                ASSERT_EQ('0' + s.Wert, l[s.Ziel - 1]) << p << " step " << n + 1;
            }
            if (s.Art == Wirkung::Gestrichen) {
                ASSERT_EQ(s.Wert & Bit[l[s.Ziel - 1] - '0'], 0) << p << " step " << n + 1 << " R" << s.Regel;
            }
        }
        const std::string g = Gitter(f);
        for (int i = 0; i < 81; ++i) {
            if (g[i] != '0') {
                ASSERT_EQ(g[i], l[i]) << p;
            }
        }
    }
    EXPECT_GE(Rätsel, 20);
}
