// The remembered session: a session with digits, colours, exclusions, the check box and both
// sides of the undo history goes through its text and back and undoes and redoes as before;
// broken and foreign files are refused with the board untouched; a failed write keeps the old
// file; the file's place follows XDG_STATE_HOME.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <random>

#include "hilfe.h"
#include "ordner.h"
#include "view/anwendung.h"
#include "view/sitzung.h"

using namespace zahlino;
using namespace zahlino::test;

namespace {

namespace fs = std::filesystem;
constexpr int Rechts = 2;

const std::vector<std::string>& Rätsel() {
    static const std::vector<std::string> r = Daten("gemischt.txt");
    return r;
}

// Everything a session brings back, as one comparable value.
struct Sitzungsbild {
    Brett brett;
    std::array<Darstellung, 82> stil;
    i16 chk, Cursor, Ziffer;
    Farbwert Farbe;
    std::array<bool, 16> Toolbar;
    std::string Status;
    std::size_t Rück, Vor;
    std::vector<logik::Zug> Pfad;
    std::vector<Wegschritt> Weg;
    bool operator==(const Sitzungsbild&) const = default;
};
Sitzungsbild SitzungsbildVon(const Anwendung& a) {
    const Formular& f = a.Form();
    const Aufnahme s = f.Aufnehmen();
    return {s.brett, s.stil, f.chkHinweise, a.Cursor(), f.Ziffer, f.Farbe, f.ToolbarGedrückt, f.StatusText,
            a.Verlauf().Rückschritte(), a.Verlauf().Vorschritte(), a.Logikpfad(), a.Weg()};
}

// A session as a user leaves it: a loaded puzzle with digits typed and clicked in several
// colours, candidates struck and some let in again, rule steps, logical steps and a hint, the
// check box switched,
// a second puzzle loaded on the way, and the last few commands undone so that both sides of
// the history hold entries.
void Arbeiten(Anwendung& a, FakePlattform& p, unsigned Saat, int Befehle) {
    Formular& f = a.Form();
    std::mt19937 z(Saat);
    auto Zahl = [&](int n) { return static_cast<int>(z() % static_cast<unsigned>(n)); };
    p.Wähle = [&](const PopupMenü&) {
        return PopupWahl{Zahl(3) == 0 ? PopupWahl::Einschließen : PopupWahl::Ausschließen, static_cast<i16>(1 + Zahl(9))};
    };
    f.Form_Load();
    a.Befehl([&] { f.Übernehmen(Zahlen(Rätsel()[Saat])); });
    for (int k = 0; k < 3; ++k) {  // while the digits are right, so that the logical engine takes them
        a.Befehl([&] { a.LogischerSchritt(); });
        a.Befehl([&] { a.Einzelschritt(); });
    }
    const std::array<void (Formular::*)(), 6> Farben = {&Formular::cmdGrün_Click, &Formular::cmdGelb_Click,
                                                        &Formular::cmdBlau_Click, &Formular::cmdRot_Click,
                                                        &Formular::cmdRosa_Click, &Formular::cmdGrau_Click};
    for (int n = 0; n < Befehle; ++n) {
        const i16 Feld = static_cast<i16>(1 + Zahl(81));
        a.Befehl([&] {
            switch (Zahl(10)) {
                case 0: (f.*Farben[static_cast<std::size_t>(Zahl(6))])(); break;
                case 1: case 2:
                    f.Toolbar1_ButtonClick(7 + Zahl(9));
                    f.lblFeld_Click(Feld);
                    break;
                case 3: a.CursorSetzen(Feld); a.TasteZiffer(static_cast<i16>(1 + Zahl(9))); break;
                case 4: case 5:
                    f.PopupFeld = Feld;
                    if (Zahl(3) == 0) f.mnuEinschließen_Click(static_cast<i16>(1 + Zahl(9)));
                    else f.mnuAusschließen_Click(static_cast<i16>(1 + Zahl(9)));
                    break;
                case 6: f.lblFeld_MouseDown(Feld, Rechts); break;
                case 7: Zahl(2) ? (void)a.Einzelschritt() : (void)a.LogischerSchritt(); break;
                case 8: Zahl(2) ? (void)a.Hinweis() : f.chkHinweise_Setzen(static_cast<i16>(1 - f.chkHinweise)); break;
                case 9:
                    if (Zahl(10) == 0) f.Übernehmen(Zahlen(Rätsel()[static_cast<std::size_t>(Zahl(100))]));
                    else a.CursorBewegen(Zahl(3) - 1, Zahl(3) - 1);
                    break;
            }
        });
    }
    for (int k = 0; k < 5; ++k) a.Rückgängig();
    a.CursorSetzen(static_cast<i16>(1 + Zahl(81)));
}

std::string Neu_signiert(std::string Text) {
    const std::size_t n = Text.rfind("pruefsumme ");
    Text.resize(n);
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(Sitzungsprüfsumme(Text)));
    return Text + "pruefsumme " + b + "\n";
}

