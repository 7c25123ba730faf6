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

}  // namespace zahlino::cli
