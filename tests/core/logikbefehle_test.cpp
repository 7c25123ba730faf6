// The logical moves as commands of the application layer: a step carries out the second engine's
// easiest move as the rule step carries out a find, a hint shows it as "Hinweis" does, both as
// one undo entry; the rating of the path; the path of the moves made since the puzzle began,
// with undo and redo; boards that are refused; and the count of solutions with the exclusions
// that decides whether the uniqueness techniques take part.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "hilfe.h"
#include "logik/pfad.h"
#include "solver/loeser.h"
#include "view/anwendung.h"
#include "view/logikzuege.h"

using namespace zahlino;
using namespace zahlino::test;
using logik::Technik;
using logik::Zug;

namespace {

const std::string Klassiker = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string KlassikerLösung = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The first step of the 19 rules that strikes is a box pointing along a row (rule 9).
const std::string Verborgen = "............785.6....4.98.34..5...2..8...65......3...995..2.7......5...674.8.....";
// On its way a naked pair in a row strikes one cell (rule 11).
const std::string MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
// Solved by singles, locked candidates and two naked pairs, each striking several cells.
const std::string Paare = "2..7.1.93.49.8....1...2..8...21..5..5....27....3..9....7.........4.....2....9..48";
// Late on its way an X-Wing strikes from five cells.
const std::string Flügel = "000000015300600000000000080600050200000001000000000040010200700000760300008000000";
// Four solutions: one with the 4 in cell 49, three with the 2 (among them a rectangle of 1 and 8
// in rows 4 and 9). With the exclusions below, and the 2 excluded from cell 49, one is left,
// and the way to it needs a unique rectangle.
const std::string Zweideutig = "619345872574.8.693328769154.53.97....92.....7761.....92859137461368749259475263..";
void ZweideutigAusschließen(Formular& f) {
    f.AusschlussSetzen(15, Bit[8]);
    f.AusschlussSetzen(80, Bit[3]);
}

struct Formularbild {
    std::array<Zelle, 82> Zellen;
    std::array<i16, 82> Ausschluss;
    std::string StatusText;
    bool operator==(const Formularbild&) const = default;
};
Formularbild BildVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f), f.StatusText}; }

bool Eindeutigkeitstechnik(Technik t) { return t == Technik::Rechteck || t == Technik::Schleife || t == Technik::Bug; }

class Logikbefehle : public ::testing::Test {
protected:
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();

    void SetUp() override { f.Form_Load(); }
    void Aufstellen(const std::string& r) {
        a.Starten(Zahlen(r));
        f.plattform = &p;
    }
    std::optional<Zug> Schritt_() {
        std::optional<Zug> z;
        a.Befehl([&] { z = a.LogischerSchritt(); });
        return z;
    }
    // The logical hint to its third stage, the whole move.
    std::optional<Zug> Hinweis_() {
        std::optional<Zug> z;
        for (int k = 0; k < 3; ++k) {
            a.Befehl([&] { z = a.LogischerHinweis(); });
            if (!z) break;
        }
        return z;
    }
    logik::Pfad Bewerten_() {
        logik::Pfad q;
        a.Befehl([&] { q = a.Bewerten(); });
        return q;
    }
    // The engine's easiest move on the board as it stands, asked directly (the puzzles here
    // have one solution each).
    std::optional<Zug> Nächster() const {
        logik::Gitter g = logik::Gitter::Aus(f.Modell());
        g.EindeutigSetzen(true);
        return logik::Leichtester(g);
    }
    // Logical steps until the next move is one Bis accepts; false when none comes.
    bool BisVor(const std::function<bool(const Zug&)>& Bis) {
        for (int n = 0; n < 100; ++n) {
            const std::optional<Zug> z = Nächster();
            if (!z) return false;
            if (Bis(*z)) return true;
            Schritt_();
        }
        return false;
    }
    bool BisVor(Technik t) {
        return BisVor([t](const Zug& z) { return z.technik == t; });
    }
};

