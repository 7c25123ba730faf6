// The keyboard: a typed digit against the click's rule, the cursor's walk, the three clears
// against the right button, and whole puzzles typed in.
#include <gtest/gtest.h>

#include "hilfe.h"
#include "view/anwendung.h"
#include "view/toolbar.h"

#include <string>

using namespace zahlino;
using namespace zahlino::test;

namespace {

constexpr int Rechts = 2;

// Row 1 holds 1..8 in cells 1..8, so cell 9 has the single candidate 9; cell 10 (row 2, box 1)
// can take 4..9.
const std::string Reihe = "12345678" + std::string(73, '0');

// Types an 81-character puzzle line from the cursor on: '1'-'9' a digit key, anything else "0".
void Tippen(Anwendung& a, std::string_view Zeile) {
    for (char c : Zeile) {
        if (c >= '1' && c <= '9') a.TasteZiffer(static_cast<i16>(c - '0'));
        else a.TasteLeeren();
    }
}

std::array<bool, 16> NurGedrückt(int Knopf) {
    std::array<bool, 16> a{};
    a[static_cast<std::size_t>(Knopf)] = true;
    return a;
}

}  // namespace

TEST(Tastatur, TypingAPuzzleLineOnAnEmptyBoardReproducesIt) {
    const auto Rätsel = Daten("gemischt.txt");
    ASSERT_GE(Rätsel.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k)
        for (const i16 chk : {0, 1}) {
            SCOPED_TRACE(Rätsel[k] + (chk ? ", display on" : ", display off"));
            FakePlattform p;
            Anwendung a{p};
    Formular& f = a.Form();
            f.Starten({});
            f.chkHinweise_Setzen(chk);
            f.cmdGrün_Click();
            std::string Zeile = Rätsel[k];
            for (std::size_t n = 0; n < Zeile.size(); n += 7)
                if (Zeile[n] == '0') Zeile[n] = '.';  // both empties
            Tippen(a, Zeile);

            EXPECT_EQ(Gitter(f), Rätsel[k]);
            EXPECT_EQ(a.Cursor(), 1);
            EXPECT_EQ(p.Pieps, 0);
            EXPECT_EQ(p.Ereignisrunden, 0);
            EXPECT_EQ(Modellfehler(f.Modell()), "");
            // The same board as loading the puzzle and painting its digits green by clicks.
            Formular g;
            g.Starten({});
            g.chkHinweise_Setzen(chk);
            g.cmdGrün_Click();
            for (int i = 1; i <= 81; ++i) {
                const char c = Rätsel[k][static_cast<std::size_t>(i - 1)];
                if (c == '0') continue;
                g.Ziffer = static_cast<i16>(c - '0');
                g.lblFeld_Click(static_cast<i16>(i));
            }
            EXPECT_EQ(Zellen(f), Zellen(g));
        }
}

