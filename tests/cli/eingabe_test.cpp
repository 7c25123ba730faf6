// The reader of standard input in the process itself, where a text meets the end of the first
// MiB that the puzzle readers look at: stopping early never changes a puzzle or a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/eingabe.h"

using namespace zahlino;
using namespace zahlino::cli;

namespace {

const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

TEST(Standardeingabe, StopsEarlyOnlyWhereTheWholeTextGivesTheSame) {
    std::string Zahlen, Gitter;
    for (const char c : Klassiker) Zahlen += (c == '.' ? std::string("0") : std::string(1, c)) + "\n";
    for (int r = 0; r < 9; ++r) Gitter += Klassiker.substr(static_cast<std::size_t>(r) * 9, 9) + "\r\n";
    const std::vector<std::string> Texte{Klassiker + "\n", Klassiker + " \r\n# danach\n" + Klassiker, Zahlen,
                                         std::string(81, '0') + "\n" + Zahlen, Klassiker.substr(1) + "\n", Gitter};
    constexpr std::size_t MiB = MaxDateigröße;
    // Where the text starts, after line ends: at the front, and so that its line end, its last
    // number or its end falls just before, on or after the end of the first MiB and the bound.
    std::vector<std::size_t> Anfänge{0};
    for (const std::size_t d : {163, 162, 82, 81, 80, 78, 77, 1}) Anfänge.push_back(MiB - d);
    Anfänge.push_back(MiB + 4);
    int Früh = 0;
    for (const std::string& t : Texte)
        for (const std::size_t a : Anfänge)
            for (const std::size_t Stück : {std::size_t{1} << 16, std::size_t{4093}}) {
                const std::string Text = std::string(a, '\n') + t;
                std::size_t Pos = 0;
                std::string Inhalt;
                bool Ganz = false;
                ASSERT_EQ(EingabeLesen(
                              [&](char* p, std::size_t n) -> std::ptrdiff_t {
                                  EXPECT_LE(Pos + n, StandardeingabeGrenze);
                                  const std::size_t k = std::min({n, Stück, Text.size() - Pos});
                                  std::memcpy(p, Text.data() + Pos, k);
                                  Pos += k;
                                  return static_cast<std::ptrdiff_t>(k);
                              },
                              Inhalt, Ganz),
                          "");
                const std::string Fall = t.substr(0, 20) + " after " + std::to_string(a) + " line ends, reads of " +
                                         std::to_string(Stück);
                ASSERT_EQ(Inhalt, Text.substr(0, Pos)) << Fall;
                Zahlenfeld z1{}, z2{};
                const std::string g1 = EingabeAuswerten(Inhalt, Ganz, z1);
                const bool Alles = Text.size() < StandardeingabeGrenze;
                const std::string g2 =
                    EingabeAuswerten(Alles ? Text : Text.substr(0, StandardeingabeGrenze), Alles, z2);
                EXPECT_EQ(g1, g2) << Fall;
                EXPECT_EQ(z1, z2) << Fall;
                if (!Ganz && Inhalt.size() < std::min(Text.size(), StandardeingabeGrenze)) ++Früh;
            }
    EXPECT_GT(Früh, 0) << "no text was decided before its end";
}

}  // namespace
