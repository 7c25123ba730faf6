// The window's commands: the text each leaves in the second status field (a step's sentence, no
// rule with what can help, the search's result, paste, copy and a dropped file), the overlay they
// set and what takes it away, the marks of the menu "Rätsel", and that the handlers behind them
// act exactly as when called alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/erklaerung.h"
#include "files/puzzledatei.h"
#include "files/raetseltext.h"
#include "hilfe.h"
#include "view/anwendung.h"

using namespace zahlino;
using namespace zahlino::test;
namespace fs = std::filesystem;

namespace {

// The first step is a hidden single in a row (rule 5).
const std::string Verborgen = "............785.6....4.98.34..5...2..8...65......3...995..2.7......5...674.8.....";
// The second step strikes (rule 8, a box pointing along a column).
const std::string Zeigend = "..7...8.4..........349....5.2.........13...4...92.1.7.1...9.....83.5....94...3.21";
// The steps alone leave it stuck; the search solves it with guesses.
const std::string MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
// The three-guess search gives up on it.
const std::string Schwerstes = "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3";
const std::string Klassiker = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct Formularbild {
    std::array<Zelle, 82> Zellen;
    std::array<i16, 82> Ausschluss;
    std::string StatusText;
    bool operator==(const Formularbild&) const = default;
};
Formularbild BildVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f), f.StatusText}; }

class Befehle : public ::testing::Test {
protected:
    FakePlattform p;
    Anwendung a{p};
    Formular& f = a.Form();

    void SetUp() override { f.Form_Load(); }
    void Aufstellen(const std::string& r) {
        a.Starten(Zahlen(r));
        f.plattform = &p;
    }
    Schritt Schritt_() {
        Schritt s;
        a.Befehl([&] { s = a.Einzelschritt(); });
        return s;
    }
    Schritt Hinweis_() {
        Schritt s;
        a.Befehl([&] { s = a.Hinweis(); });
        return s;
    }
    // Single steps until the next one would strike; the board is then one step before it.
    void BisVorDemStreichen() {
        for (int n = 0; n < 100; ++n) {
            Formular probe = f;
            if (probe.cmdLösen_Click().Art == Wirkung::Gestrichen) return;
            a.Befehl([&] { a.Einzelschritt(); });
        }
        FAIL() << "no strike in 100 steps";
    }
};

// What a command that follows a step (or a finding of the menu "Rätsel") does to its overlay
// (or its marks): they stay with a command that changes nothing on the board and go with one that
// does, or that begins a puzzle; a step or hint draws its own overlay.
enum class Folge { Bleibt, Geht, Neu };

struct Folgebefehl {
    const char* Name;
    Folge Überlagerung, Marken;
    std::function<void(Anwendung&)> Befehl;
};

// The first empty cell that still has a candidate, and the first digit.
int Nachbarfeld(const Formular& f) {
    for (int i = 1; i <= 81; ++i)
        if (f.Modell().Ziffer(i) == 0 && f.Modell().Kandidaten(i) != 0) return i;
    return 0;
}
i16 Ziffernfeld(const Formular& f) {
    for (int i = 1; i <= 81; ++i)
        if (f.Modell().Ziffer(i) != 0) return static_cast<i16>(i);
    return 0;
}

// A puzzle file of the classic, for the loads.
struct Datei {
    const fs::path Pfad = fs::temp_directory_path() / ("zahlino-befehle-" + std::to_string(std::random_device{}()) + ".dat");
    Datei() {
        Formular g;
        zahlino::test::Aufstellen(g, Klassiker);
        std::ofstream(Pfad, std::ios::binary) << DateiText(ZiffernAus(g.Modell()));
    }
    ~Datei() { fs::remove(Pfad); }
};

