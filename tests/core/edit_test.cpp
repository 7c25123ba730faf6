// Editing the grid: the click on a cell, the right button and its popup, "neu", the colour
// buttons and the toolbar.
#include <gtest/gtest.h>

#include "hilfe.h"
#include "view/anzeige.h"
#include "view/toolbar.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

constexpr int Rechts = 2;
constexpr int Links = 1;

// Row 1 holds 1..8 in cells 1..8, so cell 9 has the single candidate 9; cell 10 (row 2,
// box 1) can take 4..9.
const std::string Reihe = "12345678" + std::string(73, '0');

struct Bearbeiten : ::testing::Test {
    FakePlattform p;
    Formular f{p};
    void SetUp() override { Aufstellen(f, Reihe); }
};

}  // namespace

// ---- click on a cell -----------------------------------------------------------------------

TEST_F(Bearbeiten, ClickPlacesZifferInFarbe) {
    f.Ziffer = 6;
    f.cmdRosa_Click();
    f.Gesetzt = -1;
    f.AusschlussSetzen(10, Maske({4}));
    f.lblFeld_Click(10);
    const Zelle z = f.lblFeld(10);
    EXPECT_EQ(z.Caption, u"6");
    EXPECT_EQ(z.BackColor, Palette::cmdRosa);
    EXPECT_EQ(z.ForeColor, Palette::Schwarz);
    EXPECT_EQ(z.FontSize, SchriftZiffer);
    EXPECT_EQ(p.Pieps, 0);
    // what the click never touches
    EXPECT_EQ(f.Ziffer, 6);
    EXPECT_EQ(f.Farbe, Palette::cmdRosa);
    EXPECT_EQ(f.Gesetzt, -1);
    EXPECT_EQ(f.Ausschluss(10), Maske({4}));
}

TEST_F(Bearbeiten, NonCandidateBeepsAndChangesNothing) {
    struct Fall {
        const char* Name;
        i16 Feld;
        i16 Ziffer;
        i16 Ausschluss;
        i16 Hinweise;
    } const Fälle[] = {
        {"digit in the row", 10, 2, 0, 0},
        {"excluded digit", 10, 5, Maske({5}), 0},
        {"digit cell", 3, 9, 0, 0},
        {"sole candidate, display off", 9, 1, 0, 0},
        {"two candidates, display on", 10, 1, 0, 1},
        {"only candidate excluded, display on", 9, 9, Maske({9}), 1},
    };
    for (const Fall& c : Fälle) {
        SCOPED_TRACE(c.Name);
        FakePlattform q;
        Formular g{q};
        Aufstellen(g, Reihe);
        g.AusschlussSetzen(c.Feld, c.Ausschluss);
        g.chkHinweise_Setzen(c.Hinweise);
        g.Ziffer = c.Ziffer;
        const auto vorher = Zellen(g);
        g.lblFeld_Click(c.Feld);
        EXPECT_EQ(q.Pieps, 1);
        EXPECT_EQ(Zellen(g), vorher);
    }
}

TEST_F(Bearbeiten, DisplayOnSoleCandidateWinsOverZiffer) {
    f.chkHinweise_Setzen(1);
    f.Ziffer = 2;
    f.lblFeld_Click(9);
    EXPECT_EQ(f.lblFeld(9).Caption, u"9");
    EXPECT_EQ(p.Pieps, 0);
    // The placement redraws: row 2 of box 3 has lost the 9.
    EXPECT_EQ(f.lblFeld(16).Caption, Möglichkeitentext(Maske({1, 2, 3, 4, 5, 6})));
    // With two or more candidates the display does not decide: Ziffer does.
    f.Ziffer = 4;
    f.lblFeld_Click(10);
    EXPECT_EQ(f.lblFeld(10).Caption, u"4");
}

TEST_F(Bearbeiten, SoleCandidateOfAnExcludedCell) {
    // Exclusions can leave one candidate too; the display then shows it and a click takes it.
    f.AusschlussSetzen(10, Maske({4, 5, 6, 8, 9}));
    f.chkHinweise_Setzen(1);
    f.Ziffer = 1;
    f.lblFeld_Click(10);
    EXPECT_EQ(f.lblFeld(10).Caption, u"7");
}

