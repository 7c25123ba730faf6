// Cell appearance: the candidate text, zeigen, and the check box "Möglichkeiten zeigen".
#include <gtest/gtest.h>

#include "hilfe.h"
#include "view/anzeige.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

constexpr char16_t N = u'\u00A0';

}  // namespace

TEST(Möglichkeitentext, Layout) {
    const std::u16string n(1, N);
    struct Fall {
        i16 Moeglich;
        std::u16string Text;
    } const Fälle[] = {
        // the 3x3 block: digits 1-3, 4-6, 7-9 on three lines, each line ending in CR
        {Maske({2, 5, 9}), n + n + u"2" + n + n + u"\r" + n + n + u"5" + n + n + u"\r" + n + n + n + n + u"9\r"},
        {1022, u"1" + n + u"2" + n + u"3\r4" + n + u"5" + n + u"6\r7" + n + u"8" + n + u"9\r"},
        {0, n + n + n + n + n + u"\r" + n + n + n + n + n + u"\r" + n + n + n + n + n + u"\r"},
        {Maske({1, 9}), u"1" + n + n + n + n + u"\r" + n + n + n + n + n + u"\r" + n + n + n + n + u"9\r"},
    };
    for (const Fall& f : Fälle) {
        SCOPED_TRACE(f.Moeglich);
        const std::u16string t = Möglichkeitentext(f.Moeglich);
        EXPECT_EQ(t.size(), 18u);
        EXPECT_EQ(t, f.Text);
    }
    // Bit 0 is no digit.
    EXPECT_EQ(Möglichkeitentext(1023), Möglichkeitentext(1022));
}

TEST(Möglichkeitentext, SoleCandidateIsFirstVisibleCharacter) {
    for (int d = 1; d <= 9; ++d) {
        const std::u16string t = Möglichkeitentext(Bit[d]);
        const auto p = t.find_first_not_of(u"\u00A0\r");
        ASSERT_NE(p, std::u16string::npos);
        EXPECT_EQ(t[p], static_cast<char16_t>(u'0' + d));
        EXPECT_EQ(p, static_cast<size_t>(2 * d - 2));
    }
}

TEST(Zeigen, UntickedTouchesNothing) {
    Formular f;
    Aufstellen(f, std::string(81, '0'));
    f.Beschriften(5, Beschriftung::Zahl(10));
    f.AusschlussSetzen(3, 77);
    f.MatrixFüllen();
    f.AusschlussSetzen(3, 0);  // a stale table entry: not even the table is rebuilt
    const auto vorher = Zellen(f);
    f.zeigen();
    EXPECT_EQ(Zellen(f), vorher);
    EXPECT_EQ(f.Moeglich(3), 1022 & ~77);
}

TEST(Zeigen, RedrawsEveryEmptyCellAndNoDigitCell) {
    Formular f;
    Aufstellen(f, "5" + std::string(80, '0'));
    f.Stil(1) = {Palette::cmdRot, Palette::cmdGelb, SchriftEntwurf};
    f.Beschriften(2, Beschriftung::Anzeige(Bit[7]));  // an old display of other candidates
    f.Beschriften(3, Beschriftung::Zahl(-1));
    f.Beschriften(4, Beschriftung::Zahl(10));  // a number above 9 from a file counts as empty
    f.Stil(40).BackColor = Palette::cmdOrange;
    f.AusschlussSetzen(80, Maske({4}));
    f.chkHinweise = 1;
    f.zeigen();

    const Zelle Ziffernfeld = f.lblFeld(1);
    EXPECT_EQ(Ziffernfeld.Caption, u"5");
    EXPECT_EQ(Ziffernfeld.BackColor, Palette::cmdRot);
    EXPECT_EQ(Ziffernfeld.ForeColor, Palette::cmdGelb);
    EXPECT_EQ(Ziffernfeld.FontSize, SchriftEntwurf);

    for (int i = 2; i <= 81; ++i) {
        SCOPED_TRACE(i);
        const Zelle z = f.lblFeld(i);
        EXPECT_EQ(z.Caption, Beschriftung::Anzeige(f.Moeglich(i)));
        EXPECT_EQ(z.BackColor, Palette::cmdHellGrün);
        EXPECT_EQ(z.ForeColor, Palette::cmdBlau);
        EXPECT_EQ(z.FontSize, SchriftMöglich);
    }
    // The model was rebuilt: row, column and box of cell 1 lose the 5, and the exclusion hides 4.
    EXPECT_EQ(f.Moeglich(2), 1022 - Bit[5]);
    EXPECT_EQ(f.Moeglich(81), 1022);
    EXPECT_EQ(f.Moeglich(80), 1022 - Bit[4]);
    EXPECT_EQ(f.lblFeld(80).Caption.Text().find(u'4'), std::u16string::npos);
    EXPECT_EQ(MoeglichTabelle(f), Kandidaten(f));
}

