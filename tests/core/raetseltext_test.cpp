// The puzzle text: the accepted lines and grids, the refusals and their words, paste and copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/puzzledatei.h"
#include "files/raetseltext.h"
#include "hilfe.h"
#include "view/anwendung.h"

using namespace zahlino;
using namespace zahlino::test;
namespace fs = std::filesystem;

namespace {

// The puzzle most cases are built from. Its second row, 6..195..., is looked up by text further
// down, so changing the puzzle means changing that row too.
const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The filled grid of the same puzzle. Being 81 cells in one run, it is itself a readable puzzle
// line, which the cases on order and on comments make use of.
const std::string Lösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The nine rows of an 81-character grid, each followed by Ende; Trenner between the cells of
// a box, Block between boxes, and a separator line after rows 3 and 6 when one is given.
std::string Zeilen(const std::string& g, const std::string& Ende = "\n", const std::string& Trenner = "",
                   const std::string& Block = "", const std::string& Linie = "") {
    std::string s;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Columns count from 0, so c is 3 or 6 at the border of a box. With " " and " | " the
            // first row of Klassiker becomes 5 3 . | . 7 . | . . . in the text.
            if (c > 0) s += (c % 3 == 0) ? Block : Trenner;
            s += g[static_cast<std::size_t>(r * 9 + c)];
        }
        // The last row gets its ending too. With the defaults a row takes 10 characters and the
        // grid 90, and the cases below that cut or replace by position rely on it.
        s += Ende;
        if (!Linie.empty() && (r == 2 || r == 5)) s += Linie + Ende;
    }
    return s;
}

std::string Ersetzt(std::string s, char von, char zu) {
    for (char& c : s)
        if (c == von) c = zu;
    return s;
}

// Everything a refused paste must leave alone.
struct Stand {
    std::array<Zelle, 82> lblFeld;
    std::array<i16, 82> Ausschluss;
    i16 SucheAktiv;
    std::string StatusText;
    // The defaulted comparison covers all members, so a field added to Stand is compared without
    // further work.
    bool operator==(const Stand&) const = default;
};
// The values are matched to the members of Stand by position, so their order here must follow the
// declaration.
Stand StandVon(const Formular& f) { return {Zellen(f), Ausschlüsse(f), f.SucheAktiv, f.StatusText}; }

// A board unlike anything a load makes: digits in odd colours, an emptied styled cell, exclusions,
// a search flag, the candidate display on.
void Belegen(Formular& f) {
    // Has to come first: Starten resets exclusions, colours and the candidate display, and would
    // wipe out what is set below.
    f.Starten({});
    f.Beschriften(1, Beschriftung::Ziffer(4));
    f.Stil(1) = {Palette::cmdGelb, Palette::Schwarz, SchriftZiffer};
    f.Beschriften(40, Beschriftung::Ziffer(7));
    f.Stil(40) = {Palette::cmdWeiss, Palette::cmdRot, SchriftZiffer};
    f.Stil(2) = {Palette::cmdRot, Palette::cmdBlau, SchriftMöglich};
    // 6 is bits 1 and 2, so the digits 1 and 2 are excluded; the 512 in the last cell is bit 9,
    // the digit 9.
    f.AusschlussSetzen(3, 6);
    f.AusschlussSetzen(81, 512);
    f.SucheAktiv = 1;
    // Switching the display on writes candidate captions into empty cells, so a snapshot taken
    // afterwards covers these as well.
    f.chkHinweise_Setzen(1);
    // A recognisable text, so that a changed status shows up in the comparison.
    f.StatusText = "vorher";
}

// ---- accepted -------------------------------------------------------------------------------