// The mask the move strikes from cell i.
i16 Gestrichen(const Zug& z, int i) {
    int m = 0;
    for (const logik::Kandidat& k : z.Streichungen)
        if (k.Zelle == i) m |= Bit[k.Ziffer];
    return static_cast<i16>(m);
}

TEST_F(Logikbefehle, StepAndHintActAsTheRuleStepWhereBothFindTheSameMove) {
    std::string EinFeld = KlassikerLösung;
    EinFeld[40] = '.';
    // The rule step of rule Regel that acts on the same cell with the same digit or mask as
    // the logical move. Rule 8 is left out: its strike counts as progress for the search.
    const struct {
        const char* Name;
        std::string Rätsel;
        int Regel;
    } Fälle[] = {
        {"last empty cell", EinFeld, 1},
        {"box pointing along a row", Verborgen, 9},
        {"naked pair in a row", MitRaten, 11},
    };
    for (const auto& fall : Fälle)
        for (const i16 chk : {i16{0}, i16{1}})
            for (const bool hinweis : {false, true}) {
                SCOPED_TRACE(std::string(fall.Name) + (hinweis ? ", hint" : ", step") + ", box " + std::to_string(chk));
                Aufstellen(fall.Rätsel);
                ASSERT_TRUE(BisVor([&](const Zug& z) {
                    Formular g = f;
                    const Schritt s = g.cmdLösen_Click();
                    if (s.Regel != fall.Regel) return false;
                    if (s.Art == Wirkung::Platziert)
                        return z.Streichungen.empty() && z.Setzungen.size() == 1 && z.Setzungen[0].Zelle == s.Ziel &&
                               z.Setzungen[0].Ziffer == s.Wert;
                    return z.Setzungen.empty() && Gestrichen(z, s.Ziel) == s.Wert &&
                           z.Streichungen.size() == static_cast<std::size_t>(Ziffernzahl(static_cast<unsigned>(s.Wert)));
                }));
                f.chkHinweise_Setzen(chk);
                Formular g = f;
                const std::size_t Einträge = a.Verlauf().Rückschritte();
                if (hinweis) {
                    g.cmdHinweis_Click();
                    ASSERT_TRUE(Hinweis_());
                } else {
                    g.cmdLösen_Click();
                    ASSERT_TRUE(Schritt_());
                }
                EXPECT_TRUE(BildVon(f) == BildVon(g));
                EXPECT_TRUE(MoeglichTabelle(f) == MoeglichTabelle(g));
                EXPECT_EQ(f.Gesetzt, g.Gesetzt);
                EXPECT_EQ(f.Meldung, g.Meldung);
                EXPECT_EQ(f.Hinweismodus, 0);
                EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge + 1);  // as the rule step's, and the hint's mark
            }
}

