// Puzzle files: the reader, the writer, the "*.dat" list, load and save, and the two panels.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/puzzledatei.h"
#include "hilfe.h"
#include "view/anwendung.h"
#include "ordner.h"

using namespace zahlino;
using namespace zahlino::test;
namespace fs = std::filesystem;

namespace {

// Joins anzahl numbers with trenner between them and none after the last. Each one is the last
// digit of von + k, so Ziffernfolge(1, 81, " ") runs 1 to 9, 0, 1 and so on and ends in 1, because
// 81 % 10 is 1. Callers that need a final line end add it themselves.
std::string Ziffernfolge(int von, int anzahl, const char* trenner) {
    std::string s;
    for (int k = 0; k < anzahl; ++k) {
        if (k) s += trenner;
        s += std::to_string((von + k) % 10);
    }
    return s;
}

// Everything a refused load must leave alone.
struct Stand {
    std::array<Zelle, 82> lblFeld;
    std::array<i16, 82> Ausschluss;
    i16 SucheAktiv;
    // Memberwise comparison: one changed caption, colour, font size or exclusion mask makes two
    // boards unequal.
    bool operator==(const Stand&) const = default;
};
Stand StandVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f), f.SucheAktiv}; }

// Fixture for the tests that need a form and a folder on disk. f refers to the form inside a, so a
// must be declared first, and an assignment to f replaces the form that a works on.
class Dateien : public OrdnerTest {
protected:
    Anwendung a;
    Formular& f = a.Form();

    void SetUp() override {
        OrdnerAnlegen("files");
        f.Starten({});
        // Relative names typed into the save panel resolve against this folder, so they stay
        // inside the test's own directory.
        f.Arbeitsverzeichnis = dir;
    }
    void TearDown() override {
        std::error_code ec;
        // One test takes write permission away from the folder. Giving it back here lets the
        // removal below work even when that test stopped early, and the error_code form keeps a
        // failure from throwing out of TearDown.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        OrdnerEntfernen();
    }

    void Ziffer(int i, char16_t c, Farbwert hinten = Palette::cmdGelb) {
        // The difference of the two characters is the digit itself: u'7' - u'0' is 7.
        f.Beschriften(i, Beschriftung::Ziffer(c - u'0'));
        f.Stil(i) = {hinten, Palette::Schwarz, SchriftZiffer};
    }
    // A board that differs from anything a load produces: digits, colours, exclusions, a search flag.
    void Belegen() {
        Ziffer(1, u'4');
        Ziffer(40, u'7', Palette::cmdWeiss);
        f.Beschriften(2, {});
        // An empty cell with colours and a font size of its own, so a comparison of the board also
        // notices a lost style where there is no digit.
        f.Stil(2) = {Palette::cmdRot, Palette::cmdBlau, SchriftMöglich};
        f.AusschlussSetzen(3, 6);
        f.AusschlussSetzen(81, 512);
        f.SucheAktiv = 1;
    }
};

// ---- the writer ---------------------------------------------------------------------------------

TEST_F(Dateien, DigitsInTheFirstAndLastCellSaveAs401Bytes) {
    Ziffer(1, u'5');
    Ziffer(81, u'9', Palette::cmdWeiss);
    f.Beschriften(30, Beschriftung::Anzeige(Maske({2, 5, 9})));
    f.AusschlussSetzen(5, 2);

    // Size by hand: a digit line takes 3 bytes and an empty one, \" 0 \\r\\n\", takes 5, so 3 + 79
    // * 5 + 3 = 401.
    std::string erwartet = "5\r\n";
    for (int i = 2; i <= 80; ++i) erwartet += " 0 \r\n";
    erwartet += "9\r\n";
    ASSERT_EQ(erwartet.size(), 401u);

    // The display in cell 30 and the exclusion in cell 5 leave no trace in the text; both cells
    // are written as empty ones.
    EXPECT_EQ(DateiText(ZiffernAus(f.Modell())), erwartet);
    ASSERT_EQ(f.Speichern(dir / "a.dat"), "");
    EXPECT_EQ(Lesen("a.dat"), erwartet);
}

TEST_F(Dateien, CaptionsOtherThanDigitsSaveAsEmpty) {
    // A number from a file other than a digit, or a display, written as itself would make a
    // line that reads back as something else, so it is written as " 0 ".
    const std::vector<std::pair<Beschriftung, std::string>> Fälle = {
        {Beschriftung::Ziffer(7), "7\r\n"},          {Beschriftung::Zahl(10), " 0 \r\n"},
        {Beschriftung::Zahl(-1), " 0 \r\n"},         {Beschriftung::Zahl(-32768), " 0 \r\n"},
        {Beschriftung::Anzeige(Bit[4]), " 0 \r\n"},  {Beschriftung::Anzeige(0), " 0 \r\n"},
        {Beschriftung{}, " 0 \r\n"}};
    for (const auto& [Caption, Zeile] : Fälle) {
        f.Beschriften(1, Caption);
        // Only the first line of the text belongs to cell 1, so the comparison stops at the length
        // of the expected line: 3 bytes for the 7, 5 for the others.
        EXPECT_EQ(DateiText(ZiffernAus(f.Modell())).substr(0, Zeile.size()), Zeile);
    }
    // The same rule through a real file: cell 1 holds 10, which must come back as one 0, so that
    // the 3 of cell 2 is still the second number read.
    f.Beschriften(1, Beschriftung::Zahl(10));
    Ziffer(2, u'3');
    ASSERT_EQ(f.Speichern(dir / "b.dat"), "");
    Zahlenfeld z{};
    ASSERT_EQ(ZahlenLesen(dir / "b.dat", z), "");
    EXPECT_EQ(z[1], 0);
    EXPECT_EQ(z[2], 3);  // nothing shifted
}

// ---- load and save --------------------------------------------------------------------------------

