// zahlino-cli as a user sees it: output, exit code and the one-line reason on stderr.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
// GCC 12 warns of a maybe-uninitialized std::function inside <regex> in sanitizer builds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/regeln.h"

namespace fs = std::filesystem;

namespace {

// Runs the built command-line tool as a child process and checks what a user gets back: both
// output streams and the exit code. A test writes its input into a folder of its own through the
// fixture, starts the tool, and receives a Lauf holding copies of the results. Runs within one
// test must follow one another, because they share the same three redirect files. Much of the
// expected text comes from other commands of the tool (batch is held against solve, rate against
// trace, explain against check), so a change to one output format shows up in tests of several
// commands. Puzzles are strings of 81 cells, row by row.
struct Lauf {
    // The exit code, or 128 plus the signal number when the tool was killed; 127 when it could not
    // be started. The initial -1 matches none of these.
    int Code = -1;
    // Standard output and standard error byte for byte, so a CR the tool writes is still there to
    // compare.
    std::string Aus, Fehler;
};

// Takes the whole file through its stream buffer, in binary mode so that no line end is
// translated. An empty file gives an empty string, and so does one that cannot be opened;
// SaveSchreibtDieRätseldatei relies on the exact CR LF bytes.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces what the file held before. The stream is flushed and closed when the function returns,
// so a child started afterwards reads the complete text.
void Schreiben(const fs::path& p, const std::string& Text) {
    std::ofstream f(p, std::ios::binary);
    f << Text;
}

// Splits at LF alone. A final line end adds no empty line: "a\nb\n" gives two lines, "" gives
// none. A CR before the LF stays on its line.
std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) z.push_back(l);
    return z;
}

// GoogleTest builds a new fixture object for each test, so neither the folder nor the files in it
// pass from one test to the next.
class Werkzeug : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run at the same time apart, the test name keeps
        // the tests of one process apart. Without both, two runs could overwrite each other's
        // redirect files.
        Ordner = fs::path(::testing::TempDir()) /
                 ("zahlino-cli-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(Ordner);
    }
    // Takes the inputs, the redirected streams and the files the tool saved with it, also after a
    // failed test; what a failure needs must therefore be in its message.
    void TearDown() override { fs::remove_all(Ordner); }

    // A second call with the same name overwrites the file, and the path stays good until
    // TearDown. The names stdin, stdout and stderr belong to Starte.
    fs::path Datei(const std::string& Name, const std::string& Text) {
        const fs::path p = Ordner / Name;
        Schreiben(p, Text);
        return p;
    }

    // Runs the tool with these arguments and this standard input.
    Lauf Starte(const std::vector<std::string>& Argumente, const std::string& Eingabe = "") {
        // Files stand in for pipes on all three streams. The parent neither feeds nor drains the
        // child while it runs, so an output of any length cannot block the two against each other.
        const fs::path ein = Datei("stdin", Eingabe), aus = Ordner / "stdout", err = Ordner / "stderr";
        std::vector<std::string> av{ZAHLINO_CLI};
        av.insert(av.end(), Argumente.begin(), Argumente.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of av, so av must not change or go away between this
        // loop and execv.
        for (auto& a : av) argv.push_back(a.data());
        // execv finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        // The child does nothing but redirect its streams and exec. If execv returns, _exit ends
        // the copy at once, without running the test program's exit handlers or writing out its
        // buffered output a second time.
        if (pid == 0) {
            const int e = ::open(ein.c_str(), O_RDONLY);
            // O_TRUNC drops the output of the previous run in this test; without it a shorter
            // output would keep the tail of the longer one before.
            const int a = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int f = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(e, 0);
            ::dup2(a, 1);
            ::dup2(f, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // The wait has to come before the files are read, as only an ended child has written
        // everything.
        int Status = 0;
        ::waitpid(pid, &Status, 0);
        Lauf l;
        // Follows the shell's convention: an exit with 2 gives 2, an end by SIGABRT (6) gives 134.
        // A crash therefore never passes for one of the exit codes the tests expect.
        l.Code = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        l.Aus = Lesen(aus);
        l.Fehler = Lesen(err);
        // A sanitizer build reports on stderr; no run of the tool may produce a report.
        EXPECT_EQ(l.Fehler.find("Sanitizer"), std::string::npos) << l.Fehler;
        // The undefined-behaviour sanitizer words its reports this way, without the word looked
        // for above. Both checks are EXPECT since ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_EQ(l.Fehler.find("runtime error"), std::string::npos) << l.Fehler;
        return l;
    }

    // A usage error or an unreadable puzzle: the code, nothing on stdout, one line on stderr.
    void ErwarteFehler(const Lauf& l, int Code, const std::string& Fall) {
        // The exit code separates the kinds of failure: the tests pass 2 for a wrong call and 1
        // for a puzzle, collection or target file that cannot be used. Fall only labels the
        // message.
        EXPECT_EQ(l.Code, Code) << Fall;
        EXPECT_EQ(l.Aus, "") << Fall;
        // rfind with start 0 can match at the beginning alone, so this is a "starts with" test
        // that does not search the rest. The same form recurs throughout the tests.
        EXPECT_EQ(l.Fehler.rfind("zahlino-cli: ", 0), 0u) << Fall << ": " << l.Fehler;
        EXPECT_EQ(std::count(l.Fehler.begin(), l.Fehler.end(), '\n'), 1) << Fall << ": " << l.Fehler;
        // The prefix has 13 characters and the line end one, so more than 20 bytes means a reason
        // of at least 7 bytes: a bare prefix does not pass.
        EXPECT_GT(l.Fehler.size(), 20u) << Fall;
    }

    // Set by SetUp and the base of every path the fixture builds; Starte and Datei need it to
    // exist.
    fs::path Ordner;
};

// A well-known puzzle that the steps alone solve, and its solution.
const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string KlassikerLösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// A hard puzzle: its trace strikes candidates and leaves the grid unfinished.
const std::string Schwer =
    "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";

// The solution with cell 1 taken out: rule 1 places the 5 in row 1.
std::string EinLoch() {
    // Index 0 is cell 1. The hole is written '0', as trace prints an empty cell, while NeunZeilen
    // turns it into the '.' of the nine-line form.
    std::string s = KlassikerLösung;
    s[0] = '0';
    return s;
}

// Row 1 holds 1..8, and the 9 that its empty cell 9 needs stands in column 9 below.
const std::string Widerspruch =
    "12345678." "........9" "........." "........." "........." "........." "........." "........." ".........";

// Taken from the engine, so the texts built with it follow a renamed rule. StepNenntDenGrund
// spells some names out instead and has to be changed by hand.
std::string Name(int Regel) { return zahlino::Regelname(Regel); }

// The grid as step and solve --pretty print it: an empty cell becomes '.', each row ends in LF, so
// 81 cells give 90 bytes. The argument must have at least 81 characters, as they are read by
// index.
std::string NeunZeilen(const std::string& g81) {
    std::string s;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char ch = g81[static_cast<std::size_t>(r * 9 + c)];
            s += ch == '0' ? '.' : ch;
        }
        s += '\n';
    }
    return s;
}

// ---- help and usage --------------------------------------------------------------------------

TEST_F(Werkzeug, HilfeZuWerkzeugUndBefehlen) {
    // The last case asks for help behind a valid option and before a puzzle name that was never
    // created: help has to win before the puzzle is opened, or the exit code would not be 0.
    const std::vector<std::vector<std::string>> Fälle{{"--help"},          {"-h"},
                                                      {"step", "--help"}, {"trace", "--help"},
                                                      {"solve", "-h"},    {"batch", "--help"},
                                                      {"step", "-n", "3", "--help", "nichtda"}};
    for (const auto& a : Fälle) {
        const Lauf l = Starte(a);
        EXPECT_EQ(l.Code, 0) << a[0];
        EXPECT_EQ(l.Fehler, "") << a[0];
        EXPECT_EQ(l.Aus.rfind("Aufruf: zahlino-cli", 0), 0u) << a[0];
    }
    // One word from the text of two commands shows that each prints its own help and not a common
    // one.
    EXPECT_NE(Starte({"batch", "--help"}).Aus.find("-j N"), std::string::npos);
    EXPECT_NE(Starte({"trace", "--help"}).Aus.find("refuse"), std::string::npos);
}

TEST_F(Werkzeug, FalscherAufrufGibtZwei) {
    // Covers a missing command, an unknown one, missing or surplus operands, numbers with a sign
    // or a tail, and options that belong to another command (--hint and -n are step's). With "-"
    // the standard input is empty, which alone would give exit 1; the expected 2 shows that the
    // option value is judged first.
    const std::vector<std::vector<std::string>> Fälle{
        {},
        {"lösen", Klassiker},
        {"step"},
        {"step", "-n"},
        {"step", "-n", "x", Klassiker},
        {"step", "-n", "-1", Klassiker},
        {"step", "-n", "3x", Klassiker},
        {"step", "--bogus", Klassiker},
        {"trace", Klassiker, Klassiker},
        {"trace", "--hint", Klassiker},
        {"solve", "-n", "2", Klassiker},
        {"batch"},
        {"batch", "-j", "0", "-"},
        {"batch", "-j", "100000", "-"},
    };
    for (const auto& a : Fälle) {
        std::string Fall;
        // The arguments joined by blanks, so that a failure names the call; the first case has
        // none and leaves the label empty.
        for (const auto& s : a) Fall += s + " ";
        ErwarteFehler(Starte(a), 2, Fall);
    }
}

// ---- puzzles that cannot be read ---------------------------------------------------------------