TEST(Tastatur, TypedDigitFollowsTheClickExceptForTheSoleCandidate) {
    struct Fall {
        const char* Name;
        i16 Feld;
        i16 Ziffer;
        i16 Ausschluss;
        i16 Hinweise;
        bool Gesetzt;
    } const Fälle[] = {
        {"candidate, display off", 10, 4, 0, 0, true},
        {"candidate, display on", 10, 7, 0, 1, true},
        {"digit in the row, display off", 10, 2, 0, 0, false},
        {"digit in the row, display on", 10, 2, 0, 1, false},
        {"excluded digit", 10, 5, Maske({5}), 1, false},
        {"filled cell, its own digit", 3, 3, 0, 0, false},
        {"filled cell, another digit", 3, 9, 0, 1, false},
        // The click would place the display's sole candidate 9 whatever digit is selected.
        {"sole candidate shown, other digit typed", 9, 2, 0, 1, false},
        {"sole candidate shown and typed", 9, 9, 0, 1, true},
        {"sole candidate, display off", 9, 9, 0, 0, true},
    };
    for (const Fall& c : Fälle) {
        SCOPED_TRACE(c.Name);
        FakePlattform p;
        Anwendung a{p};
    Formular& f = a.Form();
        f.Starten(Zahlen(Reihe));
        f.AusschlussSetzen(c.Feld, c.Ausschluss);
        f.chkHinweise_Setzen(c.Hinweise);
        f.cmdGelb_Click();
        a.CursorSetzen(c.Feld);
        const auto Vorher = Zellen(f);
        const std::string Grund = Ablehnungsgrund(f.Modell(), c.Feld, c.Ziffer);
        a.TasteZiffer(c.Ziffer);
        // Refused exactly when there is a reason, which the second field and the explanation say.
        EXPECT_EQ(Grund.empty(), c.Gesetzt);
        EXPECT_EQ(a.Abgewiesen(), c.Gesetzt ? 0 : c.Feld);
        EXPECT_EQ(a.Zusatztext(), Grund);
        EXPECT_EQ(a.Erläutert().aktiv, !c.Gesetzt);
        if (!c.Gesetzt) {
            EXPECT_EQ(a.Erläutert().Deutsch, Grund);
        }

        // The digit is selected as its toolbar button selects it, placed or not, without a pass
        // through the events.
        EXPECT_EQ(f.Ziffer, c.Ziffer);
        EXPECT_EQ(f.ToolbarGedrückt, NurGedrückt(ErsterZiffernknopf + c.Ziffer - 1));
        EXPECT_EQ(p.Ereignisrunden, 0);
        EXPECT_EQ(a.Cursor(), c.Feld + 1);
        EXPECT_EQ(f.Ausschluss(c.Feld), c.Ausschluss);
        EXPECT_EQ(Modellfehler(f.Modell()), "");
        if (c.Gesetzt) {
            EXPECT_EQ(p.Pieps, 0);
            // What a click with the same digit selected leaves.
            FakePlattform q;
            Formular g{q};
            g.Starten(Zahlen(Reihe));
            g.AusschlussSetzen(c.Feld, c.Ausschluss);
            g.chkHinweise_Setzen(c.Hinweise);
            g.cmdGelb_Click();
            g.Ziffer = c.Ziffer;
            g.lblFeld_Click(c.Feld);
            const Zelle Gelb{Beschriftung::Ziffer(c.Ziffer), Palette::cmdGelb, Palette::Schwarz, SchriftZiffer};
            EXPECT_EQ(f.lblFeld(c.Feld), Gelb);
            EXPECT_EQ(Zellen(f), Zellen(g));
        } else {
            EXPECT_EQ(p.Pieps, 1);
            EXPECT_EQ(Zellen(f), Vorher);
        }
    }
}

TEST(Tastatur, RefusalSaysWhichDigitInWhichUnitBlocksIt) {
    FakePlattform p;
    Formular f{p};
    f.Starten(Zahlen(Reihe));
    f.AusschlussSetzen(9, Maske({9}));
    const struct {
        i16 Feld, Ziffer;
        const char* Deutsch;
        const char* Englisch;
    } Fälle[] = {
        {9, 2, "Die 2 passt nicht in Zeile 1, Spalte 9: Zeile 1 hat sie schon in Spalte 2.",
         "2 does not fit in row 1, column 9: row 1 already has it in column 2."},
        // the row before the column before the box
        {10, 1, "Die 1 passt nicht in Zeile 2, Spalte 1: Spalte 1 hat sie schon in Zeile 1.",
         "1 does not fit in row 2, column 1: column 1 already has it in row 1."},
        {11, 3, "Die 3 passt nicht in Zeile 2, Spalte 2: Block 1 hat sie schon in Zeile 1, Spalte 3.",
         "3 does not fit in row 2, column 2: box 1 already has it in row 1, column 3."},
        {1, 5, "In Zeile 1, Spalte 1 steht schon die 1.", "Row 1, column 1 already holds 1."},
        {1, 1, "In Zeile 1, Spalte 1 steht schon die 1.", "Row 1, column 1 already holds 1."},
        {9, 9, "Die 9 ist in Zeile 1, Spalte 9 ausgeschlossen; „9 einschließen“ im Kontextmenü des Feldes gibt sie zurück.",
         "9 is excluded in row 1, column 9; “include 9” in the cell's context menu gives it back."},
        {10, 4, "", ""},
    };
    for (const auto& c : Fälle) {
        SCOPED_TRACE(c.Deutsch);
        EXPECT_EQ(Ablehnungsgrund(f.Modell(), c.Feld, c.Ziffer), c.Deutsch);
        EXPECT_EQ(Ablehnungsgrund(f.Modell(), c.Feld, c.Ziffer, Sprache::Englisch), c.Englisch);
    }
}

