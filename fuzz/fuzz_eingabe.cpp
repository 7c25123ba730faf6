// libFuzzer target for the tool's input: batch's line reader (cli/zeilenleser.h) and the
// bounded reader of standard input (cli/eingabe.h), each fed the same bytes in reads of the
// sizes the input chooses.
//
// The input bytes, front to back (0 once they run out):
//   1 byte    the line reader's limit of a line: 1 + b % 160 bytes
//   1 byte    the line reader's room for a read beyond the longest line: 1 + b % 64 bytes
//   1 byte    k = b % 16 read sizes follow (none: every read gets all it asks for)
//   k bytes   the read sizes, 1 + b each, used in turn
//   the rest  the text
// (Texts that meet the end of the first MiB, which the readers of standard input look at, take
// a good part of a second each under the sanitizers: tests/cli/eingabe_test.cpp goes through
// them.)
//
// Checked for every input, besides the sanitizers' own checks:
//   - the line reader gives the same lines, line numbers and overlong lines in reads of the
//     chosen sizes as in one read, and both are the lines of the text as a plain split at LF,
//     CR and CR LF gives them; it never asks for more than its buffer holds;
//   - each line's puzzle is the first maximal run of exactly 81 cell characters, as a plain
//     scan with IstZellzeichen finds it (the 16-byte scan against the plain one);
//   - the reader of standard input never reads more than its bound, holds exactly the bytes it
//     read, and what the puzzle readers make of them is what they make of the whole text (of
//     as much of it as they look at): stopping early never changes a puzzle or a reason.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/eingabe.h"
#include "cli/zeilenleser.h"
#include "files/puzzledatei.h"
#include "model/ziffern.h"

using namespace zahlino;
using namespace zahlino::cli;