TEST_F(Werkzeug, UnlesbaresRätselGibtEins) {
    std::string Achtzig, Mit40000, MitWort, MitMinus;
    // One number short of a grid. With one more line, as in Mit40000, the count is right and the
    // value 40000 is the only thing left to refuse.
    for (int i = 0; i < 80; ++i) Achtzig += "0\r\n";
    Mit40000 = Achtzig + "40000\r\n";
    MitWort = "1, 2, drei" + std::string(", 0", 0) + Achtzig;
    // The Datei calls run while this table is built, so the files exist before the first start.
    // The string cases keep one flaw each: the 'x' replaces a character and leaves the length at
    // 81, whereas "80 Zeichen" has valid characters only and is too short.
    const std::vector<std::pair<std::string, std::vector<std::string>>> Fälle{
        {"fehlende Datei", {"solve", (Ordner / "fehlt.dat").string()}},
        {"80 Zahlen", {"trace", Datei("kurz.dat", Achtzig).string()}},
        {"ein Wort", {"step", Datei("wort.dat", MitWort).string()}},
        {"40000", {"solve", Datei("gross.dat", Mit40000).string()}},
        {"leere Datei", {"trace", Datei("leer.dat", "").string()}},
        {"Verzeichnis", {"trace", Ordner.string()}},
        {"81 Zeichen mit x", {"trace", Klassiker.substr(0, 40) + "x" + Klassiker.substr(41)}},
        {"81 Zeichen mit Blank", {"solve", Klassiker.substr(0, 80) + " "}},
        {"80 Zeichen", {"solve", Klassiker.substr(0, 80)}},
        {"batch, fehlende Datei", {"batch", "-j", "1", (Ordner / "fehlt.txt").string()}},
        {"batch, Verzeichnis", {"batch", Ordner.string()}},
    };
    for (const auto& [Fall, a] : Fälle) ErwarteFehler(Starte(a), 1, Fall);

    // The reasons in the words of the puzzle files, naming the file without its folder.
    EXPECT_EQ(Starte({"batch", "-j", "1", (Ordner / "fehlt.txt").string()}).Fehler,
              "zahlino-cli: Datei „fehlt.txt“ nicht gefunden.\n");
    // A folder can be opened as a path but holds no collection, and it gets a sentence of its own
    // instead of "nicht gefunden".
    EXPECT_EQ(Starte({"batch", Ordner.string()}).Fehler,
              "zahlino-cli: „" + Ordner.filename().string() + "“ ist ein Verzeichnis, keine Datei.\n");
    // A PUZZLE argument may also be a puzzle string; its reason says it is neither.
    EXPECT_EQ(Starte({"solve", (Ordner / "fehlt.dat").string()}).Fehler,
              "zahlino-cli: Datei " + (Ordner / "fehlt.dat").string() +
                  " nicht gefunden (und keine Zeichenkette aus 81 Zeichen).\n");

    // The same refusals from standard input.
    for (const auto& [Fall, Text] : std::vector<std::pair<std::string, std::string>>{
             {"leer", ""}, {"80 Zahlen", Achtzig}, {"40000", Mit40000}, {"Wort", MitWort},
             {"81 Zeichen mit x", Klassiker.substr(0, 80) + "x\n"}})
        ErwarteFehler(Starte({"trace", "-"}, Text), 1, "Standardeingabe: " + Fall);
}

// A refusal reads the same whatever the puzzle's source: after "Datei „name“: " and after
// "Standardeingabe: " stands the same reason.
TEST_F(Werkzeug, AReasonReadsTheSameFromAFileAndFromStandardInput) {
    std::string Achtzig;
    for (int i = 0; i < 80; ++i) Achtzig += "0\n";
    // The texts fail at different stages: nothing to read, too few numbers, a value out of range,
    // a word among numbers, a puzzle line one cell short, a lone dash, and a first character of
    // more than one byte. The reason must not depend on the route at any of them.
    const std::vector<std::string> Texte{"", "\n\n", Achtzig, Achtzig + "40000\n", "1 2 x 4\n", Klassiker.substr(0, 80) + "\n",
                                         "-\n", "Über 9\n"};
    for (const std::string& t : Texte) {
        const std::string Kopf = "zahlino-cli: Datei „r.txt“: ";
        // The same bytes by both routes: first as a named file, then as standard input.
        const Lauf d = Starte({"solve", Datei("r.txt", t).string()}), e = Starte({"solve", "-"}, t);
        ErwarteFehler(d, 1, t);
        ErwarteFehler(e, 1, t);
        // An ASSERT, because substr below throws when the message is shorter than the expected
        // head.
        ASSERT_EQ(d.Fehler.rfind(Kopf, 0), 0u) << d.Fehler;
        // With the file's head cut off, the rest must equal the standard input message, its line
        // end included.
        EXPECT_EQ(e.Fehler, "zahlino-cli: Standardeingabe: " + d.Fehler.substr(Kopf.size())) << t;
    }
}

// The usage errors name what is missing or too much in plain words.
TEST_F(Werkzeug, UsageErrorsNameWhatIsMissing) {
    // Exact wording, so a changed sentence has to be changed here too. save needs two operands and
    // so has its own sentences for one missing, both missing and one too many.
    const std::vector<std::pair<std::vector<std::string>, std::string>> Fälle{
        {{"batch"}, "keine Datei angegeben (zahlino-cli batch --help zeigt die Hilfe)"},
        {{"batch", "--check", "a", "b"}, "mehr als eine Datei angegeben (zahlino-cli batch --help zeigt die Hilfe)"},
        {{"solve"}, "kein Rätsel angegeben (zahlino-cli solve --help zeigt die Hilfe)"},
        {{"trace", Klassiker, Klassiker}, "mehr als ein Rätsel angegeben (zahlino-cli trace --help zeigt die Hilfe)"},
        {{"save", Klassiker}, "keine Datei angegeben (zahlino-cli save --help zeigt die Hilfe)"},
        {{"save"}, "kein Rätsel und keine Datei angegeben (zahlino-cli save --help zeigt die Hilfe)"},
        {{"save", Klassiker, "a.dat", "b.dat"},
         "mehr als ein Rätsel und eine Datei angegeben (zahlino-cli save --help zeigt die Hilfe)"},
        {{"generate", "--", "x"}, "generate nimmt kein RÄTSEL und keine DATEI, nur Optionen (\"x\") (zahlino-cli generate --help zeigt die Hilfe)"},
    };
    for (const auto& [a, Grund] : Fälle) {
        const Lauf l = Starte(a);
        ErwarteFehler(l, 2, a[0]);
        EXPECT_EQ(l.Fehler, "zahlino-cli: " + Grund + "\n");
    }
    // "--" ends the options of generate as it does for every other command.
    const Lauf g = Starte({"generate", "--seed", "5", "--level", "leicht", "--"});
    EXPECT_EQ(g.Code, 0) << g.Fehler;
    // The fixed seed makes the two runs comparable: if "--" were taken for an operand or changed
    // an option, the code or the puzzle would differ.
    EXPECT_EQ(g.Aus, Starte({"generate", "--seed", "5", "--level", "leicht"}).Aus);
    EXPECT_EQ(Zeilen(g.Aus).size(), 1u);
}

