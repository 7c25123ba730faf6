// The explanation window's state in the application layer: the sentence of the overlay in both
// languages, which commands keep it and which take or replace it, the hint's status text with
// undo and redo, the way of rule steps and logical moves, and the offer of a logical step when
// the 19 rules find nothing.
#include <gtest/gtest.h>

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
    a.Befehl([&] { a.LogischerHinweis(); });  // no move either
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