TEST_F(Bearbeiten, KlickSperreSwallowsExactlyOneClick) {
    f.lblFeld_MouseDown(3, Rechts);  // clears the 3
    EXPECT_EQ(f.lblFeld(3).Caption, u"");
    EXPECT_EQ(f.KlickSperre, 1);
    f.Ziffer = 3;
    f.lblFeld_Click(3);  // the Click of the same press and release
    EXPECT_EQ(f.lblFeld(3).Caption, u"");
    EXPECT_EQ(f.KlickSperre, 0);
    EXPECT_EQ(p.Pieps, 0);
    f.lblFeld_Click(3);
    EXPECT_EQ(f.lblFeld(3).Caption, u"3");
}

TEST_F(Bearbeiten, StaleKlickSperreSwallowsAClickOnAnyCell) {
    f.lblFeld_MouseDown(3, Rechts);
    f.Ziffer = 9;
    f.lblFeld_Click(9);  // another cell, a digit that fits
    EXPECT_EQ(f.lblFeld(9).Caption, u"");
    EXPECT_EQ(f.KlickSperre, 0);
    f.lblFeld_Click(3);  // the flag is down again: the next click places
    EXPECT_EQ(f.lblFeld(3).Caption, u"9");
}

// ---- right button ----------------------------------------------------------------------------

TEST_F(Bearbeiten, RightButtonClearsADigitAndKeepsItsLook) {
    f.Stil(5).BackColor = Palette::cmdHellBlau;
    f.lblFeld_MouseDown(5, Links);
    EXPECT_EQ(f.lblFeld(5).Caption, u"5");
    EXPECT_EQ(f.KlickSperre, 0);

    f.AusschlussSetzen(5, Maske({2}));
    f.lblFeld_MouseDown(5, Rechts);
    EXPECT_EQ(f.lblFeld(5).Caption, u"");
    EXPECT_EQ(f.lblFeld(5).BackColor, Palette::cmdHellBlau);
    EXPECT_EQ(f.Ausschluss(5), Maske({2}));  // the mask applies again to the emptied cell
    EXPECT_EQ(p.SofortGezeichnet, std::vector<i16>{5});
    EXPECT_TRUE(p.Popups.empty());

    // An empty cell without display takes the same path: caption stays "", the flag is set.
    f.KlickSperre = 0;
    f.lblFeld_MouseDown(50, Rechts);
    EXPECT_EQ(f.lblFeld(50).Caption, u"");
    EXPECT_EQ(f.KlickSperre, 1);
}

TEST_F(Bearbeiten, RightButtonWithDisplayOnShowsTheCandidatesAtOnce) {
    f.chkHinweise_Setzen(1);
    f.lblFeld_MouseDown(8, Rechts);
    EXPECT_EQ(f.lblFeld(8).Caption, Möglichkeitentext(Maske({8, 9})));
    EXPECT_EQ(f.lblFeld(8).BackColor, Palette::cmdHellGrün);
    EXPECT_EQ(f.KlickSperre, 1);
    EXPECT_TRUE(p.Popups.empty());
}

TEST_F(Bearbeiten, PopupShowsItemsFromTheMasksAsTheyStand) {
    struct Fall {
        const char* Name;
        i16 Moeglich;
        i16 Ausschluss;
    } const Fälle[] = {
        {"candidates only", Maske({2, 5, 9}), 0},
        {"candidates and exclusions", Maske({1, 8}), Maske({3, 7})},
        {"nothing at all", 0, 0},
        {"everything excluded", 0, 1022},
    };
    for (const Fall& c : Fälle) {
        SCOPED_TRACE(c.Name);
        FakePlattform q;
        Formular g{q};
        Aufstellen(g, Reihe);
        g.Beschriften(40, Beschriftung::Anzeige(0));
        // The popup reads the masks as the last rebuild left them; it does not rebuild. The
        // rebuild leaves c.Moeglich behind, then the exclusions change without one.
        g.AusschlussSetzen(40, static_cast<i16>(1022 & ~c.Moeglich));
        g.MatrixFüllen();
        ASSERT_EQ(g.Moeglich(40), c.Moeglich);
        g.AusschlussSetzen(40, c.Ausschluss);
        g.lblFeld_MouseDown(40, Rechts);
        ASSERT_EQ(q.Popups.size(), 1u);
        const PopupMenü& m = q.Popups[0];
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(m.mnuAusschließen[k], (c.Moeglich & Bit[k]) != 0) << k;
            EXPECT_EQ(m.mnuEinschließen[k], (c.Ausschluss & Bit[k]) != 0) << k;
        }
        EXPECT_TRUE(m.mnuStrich);
        EXPECT_EQ(m.mnuStrich3, c.Ausschluss > 0);
        EXPECT_TRUE(m.mnuAusschlüsseLöschen);
        EXPECT_EQ(g.PopupFeld, 40);
        EXPECT_EQ(g.KlickSperre, 0);  // no Click comes from this press
        EXPECT_EQ(g.lblFeld(40).Caption, Möglichkeitentext(0));
    }
}

