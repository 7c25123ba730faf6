// The engine's rules against the literal model of tests/core/referenz.h: on real puzzles and on
// grids disturbed by random exclusions and conflicting digits, every step must pick the same
// rule, target and value, and leave the same digits and exclusion masks.
#include <gtest/gtest.h>

#include <random>

#include "brett.h"
#include "referenz.h"

using namespace zahlino;

namespace {

void Übertrage(const Formular& f, referenz::Modell& m) {
    for (int i = 1; i <= 81; ++i) {
        m.Feld[i] = ZifferVon(f.lblFeld[i].Caption);
        m.Ausschluss[i] = f.Ausschluss[i];
    }
}

// Steps both models in lockstep until nothing changes; returns the number of steps compared.
int Vergleiche(Formular& f, int Grenze, const std::string& Name) {
    referenz::Modell m;
    Übertrage(f, m);
    int n = 0;
    for (; n < Grenze; ++n) {
        const Schritt s = f.cmdLösen_Click();
        const referenz::Ergebnis e = m.Schritt();
        EXPECT_EQ(s.Regel, e.Regel) << Name << " step " << n + 1;
        EXPECT_EQ(s.Ziel, e.Ziel) << Name << " step " << n + 1;
        EXPECT_EQ(s.Wert, e.Wert) << Name << " step " << n + 1;
        EXPECT_EQ(f.Gesetzt, m.Gesetzt) << Name << " step " << n + 1;
        for (int i = 1; i <= 81; ++i) {
            EXPECT_EQ(ZifferVon(f.lblFeld[i].Caption), m.Feld[i]) << Name << " cell " << i;
            EXPECT_EQ(f.Ausschluss[i], m.Ausschluss[i]) << Name << " cell " << i;
        }
        if (::testing::Test::HasFailure()) return n;
        if (s.Regel == 0 || s.Art == Wirkung::Abgelehnt) break;
    }
    return n;
}

TEST(EngineAgainstReference, RealPuzzlesTraceAlike) {
    const auto puzzles = brett::Daten("gemischt.txt");
    ASSERT_FALSE(puzzles.empty());
    for (const auto& p : puzzles) {
        Formular f;
        f.Form_Load();
        brett::Setze(f, p);
        Vergleiche(f, 2000, p);
        if (HasFailure()) return;
    }
}

TEST(EngineAgainstReference, HintModePointsAlike) {
    for (const auto& p : brett::Daten("gemischt.txt")) {
        Formular f;
        f.Form_Load();
        brett::Setze(f, p);
        referenz::Modell m;
        m.Hinweis = true;
        for (int n = 0; n < 40; ++n) {
            // Each hint is compared, then the step is applied for real in both models.
            Übertrage(f, m);
            const Schritt h = f.cmdHinweis_Click();
            const referenz::Ergebnis e = m.Schritt();
            ASSERT_EQ(h.Regel, e.Regel) << p;
            ASSERT_EQ(h.Ziel, e.Ziel) << p;
            ASSERT_EQ(h.Wert, e.Wert) << p;
            const Schritt s = f.cmdLösen_Click();
            ASSERT_EQ(s.Regel, h.Regel);
            ASSERT_EQ(s.Ziel, h.Ziel);
            if (s.Regel == 0 || s.Art == Wirkung::Abgelehnt) break;
        }
    }
}

// Random exclusions, also of solution digits, drive the grids into every corner: refused
// placements, cells without candidates, subsets and X-Wings that real puzzles rarely reach.
TEST(EngineAgainstReference, DisturbedGridsTraceAlike) {
    std::mt19937 zufall(20261222);
    const auto puzzles = brett::Daten("gemischt.txt");
    for (int runde = 0; runde < 1500; ++runde) {
        Formular f;
        f.Form_Load();
        brett::Setze(f, puzzles[runde % puzzles.size()]);
        // Remove some clues or add random (possibly conflicting) digits.
        const int art = runde % 3;
        for (int k = 0; k < 6; ++k) {
            const int i = 1 + static_cast<int>(zufall() % 81);
            if (art == 0) f.lblFeld[i].Caption.clear();
            if (art == 1) f.lblFeld[i].Caption = std::u16string(1, char16_t(u'1' + zufall() % 9));
        }
        const int Ausschlüsse = static_cast<int>(zufall() % 40);
        for (int k = 0; k < Ausschlüsse; ++k)
            f.Ausschluss[1 + zufall() % 81] |= Bit[1 + zufall() % 9];
        Vergleiche(f, 400, "round " + std::to_string(runde));
        if (HasFailure()) return;
    }
}

// Sparse random grids: few digits and many exclusions, where the late rules do most work.
TEST(EngineAgainstReference, SparseGridsWithManyExclusions) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 1500; ++runde) {
        Formular f;
        f.Form_Load();
        const int Ziffern = static_cast<int>(zufall() % 12);
        for (int k = 0; k < Ziffern; ++k)
            f.lblFeld[1 + zufall() % 81].Caption = std::u16string(1, char16_t(u'1' + zufall() % 9));
        const int Ausschlüsse = 60 + static_cast<int>(zufall() % 200);
        for (int k = 0; k < Ausschlüsse; ++k)
            f.Ausschluss[1 + zufall() % 81] |= Bit[1 + zufall() % 9];
        Vergleiche(f, 300, "sparse " + std::to_string(runde));
        if (HasFailure()) return;
    }
}

}  // namespace