TEST_F(Dateien, RoundTripGivesFileLookAndClearsExclusions) {
    // Belegen gives cells 1 and 40 a digit and different backgrounds. The file holds digits only,
    // so both come back in the one look that a load gives.
    Belegen();
    f.Stil(9) = {Palette::cmdGrün, Palette::cmdBlau, SchriftMöglich};  // stays empty
    ASSERT_EQ(f.Speichern(dir / "r.dat"), "");
    const Farbwert Farbe = f.Farbe;
    // From here on this local name hides the fixture's Ziffer helper, so cells have to be filled
    // before this line. Farbe and Ziffer are remembered because a load must leave the form's
    // current choice of colour and digit alone.
    const i16 Ziffer = f.Ziffer;
    f.StatusText = "vorher";

    ASSERT_EQ(f.Laden(dir / "r.dat"), "");
    for (int i = 1; i <= 81; ++i) {
        const Zelle z = f.lblFeld(i);
        if (i == 1 || i == 40) {
            EXPECT_EQ(z.Caption, i == 1 ? u"4" : u"7");
            EXPECT_EQ(z.BackColor, Palette::cmdHellBlau) << i;
            EXPECT_EQ(z.ForeColor, Palette::Schwarz) << i;
            EXPECT_EQ(z.FontSize, SchriftZiffer) << i;
        } else {
            EXPECT_EQ(z.Caption, u"") << i;
            EXPECT_EQ(z.BackColor, Palette::cmdGrau) << i;
        }
        // Belegen had set masks on cells 3 and 81; a load clears them for the whole board.
        EXPECT_EQ(f.Ausschluss(i), 0) << i;
    }
    // An emptied cell keeps its text colour and size.
    EXPECT_EQ(f.lblFeld(9).ForeColor, Palette::cmdBlau);
    EXPECT_EQ(f.lblFeld(9).FontSize, SchriftMöglich);
    EXPECT_EQ(Modellfehler(f.Modell()), "");
    // The search flag was 1 before the load.
    EXPECT_EQ(f.SucheAktiv, 0);
    EXPECT_EQ(f.Farbe, Farbe);
    EXPECT_EQ(f.Ziffer, Ziffer);
    EXPECT_EQ(f.StatusText, "vorher");
}

TEST_F(Dateien, CandidateDisplayIsNotSavedAndIsRedrawnOnLoad) {
    Ziffer(1, u'5');
    f.chkHinweise_Setzen(1);
    // Cell 2 now shows candidates, not a digit. This is the caption that must not reach the file.
    ASSERT_EQ(f.lblFeld(2).Caption.Länge(), 18);
    ASSERT_EQ(f.Speichern(dir / "k.dat"), "");
    const std::string t = Lesen("k.dat");
    EXPECT_EQ(t.substr(0, 8), "5\r\n 0 \r\n");
    // One digit line and 80 empty ones: 3 + 80 * 5 = 403 bytes.
    EXPECT_EQ(t.size(), 3u + 80 * 5);

    // Emptying cell 1 first makes sure that the 5 checked below comes from the file and was not
    // simply left on the board.
    f.Beschriften(1, {});
    ASSERT_EQ(f.Laden(dir / "k.dat"), "");
    EXPECT_EQ(f.lblFeld(1).Caption, u"5");
    EXPECT_EQ(f.lblFeld(1).BackColor, Palette::cmdHellBlau);
    EXPECT_EQ(f.lblFeld(2).Caption.Länge(), 18);  // candidates of the loaded puzzle at once
    EXPECT_EQ(f.lblFeld(2).BackColor, Palette::cmdHellGrün);
    // Cell 2 shares a row with the 5 in cell 1, so 5 cannot be among its candidates.
    EXPECT_EQ(f.lblFeld(2).Caption.Text().find(u'5'), std::u16string::npos);
    EXPECT_EQ(MoeglichTabelle(f), Kandidaten(f));
}

TEST_F(Dateien, NumbersAboveNineOrNegativeBecomeEmptyCaptions) {
    // Four numbers by hand and 77 more make the 81 that a load needs. All of them lie within
    // -32768 to 32767, so the reader accepts them although only 0 to 9 mean something on the
    // board.
    Schreiben("w.dat", "10\r\n-1\r\n32767\r\n3\r\n" + Ziffernfolge(0, 77, "\r\n") + "\r\n");
    ASSERT_EQ(f.Laden(dir / "w.dat"), "");
    // The number stays visible as the caption and gets the background of a loaded digit.
    EXPECT_EQ(f.lblFeld(1).Caption, u"10");
    EXPECT_EQ(f.lblFeld(2).Caption, u"-1");
    EXPECT_EQ(f.lblFeld(3).Caption, u"32767");
    EXPECT_EQ(f.lblFeld(1).BackColor, Palette::cmdHellBlau);
    f.MatrixFüllen();
    // For the model such a cell is empty: FeldBit is 1, while cell 4 with its real 3 has Bit[3].
    // Candidates are worked out for it as for any other empty cell.
    EXPECT_EQ(f.Modell().FeldBit(1), 1);
    EXPECT_EQ(f.Modell().FeldBit(2), 1);
    EXPECT_EQ(f.Modell().FeldBit(4), Bit[3]);
    EXPECT_EQ(f.Moeglich(1), Kandidaten(f)[1]);
    // Saving turns the three numbers into empty lines: 3 * 5 bytes and then 3 for the digit give
    // the 18 compared here.
    EXPECT_EQ(DateiText(ZiffernAus(f.Modell())).substr(0, 18), " 0 \r\n 0 \r\n 0 \r\n3\r\n");

    f.chkHinweise_Setzen(1);  // the display replaces them
    EXPECT_EQ(f.lblFeld(1).Caption.Länge(), 18);
    EXPECT_EQ(f.lblFeld(2).Caption.Länge(), 18);
}

// ---- the reader -----------------------------------------------------------------------------------

TEST(ZahlenLesen, SeparatorsSignsAndExtraNumbers) {
    std::string viele;
    // Commas within a row of nine and a line end after every ninth number. The tenth number is 10
    // % 10 = 0, which is why the check below compares with i % 10.
    for (int k = 1; k <= 81; ++k) viele += std::to_string(k % 10) + (k % 9 ? "," : "\r\n");
    viele += "77 88 Ende 1.5 \x01";  // after the 81st number nothing matters

    // Starts with a UTF-8 byte order mark, which must not become part of the first number. Runs of
    // commas and blanks count as one gap, not as empty entries. The count is 9 + 5 + 67 = 81.
    const std::string gemischt =
        "\xEF\xBB\xBF  1 ,2,, 3\t4\r5\n6\r\n,7 , ,8 \v9\f" + std::string(" +0 -0 007 -32768 32767 ") +
        Ziffernfolge(0, 67, " \r\n");  // exactly 81 in all

    Zahlenfeld z{};
    ASSERT_EQ(ZahlenLesen(std::string_view(viele), z), "");
    for (int i = 1; i <= 81; ++i) EXPECT_EQ(z[i], i % 10) << i;

    ASSERT_EQ(ZahlenLesen(std::string_view(gemischt), z), "");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(z[i], i);
    EXPECT_EQ(z[10], 0);
    EXPECT_EQ(z[11], 0);
    EXPECT_EQ(z[12], 7);
    EXPECT_EQ(z[13], -32768);
    EXPECT_EQ(z[14], 32767);
    // Numbers 15 to 81 come from the run that starts at 0, so the last one is 66 % 10 = 6.
    EXPECT_EQ(z[81], 6);

    // The stream overload must give the same result. Cell 81 still holds 6 from the text before,
    // so the 1 below can only come from this read.
    std::istringstream ein(viele);
    ASSERT_EQ(ZahlenLesen(ein, z), "");
    EXPECT_EQ(z[81], 1);
}