// save refuses a target that is no regular file with that reason, also when the name is a link
// to a pipe like /dev/stdout.
TEST_F(Werkzeug, SaveToAPipeSaysItIsNoRegularFile) {
    // Forks by itself because Starte redirects standard output to a regular file, which save could
    // write to. Here /dev/stdout has to lead to a pipe.
    int Rohr[2];
    ASSERT_EQ(::pipe(Rohr), 0);
    const fs::path err = Ordner / "stderr";
    std::vector<std::string> av{ZAHLINO_CLI, "save", Klassiker, "/dev/stdout"};
    std::vector<char*> argv;
    for (auto& a : av) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only standard error goes to a file. The child then puts the pipe's write end on
        // descriptor 1 and closes both original ends, so that descriptor 1 is the sole one it
        // keeps.
        const int f = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(Rohr[1], 1);
        ::dup2(f, 2);
        ::close(Rohr[0]);
        ::close(Rohr[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(Rohr[1]);
    std::string Aus;
    char b[256];
    // Reads until end of file, which comes only once no process holds the write end; that is why
    // the parent closed its own copy just before. Draining the pipe before waitpid also keeps a
    // child that writes a lot from blocking forever.
    for (ssize_t n; (n = ::read(Rohr[0], b, sizeof b)) > 0;) Aus.append(b, static_cast<std::size_t>(n));
    ::close(Rohr[0]);
    int Status = 0;
    ::waitpid(pid, &Status, 0);
    // Asks for a normal exit with 1; an end by a signal fails here even though standard output
    // would be empty then as well.
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Status;
    EXPECT_EQ(Aus, "");
    // The message carries the last part of the name as given, "stdout", and not what the link
    // leads to.
    EXPECT_EQ(Lesen(err), "zahlino-cli: Datei „stdout“ lässt sich nicht speichern: das ist keine gewöhnliche Datei.\n");
}

// ---- the three forms of a puzzle ---------------------------------------------------------------

TEST_F(Werkzeug, DateiZeichenketteUndStandardeingabeGebenDasselbe) {
    // The file as the program writes it: one line per cell, CR LF, " 0 " for an empty cell.
    std::string DateiText;
    for (char c : Schwer) DateiText += (c == '.' ? std::string(" 0 ") : std::string(1, c)) + "\r\n";
    // The trailing underscore keeps this local from hiding the method Datei that its own
    // initializer calls.
    const std::string Datei_ = Datei("schwer.dat", DateiText).string();
    std::string MitNullen = Schwer;
    std::replace(MitNullen.begin(), MitNullen.end(), '.', '0');
    // Numbers separated by commas and blanks, more than 81 of them.
    std::string Liste;
    // Makes "0, 0, 1, ..." with 81 numbers; the three sevens appended below must be ignored, since
    // the trace has to come out the same.
    for (char c : MitNullen) Liste += std::string(1, c) + ", ";
    Liste += "7 7 7\n";

    const Lauf Soll = Starte({"trace", Schwer});
    // Stops here when the reference run fails; otherwise the other forms would be compared with an
    // empty trace.
    ASSERT_EQ(Soll.Code, 0) << Soll.Fehler;
    for (const Lauf& l : {Starte({"trace", MitNullen}), Starte({"trace", Datei_}),
                          Starte({"trace", "-"}, "  " + Schwer + "\r\n"), Starte({"trace", "-"}, Liste),
                          Starte({"trace", "-"}, DateiText)}) {
        EXPECT_EQ(l.Code, 0) << l.Fehler;
        EXPECT_EQ(l.Aus, Soll.Aus);
        EXPECT_EQ(l.Fehler, "");
    }
    // A name that is an existing file is read as a file, even when it has 81 characters.
    const std::string Name81 = std::string(81 - 1, '1') + "2";
    // The name is eighty times '1' and a '2', so as a puzzle string it would be a grid full of
    // repeated digits with another trace. Equal output therefore proves that the file was read.
    Schreiben(Ordner / Name81, DateiText);
    const std::string alt = fs::current_path();
    // The argument must be the bare 81 characters, and a path in front would make it longer. The
    // child inherits the working folder, which is set back right after the run because it belongs
    // to the whole test process.
    fs::current_path(Ordner);
    const Lauf l = Starte({"trace", Name81});
    fs::current_path(alt);
    EXPECT_EQ(l.Aus, Soll.Aus);
}

TEST_F(Werkzeug, RätseltextInDateiUndStandardeingabe) {
    // A line of 81 characters and the grids of .sdk and .ss files: not lists of whole numbers,
    // read as puzzle texts, from a file as from standard input.
    std::string Ss;
    // Draws the grid with bars and rules: a '|' before the columns with index 3 and 6, a rule
    // after cells 26 and 53, the ends of rows 3 and 6. The first row "..1...8.." becomes
    // "..1|...|8..".
    for (std::size_t k = 0; k < Schwer.size(); ++k) {
        if (k % 9 == 3 || k % 9 == 6) Ss += '|';
        Ss += Schwer[k];
        if (k % 9 == 8) Ss += (k == 26 || k == 53) ? "\r\n---+---+---\r\n" : "\r\n";
    }
    // The same puzzle four ways: alone on a line, between other fields, below a section header as
    // nine rows, and as the drawing above. Each must give the trace of the plain string.
    const std::vector<std::pair<std::string, std::string>> Texte{
        {"zeile.txt", Schwer + "\n"},
        {"bewertet.txt", "R17 " + Schwer + " 4.5\r\n"},
        {"gitter.sdk", "[Puzzle]\n" + NeunZeilen(Schwer)},
        {"gitter.ss", Ss},
    };
    const Lauf Soll = Starte({"trace", Schwer});
    ASSERT_EQ(Soll.Code, 0) << Soll.Fehler;
    for (const auto& [Name, Text] : Texte)
        for (const Lauf& l : {Starte({"trace", Datei(Name, Text).string()}), Starte({"trace", "-"}, Text)}) {
            EXPECT_EQ(l.Code, 0) << Name << ": " << l.Fehler;
            EXPECT_EQ(l.Aus, Soll.Aus) << Name;
            EXPECT_EQ(l.Fehler, "") << Name;
        }

    // A text that neither reader takes keeps the reason of the whole numbers.
    const std::string Fast = Schwer.substr(0, 80) + "\n";
    // The message quotes the first 16 characters of the long word and then an ellipsis; the
    // nine-character row of the last case below is quoted whole.
    const std::string Grund = "in Zeile 1 steht „..1...8..7851...…“, das ist keine ganze Zahl.";
    const Lauf d = Starte({"solve", Datei("fast.txt", Fast).string()});
    ErwarteFehler(d, 1, "fast.txt");
    EXPECT_EQ(d.Fehler, "zahlino-cli: Datei „fast.txt“: " + Grund + "\n");
    const Lauf e = Starte({"solve", "-"}, Fast);
    ErwarteFehler(e, 1, "fast, Standardeingabe");
    EXPECT_EQ(e.Fehler, "zahlino-cli: Standardeingabe: " + Grund + "\n");
    // Each row takes 10 bytes with its line end, so 80 bytes are exactly the first eight rows: a
    // grid with one row missing.
    const std::string Acht = NeunZeilen(Schwer).substr(0, 80);
    EXPECT_EQ(Starte({"step", Datei("acht.sdk", Acht).string()}).Fehler,
              "zahlino-cli: Datei „acht.sdk“: in Zeile 1 steht „..1...8..“, das ist keine ganze Zahl.\n");
}

// ---- trace ------------------------------------------------------------------------------------

TEST_F(Werkzeug, TraceGenau) {
    const std::string Nullen(81, '0');
    // One 0 and then eighty times ",0" make the 81 masks of a grid from which nothing was struck.
    std::string KeineAusschlüsse = "excl 0";
    for (int i = 1; i < 81; ++i) KeineAusschlüsse += ",0";
    struct Fall {
        std::string Rätsel, Aus;
    };
    // The four ways a short trace ends. After a placement the search goes on and closes with a
    // numbered "none". A refusal ends the trace at once, without "none", and leaves the cell 0 in
    // the grid line. An empty grid and a full one give "none" as step 1.
    const std::vector<Fall> Fälle{
        {EinLoch(), "1 R1 1 place 5\n2 none\ngrid " + KlassikerLösung + "\n" + KeineAusschlüsse + "\n"},
        {Widerspruch, "1 R1 9 refuse 9\ngrid 123456780000000009" + std::string(63, '0') + "\n" +
                          KeineAusschlüsse + "\n"},
        {std::string(81, '.'), "1 none\ngrid " + Nullen + "\n" + KeineAusschlüsse + "\n"},
        {KlassikerLösung, "1 none\ngrid " + KlassikerLösung + "\n" + KeineAusschlüsse + "\n"},
    };
    for (const auto& f : Fälle) {
        const Lauf l = Starte({"trace", f.Rätsel});
        // A refused digit or an unfinished grid is a result and no failure, so trace still exits
        // with 0.
        EXPECT_EQ(l.Code, 0);
        EXPECT_EQ(l.Aus, f.Aus) << f.Rätsel;
        EXPECT_EQ(l.Fehler, "");
    }
}

// Over a long trace, the lines follow the format, and the last two lines are what the steps
// leave: the givens plus every placed digit, and per cell the union of its strikes.
TEST_F(Werkzeug, TraceZeilenErgebenGitterUndAusschlüsse) {
    for (const std::string& Rätsel : {Schwer, Klassiker}) {
        const Lauf l = Starte({"trace", Rätsel});
        ASSERT_EQ(l.Code, 0);
        const auto z = Zeilen(l.Aus);
        // One step line at least, followed by the grid and excl lines; the subtraction of 2 below
        // depends on it.
        ASSERT_GE(z.size(), 3u);
        std::string Gitter = Rätsel;
        std::replace(Gitter.begin(), Gitter.end(), '.', '0');
        // 82 entries, so that the cell numbers 1..81 index directly; entry 0 is not used.
        std::vector<int> Aus(82, 0);
        // Groups: 1 the step number, 2 the rule, 3 the cell, 4 the action, 5 the value. On a
        // "none" line groups 2 to 5 stay unmatched, which is how the loop tells it apart.
        const std::regex Zeile(R"((\d+) (?:none|R(\d+) (\d+) (place|refuse|strike) (\d+)))");
        const std::size_t Schritte = z.size() - 2;
        for (std::size_t k = 0; k < Schritte; ++k) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(z[k], m, Zeile)) << z[k];
            EXPECT_EQ(std::stoul(m[1]), k + 1);
            // Both "none" and "refuse" may stand only on the last step line, as nothing after them
            // could change the grid.
            const bool letzte = k + 1 == Schritte;
            if (!m[2].matched) {
                EXPECT_TRUE(letzte) << z[k];
                continue;
            }
            const int Regel = std::stoi(m[2]), Feld = std::stoi(m[3]), Wert = std::stoi(m[5]);
            ASSERT_TRUE(Feld >= 1 && Feld <= 81) << z[k];
            // The cell must still be empty in the grid replayed so far: no step may act on a given
            // or on a digit placed earlier.
            EXPECT_EQ(Gitter[static_cast<std::size_t>(Feld - 1)], '0') << z[k];
            if (m[4] == "strike") {
                // Strikes belong to rules 8..19, placements and refusals to rules 1..7, so the
                // rule number alone tells what kind of step it is.
                EXPECT_TRUE(Regel >= 8 && Regel <= 19) << z[k];
                // The value is a mask with bit d for digit d. Bit 0 is never set, hence the even
                // numbers, and digits 1..9 together give 2 + 4 + ... + 512 = 1022.
                EXPECT_TRUE(Wert >= 2 && Wert <= 1022 && Wert % 2 == 0) << z[k];
                // A strike may name only digits not yet struck from this cell, so its mask must
                // share no bit with the union collected so far.
                EXPECT_EQ(Aus[static_cast<std::size_t>(Feld)] & Wert, 0) << "struck twice: " << z[k];
                Aus[static_cast<std::size_t>(Feld)] |= Wert;
            } else {
                EXPECT_TRUE(Regel >= 1 && Regel <= 7) << z[k];
                EXPECT_TRUE(Wert >= 1 && Wert <= 9) << z[k];
                // Only a placement enters the replayed grid. A refused digit leaves the cell at 0,
                // as the final grid line must show it.
                if (m[4] == "place") Gitter[static_cast<std::size_t>(Feld - 1)] = static_cast<char>('0' + Wert);
                else EXPECT_TRUE(letzte) << z[k];
            }
        }
        EXPECT_EQ(z[Schritte], "grid " + Gitter);
        // Built from the replayed strikes, starting at cell 1 so that no comma leads the list.
        std::string Soll = "excl " + std::to_string(Aus[1]);
        for (int i = 2; i <= 81; ++i) Soll.append(",").append(std::to_string(Aus[static_cast<std::size_t>(i)]));
        EXPECT_EQ(z[Schritte + 1], Soll);
    }
}

// ---- step ---------------------------------------------------------------------------------------

TEST_F(Werkzeug, StepInWorten) {
    const std::string Loch = EinLoch();
    const std::string Regel1 = "Regel 1 (" + Name(1) + "), Zeile 1, Spalte 1: ";
    const std::string Grund = ", weil in Zeile 1 nur noch die 5 fehlt";
    struct Fall {
        std::vector<std::string> Argumente;
        std::string Aus;
    };
    // With -n 2 the one-hole grid shows a second step where no rule applies; with -n0 only the
    // grid is printed. A hint words the step as advice and prints the grid unchanged. On the
    // contradictory grid both steps are the same refusal, because a refusal changes nothing the
    // next step could see.
    const std::vector<Fall> Fälle{
        {{"step", Loch}, "Schritt 1: " + Regel1 + "setzt 5" + Grund + "\n" + NeunZeilen(KlassikerLösung)},
        {{"step", "-n", "2", Loch},
         "Schritt 1: " + Regel1 + "setzt 5" + Grund + "\nSchritt 2: keine Regel greift\n" + NeunZeilen(KlassikerLösung)},
        {{"step", "-n0", Loch}, NeunZeilen(Loch)},
        {{"step", "--hint", Loch}, "Hinweis 1: " + Regel1 + "hier 5 setzen" + Grund + "\n" + NeunZeilen(Loch)},
        {{"step", Widerspruch, "-n", "2"},
         "Schritt 1: Regel 1 (" + Name(1) + "), Zeile 1, Spalte 9: 9 abgelehnt\n"
         "Schritt 2: Regel 1 (" + Name(1) + "), Zeile 1, Spalte 9: 9 abgelehnt\n" + NeunZeilen(Widerspruch)},
        {{"step", "--hint", "-n", "1", std::string(81, '0')}, "Hinweis 1: keine Regel greift\n" + NeunZeilen(std::string(81, '0'))},
    };
    for (const auto& f : Fälle) {
        const Lauf l = Starte(f.Argumente);
        EXPECT_EQ(l.Code, 0);
        EXPECT_EQ(l.Aus, f.Aus) << f.Argumente[1];
        EXPECT_EQ(l.Fehler, "");
    }
}

