// The texts the core composes for the window, in both languages: each command of the window run
// once on a form left in German and once on one set to English, the German as it has always
// been, the English as the window in English shows it; and the reasons of failed file operations.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files/systemfehler.h"
#include "hilfe.h"
#include "view/anwendung.h"
#include "ordner.h"
#include "view/raetselmenue.h"

using namespace zahlino;
using namespace zahlino::test;
namespace fs = std::filesystem;

namespace {

// A puzzle with one solution, and that solution.
const std::string Eins = "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
// Cell n of the grid is character n - 1 here, as in the puzzle above: the 1 given in cell 8 of
// Eins is character 7 of both strings.
const std::string EinsLösung = "693784512487512936125963874932651487568247391741398625319475268856129743274836159";
// The steps alone leave it stuck; the search solves it with guesses.
const std::string MitRaten = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";

// Gives each test a folder of its own with three unusable targets in it. Lauf runs twice per case
// in that same folder, once per language, so a command in the table must leave these files as they
// are or the second run would meet a different folder. The save cases keep to this because both
// are refused.
class Texte : public OrdnerTest {
protected:
    // The folder has to exist before the files are written into it.
    void SetUp() override {
        OrdnerAnlegen("sprache");
        // Three valid numbers and then the end of the file, so the load fails on the count (3
        // instead of 81) and not on a character.
        Schreiben("kaputt.dat", "1 2 3\r\n");
        Schreiben("wort.dat", std::string(80, '0') + " x\r\n");
        // A folder with the name of a puzzle file, used both as something dropped and as the
        // target of a save.
        fs::create_directories(dir / "ordner.dat");
    }
    void TearDown() override { OrdnerEntfernen(); }