TEST(RätselTextLesen, AcceptsLinesAndGridsOfEveryCommonKind) {
    const std::string Null = Ersetzt(Klassiker, '.', '0');
    const std::string Sterne = Ersetzt(Klassiker, '.', '*');
    std::string Gemischt = Klassiker;  // all four empty-cell characters in one puzzle
    // n moves on only at empty cells, so the four characters take turns among them and digits stay
    // as they are.
    for (std::size_t k = 0, n = 0; k < Gemischt.size(); ++k)
        if (Gemischt[k] == '.') Gemischt[k] = "0.*_"[n++ % 4];
    // The text as a whole is over the limit, but its puzzle line lies within the first MiB, which
    // is enough for it to be read.
    const std::string Riesig = Klassiker + "\n" + std::string(MaxDateigröße, 'x');

    // The cases also fix what wins when several readings are possible. The first run of exactly 81
    // cells is taken, even if it is a solution; a run of 82 is passed over, not cut, and comment
    // lines are not searched. A star can be an empty cell or the corner of a frame: *---*---*---*
    // is a frame line, while nine stars joined by single dashes are a row of empty cells.
    const struct {
        const char* Fall;
        std::string Text;
        std::string Rätsel;  // '1'-'9' a digit, anything else empty
    } Fälle[] = {
        // a line
        {"nur die Zeile", Klassiker, Klassiker},
        {"Zeile mit LF", Klassiker + "\n", Klassiker},
        {"Nullen, CR LF", Null + "\r\n", Klassiker},
        {"Sterne", Sterne, Klassiker},
        {"alle vier Leerzeichen", Gemischt + "\n", Klassiker},
        {"mit BOM", "\xEF\xBB\xBF" + Klassiker, Klassiker},
        {"Hash davor, Bewertung danach", "a3f9c1e7 " + Klassiker + " 3.4 SE\n", Klassiker},
        {"Nummer und Tab", "17\t" + Klassiker + "\t# leicht\n", Klassiker},
        {"Rätsel,Lösung: das Rätsel", Klassiker + "," + Lösung + "\n", Klassiker},
        {"Rätselzeile, dann Lösungszeile", Klassiker + "\n" + Lösung + "\n", Klassiker},
        {"Sammlung mit Kopf: das erste", "Sammlung 2024, 2 Rätsel\n" + Lösung + "\n" + Klassiker + "\n", Lösung},
        {"ein Lauf von 82 ist keins, das nächste zählt", "1" + Lösung + "\n" + Klassiker + "\n", Klassiker},
        {"Kommentar mit Lösung übersprungen", "# Lösung: " + Lösung + "\n" + Klassiker + "\n", Klassiker},
        {"über 1 MiB, die Zeile am Anfang", Riesig, Klassiker},
        // a grid
        {"neun Zeilen", Zeilen(Klassiker), Klassiker},
        {"neun Zeilen ohne letztes Zeilenende", Zeilen(Klassiker).substr(0, 89), Klassiker},
        {".ss mit Linien, CR", Zeilen(Klassiker, "\r", "", "|", "---+---+---"), Klassiker},
        {"Blanks und Linien, CR LF", Zeilen(Null, "  \r\n", " ", " | ", "------+-------+------"), Klassiker},
        {"Tabs, Doppelpunkte, Ausrufezeichen",
         Zeilen(Sterne, "\n", "\t", " ! ", ":-----:-----:-----:"), Klassiker},
        {".sdk mit Kopf und Kommentaren",
         "\xEF\xBB\xBF[Puzzle]\r\n#A Autor\r\n  #B Quelle\r\n\r\n" + Zeilen(Klassiker, "\r\n") + "\r\n\r\n", Klassiker},
        {"Leerzeilen zwischen den Zeilen", Zeilen(Gemischt, "\n\n \t\n"), Klassiker},
        {"Rahmen", "+-------+-------+-------+\n" + Zeilen(Klassiker, " |\n", " ", " | ", "|-------+-------+-------|") +
                       "+-------+-------+-------+\n",
         Klassiker},
        {"Rahmen mit Sternen an den Ecken, Sterne als Felder",
         "*-------*-------*-------*\n" + Zeilen(Sterne, " |\n", " ", " | ", "*-------*-------*-------*") +
             "*-------*-------*-------*\n",
         Klassiker},
        {"Rahmen *---*, eng", "*---*---*---*\r\n" + Zeilen(Klassiker, "|\r\n", "", "|", "*---*---*---*") + "*---*---*---*\r\n",
         Klassiker},
        {"leere Zeile aus Sternen mit Strichen bleibt eine Zeile",
         Zeilen(std::string(9, '*') + Klassiker.substr(9), "\n", "-", "-"), std::string(9, '.') + Klassiker.substr(9)},
    };
    for (const auto& fall : Fälle) {
        Zahlenfeld z;
        // 42 is no cell value, so any entry the reader fails to write stands out in the comparison
        // below, which covers index 0 too.
        z.fill(42);
        EXPECT_EQ(RätselTextLesen(fall.Text, z), "") << fall.Fall;
        EXPECT_EQ(z, Zahlen(fall.Rätsel)) << fall.Fall;
    }
}

