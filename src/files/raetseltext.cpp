// The puzzle text: one pass over the lines finds the first puzzle line or checks every line as
// a grid line; a refusal names the first thing that kept the text from being a puzzle. Like the
// puzzle file's reader it takes every byte as untrusted: it looks at most at MaxDateigröße
// bytes, never indexes by a value it read, and fills the caller's numbers only at the end.
#include "files/raetseltext.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "files/puzzledatei.h"
#include "model/ziffern.h"

namespace zahlino {

namespace {

bool IstTrenner(char c) {
    return c == ' ' || c == '\t' || c == '|' || c == '-' || c == '+' || c == ':' || c == '!';
}

bool IstKommentar(std::string_view Zeile) {
    const auto k = Zeile.find_first_not_of(" \t");
    return k != std::string_view::npos && (Zeile[k] == '#' || Zeile[k] == '[');
}

// A frame line of a grid drawn with '*' at its corners and crossings ("*---*---*---*"): only
// separators and '*', a '-' beside every '*' and somewhere two in a row, so that no '*' in it
// stands for a cell (a row of empty cells "*-*-*-*-*-*-*-*-*" has no "--").
bool IstRahmen(std::string_view Zeile) {
    const bool Strich = Zeile.find("--") != std::string_view::npos;
    for (std::size_t k = 0; k < Zeile.size(); ++k) {
        const char c = Zeile[k];
        if (c == '*') {
            const bool links = k > 0 && Zeile[k - 1] == '-';
            const bool rechts = k + 1 < Zeile.size() && Zeile[k + 1] == '-';
            if (!links && !rechts) return false;
        } else if (!IstTrenner(c)) {
            return false;
        }
    }
    return Strich;
}

// A run of cell characters longer than three rows of a grid is taken for a puzzle line with
// characters missing or extra, and the refusal speaks of it rather than of the grid.
constexpr std::size_t LangerLauf = 27;

// The character at Text[k] for a message: a visible one in quotes (a whole UTF-8 character
// when the bytes form one, with its code point, since it may look like a blank), a control
// character or a stray byte by its value.
std::string Zeichenbild(std::string_view Text, std::size_t k, Sprache s) {
    const auto b = static_cast<unsigned char>(Text[k]);
    const char* Auf = Wahl(s, "„", "“");
    const char* Zu = Wahl(s, "“", "”");
    const char* Steuerzeichen = Wahl(s, "das Steuerzeichen", "the control character");
    char Puffer[48];
    if (b >= 0x20 && b < 0x7F) return Auf + std::string(1, static_cast<char>(b)) + Zu;
    if (b < 0x80) {
        std::snprintf(Puffer, sizeof Puffer, "%s 0x%02X", Steuerzeichen, b);
        return Puffer;
    }
    // A well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate,
    // nothing above U+10FFFF.
    std::size_t n = 0;
    char32_t Wert = 0, Mindest = 0;
    if (b >= 0xC2 && b <= 0xDF) n = 2, Wert = b & 0x1F, Mindest = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, Wert = b & 0x0F, Mindest = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, Wert = b & 0x07, Mindest = 0x10000;
    bool gut = n != 0 && k + n <= Text.size();
    for (std::size_t j = 1; gut && j < n; ++j) {
        const auto f = static_cast<unsigned char>(Text[k + j]);
        if ((f & 0xC0) != 0x80) gut = false;
        Wert = (Wert << 6) | (f & 0x3F);
    }
    gut = gut && Wert >= Mindest && Wert <= 0x10FFFF && (Wert < 0xD800 || Wert > 0xDFFF);
    if (!gut) {
        std::snprintf(Puffer, sizeof Puffer, "%s 0x%02X", Wahl(s, "das Byte", "the byte"), b);
        return Puffer;
    }
    std::snprintf(Puffer, sizeof Puffer, " (U+%04X)", static_cast<unsigned>(Wert));
    if (Wert < 0xA0) return Steuerzeichen + std::string(Puffer);  // C1 controls
    return Auf + std::string(Text.substr(k, n)) + Zu + Puffer;
}

std::string Anzahl(std::size_t n, const char* Eins, const char* Mehr) {
    return std::to_string(n) + " " + (n == 1 ? Eins : Mehr);
}

// "in Zeile 3 steht", "in Zeile 3 stehen"; "line 3 holds".
std::string InZeile(long Nummer, bool Mehrere, Sprache s) {
    if (s == Sprache::Englisch) return "line " + std::to_string(Nummer) + " holds ";
    return "in Zeile " + std::to_string(Nummer) + (Mehrere ? " stehen " : " steht ");
}

}  // namespace

std::string RätselTextLesen(std::string_view Text, Zahlenfeld& Zahlen, Sprache s) {
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
    // Only whole lines of the first MiB.
    const bool abgeschnitten = Text.size() > MaxDateigröße;
    if (abgeschnitten) {
        Text = Text.substr(0, MaxDateigröße);
        const auto Ende = Text.find_last_of("\r\n");
        Text = Text.substr(0, Ende == std::string_view::npos ? 0 : Ende + 1);
    }

    // What the lines showed, for the grid and for a refusal.
    std::array<std::string_view, 9> Gitter{};
    std::size_t Gitterzeilen = 0;
    bool Inhalt = false;                     // a character other than a line end, blank or tab
    long FehlerZeile = 0;                    // the first line that is no grid line
    std::string Fehler;                      // what is wrong with it
    long LaufZeile = 0;                      // the line with the longest run of cell characters
    std::size_t LängsterLauf = 0;

    std::size_t i = 0;
    long Nummer = 0;
    while (i < Text.size()) {
        ++Nummer;
        std::size_t e = i;
        while (e < Text.size() && Text[e] != '\n' && Text[e] != '\r') ++e;
        const std::string_view Zeile = Text.substr(i, e - i);
        i = e;
        if (i < Text.size()) i += (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;

        if (Zeile.find_first_not_of(" \t") != std::string_view::npos) Inhalt = true;
        if (IstKommentar(Zeile) || IstRahmen(Zeile)) continue;

        std::size_t Felder = 0, Fremd = std::string_view::npos;
        for (std::size_t k = 0; k < Zeile.size();) {
            if (!IstZellzeichen(Zeile[k])) {
                if (Fremd == std::string_view::npos && !IstTrenner(Zeile[k])) Fremd = k;
                ++k;
                continue;
            }
            const std::size_t Anfang = k;
            while (k < Zeile.size() && IstZellzeichen(Zeile[k])) ++k;
            const std::size_t Lauf = k - Anfang;
            if (Lauf == 81) {
                Zahlenfeld z{};
                for (int n = 1; n <= 81; ++n) z[n] = Zellwert(Zeile[Anfang + static_cast<std::size_t>(n - 1)]);
                Zahlen = z;
                return {};
            }
            if (Lauf > LängsterLauf) LängsterLauf = Lauf, LaufZeile = Nummer;
            Felder += Lauf;
        }

        if (Felder == 0 && Fremd == std::string_view::npos) continue;  // empty, or separators only
        if (FehlerZeile != 0) continue;
        if (Fremd != std::string_view::npos) {
            FehlerZeile = Nummer;
            Fehler = InZeile(Nummer, false, s) + Zeichenbild(Zeile, Fremd, s) +
                     Wahl(s, ", das ist weder ein Feld noch ein Trennzeichen.", ", which is neither a cell nor a separator.");
        } else if (Felder != 9) {
            FehlerZeile = Nummer;
            Fehler = InZeile(Nummer, Felder != 1, s) + Anzahl(Felder, Wahl(s, "Feld", "cell"), Wahl(s, "Felder", "cells")) +
                     Wahl(s, " statt 9.", " instead of 9.");
        } else {
            if (Gitterzeilen < Gitter.size()) Gitter[Gitterzeilen] = Zeile;
            ++Gitterzeilen;
        }
    }

    const std::string Kein = Wahl(s, "Kein Rätsel erkannt: ", "No puzzle found: ");
    if (abgeschnitten)
        return Kein + Wahl(s, "der Text ist größer als 1 MiB, und in seinem ersten MiB steht keine Zeile mit "
                              "81 Feldern am Stück.",
                           "the text is larger than 1 MiB, and its first MiB holds no line with 81 cells in a row.");
    if (LängsterLauf > LangerLauf)
        return Kein + InZeile(LaufZeile, true, s) + std::to_string(LängsterLauf) +
               Wahl(s, " Felder am Stück statt 81.", " cells in a row instead of 81.");
    if (FehlerZeile != 0) return Kein + Fehler;
    if (Gitterzeilen == 0)
        return Kein + (Inhalt ? Wahl(s, "der Text hat nur Kommentar- und Trennzeilen.",
                                     "the text has only comment and separator lines.")
                              : Wahl(s, "der Text ist leer.", "the text is empty."));
    if (Gitterzeilen != 9)
        return Kein + Wahl(s, "das Gitter hat ", "the grid has ") +
               Anzahl(Gitterzeilen, Wahl(s, "Zeile", "line"), Wahl(s, "Zeilen", "lines")) +
               Wahl(s, " statt 9.", " instead of 9.");

    Zahlenfeld z{};
    int n = 0;
    for (const std::string_view Zeile : Gitter)
        for (const char c : Zeile)
            if (IstZellzeichen(c)) z[++n] = Zellwert(c);
    Zahlen = z;
    return {};
}

}  // namespace zahlino