// Each step names the reason of its rule; the tool prints it as the core's explanation gives it.
TEST_F(Werkzeug, StepNenntDenGrund) {
    struct Fall {
        std::string Rätsel, Zeile;
    };
    // Rule names and reasons are written out in full, so the wording itself is tested. In the
    // third puzzle row 9 and box 9 are too empty for their own rules, which leaves the column rule
    // to place the 9.
    const std::vector<Fall> Fälle{
        {EinLoch(), "Schritt 1: Regel 1 (letztes freies Feld einer Zeile), Zeile 1, Spalte 1: setzt 5, weil in Zeile 1 "
                    "nur noch die 5 fehlt"},
        {Schwer, "Schritt 1: Regel 5 (einziger Platz in einer Zeile), Zeile 3, Spalte 9: setzt 1, weil die 1 in Zeile "
                 "3 nur hier stehen kann"},
        // Column 9 holds 1..8 in rows 1..8; its last cell's row and box leave room for the 9.
        {"........1........2........3........4........5........6........7........8.........",
         "Schritt 1: Regel 2 (letztes freies Feld einer Spalte), Zeile 9, Spalte 9: setzt 9, weil in Spalte 9 nur noch "
         "die 9 fehlt"},
    };
    for (const auto& f : Fälle) {
        const Lauf l = Starte({"step", f.Rätsel});
        EXPECT_EQ(l.Code, 0);
        // Only the first line is compared, since the grid follows it. at() turns an empty output
        // into a test failure by exception instead of reading past the end.
        EXPECT_EQ(Zeilen(l.Aus).at(0), f.Zeile) << f.Rätsel;
        EXPECT_EQ(l.Fehler, "");
    }
}

// The first strike of a trace, shown by step and by a hint on the grid just before it.
TEST_F(Werkzeug, StepUndHinweisBeimStreichen) {
    const auto z = Zeilen(Starte({"trace", Schwer}).Aus);
    std::string Gitter = Schwer;
    std::smatch m;
    // The first pattern is used to replay the placements, the second to read the step that ended
    // them: rule, cell and mask.
    const std::regex Setzt(R"(\d+ R\d+ (\d+) place (\d))"), Streicht(R"(\d+ R(\d+) (\d+) strike (\d+))");
    std::size_t k = 0;
    // Puts each placed digit into the grid and stops at the first line that is no placement. k and
    // the grid then describe the moment just before that step, with no strikes made yet.
    for (; k < z.size() && std::regex_match(z[k], m, Setzt); ++k)
        Gitter[std::stoul(m[1]) - 1] = m[2].str()[0];
    ASSERT_TRUE(std::regex_match(z.at(k), m, Streicht)) << z.at(k);
    const int Regel = std::stoi(m[1]), Feld = std::stoi(m[2]), Maske = std::stoi(m[3]);
    // Turns the mask back into digits: 8 is bit 3 and gives "3"; several digits would be joined by
    // ", ".
    std::string Ziffern;
    for (int d = 1; d <= 9; ++d)
        if (Maske & (1 << d)) Ziffern += (Ziffern.empty() ? "" : ", ") + std::to_string(d);
    // Row and column from the cell number: cell 16 gives 15 / 9 + 1 = 2 and 15 % 9 + 1 = 7, that
    // is row 2, column 7.
    const std::string Vorn = "Regel " + std::to_string(Regel) + " (" + Name(Regel) + "), Zeile " +
                             std::to_string((Feld - 1) / 9 + 1) + ", Spalte " +
                             std::to_string((Feld - 1) % 9 + 1) + ": ";

    // The trace's first strike is the 3 of rule 8 at row 2, column 7: box 6 holds its 3 only in
    // column 7 (column 8 has one in row 7).
    ASSERT_EQ(Regel, 8);
    // Written by hand for this one strike, which is why the rule was asserted first. Another rule
    // order in the engine would need a new sentence here.
    const std::string Grund = ", weil die 3 in Block 6 nur in Spalte 7 stehen kann";
    const Lauf s = Starte({"step", Gitter});
    EXPECT_EQ(s.Aus, "Schritt 1: " + Vorn + "streicht " + Ziffern + Grund + "\n" + NeunZeilen(Gitter));
    // A hint leaves the board as it is, so the second one finds the same strike again and repeats
    // both lines.
    const Lauf h = Starte({"step", "--hint", "-n", "2", Gitter});
    EXPECT_EQ(h.Aus, "Hinweis 1: " + Vorn + "hier " + Ziffern + " streichen" + Grund + "\nAusschluss möglich!\n"
                     "Hinweis 2: " + Vorn + "hier " + Ziffern + " streichen" + Grund + "\nAusschluss möglich!\n" +
                     NeunZeilen(Gitter));
}

// ---- solve and batch ----------------------------------------------------------------------------