TEST_F(Bearbeiten, NumberFromAFileIsLongEnoughForThePopup) {
    // "10" and "-1" count as empty cells but are no single character: the right button opens
    // the popup on them instead of clearing them, also with the display off.
    for (const i16 n : {10, -1}) {
        FakePlattform q;
        Formular g{q};
        Zahlenfeld z = Zahlen(Reihe);
        z[10] = n;
        g.Starten(z);
        g.MatrixFüllen();
        q.Wahl = {PopupWahl::Ausschließen, 5};
        g.lblFeld_MouseDown(10, Rechts);
        ASSERT_EQ(q.Popups.size(), 1u) << n;
        EXPECT_TRUE(q.Popups[0].mnuAusschließen[5]);
        EXPECT_FALSE(q.Popups[0].mnuAusschließen[1]);  // 1 stands in the box
        EXPECT_EQ(g.Ausschluss(10), Maske({5}));
        EXPECT_EQ(g.lblFeld(10).Caption, Beschriftung::Zahl(n));  // no redraw with the display off
        EXPECT_EQ(g.Moeglich(10), Maske({4, 6, 7, 8, 9}));        // the table's entry is patched
        EXPECT_EQ(g.KlickSperre, 0);
    }
}

TEST_F(Bearbeiten, PopupCommandsExcludeIncludeAndClear) {
    f.chkHinweise_Setzen(1);
    auto Wahl = [&](PopupWahl::Art a, i16 k = 0) {
        p.Wahl = {a, k};
        f.lblFeld_MouseDown(10, Rechts);
    };
    const i16 Anfang = Maske({4, 5, 6, 7, 8, 9});
    ASSERT_EQ(f.Moeglich(10), Anfang);

    Wahl(PopupWahl::Ausschließen, 5);
    EXPECT_EQ(f.Ausschluss(10), Maske({5}));
    EXPECT_EQ(f.lblFeld(10).Caption, Möglichkeitentext(Anfang - Bit[5]));
    Wahl(PopupWahl::Ausschließen, 8);
    EXPECT_EQ(f.Ausschluss(10), Maske({5, 8}));
    EXPECT_TRUE(p.Popups.back().mnuEinschließen[5]);
    EXPECT_TRUE(p.Popups.back().mnuStrich3);

    Wahl(PopupWahl::Einschließen, 5);
    EXPECT_EQ(f.Ausschluss(10), Maske({8}));
    EXPECT_EQ(f.lblFeld(10).Caption, Möglichkeitentext(Anfang - Bit[8]));

    Wahl(PopupWahl::Keine);
    EXPECT_EQ(f.Ausschluss(10), Maske({8}));

    Wahl(PopupWahl::AlleLöschen);
    EXPECT_EQ(f.Ausschluss(10), 0);
    EXPECT_EQ(f.lblFeld(10).Caption, Möglichkeitentext(Anfang));
}

TEST_F(Bearbeiten, IncludingADigitThatAUnitRulesOutDoesNotBringItBack) {
    f.chkHinweise_Setzen(1);
    f.PopupFeld = 10;
    f.AusschlussSetzen(10, Maske({1, 6}));  // 1 stands in cell 1 of the same box
    f.mnuEinschließen_Click(1);
    EXPECT_EQ(f.Ausschluss(10), Maske({6}));
    EXPECT_EQ(f.Moeglich(10), Maske({4, 5, 7, 8, 9}));
    EXPECT_EQ(f.lblFeld(10).Caption, Möglichkeitentext(Maske({4, 5, 7, 8, 9})));
}