std::vector<Folgebefehl> Folgebefehle(const fs::path& Datei) {
    const Folge B = Folge::Bleibt, G = Folge::Geht;
    return {
        {"colour button", B, B, [](Anwendung& a) { a.Form().cmdRot_Click(); }},
        {"check box", B, B, [](Anwendung& a) { a.Form().chkHinweise_Setzen(1); }},
        {"open panel shown", B, B, [](Anwendung& a) { a.Form().mnuÖffnen_Click(); }},
        {"refused digit", B, B, [](Anwendung& a) { a.CursorSetzen(Ziffernfeld(a.Form())); a.TasteZiffer(1); }},
        {"refused paste", B, B, [](Anwendung& a) { a.Einfügen("123"); }},
        {"copy", B, B, [](Anwendung& a) { a.Kopieren(); }},
        {"cell click", G, G, [](Anwendung& a) {
             Formular& g = a.Form();
             const int i = Nachbarfeld(g);
             g.Ziffer = static_cast<i16>(NiedrigstesBit(static_cast<unsigned>(g.Modell().Kandidaten(i))));
             g.lblFeld_Click(static_cast<i16>(i));
         }},
        {"typed clear", G, G, [](Anwendung& a) { a.CursorSetzen(Ziffernfeld(a.Form())); a.TasteEntf(); }},
        {"neu", G, G, [](Anwendung& a) { a.Form().cmdLöschen_Click(); }},
        {"paste", G, G, [](Anwendung& a) { a.Einfügen(Klassiker); }},
        {"the same board loaded again", G, G,
         [](Anwendung& a) { a.Form().Übernehmen(AlsZahlen(ZiffernAus(a.Form().Modell()))); }},
        {"dropped file", G, G, [Datei](Anwendung& a) { a.DateiAblegen(Datei); }},
        {"load from the open panel", G, G, [Datei](Anwendung& a) {
             Formular& g = a.Form();
             g.Arbeitsverzeichnis = Datei.parent_path();
             g.mnuÖffnen_Click();
             const auto& e = g.filOpen.Einträge;
             g.filOpen.ListIndex = static_cast<int>(std::find(e.begin(), e.end(), Datei.filename().string()) - e.begin());
             a.Öffnen();
             EXPECT_EQ(AlsText(ZiffernAus(g.Modell()), '.'), Klassiker);
         }},
        {"step", Folge::Neu, G, [](Anwendung& a) { a.Einzelschritt(); }},
        {"hint", Folge::Neu, G, [](Anwendung& a) { a.Hinweis(); }},
        {"search", G, G, [](Anwendung& a) { a.Suche(); }},
        {"undo", G, G, [](Anwendung& a) { a.Rückgängig(); }},
    };
}

// As the window runs it: undo outside the bracket, every other command inside.
void Ausführen(Anwendung& a, const Folgebefehl& fall) {
    if (std::string(fall.Name) == "undo")
        fall.Befehl(a);
    else
        a.Befehl([&] { fall.Befehl(a); });
}

TEST_F(Befehle, StepSaysItsSentenceAndLeavesItsEvidence) {
    Aufstellen(Verborgen);
    const Schritt s = Schritt_();
    ASSERT_EQ(s.Art, Wirkung::Platziert);
    EXPECT_EQ(s.Regel, 5);
    EXPECT_EQ(a.Zusatztext(), Erklärung(s) + ".");
    EXPECT_EQ(a.Zusatztext().rfind("Regel 5 (", 0), 0u) << a.Zusatztext();
    EXPECT_TRUE(a.Überlagert().aktiv);
    EXPECT_EQ(a.Überlagert().Letzter, s);
    EXPECT_EQ(a.Überlagert().Gestrichen(), 0);
    std::array<int, 4> u{};
    ASSERT_EQ(a.Überlagert().Einheiten(u), 1);
    EXPECT_EQ(u[0], ZeileVon(s.Ziel) - 1);  // the row it is hidden in
    // The simple text holds only what the step writes there: nothing after a placement.
    EXPECT_EQ(f.StatusText, "");
}

TEST_F(Befehle, StrikeAndItsHintShowTheStruckDigits) {
    Aufstellen(Zeigend);
    BisVorDemStreichen();
    const Schritt h = Hinweis_();
    ASSERT_EQ(h.Art, Wirkung::HinweisStreichen);
    EXPECT_EQ(a.Zusatztext(), Erklärung(h) + ".");
    EXPECT_EQ(f.StatusText, "Ausschluss möglich!");
    EXPECT_EQ(a.Überlagert().Gestrichen(), h.Wert);
    EXPECT_TRUE(a.Überlagert().Musterfeld(h.Grund.Felder[0]));
    EXPECT_FALSE(a.Überlagert().Musterfeld(h.Ziel));

    const Schritt s = Schritt_();
    ASSERT_EQ(s.Art, Wirkung::Gestrichen);
    EXPECT_EQ(s.Ziel, h.Ziel);
    EXPECT_EQ(a.Zusatztext(), Erklärung(s) + ".");
    EXPECT_NE(a.Zusatztext().find(": streicht "), std::string::npos) << a.Zusatztext();
    EXPECT_EQ(f.StatusText, "");  // cleared by the step, as the handler does
    EXPECT_EQ(a.Überlagert().Gestrichen(), s.Wert);
    EXPECT_EQ(f.Ausschluss(s.Ziel) & s.Wert, s.Wert);
}