TEST_F(Werkzeug, SolveZeile) {
    const Lauf l = Starte({"solve", Klassiker});
    EXPECT_EQ(l.Code, 0);
    // The puzzle has 30 givens and so 51 cells to fill. 52 is one more, the way a trace also
    // numbers its closing line where no rule applies.
    EXPECT_EQ(l.Aus, KlassikerLösung + " solved guesses=0 steps=52\n");
    EXPECT_EQ(l.Fehler, "");

    const Lauf h = Starte({"solve", "--pretty", "-"}, Klassiker + "\n");
    EXPECT_EQ(h.Aus, NeunZeilen(KlassikerLösung) + "solved guesses=0 steps=52\n");

    // Not solvable, so the number of steps is left open. The pattern still demands that nothing
    // was guessed, and the check below that the first two rows stayed as given, with cell 9 empty.
    const Lauf w = Starte({"solve", Widerspruch});
    const std::regex Form(R"(([0-9]{81}) unsolved guesses=0 steps=(\d+)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(w.Aus, m, Form)) << w.Aus;
    EXPECT_EQ(m[1].str().substr(0, 18), "123456780000000009");
}

// Variant k of a puzzle: its digits relabelled and the rows of its first band and the bands
// themselves reordered. Every variant is a valid puzzle of the same difficulty.
std::string Variante(const std::string& p, int k) {
    // Each entry is a permutation of 1..9: digit n is replaced by the n-th character. An entry
    // with a repeated digit would make two digits equal and spoil the puzzle.
    static const std::string Folgen[] = {"123456789", "234567891", "912345678", "987654321", "135792468",
                                         "246813579", "314258967", "271839456", "169873245", "578216934"};
    static const int Perm[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // k is split like a number with mixed bases: its last digit picks the relabelling, k / 10 the
    // row order, k / 60 the band order. So k = 75 takes Folgen[5], Perm[1] and Perm[1]. From k =
    // 360 on the variants repeat.
    const std::string& f = Folgen[k % 10];
    const auto& Reihe = Perm[(k / 10) % 6];
    const auto& Band = Perm[(k / 60) % 6];
    std::string s(81, '.');
    for (int r = 0; r < 9; ++r) {
        // b is the band the new row r is taken from, z the row within it. Only the first three
        // rows of the result are reordered inside their band. With Band[0] = 1 and Reihe {0, 2,
        // 1}, new row 1 comes from old row 1 * 3 + 2 = 5, counted from 0.
        const int b = Band[r / 3], z = r / 3 == 0 ? Reihe[r % 3] : r % 3;
        for (int c = 0; c < 9; ++c) {
            const char ch = p[static_cast<std::size_t>((b * 3 + z) * 9 + c)];
            // Empty cells must be '.' in the argument: a '0' would give a negative offset into the
            // relabelling. Callers with other puzzles convert them first.
            s[static_cast<std::size_t>(r * 9 + c)] = ch == '.' ? '.' : f[static_cast<std::size_t>(ch - '1')];
        }
    }
    return s;
}

TEST_F(Werkzeug, BatchZeilenUndReihenfolge) {
    // Collections as they come: a header, bare lines, fields around the puzzle (UTF-8 right
    // beside it too), a run that is too long, blank lines, CR LF.
    const std::vector<std::string> Rätsel{Klassiker, Schwer, Widerspruch, EinLoch()};
    std::string Text = "Eine Sammlung, 2 Rätsel mit 81 Zeichen: 12345\n";
    Text += Rätsel[0] + "\n";
    Text += "a3f9c2:" + Rätsel[1] + ":4.5\r\n";
    // The extra digit is joined to the run, which then has 82 cells. It must be skipped as a whole
    // and not cut to its first 81.
    Text += "\n" + Rätsel[0] + "1\n";  // 82 characters: no puzzle
    Text += "17 \xE2\x80\x94\t" + Rätsel[2] + "\xC3\xA4,x\n";
    Text += Rätsel[3];  // no line end
    const fs::path f = Datei("sammlung.txt", Text);

    // What batch must print is what solve prints for each puzzle by itself, put together in file
    // order. This fixes both the line format and the order.
    std::string Soll;
    for (const auto& r : Rätsel) Soll += Starte({"solve", r}).Aus;
    for (const std::string j : {"1", "4"}) {
        const Lauf l = Starte({"batch", "-j", j, f.string()});
        EXPECT_EQ(l.Code, 0);
        EXPECT_EQ(l.Aus, Soll) << "-j " << j;
        // The contradictory grid is the one left unsolved, and batch still exits with 0. The line
        // goes on with a measured speed, so only its beginning and its end can be compared.
        EXPECT_EQ(l.Fehler.rfind("4 Rätsel, 3 gelöst, 1 ungelöst, ", 0), 0u) << l.Fehler;
        EXPECT_NE(l.Fehler.find(" Rätsel/s\n"), std::string::npos) << l.Fehler;
        EXPECT_EQ(std::count(l.Fehler.begin(), l.Fehler.end(), '\n'), 1) << l.Fehler;
    }
    const Lauf e = Starte({"batch", "-j4", "-"}, Text);
    EXPECT_EQ(e.Aus, Soll);

    // A collection without a puzzle is an error of its own, with no summary.
    const Lauf leer = Starte({"batch", "-"}, "keine Rätsel hier\n");
    // Nothing to solve counts as unusable input: exit 1 and one reason, not a summary of zero
    // puzzles.
    ErwarteFehler(leer, 1, "keine Rätsel");
    EXPECT_EQ(leer.Fehler,
              "zahlino-cli: Standardeingabe: kein Rätsel gefunden (keine Zeile mit 81 Zeichen aus 1-9 und 0 . * _).\n");
}

// Enough puzzles that the workers go round their ring of result blocks several times.
TEST_F(Werkzeug, BatchVieleRätselInReihenfolge) {
    std::string Text;
    std::vector<std::string> Liste;
    for (int k = 0; k < 2200; ++k) {
        // Each fifth puzzle is the hard one, so the work per puzzle varies and workers can finish
        // out of turn. k / 2 stays below 1100, which goes through the 360 variants about three
        // times.
        Liste.push_back(Variante(k % 5 == 0 ? Schwer : Klassiker, k / 2));
        Text.append("#").append(std::to_string(k + 1)).append(" ").append(Liste.back()).append("\n");
    }
    // Writes the file as well; the runs with more workers below open it again by its path.
    const Lauf eins = Starte({"batch", "-j", "1", Datei("viele.txt", Text).string()});
    ASSERT_EQ(eins.Code, 0);
    const auto z = Zeilen(eins.Aus);
    ASSERT_EQ(z.size(), Liste.size());
    // The givens must reappear in their places in the solved line, which ties line k to puzzle k.
    // The runs with several workers then only have to match this one.
    for (std::size_t k = 0; k < z.size(); ++k)
        for (std::size_t i = 0; i < 81; ++i)
            if (Liste[k][i] != '.') {
                ASSERT_EQ(z[k][i], Liste[k][i]) << "line " << k + 1;
            }
    for (const std::string j : {"2", "4"})
        EXPECT_EQ(Starte({"batch", "-j", j, (Ordner / "viele.txt").string()}).Aus, eins.Aus) << "-j " << j;
}

// An empty cell of a puzzle line is '0', '.', '*' or '_': in the PUZZLE argument, on standard
// input and on the lines of batch, where each of them belongs to the run of 81 characters.
TEST_F(Werkzeug, EmptyCellsAreZeroDotStarOrUnderscoreEverywhere) {
    // Replaces the empty cells in turn by '0', '.', '*' and '_', so the four marks occur mixed
    // within one run of 81.
    std::string Gemischt = Schwer;
    int k = 0;
    for (char& c : Gemischt)
        if (c == '.') c = "0.*_"[k++ % 4];
    const Lauf Soll = Starte({"solve", Schwer});
    ASSERT_EQ(Soll.Code, 0);
    for (const Lauf& l : {Starte({"solve", Gemischt}), Starte({"solve", "-"}, Gemischt + "\n"),
                          Starte({"solve", "-"}, "Rätsel: " + Gemischt + "\n")}) {
        EXPECT_EQ(l.Code, 0) << l.Fehler;
        EXPECT_EQ(l.Aus, Soll.Aus);
    }
    // A '*' or '_' right beside the run makes it 82 characters long: no puzzle.
    const std::string Text = Gemischt + "\nid*" + Gemischt + "\nx" + Gemischt + "_\na:" + Gemischt + ":4.5\r\n";
    const fs::path f = Datei("gemischt.txt", Text);
    for (const std::string j : {"1", "3"}) {
        const Lauf b = Starte({"batch", "-j", j, f.string()});
        EXPECT_EQ(b.Code, 0) << b.Fehler;
        // Only the bare first line and the last one, where ':' ends the run, are puzzles. That
        // makes two result lines and two skipped lines, as the summary says.
        EXPECT_EQ(b.Aus, Soll.Aus + Soll.Aus) << "-j " << j;
        EXPECT_EQ(b.Fehler.rfind("2 Rätsel, 2 gelöst, 0 ungelöst, 2 Zeilen ohne Rätsel übersprungen, ", 0), 0u) << b.Fehler;
    }
    const Lauf c = Starte({"batch", "--check", "--format", "json", "-j", "1", f.string()});
    ASSERT_EQ(Zeilen(c.Aus).size(), 2u) << c.Fehler;
    // "line" counts from 1, and "puzzle" repeats the cells as they were written, with the mixed
    // marks.
    EXPECT_EQ(Zeilen(c.Aus)[0].rfind("{\"line\":1,\"puzzle\":\"" + Gemischt + "\",\"result\":\"unique\"", 0), 0u) << c.Aus;
}

// ---- check, rate, generate, save ---------------------------------------------------------------

// The solution of the classic without the corners of a rectangle over two boxes holding 1 3 / 3 1:
// exactly two solutions.
std::string Rechteck() {
    std::string s = KlassikerLösung;
    // Cells 33 and 36 are columns 6 and 9 of row 4 and hold 1 and 3; cells 42 and 45 are the same
    // columns of row 5 and hold 3 and 1. Swapping them keeps rows, columns and boxes 5 and 6
    // complete, hence the second solution.
    for (int i : {33, 36, 42, 45}) s[static_cast<std::size_t>(i - 1)] = '0';
    return s;
}

// A full grid that keeps every rule and every given of the puzzle.
bool Lösungvon(const std::string& g, const std::string& Rätsel) {
    if (g.size() != 81) return false;
    // Units 0..8 are rows, 9..17 columns, 18..26 boxes, and p runs over the nine cells. For u =
    // 22, p = 5 the box number is 4, so r = 3 + 1 = 4 and c = 3 + 2 = 5, counted from 0: a cell of
    // the middle box.
    for (int u = 0; u < 27; ++u) {
        std::string Ziffern;
        for (int p = 0; p < 9; ++p) {
            const int r = u < 9 ? u : u < 18 ? p : (u - 18) / 3 * 3 + p / 3;
            const int c = u < 9 ? p : u < 18 ? u - 9 : (u - 18) % 3 * 3 + p % 3;
            Ziffern += g[static_cast<std::size_t>(r * 9 + c)];
        }
        // Sorted, nine characters equal "123456789" exactly when each digit occurs once; a 0 or a
        // repeated digit fails.
        std::sort(Ziffern.begin(), Ziffern.end());
        if (Ziffern != "123456789") return false;
    }
    // Characters other than 1..9 in the puzzle are empty cells and demand nothing.
    for (std::size_t i = 0; i < 81; ++i)
        if (Rätsel[i] >= '1' && Rätsel[i] <= '9' && Rätsel[i] != g[i]) return false;
    return true;
}

TEST_F(Werkzeug, CheckZeileUndRückgabewert) {
    struct Fall {
        std::string Rätsel;
        int Code;
        std::string Aus;  // "" for mehrdeutig, checked below
    };
    // A 1 in cell 3 repeats in no row, column or box, yet the only solution has a 4 there. So the
    // answer is "unlösbar" without a reason that could be read off the grid.
    const std::string Klassiker1 = Klassiker.substr(0, 2) + "1" + Klassiker.substr(3);
    // The three doubled digits fix the order of the reasons: row, column, box. The 5 is doubled in
    // row 1 and in box 1 and is reported for the row; the 8 shares column 3 and box 1 and is
    // reported for the column; the 9 shares the box alone.
    const std::vector<Fall> Fälle{
        {Klassiker, 0, "eindeutig " + KlassikerLösung + "\n"},
        {KlassikerLösung, 0, "eindeutig " + KlassikerLösung + "\n"},
        {Rechteck(), 3, ""},
        {std::string(81, '.'), 3, ""},
        {"5" + Klassiker.substr(1, 1) + "5" + Klassiker.substr(3), 4, "unlösbar: Ziffer 5 doppelt in Zeile 1\n"},
        {Klassiker.substr(0, 2) + "8" + Klassiker.substr(3), 4, "unlösbar: Ziffer 8 doppelt in Spalte 3\n"},
        {Klassiker.substr(0, 2) + "9" + Klassiker.substr(3), 4, "unlösbar: Ziffer 9 doppelt in Block 1\n"},
        {Widerspruch, 4, "unlösbar: keine Ziffer passt in Zeile 1, Spalte 9\n"},
        {Klassiker1, 4, "unlösbar\n"},
    };
    for (const auto& f : Fälle) {
        const Lauf l = Starte({"check", f.Rätsel});
        EXPECT_EQ(l.Code, f.Code) << f.Rätsel;
        // Several solutions or none are answers, told by exit codes 3 and 4 and on standard
        // output, so standard error stays empty.
        EXPECT_EQ(l.Fehler, "") << f.Rätsel;
        if (!f.Aus.empty()) {
            EXPECT_EQ(l.Aus, f.Aus) << f.Rätsel;
            continue;
        }
        // Which two solutions are shown is left open. They only have to be valid for the puzzle
        // and different from each other.
        const std::regex Form(R"(mehrdeutig ([1-9]{81}) ([1-9]{81})\n)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l.Aus, m, Form)) << l.Aus;
        EXPECT_TRUE(Lösungvon(m[1], f.Rätsel)) << m[1];
        EXPECT_TRUE(Lösungvon(m[2], f.Rätsel)) << m[2];
        EXPECT_NE(m[1], m[2]);
    }
    // The puzzle from a file and from standard input; a puzzle that cannot be read is exit 1.
    EXPECT_EQ(Starte({"check", "-"}, Klassiker + "\n").Aus, "eindeutig " + KlassikerLösung + "\n");
    EXPECT_EQ(Starte({"check", Datei("r.txt", NeunZeilen(Klassiker)).string()}).Aus,
              "eindeutig " + KlassikerLösung + "\n");
    ErwarteFehler(Starte({"check", Klassiker.substr(0, 80)}), 1, "check, 80 Zeichen");
    ErwarteFehler(Starte({"rate", (Ordner / "fehlt.dat").string()}), 1, "rate, fehlende Datei");
}

// hardest and steps as the trace shows them: the highest rule of its place and strike lines, the
// count of its numbered lines.
std::string AusDerSchrittfolge(const std::string& Folge) {
    const auto z = Zeilen(Folge);
    // Stays 0 when no line places or strikes, as with a full grid or an immediate refusal, which
    // gives "hardest=R0 steps=1".
    int Schwerste = 0;
    const std::regex Zeile(R"(\d+ R(\d+) \d+ (place|strike) \d+)");
    // Leaves out the grid and excl lines. Written as k + 2 < size so that a short output cannot
    // wrap the unsigned count; the result below still needs at least those two lines.
    for (std::size_t k = 0; k + 2 < z.size(); ++k) {
        std::smatch m;
        if (std::regex_match(z[k], m, Zeile)) Schwerste = std::max(Schwerste, std::stoi(m[1]));
    }
    return "hardest=R" + std::to_string(Schwerste) + " steps=" + std::to_string(z.size() - 2);
}

TEST_F(Werkzeug, RateStufeWieTraceUndSolve) {
    struct Fall {
        std::string Rätsel, Stufe;
        int Code;
    };
    // One puzzle for each level and for both outcomes without a single solution. The rest of each
    // line is worked out from the trace, also where the level is "mehrdeutig" or "unlösbar".
    const std::vector<Fall> Fälle{
        {Klassiker, "leicht", 0},
        {EinLoch(), "leicht", 0},
        {"002031000800000370000040052000000035307000009006007000000009000590410000600020000", "mittel", 0},
        {"800600007406000008000300000000100005085070100090040000072000301000000700300060042", "schwer", 0},
        {Schwer, "sehr-schwer", 0},
        {"000700005280900010000320000100000000006000040098000507050040081000001309302000000", "extrem", 0},
        {Rechteck(), "mehrdeutig", 3},
        {std::string(81, '0'), "mehrdeutig", 3},
        {Widerspruch, "unlösbar", 4},
    };
    for (const auto& f : Fälle) {
        const Lauf l = Starte({"rate", f.Rätsel});
        EXPECT_EQ(l.Code, f.Code) << f.Rätsel;
        EXPECT_EQ(l.Fehler, "");
        EXPECT_EQ(l.Aus, f.Stufe + " " + AusDerSchrittfolge(Starte({"trace", f.Rätsel}).Aus) + "\n") << f.Rätsel;
        // The levels beyond the steps: what solve makes of the puzzle.
        const bool Gelöst = Starte({"solve", f.Rätsel}).Aus.find(" solved ") != std::string::npos;
        if (f.Stufe == "sehr-schwer" || f.Stufe == "extrem") {
            EXPECT_EQ(Gelöst, f.Stufe == "sehr-schwer") << f.Rätsel;
        }
    }
}

// Over the mixed sample: every line of batch --rate agrees with the trace and with solve of the
// same puzzle, as the levels are defined.
TEST_F(Werkzeug, BatchRateFolgtTraceUndSolve) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/gemischt.txt");
    ASSERT_TRUE(ein);
    std::vector<std::string> Rätsel;
    // Takes the first 81 characters of each line that is long enough and drops what follows them.
    for (std::string z; std::getline(ein, z);)
        if (z.size() >= 81) Rätsel.push_back(z.substr(0, 81));
    // Keeps the test from passing on a nearly empty sample, where the loop would compare almost
    // nothing.
    ASSERT_GE(Rätsel.size(), 50u);
    std::string Text;
    for (const auto& r : Rätsel) Text += r + "\n";
    const auto Zeile = Zeilen(Starte({"batch", "--rate", "-j", "3", Datei("g.txt", Text).string()}).Aus);
    ASSERT_EQ(Zeile.size(), Rätsel.size());
    std::map<std::string, int> Stufen;
    for (std::size_t k = 0; k < Rätsel.size(); ++k) {
        const std::string Folge = Starte({"trace", Rätsel[k]}).Aus;
        const std::string Stufe = Zeile[k].substr(0, Zeile[k].find(' '));
        ++Stufen[Stufe];
        EXPECT_EQ(Zeile[k], Stufe + " " + AusDerSchrittfolge(Folge)) << Rätsel[k];
        // The line before the last is the grid, and a 0 in it means that the steps alone did not
        // finish the puzzle.
        const bool Voll = Zeilen(Folge).end()[-2].find('0') == std::string::npos;  // the grid line
        // Reads the number behind "=R"; stoi stops at the blank before "steps".
        const int Schwerste = std::stoi(Zeile[k].substr(Zeile[k].find("=R") + 2));
        std::string Soll;
        // When the steps fill the grid, the highest rule decides: up to 7 only placements were
        // needed, up to 17 is "mittel", above that "schwer". When they do not, it counts whether
        // solve finishes the puzzle.
        if (Voll) Soll = Schwerste <= 7 ? "leicht" : Schwerste <= 17 ? "mittel" : "schwer";
        else Soll = Starte({"solve", Rätsel[k]}).Aus.find(" solved ") != std::string::npos ? "sehr-schwer" : "extrem";
        EXPECT_EQ(Stufe, Soll) << Rätsel[k];
    }
    // At least three different levels must occur, or the agreement above would have covered only
    // part of the definition.
    EXPECT_GE(Stufen.size(), 3u);
}

TEST_F(Werkzeug, BatchCheckUndRate) {
    const std::vector<std::string> Rätsel{Klassiker, Rechteck(), Widerspruch, Schwer, KlassikerLösung};
    std::string Text = "Kopfzeile ohne Rätsel\n";
    for (std::size_t k = 0; k < Rätsel.size(); ++k) Text += "#" + std::to_string(k) + ": " + Rätsel[k] + "\r\n";
    const fs::path f = Datei("sammlung.txt", Text);
    // The word is used twice: as the single command that supplies the expected lines and, with
    // "--", as the option of batch.
    for (const std::string Art : {"check", "rate"}) {
        std::string Soll;
        for (const auto& r : Rätsel) Soll += Starte({Art, r}).Aus;
        const std::string Schalter = "--" + Art;
        // The counts follow from the five puzzles: three have one solution; of these the classic
        // and its full grid are "leicht" and the hard one "sehr-schwer". Levels with no puzzle are
        // listed with 0.
        const std::string Übersicht = Art == "check" ? "5 Rätsel, 3 eindeutig, 1 mehrdeutig, 1 unlösbar, "
                                                     : "5 Rätsel, 2 leicht, 0 mittel, 0 schwer, 1 sehr-schwer, 0 extrem, "
                                                       "1 mehrdeutig, 1 unlösbar, ";
        for (const std::vector<std::string>& a :
             {std::vector<std::string>{"batch", Schalter, f.string()}, {"batch", "-j", "1", Schalter, f.string()},
              {"batch", Schalter, "-j4", f.string()}, {"batch", "-j", "2", f.string(), Schalter}}) {
            const Lauf l = Starte(a);
            // In a collection, puzzles with several solutions or none do not change the exit code,
            // unlike check and rate on a single puzzle with their 3 and 4.
            EXPECT_EQ(l.Code, 0) << a[1];
            EXPECT_EQ(l.Aus, Soll) << Art;
            EXPECT_EQ(l.Fehler.rfind(Übersicht, 0), 0u) << l.Fehler;
            EXPECT_EQ(std::count(l.Fehler.begin(), l.Fehler.end(), '\n'), 1) << l.Fehler;
        }
        EXPECT_EQ(Starte({"batch", Schalter, "-"}, Text).Aus, Soll);
    }
    // Many puzzles, several workers, the same lines in the same order.
    std::string Viele;
    for (int k = 0; k < 700; ++k) Viele += Variante(k % 3 ? Klassiker : Schwer, k) + "\n";
    const fs::path v = Datei("viele.txt", Viele);
    const Lauf eins = Starte({"batch", "--check", "-j", "1", v.string()});
    EXPECT_EQ(Zeilen(eins.Aus).size(), 700u);
    EXPECT_EQ(Starte({"batch", "--check", "-j", "4", v.string()}).Aus, eins.Aus);
}

// Every puzzle of the shipped sample: exactly its known solution.
TEST_F(Werkzeug, BatchCheckKenntDieLösungenDerProbe) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/sample_solutions.txt");
    ASSERT_TRUE(ein);
    std::string Aufgabe, Lösung, Text, Soll;
    // Reads pairs separated by white space, a puzzle and its solution, and builds input and
    // expected output side by side.
    while (ein >> Aufgabe >> Lösung) {
        Text += Aufgabe + "\n";
        Soll += "eindeutig " + Lösung + "\n";
    }
    // Without this, an empty sample would leave nothing to compare.
    ASSERT_FALSE(Text.empty());
    const Lauf l = Starte({"batch", "--check", "-j", "2", Datei("probe.txt", Text).string()});
    EXPECT_EQ(l.Code, 0);
    EXPECT_EQ(l.Aus, Soll);
}

TEST_F(Werkzeug, GenerateGleicherKeimGleicheRätsel) {
    struct Fall {
        std::vector<std::string> Optionen;
        std::string Stufe, Symmetrie;
        std::size_t Anzahl;
    };
    // The first case fixes the defaults: one puzzle, "mittel", no symmetry. The others mix
    // "--option value" with "--option=value", which must mean the same.
    const std::vector<Fall> Fälle{
        {{}, "mittel", "none", 1},
        {{"--level", "leicht", "--count", "4"}, "leicht", "none", 4},
        {{"--count=3", "--symmetry", "rotate180", "--level=sehr-schwer"}, "sehr-schwer", "rotate180", 3},
        {{"--symmetry=mirror", "--count", "2"}, "mittel", "mirror", 2},
        {{"--level", "schwer"}, "schwer", "none", 1},
        {{"--level", "extrem"}, "extrem", "none", 1},
    };
    for (const auto& f : Fälle) {
        std::vector<std::string> a{"generate", "--seed", "4711"};
        a.insert(a.end(), f.Optionen.begin(), f.Optionen.end());
        // Copied before the thread option is added, so the two calls differ in -j alone and must
        // print the same puzzles.
        std::vector<std::string> b = a;
        b.insert(b.end(), {"-j", "1"});
        a.insert(a.end(), {"-j", "3"});
        const Lauf l = Starte(a);
        const std::string Fall = f.Stufe + " " + f.Symmetrie;
        ASSERT_EQ(l.Code, 0) << Fall << ": " << l.Fehler;
        EXPECT_EQ(l.Fehler.rfind(std::to_string(f.Anzahl) + " Rätsel, " + f.Stufe + ", Symmetrie " + f.Symmetrie +
                                     ", Keim 4711, ", 0), 0u) << l.Fehler;
        EXPECT_EQ(Starte(b).Aus, l.Aus) << Fall << ": another number of threads";
        const auto z = Zeilen(l.Aus);
        ASSERT_EQ(z.size(), f.Anzahl) << Fall;
        // The generated puzzles are judged by the tool's own check and rate: exactly one solution
        // (exit 0) and the level asked for.
        for (const auto& r : z) {
            ASSERT_TRUE(std::regex_match(r, std::regex("[0-9]{81}"))) << r;
            EXPECT_EQ(Starte({"check", r}).Code, 0) << r;
            EXPECT_EQ(Starte({"rate", r}).Aus.rfind(f.Stufe + " ", 0), 0u) << r;
            for (std::size_t c = 0; c < 81; ++c) {
                // The partner of cell c, counted from 0. rotate180 gives 80 - c; mirror reflects
                // within the row, so c = 10 gives 9 + 8 - 1 = 16. Both cells must be empty or both
                // filled. Without symmetry a cell is its own partner and the check holds by
                // itself.
                const std::size_t p = f.Symmetrie == "rotate180" ? 80 - c
                                      : f.Symmetrie == "mirror"  ? c / 9 * 9 + 8 - c % 9
                                                                 : c;
                EXPECT_EQ(r[c] == '0', r[p] == '0') << r << " cell " << c + 1;
            }
        }
    }
    EXPECT_NE(Starte({"generate", "--seed", "4712", "--count", "4", "--level", "leicht"}).Aus,
              Starte({"generate", "--seed", "4711", "--count", "4", "--level", "leicht"}).Aus);
}

TEST_F(Werkzeug, GenerateOhneKeimNenntIhn) {
    const Lauf l = Starte({"generate", "--count", "2"});
    ASSERT_EQ(l.Code, 0) << l.Fehler;
    std::smatch m;
    // The back reference \1 demands that the seed named first stands again in the suggested --seed
    // option. The captured number then has to repeat the puzzles.
    ASSERT_TRUE(std::regex_search(l.Fehler, m, std::regex(R"(^Keim (\d+) \(--seed \1 )"))) << l.Fehler;
    const Lauf w = Starte({"generate", "--count", "2", "--seed", m[1]});
    EXPECT_EQ(w.Aus, l.Aus);
    // With a seed given, the line naming it is not printed and only the summary remains.
    EXPECT_EQ(std::count(w.Fehler.begin(), w.Fehler.end(), '\n'), 1) << w.Fehler;
}

TEST_F(Werkzeug, SaveSchreibtDieRätseldatei) {
    const fs::path Ziel = Ordner / "neu.dat";
    const Lauf l = Starte({"save", Schwer, Ziel.string()});
    EXPECT_EQ(l.Code, 0) << l.Fehler;
    EXPECT_EQ(l.Aus, "");
    EXPECT_EQ(l.Fehler, "");
    std::string Soll;
    // The layout of the puzzle file: a line per cell with CR LF, and an empty cell as 0 between
    // blanks.
    for (char c : Schwer) Soll += (c == '.' ? std::string(" 0 ") : std::string(1, c)) + "\r\n";
    EXPECT_EQ(Lesen(Ziel), Soll);
    EXPECT_EQ(Starte({"trace", Ziel.string()}).Aus, Starte({"trace", Schwer}).Aus);
    // From standard input, over an existing file.
    EXPECT_EQ(Starte({"save", "-", Ziel.string()}, Klassiker).Code, 0);
    EXPECT_EQ(Starte({"check", Ziel.string()}).Aus, "eindeutig " + KlassikerLösung + "\n");

    // save does not create a missing folder. It fails with exit 1 and names the file without its
    // path.
    const Lauf o = Starte({"save", Klassiker, (Ordner / "fehlt" / "a.dat").string()});
    ErwarteFehler(o, 1, "save, fehlender Ordner");
    EXPECT_NE(o.Fehler.find("„a.dat“"), std::string::npos) << o.Fehler;
    ErwarteFehler(Starte({"save", Klassiker, Ordner.string()}), 1, "save, Verzeichnis");
    ErwarteFehler(Starte({"save", Klassiker.substr(1), Ziel.string()}), 1, "save, 80 Zeichen");
    // The refused 80-character puzzle must not have touched the target, which still holds the
    // classic from the save before.
    EXPECT_EQ(Starte({"check", Ziel.string()}).Aus, "eindeutig " + KlassikerLösung + "\n") << "left as it was";
}

TEST_F(Werkzeug, VersionUndNeueHilfen) {
    for (const std::string v : {"--version", "-V"}) {
        const Lauf l = Starte({v});
        EXPECT_EQ(l.Code, 0);
        EXPECT_EQ(l.Aus, std::string("zahlino-cli ") + ZAHLINO_VERSION + "\n");
        EXPECT_EQ(l.Fehler, "");
    }
    for (const std::string b : {"check", "rate", "generate", "save"}) {
        const Lauf l = Starte({b, "--help"});
        EXPECT_EQ(l.Code, 0) << b;
        EXPECT_EQ(l.Aus.rfind("Aufruf: zahlino-cli " + b, 0), 0u) << b;
        // The general help lists the command too, indented by two blanks and followed by one; the
        // blanks keep the name from being found inside a longer word.
        EXPECT_NE(Starte({"--help"}).Aus.find("  " + b + " "), std::string::npos) << b;
    }
    EXPECT_NE(Starte({"batch", "--help"}).Aus.find("--check"), std::string::npos);
}

TEST_F(Werkzeug, FalscherAufrufDerNeuenBefehle) {
    // The seed 18446744073709551616 is 2^64, one more than 64 unsigned bits hold. A --grade band
    // needs two bounds with a dot and at most one decimal, in rising order and within the scale:
    // 0.9 and 12.1 lie outside. --grade and --level exclude each other in either order, as do
    // --check, --rate and --grade of batch.
    const std::vector<std::vector<std::string>> Fälle{
        {"check"},
        {"check", Klassiker, Klassiker},
        {"rate", "--bogus", Klassiker},
        {"batch", "--check"},
        {"batch", "--check", "--rate", "-"},
        {"batch", "--rate", "-j", "0", "-"},
        {"generate", "--level", "sehrschwer"},
        {"generate", "--level", "mehrdeutig"},
        {"generate", "--level"},
        {"generate", "--count", "0"},
        {"generate", "--count", "x"},
        {"generate", "--seed", "-1"},
        {"generate", "--seed", "18446744073709551616"},
        {"generate", "--symmetry", "rotate90"},
        {"generate", "-j", "0"},
        {"generate", "--bogus"},
        {"generate", Klassiker},
        {"save", Klassiker},
        {"save", Klassiker, "a.dat", "b.dat"},
        {"--version", "x"},
        {"explain"},
        {"grade", Klassiker, Klassiker},
        {"explain", "--bogus", Klassiker},
        {"grade", "-j", "2", Klassiker},
        {"explain", "--format", "xml", Klassiker},
        {"batch", "--grade", "--check", "-"},
        {"batch", "--rate", "--grade", "-"},
        {"generate", "--grade", "6.5-7.5", "--level", "leicht"},
        {"generate", "--level=schwer", "--grade=6.5-7.5"},
        {"generate", "--grade"},
        {"generate", "--grade", "7"},
        {"generate", "--grade", "6.5-"},
        {"generate", "--grade", "-7.5"},
        {"generate", "--grade", "6.25-7"},
        {"generate", "--grade", "6.5-7.5.1"},
        {"generate", "--grade", ".5-7"},
        {"generate", "--grade", "7.5-6.5"},
        {"generate", "--grade", "0.9-2"},
        {"generate", "--grade", "11-12.1"},
        {"generate", "--grade", "1,0-2,3"},
        {"generate", "--grade", "a-b"},
    };
    for (const auto& a : Fälle) {
        std::string Fall;
        for (const auto& s : a) Fall += s + " ";
        ErwarteFehler(Starte(a), 2, Fall);
    }
}

// ---- explain and grade -------------------------------------------------------------------------

// Singles alone solve it, and at one point only a naked single is left (2.3).
const std::string NackterEiner =
    "....4..29.6..7......1.6....3.4..82.77...31....1......82..4..1...7.......493......";

// Counts like Lösungvon: whatever is not 1..9 is empty, so '0' and '.' weigh the same.
std::size_t LeereFelder(const std::string& r) {
    return static_cast<std::size_t>(std::count_if(r.begin(), r.end(), [](char c) { return c < '1' || c > '9'; }));
}

// explain's move lines, "<n>. <technique> (<rating>): <sentence>", numbered from 1, each rated
// no higher than the puzzle, the first of the highest with the hardest technique's name.
void ErwarteZuglinien(const std::vector<std::string>& z, const std::string& Wertung, const std::string& Fall) {
    // Groups: number, technique, rating, action. The greedy second group runs up to the
    // parenthesis that holds the rating, so a technique name with parentheses of its own is still
    // taken whole.
    const std::regex Zeile(R"((\d+)\. (.+) \((\d+\.\d)\): (setzt|streicht) .+)");
    double Höchste = 0;
    std::string Schwerste;
    // Stops before the last line, which is the rating and no move. z must not be empty.
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(z[k], m, Zeile)) << Fall << ": " << z[k];
        EXPECT_EQ(m[1], std::to_string(k + 1)) << Fall;
        // Strictly greater, so the first of several equally hard moves keeps its name, the one the
        // rating line must show.
        if (std::stod(m[3]) > Höchste) {
            Höchste = std::stod(m[3]);
            Schwerste = m[2];
        }
    }
    // An empty Wertung stands for a path that did not reach the solution: its last line has no
    // number and the caller compares it. With a rating but no moves, as for a full grid, the name
    // must be "keine".
    if (!Wertung.empty()) {
        EXPECT_EQ(z.back(), "Bewertung " + Wertung + " " + (Schwerste.empty() ? "keine" : Schwerste)) << Fall;
    }
}