TEST(ZahlenLesen, RefusesBadTextWithOneLineAndLeavesNumbersAlone) {
    // One number short on purpose. A single word put before or after it brings the count to 81, so
    // those cases are refused for the word itself and not for a missing number.
    const std::string gut80 = Ziffernfolge(1, 80, "\r\n");
    const struct {
        std::string Text;
        std::string Meldung;
    } Fälle[] = {
        {"", "Zu wenige Zahlen (0 statt 81)."},
        {" ,\r\n,, \t", "Zu wenige Zahlen (0 statt 81)."},
        {gut80, "Zu wenige Zahlen (80 statt 81)."},
        {gut80 + ",,", "Zu wenige Zahlen (80 statt 81)."},
        {"1\r\n2\r\n5a\r\n" + gut80, "In Zeile 3 steht „5a“, das ist keine ganze Zahl."},
        {"1.5 " + gut80, "In Zeile 1 steht „1.5“, das ist keine ganze Zahl."},
        {"- 5 " + gut80, "In Zeile 1 steht „-“, das ist keine ganze Zahl."},
        {"+-5 " + gut80, "In Zeile 1 steht „+-5“, das ist keine ganze Zahl."},
        {"1\r2\r" + std::string("\0", 1) + " " + gut80, "In Zeile 3 steht „?“, das ist keine ganze Zahl."},
        {gut80 + "\r\n\xC3\xA4", "In Zeile 81 steht „??“, das ist keine ganze Zahl."},
        {gut80 + "\r\n" + std::string(40, 'x'), "In Zeile 81 steht „xxxxxxxxxxxxxxxx…“, das ist keine ganze Zahl."},
        {"40000 " + gut80, "In Zeile 1 steht 40000, das liegt außerhalb von -32768 bis 32767."},
        {"1\n32768 " + gut80, "In Zeile 2 steht 32768, das liegt außerhalb von -32768 bis 32767."},
        {"-32769 " + gut80, "In Zeile 1 steht -32769, das liegt außerhalb von -32768 bis 32767."},
        {"123456789012345678901234567890 " + gut80,
         "In Zeile 1 steht 1234567890123456…, das liegt außerhalb von -32768 bis 32767."},
        {std::string(MaxDateigröße + 1, ' '), "Zu wenige Zahlen im ersten MiB (0 statt 81)."},
    };
    for (const auto& fall : Fälle) {
        Zahlenfeld z{};
        // Marks the array before the read. Several cases begin with a good 1, so z[1] still being
        // 0 shows that numbers are not handed over one by one but only when the whole text was
        // accepted.
        z[5] = 42;
        const std::string m = ZahlenLesen(std::string_view(fall.Text), z);
        EXPECT_EQ(m, fall.Meldung);
        // The message goes into a single line of the window, so no line break from the text may
        // slip into it.
        EXPECT_EQ(m.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(z[5], 42) << fall.Meldung;
        EXPECT_EQ(z[1], 0) << fall.Meldung;
    }
    // A stream is bounded the same way: a number that goes on past the first MiB is not read.
    std::istringstream riesig(std::string(MaxDateigröße + 100, '1'));
    Zahlenfeld z{};
    // The ones run past the limit, so the end of the number is unknown and it is not counted: 0
    // numbers, not one that is out of range.
    EXPECT_EQ(ZahlenLesen(riesig, z), "Zu wenige Zahlen im ersten MiB (0 statt 81).");
}

TEST_F(Dateien, RefusedFilesChangeNothing) {
    // Put behind the bad word in the files below, so there would be enough numbers for a reader
    // that merely skipped the word.
    const std::string gut81 = Ziffernfolge(1, 81, "\r\n") + "\r\n";
    Schreiben("wenig.dat", Ziffernfolge(1, 40, "\r\n"));
    Schreiben("wort.dat", "1\r\n2\r\nzwei\r\n" + gut81);
    Schreiben("gross.dat", "40000\r\n" + gut81);
    // The 81 good numbers start beyond the first MiB, so only the 40 in front count.
    Schreiben("riesig.dat", Ziffernfolge(1, 40, " ") + std::string(MaxDateigröße, ' ') + gut81);
    // A folder whose name fits the list's pattern: loading it gets a message of its own, and the
    // open panel must not list it.
    fs::create_directory(dir / "ordner.dat");

    const struct {
        const char* Datei;
        // The reader's sentence follows the file name here, so its first letter is a small one.
        std::string Meldung;
    } Fälle[] = {
        {"fehlt.dat", "Datei „fehlt.dat“ nicht gefunden."},
        {"wenig.dat", "Datei „wenig.dat“: zu wenige Zahlen (40 statt 81)."},
        {"wort.dat", "Datei „wort.dat“: in Zeile 3 steht „zwei“, das ist keine ganze Zahl."},
        {"gross.dat", "Datei „gross.dat“: in Zeile 1 steht 40000, das liegt außerhalb von -32768 bis 32767."},
        {"riesig.dat", "Datei „riesig.dat“: zu wenige Zahlen im ersten MiB (40 statt 81)."},
        {"ordner.dat", "„ordner.dat“ ist ein Verzeichnis, keine Datei."},
    };
    Belegen();
    // The board as it was before the first refusal. It is compared after each file, so a change
    // shows up with the file that caused it.
    const Stand vorher = StandVon(f);
    for (const auto& fall : Fälle) {
        EXPECT_EQ(f.Laden(dir / fall.Datei), fall.Meldung);
        EXPECT_TRUE(StandVon(f) == vorher) << fall.Datei;
    }

    // The same through the open panel: it stays open and the message is shown.
    f.chkHinweise = 1;  // a refused load does not redraw either
    f.mnuÖffnen_Click();
    ASSERT_EQ(f.filOpen.Einträge,
              (std::vector<std::string>{"gross.dat", "riesig.dat", "wenig.dat", "wort.dat"}));
    // Entry 3 is wort.dat, the case at index 2 of the table, whose message is expected below.
    f.filOpen.ListIndex = 3;
    a.Öffnen();
    EXPECT_TRUE(f.fraÖffnen_Visible);
    EXPECT_EQ(a.Dateimeldung(), Fälle[2].Meldung);
    EXPECT_EQ(a.Zusatztext(), Fälle[2].Meldung);
    EXPECT_EQ(f.StatusText, "");
    EXPECT_TRUE(StandVon(f) == vorher);

    // The file vanished after the list was read.
    fs::remove(dir / "wort.dat");
    // The list still has the entry and it is still selected; only the file is gone. The new
    // message replaces the one from before.
    a.Öffnen();
    EXPECT_EQ(a.Dateimeldung(), "Datei „wort.dat“ nicht gefunden.");
    EXPECT_TRUE(StandVon(f) == vorher);
}

// ---- a file that is no list of whole numbers ------------------------------------------------------

const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string Lösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Lays 81 characters out as a grid. Block goes before the fourth and the seventh column, Ende
// after every ninth character, and a rule line follows rows 3 and 6 (k == 26 and k == 53). With
// \"|\" the first row of Klassiker becomes 53.|.7.|... and with an empty Block it stays 53..7....
// as it is.
std::string Gitterzeilen(const std::string& g, const std::string& Ende, const std::string& Block) {
    std::string s;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (k % 9 == 3 || k % 9 == 6) s += Block;
        s += g[k];
        if (k % 9 != 8) continue;
        s += Ende;
        if (k == 26 || k == 53) s += "---+---+---" + Ende;
    }
    return s;
}