TEST_F(Befehle, NoRuleSaysWhatCanStillHelp) {
    const struct {
        const char* Name;
        std::string Rätsel;
        i16 Ausschluss;  // excluded in cell 3 (empty in every board below but the full one)
        std::string Text;
    } Fälle[] = {
        {"stuck board", "", 0, "Keine Regel greift – „rekursiv suchen“ kann weiterhelfen."},
        {"full board", "534678912672195348198342567859761423426853791713924856961537284287419635345286179", 0,
         "Keine Regel greift – es ist kein Feld mehr frei."},
        {"a cell without candidates", "", Ziffernbits, "Keine Regel greift – Zeile 1, Spalte 3 lässt keine Ziffer mehr zu."},
    };
    for (const auto& fall : Fälle) {
        Aufstellen(fall.Rätsel);
        if (fall.Ausschluss) f.AusschlussSetzen(3, fall.Ausschluss);
        for (const bool hinweis : {false, true}) {
            const Schritt s = hinweis ? Hinweis_() : Schritt_();
            EXPECT_EQ(s.Art, Wirkung::Keine) << fall.Name;
            EXPECT_EQ(a.Zusatztext(), fall.Text) << fall.Name;
            EXPECT_FALSE(a.Überlagert().aktiv) << fall.Name;
        }
    }
}

TEST_F(Befehle, SearchSaysSolvedOrNotWithItsGuesses) {
    const struct {
        std::string Rätsel;
        bool Gelöst;
        bool Geraten;
    } Fälle[] = {{Klassiker, true, false}, {MitRaten, true, true}, {Schwerstes, false, true}};
    for (const auto& fall : Fälle) {
        Aufstellen(fall.Rätsel);
        f.zähler.Rateversuche = 7;  // from an earlier search: not counted again
        a.Befehl([&] { a.Suche(); });
        const long n = f.zähler.Rateversuche - 7;
        EXPECT_EQ(n > 0, fall.Geraten) << fall.Rätsel;
        const std::string Versuche = std::to_string(n) + (n == 1 ? " Rateversuch" : " Rateversuchen");
        const std::string Text = !fall.Gelöst ? "Suche: nicht gelöst nach " + Versuche +
                                                    ". Es braucht mehr als drei Ebenen Raten; „Lösung zeigen“ zeigt die Lösung."
                                 : n == 0     ? "Suche: gelöst, ohne zu raten."
                                              : "Suche: gelöst nach " + Versuche + ".";
        EXPECT_EQ(a.Zusatztext(), Text);
        EXPECT_EQ(f.Modell().LeereFelder().leer(), fall.Gelöst);
        EXPECT_FALSE(a.Überlagert().aktiv);
    }
}

TEST_F(Befehle, OverlayGoesWithTheNextCommandThatChangesTheBoard) {
    const Datei d;
    for (const Folgebefehl& fall : Folgebefehle(d.Pfad)) {
        if (fall.Überlagerung == Folge::Neu) continue;  // a step or hint: its own overlay, below
        Aufstellen(Verborgen);
        Schritt_();
        ASSERT_TRUE(a.Überlagert().aktiv);
        const Überlagerung vorher = a.Überlagert();
        Ausführen(a, fall);
        if (fall.Überlagerung == Folge::Bleibt)
            EXPECT_EQ(a.Überlagert(), vorher) << fall.Name;
        else
            EXPECT_FALSE(a.Überlagert().aktiv) << fall.Name;
    }
    // The next step or hint replaces it, and redo takes it away as undo does.
    Aufstellen(Verborgen);
    const Schritt s1 = Schritt_();
    const Schritt s2 = Hinweis_();
    EXPECT_NE(s1.Ziel, s2.Ziel);
    EXPECT_EQ(a.Überlagert().Letzter, s2);
    a.Rückgängig();
    Schritt_();
    ASSERT_TRUE(a.Rückgängig());
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_FALSE(a.Überlagert().aktiv);
}

TEST_F(Befehle, EachCommandIsOneUndoEntryAndTheOverlayIsNoPartOfIt) {
    Aufstellen(MitRaten);
    const Formularbild Anfang = BildVon(f);
    Schritt_();
    const Formularbild NachSchritt = BildVon(f);
    Hinweis_();
    a.Befehl([&] { a.Suche(); });
    EXPECT_EQ(a.Verlauf().Rückschritte(), 3u);
    const Formularbild Gesucht = BildVon(f);
    ASSERT_TRUE(a.Rückgängig());  // the whole search at once
    ASSERT_TRUE(a.Rückgängig());  // the hint's orange mark
    EXPECT_TRUE(Zellen(f) == NachSchritt.Zellen);
    EXPECT_FALSE(a.Überlagert().aktiv);
    ASSERT_TRUE(a.Rückgängig());
    EXPECT_TRUE(Zellen(f) == Anfang.Zellen);
    EXPECT_TRUE(Ausschlüsse(f) == Anfang.Ausschluss);
    EXPECT_FALSE(a.Rückgängig());
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(a.Wiederholen());
    EXPECT_TRUE(Zellen(f) == Gesucht.Zellen);
    EXPECT_EQ(a.Zusatztext(), "");
    // A step that finds nothing makes no entry.
    Aufstellen("");
    Schritt_();
    EXPECT_EQ(a.Verlauf().Rückschritte(), 0u);
}