TEST_F(Logikbefehle, StepStrikesFromEveryCellOfThePatternIntoTheExclusions) {
    const struct {
        const char* Name;
        std::string Rätsel;
        Technik technik;
        std::string Anfang, Start;  // the start of the German and the English text
    } Fälle[] = {
        {"naked pair", Paare, Technik::NacktesPaar, "nacktes Paar (3,0): streicht die ", "Naked Pair (3.0): removes the "},
        {"X-Wing", Flügel, Technik::XWing, "X-Wing (3,2): streicht die ", "X-Wing (3.2): removes the "},
    };
    for (const auto& fall : Fälle)
        for (const Sprache sp : {Sprache::Deutsch, Sprache::Englisch}) {
            SCOPED_TRACE(fall.Name);
            Aufstellen(fall.Rätsel);
            a.SpracheSetzen(sp);
            const Lösungen l = LösungenSuchen(ZiffernAus(fall.Rätsel.c_str()), 2);
            ASSERT_EQ(l.Anzahl, 1);
            ASSERT_TRUE(BisVor(fall.technik));
            const Formularbild Vorher = BildVon(f);
            const std::size_t Pfadlänge = a.Logikpfad().size();
            const std::optional<Zug> z = Schritt_();
            ASSERT_TRUE(z);
            ASSERT_EQ(z->technik, fall.technik);
            ASSERT_TRUE(z->Setzungen.empty());
            int Felder = 0;
            for (int i = 1; i <= 81; ++i) {
                const i16 m = Gestrichen(*z, i);
                Felder += m != 0;
                EXPECT_EQ(f.Ausschluss(i), Vorher.Ausschluss[i] | m) << "cell " << i;
                EXPECT_EQ(m & Vorher.Ausschluss[i], 0) << "cell " << i;  // only candidates are struck
                EXPECT_EQ(m & Bit[l.Gitter[0][i - 1]], 0) << "cell " << i;  // never the solution's digit
            }
            EXPECT_GE(Felder, 2);
            // Nothing else of the state of record changes; Moeglich is as a rebuild makes it.
            EXPECT_TRUE(Zellen(f) == Vorher.Zellen);
            EXPECT_EQ(f.StatusText, "");
            EXPECT_EQ(f.Gesetzt, 0);
            EXPECT_TRUE(MoeglichTabelle(f) == Kandidaten(f));
            EXPECT_EQ(a.Zusatztext(), Zugtext(*z, sp));
            EXPECT_EQ(a.Zusatztext().rfind(sp == Sprache::Deutsch ? fall.Anfang : fall.Start, 0), 0u) << a.Zusatztext();
            EXPECT_EQ(a.GezeigterZug(), z);
            ASSERT_EQ(a.Logikpfad().size(), Pfadlänge + 1);
            EXPECT_EQ(a.Logikpfad().back(), *z);
        }
}

TEST_F(Logikbefehle, StepsFollowTheEnginesPathToItsEnd) {
    // Move by move on the board, the exclusions carrying the strikes: the same moves as the
    // engine's own path on its grid, and the digits of the solution.
    int Gelöst = 0;
    for (const std::string& r : Daten("gemischt.txt")) {
        const Lösungen l = LösungenSuchen(ZiffernAus(r.c_str()), 2);
        if (l.Anzahl != 1) continue;
        SCOPED_TRACE(r);
        logik::Gitter g = logik::Gitter::Aus(ZiffernAus(r.c_str()));
        g.EindeutigSetzen(true);
        const logik::Pfad q = logik::Gehen(g);
        Aufstellen(r);
        while (Schritt_()) {
            ASSERT_LE(a.Logikpfad().size(), q.Züge.size());
        }
        EXPECT_EQ(a.Logikpfad(), q.Züge);
        for (int i = 1; i <= 81; ++i) {
            const int d = f.Modell().Ziffer(i);
            if (d != 0) {
                ASSERT_EQ(d, l.Gitter[0][static_cast<std::size_t>(i - 1)]) << "cell " << i;
            }
        }
        EXPECT_EQ(a.Zusatztext(), q.Gelöst ? "Kein Feld ist mehr frei – das Rätsel ist gelöst."
                                           : "Keine Technik greift – „rekursiv suchen“ kann weiterhelfen.");
        Gelöst += q.Gelöst;
    }
    EXPECT_GT(Gelöst, 10);  // the file was read
}

TEST_F(Logikbefehle, HintShowsTheMoveTheStepThenMakes) {
    Aufstellen(Flügel);
    ASSERT_TRUE(BisVor(Technik::XWing));
    const Formularbild Vorher = BildVon(f);
    const std::size_t Pfadlänge = a.Logikpfad().size();
    const std::size_t Einträge = a.Verlauf().Rückschritte();
    const std::optional<Zug> h = Hinweis_();
    ASSERT_TRUE(h);
    // The digits and the exclusions stay; the cells it would strike from turn orange.
    EXPECT_TRUE(Ausschlüsse(f) == Vorher.Ausschluss);
    for (int i = 1; i <= 81; ++i) {
        EXPECT_EQ(f.lblFeld(i).Caption, Vorher.Zellen[i].Caption) << "cell " << i;
        EXPECT_EQ(f.lblFeld(i).BackColor, Gestrichen(*h, i) ? Palette::cmdOrange : Vorher.Zellen[i].BackColor) << "cell " << i;
    }
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
    EXPECT_EQ(a.Zusatztext(), Zugtext(*h));
    EXPECT_EQ(a.GezeigterZug(), h);
    EXPECT_EQ(a.Logikpfad().size(), Pfadlänge);
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge + 1);  // the orange mark, as "Hinweis" makes it

    EXPECT_EQ(Schritt_(), h);
    EXPECT_EQ(f.StatusText, "");  // the hint's text goes with the next step, as after "Hinweis"
    EXPECT_EQ(a.Logikpfad().size(), Pfadlänge + 1);
}

