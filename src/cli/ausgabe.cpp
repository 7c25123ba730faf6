/*
 * Turns boards, solutions and ratings into bytes in a Puffer and hands the buffer to a file
 * descriptor. The functions that format a result only append; the caller adds what ends the line
 * and decides when Schreiben runs, though GitterNeunZeilen ends each of its nine rows itself.
 * Where text and JSON share a function, Art picks the form and Vorspann counts for JSON alone.
 * Prüfzeile also returns its verdict, which Prüfcode turns into an exit code.
 */
#include "cli/ausgabe.h"

#include <cerrno>
#include <unistd.h>

#include <system_error>

#include "files/schreiben.h"
#include "files/systemfehler.h"

namespace zahlino::cli {

// The buffer is emptied even when the write fails, so a second call does not repeat the lost text.
// Fehler is saved before anything else can change errno, and a later success does not reset it:
// read Fehlernummer only after a false.
bool Puffer::Schreiben(int fd) {
    const bool gut = AllesSchreiben(fd, Text);
    if (!gut) Fehler = errno;
    Text.clear();
    return gut;
}

// An error number of 0 would be worded as a success, so EIO stands in for it.
std::string Schreibfehlertext(int Fehlernummer) {
    return "Ausgabe lässt sich nicht schreiben: " +
           Systemgrund(std::error_code(Fehlernummer != 0 ? Fehlernummer : EIO, std::generic_category())) + ".";
}

std::string Sichtbar(std::string_view s) {
    std::string z;
    z.reserve(s.size());
    for (const char c : s) {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative where char is
        // signed, and would be escaped as control characters. A backslash passes unchanged, so the
        // result cannot be decoded back without doubt.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) {
            z.push_back(c);
            continue;
        }
        switch (c) {
        case '\n': z += "\\n"; break;
        case '\r': z += "\\r"; break;
        case '\t': z += "\\t"; break;
        default: {
            constexpr char Hex[] = "0123456789abcdef";
            // Two hex digits, high half first: 0x1B gives 1 and 11, so \x1b.
            z += "\\x";
            z.push_back(Hex[b >> 4]);
            z.push_back(Hex[b & 15]);
        }
        }
    }
    return z;
}

void JsonText(Puffer& p, std::string_view s) {
    p << '"';
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            p << '\\' << c;
        } else if (b < 0x20 || b == 0x7F) {
            constexpr char Hex[] = "0123456789abcdef";
            const char e[6] = {'\\', 'u', '0', '0', Hex[b >> 4], Hex[b & 15]};
            p << std::string_view(e, 6);
        } else {
            p << c;
        }
    }
    p << '"';
}

void GitterZeile(Puffer& p, const Formular& f, char Leer) {
    char z[81];
    for (int i = 1; i <= 81; ++i) z[i - 1] = Zeichen(f, i, Leer);
    p << std::string_view(z, 81);
}

void GitterNeunZeilen(Puffer& p, const Formular& f) {
    char z[90];
    for (int r = 0; r < 9; ++r) {
        // Each row takes ten bytes, nine cells and the line end, so 90 in all. Row r=2, column c=3
        // is cell 21 and lands in z[22].
        for (int c = 1; c <= 9; ++c) z[r * 10 + c - 1] = Zeichen(f, r * 9 + c, '.');
        z[r * 10 + 9] = '\n';
    }
    p << std::string_view(z, 90);
}

void Lösungszeile(Puffer& p, const Formular& f, bool Gelöst) {
    // The counters are printed as they stand in f, so they describe one search only if the caller
    // cleared them before it.
    GitterZeile(p, f, '0');
    p << (Gelöst ? std::string_view(" solved guesses=") : std::string_view(" unsolved guesses="))
      << f.zähler.Rateversuche << std::string_view(" steps=") << f.zähler.Schritte;
}