namespace {

// A failed check names its line before the abort.
void Prüfen(bool gut, int Zeile = __builtin_LINE()) {
    if (gut) return;
    std::fprintf(stderr, "fuzz_eingabe.cpp:%d: check failed\n", Zeile);
    std::abort();
}

// The bytes of the input, front to back, 0 once they run out.
struct Leser {
    const std::uint8_t* d;
    std::size_t n, i = 0;
    std::uint8_t Byte() { return i < n ? d[i++] : 0; }
};

// A source that hands out Text in reads of the sizes in turn (all that is asked when there are
// none), each multiplied by Faktor. It checks that no read asks for more than Stückgrenze
// bytes, nor for any byte from Gesamtgrenze on.
struct Stückquelle {
    std::string_view Text;
    std::vector<std::size_t> Größen;
    std::size_t Faktor = 1, Pos = 0, Runde = 0, Stückgrenze = SIZE_MAX, Gesamtgrenze = SIZE_MAX;
    std::ptrdiff_t operator()(char* p, std::size_t n) {
        Prüfen(n > 0 && n <= Stückgrenze && Pos + n <= Gesamtgrenze);
        std::size_t k = std::min(n, Text.size() - Pos);
        if (!Größen.empty()) k = std::min(k, Größen[Runde++ % Größen.size()] * Faktor);
        std::memcpy(p, Text.data() + Pos, k);
        Pos += k;
        return static_cast<std::ptrdiff_t>(k);
    }
};

// A line as batch sees it: its number, then "=" with the line and "#" with its puzzle, or
// " lang" for a line over the limit.
std::string Ereignis(std::uint64_t Nummer, std::string_view Zeile, bool Lang) {
    std::string e = std::to_string(Nummer);
    if (Lang) return e + " lang";
    e += "=";
    e += Zeile;
    const char* r = RätselInZeile(Zeile.data(), Zeile.data() + Zeile.size());
    if (r) e += "#" + std::string(r, 81);
    return e;
}

std::vector<std::string> Zeilenlesen(Stückquelle q, std::size_t Grenze, std::size_t Stück) {
    q.Stückgrenze = Grenze + Stück;
    Zeilenleser z(std::ref(q), Grenze, Stück);
    std::vector<std::string> e;
    for (;;) {
        const char* Anfang = nullptr;
        std::size_t Länge = 0;
        switch (z.Nächste(Anfang, Länge)) {
        case Zeilenleser::Zeilenart::Zeile:
            e.push_back(Ereignis(z.Zeilennummer(), std::string_view(Anfang, Länge), false));
            break;
        case Zeilenleser::Zeilenart::Überlang: e.push_back(Ereignis(z.Zeilennummer(), {}, true)); break;
        case Zeilenleser::Zeilenart::Nachlesen: Prüfen(z.Nachlesen().empty()); break;
        case Zeilenleser::Zeilenart::Ende: return e;
        }
    }
}

// The plain split of the text into lines, and the plain scan for a line's puzzle.
const char* Lauf81(std::string_view z) {
    for (std::size_t i = 0; i < z.size();) {
        if (!IstZellzeichen(z[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < z.size() && IstZellzeichen(z[j])) ++j;
        if (j - i == 81) return z.data() + i;
        i = j;
    }
    return nullptr;
}

std::vector<std::string> Zeilenteilen(std::string_view t, std::size_t Grenze) {
    std::vector<std::string> e;
    std::uint64_t Nummer = 0;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t j = i;
        while (j < t.size() && t[j] != '\n' && t[j] != '\r') ++j;
        const std::string_view Zeile = t.substr(i, j - i);
        e.push_back(Ereignis(++Nummer, Zeile, Zeile.size() > Grenze));
        Prüfen(RätselInZeile(Zeile.data(), Zeile.data() + Zeile.size()) == Lauf81(Zeile));
        if (j == t.size()) break;
        i = j + 1;
        if (t[j] == '\r' && i < t.size() && t[i] == '\n') ++i;
    }
    return e;
}

void Standardeingabe(Stückquelle q, std::string_view Text) {
    q.Gesamtgrenze = StandardeingabeGrenze;
    std::string Inhalt;
    bool Ganz = false;
    Prüfen(EingabeLesen(std::ref(q), Inhalt, Ganz).empty());
    // Never more than the bound, and exactly what was read.
    Prüfen(Inhalt.size() == q.Pos && Text.substr(0, q.Pos) == Inhalt);
    Prüfen(!Ganz || Inhalt.size() == Text.size());

    Zahlenfeld z1, z2;
    z1.fill(7);
    z2.fill(7);
    const std::string g1 = EingabeAuswerten(Inhalt, Ganz, z1);
    const bool Alles = Text.size() < StandardeingabeGrenze;
    const std::string g2 = EingabeAuswerten(Alles ? Text : Text.substr(0, StandardeingabeGrenze), Alles, z2);
    Prüfen(g1 == g2 && z1 == z2);
    Prüfen(g1.empty() || (g1.rfind("Standardeingabe: ", 0) == 0 && g1.find_first_of("\r\n") == std::string::npos));
    // Stopped before the end of what it could read: only for a puzzle it has.
    if (!Ganz && Inhalt.size() < StandardeingabeGrenze) Prüfen(g1.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Größe) {
    Leser l{Daten, Größe};
    const std::size_t Grenze = 1 + l.Byte() % 160, Stück = 1 + l.Byte() % 64;
    Stückquelle q;
    for (int k = l.Byte() % 16; k > 0; --k) q.Größen.push_back(1 + std::size_t{l.Byte()});
    const std::string_view Text(reinterpret_cast<const char*>(Daten) + std::min(l.i, Größe), Größe - std::min(l.i, Größe));

    // The line reader: in the chosen reads, at once, and as the plain split.
    q.Text = Text;
    Stückquelle Einmal;
    Einmal.Text = Text;
    const std::vector<std::string> Soll = Zeilenteilen(Text, Grenze);
    Prüfen(Zeilenlesen(q, Grenze, Stück) == Soll);
    Prüfen(Zeilenlesen(Einmal, Grenze, Stück) == Soll);

    // The reader of standard input, in the same reads.
    Standardeingabe(q, Text);
    return 0;
}