TEST_F(Logikbefehle, UndoTakesTheMoveOffThePathAndRedoPutsItBack) {
    Aufstellen(Paare);
    ASSERT_TRUE(BisVor(Technik::NacktesPaar));
    struct Stand {
        Formularbild Bild;
        std::vector<Zug> Pfad;
    };
    const auto Jetzt = [&] { return Stand{BildVon(f), a.Logikpfad()}; };
    const Stand S0 = Jetzt();
    ASSERT_TRUE(Schritt_());  // the strike
    const Stand S1 = Jetzt();
    ASSERT_TRUE(Schritt_());
    const Stand S2 = Jetzt();
    ASSERT_EQ(S2.Pfad.size(), S0.Pfad.size() + 2);

    const auto Gleich = [&](const Stand& s, const char* Wo) {
        SCOPED_TRACE(Wo);
        EXPECT_TRUE(BildVon(f) == s.Bild);
        EXPECT_EQ(a.Logikpfad(), s.Pfad);
        EXPECT_EQ(a.Zusatztext(), "");
        EXPECT_FALSE(a.GezeigterZug());
    };
    ASSERT_TRUE(a.Rückgängig());
    Gleich(S1, "one undo");
    ASSERT_TRUE(a.Rückgängig());
    Gleich(S0, "two undos");
    ASSERT_TRUE(a.Wiederholen());
    Gleich(S1, "redo");
    ASSERT_TRUE(a.Wiederholen());
    Gleich(S2, "two redos");

    // A command of another kind keeps the path, and its undo as well; a new step after an undo
    // goes where the undone one was.
    ASSERT_TRUE(a.Rückgängig());
    const int Feld = f.Modell().LeereFelder().erstes();
    a.CursorSetzen(static_cast<i16>(Feld));
    a.Befehl([&] { a.TasteZiffer(static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(f.Modell().Kandidaten(Feld))))); });
    ASSERT_NE(f.Modell().Ziffer(Feld), 0);
    EXPECT_EQ(a.Logikpfad(), S1.Pfad);
    EXPECT_FALSE(a.KannWiederholen());
    ASSERT_TRUE(a.Rückgängig());
    Gleich(S1, "the typed digit undone");
    const std::optional<Zug> z = Schritt_();
    ASSERT_TRUE(z);
    ASSERT_EQ(a.Logikpfad().size(), S1.Pfad.size() + 1);
    EXPECT_EQ(a.Logikpfad().back(), *z);
}

TEST_F(Logikbefehle, NewPuzzleBeginsAnEmptyPath) {
    // Even the board's own digits loaded again begin a puzzle; the undo of each goes back into
    // the puzzle before, with its path.
    const struct {
        const char* Name;
        std::function<void(Anwendung&)> Befehl;
    } Fälle[] = {
        {"paste", [](Anwendung& a) { EXPECT_EQ(a.Einfügen(Klassiker), ""); }},
        {"neu", [](Anwendung& a) { a.Form().cmdLöschen_Click(); }},
        {"the same digits loaded again", [](Anwendung& a) { a.Form().Übernehmen(AlsZahlen(ZiffernAus(a.Form().Modell()))); }},
    };
    for (const auto& fall : Fälle) {
        SCOPED_TRACE(fall.Name);
        Aufstellen(Paare);
        Schritt_();
        Schritt_();
        const std::vector<Zug> Alt = a.Logikpfad();
        ASSERT_EQ(Alt.size(), 2u);
        a.Befehl([&] { fall.Befehl(a); });
        EXPECT_TRUE(a.Logikpfad().empty());
        ASSERT_TRUE(a.Rückgängig());
        EXPECT_EQ(a.Logikpfad(), Alt);
    }
    Aufstellen(Paare);
    EXPECT_TRUE(a.Logikpfad().empty());
}

