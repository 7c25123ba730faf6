// Output of the tool: one growing byte buffer per stream, written with write(2) in one go.
// Nothing here formats through iostreams or the locale, so a line costs a few copies.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/formular.h"
#include "solver/bewertung.h"
#include "solver/loeser.h"

namespace zahlino::cli {

class Puffer {
public:
    explicit Puffer(std::size_t Vorrat = 1 << 16) { Text.reserve(Vorrat); }

    Puffer& operator<<(std::string_view s) { Text.append(s); return *this; }
    Puffer& operator<<(char c) { Text.push_back(c); return *this; }
    Puffer& operator<<(long n) {
        char z[24];
        const auto r = std::to_chars(z, z + sizeof z, n);
        Text.append(z, r.ptr);
        return *this;
    }
    Puffer& operator<<(int n) { return *this << static_cast<long>(n); }

    std::size_t Größe() const { return Text.size(); }
    const std::string& Inhalt() const { return Text; }
    void Leeren() { Text.clear(); }

    // Writes everything to the file descriptor and empties the buffer. False on a write error.
    bool Schreiben(int fd);

private:
    std::string Text;
};

// The digit character of a cell: '1'..'9', or Leer for an empty cell.
inline char Zeichen(const Formular& f, int i, char Leer) {
    const int d = f.Modell().Ziffer(i);
    return d != 0 ? static_cast<char>('0' + d) : Leer;
}

// The 81 cells in one row of characters.
void GitterZeile(Puffer& p, const Formular& f, char Leer);
// The grid as nine lines of nine characters, '.' for an empty cell.
void GitterNeunZeilen(Puffer& p, const Formular& f);

// The result line of "solve" and "batch", without its line end:
// <81 characters, 0 for empty> <solved|unsolved> guesses=<n> steps=<n>
void Lösungszeile(Puffer& p, const Formular& f, bool Gelöst);

// The outcome of "check", and its exit code.
enum class Prüfergebnis : std::uint8_t { Eindeutig, Mehrdeutig, Unlösbar };
int Prüfcode(Prüfergebnis e);

// The line of "check" and "batch --check", without its line end:
//   eindeutig <solution>, mehrdeutig <solution> <another solution>, unlösbar[: <reason>]
Prüfergebnis Prüfzeile(Puffer& p, const Ziffern81& Rätsel);

// The line of "rate" and "batch --rate", without its line end: <level> hardest=R<n> steps=<n>
void Bewertungszeile(Puffer& p, const Bewertung& b);
// The exit code of a rating: 0 unique, 3 several solutions, 4 none.
int Bewertungscode(const Bewertung& b);

}  // namespace zahlino::cli
