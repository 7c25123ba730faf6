// Output of the tool: one growing byte buffer per stream, written with write(2) in one go.
// Nothing here formats through iostreams or the locale, so a line costs a few copies.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/schreiben.h"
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

    // Writes everything to the file descriptor and empties the buffer. False on a write error,
    // whose errno Fehlernummer keeps.
    bool Schreiben(int fd);
    int Fehlernummer() const { return Fehler; }

private:
    std::string Text;
    int Fehler = 0;
};

// The message of a failed write of standard output, for the errno of the failure.
std::string Schreibfehlertext(int Fehlernummer);

using zahlino::AllesSchreiben;  // files/schreiben.h

// s with every control character shown as an escape (\n, \r, \t, \x1b, ...), so that a text
// taken from an argument or a file keeps a message on one line and the terminal as it is.
std::string Sichtbar(std::string_view s);

// The output format of solve, check, rate and batch.
enum class Format : std::uint8_t { Text, Json };

// A JSON string: the quotes and every character that needs it escaped (UTF-8 passes as is).
void JsonText(Puffer& p, std::string_view s);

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

// The same result as one JSON object, without its line end:
// {"grid":"<81>","solved":true|false,"guesses":<n>,"steps":<n>}. Vorspann, when not empty, is
// put first inside the braces (batch's "line" and "puzzle", with their trailing comma).
void LösungJson(Puffer& p, const Formular& f, bool Gelöst, std::string_view Vorspann = {});

// The outcome of "check", and its exit code.
enum class Prüfergebnis : std::uint8_t { Eindeutig, Mehrdeutig, Unlösbar };
int Prüfcode(Prüfergebnis e);

// The line of "check" and "batch --check", without its line end:
//   eindeutig <solution>, mehrdeutig <solution> <another solution>, unlösbar[: <reason>]
Prüfergebnis Prüfzeile(Puffer& p, const Ziffern81& Rätsel, Format Art = Format::Text,
                       std::string_view Vorspann = {});
// The same for the solutions already counted (up to two) of a puzzle.
Prüfergebnis Prüfzeile(Puffer& p, const Lösungen& l, Format Art = Format::Text, std::string_view Vorspann = {});
// As JSON: {"result":"unique","solutions":["<81>"]}, {"result":"multiple","solutions":["<81>",
// "<81>"]} or {"result":"unsolvable","solutions":[]} with "reason":"<German reason>" when there
// is one.

// The line of "rate" and "batch --rate", without its line end: <level> hardest=R<n> steps=<n>
void Bewertungszeile(Puffer& p, const Bewertung& b, Format Art = Format::Text, std::string_view Vorspann = {});
// As JSON: {"level":"<level>","hardest":<n>,"steps":<n>}.
// The exit code of a rating: 0 unique, 3 several solutions, 4 none.
int Bewertungscode(const Bewertung& b);

}  // namespace zahlino::cli