TEST_F(Bearbeiten, ExcludingTheLastCandidateLeavesABlankDisplayThatRefusesDigits) {
    f.chkHinweise_Setzen(1);
    p.Wahl = {PopupWahl::Ausschließen, 9};
    f.lblFeld_MouseDown(9, Rechts);
    EXPECT_EQ(f.lblFeld(9).Caption, Möglichkeitentext(0));
    f.Ziffer = 9;
    f.lblFeld_Click(9);
    EXPECT_EQ(p.Pieps, 1);
    EXPECT_EQ(f.lblFeld(9).Caption, Möglichkeitentext(0));
}

TEST_F(Bearbeiten, HiddenPopupItemsAreNotCarriedOut) {
    f.chkHinweise_Setzen(1);
    p.Wahl = {PopupWahl::Ausschließen, 1};  // 1 is no candidate of cell 10, so it is not shown
    f.lblFeld_MouseDown(10, Rechts);
    EXPECT_EQ(f.Ausschluss(10), 0);
    p.Wahl = {PopupWahl::Einschließen, 12};
    f.lblFeld_MouseDown(10, Rechts);
    EXPECT_EQ(f.Ausschluss(10), 0);
}

// ---- "neu" -----------------------------------------------------------------------------------

TEST_F(Bearbeiten, NeuClearsBoardAndExclusionsOnly) {
    f.chkHinweise_Setzen(1);
    f.AusschlussSetzen(20, Maske({4}));
    f.SucheAktiv = 1;
    f.KlickSperre = 1;
    f.PopupFeld = 20;
    f.Ziffer = 4;
    f.cmdGelb_Click();
    f.StatusText = "Ausschluss möglich!";
    const Zelle vorher = f.lblFeld(30);

    f.Toolbar1_ButtonClick(2);  // "neu"

    for (int i = 1; i <= 81; ++i) {
        EXPECT_EQ(f.lblFeld(i).Caption, u"") << i;
        EXPECT_EQ(f.lblFeld(i).BackColor, Palette::cmdGrau) << i;
        EXPECT_EQ(f.Ausschluss(i), 0) << i;
    }
    EXPECT_EQ(f.lblFeld(30).ForeColor, vorher.ForeColor);
    EXPECT_EQ(f.lblFeld(30).FontSize, vorher.FontSize);
    EXPECT_EQ(f.SucheAktiv, 0);
    EXPECT_EQ(f.KlickSperre, 1);
    EXPECT_EQ(f.PopupFeld, 20);
    EXPECT_EQ(f.Ziffer, 4);
    EXPECT_EQ(f.Farbe, Palette::cmdGelb);
    EXPECT_EQ(f.chkHinweise, 1);
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");

    // The next placement draws the displays of all other cells again.
    f.KlickSperre = 0;
    f.lblFeld_Click(41);
    EXPECT_EQ(f.lblFeld(41).Caption, u"4");
    EXPECT_EQ(f.lblFeld(1).Caption, Möglichkeitentext(1022));
    EXPECT_EQ(f.lblFeld(42).Caption, Möglichkeitentext(1022 - Bit[4]));
}

// ---- colours and toolbar ---------------------------------------------------------------------

TEST(Farbknöpfe, EachSetsItsColour) {
    struct Fall {
        void (Formular::*Knopf)();
        Farbwert Farbe;
    } const Fälle[] = {
        {&Formular::cmdGrün_Click, 0x0000C000u}, {&Formular::cmdGelb_Click, 0x0000FFFFu},
        {&Formular::cmdBlau_Click, 0x00FF8080u}, {&Formular::cmdRot_Click, 0x000000FFu},
        {&Formular::cmdRosa_Click, 0x00FF00FFu}, {&Formular::cmdGrau_Click, Knopffarbe},
    };
    Formular f;
    Aufstellen(f, Reihe);
    for (const Fall& c : Fälle) {
        f.Farbe = Palette::cmdOrange;
        const auto vorher = Zellen(f);
        (f.*c.Knopf)();
        EXPECT_EQ(f.Farbe, c.Farbe);
        EXPECT_EQ(Zellen(f), vorher);  // nothing is repainted
    }
}

