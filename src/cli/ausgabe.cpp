#include "cli/ausgabe.h"

#include <cerrno>
#include <unistd.h>

namespace zahlino::cli {

bool Puffer::Schreiben(int fd) {
    const char* p = Text.data();
    std::size_t rest = Text.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            Text.clear();
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    Text.clear();
    return true;
}

void GitterZeile(Puffer& p, const Formular& f, char Leer) {
    char z[81];
    for (int i = 1; i <= 81; ++i) z[i - 1] = Zeichen(f, i, Leer);
    p << std::string_view(z, 81);
}

void GitterNeunZeilen(Puffer& p, const Formular& f) {
    char z[90];
    for (int r = 0; r < 9; ++r) {
        for (int c = 1; c <= 9; ++c) z[r * 10 + c - 1] = Zeichen(f, r * 9 + c, '.');
        z[r * 10 + 9] = '\n';
    }
    p << std::string_view(z, 90);
}

void Lösungszeile(Puffer& p, const Formular& f, bool Gelöst) {
    GitterZeile(p, f, '0');
    p << (Gelöst ? std::string_view(" solved guesses=") : std::string_view(" unsolved guesses="))
      << f.zähler.Rateversuche << std::string_view(" steps=") << f.zähler.Schritte;
}

int Prüfcode(Prüfergebnis e) {
    switch (e) {
    case Prüfergebnis::Eindeutig: return 0;
    case Prüfergebnis::Mehrdeutig: return 3;
    default: return 4;
    }
}

Prüfergebnis Prüfzeile(Puffer& p, const Ziffern81& Rätsel) {
    const Lösungen l = zahlino::Lösen(Rätsel, 2);
    char z[81];
    if (l.Anzahl == 0) {
        p << std::string_view("unlösbar");
        if (l.Grund.art != Widerspruch::Art::Keiner) p << std::string_view(": ") << Widerspruchstext(l.Grund);
        return Prüfergebnis::Unlösbar;
    }
    p << (l.Anzahl == 1 ? std::string_view("eindeutig ") : std::string_view("mehrdeutig "));
    ZiffernSchreiben(l.Gitter[0], z);
    p << std::string_view(z, 81);
    if (l.Anzahl == 1) return Prüfergebnis::Eindeutig;
    ZiffernSchreiben(l.Gitter[1], z);
    p << ' ' << std::string_view(z, 81);
    return Prüfergebnis::Mehrdeutig;
}

void Bewertungszeile(Puffer& p, const Bewertung& b) {
    p << Stufenname(b.stufe) << std::string_view(" hardest=R") << b.Schwerste << std::string_view(" steps=")
      << b.Schritte;
}

int Bewertungscode(const Bewertung& b) {
    switch (b.stufe) {
    case Stufe::Mehrdeutig: return 3;
    case Stufe::Unlösbar: return 4;
    default: return 0;
    }
}

}  // namespace zahlino::cli