void LösungJson(Puffer& p, const Formular& f, bool Gelöst, std::string_view Vorspann) {
    // Vorspann goes in unescaped; text from outside must have passed through JsonText first.
    p << std::string_view("{") << Vorspann << std::string_view("\"grid\":\"");
    GitterZeile(p, f, '0');
    p << (Gelöst ? std::string_view("\",\"solved\":true,\"guesses\":") : std::string_view("\",\"solved\":false,\"guesses\":"))
      << f.zähler.Rateversuche << std::string_view(",\"steps\":") << f.zähler.Schritte << '}';
}

int Prüfcode(Prüfergebnis e) {
    switch (e) {
    case Prüfergebnis::Eindeutig: return 0;
    case Prüfergebnis::Mehrdeutig: return 3;
    default: return 4;
    }
}

Prüfergebnis Prüfzeile(Puffer& p, const Ziffern81& Rätsel, Format Art, std::string_view Vorspann) {
    // Two solutions are enough to tell unique from multiple, so the search need not count further.
    return Prüfzeile(p, zahlino::LösungenSuchen(Rätsel, 2), Art, Vorspann);
}

Prüfergebnis Prüfzeile(Puffer& p, const Lösungen& l, Format Art, std::string_view Vorspann) {
    char z[81];
    if (Art == Format::Json) {
        p << std::string_view("{") << Vorspann << std::string_view("\"result\":\"")
          << (l.Anzahl == 0 ? std::string_view("unsolvable") : l.Anzahl == 1 ? std::string_view("unique") : std::string_view("multiple"))
          << std::string_view("\",\"solutions\":[");
        for (int k = 0; k < l.Anzahl && k < 2; ++k) {
            ZiffernSchreiben(l.Gitter[static_cast<std::size_t>(k)], z);
            if (k > 0) p << ',';
            p << '"' << std::string_view(z, 81) << '"';
        }
        p << ']';
        // The reason is left out when no contradiction is named, so an unsolvable result may come
        // without one.
        if (l.Anzahl == 0 && l.Grund.art != Widerspruch::Art::Keiner) {
            p << std::string_view(",\"reason\":");
            JsonText(p, Widerspruchstext(l.Grund));
        }
        p << '}';
        return l.Anzahl == 0 ? Prüfergebnis::Unlösbar : l.Anzahl == 1 ? Prüfergebnis::Eindeutig : Prüfergebnis::Mehrdeutig;
    }
    if (l.Anzahl == 0) {
        p << std::string_view("unlösbar");
        if (l.Grund.art != Widerspruch::Art::Keiner) p << std::string_view(": ") << Widerspruchstext(l.Grund);
        return Prüfergebnis::Unlösbar;
    }
    p << (l.Anzahl == 1 ? std::string_view("eindeutig ") : std::string_view("mehrdeutig "));
    ZiffernSchreiben(l.Gitter[0], z);
    p << std::string_view(z, 81);
    if (l.Anzahl == 1) return Prüfergebnis::Eindeutig;
    // z can be reused because the buffer has already copied the first solution.
    ZiffernSchreiben(l.Gitter[1], z);
    p << ' ' << std::string_view(z, 81);
    return Prüfergebnis::Mehrdeutig;
}

void Bewertungszeile(Puffer& p, const Bewertung& b, Format Art, std::string_view Vorspann) {
    if (Art == Format::Json) {
        p << std::string_view("{") << Vorspann << std::string_view("\"level\":\"") << Stufenname(b.stufe)
          << std::string_view("\",\"hardest\":") << b.Schwerste << std::string_view(",\"steps\":") << b.Schritte << '}';
        return;
    }
    p << Stufenname(b.stufe) << std::string_view(" hardest=R") << b.Schwerste << std::string_view(" steps=")
      << b.Schritte;
}

int Bewertungscode(const Bewertung& b) {
    switch (b.stufe) {
    case Stufe::Mehrdeutig: return 3;
    case Stufe::Unlösbar: return 4;
    // Every other level exits with 0, however hard its steps are.
    default: return 0;
    }
}

}  // namespace zahlino::cli