std::array<bool, 16> NurGedrückt(int Knopf) {
    std::array<bool, 16> a{};
    a[static_cast<std::size_t>(Knopf)] = true;
    return a;
}

TEST(Toolbar, EachButtonDoesWhatItsDescriptionSays) {
    // Every position as the window's button passes it: the separators and button 5 do nothing,
    // 2 to 4 clear the board and show the panels, 7 to 15 select their digit, each alone pressed,
    // after one pass through the events.
    for (int pos = 1; pos <= ToolbarKnöpfe; ++pos) {
        SCOPED_TRACE(pos);
        FakePlattform p;
        Formular f{p};
        Aufstellen(f, Reihe);
        const auto vorher = Zellen(f);
        const auto gedrückt = f.ToolbarGedrückt;
        f.Toolbar1_ButtonClick(pos);
        const bool Ziffernknopf = pos >= ErsterZiffernknopf;
        EXPECT_EQ(f.Ziffer, Ziffernknopf ? pos - 6 : 1);
        EXPECT_EQ(f.ToolbarGedrückt, Ziffernknopf ? NurGedrückt(pos) : gedrückt);
        EXPECT_EQ(p.Ereignisrunden, Ziffernknopf ? 1 : 0);
        EXPECT_EQ(f.fraÖffnen_Visible, pos == 3);
        EXPECT_EQ(f.fraSpeichern_Visible, pos == 4);
        if (pos == 2)
            EXPECT_EQ(Gitter(f), std::string(81, '0'));
        else
            EXPECT_EQ(Zellen(f), vorher);
    }
}

TEST_F(Bearbeiten, DigitGroupKeepsExactlyTheSelectedButtonPressed) {
    ASSERT_TRUE(f.ToolbarGedrückt[7]);
    f.Toolbar1_ButtonClick(11);  // "5"
    EXPECT_EQ(f.Ziffer, 5);
    for (int k = 7; k <= 15; ++k) EXPECT_EQ(f.ToolbarGedrückt[k], k == 11) << k;

    // Clicking the pressed button: the toolkit has toggled it up already; it ends up pressed.
    f.ToolbarGedrückt[11] = false;
    f.Toolbar1_ButtonClick(11);
    EXPECT_EQ(f.Ziffer, 5);
    for (int k = 7; k <= 15; ++k) EXPECT_EQ(f.ToolbarGedrückt[k], k == 11) << k;
    EXPECT_EQ(p.Ereignisrunden, 2);
}

TEST_F(Bearbeiten, CellClickQueuedDuringTheDigitButtonUsesTheOldDigit) {
    std::array<bool, 16> währenddessen{};
    p.Ereignisse = [&] {
        währenddessen = f.ToolbarGedrückt;
        f.lblFeld_Click(50);
    };
    f.Toolbar1_ButtonClick(15);  // "9"
    EXPECT_EQ(f.lblFeld(50).Caption, u"1");
    EXPECT_EQ(f.Ziffer, 9);
    EXPECT_EQ(p.Ereignisrunden, 1);
    for (int k = 7; k <= 15; ++k) EXPECT_FALSE(währenddessen[k]) << k;  // all up during the pause
    EXPECT_TRUE(f.ToolbarGedrückt[15]);
}

TEST_F(Bearbeiten, ButtonsWithoutADigit) {
    const auto vorher = Zellen(f);
    for (int Position : {1, 5, 6, 0, 16}) f.Toolbar1_ButtonClick(Position);
    EXPECT_EQ(Zellen(f), vorher);
    EXPECT_EQ(f.Ziffer, 1);
    EXPECT_EQ(p.Ereignisrunden, 0);

    f.Toolbar1_ButtonClick(3);
    EXPECT_TRUE(f.fraÖffnen_Visible);
    f.fraÖffnen_Visible = false;
    f.Toolbar1_ButtonClick(4);
    EXPECT_TRUE(f.fraSpeichern_Visible);
    EXPECT_EQ(p.Ereignisrunden, 0);
}
