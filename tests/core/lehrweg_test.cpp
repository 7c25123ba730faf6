// The explanation window's state in the application layer: the sentence of the overlay in both
// languages, which commands keep it and which take or replace it, the hint's status text with
// undo and redo, the way of rule steps and logical moves, and the offer of a logical step when
// the 19 rules find nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/erklaerung.h"
#include "hilfe.h"
#include "logik/satz.h"
#include "view/anwendung.h"
#include "view/lehrweg.h"
#include "view/logikzuege.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

// A naked pair in a row strikes on its way, after sixteen steps.
const std::string MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
// The 19 rules get stuck after eight steps; the logical engine goes on.
const std::string Schwerstes = "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3";

class Lehrweg : public ::testing::Test {
protected:
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();

    void SetUp() override {
        f.Form_Load();
        a.Befehl([&] { EXPECT_EQ(a.Einfügen(MitRaten), ""); });
    }
    void Schritte(int n) {
        for (int k = 0; k < n; ++k) a.Befehl([&] { a.Einzelschritt(); });
    }
};

TEST_F(Lehrweg, SentenceIsTheCoresInBothLanguagesWithTheLegendOfItsOverlay) {
    Schritte(17);  // the strike
    const Schritt s = a.Überlagert().Letzter;
    ASSERT_EQ(s.Art, Wirkung::Gestrichen);
    const Erläuterung& e = a.Erläutert();
    ASSERT_TRUE(e.aktiv);
    EXPECT_EQ(e.Deutsch, Erklärung(s, Sprache::Deutsch) + ".");
    EXPECT_EQ(e.Englisch, Erklärung(s, Sprache::Englisch) + ".");
    EXPECT_EQ(a.Zusatztext(), e.Deutsch);
    EXPECT_EQ(e.Legende, Regellegende(s));
    EXPECT_TRUE(e.Angebot.empty());
    // The legend names a colour for each part the overlay draws: units, pattern, target.
    bool Einheit = false, Muster = false, Ziel = false;
    for (const Legendeneintrag& l : e.Legende) {
        Einheit = Einheit || l.Farbe == Legendenfarbe::Einheit;
        Muster = Muster || l.Farbe == Legendenfarbe::Muster;
        Ziel = Ziel || l.Farbe == Legendenfarbe::Ziel;
    }
    EXPECT_TRUE(Einheit && Muster && Ziel);
    // A hint adds the orange of its cell; a placement has no struck digits.
    a.Befehl([&] { a.Hinweis(); });
    EXPECT_EQ(a.Erläutert().Legende.back().Farbe, Legendenfarbe::Hinweis);
}

TEST_F(Lehrweg, CommandsThatLeaveTheOverlayKeepTheSentence) {
    Schritte(3);
    const Erläuterung e = a.Erläutert();
    const Überlagerung u = a.Überlagert();
    const struct {
        const char* Name;
        std::function<void()> Befehl;
    } Fälle[] = {
        {"check box on", [&] { f.chkHinweise_Setzen(1); }},
        {"check box off", [&] { f.chkHinweise_Setzen(0); }},
        {"copy", [&] { EXPECT_EQ(a.Kopieren().size(), 81u); }},
        {"open panel", [&] { f.mnuÖffnen_Click(); }},
        {"cancel", [&] { f.cmdAbbrechen_Click(); }},
        {"save panel", [&] { f.mnuSpeichern_Click(); }},
        {"colour button", [&] { f.cmdGelb_Click(); }},
    };
    for (const auto& c : Fälle) {
        SCOPED_TRACE(c.Name);
        a.Befehl(c.Befehl);
        EXPECT_EQ(a.Erläutert(), e);
        EXPECT_EQ(a.Überlagert(), u);
        EXPECT_EQ(a.Zusatztext(), e.Deutsch);
    }
    // A text of its own replaces the sentence, though the overlay stays.
    a.Mitteilen("eine Meldung");
    EXPECT_FALSE(a.Erläutert().aktiv);
    EXPECT_EQ(a.Überlagert(), u);
    a.Befehl([&] { f.cmdGelb_Click(); });
    EXPECT_EQ(a.Zusatztext(), "");
    // Without a sentence, copy says what it did.
    a.Befehl([&] { a.Kopieren(); });
    EXPECT_EQ(a.Zusatztext(), "Rätsel kopiert.");
    // A change of the board takes overlay and sentence together.
    Schritte(1);
    ASSERT_TRUE(a.Erläutert().aktiv);
    a.Befehl([&] { f.lblFeld_MouseDown(static_cast<i16>(a.Überlagert().Letzter.Ziel), 2, 0, 0, 0); });
    EXPECT_FALSE(a.Überlagert().aktiv);
    EXPECT_FALSE(a.Erläutert().aktiv);
    EXPECT_EQ(a.Zusatztext(), "");
}