TEST(Zeigen, CellWithoutCandidatesStillGetsItsBlankDisplay) {
    Formular f;
    Aufstellen(f, std::string(81, '0'));
    f.AusschlussSetzen(10, 1022);
    f.chkHinweise = 1;
    f.zeigen();
    EXPECT_EQ(f.lblFeld(10).Caption, Möglichkeitentext(0));
    EXPECT_EQ(f.lblFeld(10).BackColor, Palette::cmdHellGrün);
    EXPECT_EQ(f.Modell().Ziffer(10), 0);
}

TEST(Hinweisbox, TickDrawsUntickClears) {
    Formular f;
    Aufstellen(f, "7" + std::string(80, '0'));
    f.Stil(1).BackColor = Palette::cmdRot;
    f.AusschlussSetzen(2, Maske({3}));

    f.chkHinweise_Setzen(1);
    EXPECT_EQ(f.chkHinweise, 1);
    EXPECT_EQ(f.lblFeld(2).Caption, Möglichkeitentext(1022 - Bit[7] - Bit[3]));

    // A digit placed over a display is one character and is left alone, and so is its look; a
    // number from a file is longer and goes with the displays.
    f.Beschriften(9, Beschriftung::Ziffer(2));
    f.Beschriften(8, Beschriftung::Zahl(-1));
    f.chkHinweise_Setzen(0);
    EXPECT_EQ(f.chkHinweise, 0);
    for (int i = 2; i <= 81; ++i) {
        if (i == 9) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(f.lblFeld(i).Caption, u"");
        EXPECT_EQ(f.lblFeld(i).BackColor, Palette::cmdGrau);
        EXPECT_EQ(f.lblFeld(i).ForeColor, Palette::cmdBlau);  // text colour and size stay
        EXPECT_EQ(f.lblFeld(i).FontSize, SchriftMöglich);
    }
    EXPECT_EQ(f.lblFeld(9).Caption, u"2");
    EXPECT_EQ(f.lblFeld(9).BackColor, Palette::cmdHellGrün);
    EXPECT_EQ(f.lblFeld(1).Caption, u"7");
    EXPECT_EQ(f.lblFeld(1).BackColor, Palette::cmdRot);
    EXPECT_EQ(f.Ausschluss(2), Maske({3}));  // unticking loses no exclusion
    EXPECT_EQ(Modellfehler(f.Modell()), "");
}

TEST(Hinweisbox, ClickRunsOnlyWhenTheValueChanges) {
    Formular f;
    Aufstellen(f, std::string(81, '0'));
    f.Beschriften(4, Beschriftung::Zahl(10));
    f.chkHinweise_Setzen(0);  // already off: no Click, the long caption stays
    EXPECT_EQ(f.lblFeld(4).Caption, u"10");

    f.chkHinweise_Setzen(1);
    f.Beschriften(4, Beschriftung::Zahl(10));
    f.chkHinweise_Setzen(1);  // already on: no redraw
    EXPECT_EQ(f.lblFeld(4).Caption, u"10");
}
