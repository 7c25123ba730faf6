// zahlino-cli against hostile input and output: endless and huge streams, long lines, every kind
// of line end, a full disk, control characters, too little memory; and its JSON output, parsed
// back. The tool runs as a child with its standard input fed by a second child through a pipe,
// so that an input may be endless or stay open; its peak memory comes from wait4.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string Schwer =
    "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";
const std::string KlassikerLösung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr std::size_t MiB = std::size_t{1} << 20;

// The puzzle with its digits relabelled: digit d becomes (d - 1 + k) % 9 + 1. Nine different
// puzzles of the same difficulty.
std::string Umbenannt(const std::string& p, int k) {
    std::string s = p;
    for (char& c : s)
        if (c >= '1' && c <= '9') c = static_cast<char>('1' + (c - '1' + k) % 9);
    return s;
}

// Writes all of s, false once the reader is gone.
bool Senden(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) z.push_back(l);
    return z;
}

long Zeilenzahl(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

struct Ergebnis {
    int Code = -1;
    std::string Aus, Fehler;
    // The tool's peak resident memory beyond the test's own: the peak that wait4 reports
    // counts the forked copy of the test before the exec, so its size is taken off.
    long SpitzeKB = 0;
};

// The resident memory of this process, in KB.
long EigenerSpeicherKB() {
    std::ifstream f("/proc/self/status");
    for (std::string z; std::getline(f, z);)
        if (z.rfind("VmRSS:", 0) == 0) return std::stol(z.substr(6));
    return 0;
}

// Standard input: a generator that writes into the pipe (it may never stop: it is killed when
// the tool has ended; its writes fail once the tool closed its end).
using Erzeuger = std::function<void(int fd)>;

Erzeuger Text(std::string s) {
    return [s = std::move(s)](int fd) { Senden(fd, s); };
}
// The piece, over and over, without end.
Erzeuger Endlos(std::string Stück) {
    return [Stück = std::move(Stück)](int fd) {
        std::string Block;
        while (Block.size() < 65536) Block += Stück;
        while (Senden(fd, Block)) {
        }
    };
}

class Grenzen : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Ordner = fs::path(::testing::TempDir()) / ("zahlino-grenzen-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(Ordner);
    }
    void TearDown() override { fs::remove_all(Ordner); }

    fs::path Datei(const std::string& Name, const std::string& Inhalt) {
        const fs::path p = Ordner / Name;
        std::ofstream(p, std::ios::binary) << Inhalt;
        return p;
    }

    // Runs the tool with these arguments, standard input from the generator, standard output
    // into a file (or Ziel, e.g. /dev/full), under an address-space limit when one is given.
    Ergebnis Starte(const std::vector<std::string>& Argumente, const Erzeuger& Eingabe = Text(""),
                    const std::string& Ziel = {}, rlim_t Speichergrenze = 0) {
        const fs::path aus = Ziel.empty() ? Ordner / "stdout" : fs::path(Ziel), err = Ordner / "stderr";
        std::vector<std::string> av{ZAHLINO_CLI};
        av.insert(av.end(), Argumente.begin(), Argumente.end());
        std::vector<char*> argv;
        for (auto& a : av) argv.push_back(a.data());
        argv.push_back(nullptr);
        int Rohr[2];
        if (::pipe(Rohr) != 0) {
            ADD_FAILURE() << "pipe";
            return {};
        }
        const long Eigener = EigenerSpeicherKB();
        const pid_t Schreiber = ::fork();
        if (Schreiber == 0) {
            ::signal(SIGPIPE, SIG_IGN);
            ::close(Rohr[0]);
            Eingabe(Rohr[1]);
            ::_exit(0);
        }
        const pid_t Werkzeug = ::fork();
        if (Werkzeug == 0) {
            const int a = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int f = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(Rohr[0], 0);
            ::dup2(a, 1);
            ::dup2(f, 2);
            ::close(Rohr[0]);
            ::close(Rohr[1]);
            if (Speichergrenze != 0) {
                const rlimit r{Speichergrenze, Speichergrenze};
                ::setrlimit(RLIMIT_AS, &r);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(Rohr[0]);
        ::close(Rohr[1]);
        int Status = 0;
        rusage ru{};
        ::wait4(Werkzeug, &Status, 0, &ru);
        ::kill(Schreiber, SIGKILL);
        ::waitpid(Schreiber, nullptr, 0);
        Ergebnis e;
        e.Code = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        if (Ziel.empty()) e.Aus = Lesen(aus);
        e.Fehler = Lesen(err);
        e.SpitzeKB = std::max(0L, ru.ru_maxrss - Eigener);
        return e;
    }

    fs::path Ordner;
};

// ---- a tiny JSON reader: enough to read the tool's objects back ---------------------------------

struct Json;
using JsonObjekt = std::map<std::string, Json>;
using JsonListe = std::vector<Json>;
// A number with a fraction, as it was written ("7.2").
struct Dezimalzahl {
    std::string Ziffern;
};
struct Json {
    std::variant<std::nullptr_t, bool, long, std::string, JsonListe, JsonObjekt, Dezimalzahl> v;
    const Json& operator[](const std::string& k) const { return std::get<JsonObjekt>(v).at(k); }
    bool Hat(const std::string& k) const { return std::get<JsonObjekt>(v).count(k) != 0; }
    const std::string& Text() const { return std::get<std::string>(v); }
    long Zahl() const { return std::get<long>(v); }
    const std::string& Dezimal() const { return std::get<Dezimalzahl>(v).Ziffern; }
    bool Null() const { return std::holds_alternative<std::nullptr_t>(v); }
    std::vector<std::string> Schlüssel() const {
        std::vector<std::string> k;
        for (const auto& [n, w] : std::get<JsonObjekt>(v)) k.push_back(n);
        return k;
    }
    bool Wahr() const { return std::get<bool>(v); }
    const JsonListe& Liste() const { return std::get<JsonListe>(v); }
};

// Reads one JSON value from s at i; throws on anything malformed.
class JsonLeser {
public:
    explicit JsonLeser(std::string_view s) : s(s) {}
    Json Ganz() {
        Json j = Wert();
        if (i != s.size()) throw std::runtime_error("Rest nach dem Wert");
        return j;
    }

private:
    char Nächstes() {
        if (i >= s.size()) throw std::runtime_error("Ende");
        return s[i++];
    }
    void Erwarte(char c) {
        if (Nächstes() != c) throw std::runtime_error(std::string("erwartet ") + c);
    }
    Json Wert() {
        if (i >= s.size()) throw std::runtime_error("Ende");
        const char c = s[i];
        if (c == '{') {
            ++i;
            JsonObjekt o;
            if (s[i] == '}') {
                ++i;
                return {o};
            }
            for (;;) {
                if (s[i] != '"') throw std::runtime_error("Schlüssel");
                std::string k = Zeichenkette();
                Erwarte(':');
                if (o.count(k)) throw std::runtime_error("doppelter Schlüssel " + k);
                o.emplace(k, Wert());
                const char n = Nächstes();
                if (n == '}') return {o};
                if (n != ',') throw std::runtime_error("Komma");
            }
        }
        if (c == '[') {
            ++i;
            JsonListe l;
            if (s[i] == ']') {
                ++i;
                return {l};
            }
            for (;;) {
                l.push_back(Wert());
                const char n = Nächstes();
                if (n == ']') return {l};
                if (n != ',') throw std::runtime_error("Komma");
            }
        }
        if (c == '"') return {Zeichenkette()};
        if (s.substr(i, 4) == "true") return i += 4, Json{true};
        if (s.substr(i, 5) == "false") return i += 5, Json{false};
        if (s.substr(i, 4) == "null") return i += 4, Json{nullptr};
        std::size_t a = i;
        if (s[i] == '-') ++i;
        const auto Ziffern = [&] {
            const std::size_t b = i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            if (i == b) throw std::runtime_error("kein Wert");
        };
        Ziffern();
        if (i < s.size() && s[i] == '.') {
            ++i;
            Ziffern();
            return {Dezimalzahl{std::string(s.substr(a, i - a))}};
        }
        return {std::stol(std::string(s.substr(a, i - a)))};
    }
    std::string Zeichenkette() {
        Erwarte('"');
        std::string z;
        for (;;) {
            const char c = Nächstes();
            if (c == '"') return z;
            if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("Steuerzeichen unmaskiert");
            if (c != '\\') {
                z += c;
                continue;
            }
            const char e = Nächstes();
            switch (e) {
            case '"': case '\\': case '/': z += e; break;
            case 'n': z += '\n'; break;
            case 't': z += '\t'; break;
            case 'r': z += '\r'; break;
            case 'u': {
                const std::string h(s.substr(i, 4));
                i += 4;
                const long u = std::stol(h, nullptr, 16);
                if (u >= 0x80) throw std::runtime_error("nur ASCII-Maskierung erwartet");
                z += static_cast<char>(u);
                break;
            }
            default: throw std::runtime_error("Maskierung");
            }
        }
    }
    std::string_view s;
    std::size_t i = 0;
};

Json JsonLesen(const std::string& s) { return JsonLeser(s).Ganz(); }

// ---- standard input without bound ---------------------------------------------------------------

// PUZZLE "-" reads no more than the puzzle readers look at: endless or huge input ends with one
// German line (or the puzzle, when its first 81 numbers are good), in bounded memory.
TEST_F(Grenzen, StandardeingabeLiestNurWasDasRätselBraucht) {
    std::string Zahlen;  // the classic as 81 whole numbers, one per line
    for (char c : Klassiker) Zahlen += (c == '.' ? std::string("0") : std::string(1, c)) + "\n";
    const std::string SolveKlassiker = Starte({"solve", Klassiker}).Aus;
    ASSERT_FALSE(SolveKlassiker.empty());

    struct Fall {
        std::string Name;
        std::vector<std::string> Argumente;
        Erzeuger Eingabe;
        int Code;
        std::string Aus;     // the whole standard output
        std::string Fehler;  // the whole of stderr, or its start when it ends in "…"
    };
    const std::vector<Fall> Fälle{
        {"endlose Nullbytes", {"solve", "-"}, Endlos(std::string(1, '\0')), 1, "",
         "zahlino-cli: Standardeingabe: zu wenige Zahlen im ersten MiB (0 statt 81).\n"},
        {"endlose Wörter", {"trace", "-"}, Endlos("kein Rätsel "), 1, "",
         "zahlino-cli: Standardeingabe: in Zeile 1 steht „kein“, das ist keine ganze Zahl.\n"},
        {"endlose Zeilen ohne Rätsel", {"check", "-"}, Endlos("# nichts\n"), 1, "",
         "zahlino-cli: Standardeingabe: in Zeile 1 steht „#“, das ist keine ganze Zahl.\n"},
        {"endlose Zahlen, zu wenige im ersten MiB", {"rate", "-"}, Endlos("0"), 1, "",
         "zahlino-cli: Standardeingabe: zu wenige Zahlen im ersten MiB (…"},
        // The rest after the 81st number is ignored, however long, whatever it is.
        {"81 Zahlen, dann endlos Müll", {"solve", "-"}, [&](int fd) {
             if (Senden(fd, Zahlen)) Endlos("x\1")(fd);
         }, 0,
         SolveKlassiker, ""},
        {"81 Zahlen, dann 60 MB Blanks", {"solve", "-"},
         [&](int fd) { Senden(fd, Zahlen) && Senden(fd, std::string(60 * MiB, ' ')); }, 0, SolveKlassiker, ""},
        // A writer that keeps the pipe open is not waited for once the puzzle is complete.
        {"81 Zahlen, die Pipe bleibt offen", {"solve", "-"},
         [&](int fd) {
             Senden(fd, Zahlen);
             ::pause();
         },
         0, SolveKlassiker, ""},
        {"Rätselzeile hinter dem ersten MiB", {"solve", "-"}, Text(std::string(MiB + 10, '\n') + Klassiker + "\n"), 1, "",
         "zahlino-cli: Standardeingabe: zu wenige Zahlen im ersten MiB (0 statt 81).\n"},
        {"Rätselzeile im ersten MiB, dann endlos", {"solve", "-"},
         [&](int fd) {
             if (Senden(fd, "# Sammlung\n" + Klassiker + " x\n")) Endlos("y")(fd);
         }, 0, SolveKlassiker, ""},
    };
    for (const Fall& f : Fälle) {
        const auto Beginn = std::chrono::steady_clock::now();
        const Ergebnis e = Starte(f.Argumente, f.Eingabe);
        EXPECT_EQ(e.Code, f.Code) << f.Name << ": " << e.Fehler;
        EXPECT_EQ(e.Aus, f.Aus) << f.Name;
        if (f.Fehler.ends_with("…")) {
            const std::string Anfang = f.Fehler.substr(0, f.Fehler.size() - std::string("…").size());
            EXPECT_EQ(e.Fehler.rfind(Anfang, 0), 0u) << f.Name << ": " << e.Fehler;
            EXPECT_EQ(Zeilenzahl(e.Fehler), 1) << f.Name << ": " << e.Fehler;
        } else {
            EXPECT_EQ(e.Fehler, f.Fehler) << f.Name;
        }
        EXPECT_LT(e.SpitzeKB, 32 * 1024) << f.Name;
        EXPECT_LT(std::chrono::steady_clock::now() - Beginn, std::chrono::seconds(20)) << f.Name;
    }
}

// solve - and check - answer as soon as a puzzle line on standard input is complete, its line
// end included, however long the writer then keeps the pipe open. A line that more bytes may
// still make another puzzle, or none, is read to the end of the input.
TEST_F(Grenzen, StandardInputAnswersOnceThePuzzleLineIsComplete) {
    std::string Gemischt = Klassiker;
    int k = 0;
    for (char& c : Gemischt)
        if (c == '.') c = "0*_."[k++ % 4];
    const std::string Lösung = Starte({"solve", Klassiker}).Aus, Prüfung = Starte({"check", Klassiker}).Aus;
    ASSERT_FALSE(Lösung.empty());
    struct Fall {
        std::string Name, Befehl;
        std::vector<std::string> Stücke;  // written in turn, a tenth of a second apart
        std::string Aus;
        int Code;
        bool BisZumEnde = false;  // the answer comes only at the end of the input
    };
    const std::vector<Fall> Fälle{
        {"LF", "solve", {Klassiker + "\n"}, Lösung, 0},
        {"CR LF", "check", {Klassiker + "\r\n"}, Prüfung, 0},
        {"CR", "solve", {Klassiker + "\r"}, Lösung, 0},
        {"blanks around, every empty-cell character", "check", {" \t" + Gemischt + " \n"}, Prüfung, 0},
        {"after empty lines, in pieces", "solve", {"\n\r\n  ", Klassiker.substr(0, 50), Klassiker.substr(50), "\n"}, Lösung, 0},
        // The 82nd character comes late: the line is no puzzle; a later line might hold one.
        {"a character more, late", "solve", {Klassiker, "7\n"}, "", 1, true},
        // 81 zeros are also the whole number 0, which 80 more numbers may follow.
        {"81 zeros", "check", {std::string(81, '0') + "\n"}, Starte({"check", std::string(81, '0')}).Aus, 3, true},
    };
    for (const Fall& f : Fälle) {
        const auto Beginn = std::chrono::steady_clock::now();
        const Ergebnis e = Starte({f.Befehl, "-"}, [&f](int fd) {
            for (const std::string& t : f.Stücke) {
                if (!Senden(fd, t)) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::this_thread::sleep_for(std::chrono::seconds(2));  // the pipe stays open
        });
        const auto Dauer = std::chrono::steady_clock::now() - Beginn;
        EXPECT_EQ(e.Code, f.Code) << f.Name << ": " << e.Fehler;
        EXPECT_EQ(e.Aus, f.Aus) << f.Name;
        if (f.Code == 1) {
            EXPECT_EQ(Zeilenzahl(e.Fehler), 1) << f.Name << ": " << e.Fehler;
        }
        if (f.BisZumEnde) {
            EXPECT_GE(Dauer, std::chrono::seconds(2)) << f.Name << ": did not wait for the end";
        } else {
            EXPECT_LT(Dauer, std::chrono::milliseconds(1500)) << f.Name << ": waited for the end of the input";
        }
    }
}

// ---- batch streams ------------------------------------------------------------------------------

// Two million lines through a pipe, with four workers: memory does not grow with the input
// (reading it whole took 164 MB), and the skipped lines are counted.
TEST_F(Grenzen, BatchStromtMitBeschränktemSpeicher) {
    constexpr long Zeilen_ = 2000000, JedeNte = 16;
    const std::string Leer = Klassiker.substr(0, 40) + "x" + Klassiker.substr(41) + "\n";  // no puzzle
    const Erzeuger Strom = [&](int fd) {
        std::string Block;
        for (long z = 0; z < Zeilen_; ++z) {
            Block += z % JedeNte == 0 ? Umbenannt(Klassiker, static_cast<int>(z / JedeNte % 9)) + "\n" : Leer;
            if (Block.size() > 65536) {
                if (!Senden(fd, Block)) return;
                Block.clear();
            }
        }
        Senden(fd, Block);
    };
    const Ergebnis e = Starte({"batch", "-j", "4", "-"}, Strom);
    ASSERT_EQ(e.Code, 0) << e.Fehler;
    const auto z = Zeilen(e.Aus);
    ASSERT_EQ(z.size(), static_cast<std::size_t>(Zeilen_ / JedeNte));
    for (std::size_t k = 0; k < z.size(); k += 997)
        EXPECT_EQ(z[k].substr(0, 81), Umbenannt(KlassikerLösung, static_cast<int>(k % 9))) << "line " << k;
    EXPECT_EQ(e.Fehler.rfind("125000 Rätsel, 125000 gelöst, 0 ungelöst, 1875000 Zeilen ohne Rätsel übersprungen, ", 0), 0u)
        << e.Fehler;
    EXPECT_LT(e.SpitzeKB, 64 * 1024);
}

// LF, CR LF and a lone CR end lines alike, also mixed and across the reads of a pipe.
TEST_F(Grenzen, BatchKenntJedesZeilenende) {
    std::vector<std::string> Rätsel;
    for (int k = 0; k < 300; ++k) Rätsel.push_back(Umbenannt(k % 3 == 0 ? Schwer : Klassiker, k % 9));
    const auto Sammlung = [&](const std::function<std::string(int)>& Ende) {
        std::string s = "Titel der Sammlung" + Ende(-1);
        for (int k = 0; k < 300; ++k) s += Rätsel[static_cast<std::size_t>(k)] + Ende(k);
        return s;
    };
    const std::string Lf = Sammlung([](int) { return "\n"; });
    const Ergebnis Soll = Starte({"batch", "-j", "1", Datei("lf.txt", Lf).string()});
    ASSERT_EQ(Soll.Code, 0) << Soll.Fehler;
    ASSERT_EQ(Zeilen(Soll.Aus).size(), 300u);
    EXPECT_EQ(Soll.Fehler.rfind("300 Rätsel, ", 0), 0u) << Soll.Fehler;
    EXPECT_NE(Soll.Fehler.find(", 1 Zeile ohne Rätsel übersprungen, "), std::string::npos) << Soll.Fehler;

    const std::vector<std::pair<std::string, std::string>> Formen{
        {"CR LF", Sammlung([](int) { return "\r\n"; })},
        {"CR", Sammlung([](int) { return "\r"; })},
        {"gemischt, leere Zeilen", Sammlung([](int k) { return k % 3 == 0 ? "\r\n" : k % 3 == 1 ? "\r\r" : "\n\n"; })},
        {"CR am Ende, ohne LF", Sammlung([](int k) { return k == 299 ? "" : "\r"; })},
    };
    for (const auto& [Name, Inhalt] : Formen) {
        const fs::path f = Datei("s.txt", Inhalt);
        for (const std::string j : {"1", "4"}) {
            const Ergebnis d = Starte({"batch", "-j", j, f.string()});
            EXPECT_EQ(d.Code, 0) << Name << " -j " << j << ": " << d.Fehler;
            EXPECT_EQ(d.Aus, Soll.Aus) << Name << " -j " << j;
            EXPECT_NE(d.Fehler.find(", 1 Zeile ohne Rätsel übersprungen, "), std::string::npos) << Name << d.Fehler;
            // Through a pipe in pieces that split a CR LF.
            const Ergebnis p = Starte({"batch", "-j", j, "-"}, [&Inhalt](int fd) {
                for (std::size_t a = 0; a < Inhalt.size(); a += 83) {
                    if (!Senden(fd, std::string_view(Inhalt).substr(a, 83))) return;
                    if (a % (83 * 50) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
            EXPECT_EQ(p.Aus, Soll.Aus) << Name << " -j " << j << ", Pipe";
        }
    }
}

// A pipe is read as it comes: each result appears while the writer still holds the pipe open
// and waits for it before writing the next line.
TEST_F(Grenzen, BatchLiestEinePipeWieSieKommt) {
    const fs::path Ausgabe = Ordner / "stdout";
    for (const std::string j : {"1", "3"}) {
        const Erzeuger ZeileUmZeile = [&](int fd) {
            for (int k = 0; k < 5; ++k) {
                if (!Senden(fd, Umbenannt(Klassiker, k) + "\n")) return;
                // Waits up to 5 s for the result line of this puzzle.
                for (int t = 0; t < 500; ++t) {
                    std::error_code ec;
                    if (static_cast<long>(fs::file_size(Ausgabe, ec)) >= (k + 1) * 100L) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        };
        const auto Beginn = std::chrono::steady_clock::now();
        const Ergebnis e = Starte({"batch", "-j", j, "-"}, ZeileUmZeile);
        EXPECT_EQ(e.Code, 0) << e.Fehler;
        EXPECT_EQ(Zeilen(e.Aus).size(), 5u) << "-j " << j;
        EXPECT_LT(std::chrono::steady_clock::now() - Beginn, std::chrono::seconds(5)) << "-j " << j;
    }
}

// A line of more than 1 MiB is skipped with a warning, even when it holds a puzzle; a line of
// exactly 1 MiB is read as a line.
TEST_F(Grenzen, ÜberlangeZeileWirdÜbersprungen) {
    const std::string Lang(MiB + 1, 'x');
    std::string Text = Klassiker + "\n";                              // line 1
    Text += Lang + "\n";                                              // line 2: skipped, warned
    Text += std::string(MiB - 81 - 1, ' ') + Schwer + " \n";          // line 3: 1 MiB, a puzzle
    Text += std::string(MiB, '-') + Klassiker + "\r\n";               // line 4: too long
    Text += Umbenannt(Klassiker, 1);                                  // line 5, no line end
    const std::string Soll = Starte({"solve", Klassiker}).Aus + Starte({"solve", Schwer}).Aus +
                             Starte({"solve", Umbenannt(Klassiker, 1)}).Aus;
    const fs::path f = Datei("lang.txt", Text);
    for (const std::string j : {"1", "4"}) {
        const Ergebnis e = Starte({"batch", "-j", j, f.string()});
        EXPECT_EQ(e.Code, 0) << e.Fehler;
        EXPECT_EQ(e.Aus, Soll) << "-j " << j;
        const auto z = Zeilen(e.Fehler);
        ASSERT_EQ(z.size(), 3u) << e.Fehler;
        EXPECT_EQ(z[0], "zahlino-cli: Zeile 2 ist länger als 1 MiB und wird übersprungen.");
        EXPECT_EQ(z[1], "zahlino-cli: Zeile 4 ist länger als 1 MiB und wird übersprungen.");
        EXPECT_EQ(z[2].rfind("3 Rätsel, 3 gelöst, 0 ungelöst, 2 Zeilen ohne Rätsel übersprungen, ", 0), 0u) << z[2];
    }
    // One endless line through a pipe: dropped as it comes, in bounded memory.
    const Ergebnis e = Starte({"batch", "-j", "2", "-"}, [](int fd) {
        const std::string Block(MiB, 'y');
        for (int k = 0; k < 300; ++k)
            if (!Senden(fd, Block)) return;
    });
    EXPECT_EQ(e.Code, 1);
    EXPECT_EQ(e.Fehler, "zahlino-cli: Zeile 1 ist länger als 1 MiB und wird übersprungen.\n"
                        "zahlino-cli: Standardeingabe: kein Rätsel gefunden (keine Zeile mit 81 Zeichen aus 1-9 und 0 . * _).\n");
    EXPECT_LT(e.SpitzeKB, 32 * 1024);
}

// Whatever -j says, the memory stays bounded: a thousand workers asked for on 200 lines took
// 160 MB.
TEST_F(Grenzen, BatchMemoryStaysBoundedWhateverJSays) {
    std::string Sammlung;
    for (int k = 0; k < 200; ++k) Sammlung += Umbenannt(k % 2 ? Schwer : Klassiker, k % 9) + "\n";
    const fs::path f = Datei("zweihundert.txt", Sammlung);
    const Ergebnis Soll = Starte({"batch", "-j", "1", f.string()});
    ASSERT_EQ(Soll.Code, 0) << Soll.Fehler;
    for (const auto& a : std::vector<std::vector<std::string>>{{"batch", "-j", "1024", f.string()},
                                                               {"batch", "--format", "json", "-j", "1024", "-"}}) {
        const Ergebnis e = Starte(a, Text(Sammlung));
        EXPECT_EQ(e.Code, 0) << a.back() << ": " << e.Fehler;
        if (a.back() != "-") {
            EXPECT_EQ(e.Aus, Soll.Aus);
        }
        EXPECT_EQ(Zeilen(e.Aus).size(), 200u) << a.back();
        EXPECT_LT(e.SpitzeKB, 40 * 1024) << a.back();
    }
}

// batch stopped by SIGINT or SIGTERM, while it writes into a slow pipe or while it waits for
// input: its output ends with the last whole line, it exits 130 or 143, and its one line on
// stderr counts the puzzles it wrote.
TEST_F(Grenzen, BatchStoppedBySignalEndsWithTheLastWholeLine) {
    const std::string Zeile = Starte({"solve", Klassiker}).Aus;
    ASSERT_EQ(Zeile.size(), 108u);
    for (const std::string j : {"1", "4"})
        for (const int Signal : {SIGINT, SIGTERM})
            for (const bool Wartet : {false, true}) {
                const std::string Fall = "-j " + j + ", signal " + std::to_string(Signal) + (Wartet ? ", waiting" : ", writing");
                int Ein[2], Aus[2];
                ASSERT_EQ(::pipe(Ein), 0);
                ASSERT_EQ(::pipe(Aus), 0);
                const pid_t Schreiber = ::fork();
                if (Schreiber == 0) {
                    ::signal(SIGPIPE, SIG_IGN);
                    ::close(Ein[0]);
                    ::close(Aus[0]);
                    ::close(Aus[1]);
                    if (Wartet) {
                        std::string z;
                        for (int k = 0; k < 10; ++k) z += Klassiker + "\n";
                        Senden(Ein[1], z);
                        ::pause();
                    }
                    Endlos(Klassiker + "\n")(Ein[1]);
                    ::_exit(0);
                }
                const fs::path err = Ordner / "stderr";
                std::vector<std::string> av{ZAHLINO_CLI, "batch", "-j", j, "-"};
                std::vector<char*> argv;
                for (auto& a : av) argv.push_back(a.data());
                argv.push_back(nullptr);
                const pid_t Werkzeug = ::fork();
                if (Werkzeug == 0) {
                    const int f = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                    ::dup2(Ein[0], 0);
                    ::dup2(Aus[1], 1);
                    ::dup2(f, 2);
                    for (const int fd : {Ein[0], Ein[1], Aus[0], Aus[1]}) ::close(fd);
                    ::execv(argv[0], argv.data());
                    ::_exit(127);
                }
                ::close(Ein[0]);
                ::close(Ein[1]);
                ::close(Aus[1]);
                std::string Gelesen;
                char b[4096];
                const auto Lesen_ = [&] {
                    const ssize_t n = ::read(Aus[0], b, sizeof b);
                    if (n > 0) Gelesen.append(b, static_cast<std::size_t>(n));
                    return n > 0;
                };
                // Waiting: all ten lines are out before the wait. Writing: a good part of the
                // output has come, and the tool is left blocked on the full pipe for a while.
                const std::size_t Genug = Wartet ? 10 * Zeile.size() : 3 * MiB;
                while (Gelesen.size() < Genug && Lesen_()) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::kill(Werkzeug, Signal);
                const auto Beginn = std::chrono::steady_clock::now();
                while (Lesen_()) {
                }
                ::close(Aus[0]);
                int Status = 0;
                ::waitpid(Werkzeug, &Status, 0);
                const auto Dauer = std::chrono::steady_clock::now() - Beginn;
                ::kill(Schreiber, SIGKILL);
                ::waitpid(Schreiber, nullptr, 0);

                ASSERT_TRUE(WIFEXITED(Status)) << Fall << ": killed by signal " << WTERMSIG(Status);
                EXPECT_EQ(WEXITSTATUS(Status), 128 + Signal) << Fall;
                EXPECT_LT(Dauer, std::chrono::seconds(5)) << Fall;
                ASSERT_GE(Gelesen.size(), Genug) << Fall;
                EXPECT_EQ(Gelesen.size() % Zeile.size(), 0u) << Fall << ": ends in the middle of a line";
                EXPECT_EQ(Gelesen.substr(Gelesen.size() - Zeile.size()), Zeile) << Fall;
                const std::string Fehler = Lesen(err);
                const std::string Name = Signal == SIGINT ? "SIGINT" : "SIGTERM";
                const std::string Anfang = "zahlino-cli: abgebrochen durch " + Name + ": " +
                                           std::to_string(Gelesen.size() / Zeile.size()) + " Rätsel, ";
                EXPECT_EQ(Fehler.rfind(Anfang, 0), 0u) << Fall << ": " << Fehler;
                EXPECT_EQ(Zeilenzahl(Fehler), 1) << Fall << ": " << Fehler;
            }
}

// ---- failures: one German line, exit 1 ------------------------------------------------------------

// Output to a full disk stops at the first failed write with one line, even for endless input.
TEST_F(Grenzen, VollerDatenträgerBeendetMitEinerZeile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string Viele;
    for (int k = 0; k < 3000; ++k) Viele += Umbenannt(Klassiker, k % 9) + "\n";
    const std::string f = Datei("viele.txt", Viele).string();
    const std::vector<std::vector<std::string>> Fälle{
        {"--help"}, {"--version"}, {"batch", "--help"}, {"solve", Klassiker}, {"solve", "--format", "json", Klassiker},
        {"solve", "--pretty", Klassiker}, {"trace", Klassiker}, {"step", "-n", "3", Klassiker}, {"check", Klassiker},
        {"rate", Schwer}, {"batch", "-j", "1", f}, {"batch", "-j", "4", "--check", f}, {"batch", "-j", "4", "-"},
        {"batch", "-j", "1", "-"}, {"generate", "--count", "3", "--seed", "5", "-j", "2"},
    };
    for (const auto& a : Fälle) {
        std::string Fall;
        for (const auto& s : a) Fall += s.substr(0, 12) + " ";
        const auto Beginn = std::chrono::steady_clock::now();
        // Standard input never ends: a batch that read on after the failure would never stop.
        const Ergebnis e = Starte(a, Endlos(Umbenannt(Schwer, 2) + "\n"), "/dev/full");
        EXPECT_EQ(e.Code, 1) << Fall;
        EXPECT_EQ(e.Fehler, "zahlino-cli: Ausgabe lässt sich nicht schreiben: kein Platz mehr auf dem Datenträger.\n")
            << Fall;
        EXPECT_LT(std::chrono::steady_clock::now() - Beginn, std::chrono::seconds(20)) << Fall;
    }
}

// Control characters of an argument are shown escaped, so a message stays one line and does
// nothing to the terminal.
TEST_F(Grenzen, SteuerzeichenImArgumentMaskiert) {
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> Fälle{
        {{"solve", "a\nb\x1b[31m"}, 1, "zahlino-cli: Datei a\\nb\\x1b[31m nicht gefunden (und keine Zeichenkette aus 81 Zeichen).\n"},
        {{"trace", "\r\t\x7f"}, 1, "zahlino-cli: Datei \\r\\t\\x7f nicht gefunden (und keine Zeichenkette aus 81 Zeichen).\n"},
        {{"solve", "--\x07", Klassiker}, 2, "zahlino-cli: unbekannte Option \"--\\x07\" (zahlino-cli solve --help zeigt die Hilfe)\n"},
        {{"batch", "--format", "j\nson", "-"}, 2,
         "zahlino-cli: Option --format: \"j\\nson\" ist kein Format (text, json) (zahlino-cli batch --help zeigt die Hilfe)\n"},
        {{"lö\nsen"}, 2, "zahlino-cli: unbekannter Befehl \"lö\\nsen\" (zahlino-cli --help zeigt die Hilfe)\n"},
    };
    for (const auto& [a, Code, Fehler] : Fälle) {
        const Ergebnis e = Starte(a);
        EXPECT_EQ(e.Code, Code) << a[0] << a[1];
        EXPECT_EQ(e.Aus, "");
        EXPECT_EQ(e.Fehler, Fehler);
    }
}

// Errors of the system are told in German words: a loop of links, a read that fails.
TEST_F(Grenzen, SystemfehlerAufDeutsch) {
    fs::create_symlink("b", Ordner / "a");
    fs::create_symlink("a", Ordner / "b");
    const std::string Schleife = (Ordner / "a").string();
    const std::string Grund = "die symbolischen Verknüpfungen bilden eine Schleife oder sind zu tief verschachtelt.\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> Fälle{
        {{"solve", Schleife}, "zahlino-cli: Datei „a“ lässt sich nicht öffnen: " + Grund},
        {{"batch", "-j", "1", Schleife}, "zahlino-cli: Datei „a“ lässt sich nicht öffnen: " + Grund},
        {{"batch", "-j", "3", Schleife}, "zahlino-cli: Datei „a“ lässt sich nicht öffnen: " + Grund},
        {{"save", Klassiker, Schleife}, "zahlino-cli: Datei „a“ lässt sich nicht speichern: " + Grund},
        // Reading the start of its own memory fails with EIO.
        {{"batch", "-j", "1", "/proc/self/mem"}, "zahlino-cli: Datei „mem“: Lesefehler: Ein-/Ausgabefehler.\n"},
        {{"batch", "-j", "2", "/proc/self/mem"}, "zahlino-cli: Datei „mem“: Lesefehler: Ein-/Ausgabefehler.\n"},
    };
    for (const auto& [a, Fehler] : Fälle) {
        if (a.back() == "/proc/self/mem" && !fs::exists(a.back())) continue;
        const Ergebnis e = Starte(a);
        EXPECT_EQ(e.Code, 1) << a[0] << " " << a.back();
        EXPECT_EQ(e.Aus, "");
        EXPECT_EQ(e.Fehler, Fehler) << a[0];
    }
}

// Under a tight limit of memory every command either does its work or ends with one German
// line and exit 1: no exception escapes, no abort.
TEST_F(Grenzen, ZuWenigSpeicherGibtEineZeile) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer reserves more address space than the limits allow";
#endif
    std::string Viele;
    for (int k = 0; k < 200; ++k) Viele += Umbenannt(k % 2 ? Schwer : Klassiker, k % 9) + "\n";
    const std::string f = Datei("viele.txt", Viele).string();
    const std::vector<std::vector<std::string>> Befehle{
        {"solve", Schwer}, {"check", Schwer}, {"rate", Schwer}, {"batch", "-j", "4", f}, {"batch", "-j", "1", "-"},
        {"generate", "--count", "2", "--seed", "3", "-j", "4"}, {"solve", "-"},
    };
    int Gescheitert = 0;
    for (const rlim_t MB : {4, 6, 8, 12, 16, 24, 48}) {
        for (const auto& a : Befehle) {
            const Ergebnis e = Starte(a, Text(Viele), {}, MB << 20);
            const std::string Fall = a[0] + " " + a[1] + " unter " + std::to_string(MB) + " MB";
            if (e.Code == 0) continue;
            ++Gescheitert;
            EXPECT_EQ(e.Code, 1) << Fall << ": " << e.Fehler;
            EXPECT_EQ(e.Aus, "") << Fall;
            EXPECT_EQ(Zeilenzahl(e.Fehler), 1) << Fall << ": " << e.Fehler;
            EXPECT_EQ(e.Fehler.rfind("zahlino-cli: ", 0), 0u) << Fall << ": " << e.Fehler;
            EXPECT_EQ(e.Fehler.find("std::"), std::string::npos) << Fall << ": " << e.Fehler;
        }
    }
    EXPECT_GT(Gescheitert, 0) << "no limit was tight enough to test anything";
}

// ---- JSON ---------------------------------------------------------------------------------------

// The puzzles of the JSON tests: solved by the steps, by a guess, two solutions, a clash.
struct Probe {
    std::string Name, Rätsel;
};
std::vector<Probe> Proben() {
    std::string Zwei = KlassikerLösung;
    for (int i : {33, 36, 42, 45}) Zwei[static_cast<std::size_t>(i - 1)] = '0';
    return {{"Klassiker", Klassiker}, {"schwer", Schwer}, {"zwei Lösungen", Zwei},
            {"doppelte 5", "55" + std::string(79, '.')}};
}

// solve, check and rate --format json say what their text lines say, as one parsed object.
TEST_F(Grenzen, JsonSagtDasselbeWieDieTextzeile) {
    for (const Probe& p : Proben()) {
        // solve: <grid> <solved|unsolved> guesses=<n> steps=<n>
        const Ergebnis t = Starte({"solve", p.Rätsel}), j = Starte({"solve", "--format", "json", p.Rätsel});
        ASSERT_EQ(j.Code, t.Code) << p.Name;
        ASSERT_EQ(Zeilenzahl(j.Aus), 1) << j.Aus;
        const Json s = JsonLesen(j.Aus.substr(0, j.Aus.size() - 1));
        std::ostringstream Text_;
        Text_ << s["grid"].Text() << (s["solved"].Wahr() ? " solved" : " unsolved") << " guesses=" << s["guesses"].Zahl()
              << " steps=" << s["steps"].Zahl() << "\n";
        EXPECT_EQ(Text_.str(), t.Aus) << p.Name;

        // check: eindeutig <s>, mehrdeutig <s> <s>, unlösbar[: <reason>]; the same exit code.
        const Ergebnis ct = Starte({"check", p.Rätsel}), cj = Starte({"check", "--format=json", p.Rätsel});
        EXPECT_EQ(cj.Code, ct.Code) << p.Name;
        const Json c = JsonLesen(cj.Aus.substr(0, cj.Aus.size() - 1));
        const std::map<std::string, std::string> Wort{{"unique", "eindeutig"}, {"multiple", "mehrdeutig"}, {"unsolvable", "unlösbar"}};
        std::string Zeile = Wort.at(c["result"].Text());
        for (const Json& l : c["solutions"].Liste()) Zeile += " " + l.Text();
        if (c.Hat("reason")) Zeile += ": " + c["reason"].Text();
        EXPECT_EQ(Zeile + "\n", ct.Aus) << p.Name;
        EXPECT_EQ(c["solutions"].Liste().size(), std::size_t{ct.Code == 0 ? 1u : ct.Code == 3 ? 2u : 0u}) << p.Name;

        // rate: <level> hardest=R<n> steps=<n>
        const Ergebnis rt = Starte({"rate", p.Rätsel}), rj = Starte({"rate", "--format", "json", p.Rätsel});
        EXPECT_EQ(rj.Code, rt.Code) << p.Name;
        const Json r = JsonLesen(rj.Aus.substr(0, rj.Aus.size() - 1));
        EXPECT_EQ(r["level"].Text() + " hardest=R" + std::to_string(r["hardest"].Zahl()) + " steps=" +
                      std::to_string(r["steps"].Zahl()) + "\n",
                  rt.Aus)
            << p.Name;
        // The default and "--format text" stay the text line.
        EXPECT_EQ(Starte({"rate", "--format", "text", p.Rätsel}).Aus, rt.Aus);
    }
}

// batch --format json: one object per puzzle, in input order with its line number and the
// puzzle as written, then the keys of the single command; the same with any number of workers.
TEST_F(Grenzen, BatchJsonJeRätselInReihenfolge) {
    std::string Sammlung = "# Proben\r\n\r\n";
    std::vector<std::pair<long, std::string>> Soll;  // line and puzzle
    long Zeile = 2;
    for (int Runde = 0; Runde < 40; ++Runde)
        for (const Probe& p : Proben()) {
            const std::string r = Runde % 2 ? p.Rätsel : Umbenannt(p.Rätsel, Runde % 9);
            Sammlung += "id" + std::to_string(Runde) + ":" + r + ":x\r\n";
            Soll.emplace_back(++Zeile, r);
        }
    const fs::path f = Datei("proben.txt", Sammlung);
    // grade fails the run, after every line, when a puzzle's logical path stops short.
    int MitGrade = 0;
    for (const Probe& p : Proben())
        if (Starte({"grade", "--format", "json", p.Rätsel}).Code == 1) MitGrade = 1;
    for (const std::string Art : {"", "--check", "--rate", "--grade"}) {
        std::vector<std::string> Einzel{"solve"};
        if (Art == "--check") Einzel = {"check"};
        if (Art == "--rate") Einzel = {"rate"};
        if (Art == "--grade") Einzel = {"grade"};
        std::string Erste;
        for (const std::string j : {"1", "3"}) {
            std::vector<std::string> a{"batch", "-j", j, "--format", "json", f.string()};
            if (!Art.empty()) a.insert(a.begin() + 1, Art);
            const Ergebnis e = Starte(a);
            ASSERT_EQ(e.Code, Art == "--grade" ? MitGrade : 0) << Art << e.Fehler;
            const auto z = Zeilen(e.Aus);
            ASSERT_EQ(z.size(), Soll.size()) << Art;
            for (std::size_t k = 0; k < z.size(); k += 7) {
                const Json o = JsonLesen(z[k]);
                EXPECT_EQ(o["line"].Zahl(), Soll[k].first) << Art << " " << k;
                EXPECT_EQ(o["puzzle"].Text(), Soll[k].second) << Art << " " << k;
                // The rest of the object is the single command's, byte for byte.
                auto Befehl = Einzel;
                Befehl.insert(Befehl.end(), {"--format", "json", Soll[k].second});
                const std::string Einzeln = Starte(Befehl).Aus;
                const std::string Vorspann = "{\"line\":" + std::to_string(Soll[k].first) + ",\"puzzle\":\"" + Soll[k].second + "\",";
                EXPECT_EQ(Vorspann + Einzeln.substr(1), z[k] + "\n") << Art << " " << k;
            }
            if (Erste.empty()) Erste = e.Aus;
            EXPECT_EQ(e.Aus, Erste) << Art << " -j " << j;
        }
    }
}

// The cell [row, column, digit] of a JSON list, as index 0..80 and digit, each checked for 1..9.
std::pair<std::size_t, char> Kandidat(const Json& k) {
    const JsonListe& l = k.Liste();
    EXPECT_EQ(l.size(), 3u);
    for (const Json& z : l) {
        EXPECT_GE(z.Zahl(), 1);
        EXPECT_LE(z.Zahl(), 9);
    }
    return {static_cast<std::size_t>((l[0].Zahl() - 1) * 9 + l[1].Zahl() - 1), static_cast<char>('0' + l[2].Zahl())};
}

// explain and grade --format json: every line parses, with its keys; the moves place the
// solution's digits and strike none of them, so that placing them all fills the grid with it;
// each object says what the text line says; the result is the highest move's.
TEST_F(Grenzen, ExplainAndGradeJsonSayWhatTheTextSays) {
    std::vector<Probe> Rätsel = Proben();
    Rätsel.push_back({"Rechteck", ".1.48.3...4..6...73......8.69..2..4...8....2....9.......1..74.6...8.6.....9..417."});
    Rätsel.push_back({"voll", KlassikerLösung});
    for (const Probe& p : Rätsel) {
        const Ergebnis c = Starte({"check", "--format", "json", p.Rätsel});
        const Ergebnis j = Starte({"explain", "--format", "json", p.Rätsel}), t = Starte({"explain", p.Rätsel});
        const Ergebnis gj = Starte({"grade", "--format", "json", p.Rätsel}), gt = Starte({"grade", p.Rätsel});
        EXPECT_EQ(j.Code, t.Code) << p.Name;
        EXPECT_EQ(gj.Code, gt.Code) << p.Name;
        EXPECT_EQ(j.Code, gj.Code) << p.Name;
        EXPECT_EQ(j.Fehler, "") << p.Name;
        EXPECT_EQ(gj.Fehler, "") << p.Name;
        if (c.Code != 0) {
            EXPECT_EQ(j.Aus, c.Aus) << p.Name;
            EXPECT_EQ(gj.Aus, c.Aus) << p.Name;
            EXPECT_EQ(j.Code, c.Code) << p.Name;
            continue;
        }
        const std::string Lösung = JsonLesen(c.Aus.substr(0, c.Aus.size() - 1))["solutions"].Liste()[0].Text();
        const auto z = Zeilen(j.Aus), zt = Zeilen(t.Aus);
        ASSERT_EQ(z.size(), zt.size()) << p.Name;
        std::string Gitter = p.Rätsel;
        std::string Höchste = "0.0", Schwerste;
        const std::vector<std::string> Zugschlüssel{"eliminate", "move", "place", "rating", "technique", "text"};
        for (std::size_t k = 0; k + 1 < z.size(); ++k) {
            const Json m = JsonLesen(z[k]);
            ASSERT_EQ(m.Schlüssel(), Zugschlüssel) << z[k];
            EXPECT_EQ(m["move"].Zahl(), static_cast<long>(k + 1));
            EXPECT_FALSE(m["technique"].Text().empty());
            const std::string w = m["rating"].Dezimal();
            EXPECT_EQ(zt[k].rfind(std::to_string(k + 1) + ". ", 0), 0u) << zt[k];
            EXPECT_TRUE(zt[k].ends_with(" (" + w + "): " + m["text"].Text())) << zt[k] << "\n" << z[k];
            EXPECT_FALSE(m["place"].Liste().empty() && m["eliminate"].Liste().empty()) << z[k];
            for (const Json& k2 : m["place"].Liste()) {
                const auto [i, d] = Kandidat(k2);
                EXPECT_EQ(Lösung[i], d) << z[k];
                EXPECT_TRUE(Gitter[i] < '1' || Gitter[i] > '9') << "placed twice: " << z[k];
                Gitter[i] = d;
            }
            for (const Json& k2 : m["eliminate"].Liste()) {
                const auto [i, d] = Kandidat(k2);
                EXPECT_NE(Lösung[i], d) << z[k];
                EXPECT_TRUE(Gitter[i] < '1' || Gitter[i] > '9') << "struck in a full cell: " << z[k];
            }
            if (std::stod(w) > std::stod(Höchste)) {
                Höchste = w;
                Schwerste = m["technique"].Text();
            }
        }
        const Json Schluss = JsonLesen(z.back());
        const Json g = JsonLesen(gj.Aus.substr(0, gj.Aus.size() - 1));
        EXPECT_EQ(Schluss["moves"].Zahl(), static_cast<long>(z.size() - 1)) << p.Name;
        EXPECT_EQ(g["moves"].Zahl(), static_cast<long>(z.size() - 1)) << p.Name;
        if (j.Code == 1) {
            EXPECT_EQ(Schluss.Schlüssel(), (std::vector<std::string>{"moves", "result"})) << z.back();
            EXPECT_EQ(Schluss["result"].Text(), "unsolved");
            EXPECT_EQ(gj.Aus, z.back() + "\n") << p.Name;
            continue;
        }
        ASSERT_EQ(j.Code, 0) << p.Name;
        EXPECT_EQ(Gitter, Lösung) << p.Name;
        EXPECT_EQ(Schluss.Schlüssel(), (std::vector<std::string>{"hardest", "moves", "rating", "result"})) << z.back();
        EXPECT_EQ(Schluss["result"].Text(), "unique");
        EXPECT_EQ(Schluss["rating"].Dezimal(), Höchste) << p.Name;
        EXPECT_EQ(g.Schlüssel(), (std::vector<std::string>{"hardest", "moves", "rating"})) << gj.Aus;
        EXPECT_EQ(g["rating"].Dezimal(), Höchste) << p.Name;
        if (Schwerste.empty()) {
            EXPECT_TRUE(Schluss["hardest"].Null()) << z.back();
            EXPECT_TRUE(g["hardest"].Null()) << gj.Aus;
            EXPECT_EQ(gt.Aus, "0.0 none\n");
        } else {
            EXPECT_EQ(Schluss["hardest"].Text(), Schwerste) << p.Name;
            EXPECT_EQ(g["hardest"].Text(), Schwerste) << p.Name;
            EXPECT_EQ(gt.Aus, Höchste + " " + Schwerste + "\n") << p.Name;
        }
    }
}

TEST_F(Grenzen, FormatFalschAufgerufen) {
    const std::vector<std::vector<std::string>> Fälle{
        {"solve", "--format", "xml", Klassiker}, {"solve", "--format"},          {"solve", "--pretty", "--format", "json", Klassiker},
        {"trace", "--format", "json", Klassiker}, {"step", "--format=json", Klassiker}, {"check", "--format=", Klassiker},
        {"explain", "--format"}, {"grade", "--format=csv", Klassiker},
    };
    for (const auto& a : Fälle) {
        const Ergebnis e = Starte(a);
        EXPECT_EQ(e.Code, 2) << a[1];
        EXPECT_EQ(e.Aus, "");
        EXPECT_EQ(Zeilenzahl(e.Fehler), 1) << e.Fehler;
    }
}

}  // namespace