TEST_F(Lehrweg, UndoOfAHintTakesItsStatusTextAndRedoBringsItBack) {
    Schritte(16);
    ASSERT_EQ(f.StatusText, "");
    a.Befehl([&] { a.Hinweis(); });
    ASSERT_EQ(f.StatusText, "Ausschluss möglich!");
    const std::size_t Einträge = a.Verlauf().Rückschritte();
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(f.StatusText, "");
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge - 1);
    EXPECT_FALSE(a.Erläutert().aktiv);
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
    // A text the undone command did not leave stays.
    a.Befehl([&] { f.cmdGelb_Click(); f.lblFeld_Click(1); });
    f.StatusText = "anders";
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(f.StatusText, "anders");
}

TEST_F(Lehrweg, WayHoldsRuleStepsAndLogicalMovesWithUndoAndRedo) {
    Schritte(2);
    a.Befehl([&] { a.Hinweis(); });  // no move
    // The logical hint in its three stages: only the third marks its cells.
    for (int k = 0; k < 3; ++k) a.Befehl([&] { a.LogischerHinweis(); });
    a.Befehl([&] { a.LogischerSchritt(); });
    ASSERT_EQ(a.Weg().size(), 3u);
    EXPECT_FALSE(a.Weg()[0].Logisch);
    EXPECT_TRUE(a.Weg()[2].Logisch);
    EXPECT_EQ(a.Weg()[2].Zug, a.Logikpfad().back());
    EXPECT_EQ(a.WegAktuell(), 2);
    EXPECT_EQ(Wegzeile(a.Weg()[0]).rfind("Regel " + std::to_string(a.Weg()[0].Regelschritt.Regel) + " (", 0), 0u);
    EXPECT_EQ(Wegzeile(a.Weg()[2]).rfind(std::string(logik::Technikname(a.Weg()[2].Zug.technik)) + " (", 0), 0u);

    // An earlier move shown again: its overlay and sentence, the board and history as they are.
    const auto Bild = Zellen(f);
    const std::size_t Einträge = a.Verlauf().Rückschritte();
    a.Befehl([&] { a.WegZeigen(0); });
    EXPECT_EQ(a.Überlagert().Letzter, a.Weg()[0].Regelschritt);
    EXPECT_EQ(a.Erläutert().Deutsch, Erklärung(a.Weg()[0].Regelschritt) + ".");
    EXPECT_EQ(a.WegAktuell(), 0);
    EXPECT_EQ(Zellen(f), Bild);
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge);
    a.Befehl([&] { a.WegZeigen(2); });
    EXPECT_EQ(a.GezeigterZug(), a.Weg()[2].Zug);
    EXPECT_FALSE(a.Überlagert().aktiv);
    a.Befehl([&] { a.WegZeigen(7); });  // none such: nothing changes
    EXPECT_EQ(a.WegAktuell(), 2);

    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(a.Weg().size(), 2u);
    EXPECT_EQ(a.WegAktuell(), 1);
    ASSERT_TRUE(a.Rückgängig());  // the logical hint's mark
    ASSERT_TRUE(a.Rückgängig());  // the hint's mark
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_EQ(a.Weg().size(), 1u);
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_EQ(a.Weg().size(), 2u);
    // A new puzzle begins an empty way, with the cursor on the first cell.
    a.CursorSetzen(40);
    a.Befehl([&] { f.cmdLöschen_Click(); });
    EXPECT_TRUE(a.Weg().empty());
    EXPECT_EQ(a.WegAktuell(), -1);
    EXPECT_EQ(a.Cursor(), 1);
}