// ---- refused ----------------------------------------------------------------------------------

TEST(RätselTextLesen, RefusesEverythingElseSayingWhatWasFound) {
    const std::string Gitter = Zeilen(Klassiker);
    // Includes the line ending, so that the replacement below swaps the whole line and can have
    // another length.
    const std::string Zeile2 = "6..195...\n";
    const auto MitZeile2 = [&](const std::string& statt) {
        std::string s = Gitter;
        return s.replace(s.find(Zeile2), Zeile2.size(), statt + "\n");
    };
    const std::string Feld = "weder ein Feld noch ein Trennzeichen.";
    const std::string K = "Kein Rätsel erkannt: ";
    // After these dashes and a line break, 39 of the 81 cells still lie within the limit and 42
    // beyond it, so the line is cut by the limit.
    const std::string MiB(MaxDateigröße - 40, '-');

    const struct {
        const char* Fall;
        std::string Text;
        std::string Meldung;
    } Fälle[] = {
        {"leer", "", K + "der Text ist leer."},
        {"nur BOM und Leerraum", "\xEF\xBB\xBF \t\r\n\n\r", K + "der Text ist leer."},
        {"nur Kommentare und Linien", "[Puzzle]\n# " + Klassiker + "\n---+---+---\n", K + "der Text hat nur Kommentar- und Trennzeilen."},
        // a line that is nearly one
        {"80 Zeichen", Klassiker.substr(0, 80), K + "in Zeile 1 stehen 80 Felder am Stück statt 81."},
        {"82 Zeichen", Klassiker + "5\n", K + "in Zeile 1 stehen 82 Felder am Stück statt 81."},
        {"80 und ein x", Klassiker.substr(0, 80) + "x", K + "in Zeile 1 stehen 80 Felder am Stück statt 81."},
        {"Blank mitten drin", Klassiker.substr(0, 40) + " " + Klassiker.substr(40), K + "in Zeile 1 stehen 41 Felder am Stück statt 81."},
        {"Kopf, dann 79", "Rätsel:\n" + Klassiker.substr(2) + "\n", K + "in Zeile 2 stehen 79 Felder am Stück statt 81."},
        {"Gitter und eine lange Zeile", Gitter + Lösung.substr(1), K + "in Zeile 10 stehen 80 Felder am Stück statt 81."},
        // a grid that is nearly one
        {"acht Zeilen", Gitter.substr(0, 80), K + "das Gitter hat 8 Zeilen statt 9."},
        {"zehn Zeilen", Gitter + "123456789\n", K + "das Gitter hat 10 Zeilen statt 9."},
        {"eine Zeile", "1 2 3 | 4 5 6 | 7 8 9\n", K + "das Gitter hat 1 Zeile statt 9."},
        {"acht Felder", MitZeile2("6..195.."), K + "in Zeile 2 stehen 8 Felder statt 9."},
        {"zehn Felder", MitZeile2("6..195...."), K + "in Zeile 2 stehen 10 Felder statt 9."},
        {"ein Feld", MitZeile2("  6  "), K + "in Zeile 2 steht 1 Feld statt 9."},
        {"ein Stern ohne Strich daneben ist ein Feld", "*  *-------*\n" + Gitter, K + "in Zeile 1 stehen 3 Felder statt 9."},
        {"zwei Zeilen in einer", MitZeile2("6..195......98....6"), K + "in Zeile 2 stehen 19 Felder statt 9."},
        {"ein x", MitZeile2("6..1x5..."), K + "in Zeile 2 steht „x“, das ist " + Feld},
        {"Zeilen zählen mit Kopf und CR LF", "[Puzzle]\r\n\r\n" + Zeilen(Klassiker, "\r\n").replace(22, 1, "/"),
         K + "in Zeile 5 steht „/“, das ist " + Feld},
        {"Zeilen zählen mit CR", Zeilen(Klassiker, "\r").replace(83, 1, ";"), K + "in Zeile 9 steht „;“, das ist " + Feld},
        {"der erste Fehler zählt", MitZeile2("6..1x5..").replace(0, 1, "?"), K + "in Zeile 1 steht „?“, das ist " + Feld},
        {"Text", "Hallo Welt\n", K + "in Zeile 1 steht „H“, das ist " + Feld},
        // characters that cannot be shown as they are
        {"Steuerzeichen", MitZeile2("6..1\x01" "5..."), K + "in Zeile 2 steht das Steuerzeichen 0x01, das ist " + Feld},
        {"NUL", MitZeile2(std::string("6..1\0" "5...", 9)), K + "in Zeile 2 steht das Steuerzeichen 0x00, das ist " + Feld},
        {"Umlaut", MitZeile2("6..1\xC3\xA4" "5..."), K + "in Zeile 2 steht „ä“ (U+00E4), das ist " + Feld},
        {"geschütztes Leerzeichen", MitZeile2("6..\xC2\xA0" "195..."), K + "in Zeile 2 steht „\xC2\xA0“ (U+00A0), das ist " + Feld},
        {"C1-Steuerzeichen", MitZeile2("6..\xC2\x85" "195..."), K + "in Zeile 2 steht das Steuerzeichen (U+0085), das ist " + Feld},
        {"fremdes Byte", MitZeile2("6..\xFF" "195..."), K + "in Zeile 2 steht das Byte 0xFF, das ist " + Feld},
        {"überlanges UTF-8", MitZeile2("6..\xC0\xAE" "195..."), K + "in Zeile 2 steht das Byte 0xC0, das ist " + Feld},
        {"Ersatzzeichen-Hälfte", MitZeile2("6..\xED\xA0\x80" "195..."), K + "in Zeile 2 steht das Byte 0xED, das ist " + Feld},
        {"abgebrochenes UTF-8 am Ende", "123456789\n\xE2\x82", K + "in Zeile 2 steht das Byte 0xE2, das ist " + Feld},
        // more than 1 MiB
        {"über 1 MiB ohne Rätselzeile", std::string(MaxDateigröße + 1, ' '),
         K + "der Text ist größer als 1 MiB, und in seinem ersten MiB steht keine Zeile mit 81 Feldern am Stück."},
        {"über 1 MiB, die Zeile reicht über die Grenze", MiB + "\n" + Klassiker + "\n",
         K + "der Text ist größer als 1 MiB, und in seinem ersten MiB steht keine Zeile mit 81 Feldern am Stück."},
        {"über 1 MiB, ein Gitter am Anfang", Gitter + std::string(MaxDateigröße, '\n'),
         K + "der Text ist größer als 1 MiB, und in seinem ersten MiB steht keine Zeile mit 81 Feldern am Stück."},
    };
    for (const auto& fall : Fälle) {
        Zahlenfeld z;
        z.fill(42);
        const std::string m = RätselTextLesen(fall.Text, z);
        EXPECT_EQ(m, fall.Meldung) << fall.Fall;
        // The message must fit on one line even if the character it complains about is a line
        // break or control character.
        EXPECT_EQ(m.find_first_of("\r\n"), std::string::npos) << fall.Fall;
        // A refusal must leave the caller's field untouched; the unused index 0 and the first and
        // last cells are looked at.
        EXPECT_EQ(z[0], 42) << fall.Fall;
        EXPECT_EQ(z[1], 42) << fall.Fall;
        EXPECT_EQ(z[81], 42) << fall.Fall;
    }
}