// The start of line k (1 the first) of Text.
std::size_t Zeilenanfang(const std::string& Text, int k) {
    std::size_t p = 0;
    for (int z = 1; z < k; ++z) p = Text.find('\n', p) + 1;
    return p;
}
// The number of the first line that begins with Anfang.
int ZeileMit(const std::string& Text, const std::string& Anfang) {
    int k = 1;
    for (std::size_t p = 0; p < Text.size(); p = Text.find('\n', p) + 1, ++k)
        if (Text.compare(p, Anfang.size(), Anfang) == 0) return k;
    return 0;
}
std::string ZeileErsetzen(std::string Text, int k, const std::string& Neu) {
    const std::size_t a = Zeilenanfang(Text, k);
    return Text.replace(a, Text.find('\n', a) - a, Neu);
}

}  // namespace

TEST(Sitzung, RoundTripBringsBackTheBoardAndUndoesAndRedoesAsBefore) {
    for (const unsigned Saat : {3u, 7u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(Saat));
        FakePlattform p;
        Anwendung a{p};
        Arbeiten(a, p, Saat, 120);
        ASSERT_GT(a.Verlauf().Rückschritte(), 20u);
        ASSERT_EQ(a.Verlauf().Vorschritte(), 5u);
        // The session holds what is worth checking: struck candidates and paint colours.
        bool Gestrichen = false, Gemalt = false;
        for (int i = 1; i <= 81; ++i) {
            Gestrichen = Gestrichen || a.Form().Ausschluss(i) != 0;
            Gemalt = Gemalt || (a.Form().Stil(i).BackColor != Palette::cmdHellBlau && a.Form().Modell().Ziffer(i) != 0);
        }
        EXPECT_TRUE(Gestrichen && Gemalt);

        const std::string Text = SitzungText(a.SitzungAufnehmen());
        ASSERT_NE(Text.find("\nl "), std::string::npos);  // logical moves on the way
        ASSERT_NE(Text.find("\nr "), std::string::npos);  // and rule steps
        Sitzung s;
        ASSERT_EQ(SitzungLesen(Text, s), "");
        EXPECT_EQ(SitzungText(s), Text);  // nothing lost on the way: the text reads back to itself

        FakePlattform q;
        Anwendung b{q};
        b.Form().Form_Load();
        b.Befehl([&] { b.Form().Übernehmen(Zahlen(Rätsel()[0])); });
        ASSERT_TRUE(b.SitzungEinsetzen(s));
        ASSERT_EQ(SitzungsbildVon(b), SitzungsbildVon(a));
        EXPECT_EQ(Modellfehler(b.Form().Modell()), "");
        EXPECT_EQ(b.Zusatztext(), "Die gemerkte Sitzung ist fortgesetzt.");

        // Redo to the end, then undo to the start, on both in step.
        while (a.KannWiederholen()) {
            ASSERT_TRUE(a.Wiederholen());
            ASSERT_TRUE(b.Wiederholen());
            ASSERT_EQ(SitzungsbildVon(b), SitzungsbildVon(a));
        }
        ASSERT_FALSE(b.KannWiederholen());
        while (a.KannRückgängig()) {
            ASSERT_TRUE(a.Rückgängig());
            ASSERT_TRUE(b.Rückgängig());
            ASSERT_EQ(SitzungsbildVon(b), SitzungsbildVon(a)) << a.Verlauf().Rückschritte() << " entries left";
            ASSERT_EQ(Modellfehler(b.Form().Modell()), "");
        }
        ASSERT_FALSE(b.KannRückgängig());
        // A new command on the restored history cuts its redo side, as it does on the first.
        ASSERT_TRUE(b.Wiederholen());
        b.Befehl([&] { b.Form().cmdLöschen_Click(); });
        EXPECT_FALSE(b.KannWiederholen());
    }
}