TEST(Tastatur, RefusalReplacesTheSentenceAndGoesWithTheNextCommand) {
    FakePlattform p;
    Anwendung a{p};
    a.Starten(Zahlen(Reihe));
    a.Befehl([&] { a.Hinweis(); });
    ASSERT_TRUE(a.Erläutert().aktiv);
    ASSERT_TRUE(a.Überlagert().aktiv);
    const auto Einträge = a.Verlauf().Rückschritte();
    a.CursorSetzen(10);
    a.Befehl([&] { a.TasteZiffer(2); });
    EXPECT_EQ(a.Abgewiesen(), 10);
    EXPECT_EQ(p.Pieps, 1);
    EXPECT_EQ(a.Zusatztext(), "Die 2 passt nicht in Zeile 2, Spalte 1: Block 1 hat sie schon in Zeile 1, Spalte 2.");
    EXPECT_EQ(a.Erläutert().Englisch, "2 does not fit in row 2, column 1: box 1 already has it in row 1, column 2.");
    EXPECT_TRUE(a.Überlagert().aktiv);  // the hint's overlay stays, its sentence is replaced
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge);
    a.Befehl([&] { a.TasteZiffer(4); });  // cell 11 takes it
    EXPECT_EQ(a.Abgewiesen(), 0);
    EXPECT_EQ(a.Zusatztext(), "");
}

TEST(Tastatur, StepRefusedByAnExclusionSaysSo) {
    // Cell 9 is the last empty cell of row 1, but its 9 is excluded: the rule fires and Setzen
    // refuses the digit.
    FakePlattform p;
    Anwendung a{p};
    a.Starten(Zahlen(Reihe));
    a.Form().AusschlussSetzen(9, Maske({9}));
    const Schritt s = a.Einzelschritt();
    ASSERT_EQ(s.Art, Wirkung::Abgelehnt);
    ASSERT_EQ(s.Ziel, 9);
    EXPECT_TRUE(a.Zusatztext().ends_with(
        " abgelehnt – die 9 ist dort ausgeschlossen; „9 einschließen“ im Kontextmenü des Feldes gibt sie zurück."))
        << a.Zusatztext();
    EXPECT_EQ(a.Erläutert().Deutsch, a.Zusatztext());
    EXPECT_TRUE(a.Erläutert().Englisch.ends_with(" refused – 9 is excluded there; “include 9” in the cell's context menu gives it back."))
        << a.Erläutert().Englisch;
}

TEST(Tastatur, KeysNeitherReadNorChangeKlickSperre) {
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    f.Starten(Zahlen(Reihe));
    f.KlickSperre = 1;
    a.CursorSetzen(10);
    a.TasteZiffer(4);  // a click would be swallowed here
    EXPECT_EQ(f.lblFeld(10).Caption, u"4");
    a.TasteZiffer(1);  // refused
    a.CursorSetzen(10);
    a.TasteEntf();
    a.TasteLeeren();
    a.TasteRücktaste();
    a.CursorBewegen(1, 0);
    EXPECT_EQ(f.KlickSperre, 1);
    f.KlickSperre = 0;
    a.CursorSetzen(1);
    a.TasteEntf();  // clears the 1, where the right button would set the flag
    EXPECT_EQ(f.lblFeld(1).Caption, u"");
    EXPECT_EQ(f.KlickSperre, 0);
    EXPECT_TRUE(p.Popups.empty());
}

TEST(Tastatur, CursorWalksInReadingOrderAndWraps) {
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    f.Starten({});
    // Digits and clears move on by one, 81 wraps to 1, placed or refused.
    a.CursorSetzen(80);
    a.TasteZiffer(5);
    EXPECT_EQ(a.Cursor(), 81);
    a.TasteZiffer(5);  // refused: a 5 stands in the row
    EXPECT_EQ(p.Pieps, 1);
    EXPECT_EQ(a.Cursor(), 1);
    a.CursorSetzen(81);
    a.TasteLeeren();
    EXPECT_EQ(a.Cursor(), 1);
    a.CursorSetzen(9);
    a.TasteLeeren();
    EXPECT_EQ(a.Cursor(), 10);  // on to the next row
    // Entf stays, Backspace goes back first, 1 wraps to 81.
    a.TasteEntf();
    EXPECT_EQ(a.Cursor(), 10);
    a.TasteRücktaste();
    EXPECT_EQ(a.Cursor(), 9);
    a.CursorSetzen(1);
    a.TasteRücktaste();
    EXPECT_EQ(a.Cursor(), 81);
    // A cursor outside the grid counts as cell 1.
    for (const i16 Falsch : {0, 82, -3}) {
        a.CursorSetzen(Falsch);
        a.TasteZiffer(7);
        EXPECT_EQ(a.Cursor(), 2) << Falsch;
        EXPECT_EQ(f.lblFeld(1).Caption, u"7") << Falsch;
        a.CursorSetzen(Falsch);
        a.TasteEntf();
        EXPECT_EQ(a.Cursor(), 1) << Falsch;
        EXPECT_EQ(f.lblFeld(1).Caption, u"") << Falsch;
    }
    // Keys outside 1..9 do nothing at all.
    const auto Vorher = Zellen(f);
    a.CursorSetzen(30);
    for (const i16 d : {0, 10, -1}) a.TasteZiffer(d);
    EXPECT_EQ(a.Cursor(), 30);
    EXPECT_EQ(Zellen(f), Vorher);
}