TEST_F(Logikbefehle, RefusedBoardsStayAsTheyAre) {
    std::string Doppelt = Klassiker;
    Doppelt[2] = '5';  // a second 5 in row 1
    const struct {
        const char* Name;
        std::string Rätsel;
        std::function<void(Formular&)> Ausschlüsse;
        std::string Text;  // of step and hint; the rating's begins "Keine Bewertung: "
        std::string Bewertung = "";  // the rating's text after that when it is another
    } Fälle[] = {
        {"digits without a solution", Doppelt, [](Formular&) {},
         "Das Brett hat keine Lösung – „Fehler suchen“ zeigt, wo der Fehler liegt."},
        {"an exclusion rules the solution out", Klassiker, [](Formular& f) { f.AusschlussSetzen(3, Maske({4, 9})); },
         "Das Brett hat mit seinen Ausschlüssen keine Lösung – der Ausschluss in Zeile 1, Spalte 3 schließt die einzige "
         "Lösung aus."},
        {"exclusions rule out every solution", Zweideutig,
         [](Formular& f) {
             ZweideutigAusschließen(f);
             f.AusschlussSetzen(49, Maske({2, 4}));
         },
         "Das Brett hat mit seinen Ausschlüssen keine Lösung – sie schließen jede Lösung der Ziffern aus."},
        {"full board", KlassikerLösung, [](Formular&) {}, "Kein Feld ist mehr frei – das Rätsel ist gelöst."},
        {"no technique finds a move", "", [](Formular&) {}, "Keine Technik greift – „rekursiv suchen“ kann weiterhelfen.",
         "keine Technik greift – „rekursiv suchen“ kann weiterhelfen."},
    };
    for (const auto& fall : Fälle) {
        SCOPED_TRACE(fall.Name);
        Aufstellen(fall.Rätsel);
        fall.Ausschlüsse(f);
        f.chkHinweise_Setzen(1);
        f.StatusText = "vorher";
        const Formularbild Vorher = BildVon(f);
        for (int k = 0; k < 3; ++k) {
            const bool Angenommen = k == 0 ? Schritt_().has_value() : k == 1 ? Hinweis_().has_value() : !Bewerten_().Züge.empty();
            EXPECT_FALSE(Angenommen) << k;
            EXPECT_EQ(a.Zusatztext(), k < 2 ? fall.Text : "Keine Bewertung: " + (fall.Bewertung.empty() ? fall.Text : fall.Bewertung))
                << k;
            EXPECT_TRUE(BildVon(f) == Vorher) << k;
            EXPECT_EQ(a.Verlauf().Rückschritte(), 0u) << k;
            EXPECT_TRUE(a.Logikpfad().empty()) << k;
            EXPECT_FALSE(a.GezeigterZug()) << k;
        }
    }
    Aufstellen(Doppelt);
    a.SpracheSetzen(Sprache::Englisch);
    Schritt_();
    EXPECT_EQ(a.Zusatztext(), "The board has no solution – “Find Mistakes” shows where the mistake lies.");
}