TEST_F(Lehrweg, NoRuleFiringOffersTheLogicalStepWhereThereIsOne) {
    a.Befehl([&] { EXPECT_EQ(a.Einfügen(Schwerstes), ""); });
    int n = 0;
    while (n < 100 && a.Weg().size() == static_cast<std::size_t>(n)) {
        a.Befehl([&] { a.Einzelschritt(); });
        ++n;
    }
    ASSERT_LT(n, 100);
    const Erläuterung& e = a.Erläutert();
    ASSERT_TRUE(e.aktiv);
    EXPECT_EQ(e.Deutsch, "Keine Regel greift – „rekursiv suchen“ kann weiterhelfen.");
    EXPECT_EQ(e.Englisch, "No rule applies – “recursive search” may help.");
    EXPECT_EQ(e.Angebot, LogischesAngebot(f.Modell()));
    EXPECT_EQ(e.Angebot.rfind("Keine Regel greift – ein logischer Schritt hilft weiter: ", 0), 0u);
    EXPECT_EQ(LogischesAngebot(f.Modell(), Sprache::Englisch).rfind("No rule applies – a logical step helps on: ", 0), 0u);

    // Boards the logical engine refuses offer nothing: an empty one, one without a solution.
    a.Befehl([&] { f.cmdLöschen_Click(); });
    a.Befehl([&] { a.Einzelschritt(); });
    EXPECT_TRUE(a.Erläutert().Angebot.empty());
    a.Befehl([&] { EXPECT_EQ(a.Einfügen("11" + std::string(79, '.')), ""); });
    a.Befehl([&] { a.Einzelschritt(); });
    EXPECT_TRUE(a.Erläutert().Angebot.empty());
}

}  // namespace

namespace zahlino {
namespace {

// The legend names each colour and kind of line the board draws for the move, and no other.
TEST(Zuglegende, NamesEachColourAndLineTheMoveUses) {
    using logik::Knoten;
    using logik::Technik;
    using logik::Verbindung;
    logik::Zug fisch;
    fisch.technik = Technik::FlossenXWing;
    fisch.Grund.Einheiten = {0, 8, 10, 16};
    fisch.Grund.Felder = {2, 8, 74, 80};
    fisch.Grund.Flossen = {3};
    fisch.Streichungen = {{20, 2}};
    logik::Zug kette;
    kette.technik = Technik::GruppenKette;
    kette.Grund.Einheiten = {8};
    kette.Grund.Kette = {Knoten{{73}, 4}, Knoten{{81}, 4}, Knoten{{40, 42}, 4}};
    kette.Grund.Verbindungen = {Verbindung::Stark, Verbindung::Schwach};
    kette.Setzungen = {{1, 7}};
    logik::Zug zwang;
    zwang.technik = Technik::DynPlus;
    zwang.Grund.Zweige = {{{Knoten{{1}, 2, true}, Knoten{{2}, 2, false}}, {Verbindung::Regel}}};
    zwang.Streichungen = {{3, 2}};
    const auto Hat = [](const std::vector<Legendeneintrag>& l, Legendenfarbe f, Legendenzeichen z) {
        return std::any_of(l.begin(), l.end(), [&](const Legendeneintrag& e) { return e.Farbe == f && e.Zeichen == z; });
    };
    using F = Legendenfarbe;
    using Z = Legendenzeichen;
    const auto f = Zuglegende(fisch, false);
    EXPECT_TRUE(Hat(f, F::Einheit, Z::Linie) && Hat(f, F::Zweit, Z::Linie) && Hat(f, F::Flosse, Z::Strichlinie));
    EXPECT_TRUE(Hat(f, F::Muster, Z::Kasten) && Hat(f, F::Ziel, Z::Kasten));
    EXPECT_FALSE(Hat(f, F::Kette, Z::Linie) || Hat(f, F::Setzung, Z::Scheibe) || Hat(f, F::Hinweis, Z::Farbfeld));
    EXPECT_EQ(f[0].Text, "Blau umrandet: die Grundlinien");
    EXPECT_EQ(Zuglegende(fisch, true, Sprache::Englisch)[1].Text, "Outlined in violet: the cover lines it strikes from");
    const auto k = Zuglegende(kette, true);
    EXPECT_TRUE(Hat(k, F::Kette, Z::Ring) && Hat(k, F::Kette, Z::Kasten) && Hat(k, F::Kette, Z::Linie) &&
                Hat(k, F::Kette, Z::Strichlinie) && Hat(k, F::Setzung, Z::Scheibe) && Hat(k, F::Hinweis, Z::Farbfeld));
    EXPECT_FALSE(Hat(k, F::Kette, Z::Punktlinie) || Hat(k, F::Einheit, Z::Linie) || Hat(k, F::Muster, Z::Kasten));
    const auto z = Zuglegende(zwang, false);
    EXPECT_TRUE(Hat(z, F::Zweig, Z::Punktlinie) && Hat(z, F::FarbeA, Z::Ring) && Hat(z, F::FarbeB, Z::Ring));
    EXPECT_FALSE(Hat(z, F::Zweig, Z::Strichlinie) || Hat(z, F::Zweig, Z::Kasten));
}

}  // namespace
}  // namespace zahlino