// The whole-number form of a puzzle, one cell per line, in the same layout that the writer
// produces.
std::string Zahlendatei(const std::string& g) {
    std::string s;
    for (char c : g) s += (c == '.' ? std::string(" 0 ") : std::string(1, c)) + "\r\n";
    return s;
}

TEST_F(Dateien, LoadReadsPuzzleTextWhenTheNumbersRefuseIt) {
    // What a load of the whole-number file of a puzzle gives, from the same board.
    const auto Frisch = [&] {
        // Assigns into the form that a holds, so the panels keep working on it. The same starting
        // board is needed each time because a load keeps the text colour and size of emptied
        // cells; with another start, equal puzzles would give unequal boards.
        f = Formular();
        f.Starten({});
        f.Arbeitsverzeichnis = dir;
        Belegen();
    };
    Frisch();
    Schreiben("soll.dat", Zahlendatei(Klassiker));
    ASSERT_EQ(f.Laden(dir / "soll.dat"), "");
    // The reference board: whatever form the puzzle text takes, the load must end in exactly this
    // state.
    const Stand Soll = StandVon(f);

    const struct {
        const char* Datei;
        std::string Inhalt;
        // A reference, not a copy, so that the loop can tell by address which of the two puzzles a
        // case holds.
        const std::string& Rätsel;
    } Fälle[] = {
        {"zeile.dat", Klassiker + "\r\n", Klassiker},
        {"mitfeldern.dat", "a3f9 " + Klassiker + " 3.4\n", Klassiker},
        {"ss.dat", Gitterzeilen(Klassiker, "\r\n", "|"), Klassiker},
        {"sdk.dat", "[Puzzle]\n#A Autor\n" + Gitterzeilen(Klassiker, "\n", " "), Klassiker},
        // 81 whole numbers come first: the line after them is not looked at.
        {"zahlen.dat", Zahlendatei(Lösung) + "Rätsel " + Klassiker + "\r\n", Lösung},
    };
    for (const auto& fall : Fälle) {
        Schreiben(fall.Datei, fall.Inhalt);
        Frisch();
        EXPECT_EQ(f.Laden(dir / fall.Datei), "") << fall.Datei;
        // Only cases with Klassiker can match the reference board; zahlen.dat holds the solution
        // and is checked through its digits alone.
        if (&fall.Rätsel == &Klassiker) {
            EXPECT_TRUE(StandVon(f) == Soll) << fall.Datei;
        }
        std::string g = fall.Rätsel;
        // Gitter writes empty cells as '0' where the puzzle text has dots. The solution has no
        // dots and passes through unchanged.
        std::replace(g.begin(), g.end(), '.', '0');
        EXPECT_EQ(Gitter(f), g) << fall.Datei;
        EXPECT_EQ(Modellfehler(f.Modell()), "") << fall.Datei;
    }

    // Through the open panel, as any other file.
    Frisch();
    f.mnuÖffnen_Click();
    // The folder holds all files written above, so the entry is looked up by name instead of
    // relying on its position.
    const auto ss = std::find(f.filOpen.Einträge.begin(), f.filOpen.Einträge.end(), "ss.dat");
    ASSERT_NE(ss, f.filOpen.Einträge.end());
    f.filOpen.ListIndex = static_cast<int>(ss - f.filOpen.Einträge.begin());
    a.Öffnen();
    EXPECT_FALSE(f.fraÖffnen_Visible);
    EXPECT_TRUE(StandVon(f) == Soll);
}

TEST_F(Dateien, FileThatNeitherReaderTakesKeepsTheMessageOfTheNumbers) {
    std::string Gitter8 = Gitterzeilen(Klassiker, "\n", "");
    // Cuts inside the ninth row, which is ....8..79: its first two dots stay, so the grid has 8 *
    // 9 + 2 = 74 cells and is no puzzle.
    Gitter8.resize(Gitter8.rfind("..8..79"));
    Schreiben("fast.dat", Klassiker.substr(0, 80) + "\r\n");
    Schreiben("gitter8.dat", Gitter8);
    // Rows of nine digits are whole numbers to the number reader, far out of its range. With two
    // rows there is no grid either, so the range message remains.
    Schreiben("nullen8.dat", "530070000\n600195000\n");
    Schreiben("riesig.dat", Klassiker.substr(0, 80) + "\n" + std::string(MaxDateigröße, '\n'));
    const struct {
        const char* Datei;
        // The message comes from the number reader, which ran first. A word of 80 characters is
        // quoted with its first 16, one of nine in full.
        std::string Meldung;
    } Fälle[] = {
        {"fast.dat", "Datei „fast.dat“: in Zeile 1 steht „53..7....6..195.…“, das ist keine ganze Zahl."},
        {"gitter8.dat", "Datei „gitter8.dat“: in Zeile 1 steht „53..7....“, das ist keine ganze Zahl."},
        {"nullen8.dat", "Datei „nullen8.dat“: in Zeile 1 steht 530070000, das liegt außerhalb von -32768 bis 32767."},
        {"riesig.dat", "Datei „riesig.dat“: in Zeile 1 steht „53..7....6..195.…“, das ist keine ganze Zahl."},
    };
    Belegen();
    const Stand vorher = StandVon(f);
    for (const auto& fall : Fälle) {
        EXPECT_EQ(f.Laden(dir / fall.Datei), fall.Meldung);
        EXPECT_TRUE(StandVon(f) == vorher) << fall.Datei;
    }
}