// Puzzles of the singles, whose path the engine's easiest techniques settle: the exact lines.
TEST_F(Werkzeug, ExplainAndGradeOfPuzzlesOfTheSingles) {
    struct Fall {
        std::string Rätsel, Grade, Schluss;
    };
    // grade prints the technique in English, explain in German, so each case holds both names for
    // the same rating. The full grid has no moves and gives 0.0.
    const std::vector<Fall> Fälle{
        {EinLoch(), "1.0 Full House", "Bewertung 1.0 letztes freies Feld"},
        {Klassiker, "1.2 Hidden Single (block)", "Bewertung 1.2 einziger Platz im Block"},
        {NackterEiner, "2.3 Naked Single", "Bewertung 2.3 einzige Möglichkeit eines Feldes"},
        {KlassikerLösung, "0.0 none", "Bewertung 0.0 keine"},
    };
    for (const auto& f : Fälle) {
        const Lauf g = Starte({"grade", f.Rätsel});
        EXPECT_EQ(g.Code, 0) << f.Rätsel;
        EXPECT_EQ(g.Aus, f.Grade + "\n") << f.Rätsel;
        EXPECT_EQ(g.Fehler, "") << f.Rätsel;
        const Lauf e = Starte({"explain", f.Rätsel});
        EXPECT_EQ(e.Code, 0) << f.Rätsel;
        EXPECT_EQ(e.Fehler, "") << f.Rätsel;
        const auto z = Zeilen(e.Aus);
        // Singles only: one placement a move, one move an empty cell.
        ASSERT_EQ(z.size(), LeereFelder(f.Rätsel) + 1) << e.Aus;
        EXPECT_EQ(z.back(), f.Schluss);
        // The first three characters of the grade line are the rating, such as "1.2".
        ErwarteZuglinien(z, f.Grade.substr(0, 3), f.Rätsel);
    }
    EXPECT_EQ(Starte({"explain", EinLoch()}).Aus,
              "1. letztes freies Feld (1.0): setzt 5 in Zeile 1, Spalte 1, weil es das letzte freie Feld von Zeile 1 ist\n"
              "Bewertung 1.0 letztes freies Feld\n");
    // The puzzle as every one-puzzle command takes it: from a file and from standard input.
    const std::string Soll = Starte({"explain", Klassiker}).Aus;
    EXPECT_EQ(Starte({"explain", "-"}, Klassiker + "\n").Aus, Soll);
    EXPECT_EQ(Starte({"explain", Datei("r.txt", NeunZeilen(Klassiker)).string()}).Aus, Soll);
    EXPECT_EQ(Starte({"grade", "-"}, NeunZeilen(Klassiker)).Aus, "1.2 Hidden Single (block)\n");
}

