// The generator's bound of draws per puzzle, in the process itself: lowered by its parameter,
// it ends a puzzle without one at the level, and generate then ends with one German line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/befehle.h"
#include "solver/erzeuger.h"

namespace fs = std::filesystem;
using namespace zahlino;

namespace {

constexpr std::uint64_t Keim = 9;  // its first leicht puzzles take 2, 1 and 4 draws

// The draws that puzzle k of the run takes without a bound.
long Züge(Stufe Ziel, std::uint64_t k) {
    Bewerter b;
    const Erzeugnis e = Erzeugen(b, Ziel, Symmetrie::Keine, Keim, k);
    EXPECT_TRUE(e.Gefunden);
    return e.Versuche;
}

TEST(Erzeuger, StopsAfterTheBoundOfDrawsWithoutAPuzzle) {
    Bewerter b;
    const Erzeugnis Frei = Erzeugen(b, Stufe::Leicht, Symmetrie::Keine, Keim, 0);
    ASSERT_TRUE(Frei.Gefunden);
    ASSERT_GE(Frei.Versuche, 2) << "the seed needs a puzzle that takes more than one draw";
    const Erzeugnis Knapp = Erzeugen(b, Stufe::Leicht, Symmetrie::Keine, Keim, 0, nullptr, Frei.Versuche - 1);
    EXPECT_FALSE(Knapp.Gefunden);
    EXPECT_EQ(Knapp.Versuche, Frei.Versuche - 1);
    EXPECT_EQ(Knapp.Rätsel, Ziffern81{});
    const Erzeugnis Genau = Erzeugen(b, Stufe::Leicht, Symmetrie::Keine, Keim, 0, nullptr, Frei.Versuche);
    EXPECT_TRUE(Genau.Gefunden);
    EXPECT_EQ(Genau.Versuche, Frei.Versuche);
    EXPECT_EQ(Genau.Rätsel, Frei.Rätsel);
}

// Standard output and error of the process go to files while it lives.
class Umleitung {
public:
    Umleitung(int fd, const fs::path& Datei) : fd(fd), Alt(::dup(fd)) {
        std::fflush(nullptr);
        const int n = ::open(Datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(n, fd);
        ::close(n);
    }
    ~Umleitung() {
        std::fflush(nullptr);
        ::dup2(Alt, fd);
        ::close(Alt);
    }

private:
    int fd, Alt;
};

std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// generate with a bound that one puzzle of the run needs more than: the puzzles before it, then
// one German line and exit 1, with any number of workers.
TEST(Erzeuger, GenerateEndsWithOneGermanLineWhenAPuzzleIsNotFound) {
    std::vector<long> n;
    for (std::uint64_t k = 0; k < 6; ++k) n.push_back(Züge(Stufe::Leicht, k));
    const long Grenze = n[0];
    std::size_t Erster = 0;  // the first puzzle that needs more
    while (Erster < n.size() && n[Erster] <= Grenze) ++Erster;
    ASSERT_LT(Erster, n.size()) << "the seed needs a puzzle that takes more draws than the first";

    const fs::path Ordner = fs::path(::testing::TempDir()) / ("zahlino-erzeuger-" + std::to_string(::getpid()));
    fs::create_directories(Ordner);
    cli::Erzeugungsauftrag a;
    a.Ziel = Stufe::Leicht;
    a.Anzahl = static_cast<long>(n.size());
    a.Keim = Keim;
    a.KeimGegeben = true;
    std::string Alle;  // all six without a bound
    {
        Umleitung u1(1, Ordner / "alle"), u2(2, Ordner / "alle.err");
        ASSERT_EQ(cli::Generieren(a), 0);
    }
    Alle = Lesen(Ordner / "alle");
    ASSERT_EQ(Alle.size(), n.size() * 82);
    a.Höchstzüge = Grenze;
    for (const unsigned j : {1u, 3u}) {
        a.Arbeiter = j;
        int Code = -1;
        {
            Umleitung u1(1, Ordner / "aus"), u2(2, Ordner / "err");
            Code = cli::Generieren(a);
        }
        EXPECT_EQ(Code, 1) << "-j " << j;
        EXPECT_EQ(Lesen(Ordner / "aus"), Alle.substr(0, Erster * 82)) << "-j " << j;
        EXPECT_EQ(Lesen(Ordner / "err"), "zahlino-cli: nach " + std::to_string(Grenze) +
                                             " Versuchen kein Rätsel der Stufe leicht gefunden (Rätsel " +
                                             std::to_string(Erster + 1) + ", Keim " + std::to_string(Keim) + ").\n")
            << "-j " << j;
    }
    fs::remove_all(Ordner);
}

}  // namespace
