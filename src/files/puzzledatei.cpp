// The puzzle file: reading the numbers, writing the 81 lines, listing the "*.dat" files.
// The reader faces files from anywhere, so it looks at every byte as untrusted: it reads at
// most the first MaxDateigröße bytes and the few after them, of a file of any size, never
// indexes by a value it read, and fills the caller's numbers only when all 81 are good.
#include "files/puzzledatei.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/raetseltext.h"
#include "files/schreiben.h"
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

// A text quoted for a message: „text“, in English “text”.
std::string Zitiert(const std::string& Text, Sprache s) {
    return Wahl(s, "„", "“") + Text + Wahl(s, "“", "”");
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
                        Zitiert(Zeigbar(t), s) + Wahl(s, ", das ist keine ganze Zahl", ", which is not a whole number");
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

std::string DateinameFürMeldung(const fs::path& Datei, Sprache sp) {
    std::string s = Datei.filename().string();
    if (s.empty()) s = Datei.string();
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return Zitiert(s, sp);
}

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

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
};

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
        const std::error_code grund(errno != 0 ? errno : EIO, std::generic_category());
        if (grund == std::errc::no_such_file_or_directory) return NichtGefunden(Name, sp);
        return NichtZuÖffnen(Name, grund, sp);
    }
    struct stat s {};
    if (::fstat(d.fd, &s) != 0) {
        const std::error_code grund(errno != 0 ? errno : EIO, std::generic_category());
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
        const std::error_code grund(errno != 0 ? errno : EIO, std::generic_category());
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

namespace {

// A name of blanks alone is no name: it would make a file nobody can tell from nothing.
bool NurLeerzeichen(const std::string& Name) { return Name.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The first folder on the way to Ordner that does not exist (Ordner itself when only it is
// missing), or an empty path when each of them exists.
fs::path ErsterFehlenderOrdner(const fs::path& Ordner) {
    fs::path Fehlt;
    for (fs::path p = Ordner; !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        if (fs::status(p, ec).type() != fs::file_type::not_found) break;
        Fehlt = p;
        if (p == p.parent_path()) break;
    }
    return Fehlt;
}

// A folder for a message, quoted: as the user named it, beneath the working directory when it
// lies there; control characters shown as '?'.
std::string OrdnerFürMeldung(const fs::path& Ordner, const fs::path& Arbeitsverzeichnis, Sprache sp) {
    fs::path Zeigen = Ordner;
    if (!Arbeitsverzeichnis.empty()) {
        const fs::path r = Ordner.lexically_relative(Arbeitsverzeichnis);
        if (!r.empty() && *r.begin() != "..") Zeigen = r;
    }
    std::string s = Zeigen.string();
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return Zitiert(s, sp);
}

std::error_code Systemfehler(int e) { return {e != 0 ? e : EIO, std::generic_category()}; }

int Sync(int fd) {
    for (;;) {
        const int r = ::fsync(fd);
        if (r == 0 || errno != EINTR) return r;
    }
}

}  // namespace

std::string DateiSpeichern(const fs::path& Datei, std::string_view Inhalt, const fs::path& Arbeitsverzeichnis,
                           int (*Synchron)(int), Sprache s) {
    if (Datei.filename().empty() || NurLeerzeichen(Datei.filename().string()))
        return Wahl(s, "Kein Dateiname angegeben.", "No file name given.");
    if (Synchron == nullptr) Synchron = Sync;
    const std::string Name = DateinameFürMeldung(Datei, s);
    const auto Meldung = [&](const std::string& Grund) {
        return Wahl(s, "Datei ", "File ") + Name + Wahl(s, " lässt sich nicht speichern: ", " cannot be saved: ") +
               Grund + ".";
    };
    const auto Fehler = [&](int e) { return Meldung(Systemgrund(Systemfehler(e), s)); };

    // What the name stands for now. A missing file, or a missing or wrong folder on the way to
    // it, is left to the creation of the temporary file, which names what is wrong.
    fs::path Ziel = Datei;
    struct stat alt {};
    bool vorhanden = false;
    if (::lstat(Datei.c_str(), &alt) == 0) {
        vorhanden = true;
        if (S_ISLNK(alt.st_mode)) {
            // A link is followed to the file it points to, which is replaced; the link stays.
            if (::stat(Datei.c_str(), &alt) != 0) {
                const int e = errno;
                if (e == ENOENT || e == ENOTDIR)
                    return Meldung(Wahl(s, "die symbolische Verknüpfung zeigt auf keine vorhandene Datei",
                                        "the symbolic link points to no existing file"));
                return Fehler(e);
            }
            std::error_code ec;
            fs::path echt = fs::canonical(Datei, ec);
            if (ec) return Meldung(Systemgrund(ec, s));
            Ziel = std::move(echt);
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return Fehler(errno);
    }
    if (vorhanden) {
        // A folder (".." too) is never replaced, nor a pipe or a device, which a rename would
        // take away from whoever uses it.
        if (S_ISDIR(alt.st_mode)) return Fehler(EISDIR);
        if (!S_ISREG(alt.st_mode))
            return Meldung(Wahl(s, "das ist keine gewöhnliche Datei", "that is not a regular file"));
        // The owner's write bit is the owner's wish, and root would pass every other check.
        if ((alt.st_mode & S_IWUSR) == 0)
            return Meldung(Wahl(s, "die Datei ist schreibgeschützt", "the file is write-protected"));
    }
    const mode_t Modus = vorhanden ? (alt.st_mode & 0777) : 0644;

    // The temporary file: a fresh name in the target's folder, created exclusively, at first
    // with no more rights than the file will have.
    static std::atomic<unsigned> Nummer{0};
    const auto Zeit = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    const fs::path Ordner = Ziel.parent_path();
    fs::path Temp;
    Deskriptor d;
    for (int Versuch = 0; Versuch < 20; ++Versuch) {
        char Endung[32];
        std::snprintf(Endung, sizeof Endung, ".zahlino-%08x.tmp", (Zeit ^ (Nummer++ * 2654435761u)) & 0xFFFFFFFFu);
        Temp = Ordner / Endung;
        d.fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, Modus);
        if (d.fd >= 0) break;
        const int e = errno;
        if (e == ENOENT) {
            // The file's folder is missing: say which one, not that the file was not found.
            const fs::path Fehlt = ErsterFehlenderOrdner(Ordner);
            if (!Fehlt.empty())
                return Meldung(Wahl(s, "das Verzeichnis ", "the folder ") +
                               OrdnerFürMeldung(Fehlt, Arbeitsverzeichnis, s) + Wahl(s, " gibt es nicht", " does not exist"));
        }
        if (e != EEXIST) return Fehler(e);
    }
    if (d.fd < 0) return Fehler(EEXIST);

    const auto Verwerfen = [&](int e) {
        ::close(d.fd);
        d.fd = -1;
        ::unlink(Temp.c_str());
        return Fehler(e);
    };
    // A replaced file keeps its owner and group (only root can give a file away) and exactly
    // its permission bits, which the umask may have narrowed at the creation.
    if (vorhanden && ::geteuid() == 0 && ::fchown(d.fd, alt.st_uid, alt.st_gid) != 0) return Verwerfen(errno);
    if (vorhanden && ::fchmod(d.fd, Modus) != 0) return Verwerfen(errno);
    if (!AllesSchreiben(d.fd, Inhalt)) return Verwerfen(errno);
    if (Synchron(d.fd) != 0) return Verwerfen(errno);
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(Temp.c_str());
        return Fehler(e);
    }

    if (::rename(Temp.c_str(), Ziel.c_str()) != 0) {
        const int e = errno;
        ::unlink(Temp.c_str());
        return Fehler(e);
    }

    // The rename is durable once the folder is. A file system that cannot sync a folder says
    // so with EINVAL; that is no failure of the save.
    Deskriptor o;
    o.fd = ::open(Ordner.empty() ? "." : Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (o.fd < 0 || (Synchron(o.fd) != 0 && errno != EINVAL && errno != ENOTSUP)) {
        const std::string Grund = Systemgrund(Systemfehler(errno), s);
        return Wahl(s, "Datei ", "File ") + Name +
               Wahl(s, " ist gespeichert, aber ihr Verzeichnis ließ sich nicht auf den Datenträger schreiben: ",
                    " is saved, but its folder could not be written to the disk: ") +
               Grund + ".";
    }
    return {};
}

std::vector<std::string> DatDateien(const fs::path& Verzeichnis) {
    std::vector<std::string> Namen;
    std::error_code ec;
    fs::directory_iterator it(Verzeichnis.empty() ? fs::path(".") : Verzeichnis, ec);
    if (ec) return Namen;
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;  // follows symlinks; broken ones are skipped
        std::string Name = it->path().filename().string();
        if (Name.size() < 4) continue;
        std::string Endung = Name.substr(Name.size() - 4);
        std::transform(Endung.begin(), Endung.end(), Endung.begin(), klein);
        if (Endung == ".dat") Namen.push_back(std::move(Name));
    }
    std::sort(Namen.begin(), Namen.end(), [&](const std::string& a, const std::string& b) {
        const bool kleiner = std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        if (kleiner) return true;
        const bool größer = std::lexicographical_compare(
            b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        return !größer && a < b;
    });
    return Namen;
}

}  // namespace zahlino