TEST_F(Logikbefehle, RatingNamesTheHardestTechniqueOfThePath) {
    Aufstellen(Paare);
    const Formularbild Vorher = BildVon(f);
    const logik::Pfad q = Bewerten_();
    EXPECT_TRUE(q.Gelöst);
    EXPECT_EQ(a.Zusatztext(), "Bewertung: 3,0 – schwerste Technik: nacktes Paar; gelöst in 60 Zügen.");
    EXPECT_TRUE(BildVon(f) == Vorher);
    EXPECT_EQ(a.Verlauf().Rückschritte(), 0u);
    EXPECT_TRUE(a.Logikpfad().empty());  // the rating makes no move
    a.SpracheSetzen(Sprache::Englisch);
    Bewerten_();
    EXPECT_EQ(a.Zusatztext(), "Rating: 3.0 – hardest technique: Naked Pair; solved in 60 moves.");

    // From the board as it stands: after moves made, the rest of the way.
    a.SpracheSetzen(Sprache::Deutsch);
    for (int n = 0; n < 10; ++n) Schritt_();
    Bewerten_();
    EXPECT_EQ(a.Zusatztext(), "Bewertung: 3,0 – schwerste Technik: nacktes Paar; gelöst in 50 Zügen.");

    // Two solutions: no path of sound moves gets to the end.
    Aufstellen(Zweideutig);
    f.Beschriften(1, {});
    f.Beschriften(2, {});
    const logik::Pfad r = Bewerten_();
    EXPECT_FALSE(r.Gelöst);
    EXPECT_EQ(a.Zusatztext().rfind("Keine Bewertung: nach ", 0), 0u) << a.Zusatztext();
    EXPECT_NE(a.Zusatztext().find(" greift keine Technik mehr (die schwerste bis dahin: "), std::string::npos)
        << a.Zusatztext();
}

TEST_F(Logikbefehle, UniquenessTechniquesNeedOneSolutionWithTheExclusions) {
    // Two solutions: a unique rectangle would finish it, were it unique.
    Aufstellen(Zweideutig);
    ZweideutigAusschließen(f);
    logik::Gitter g = logik::Gitter::Aus(f.Modell());
    g.EindeutigSetzen(true);
    bool Angenommen = false;
    for (const Zug& z : logik::Gehen(g).Züge) Angenommen = Angenommen || Eindeutigkeitstechnik(z.technik);
    ASSERT_TRUE(Angenommen);
    // Forcing chains may still find a move; none that needs one solution.
    if (const std::optional<Zug> z = Schritt_()) {
        EXPECT_FALSE(Eindeutigkeitstechnik(z->technik));
    }
    for (const Zug& z : Bewerten_().Züge) EXPECT_FALSE(Eindeutigkeitstechnik(z.technik));

    // The 2 excluded from cell 49 leaves one solution: the rectangle holds, on the way of steps
    // as in the rating.
    f.AusschlussSetzen(49, Bit[2]);
    const logik::Pfad q = Bewerten_();
    EXPECT_TRUE(q.Gelöst);
    bool Rechteck = false;
    for (int n = 0; n < 5 && !Rechteck; ++n) {
        const std::optional<Zug> z = Schritt_();
        ASSERT_TRUE(z);
        Rechteck = z->technik == Technik::Rechteck;
    }
    EXPECT_TRUE(Rechteck);
    EXPECT_NE(a.Zusatztext().find("(das gilt, weil das Rätsel genau eine Lösung hat)"), std::string::npos);
}

