// The lines of explain, grade and batch --grade for a path that stops short of the solution,
// made by hand (the engine will one day solve every puzzle the tool gets), and generate --grade
// at its bound of draws, in the process itself, with the caps on a draw's rating by which it
// passes draws over without their path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "cli/befehle.h"
#include "cli/einstufung.h"
#include "model/ziffern.h"
#include "solver/entfernen.h"
#include "solver/erzeuger.h"

namespace fs = std::filesystem;
using namespace zahlino;
using namespace zahlino::cli;

namespace {

const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The first two moves of the classic's path, as if no technique found a third.
logik::Pfad Kurzerweg() {
    logik::Pfad w = Logikpfad(ZiffernAus(Klassiker.c_str()));
    w.Züge.resize(2);
    w.Zugzahl = 2;
    w.Gelöst = false;
    return w;
}

TEST(Einstufung, APathThatStopsShortGivesNoRating) {
    const logik::Pfad w = Kurzerweg();
    Puffer t, j;
    Erklärungszeilen(t, w);
    Erklärungszeilen(j, w, Format::Json);
    EXPECT_EQ(t.Inhalt(),
              "1. einziger Platz im Block (1.2): setzt 8 in Zeile 1, Spalte 6, weil die 8 in Block 2 nur dort stehen kann\n"
              "2. einziger Platz im Block (1.2): setzt 6 in Zeile 1, Spalte 4, weil die 6 in Block 2 nur dort stehen kann\n"
              "Bewertung – (kein logischer Weg bis zur Lösung)\n");
    EXPECT_EQ(j.Inhalt(),
              "{\"move\":1,\"technique\":\"Hidden Single (block)\",\"rating\":1.2,\"place\":[[1,6,8]],\"eliminate\":[],"
              "\"text\":\"setzt 8 in Zeile 1, Spalte 6, weil die 8 in Block 2 nur dort stehen kann\"}\n"
              "{\"move\":2,\"technique\":\"Hidden Single (block)\",\"rating\":1.2,\"place\":[[1,4,6]],\"eliminate\":[],"
              "\"text\":\"setzt 6 in Zeile 1, Spalte 4, weil die 6 in Block 2 nur dort stehen kann\"}\n"
              "{\"result\":\"unsolved\",\"moves\":2}\n");

    Einstufungsbefund b;
    b.Gefunden.Anzahl = 1;
    b.Weg = w;
    b.Ergebnis = Einstufung::OhneWeg;
    Puffer g, gj;
    Einstufungszeile(g, b);
    Einstufungszeile(gj, b, Format::Json, "\"line\":3,");
    EXPECT_EQ(g.Inhalt(), "unsolved");
    EXPECT_EQ(gj.Inhalt(), "{\"line\":3,\"result\":\"unsolved\",\"moves\":2}");
    EXPECT_EQ(Einstufungscode(Einstufung::OhneWeg), 1);
}

TEST(Einstufung, RatingsHaveOneDecimal) {
    for (const auto& [z, Text] : std::initializer_list<std::pair<int, std::string>>{
             {0, "0.0"}, {10, "1.0"}, {23, "2.3"}, {95, "9.5"}, {100, "10.0"}, {117, "11.7"}}) {
        Puffer p;
        ZehntelSchreiben(p, z);
        EXPECT_EQ(p.Inhalt(), Text) << z;
    }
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
    Umleitung(const Umleitung&) = delete;
    Umleitung& operator=(const Umleitung&) = delete;

private:
    int fd, Alt;
};

std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// generate --grade passes over a draw the singles solve when the band starts above 2.3, and one
// the step rules with the X-wing solve when it starts above 3.6: the path never rates them
// higher. Draws of all kinds, and puzzles of each class, hold to that.
TEST(Einstufung, TheStepRulesCapTheRatingOfTheirPuzzles) {
    int Klassen[4] = {0, 0, 0, 0};
    for (const Symmetrie s : {Symmetrie::Keine, Symmetrie::Drehung180})
        for (std::uint64_t k = 0; k < 40; ++k) {
            Zufall z(Rätselkeim(3, k));
            const Ziffern81 r = Ziehen(z, s);
            const int c = Regelklasse(r);
            ++Klassen[c];
            const logik::Pfad p = Logikpfad(r, false);
            if (c == 0) {
                EXPECT_LE(p.Zehntel, 23) << AlsText(r);
            }
            if (c <= 2) {
                EXPECT_TRUE(p.Gelöst) << AlsText(r);
                EXPECT_LE(p.Zehntel, 36) << AlsText(r);
            }
        }
    for (int c = 0; c < 4; c += 3) EXPECT_GT(Klassen[c], 0) << "class " << c;
    EXPECT_GT(Klassen[1] + Klassen[2], 0);
    // An X-wing puzzle (class 2) of the generator's.
    const Ziffern81 x = ZiffernAus("007000430001030000900700010400210009000904500000000040170020000800600005390070001");
    ASSERT_EQ(Regelklasse(x), 2);
    EXPECT_LE(Logikpfad(x, false).Zehntel, 36);
}

// A band that no draw of the bound falls into ends the run with one German line naming it.
TEST(Einstufung, GenerateGradeEndsWithOneGermanLineAtItsBound) {
    const fs::path Ordner = fs::path(::testing::TempDir()) / ("zahlino-einstufung-" + std::to_string(::getpid()));
    fs::create_directories(Ordner);
    Erzeugungsauftrag a;
    a.Band = true;
    a.Von = a.Bis = 120;
    a.Anzahl = 3;
    a.Keim = 7;
    a.KeimGegeben = true;
    a.Höchstzüge = 4;
    for (const unsigned j : {1u, 3u}) {
        a.Arbeiter = j;
        int Code = -1;
        {
            Umleitung u1(1, Ordner / "aus"), u2(2, Ordner / "err");
            Code = Generieren(a);
        }
        EXPECT_EQ(Code, 1) << "-j " << j;
        EXPECT_EQ(Lesen(Ordner / "aus"), "") << "-j " << j;
        EXPECT_EQ(Lesen(Ordner / "err"),
                  "zahlino-cli: nach 4 Versuchen kein Rätsel mit einer Bewertung von 12.0 bis 12.0 gefunden (Rätsel 1, Keim 7).\n")
            << "-j " << j;
    }
    fs::remove_all(Ordner);
}

}  // namespace