// Random bytes from the alphabet of puzzle texts: nothing crashes, a refusal is one line of
// valid text, and whatever is accepted is 81 cells of 0..9.
TEST(RätselTextLesen, ArbitraryTextIsReadOrRefusedCleanly) {
    // A fixed seed makes the same 3000 texts come up in each run, so a failure can be repeated.
    std::mt19937 zufall(20240611);
    // The line feed appears three times to make it likelier and so get more short lines. The last
    // bytes form an ä only if two of them happen to meet; otherwise they are broken UTF-8.
    const std::string Alphabet = "123456789.0*_ \t|-+:!\r\n\n\n#[x\xC3\xA4\xFF";
    int angenommen = 0;
    for (int Lauf = 0; Lauf < 3000; ++Lauf) {
        std::string t;
        // Purely random bytes hardly ever make a puzzle, so 1000 of the 3000 texts start from a
        // proper grid to reach the accepting path as well.
        if (Lauf % 3 == 0) {  // near a grid: nine rows with a random slip
            t = Zeilen(Klassiker, "\n", " ", " | ", "------+-------+------");
            // The slip may hit a cell, a separator or a line ending, and may put in a harmless
            // character, so some of these grids are still accepted.
            t[zufall() % t.size()] = Alphabet[zufall() % Alphabet.size()];
        } else {
            const std::size_t n = zufall() % 200;
            for (std::size_t k = 0; k < n; ++k) t += Alphabet[zufall() % Alphabet.size()];
        }
        Zahlenfeld z{};
        const std::string m = RätselTextLesen(t, z);
        if (m.empty()) {
            ++angenommen;
            // z started as zeros, and an accepted text must leave the unused index 0 that way.
            EXPECT_EQ(z[0], 0);
            for (int i = 1; i <= 81; ++i) EXPECT_TRUE(z[i] >= 0 && z[i] <= 9) << t;
        } else {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the message begins with these words.
            EXPECT_EQ(m.rfind("Kein Rätsel erkannt: ", 0), 0u) << m;
            EXPECT_EQ(m.find_first_of("\r\n"), std::string::npos) << m;
        }
    }
    // Without this, a reader that refused everything would pass the test, as the checks on
    // accepted cells would never run.
    EXPECT_GT(angenommen, 100);  // the slipped grids that stay grids
}