TEST(Loesbarkeit, CountsTheSolutionsTheExclusionsAllow) {
    const struct {
        const char* Name;
        std::string Rätsel;
        std::function<void(Formular&)> Ausschlüsse;
        Lösbarkeit Erwartet;
    } Fälle[] = {
        {"one solution", Klassiker, [](Formular&) {}, Lösbarkeit::Eine},
        {"an exclusion that the solution keeps", Klassiker, [](Formular& f) { f.AusschlussSetzen(3, Maske({1, 2})); },
         Lösbarkeit::Eine},
        {"an exclusion of the solution's digit", Klassiker, [](Formular& f) { f.AusschlussSetzen(3, Maske({4})); },
         Lösbarkeit::Keine},
        {"four solutions", Zweideutig, [](Formular&) {}, Lösbarkeit::Mehrere},
        {"four solutions, three excluded", Zweideutig, [](Formular& f) { f.AusschlussSetzen(49, Maske({2})); }, Lösbarkeit::Eine},
        {"four solutions, one excluded", Zweideutig, [](Formular& f) { f.AusschlussSetzen(49, Maske({4})); },
         Lösbarkeit::Mehrere},
        // Cell 81 holds 8 in the one solution with the 4 in cell 49.
        {"four solutions, three excluded in one cell and the last in another", Zweideutig,
         [](Formular& f) {
             f.AusschlussSetzen(49, Maske({2}));
             f.AusschlussSetzen(81, Maske({8}));
         },
         Lösbarkeit::Keine},
        {"four solutions, three excluded, the last kept by another exclusion", Zweideutig,
         [](Formular& f) {
             f.AusschlussSetzen(49, Maske({2}));
             f.AusschlussSetzen(81, Maske({1}));
         },
         Lösbarkeit::Eine},
        {"a clash", "55", [](Formular&) {}, Lösbarkeit::Keine},
        {"the empty board", "", [](Formular&) {}, Lösbarkeit::Mehrere},
        // Many solutions of the digits, every one struck down: the first row's cells 1 to 3
        // allow only 1 and 2 between them.
        {"a row whose first three cells share two digits", "",
         [](Formular& f) {
             for (int i = 1; i <= 3; ++i) f.AusschlussSetzen(i, Maske({3, 4, 5, 6, 7, 8, 9}));
         },
         Lösbarkeit::Keine},
    };
    for (const auto& fall : Fälle) {
        Formular f;
        f.Form_Load();
        Aufstellen(f, fall.Rätsel);
        fall.Ausschlüsse(f);
        EXPECT_EQ(LösbarkeitMitAusschlüssen(f.Modell()), fall.Erwartet) << fall.Name;
    }
}

}  // namespace

namespace zahlino {
namespace {

TEST(Hinweisstufen, FirstStageNamesTheTechniqueWithItsArticleAndTheRegion) {
    const struct {
        Technik t;
        std::vector<std::uint8_t> Region;
        const char* Deutsch;
        const char* Englisch;
    } Fälle[] = {
        {Technik::XWing, {2}, "Schau auf Zeile 3: ein X-Wing.", "Look at row 3: an X-Wing."},
        {Technik::XKette, {9, 13}, "Schau auf Spalte 1 und Spalte 5: eine X-Kette.", "Look at column 1 and column 5: an X-Chain."},
        {Technik::NacktesPaar, {0, 9, 18}, "Schau auf Zeile 1, Spalte 1 und Block 1: ein nacktes Paar.",
         "Look at row 1, column 1 and box 1: a Naked Pair."},
        {Technik::EntferntePaare, {26}, "Schau auf Block 9: entfernte Paare.", "Look at box 9: Remote Pairs."},
        {Technik::Rechteck, {0}, "Schau auf Zeile 1: ein eindeutiges Rechteck.", "Look at row 1: a Unique Rectangle."},
        {Technik::AlsXZ, {4}, "Schau auf Zeile 5: ein ALS-XZ.", "Look at row 5: an ALS-XZ."},
    };
    for (const auto& f : Fälle) {
        Zug z;
        z.technik = f.t;
        z.Grund.Region = f.Region;
        EXPECT_EQ(Stufentext(z, 1, Sprache::Deutsch), f.Deutsch);
        EXPECT_EQ(Stufentext(z, 1, Sprache::Englisch), f.Englisch);
    }
    // Without a region the units, else the boxes of the pattern's cells.
    Zug z;
    z.technik = Technik::XYKette;
    z.Grund.Kette = {{{1}, 3}, {{81}, 3}};
    EXPECT_EQ(Stufentext(z, 1), "Schau auf Block 1 und Block 9: eine XY-Kette.");
    EXPECT_EQ(Stufentext(z, 2), "Schau auf Block 1 und Block 9: eine XY-Kette – die Felder des Musters sind grün umrahmt.");
}

TEST(Hinweisstufen, EachStageShowsMoreOfTheMove) {
    Zug z;
    z.technik = Technik::FlossenXWing;
    z.Zehntel = 35;
    z.Grund.Einheiten = {0, 8, 10, 16};
    z.Grund.Region = {0, 8};
    z.Grund.Felder = {2, 8, 74, 80};
    z.Grund.Flossen = {3};
    z.Grund.Ziffern = Bit[2];
    z.Streichungen = {{20, 2}};
    const Zug eins = Stufenzug(z, 1);
    EXPECT_EQ(eins.Grund.Region, z.Grund.Region);
    EXPECT_TRUE(eins.Grund.Einheiten.empty());  // the base and cover lines come with the move
    EXPECT_TRUE(eins.Grund.Felder.empty() && eins.Grund.Flossen.empty() && eins.Streichungen.empty());
    const Zug zwei = Stufenzug(z, 2);
    EXPECT_EQ(zwei.Grund.Felder, (std::vector<std::uint8_t>{2, 3, 8, 74, 80}));  // the fin among the cells
    EXPECT_TRUE(zwei.Streichungen.empty() && zwei.Setzungen.empty() && zwei.Grund.Kette.empty());
    EXPECT_EQ(Stufenzug(z, 3), z);
    // A chain's cells are the pattern's; its links wait for the third stage.
    Zug k;
    k.technik = Technik::GruppenKette;
    k.Grund.Kette = {{{40, 42}, 4}, {{45}, 4}};
    k.Grund.Verbindungen = {logik::Verbindung::Stark};
    EXPECT_EQ(Stufenzug(k, 2).Grund.Felder, (std::vector<std::uint8_t>{40, 42, 45}));
    EXPECT_TRUE(Stufenzug(k, 2).Grund.Kette.empty());
}

}  // namespace
}  // namespace zahlino