class SitzungsdateiTest : public OrdnerTest {
protected:
    void SetUp() override { OrdnerAnlegen("sitzung"); }
    void TearDown() override { OrdnerEntfernen(); }
};

TEST_F(SitzungsdateiTest, BrokenOrForeignFilesAreRefusedAndTheBoardStays) {
    FakePlattform p;
    Anwendung a{p};
    Arbeiten(a, p, 5, 40);
    const std::string Gut = SitzungText(a.SitzungAufnehmen());
    // The board now: its line, its status, then its cells; the undo side's count after them.
    const int Stand = ZeileMit(Gut, "stand ");
    const int Zurückzeile = ZeileMit(Gut, "zurueck ");
    ASSERT_EQ(Zurückzeile, Stand + 2 + 81);
    const int Zug = ZeileMit(Gut, "l ");  // a logical move of a way
    ASSERT_GT(Zug, 0);
    ASSERT_LT(Zug, Stand);
    std::string OhneLf = Gut;
    OhneLf.pop_back();
    std::string Gekippt = Gut;
    Gekippt[Zeilenanfang(Gut, Stand + 40) + 2] ^= 1;  // a bit of a colour or a mask
    std::string Crlf;
    for (const char c : Gut) Crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string Puzzledatei;  // the program's .dat: 81 numbers, one a line
    for (const char c : Rätsel()[1]) Puzzledatei += (c == '.' ? std::string("0") : std::string(1, c)) + "\r\n";

    const struct {
        const char* Name;
        std::string Text;
        std::string Grund;
    } Fälle[] = {
        {"empty", "", "die Datei ist keine von Zahlino gemerkte Sitzung"},
        {"a puzzle file", Puzzledatei, "die Datei ist keine von Zahlino gemerkte Sitzung"},
        {"a later format", Neu_signiert(ZeileErsetzen(Gut, 1, "zahlino-sitzung 2")),
         "sie stammt aus einer neueren Fassung des Programms (Format 2)"},
        {"cut in the middle", Gut.substr(0, Gut.size() / 2), "sie ist unvollständig"},
        {"last LF missing", OhneLf, "sie ist unvollständig"},
        {"a bit flipped", Gekippt, "sie ist beschädigt (die Prüfsumme stimmt nicht)"},
        {"mask beyond 9", Neu_signiert(ZeileErsetzen(Gut, Stand + 10, ". 1024 8000000f 00ff8080 8.25")),
         "sie ist beschädigt (Zeile " + std::to_string(Stand + 10) + ")"},
        {"unknown caption", Neu_signiert(ZeileErsetzen(Gut, Stand + 11, "x 0 8000000f 00ff8080 8.25")),
         "sie ist beschädigt (Zeile " + std::to_string(Stand + 11) + ")"},
        {"cursor off the board", Neu_signiert(ZeileErsetzen(Gut, Stand, "stand 0 82 1 8000000f 0000000100000000 -1 -1")),
         "sie ist beschädigt (Zeile " + std::to_string(Stand) + ")"},
        {"a way that is not there", Neu_signiert(ZeileErsetzen(Gut, Stand, "stand 0 5 1 8000000f 0000000100000000 -1 999")),
         "sie ist beschädigt (Zeile " + std::to_string(Stand) + ")"},
        {"a move's cell off the board", Neu_signiert(ZeileErsetzen(Gut, Zug, "l 0 10 0 1 82 5 0 0 0 0 0 0 0 0 0 0 0 0")),
         "sie ist beschädigt (Zeile " + std::to_string(Zug) + ")"},
        {"more entries counted than there are", Neu_signiert(ZeileErsetzen(Gut, Zurückzeile, "zurueck 9999")),
         "sie ist beschädigt (Zeile"},
        {"something after the sum", Gut + "x\n", "sie ist beschädigt"},
        {"CR LF line ends", Crlf, "die Datei ist keine von Zahlino gemerkte Sitzung"},
    };
    const fs::path Datei = dir / "sitzung.txt";
    for (const auto& c : Fälle) {
        SCOPED_TRACE(c.Name);
        Schreiben("sitzung.txt", c.Text);
        const Sitzungsbild Vorher = SitzungsbildVon(a);
        const std::string m = SitzungFortsetzen(a, Datei);
        EXPECT_NE(m.find(c.Grund), std::string::npos) << m;
        EXPECT_EQ(m.rfind("Die gemerkte Sitzung lässt sich nicht fortsetzen: ", 0), 0u) << m;
        EXPECT_TRUE(m.ends_with(". Das Brett bleibt, wie es war.")) << m;
        EXPECT_EQ(a.Zusatztext(), m);
        EXPECT_EQ(SitzungsbildVon(a), Vorher);
    }
    fs::remove(Datei);
    EXPECT_NE(SitzungFortsetzen(a, Datei).find("es ist keine Sitzung gemerkt"), std::string::npos);
    // The good text itself is taken.
    Schreiben("sitzung.txt", Gut);
    const Sitzungsbild Damals = SitzungsbildVon(a);
    a.Befehl([&] { a.Form().cmdLöschen_Click(); });
    EXPECT_EQ(SitzungFortsetzen(a, Datei), "");
    EXPECT_EQ(SitzungsbildVon(a), Damals);
}