// A puzzle whose path needs a unique rectangle: the complete solver's count of one lets the
// uniqueness techniques work, and nothing easier than the rectangle (4.5) is left there.
TEST_F(Werkzeug, GradeUsesTheUniquenessOfThePuzzle) {
    const std::string r = ".1.48.3...4..6...73......8.69..2..4...8....2....9.......1..74.6...8.6.....9..417.";
    const Lauf g = Starte({"grade", r});
    EXPECT_EQ(g.Code, 0) << g.Fehler;
    EXPECT_EQ(g.Aus, "4.5 Unique Rectangle\n");
    EXPECT_EQ(Zeilen(Starte({"explain", r}).Aus).back(), "Bewertung 4.5 eindeutiges Rechteck");
}

// A hard puzzle: only the shape, which holds however far the engine gets.
TEST_F(Werkzeug, ExplainOfAHardPuzzleKeepsItsShape) {
    for (const std::string& r : {Schwer, std::string(".1.48.3...4..6...73......8.69..2..4...8....2....9.......1..74.6...8.6.....9..417.")}) {
        const Lauf e = Starte({"explain", r});
        const auto z = Zeilen(e.Aus);
        ASSERT_GE(z.size(), 2u) << e.Aus << e.Fehler;
        EXPECT_EQ(e.Fehler, "");
        const Lauf g = Starte({"grade", r});
        // Both outcomes are accepted, but explain and grade must agree: either both exit with 0
        // and give the same rating, or both exit with 1.
        if (e.Code == 0) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(z.back(), m, std::regex(R"(Bewertung (\d+\.\d) .+)"))) << z.back();
            ErwarteZuglinien(z, m[1], r);
            EXPECT_EQ(g.Code, 0);
            // The rating captured from explain's last line goes into the pattern for grade's line;
            // the technique name is only checked for its characters.
            EXPECT_TRUE(std::regex_match(g.Aus, std::regex(m[1].str() + R"( [A-Z0-9][-A-Za-z0-9 ()+]+\n)"))) << g.Aus;
        } else {
            EXPECT_EQ(e.Code, 1);
            EXPECT_EQ(z.back(), "Bewertung – (kein logischer Weg bis zur Lösung)");
            // The moves found before the engine got stuck are still printed, and must be numbered
            // and formed like those of a complete path.
            ErwarteZuglinien(z, "", r);
            EXPECT_EQ(g.Code, 1);
        }
    }
}