TEST_F(Logikbefehle, HintGoesThroughItsStagesUntilTheBoardChanges) {
    Aufstellen(Flügel);
    ASSERT_TRUE(BisVor(Technik::XWing));
    const std::optional<Zug> x = Nächster();
    const Formularbild Vorher = BildVon(f);
    const std::size_t Einträge = a.Verlauf().Rückschritte();
    const auto Drücken = [&] {
        std::optional<Zug> z;
        a.Befehl([&] { z = a.LogischerHinweis(); });
        EXPECT_EQ(z, x);  // the whole move, whatever the stage
    };
    for (int Stufe = 1; Stufe <= 2; ++Stufe) {
        Drücken();
        EXPECT_EQ(a.Hinweisstufe(), Stufe);
        EXPECT_EQ(a.GezeigterZug(), Stufenzug(*x, Stufe));
        EXPECT_EQ(a.Zusatztext(), Stufentext(*x, Stufe));
        EXPECT_EQ(a.Erläutert().Englisch, Stufentext(*x, Stufe, Sprache::Englisch));
        EXPECT_TRUE(BildVon(f) == Vorher);
        EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge);
    }
    // The check box changes no digit and no exclusion: the stages go on.
    a.Befehl([&] { f.chkHinweise_Click(); });
    EXPECT_EQ(a.Hinweisstufe(), 2);
    Drücken();
    EXPECT_EQ(a.Hinweisstufe(), 3);
    EXPECT_EQ(a.GezeigterZug(), x);
    EXPECT_EQ(a.Zusatztext(), Zugtext(*x));
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge + 1);
    Drücken();  // the whole move again, nothing more to mark
    EXPECT_EQ(a.Hinweisstufe(), 3);
    EXPECT_EQ(a.Verlauf().Rückschritte(), Einträge + 1);
    // An exclusion set by hand changes the board: the stages begin anew.
    int Leer = 1;
    while (f.Modell().Ziffer(Leer) != 0) ++Leer;
    a.Befehl([&] { f.AusschlussSetzen(Leer, static_cast<i16>(f.Ausschluss(Leer) ^ Bit[9])); });
    EXPECT_EQ(a.Hinweisstufe(), 0);
    std::optional<Zug> z;
    a.Befehl([&] { z = a.LogischerHinweis(); });
    ASSERT_TRUE(z);
    EXPECT_EQ(a.Hinweisstufe(), 1);
    EXPECT_EQ(a.GezeigterZug(), Stufenzug(*z, 1));
}