// ---- paste and copy ---------------------------------------------------------------------------

TEST(RätselEinfügen, LoadsAsAFileLoadDoes) {
    // The same puzzle once as a file of whole numbers, once pasted as a grid.
    const fs::path Datei = fs::temp_directory_path() / ("zahlino-einfuegen-" + std::to_string(std::random_device{}()) + ".dat");
    {
        // The stream lives in its own block, so the file is closed and written out before Laden
        // reads it.
        std::ofstream o(Datei, std::ios::binary);
        // One number per line, with 0 for an empty cell.
        for (char c : Klassiker) o << (c == '.' ? '0' : c) << "\r\n";
    }
    Formular geladen;
    Anwendung a;
    Formular& eingefügt = a.Form();
    // Both forms start from the same unusual state, so what differs afterwards can come only from
    // the way of loading.
    Belegen(geladen);
    Belegen(eingefügt);
    ASSERT_EQ(geladen.Laden(Datei), "");
    fs::remove(Datei);
    ASSERT_EQ(a.Einfügen(Zeilen(Klassiker, "\r\n", " ", " | ", "------+-------+------")), "");

    // Equality alone would not notice something that both ways forget to reset. The checks that
    // follow therefore look at single values Belegen had changed.
    EXPECT_TRUE(StandVon(eingefügt) == StandVon(geladen));
    EXPECT_EQ(Gitter(eingefügt), Ersetzt(Klassiker, '.', '0'));
    EXPECT_EQ(eingefügt.SucheAktiv, 0);
    // Belegen had excluded 1 and 2 here; exclusions belong to the old puzzle and must not outlive
    // it.
    EXPECT_EQ(eingefügt.Ausschluss(3), 0);
    EXPECT_EQ(eingefügt.lblFeld(1).BackColor, Palette::cmdHellBlau);
    // The display stays switched on across a load, unlike with Starten, so the empty cells must
    // show the candidates of the new puzzle.
    EXPECT_EQ(eingefügt.lblFeld(3).Caption.art(), Beschriftung::Art::Anzeige);  // the display is redrawn
    EXPECT_EQ(Modellfehler(eingefügt.Modell()), "");
    EXPECT_EQ(MoeglichTabelle(eingefügt), MoeglichTabelle(geladen));
}