TEST(Tastatur, ArrowKeysStopAtTheEdge) {
    struct Fall {
        i16 Von;
        int Zeilen, Spalten;
        i16 Nach;
    } const Fälle[] = {
        {41, 1, 0, 50},   {41, -1, 0, 32},  {41, 0, 1, 42},    {41, 0, -1, 40},
        {1, -1, 0, 1},    {1, 0, -1, 1},    {9, 0, 1, 9},      {9, -1, 0, 9},
        {73, 1, 0, 73},   {81, 0, 1, 81},   {81, 1, 1, 81},    {18, 0, 1, 18},  // no wrap into row 3
        {10, 0, -1, 10},  {1, 1, 1, 11},    {5, 100, -100, 73}, {41, 2147483647, -2147483647 - 1, 73},
        {0, 1, 0, 10},    {99, 0, 0, 1},
    };
    Anwendung a;
    for (const Fall& c : Fälle) {
        a.CursorSetzen(c.Von);
        a.CursorBewegen(c.Zeilen, c.Spalten);
        EXPECT_EQ(a.Cursor(), c.Nach) << c.Von << " by " << c.Zeilen << ", " << c.Spalten;
    }
}

TEST(Tastatur, ClearsDoWhatTheRightButtonDoesToADigit) {
    // A digit with a paint colour and an exclusion, with the display off and on: Entf, "0" and
    // Backspace leave the board, the table and the repaint as the right button does.
    for (const i16 chk : {0, 1})
        for (int Taste = 0; Taste < 3; ++Taste) {
            SCOPED_TRACE(std::to_string(Taste) + (chk ? ", display on" : ", display off"));
            FakePlattform p, q;
            Anwendung a{p};
            Formular& f = a.Form();
            Formular g{q};
            for (Formular* h : {&f, &g}) {
                h->Starten(Zahlen(Reihe));
                h->chkHinweise_Setzen(chk);
                h->Ziffer = 6;
                h->cmdBlau_Click();
                h->lblFeld_Click(10);
                h->AusschlussSetzen(10, Maske({2, 9}));
            }
            g.lblFeld_MouseDown(10, Rechts);
            switch (Taste) {
            case 0: a.CursorSetzen(10); a.TasteEntf(); break;
            case 1: a.CursorSetzen(10); a.TasteLeeren(); break;
            case 2: a.CursorSetzen(11); a.TasteRücktaste(); break;
            }
            EXPECT_EQ(a.Cursor(), Taste == 1 ? 11 : 10);
            EXPECT_EQ(f.lblFeld(10).Caption.art(), chk ? Beschriftung::Art::Anzeige : Beschriftung::Art::Leer);
            EXPECT_EQ(Zellen(f), Zellen(g));
            EXPECT_EQ(Ausschlüsse(f), Ausschlüsse(g));
            EXPECT_EQ(MoeglichTabelle(f), MoeglichTabelle(g));
            EXPECT_EQ(p.SofortGezeichnet, q.SofortGezeichnet);
            EXPECT_EQ(Modellfehler(f.Modell()), "");
            EXPECT_EQ(f.KlickSperre, 0);
            EXPECT_EQ(g.KlickSperre, 1);
            EXPECT_TRUE(p.Popups.empty());
            EXPECT_EQ(p.Pieps, 0);
        }
}

TEST(Tastatur, ClearsOnCellsWithoutADigit) {
    // A display cell stays as it is (empty already); a number from a file, where the right
    // button would open the popup, is cleared without one.
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();
    f.Starten(Zahlen(Reihe));
    f.chkHinweise_Setzen(1);
    const auto Vorher = Zellen(f);
    a.CursorSetzen(40);
    a.TasteEntf();
    EXPECT_EQ(Zellen(f), Vorher);

    f.chkHinweise_Setzen(0);
    Zahlenfeld z = Zahlen(Reihe);
    z[40] = 10;
    f.Übernehmen(z);
    ASSERT_EQ(f.lblFeld(40).Caption, u"10");
    a.TasteEntf();
    EXPECT_EQ(f.lblFeld(40).Caption, u"");
    EXPECT_TRUE(p.Popups.empty());
    EXPECT_EQ(Modellfehler(f.Modell()), "");
}