// Without exactly one solution, explain and grade say what check says, with its exit code, in
// text and in JSON; a puzzle that cannot be read is exit 1 with one line.
TEST_F(Werkzeug, ExplainAndGradeWithoutExactlyOneSolutionSayWhatCheckSays) {
    const std::string Klassiker1 = Klassiker.substr(0, 2) + "1" + Klassiker.substr(3);
    // Collects check's exit codes so that the end of the test can prove that both outcomes, 3 and
    // 4, occurred among the samples.
    std::set<int> Codes;
    for (const std::string& r : {Rechteck(), std::string(81, '.'), Widerspruch, "55" + std::string(79, '.'), Klassiker1})
        for (const std::string Format : {"text", "json"}) {
            // check's answer in the same format is the expected text, so nothing in it, not even
            // in JSON, may depend on which command was called.
            const Lauf c = Starte({"check", "--format", Format, r});
            Codes.insert(c.Code);
            for (const std::string Befehl : {"explain", "grade"}) {
                const Lauf l = Starte({Befehl, "--format", Format, r});
                EXPECT_EQ(l.Code, c.Code) << Befehl << " " << r;
                EXPECT_EQ(l.Aus, c.Aus) << Befehl << " " << r;
                EXPECT_EQ(l.Fehler, "") << Befehl << " " << r;
            }
        }
    EXPECT_EQ(Codes, (std::set<int>{3, 4}));
    ErwarteFehler(Starte({"grade", Klassiker.substr(0, 80)}), 1, "grade, 80 Zeichen");
    ErwarteFehler(Starte({"explain", (Ordner / "fehlt.dat").string()}), 1, "explain, fehlende Datei");
    // Asking for JSON does not change the report of an unreadable puzzle: it stays one plain line
    // on standard error.
    ErwarteFehler(Starte({"explain", "--format", "json", "-"}, "1 2 drei"), 1, "explain, Standardeingabe");
}

// batch --grade: grade's line for every puzzle of the collection, in its order with any number
// of workers, and the counts of each outcome on stderr.
TEST_F(Werkzeug, BatchGradeGivesGradesLineInOrder) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/gemischt.txt");
    ASSERT_TRUE(ein);
    std::vector<std::string> Rätsel;
    for (std::string z; std::getline(ein, z);) {
        if (z.size() < 81) continue;
        std::string r = z.substr(0, 81);
        // Variante takes '.' alone for an empty cell, so the zeros of the sample are replaced
        // before it is called.
        std::replace(r.begin(), r.end(), '0', '.');
        Rätsel.push_back(r);
    }
    ASSERT_GE(Rätsel.size(), 50u);
    std::vector<std::string> Liste;
    std::string Text = "Kopfzeile\n";
    for (int k = 0; k < 700; ++k) {
        // Puts a grid with two solutions at k = 5, 102, ... and a contradictory one at k = 7, 96,
        // ..., so these outcomes are sure to occur whatever the sample holds. Line ends alternate
        // between LF and CR LF.
        Liste.push_back(k % 97 == 5 ? Rechteck() : k % 89 == 7 ? Widerspruch : Variante(Rätsel[k % Rätsel.size()], k));
        Text += Liste.back() + (k % 2 ? "\r\n" : "\n");
    }
    const fs::path f = Datei("viele.txt", Text);
    const Lauf eins = Starte({"batch", "--grade", "-j", "1", f.string()});
    const auto z = Zeilen(eins.Aus);
    ASSERT_EQ(z.size(), Liste.size());
    std::array<std::size_t, 4> n{};  // rated, unsolved, several solutions, none
    for (const auto& l : z) {
        if (std::regex_match(l, std::regex(R"(\d+\.\d [A-Z0-9].*)"))) ++n[0];
        else if (l == "unsolved") ++n[1];
        else if (l.rfind("mehrdeutig ", 0) == 0) ++n[2];
        else if (l.rfind("unlösbar", 0) == 0) ++n[3];
        else ADD_FAILURE() << l;
    }
    EXPECT_GT(n[0], 0u);
    EXPECT_GT(n[2], 0u);
    EXPECT_GT(n[3], 0u);
    // A single puzzle without a logical path turns the exit code of the whole batch to 1; puzzles
    // with several solutions or none do not.
    EXPECT_EQ(eins.Code, n[1] > 0 ? 1 : 0);
    // The counts are taken from the printed lines and must return in the summary. The one skipped
    // line is "Kopfzeile".
    const std::string Zählung = std::to_string(Liste.size()) + " Rätsel, " + std::to_string(n[0]) + " bewertet, " +
                                std::to_string(n[1]) + " ohne logischen Weg, " + std::to_string(n[2]) + " mehrdeutig, " +
                                std::to_string(n[3]) + " unlösbar, 1 Zeile ohne Rätsel übersprungen, ";
    EXPECT_NE(eins.Fehler.find(Zählung), std::string::npos) << eins.Fehler;
    EXPECT_EQ(std::count(eins.Fehler.begin(), eins.Fehler.end(), '\n'), 1) << eins.Fehler;
    for (std::size_t k = 0; k < Liste.size(); k += 37) {
        const Lauf g = Starte({"grade", Liste[k]});
        // For a puzzle without a logical path batch writes "unsolved", whatever grade itself
        // prints with its exit code 1; otherwise the two lines must be equal.
        EXPECT_EQ(g.Code == 1 ? "unsolved\n" : g.Aus, z[k] + "\n") << "line " << k + 2;
    }
    for (const std::string j : {"2", "4"}) {
        const Lauf l = Starte({"batch", "-j", j, "--grade", f.string()});
        EXPECT_EQ(l.Code, eins.Code) << "-j " << j;
        EXPECT_EQ(l.Aus, eins.Aus) << "-j " << j;
    }
}

// generate --grade: each puzzle unique and graded within the band, both bounds included; the
// same seed gives the same puzzles with any number of workers.
TEST_F(Werkzeug, GenerateGradeKeepsToTheBand) {
    struct Fall {
        std::vector<std::string> Optionen;
        double Von, Bis;
        std::string Übersicht;
    };
    // The bound "1" returns as "1.0" in the summary. The last band has equal bounds and admits a
    // single rating, so both ends must count as inside.
    const std::vector<Fall> Fälle{
        {{"--grade", "1-2.3", "--count", "4"}, 1.0, 2.3, "4 Rätsel, Bewertung 1.0-2.3, Symmetrie none, Keim 4711, "},
        {{"--grade=2.5-4.4", "--count=3", "--symmetry", "rotate180"}, 2.5, 4.4,
         "3 Rätsel, Bewertung 2.5-4.4, Symmetrie rotate180, Keim 4711, "},
        {{"--grade", "2.3-2.3", "--count", "2"}, 2.3, 2.3, "2 Rätsel, Bewertung 2.3-2.3, Symmetrie none, Keim 4711, "},
    };
    for (const auto& f : Fälle) {
        std::vector<std::string> a{"generate", "--seed", "4711"};
        a.insert(a.end(), f.Optionen.begin(), f.Optionen.end());
        std::vector<std::string> b = a;
        a.insert(a.end(), {"-j", "1"});
        b.insert(b.end(), {"-j", "3"});
        const Lauf l = Starte(a);
        ASSERT_EQ(l.Code, 0) << f.Übersicht << l.Fehler;
        EXPECT_EQ(l.Fehler.rfind(f.Übersicht, 0), 0u) << l.Fehler;
        EXPECT_EQ(Starte(b).Aus, l.Aus) << f.Übersicht << ": another number of threads";
        const auto z = Zeilen(l.Aus);
        // stoi reads the number at the start of the summary and stops at the blank: "4 Rätsel,
        // ..." gives 4, the count asked for.
        ASSERT_EQ(z.size(), static_cast<std::size_t>(std::stoi(f.Übersicht))) << l.Aus;
        for (const auto& r : z) {
            ASSERT_TRUE(std::regex_match(r, std::regex("[0-9]{81}"))) << r;
            EXPECT_EQ(Starte({"check", r}).Code, 0) << r;
            const Lauf g = Starte({"grade", r});
            ASSERT_EQ(g.Code, 0) << r;
            // stod likewise takes only the rating in front of the technique name, as in "2.3 Naked
            // Single".
            const double w = std::stod(g.Aus);
            // The small tolerance keeps a rating that equals a bound inside the band, whatever the
            // binary rounding of the decimals.
            EXPECT_GE(w, f.Von - 1e-9) << r << " " << g.Aus;
            EXPECT_LE(w, f.Bis + 1e-9) << r << " " << g.Aus;
        }
    }
}

}  // namespace