    // Runs Befehl as one user command on a form that starts Rätsel in language s, after the
    // digits Getippt (cell, digit) were typed, one command each; the text it left in the second
    // status field.
    std::string Lauf(Sprache s, const std::string& Rätsel, const std::vector<std::pair<int, int>>& Getippt,
                     const std::function<void(Anwendung&)>& Befehl) {
        // Declared before the application so that it is destroyed after it: the form keeps a
        // pointer to it. Both are new in each call, so nothing carries over from the German run to
        // the English one.
        FakePlattform p;
        Anwendung a{p};
    Formular& f = a.Form();
        Aufstellen(f, Rätsel);
        f.plattform = &p;
        // The save cases give relative names such as fehlt/x.dat, which have to be looked up in
        // the test's folder and not where the test program was started.
        f.Arbeitsverzeichnis = dir;
        a.SpracheSetzen(s);
        // A command of its own for each digit, because the mistake messages count commands: {1, 5}
        // then {2, 3} puts the first wrong digit 2 commands back, while typing both inside one
        // command would not.
        for (const auto& [i, d] : Getippt)
            a.Befehl([&] {
                // The digit is chosen first, since the click on the cell takes no digit and enters
                // the one chosen.
                f.Ziffer = static_cast<i16>(d);
                f.lblFeld_Click(static_cast<i16>(i));
            });
        // The outer Befehl is the application's method, the inner one this function's parameter,
        // the command under test.
        a.Befehl([&] { Befehl(a); });
        // Commands that touch no file may leave the file message empty; where there is one, it
        // must be the same text as in the status field.
        if (!a.Dateimeldung().empty()) {
            EXPECT_EQ(a.Dateimeldung(), a.Zusatztext());
        }
        return a.Zusatztext();
    }
};

TEST_F(Texte, EveryCommandSpeaksTheFormsLanguage) {
    std::string Doppelt = Eins;
    // Row 1 already has its given 1 in cell 8, and cell 1 was empty, so the two clash.
    Doppelt[0] = '1';  // a second 1 in row 1
    // Builds a command that opens the named file through the file list. The name is captured by
    // value because the command runs long after this call has returned.
    const auto Öffnen = [](const char* Name) {
        return [Name](Anwendung& a) {
            a.Form().mnuÖffnen_Click();
            // Clears whatever selection the menu made, so a name that is not in the list leaves
            // nothing selected instead of loading some other file.
            a.Form().filOpen.ListIndex = -1;
            for (std::size_t k = 0; k < a.Form().filOpen.Einträge.size(); ++k)
                if (a.Form().filOpen.Einträge[k] == Name) a.Form().filOpen.ListIndex = static_cast<int>(k);
            a.Öffnen();
        };
    };
    // The same for saving: the name goes into the text field as if typed, and an empty one stands
    // for a field left blank.
    const auto Speichern = [](const char* Name) {
        return [Name](Anwendung& a) {
            a.Form().txtSpeichern = Name;
            a.Speichern();
        };
    };
    // One row per command: the puzzle to start from, the (cell, digit) pairs typed beforehand, the
    // command, and the exact text expected in each language.
    const struct {
        const char* Name;
        std::string Rätsel;
        std::vector<std::pair<int, int>> Getippt;
        std::function<void(Anwendung&)> Befehl;
        std::string Deutsch, Englisch;
    } Fälle[] = {
        {"step", Eins, {}, [](Anwendung& a) { a.Einzelschritt(); },
         "Regel 4 (einzige Möglichkeit eines Feldes), Zeile 7, Spalte 5: setzt 7, weil das Feld nur noch die 7 zulässt.",
         "Rule 4 (only candidate of a cell), row 7, column 5: places 7, because the cell allows only the 7."},
        {"no rule, a cell without candidates", "", {},
         [](Anwendung& a) {
             // Rules out every digit in cell 3 of an empty grid, which is the row 1, column 3 that
             // the hint must name.
             a.Form().AusschlussSetzen(3, Ziffernbits);
             a.Hinweis();
         },
         "Keine Regel greift – Zeile 1, Spalte 3 lässt keine Ziffer mehr zu.",
         "No rule applies – row 1, column 3 allows no digit any more."},
        {"search with guesses", MitRaten, {}, [](Anwendung& a) { a.Suche(); }, "Suche: gelöst nach 2 Rateversuchen.",
         "Search: solved after 2 guesses."},
        {"search that fails", Eins, {},
         [](Anwendung& a) {
             // Takes from cell 1 the 6 that the solution needs there, so no sequence of guesses
             // can reach the solution and the search has to name this exclusion.
             a.Form().AusschlussSetzen(1, Bit[EinsLösung[0] - '0']);
             a.Suche();
         },
         "Suche: nicht gelöst nach 46 Rateversuchen. Ein Ausschluss in Zeile 1, Spalte 1 schließt die Lösung aus; "
         "„Lösung zeigen“ zeigt sie.",
         "Search: not solved after 46 guesses. An exclusion in row 1, column 1 rules the solution out; “Show solution” "
         "shows it."},
        {"copy", Eins, {}, [](Anwendung& a) { a.Kopieren(); }, "Rätsel kopiert.", "Puzzle copied."},
        {"paste of a grid line too short", Eins, {}, [](Anwendung& a) { a.Einfügen("123456789\n12345678\n"); },
         "Kein Rätsel erkannt: in Zeile 2 stehen 8 Felder statt 9.", "No puzzle found: line 2 holds 8 cells instead of 9."},
        {"paste of a stray character", Eins, {}, [](Anwendung& a) { a.Einfügen("123|456|78é\n"); },
         "Kein Rätsel erkannt: in Zeile 1 steht „é“ (U+00E9), das ist weder ein Feld noch ein Trennzeichen.",
         "No puzzle found: line 1 holds “é” (U+00E9), which is neither a cell nor a separator."},
        {"load of too few numbers", Eins, {}, Öffnen("kaputt.dat"), "Datei „kaputt.dat“: zu wenige Zahlen (3 statt 81).",
         "File “kaputt.dat”: too few numbers (3 instead of 81)."},
        {"load of a word", Eins, {}, Öffnen("wort.dat"), "Datei „wort.dat“: in Zeile 1 steht „x“, das ist keine ganze Zahl.",
         "File “wort.dat”: line 1 holds “x”, which is not a whole number."},
        {"drop of a folder", Eins, {}, [this](Anwendung& a) { a.DateiAblegen(dir / "ordner.dat"); },
         "„ordner.dat“ ist ein Verzeichnis, keine Datei.", "“ordner.dat” is a folder, not a file."},
        {"drop of a missing file", Eins, {}, [this](Anwendung& a) { a.DateiAblegen(dir / "fehlt.dat"); },
         "Datei „fehlt.dat“ nicht gefunden.", "File “fehlt.dat” not found."},
        {"save into a missing folder", Eins, {}, Speichern("fehlt/x.dat"),
         "Datei „x.dat“ lässt sich nicht speichern: das Verzeichnis „fehlt“ gibt es nicht.",
         "File “x.dat” cannot be saved: the folder “fehlt” does not exist."},
        {"save over a folder", Eins, {}, Speichern("ordner.dat"),
         "Datei „ordner.dat“ lässt sich nicht speichern: das ist ein Verzeichnis.",
         "File “ordner.dat” cannot be saved: that is a folder."},
        {"save without a name", Eins, {}, Speichern(""), "Bitte einen Dateinamen eingeben.", "Please enter a file name."},
        {"uniqueness of a clash", Doppelt, {}, [](Anwendung& a) { a.RätselEindeutigkeit(); },
         "Keine Lösung: Ziffer 1 doppelt in Zeile 1.", "No solution: digit 1 twice in row 1."},
        {"rating", MitRaten, {}, [](Anwendung& a) { a.RätselSchwierigkeit(); },
         "Schwierigkeit: sehr schwer, schwerste Regel 18 (X-Wing in Zeilen); die Regeln allein kommen nicht ans Ende, "
         "„rekursiv suchen“ löst es.",
         "Difficulty: very hard, hardest rule 18 (X-Wing in rows); the rules alone do not get to the end, “recursive "
         "search” solves it."},
        {"no mistake", Eins, {}, [](Anwendung& a) { a.RätselFehler(); }, "Bisher kein Fehler.", "No mistake so far."},
        // Cell 1 takes a 6, cell 2 a 9.
        {"a mistake one command ago", Eins, {{1, 5}}, [](Anwendung& a) { a.RätselFehler(); },
         "Der erste Fehler liegt einen Befehl zurück: Zeile 1, Spalte 1.",
         "The first mistake came one command ago: row 1, column 1."},
        {"a mistake and a later wrong digit", Eins, {{1, 5}, {2, 3}}, [](Anwendung& a) { a.RätselFehler(); },
         "Der erste Fehler liegt 2 Befehle zurück: Zeile 1, Spalte 1. Eine spätere Ziffer weicht ebenfalls von der Lösung ab.",
         "The first mistake came 2 commands ago: row 1, column 1. One later digit disagrees with the solution too."},
        {"solution shown", Eins, {}, [](Anwendung& a) { a.RätselLösung(); }, "Die Lösung ist eingetragen.",
         "The solution has been filled in."},
    };
    for (const auto& c : Fälle) {
        // Names the case in a failure, as the checks below are the same two lines for every row.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Lauf(Sprache::Deutsch, c.Rätsel, c.Getippt, c.Befehl), c.Deutsch);
        EXPECT_EQ(Lauf(Sprache::Englisch, c.Rätsel, c.Getippt, c.Befehl), c.Englisch);
    }
}

// A plain TEST, since the error codes are made by hand and no folder or form is needed.
TEST(Systemgrund, EveryErrorInWordsOfItsOwnInBothLanguages) {
    // What opening, reading, writing, syncing, renaming and asking for a file's status can
    // report, in either category: words of its own in German and in English, the English not
    // the German ones.
    const int Erreichbar[] = {ENOENT, EACCES, EPERM,  EISDIR, ENOTDIR, EROFS,     ENOSPC, ENAMETOOLONG, ELOOP,
                              EIO,    EEXIST, ENOTEMPTY, EBUSY, EDQUOT, EFBIG, EMFILE,  ENFILE, ENOMEM,
                              EINVAL, EINTR, EAGAIN, ETXTBSY, ENXIO, ENODEV, EOVERFLOW, EPIPE, EBADF,
                              EXDEV,  EMLINK, EOPNOTSUPP, ESTALE, ETIMEDOUT, EFAULT};
    // The standard library reports some failures in the generic category and others in the system
    // one, with the same errno numbers on POSIX, so the words may not depend on the category.
    for (int e : Erreichbar)
        for (const std::error_category* k : {&std::generic_category(), &std::system_category()}) {
            const std::error_code ec(e, *k);
            // Without a second argument the reason comes in German.
            const std::string de = Systemgrund(ec), en = Systemgrund(ec, Sprache::Englisch);
            EXPECT_FALSE(de.empty()) << e;
            // With position 0, rfind matches only at the start of the text, so this asks that the
            // reason does not begin with the wording used for unknown numbers, as in Systemfehler
            // 9999.
            EXPECT_EQ(de.rfind("Systemfehler", 0), std::string::npos) << e << " " << de;
            EXPECT_EQ(en.rfind("system error", 0), std::string::npos) << e << " " << en;
            EXPECT_NE(en, de) << e;
        }
    // No error at all is shown in the system's English words; unknown ones by their number.
    for (int e = 1; e < 200; ++e) {
        const std::string g = Systemgrund(std::error_code(e, std::generic_category()));
        // A search and not a comparison, so the system's message is also found when it is embedded
        // in a longer German text.
        EXPECT_EQ(g.find(std::generic_category().message(e)), std::string::npos) << e << " " << g;
        // The first letter is left off to catch both Error and error; the German Systemfehler does
        // not contain it.
        EXPECT_EQ(g.find("rror"), std::string::npos) << e << " " << g;
    }
    // Far above the errno values in use, so only the number can be shown.
    const std::error_code Unbekannt(9999, std::generic_category());
    EXPECT_EQ(Systemgrund(Unbekannt), "Systemfehler 9999");
    EXPECT_EQ(Systemgrund(Unbekannt, Sprache::Englisch), "system error 9999");
    // An errc makes a code in the generic category, here the one for EBUSY.
    EXPECT_EQ(Systemgrund(std::make_error_code(std::errc::device_or_resource_busy)),
              "die Datei oder das Verzeichnis ist belegt");
    EXPECT_EQ(Systemgrund(std::make_error_code(std::errc::permission_denied), Sprache::Englisch), "permission denied");
    // The same kind of check in the system category, the one a raw errno value belongs to.
    EXPECT_EQ(Systemgrund(std::error_code(ENOSPC, std::system_category()), Sprache::Englisch),
              "no space left on the disk");
}

}  // namespace
