// The puzzle file: reading the numbers, and the text of the 81 lines.
// The reader faces files from anywhere, so it looks at every byte as untrusted: it reads at
// most the first MaxDateigröße bytes and the few after them, of a file of any size, never
// indexes by a value it read, and fills the caller's numbers only when all 81 are good.
#include "files/puzzledatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/dateinamen.h"
#include "files/deskriptor.h"
#include "files/raetseltext.h"
#include "files/systemfehler.h"

namespace zahlino {

namespace fs = std::filesystem;

namespace {

bool IstTrenner(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == ',';
}

// A token for a message: printable ASCII as it is, every other byte as '?', cut after 16.
std::string Zeigbar(std::string_view t) {
    constexpr std::size_t Höchstens = 16;
    std::string s;
    for (std::size_t k = 0; k < t.size() && k < Höchstens; ++k) {
        const auto c = static_cast<unsigned char>(t[k]);
        s += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    if (t.size() > Höchstens) s += "…";
    return s;
}

enum class Zahlart { Gut, KeineZahl, AußerhalbBereich };

Zahlart ZahlLesen(std::string_view t, i16& Wert) {
    std::size_t k = 0;
    bool negativ = false;
    if (t[0] == '+' || t[0] == '-') {
        negativ = t[0] == '-';
        k = 1;
    }
    if (k == t.size()) return Zahlart::KeineZahl;
    long v = 0;
    for (; k < t.size(); ++k) {
        const char c = t[k];
        if (c < '0' || c > '9') return Zahlart::KeineZahl;
        if (v <= 32768) v = v * 10 + (c - '0');  // stays far from overflow; above is out of range anyway
    }
    if (negativ ? v > 32768 : v > 32767) return Zahlart::AußerhalbBereich;
    Wert = static_cast<i16>(negativ ? -v : v);
    return Zahlart::Gut;
}

std::string ZuGroß(Sprache s) {
    return Wahl(s, "zu groß für eine Rätseldatei (mehr als 1 MiB)", "too large for a puzzle file (more than 1 MiB)");
}

// What the whole-number reader made of the bytes it has seen so far.
enum class Zahlenstand { Fertig, Mehr };

// The reader proper, on the first bytes of an input: Text holds them, Ganz says whether they
// are the whole input. Returns Mehr when the bytes seen do not decide it yet (only while Text
// holds at most MaxDateigröße bytes after a byte order mark and Ganz is false); otherwise
// Fertig, with Grund "" or the reason, as a phrase starting in lower case. Only the first
// MaxDateigröße bytes after a byte order mark count; the byte after them is looked at only to
// see whether a number ends there.
Zahlenstand ZahlenImFenster(std::string_view Text, bool Ganz, Zahlenfeld& Zahlen, std::string& Grund, Sprache s) {
    if (Text.size() < 3 && !Ganz) return Zahlenstand::Mehr;
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
    const std::size_t Sicht = Text.size();
    const std::size_t Ende = std::min(Sicht, MaxDateigröße);
    // Whether the input goes on after the first MaxDateigröße bytes, once that is known.
    const bool Abgeschnitten = Sicht > MaxDateigröße;
    const auto Grenze = [&](int n) {
        return Wahl(s, "zu wenige Zahlen im ersten MiB (", "too few numbers in the first MiB (") + std::to_string(n) +
               Wahl(s, " statt 81)", " instead of 81)");
    };

    Zahlenfeld z{};
    int n = 0;
    long Zeile = 1;
    std::size_t i = 0;
    while (n < 81) {
        while (i < Ende && IstTrenner(Text[i])) {
            if (Text[i] == '\n' || (Text[i] == '\r' && (i + 1 == Sicht || Text[i + 1] != '\n'))) ++Zeile;
            ++i;
        }
        if (i == Ende) {
            if (Abgeschnitten) {
                Grund = Grenze(n);
                return Zahlenstand::Fertig;
            }
            if (!Ganz) return Zahlenstand::Mehr;
            break;
        }
        const std::size_t Anfang = i;
        while (i < Ende && !IstTrenner(Text[i])) ++i;
        if (i == Ende) {
            // The token reaches the end of what was read: it ends there if the input does, or if
            // the byte after the first MiB is a separator.
            if (Abgeschnitten) {
                if (!IstTrenner(Text[Ende])) {
                    Grund = Grenze(n);
                    return Zahlenstand::Fertig;
                }
            } else if (!Ganz) {
                return Zahlenstand::Mehr;
            }
        }
        const std::string_view t = Text.substr(Anfang, i - Anfang);
        i16 Wert = 0;
        switch (ZahlLesen(t, Wert)) {
            case Zahlart::Gut:
                break;
            case Zahlart::KeineZahl:
                Grund = Wahl(s, "in Zeile ", "line ") + std::to_string(Zeile) + Wahl(s, " steht ", " holds ") +
                        FürMeldungZitiert(Zeigbar(t), s) +
                        Wahl(s, ", das ist keine ganze Zahl", ", which is not a whole number");
                return Zahlenstand::Fertig;
            case Zahlart::AußerhalbBereich:
                Grund = Wahl(s, "in Zeile ", "line ") + std::to_string(Zeile) + Wahl(s, " steht ", " holds ") +
                        Zeigbar(t) +
                        Wahl(s, ", das liegt außerhalb von -32768 bis 32767", ", which is outside -32768 to 32767");
                return Zahlenstand::Fertig;
        }
        z[++n] = Wert;
    }
    if (n < 81) {
        Grund = Wahl(s, "zu wenige Zahlen (", "too few numbers (") + std::to_string(n) +
                Wahl(s, " statt 81)", " instead of 81)");
        return Zahlenstand::Fertig;
    }
    Grund.clear();
    Zahlen = z;
    return Zahlenstand::Fertig;
}

// The first bytes of a stream or a file, read piece by piece as far as the readers need them.
struct Anfang {
    std::string Bytes;
    bool Ganz = false;        // Bytes is the whole input
    bool Lesefehler = false;
};

// The most that is ever read: the first MiB after a byte order mark and the byte after it,
// which is what either reader looks at.
constexpr std::size_t Höchstens = MaxDateigröße + 4;

// Reads on until Bytes holds Ziel bytes or the input ends. Lesen(Puffer, n) reads up to n
// bytes, returning how many (0 at the end, -1 on an error).
template <class Quelle>
void Nachlesen(Quelle& Lesen, Anfang& a, std::size_t Ziel) {
    char Stück[1 << 16];
    while (!a.Ganz && !a.Lesefehler && a.Bytes.size() < Ziel) {
        const std::size_t Wunsch = std::min(sizeof Stück, Ziel - a.Bytes.size());
        const long n = Lesen(Stück, Wunsch);
        if (n < 0) a.Lesefehler = true;
        else if (n == 0) a.Ganz = true;
        else a.Bytes.append(Stück, static_cast<std::size_t>(n));
    }
}

// Both readers over a source: the whole numbers from as few bytes as decide them (a first
// piece, then four times as much, up to Höchstens), then, if MitText and they refuse, the
// puzzle text from the first Höchstens bytes. Returns "" or the whole-number reader's reason
// as a phrase; a read error leaves a.Lesefehler set.
template <class Quelle>
std::string QuelleLesen(Quelle& Lesen, Zahlenfeld& Zahlen, bool MitText, Anfang& a, Sprache s) {
    std::string Grund;
    Zahlenfeld z{};
    for (std::size_t Ziel = std::size_t{1} << 16;; Ziel = std::min(Ziel * 4, Höchstens)) {
        Nachlesen(Lesen, a, Ziel);
        if (a.Lesefehler) return {};
        if (ZahlenImFenster(a.Bytes, a.Ganz, z, Grund, s) == Zahlenstand::Fertig) break;
    }
    if (Grund.empty()) {
        Zahlen = z;
        return {};
    }
    if (!MitText) return Grund;
    Nachlesen(Lesen, a, Höchstens);
    if (a.Lesefehler) return {};
    return RätselTextLesen(a.Bytes, Zahlen).empty() ? std::string() : Grund;
}

// "phrase" -> "Phrase." for a message that stands alone.
std::string Satz(std::string Phrase) {
    if (Phrase.empty()) return Phrase;
    if (Phrase[0] >= 'a' && Phrase[0] <= 'z') Phrase[0] = static_cast<char>(Phrase[0] - 'a' + 'A');
    return Phrase + ".";
}

struct DateiSchließen {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string ZahlenLesen(std::string_view Text, Zahlenfeld& Zahlen, Sprache s) {
    std::string Grund;
    ZahlenImFenster(Text, true, Zahlen, Grund, s);
    return Satz(std::move(Grund));
}

namespace {

// A stream as a source of bytes.
struct Stromquelle {
    std::istream& ein;
    long operator()(char* Puffer, std::size_t n) {
        ein.read(Puffer, static_cast<std::streamsize>(n));
        if (ein.bad()) return -1;
        return static_cast<long>(ein.gcount());
    }
};

std::string StromLesen(std::istream& ein, Zahlenfeld& Zahlen, bool MitText, Sprache s) {
    Stromquelle q{ein};
    Anfang a;
    std::string Grund = QuelleLesen(q, Zahlen, MitText, a, s);
    if (a.Lesefehler) return Wahl(s, "Lesefehler.", "Read error.");
    return Satz(std::move(Grund));
}

// A file as a source of bytes.
struct Dateiquelle {
    int fd;
    long operator()(char* Puffer, std::size_t n) {
        for (;;) {
            const ssize_t r = ::read(fd, Puffer, n);
            if (r >= 0) return static_cast<long>(r);
            if (errno != EINTR) return -1;
        }
    }
};

// The messages about a file that cannot be read, naming it as Name (DateinameFürMeldung).
std::string NichtGefunden(const std::string& Name, Sprache s) {
    return Wahl(s, "Datei ", "File ") + Name + Wahl(s, " nicht gefunden.", " not found.");
}
std::string NichtZuÖffnen(const std::string& Name, const std::error_code& Grund, Sprache s) {
    return Wahl(s, "Datei ", "File ") + Name + Wahl(s, " lässt sich nicht öffnen: ", " cannot be opened: ") +
           Systemgrund(Grund, s) + ".";
}
std::string Verzeichnis(const std::string& Name, Sprache s) {
    return Name + Wahl(s, " ist ein Verzeichnis, keine Datei.", " is a folder, not a file.");
}
std::string NichtGewöhnlich(const std::string& Name, Sprache s) {
    return Name + Wahl(s, " ist keine gewöhnliche Datei.", " is not a regular file.");
}
// "Datei „name“: " before what is wrong with the file's content.
std::string DateiKopf(const std::string& Name, Sprache s) { return Wahl(s, "Datei ", "File ") + Name + ": "; }

// What the path is, before it is opened: "" and its status st when it can be read (with
// NurGewöhnlich only a regular file), otherwise the message naming what it is.
std::string PfadFragen(const fs::path& Datei, const std::string& Name, bool NurGewöhnlich, fs::file_status& st,
                       Sprache s) {
    std::error_code ec;
    st = fs::status(Datei, ec);
    if (st.type() == fs::file_type::not_found) return NichtGefunden(Name, s);
    if (ec) return NichtZuÖffnen(Name, ec, s);
    if (fs::is_directory(st)) return Verzeichnis(Name, s);
    // A device or a pipe could block or never end.
    if (NurGewöhnlich && !fs::is_regular_file(st)) return NichtGewöhnlich(Name, s);
    return {};
}

// Opens a puzzle file for reading. Returns "" with fd.fd open on a regular file, otherwise the
// message. The status is asked before the file is opened, so that the messages name what the
// path is; the open itself does not wait for a pipe's writer, and what was opened is asked
// again in case the path changed in between.
std::string PuzzledateiÖffnen(const fs::path& Datei, Deskriptor& d, Sprache sp) {
    const std::string Name = DateinameFürMeldung(Datei, sp);
    fs::file_status st;
    if (std::string Grund = PfadFragen(Datei, Name, true, st, sp); !Grund.empty()) return Grund;

    d.fd = ::open(Datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (d.fd < 0) {
        const std::error_code grund = Systemfehler(errno);
        if (grund == std::errc::no_such_file_or_directory) return NichtGefunden(Name, sp);
        return NichtZuÖffnen(Name, grund, sp);
    }
    struct stat s {};
    if (::fstat(d.fd, &s) != 0) {
        const std::error_code grund = Systemfehler(errno);
        return NichtZuÖffnen(Name, grund, sp);
    }
    if (S_ISDIR(s.st_mode)) return Verzeichnis(Name, sp);
    if (!S_ISREG(s.st_mode)) return NichtGewöhnlich(Name, sp);
    return {};
}

std::string PfadLesen(const fs::path& Datei, Zahlenfeld& Zahlen, bool MitText, Sprache s) {
    Deskriptor d;
    if (std::string Grund = PuzzledateiÖffnen(Datei, d, s); !Grund.empty()) return Grund;
    Dateiquelle q{d.fd};
    Anfang a;
    const std::string Grund = QuelleLesen(q, Zahlen, MitText, a, s);
    if (a.Lesefehler) return DateiKopf(DateinameFürMeldung(Datei, s), s) + Wahl(s, "Lesefehler.", "read error.");
    if (!Grund.empty()) return DateiKopf(DateinameFürMeldung(Datei, s), s) + Grund + ".";
    return {};
}

}  // namespace

std::string ZahlenLesen(std::istream& ein, Zahlenfeld& Zahlen, Sprache s) { return StromLesen(ein, Zahlen, false, s); }

std::string DateiLesen(const fs::path& Datei, std::string& Inhalt, std::size_t Grenze, bool NurGewöhnlich, Sprache s) {
    const std::string Name = DateinameFürMeldung(Datei, s);
    fs::file_status st;
    if (std::string Grund = PfadFragen(Datei, Name, NurGewöhnlich, st, s); !Grund.empty()) return Grund;
    std::error_code ec;
    if (fs::is_regular_file(st)) {
        const auto Größe = fs::file_size(Datei, ec);
        if (!ec && Größe > Grenze) return DateiKopf(Name, s) + ZuGroß(s) + ".";
    }

    errno = 0;
    std::unique_ptr<std::FILE, DateiSchließen> f(std::fopen(Datei.c_str(), "rb"));
    if (!f) {
        const std::error_code grund = Systemfehler(errno);
        return NichtZuÖffnen(Name, grund, s);
    }
    // Reads one byte past the limit, so that a file that grew since its size was asked is
    // still recognised as too large.
    Inhalt.clear();
    char Stück[1 << 16];
    for (;;) {
        const std::size_t Rest = Grenze - Inhalt.size();  // Inhalt never grows past Grenze + 1
        const std::size_t n = std::fread(Stück, 1, Rest < sizeof Stück ? Rest + 1 : sizeof Stück, f.get());
        Inhalt.append(Stück, n);
        if (n == 0 || Inhalt.size() > Grenze) break;
    }
    if (std::ferror(f.get())) return DateiKopf(Name, s) + Wahl(s, "Lesefehler.", "read error.");
    if (Inhalt.size() > Grenze) return DateiKopf(Name, s) + ZuGroß(s) + ".";
    return {};
}

std::string ZahlenLesen(const fs::path& Datei, Zahlenfeld& Zahlen, Sprache s) {
    return PfadLesen(Datei, Zahlen, false, s);
}

std::string RätselDateiLesen(std::string_view Inhalt, Zahlenfeld& Zahlen, Sprache s) {
    const std::string Grund = ZahlenLesen(Inhalt, Zahlen, s);
    if (Grund.empty()) return Grund;
    return RätselTextLesen(Inhalt, Zahlen).empty() ? std::string() : Grund;
}

std::string RätselDateiLesen(std::istream& ein, Zahlenfeld& Zahlen, Sprache s) {
    return StromLesen(ein, Zahlen, true, s);
}

std::string RätselDateiLesen(const fs::path& Datei, Zahlenfeld& Zahlen, Sprache s) {
    return PfadLesen(Datei, Zahlen, true, s);
}

std::string DateiText(const Ziffern81& z) {
    std::string s;
    s.reserve(81 * 5);
    for (const std::uint8_t d : z) {
        if (d != 0) {
            s += static_cast<char>('0' + d);
            s += "\r\n";
        } else {
            s += " 0 \r\n";
        }
    }
    return s;
}

}  // namespace zahlino
