// The lines of a collection, as batch reads them: a line reader that holds a bounded part of
// its input whatever the input's size, and the scan for a line's puzzle.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zahlino::cli {

// Where a line reader's bytes come from: reads at most n bytes into p and returns how many, 0
// at the end of the input, or -1 with errno set on an error.
using Lesequelle = std::function<std::ptrdiff_t(char* p, std::size_t n)>;

// The lines of an input, ended by LF, CR or CR LF, from a buffer of MaxZeile + Lesestück bytes.
// A line longer than MaxZeile is reported once and its bytes are dropped up to its end,
// however far that is. What it reports does not depend on how the source splits the input
// into reads.
class Zeilenleser {
public:
    static constexpr std::size_t MaxZeile = std::size_t{1} << 20;   // a longer line is skipped
    static constexpr std::size_t Lesestück = std::size_t{1} << 20;  // bytes asked of one read

    // What Nächste found.
    enum class Zeilenart : std::uint8_t {
        Zeile,      // a line, without its line end
        Überlang,   // a line longer than the limit, skipped
        Nachlesen,  // nothing more is buffered: Nachlesen must read first
        Ende        // the end of the input
    };

    // Reads the file descriptor. With Abbruch, a read waits for input in steps of a tenth of a
    // second and ends the input once Abbruch is true (a worker thread reads a slow pipe so).
    Zeilenleser(int fd, const std::atomic<bool>* Abbruch);
    // Reads the source, with lines of at most Grenze bytes and reads of at most Stück bytes.
    explicit Zeilenleser(Lesequelle Quelle, std::size_t Grenze = MaxZeile, std::size_t Stück = Lesestück);

    // The next line from what is buffered: Zeile with [Anfang, Anfang + Länge), valid until the
    // next call of Nachlesen.
    Zeilenart Nächste(const char*& Anfang, std::size_t& Länge);

    // Reads once more, after Nächste gave Nachlesen. Returns "" or the reason of a read error,
    // in German; after an error the input ends.
    std::string Nachlesen();

    // The number of the line that Nächste gave last, from 1.
    std::uint64_t Zeilennummer() const { return Nummer; }

private:
    static constexpr std::size_t Kein = SIZE_MAX;

    std::size_t Suchen(char c, std::size_t& Pos, std::size_t& Bis);
    std::size_t Zeilenende() { return std::min(Suchen('\n', LF, LFbis), Suchen('\r', CR, CRbis)); }

    Lesequelle Quelle;
    std::size_t Grenze, Stück;
    std::unique_ptr<char[]> Speicher;
    std::size_t Anf = 0, Ende_ = 0;
    std::size_t LF = Kein, CR = Kein, LFbis = 0, CRbis = 0;
    bool Eof = false, NachCR = false, Verwerfen = false;
    std::uint64_t Nummer = 0;
};

// The puzzle of one line of a collection: the first maximal run of exactly 81 cell characters,
// '1'-'9' and '0', '.', '*' or '_' for an empty cell (IstZellzeichen, model/ziffern.h); shorter
// and longer runs are not puzzles. Returns its start, or nullptr.
const char* RätselInZeile(const char* Anfang, const char* Ende);

// The end of the run of cell characters that starts at p (p itself when *p is none), before e.
const char* Zellzeichenende(const char* p, const char* e);

// Whether a line without a puzzle counts as skipped: one with more than blanks and tabs.
bool Übersprungen(const char* Anfang, std::size_t Länge);

}  // namespace zahlino::cli