TEST(RätselDateiLesen, TextOverloadFallsBackTheSameWay) {
    Zahlenfeld z{};
    z[1] = 42;
    // The text overload knows no file name, so the message starts directly with a capital letter.
    EXPECT_EQ(RätselDateiLesen(std::string_view(Klassiker.substr(0, 80)), z),
              "In Zeile 1 steht „53..7....6..195.…“, das ist keine ganze Zahl.");
    EXPECT_EQ(z[1], 42);
    // A text larger than a MiB is read from its first MiB, by both readers.
    EXPECT_EQ(RätselDateiLesen(std::string_view(Klassiker.substr(0, 80) + "\n" + std::string(MaxDateigröße, ' ')), z),
              "In Zeile 1 steht „53..7....6..195.…“, das ist keine ganze Zahl.");
    EXPECT_EQ(z[1], 42);
    ASSERT_EQ(RätselDateiLesen(std::string_view(Klassiker + "\n" + std::string(MaxDateigröße, ' ')), z), "");
    EXPECT_EQ(z, Zahlen(Klassiker));
    // Spoils the result of the read before, so the comparison after the next one proves that it
    // wrote the array again.
    z[1] = 42;
    ASSERT_EQ(RätselDateiLesen(std::string_view(Gitterzeilen(Klassiker, "\n", " | ")), z), "");
    EXPECT_EQ(z, Zahlen(Klassiker));
}

// ---- files larger than a MiB ------------------------------------------------------------------

// A stream of Größe bytes: Kopf, then NUL bytes (what a file extended by ftruncate holds), made
// as they are read and never held. Gelesen counts how many the reader took. With Bruch, reading
// fails (as a disk may) once that many bytes were read.
class Erzeuger : public std::streambuf {
public:
    // Without a Bruch the limit is the largest 64-bit number, which no test reaches.
    Erzeuger(std::string Kopf, std::uint64_t Größe, std::uint64_t Bruch = UINT64_MAX)
        : kopf_(std::move(Kopf)), größe_(Größe), bruch_(Bruch) {}
    std::uint64_t Gelesen = 0;

protected:
    // Called by the stream when the buffer is used up. It fills up to 4096 bytes, makes them the
    // get area and returns the first one without consuming it, as the streambuf contract asks.
    int_type underflow() override {
        // Checked once per piece, so a failure happens at a multiple of 4096; the values used
        // below, 0, 8192 and 1 << 17, are such multiples. The istream catches the exception and
        // sets its badbit.
        if (Gelesen >= bruch_) throw std::runtime_error("Lesefehler");
        if (Gelesen >= größe_) return traits_type::eof();
        // The last piece may be shorter. It cannot be empty, since the line above has already
        // returned at the end.
        const std::uint64_t n = std::min<std::uint64_t>(sizeof puffer_, größe_ - Gelesen);
        for (std::uint64_t k = 0; k < n; ++k) {
            const std::uint64_t p = Gelesen + k;
            puffer_[k] = p < kopf_.size() ? kopf_[static_cast<std::size_t>(p)] : '\0';
        }
        // Counts what was put into the buffer, not what the reader took out of it. The limits
        // checked below therefore allow one extra piece of 4096 bytes.
        Gelesen += n;
        setg(puffer_, puffer_, puffer_ + n);
        // Goes through to_int_type so that a byte above 127, such as the first of a byte order
        // mark, is not returned as a negative value that could pass for the end of the stream.
        return traits_type::to_int_type(puffer_[0]);
    }

private:
    std::string kopf_;
    std::uint64_t größe_;
    std::uint64_t bruch_;
    char puffer_[4096];
};

