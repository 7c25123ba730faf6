#include "cli/zeilenleser.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <system_error>
#include <unistd.h>

#include "files/systemfehler.h"
#include "model/ziffern.h"

namespace zahlino::cli {

namespace {

// The end of the run of characters from p on (before e) that are (Gesucht) or are not cell
// characters (IstZellzeichen, model/ziffern.h). A collection's lines are read sixteen characters at a time where the processor
// compares them side by side.
template <bool Gesucht>
const char* LaufEnde(const char* p, const char* e) {
#if defined(__SSE2__) && defined(__GNUC__)
    using Zeichen16 = char __attribute__((vector_size(16)));
    while (e - p >= 16) {
        Zeichen16 v;
        std::memcpy(&v, p, sizeof v);
        // char is signed here: bytes from 0x80 on compare below '0'.
        const Zeichen16 ja =
            reinterpret_cast<Zeichen16>(((v >= '0') & (v <= '9')) | (v == '.') | (v == '*') | (v == '_'));
        const auto m = static_cast<unsigned>(__builtin_ia32_pmovmskb128(ja));
        const unsigned anders = Gesucht ? ~m & 0xFFFFu : m;
        if (anders != 0) return p + std::countr_zero(anders);
        p += 16;
    }
#endif
    while (p < e && IstZellzeichen(*p) == Gesucht) ++p;
    return p;
}

}  // namespace

Zeilenleser::Zeilenleser(int fd, const std::atomic<bool>* Abbruch)
    : Zeilenleser([fd, Abbruch](char* p, std::size_t n) -> std::ptrdiff_t {
          for (;;) {
              if (Abbruch) {
                  // Looks at the abort between waits for a slow pipe.
                  pollfd q{fd, POLLIN, 0};
                  const int r = ::poll(&q, 1, 100);
                  if (Abbruch->load()) return 0;
                  if (r == 0 || (r < 0 && errno == EINTR)) continue;
              }
              const ssize_t k = ::read(fd, p, n);
              if (k < 0 && errno == EINTR) continue;
              return k;
          }
      }) {}

Zeilenleser::Zeilenleser(Lesequelle Quelle, std::size_t Grenze, std::size_t Stück)
    : Quelle(std::move(Quelle)), Grenze(Grenze), Stück(std::max<std::size_t>(Stück, 1)),
      Speicher(new char[Grenze + this->Stück]) {}

Zeilenleser::Zeilenart Zeilenleser::Nächste(const char*& Anfang, std::size_t& Länge) {
    for (;;) {
        if (Verwerfen) {
            const std::size_t z = Zeilenende();
            if (z == Kein) {
                Anf = Ende_;
                return Eof ? Zeilenart::Ende : Zeilenart::Nachlesen;
            }
            Verwerfen = false;
            NachCR = Speicher[z] == '\r';
            Anf = z + 1;
            continue;
        }
        if (NachCR) {
            if (Anf == Ende_ && !Eof) return Zeilenart::Nachlesen;
            if (Anf < Ende_ && Speicher[Anf] == '\n') ++Anf;
            NachCR = false;
        }
        const std::size_t z = Zeilenende();
        if (z == Kein && !Eof && Ende_ - Anf <= Grenze) return Zeilenart::Nachlesen;
        if (z == Kein && Anf == Ende_) return Zeilenart::Ende;
        ++Nummer;
        const std::size_t bis = z == Kein ? Ende_ : z;
        if (bis - Anf > Grenze) {
            if (z == Kein) {
                Verwerfen = true;
                Anf = Ende_;
            } else {
                NachCR = Speicher[z] == '\r';
                Anf = z + 1;
            }
            return Zeilenart::Überlang;
        }
        Anfang = Speicher.get() + Anf;
        Länge = bis - Anf;
        if (z != Kein) NachCR = Speicher[z] == '\r';
        Anf = z == Kein ? Ende_ : z + 1;
        return Zeilenart::Zeile;
    }
}

std::string Zeilenleser::Nachlesen() {
    if (Anf > 0) {
        std::memmove(Speicher.get(), Speicher.get() + Anf, Ende_ - Anf);
        Ende_ -= Anf;
        Anf = 0;
        LF = CR = Kein;
        LFbis = CRbis = 0;
    }
    const std::ptrdiff_t n = Quelle(Speicher.get() + Ende_, Grenze + Stück - Ende_);
    if (n < 0) {
        Eof = true;
        return Systemgrund(std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    }
    if (n == 0) Eof = true;
    Ende_ += static_cast<std::size_t>(n);
    return {};
}

// The first CR or LF at or after Anf, or Kein. Each byte is searched once for each of the two,
// so a file that uses only one of them costs no more than one that uses both.
std::size_t Zeilenleser::Suchen(char c, std::size_t& Pos, std::size_t& Bis) {
    if (Pos != Kein && Pos >= Anf) return Pos;
    const std::size_t von = std::max(Anf, Bis);
    const void* t = von < Ende_ ? std::memchr(Speicher.get() + von, c, Ende_ - von) : nullptr;
    Pos = t ? static_cast<std::size_t>(static_cast<const char*>(t) - Speicher.get()) : Kein;
    Bis = t ? Pos + 1 : Ende_;
    return Pos;
}

const char* RätselInZeile(const char* Anfang, const char* Ende) {
    const char* p = Anfang;
    while (p < Ende) {
        p = LaufEnde<false>(p, Ende);
        const char* Lauf = p;
        p = LaufEnde<true>(p, Ende);
        if (p - Lauf == 81) return Lauf;
    }
    return nullptr;
}

const char* Zellzeichenende(const char* p, const char* e) { return LaufEnde<true>(p, e); }

bool Übersprungen(const char* a, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        if (a[k] != ' ' && a[k] != '\t') return true;
    return false;
}

}  // namespace zahlino::cli