TEST_F(Befehle, HandlersActAsWhenCalledAlone) {
    // A whole run of steps, hints and a search, once through the commands and once through the
    // bare handlers: every board, status text and flag the same at every point.
    for (const std::string& r : {Zeigend, MitRaten, Schwerstes}) {
        FakePlattform q;
        Formular g{q};
        g.Form_Load();
        zahlino::test::Aufstellen(g, r);
        g.plattform = &q;
        Aufstellen(r);
        for (int n = 0; n < 40; ++n) {
            const bool hinweis = n % 5 == 4;
            const Schritt a = hinweis ? g.cmdHinweis_Click() : g.cmdLösen_Click();
            const Schritt b = hinweis ? Hinweis_() : Schritt_();
            ASSERT_EQ(a, b) << r << " step " << n;
            ASSERT_TRUE(BildVon(g) == BildVon(f)) << r << " step " << n;
            ASSERT_EQ(g.Gesetzt, f.Gesetzt);
            ASSERT_TRUE(MoeglichTabelle(g) == MoeglichTabelle(f)) << r << " step " << n;
        }
        g.cmdRekursiv_Click();
        a.Befehl([&] { a.Suche(); });
        EXPECT_TRUE(BildVon(g) == BildVon(f)) << r;
        EXPECT_EQ(g.zähler.Schritte, f.zähler.Schritte);
        EXPECT_EQ(g.zähler.Rateversuche, f.zähler.Rateversuche);
    }
}

TEST_F(Befehle, PasteCopyAndDropSayWhatHappened) {
    Aufstellen(MitRaten);
    const Formularbild vorher = BildVon(f);
    std::string m;
    a.Befehl([&] { m = a.Einfügen("12345678"); });
    EXPECT_EQ(m.rfind("Kein Rätsel erkannt", 0), 0u) << m;
    EXPECT_EQ(a.Zusatztext(), m);
    EXPECT_TRUE(BildVon(f) == vorher);
    EXPECT_EQ(a.Verlauf().Rückschritte(), 0u);

    std::string kopiert;
    a.Befehl([&] { kopiert = a.Kopieren(); });
    EXPECT_EQ(kopiert, MitRaten);
    EXPECT_EQ(a.Zusatztext(), "Rätsel kopiert.");

    a.Befehl([&] { m = a.Einfügen(Klassiker + "\n"); });
    EXPECT_EQ(m, "");
    EXPECT_EQ(a.Zusatztext(), "");
    EXPECT_EQ(AlsText(ZiffernAus(f.Modell()), '.'), Klassiker);
    EXPECT_EQ(a.Verlauf().Rückschritte(), 1u);

    // A dropped file: loaded as a load from the panel; one that is no puzzle is refused with
    // its message, the board untouched.
    const fs::path Ordner = fs::temp_directory_path() / ("zahlino-ablegen-" + std::to_string(std::random_device{}()));
    fs::create_directories(Ordner);
    {
        std::ofstream(Ordner / "gut.dat", std::ios::binary) << MitRaten << "\n";
        std::ofstream(Ordner / "kaputt.dat", std::ios::binary) << "1 2 3\r\n";
    }
    a.Befehl([&] { a.DateiAblegen(Ordner / "gut.dat"); });
    EXPECT_EQ(AlsText(ZiffernAus(f.Modell()), '.'), MitRaten);
    EXPECT_EQ(a.Zusatztext(), "");
    EXPECT_EQ(f.lblFeld(3).BackColor, Palette::cmdHellBlau);
    EXPECT_EQ(a.Verlauf().Rückschritte(), 2u);
    const Formularbild geladen = BildVon(f);
    for (const fs::path& schlecht : {Ordner / "kaputt.dat", Ordner / "fehlt.dat", Ordner}) {
        a.Befehl([&] { a.DateiAblegen(schlecht); });
        EXPECT_FALSE(a.Zusatztext().empty()) << schlecht;
        EXPECT_EQ(a.Dateimeldung(), a.Zusatztext());
        EXPECT_TRUE(Zellen(f) == geladen.Zellen) << schlecht;
    }
    EXPECT_EQ(a.Verlauf().Rückschritte(), 2u);
    EXPECT_FALSE(f.fraÖffnen_Visible);
    fs::remove_all(Ordner);
}

