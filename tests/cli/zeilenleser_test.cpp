// The line reader of batch and its scan for a line's puzzle, in the process itself: every split
// of the input into reads, every character around the cell characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/zeilenleser.h"

using zahlino::cli::RätselInZeile;
using zahlino::cli::Zeilenleser;

namespace {

const std::string Klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Where the puzzle of the line starts, or -1.
long Rätselstelle(const std::string& Zeile) {
    const char* r = RätselInZeile(Zeile.data(), Zeile.data() + Zeile.size());
    return r ? r - Zeile.data() : -1;
}

TEST(Zeilenleser, FindsTheFirstRunOfExactly81CellCharacters) {
    std::string Gemischt = Klassiker;  // the empty cells as 0 . * _ in turn
    int k = 0;
    for (char& c : Gemischt)
        if (c == '.') c = "0.*_"[k++ % 4];
    const std::vector<std::pair<std::string, long>> Fälle{
        {Klassiker, 0},
        {Gemischt, 0},
        {std::string(81, '*'), 0},
        {std::string(81, '_'), 0},
        {"id:" + Gemischt + ",4.5", 3},
        {Klassiker.substr(0, 80), -1},
        {Klassiker + "1", -1},
        {"*" + Klassiker, -1},
        {Klassiker + "_", -1},
        {Klassiker + "0 " + Gemischt, 83},             // a run of 82, then the puzzle
        {std::string(200, '_') + " " + Klassiker, 201},  // a long run across the 16-byte steps
        {"\xC3\xA4" + Klassiker + "\xC3\xA4", 2},       // bytes from 0x80 on are no cell characters
    };
    for (const auto& [Zeile, Stelle] : Fälle) EXPECT_EQ(Rätselstelle(Zeile), Stelle) << Zeile;

    // The neighbours of the cell characters in the character table break a run, at a place
    // that the 16-byte scan sees (40) and at one that it leaves to the end (80).
    for (const char c : {'/', ':', ')', '+', '-', ',', '^', '`', ' ', '\t', '\0', '\x7f', '\x80', '\xff'}) {
        for (const std::size_t i : {std::size_t{40}, std::size_t{80}}) {
            std::string z = Gemischt;
            z[i] = c;
            EXPECT_EQ(Rätselstelle(z), -1) << "character " << static_cast<int>(c) << " at " << i;
            EXPECT_EQ(Rätselstelle(z.substr(0, i) + "0" + z.substr(i + 1)), 0);
        }
    }
}

// What a reader gives until the end: per line its number and what it is ("=" and the line, or
// "lang" for one over the limit).
std::vector<std::string> AllesLesen(Zeilenleser& z) {
    std::vector<std::string> Ereignisse;
    for (;;) {
        const char* Anfang = nullptr;
        std::size_t Länge = 0;
        switch (z.Nächste(Anfang, Länge)) {
        case Zeilenleser::Zeilenart::Zeile:
            Ereignisse.push_back(std::to_string(z.Zeilennummer()) + "=" + std::string(Anfang, Länge));
            break;
        case Zeilenleser::Zeilenart::Überlang: Ereignisse.push_back(std::to_string(z.Zeilennummer()) + " lang"); break;
        case Zeilenleser::Zeilenart::Nachlesen: EXPECT_EQ(z.Nachlesen(), ""); break;
        case Zeilenleser::Zeilenart::Ende: return Ereignisse;
        }
    }
}

// The same lines, the same line numbers and the same overlong lines whatever the size of the
// reads: CR LF split between two reads, a line just at the limit and one just over it, an
// overlong line across many reads, a lone CR at the very end.
TEST(Zeilenleser, ReadsTheSameLinesInReadsOfEverySize) {
    constexpr std::size_t Grenze = 100;
    const std::string AmLimit(Grenze, 'a'), Drüber(Grenze + 1, 'b'), Weit(5 * Grenze, 'c');
    const std::string Text = "eins\r\nzwei\rdrei\n\n\r\r\n" + AmLimit + "\r\n" + Drüber + "\n" + Weit + "\rvier\r\n" +
                             Weit + "\r\n" + Klassiker + "\r";
    const std::vector<std::string> Soll{"1=eins", "2=zwei", "3=drei", "4=", "5=", "6=", "7=" + AmLimit,
                                        "8 lang", "9 lang", "10=vier", "11 lang", "12=" + Klassiker};
    for (std::size_t Stück = 1; Stück <= Text.size() + 1; ++Stück) {
        std::size_t Pos = 0;
        Zeilenleser z(
            [&](char* p, std::size_t n) -> std::ptrdiff_t {
                const std::size_t k = std::min({n, Stück, Text.size() - Pos});
                std::memcpy(p, Text.data() + Pos, k);
                Pos += k;
                return static_cast<std::ptrdiff_t>(k);
            },
            Grenze, 16);
        EXPECT_EQ(AllesLesen(z), Soll) << "reads of " << Stück << " bytes";
    }
}

// A read error ends the input with its reason, in German.
TEST(Zeilenleser, AReadErrorEndsTheInputWithItsReason) {
    int Aufrufe = 0;
    Zeilenleser z([&](char* p, std::size_t) -> std::ptrdiff_t {
        if (Aufrufe++ == 0) {
            std::memcpy(p, "eins\nzw", 7);
            return 7;
        }
        errno = EIO;
        return -1;
    });
    const char* a = nullptr;
    std::size_t n = 0;
    ASSERT_EQ(z.Nächste(a, n), Zeilenleser::Zeilenart::Nachlesen);
    EXPECT_EQ(z.Nachlesen(), "");
    ASSERT_EQ(z.Nächste(a, n), Zeilenleser::Zeilenart::Zeile);
    EXPECT_EQ(std::string(a, n), "eins");
    ASSERT_EQ(z.Nächste(a, n), Zeilenleser::Zeilenart::Nachlesen);
    EXPECT_EQ(z.Nachlesen(), "Ein-/Ausgabefehler");
    Zeilenleser::Zeilenart Art{};
    for (int k = 0; k < 3 && (Art = z.Nächste(a, n)) != Zeilenleser::Zeilenart::Ende; ++k)
        EXPECT_NE(Art, Zeilenleser::Zeilenart::Nachlesen);
    EXPECT_EQ(Art, Zeilenleser::Zeilenart::Ende);
    EXPECT_EQ(Aufrufe, 2);
}

}  // namespace