TEST_F(SitzungsdateiTest, WrittenSafelyIntoAFolderMadeForIt) {
    FakePlattform p;
    Anwendung a{p};
    Arbeiten(a, p, 9, 30);
    const fs::path Datei = dir / "state" / "zahlino" / "sitzung.txt";
    ASSERT_EQ(SitzungMerken(a, Datei), "");
    EXPECT_EQ(Lesen("state/zahlino/sitzung.txt"), SitzungText(a.SitzungAufnehmen()));
    EXPECT_TRUE(SitzungGemerkt(Datei));

    // A write that fails leaves the session remembered before.
    const std::string Alt = Lesen("state/zahlino/sitzung.txt");
    a.Befehl([&] { a.Form().cmdLöschen_Click(); });
    ::chmod(Datei.c_str(), 0444);
    const std::string m = SitzungMerken(a, Datei);
    EXPECT_NE(m.find("lässt sich nicht speichern"), std::string::npos) << m;
    EXPECT_EQ(Lesen("state/zahlino/sitzung.txt"), Alt);
    for (const auto& e : fs::directory_iterator(Datei.parent_path()))
        EXPECT_EQ(e.path().filename(), "sitzung.txt");  // no temporary file left
}

TEST(Sitzung, FileLivesInTheStateFolder) {
    const char* h = std::getenv("HOME");
    const std::string Home = h ? h : "";
    const char* x = std::getenv("XDG_STATE_HOME");
    const std::string Vorher = x ? x : "";
    const bool HatteX = x != nullptr;
    ::setenv("HOME", "/home/probe", 1);
    const struct {
        const char* Wert;  // nullptr: unset
        const char* Datei;
    } Fälle[] = {
        {"/var/state", "/var/state/zahlino/sitzung.txt"},
        {nullptr, "/home/probe/.local/state/zahlino/sitzung.txt"},
        {"", "/home/probe/.local/state/zahlino/sitzung.txt"},
        {"relativ/ordner", "/home/probe/.local/state/zahlino/sitzung.txt"},
    };
    for (const auto& c : Fälle) {
        if (c.Wert) ::setenv("XDG_STATE_HOME", c.Wert, 1);
        else ::unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(Sitzungsdatei(), fs::path(c.Datei)) << (c.Wert ? c.Wert : "(unset)");
    }
    ::setenv("HOME", Home.c_str(), 1);
    if (HatteX) ::setenv("XDG_STATE_HOME", Vorher.c_str(), 1);
    else ::unsetenv("XDG_STATE_HOME");
}