TEST_F(Befehle, FileMessagesGoToTheSecondFieldAndTheNextCommandReplacesThem) {
    const fs::path Ordner = fs::temp_directory_path() / ("zahlino-meldung-" + std::to_string(std::random_device{}()));
    fs::create_directories(Ordner);
    std::ofstream(Ordner / "kaputt.dat", std::ios::binary) << "1 2 3\r\n";
    f.Arbeitsverzeichnis = Ordner;
    a.Befehl([&] { f.mnuÖffnen_Click(); });
    a.Befehl([&] { a.Öffnen(); });
    EXPECT_FALSE(a.Dateimeldung().empty());
    EXPECT_EQ(a.Zusatztext(), a.Dateimeldung());
    a.Befehl([&] { f.txtSpeichern = "fehlt/x.dat"; a.Speichern(); });
    EXPECT_EQ(a.Zusatztext(), a.Dateimeldung());
    EXPECT_NE(a.Zusatztext().find("fehlt"), std::string::npos);
    a.Befehl([&] { f.cmdLöschen_Click(); });
    EXPECT_EQ(a.Zusatztext(), "");
    fs::remove_all(Ordner);
}

TEST_F(Befehle, MarksOfThePuzzleMenuGoAsTheOverlayGoes) {
    // Two 5s in row 1 (cells 1 and 3): no solution, the clash marked; a 7 in cell 81 before,
    // for undo.
    const std::string Doppelt = "5.5" + std::string(78, '.');
    const auto Markieren = [this, &Doppelt] {
        Aufstellen(Doppelt);
        a.Befehl([&] { f.Ziffer = 7; f.lblFeld_Click(81); });
        a.Befehl([&] { a.RätselEindeutigkeit(); });
        ASSERT_EQ(a.Zusatztext(), "Keine Lösung: Ziffer 5 doppelt in Zeile 1.");
        ASSERT_TRUE(a.Markiert().hat(1) && a.Markiert().hat(3) && !a.Markiert().hat(2));
        ASSERT_TRUE(a.MarkiertWeitere().leer());
    };
    const Datei d;
    for (const Folgebefehl& fall : Folgebefehle(d.Pfad)) {
        Markieren();
        const Feldmenge vorher = a.Markiert();
        Ausführen(a, fall);
        if (fall.Marken == Folge::Bleibt)
            EXPECT_EQ(a.Markiert(), vorher) << fall.Name;
        else
            EXPECT_TRUE(a.Markiert().leer()) << fall.Name;
    }
    // Redo takes them away as undo does.
    Markieren();
    a.Befehl([&] { f.cmdLöschen_Click(); });
    ASSERT_TRUE(a.Rückgängig());
    a.Befehl([&] { a.RätselEindeutigkeit(); });
    ASSERT_FALSE(a.Markiert().leer());
    ASSERT_TRUE(a.Wiederholen());
    EXPECT_TRUE(a.Markiert().leer());

    // A command of the menu takes a step's overlay away, even when it changes nothing. Only "Lösung zeigen" makes an undo entry; without a solution it
    // changes nothing and marks the clash.
    Aufstellen(Verborgen);
    Schritt_();
    ASSERT_TRUE(a.Überlagert().aktiv);
    a.Befehl([&] { a.RätselEindeutigkeit(); });
    EXPECT_EQ(a.Zusatztext(), "Eindeutig lösbar.");
    EXPECT_FALSE(a.Überlagert().aktiv);
    EXPECT_TRUE(a.Markiert().leer());
    a.Befehl([&] { a.RätselSchwierigkeit(); });
    a.Befehl([&] { a.RätselFehler(); });
    EXPECT_EQ(a.Zusatztext(), "Bisher kein Fehler.");
    EXPECT_EQ(a.Verlauf().Rückschritte(), 1u);
    a.Befehl([&] { a.RätselLösung(); });
    EXPECT_EQ(a.Zusatztext(), "Die Lösung ist eingetragen.");
    EXPECT_TRUE(f.Modell().LeereFelder().leer());
    EXPECT_EQ(a.Verlauf().Rückschritte(), 2u);
    Aufstellen(Doppelt);
    a.Befehl([&] { a.RätselLösung(); });
    EXPECT_EQ(a.Verlauf().Rückschritte(), 0u);
    EXPECT_TRUE(a.Markiert().hat(1) && a.Markiert().hat(3));
}

}  // namespace
