// The engine's rules against the literal model of tests/core/referenz.h: on real puzzles and on
// grids disturbed by random exclusions, odd captions and conflicting digits, every step must pick
// the same rule, target and value with the same evidence, and leave the same digits, exclusion
// masks and Moeglich table.
#include <gtest/gtest.h>

#include <random>

#include "hilfe.h"
#include "referenz.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

void Übertrage(const Formular& f, referenz::Modell& m) {
    for (int i = 1; i <= 81; ++i) {
        m.Feld[i] = TextZiffer(f.lblFeld(i).Caption);
        m.Ausschluss[i] = f.Ausschluss(i);
        m.Moeglich[i] = f.Moeglich(i);
    }
}

// The evidence of the reference in the numbering of Beleg.
Beleg AlsBeleg(const referenz::Grund& g) {
    Beleg b;
    for (int k = 0; k < 4; ++k) {
        b.Einheiten[static_cast<std::size_t>(k)] =
            g.Einheiten[k] < 0 ? Beleg::KeineEinheit : static_cast<std::uint8_t>(g.Einheiten[k]);
        b.Felder[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(g.Felder[k]);
    }
    b.Ziffern = static_cast<i16>(g.Ziffern);
    return b;
}

::testing::AssertionResult GleicherSchritt(const Schritt& s, const referenz::Ergebnis& e) {
    if (s.Regel != e.Regel || s.Ziel != e.Ziel || s.Wert != e.Wert)
        return ::testing::AssertionFailure() << "engine: rule " << s.Regel << " cell " << s.Ziel << " value " << s.Wert
                                             << ", reference: rule " << e.Regel << " cell " << e.Ziel << " value "
                                             << e.Wert;
    if (s.Regel != 0 && !(s.Grund == AlsBeleg(e.g))) {
        const Beleg r = AlsBeleg(e.g);
        auto Zeige = [](const Beleg& b) {
            std::string t = "units";
            for (auto u : b.Einheiten) t += " " + std::to_string(u);
            t += ", cells";
            for (auto i : b.Felder) t += " " + std::to_string(i);
            return t + ", digits " + Ziffernliste(b.Ziffern);
        };
        return ::testing::AssertionFailure() << "rule " << s.Regel << " evidence: engine " << Zeige(s.Grund)
                                             << "; reference " << Zeige(r);
    }
    return ::testing::AssertionSuccess();
}

// Steps both models in lockstep until nothing changes; returns the number of steps compared.
int Vergleiche(Formular& f, int Grenze, const std::string& Name) {
    referenz::Modell m;
    Übertrage(f, m);
    const std::string Anfang = Bild(f);
    int n = 0;
    for (; n < Grenze; ++n) {
        const Schritt s = f.cmdLösen_Click();
        const referenz::Ergebnis e = m.Schritt();
        SCOPED_TRACE(Name + " step " + std::to_string(n + 1) + ", starting from\n" + Anfang);
        EXPECT_TRUE(GleicherSchritt(s, e));
        EXPECT_EQ(f.Gesetzt, m.Gesetzt);
        for (int i = 1; i <= 81; ++i) {
            EXPECT_EQ(TextZiffer(f.lblFeld(i).Caption), m.Feld[i]) << "cell " << i;
            EXPECT_EQ(f.Ausschluss(i), m.Ausschluss[i]) << "cell " << i;
            EXPECT_EQ(f.Moeglich(i), m.Moeglich[i]) << "Moeglich of cell " << i;
        }
        if (::testing::Test::HasFailure()) return n;
        if (s.Regel == 0 || s.Art == Wirkung::Abgelehnt) break;
    }
    return n;
}

TEST(EngineAgainstReference, RealPuzzlesTraceAlike) {
    const auto puzzles = Daten("gemischt.txt");
    ASSERT_FALSE(puzzles.empty());
    for (const auto& p : puzzles) {
        Formular f;
        Aufstellen(f, p);
        Vergleiche(f, 2000, p);
        if (HasFailure()) return;
    }
}

TEST(EngineAgainstReference, HintModePointsAlike) {
    for (const auto& p : Daten("gemischt.txt")) {
        Formular f;
        Aufstellen(f, p);
        referenz::Modell m;
        m.Hinweis = true;
        for (int n = 0; n < 40; ++n) {
            // Each hint is compared, then the step is applied for real in the engine.
            Übertrage(f, m);
            const Schritt h = f.cmdHinweis_Click();
            const referenz::Ergebnis e = m.Schritt();
            ASSERT_TRUE(GleicherSchritt(h, e)) << p << "\n" << Bild(f);
            for (int i = 1; i <= 81; ++i) ASSERT_EQ(f.Moeglich(i), m.Moeglich[i]) << p << " Moeglich of cell " << i;
            const Schritt s = f.cmdLösen_Click();
            ASSERT_EQ(s.Regel, h.Regel);
            ASSERT_EQ(s.Ziel, h.Ziel);
            ASSERT_EQ(s.Grund, h.Grund);
            if (s.Regel == 0 || s.Art == Wirkung::Abgelehnt) break;
        }
    }
}

// Random exclusions, also of solution digits, drive the grids into every corner: refused
// placements, cells without candidates, subsets and X-Wings that real puzzles rarely reach.
TEST(EngineAgainstReference, DisturbedGridsTraceAlike) {
    std::mt19937 zufall(20261222);
    const auto puzzles = Daten("gemischt.txt");
    for (int runde = 0; runde < 1500; ++runde) {
        Formular f;
        Aufstellen(f, puzzles[static_cast<std::size_t>(runde) % puzzles.size()]);
        // Remove some clues, add random (possibly conflicting) digits, or write captions that
        // count as empty: numbers from a file and stale candidate displays.
        const int art = runde % 4;
        for (int k = 0; k < 6; ++k) {
            const int i = 1 + static_cast<int>(zufall() % 81);
            if (art == 0) f.Beschriften(i, {});
            if (art == 1) f.Beschriften(i, Beschriftung::Ziffer(1 + static_cast<int>(zufall() % 9)));
            if (art == 3) {
                const Beschriftung odd[] = {Beschriftung::Zahl(10), Beschriftung::Zahl(-1),
                                            Beschriftung::Anzeige(static_cast<i16>(zufall() & 1022))};
                f.Beschriften(i, odd[zufall() % 3]);
            }
        }
        const int Ausschlüsse = static_cast<int>(zufall() % 40);
        for (int k = 0; k < Ausschlüsse; ++k) {
            const int i = 1 + static_cast<int>(zufall() % 81);
            f.AusschlussSetzen(i, static_cast<i16>(f.Ausschluss(i) | Bit[1 + zufall() % 9]));
        }
        Vergleiche(f, 400, "round " + std::to_string(runde));
        if (HasFailure()) return;
    }
}

// Sparse random grids: few digits and many exclusions, where the late rules do most work.
TEST(EngineAgainstReference, SparseGridsWithManyExclusions) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 1500; ++runde) {
        Formular f;
        Aufstellen(f, "");
        const int Ziffern = static_cast<int>(zufall() % 12);
        for (int k = 0; k < Ziffern; ++k)
            f.Beschriften(1 + static_cast<int>(zufall() % 81), Beschriftung::Ziffer(1 + static_cast<int>(zufall() % 9)));
        const int Ausschlüsse = 60 + static_cast<int>(zufall() % 200);
        for (int k = 0; k < Ausschlüsse; ++k) {
            const int i = 1 + static_cast<int>(zufall() % 81);
            f.AusschlussSetzen(i, static_cast<i16>(f.Ausschluss(i) | Bit[1 + zufall() % 9]));
        }
        Vergleiche(f, 300, "sparse " + std::to_string(runde));
        if (HasFailure()) return;
    }
}

}  // namespace