// Capitalises the first letter, which must exist: the text may not be empty. The cast is needed
// because toupper is only defined for unsigned char values and EOF.
std::string Großgeschrieben(std::string s) {
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

TEST_F(Dateien, LargeFileIsReadFromItsFirstMiBOnly) {
    constexpr std::uint64_t Groß = 60ull << 20;  // 60 MB
    constexpr std::size_t MiB = MaxDateigröße;
    const std::string gut81 = Ziffernfolge(1, 81, "\r\n") + "\r\n";
    // 80 numbers, then blanks up to a last number whose final digit is the last byte of the MiB.
    const std::string Rand80 = Ziffernfolge(1, 80, " ") + " ";
    // Rand80 takes 160 bytes: 80 digits, each followed by a blank. With MiB - 162 blanks and the
    // two bytes of \"37\" the text is exactly one MiB long.
    const std::string RandGut = Rand80 + std::string(MiB - Rand80.size() - 2, ' ') + "37";
    ASSERT_EQ(RandGut.size(), MiB);

    // Three groups sit close to the limit. spaet.dat ends 8 bytes before it and is found,
    // zuspaet.dat has only 40 of its 81 characters before it. In randmehr.dat the last number goes
    // on as 375 beyond the limit, so it is not counted and 80 remain. In nul.dat the NUL bytes
    // form a word without an end inside the MiB, so it is not quoted as a bad word but simply not
    // counted.
    const struct {
        const char* Datei;
        std::string Kopf;  // then NUL bytes up to Größe
        std::uint64_t Größe;
        std::string Meldung;  // "" for a good puzzle, else after "Datei „name“: "
        int Zelle81;
        bool Klein;  // the puzzle is taken from the first piece read
    } Fälle[] = {
        // The first 81 numbers decide, whatever follows and however large the file is.
        {"zahlen.dat", gut81, Groß, "", 1, true},
        {"zahlenrest.dat", gut81 + "Rest, der keine Zahl ist\r\n", Groß, "", 1, true},
        {"bom.dat", "\xEF\xBB\xBF" + gut81, Groß, "", 1, true},
        // The puzzle text forms, from the first MiB.
        {"zeile.dat", "Rätsel\n" + Klassiker + "\n", Groß, "", 9, false},
        {"spaet.dat", std::string(MiB - 90, '\n') + Klassiker + "\n", Groß, "", 9, false},
        // The last number ends with the MiB: the byte after it tells.
        {"rand.dat", RandGut + "\n", Groß, "", 37, false},
        {"randende.dat", RandGut, MiB, "", 37, false},
        {"randmehr.dat", RandGut + "5\n", Groß, "zu wenige Zahlen im ersten MiB (80 statt 81)", 0, false},
        // No puzzle in the first MiB.
        {"leer.dat", std::string(MiB, ' ') + gut81, Groß, "zu wenige Zahlen im ersten MiB (0 statt 81)", 0, false},
        {"nul.dat", "", Groß, "zu wenige Zahlen im ersten MiB (0 statt 81)", 0, false},
        {"halb.dat", Ziffernfolge(1, 40, ",") + "\n", Groß, "zu wenige Zahlen im ersten MiB (40 statt 81)", 0, false},
        {"zuspaet.dat", std::string(MiB - 40, '\n') + Klassiker + "\n", Groß,
         "zu wenige Zahlen im ersten MiB (0 statt 81)", 0, false},
        {"fastzeile.dat", Klassiker.substr(0, 80) + "\n", Groß,
         "in Zeile 1 steht „53..7....6..195.…“, das ist keine ganze Zahl", 0, false},
    };
    for (const auto& fall : Fälle) {
        SCOPED_TRACE(fall.Datei);
        {
            Schreiben(fall.Datei, fall.Kopf);
            // Growing the file fills it with NUL bytes, the same content that Erzeuger makes for
            // the stream below.
            std::filesystem::resize_file(dir / fall.Datei, fall.Größe);  // sparse
        }
        Zahlenfeld z{};
        z[5] = 42;
        const std::string m = RätselDateiLesen(dir / fall.Datei, z);
        if (fall.Meldung.empty()) {
            EXPECT_EQ(m, "");
            EXPECT_EQ(z[81], fall.Zelle81);
        } else {
            EXPECT_EQ(m, "Datei „" + std::string(fall.Datei) + "“: " + fall.Meldung + ".");
            EXPECT_EQ(z[5], 42);
        }

        // The same from a stream that is made as it is read: the reader takes the first piece
        // when that holds the 81 numbers, and never more than the MiB and a few bytes, so what
        // it keeps does not grow with the input.
        Erzeuger e(fall.Kopf, fall.Größe);
        std::istream ein(&e);
        Zahlenfeld zs{};
        const std::string ms = RätselDateiLesen(ein, zs);
        // Without a file name in front the sentence starts with a capital letter; the expected
        // text in the table is the small-letter form.
        EXPECT_EQ(ms, fall.Meldung.empty() ? std::string() : Großgeschrieben(fall.Meldung) + ".");
        // A good read must give the same 81 numbers as the file did, and a refused one must leave
        // the zeros untouched.
        EXPECT_EQ(zs, fall.Meldung.empty() ? z : Zahlenfeld{});
        // With Klein the limit is 65536 + 4096 = 69632 bytes of a 60 MiB input. Otherwise it is
        // the MiB, 4 bytes to see how the text goes on, and one piece of the buffer.
        EXPECT_LE(e.Gelesen, fall.Klein ? (std::uint64_t{1} << 16) + 4096 : MiB + 4 + 4096);
        fs::remove(dir / fall.Datei);
    }

    // A stream that never ends is read as far as the MiB, and a good start is taken at once.
    for (const auto& [Kopf, Meldung] : std::vector<std::pair<std::string, std::string>>{
             {gut81, ""}, {std::string(100, ' '), "Zu wenige Zahlen im ersten MiB (0 statt 81)."}}) {
        // The size is the largest 64-bit number, so the end is out of reach; a reader without a
        // limit would hang here.
        Erzeuger e(Kopf, UINT64_MAX);
        std::istream ein(&e);
        Zahlenfeld z{};
        EXPECT_EQ(ZahlenLesen(ein, z), Meldung);
        EXPECT_LE(e.Gelesen, MiB + 4 + 4096);
    }

    // A read that fails is reported as such, before the numbers or after them, when the text
    // reader still needs bytes.
    for (const auto& [Kopf, Bruch] : std::vector<std::pair<std::string, std::uint64_t>>{
             {gut81, 0}, {std::string(100, ' '), 8192}, {"Rätsel\n" + Klassiker + "\n", 1 << 17}}) {
        // The first case fails before any byte arrives, the second after two pieces, while numbers
        // are still missing. In the third the puzzle line arrived long before, but 131072 bytes
        // are not the whole MiB that the text reader wants, so the load still fails.
        Erzeuger e(Kopf, Groß, Bruch);
        std::istream ein(&e);
        Zahlenfeld z{};
        z[5] = 42;
        EXPECT_EQ(RätselDateiLesen(ein, z), "Lesefehler.") << Bruch;
        // Numbers that were already read before the failure are not handed over either.
        EXPECT_EQ(z[5], 42);
    }
}

// ---- the "*.dat" list -------------------------------------------------------------------------------

TEST_F(Dateien, ListsDatFilesByNameIgnoringCase) {
    // The files are empty because the list goes by name and kind only. A.DAT and a.dat are two
    // files only where the file system tells capitals from small letters.
    for (const char* n : {"b.dat", "A.DAT", "c.Dat", "notiz.txt", "dat", "b.dat.bak", "a.dat"}) Schreiben(n, "");
    fs::create_directory(dir / "ordner.dat");
    fs::create_symlink(dir / "b.dat", dir / "verweis.dat");
    // A link whose target does not exist. Like the link to a folder below it, it has a fitting
    // name but leads to no file, so neither is listed; verweis.dat leads to one and is.
    fs::create_symlink(dir / "weg", dir / "kaputt.dat");
    fs::create_symlink(dir / "ordner.dat", dir / "zumordner.dat");

    EXPECT_EQ(DatDateien(dir), (std::vector<std::string>{"A.DAT", "a.dat", "b.dat", "c.Dat", "verweis.dat"}));
    // A missing folder or a path that is a file gives an empty list, not an error.
    EXPECT_TRUE(DatDateien(dir / "gibtsnicht").empty());
    EXPECT_TRUE(DatDateien(dir / "b.dat").empty());
}

// ---- the panels -------------------------------------------------------------------------------------

TEST_F(Dateien, OpenPanelSelectsFirstEntryAndLoadsIt) {
    // Written in reverse order, so a list that starts with m.dat has been sorted. Each file starts
    // with a different number, which tells later which one was loaded.
    Schreiben("z.dat", Ziffernfolge(2, 81, " "));
    Schreiben("m.dat", Ziffernfolge(1, 81, " "));
    f.mnuÖffnen_Click();
    EXPECT_TRUE(f.fraÖffnen_Visible);
    EXPECT_EQ(f.Abbrechen, Abbruchknopf::cmdAbbrechen);
    ASSERT_EQ(f.filOpen.Einträge, (std::vector<std::string>{"m.dat", "z.dat"}));
    EXPECT_EQ(f.filOpen.ListIndex, 0);

    // Showing the panel again reads the list afresh, and the first entry is selected again.
    f.cmdAbbrechen_Click();
    Schreiben("a.dat", Ziffernfolge(3, 81, " "));
    // Moves the selection away from 0, so that the check below would notice if showing the panel
    // kept the old one.
    f.filOpen.ListIndex = 1;
    f.mnuÖffnen_Click();
    ASSERT_EQ(f.filOpen.Einträge.size(), 3u);
    EXPECT_EQ(f.filOpen.ListIndex, 0);

    a.DateiAblegen(dir / "fehlt.dat");  // a message that the load below clears
    ASSERT_NE(a.Dateimeldung(), "");
    f.filOpen.ListIndex = 1;  // m.dat
    a.Öffnen();
    EXPECT_FALSE(f.fraÖffnen_Visible);
    EXPECT_EQ(a.Dateimeldung(), "");
    // m.dat starts with 1, where a.dat would give 3 and z.dat 2. Its tenth number is 0, hence the
    // empty cell 10.
    EXPECT_EQ(f.lblFeld(1).Caption, u"1");
    EXPECT_EQ(f.lblFeld(9).Caption, u"9");
    EXPECT_EQ(f.lblFeld(10).Caption, u"");
}

TEST_F(Dateien, OpenPanelWithoutFilesDoesNothing) {
    Belegen();
    const Stand vorher = StandVon(f);
    f.mnuÖffnen_Click();
    EXPECT_TRUE(f.filOpen.Einträge.empty());
    // -1 means that nothing is selected. Opening then leaves the panel up and gives no message.
    EXPECT_EQ(f.filOpen.ListIndex, -1);
    a.Öffnen();
    EXPECT_TRUE(f.fraÖffnen_Visible);
    EXPECT_EQ(a.Dateimeldung(), "");
    EXPECT_TRUE(StandVon(f) == vorher);
}

TEST_F(Dateien, EscHidesThePanelShownLast) {
    f.Abbruchtaste();  // nothing shown: harmless
    EXPECT_FALSE(f.fraÖffnen_Visible || f.fraSpeichern_Visible);

    f.mnuÖffnen_Click();
    f.mnuSpeichern_Click();
    ASSERT_TRUE(f.fraÖffnen_Visible && f.fraSpeichern_Visible);  // independent panels
    // The save panel came last, so it is the one to go. The second half repeats this in the other
    // order, so that a fixed preference for one panel would fail.
    f.Abbruchtaste();
    EXPECT_FALSE(f.fraSpeichern_Visible);
    EXPECT_TRUE(f.fraÖffnen_Visible);

    f.mnuSpeichern_Click();
    f.mnuÖffnen_Click();
    f.Abbruchtaste();
    EXPECT_FALSE(f.fraÖffnen_Visible);
    EXPECT_TRUE(f.fraSpeichern_Visible);
}

TEST_F(Dateien, SavePanelPicksNameAndReplacesTheFile) {
    Schreiben("alt.dat", "irgendwas");
    Schreiben("b.dat", "");
    // Unlike the open panel, the save panel selects nothing on its own, so a name that is already
    // in the box survives until an entry is picked.
    f.txtSpeichern = "bleibt.dat";
    f.mnuSpeichern_Click();
    EXPECT_TRUE(f.fraSpeichern_Visible);
    EXPECT_EQ(f.Abbrechen, Abbruchknopf::cmdAbbrechen2);
    EXPECT_EQ(f.filListe.ListIndex, -1);
    EXPECT_EQ(f.txtSpeichern, "bleibt.dat");
    f.filListe_Click();  // nothing selected
    EXPECT_EQ(f.txtSpeichern, "bleibt.dat");

    Ziffer(1, u'8');
    const Stand vorher = StandVon(f);
    f.filListe.ListIndex = 0;
    f.filListe_Click();
    EXPECT_EQ(f.txtSpeichern, "alt.dat");
    a.Speichern();
    EXPECT_FALSE(f.fraSpeichern_Visible);
    EXPECT_EQ(Lesen("alt.dat"), DateiText(ZiffernAus(f.Modell())));
    EXPECT_TRUE(StandVon(f) == vorher);  // saving changes nothing on the board
    // The same two names as before: the file was replaced and no temporary file stayed behind.
    EXPECT_EQ(Verzeichnisinhalt(dir), (std::vector<std::string>{"alt.dat", "b.dat"}));

    // A name with a folder resolves against the working directory; an absolute one as it is.
    fs::create_directory(dir / "unter");
    f.txtSpeichern = "unter/x.dat";
    a.Speichern();
    EXPECT_EQ(Lesen("unter/x.dat"), DateiText(ZiffernAus(f.Modell())));
    f.txtSpeichern = (dir / "abs.dat").string();
    a.Speichern();
    EXPECT_EQ(Lesen("abs.dat"), DateiText(ZiffernAus(f.Modell())));
    EXPECT_EQ(a.Dateimeldung(), "");
}

TEST_F(Dateien, SaveThroughSymlinkKeepsTheLink) {
    Schreiben("echt.dat", "alt");
    // The target is relative and therefore resolves within the folder of the link.
    fs::create_symlink("echt.dat", dir / "link.dat");
    Ziffer(5, u'2');
    ASSERT_EQ(f.Speichern(dir / "link.dat"), "");
    // Renaming a new file over the path itself would turn the link into an ordinary file and leave
    // echt.dat with its old text. The new content has to arrive in the target.
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(Lesen("echt.dat"), DateiText(ZiffernAus(f.Modell())));
}

TEST_F(Dateien, FailedSaveReportsAndLeavesNoTemporaryFile) {
    // An empty name.
    f.txtSpeichern = "";
    f.mnuSpeichern_Click();
    a.Speichern();
    EXPECT_TRUE(f.fraSpeichern_Visible);
    EXPECT_EQ(a.Dateimeldung(), "Bitte einen Dateinamen eingeben.");
    EXPECT_EQ(a.Zusatztext(), a.Dateimeldung());
    EXPECT_EQ(f.StatusText, "");
    // A path that ends in a slash has an empty file name, which the form refuses by itself,
    // without the panel's check.
    EXPECT_EQ(f.Speichern(dir / "unter/"), "Kein Dateiname angegeben.");

    // A folder that does not exist.
    f.txtSpeichern = "fehlt/x.dat";
    a.Speichern();
    EXPECT_TRUE(f.fraSpeichern_Visible);
    EXPECT_EQ(a.Dateimeldung(), "Datei „x.dat“ lässt sich nicht speichern: das Verzeichnis „fehlt“ gibt es nicht.");

    // The name is taken by a folder with something in it: the rename fails, the folder stays
    // as it was and no temporary file is left behind.
    fs::create_directory(dir / "voll.dat");
    Schreiben("voll.dat/drin", "bleibt");
    f.txtSpeichern = "voll.dat";
    a.Speichern();
    EXPECT_TRUE(f.fraSpeichern_Visible);
    // Only the beginning is compared, which is what rfind with position 0 does; the reason that
    // follows is left open here.
    EXPECT_EQ(a.Dateimeldung().rfind("Datei „voll.dat“ lässt sich nicht speichern: ", 0), 0u) << a.Dateimeldung();
    EXPECT_EQ(a.Zusatztext(), a.Dateimeldung());
    EXPECT_EQ(f.StatusText, "");
    EXPECT_EQ(Lesen("voll.dat/drin"), "bleibt");
    EXPECT_EQ(Verzeichnisinhalt(dir), (std::vector<std::string>{"voll.dat"}));

}

TEST_F(Dateien, SaveMessagesNameTheMissingFolderAndRefuseFoldersAndBlankNames) {
    fs::create_directories(dir / "a" / "unter");
    Schreiben("datei.dat", "bleibt");
    fs::create_directory_symlink(dir / "a", dir / "zumordner.dat");
    // A path outside the test folder that is never created. The random number keeps it from
    // meeting something that already exists.
    const fs::path draußen = fs::temp_directory_path() / ("zahlino-nirgends-" + std::to_string(std::random_device{}()));
    const std::string Nicht = " lässt sich nicht speichern: ";
    // A missing folder is named by its first missing part: for a/b/c/x.dat that is a/b, since a
    // exists. It is written relative when the typed name was relative and in full when that was
    // absolute. Names made only of blanks count as no name, also behind a folder.
    const struct {
        std::string Name;  // as typed into the save panel's name box
        std::string Meldung;
    } Fälle[] = {
        {"nodir/abc.dat", "Datei „abc.dat“" + Nicht + "das Verzeichnis „nodir“ gibt es nicht."},
        {"a/b/c/x.dat", "Datei „x.dat“" + Nicht + "das Verzeichnis „a/b“ gibt es nicht."},
        {"a/unter/neu/x.dat", "Datei „x.dat“" + Nicht + "das Verzeichnis „a/unter/neu“ gibt es nicht."},
        {(draußen / "x.dat").string(), "Datei „x.dat“" + Nicht + "das Verzeichnis „" + draußen.string() + "“ gibt es nicht."},
        {"..", "Datei „..“" + Nicht + "das ist ein Verzeichnis."},
        {".", "Datei „.“" + Nicht + "das ist ein Verzeichnis."},
        {"a/unter/..", "Datei „..“" + Nicht + "das ist ein Verzeichnis."},
        {"a", "Datei „a“" + Nicht + "das ist ein Verzeichnis."},
        {"zumordner.dat", "Datei „zumordner.dat“" + Nicht + "das ist ein Verzeichnis."},
        {"datei.dat/x.dat", "Datei „x.dat“" + Nicht + "ein Teil des Pfades ist kein Verzeichnis."},
        {" ", "Kein Dateiname angegeben."},
        {"   \t ", "Kein Dateiname angegeben."},
        {"a/  ", "Kein Dateiname angegeben."},
    };
    f.mnuSpeichern_Click();
    for (const auto& fall : Fälle) {
        f.txtSpeichern = fall.Name;
        a.Speichern();
        EXPECT_TRUE(f.fraSpeichern_Visible) << fall.Name;
        EXPECT_EQ(a.Dateimeldung(), fall.Meldung) << fall.Name;
        EXPECT_EQ(a.Zusatztext(), fall.Meldung) << fall.Name;
        EXPECT_EQ(f.StatusText, "") << fall.Name;
    }
    // Nothing was made, no temporary file left, not beside the folder either.
    EXPECT_EQ(Verzeichnisinhalt(dir), (std::vector<std::string>{"a", "datei.dat", "zumordner.dat"}));
    // zumordner.dat leads into this folder, so a file saved through that link would appear here.
    EXPECT_EQ(Verzeichnisinhalt(dir / "a"), (std::vector<std::string>{"unter"}));
    EXPECT_EQ(Lesen("datei.dat"), "bleibt");
    EXPECT_FALSE(fs::exists(draußen));

    // With the process's working directory, the folder is named as typed.
    f.Arbeitsverzeichnis.clear();
    const fs::path alt = fs::current_path();
    // With no working directory in the form, the name resolves against that of the process. It is
    // set back right after the save, before TearDown removes the folder.
    fs::current_path(dir);
    f.txtSpeichern = "nodir/abc.dat";
    a.Speichern();
    fs::current_path(alt);
    EXPECT_EQ(a.Dateimeldung(), "Datei „abc.dat“" + Nicht + "das Verzeichnis „nodir“ gibt es nicht.");
}

TEST_F(Dateien, SaveIntoReadOnlyFolderKeepsOldFile) {
    f.mnuSpeichern_Click();
    Schreiben("gut.dat", "der alte Inhalt");
    // Replaces the permissions: entries can still be found and read, but none can be created or
    // renamed. The panel was opened before, since only the save is to fail.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Some users, such as root, are not bound by these permissions. The probe finds out, because
    // the save would then succeed and the test would prove nothing.
    const bool schreibbar = std::ofstream(dir / "probe").good();
    if (schreibbar) {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    Ziffer(1, u'1');
    f.txtSpeichern = "gut.dat";
    // Only the folder is read-only; gut.dat itself could still be opened and overwritten in place.
    // The refusal and the untouched text show that the save does not fall back to that.
    a.Speichern();
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(f.fraSpeichern_Visible);
    EXPECT_EQ(a.Dateimeldung(), "Datei „gut.dat“ lässt sich nicht speichern: keine Berechtigung.");
    EXPECT_EQ(Lesen("gut.dat"), "der alte Inhalt");
    EXPECT_EQ(Verzeichnisinhalt(dir), (std::vector<std::string>{"gut.dat"}));
}

}  // namespace