TEST(RätselEinfügen, RefusedTextLeavesTheBoardAlone) {
    Anwendung a;
    Formular& f = a.Form();
    Belegen(f);
    const Stand vorher = StandVon(f);
    // Four kinds of refusal: no text, a line of 80 cells, a grid without its first row, and plain
    // words.
    for (const std::string& t : {std::string(), Klassiker.substr(1), Zeilen(Klassiker).substr(10), std::string("Hallo")}) {
        EXPECT_EQ(a.Einfügen(t).rfind("Kein Rätsel erkannt: ", 0), 0u) << t;
        // Compared after each text, so a refusal that changes the board is pinned to the text that
        // caused it.
        EXPECT_TRUE(StandVon(f) == vorher) << t;
    }
    EXPECT_EQ(Modellfehler(f.Modell()), "");
}

TEST(RätselAlsText, DigitsOnlyAndReadBackAsTheSameBoard) {
    Anwendung a;
    Formular& f = a.Form();
    Aufstellen(f, Klassiker);
    EXPECT_EQ(AlsText(ZiffernAus(f.Modell()), '.'), Klassiker);

    // Anything but a digit 1..9 is an empty cell: a number from a file, a candidate display.
    f.Beschriften(3, Beschriftung::Zahl(10));
    // Cells 3 and 4 are empty in the puzzle, so the copied text must stay exactly the same in
    // spite of the numbers put there.
    f.Beschriften(4, Beschriftung::Zahl(-1));
    // Makes sure the 10 really stands in the cell; otherwise the next check would prove nothing
    // about numbers.
    ASSERT_EQ(f.lblFeld(3).Caption, u"10");
    EXPECT_EQ(AlsText(ZiffernAus(f.Modell()), '.'), Klassiker);
    f.chkHinweise_Setzen(1);
    // The display has taken the place of the 10, so the following check covers the other kind of
    // caption that is no digit.
    ASSERT_EQ(f.lblFeld(3).Caption.art(), Beschriftung::Art::Anzeige);
    EXPECT_EQ(AlsText(ZiffernAus(f.Modell()), '.'), Klassiker);

    // A second application, so the text is read into a board that never held the puzzle.
    Anwendung b;
    Formular& g = b.Form();
    g.Starten({});
    ASSERT_EQ(b.Einfügen(AlsText(ZiffernAus(f.Modell()), '.')), "");
    EXPECT_EQ(AlsText(ZiffernAus(g.Modell()), '.'), Klassiker);
    EXPECT_EQ(Gitter(g), Ersetzt(Klassiker, '.', '0'));

    // An empty board still gives 81 characters, not an empty text.
    Formular leer;
    leer.Starten({});
    EXPECT_EQ(AlsText(ZiffernAus(leer.Modell()), '.'), std::string(81, '.'));
}

}  // namespace
