// The safe save: a temporary file beside the target, synced, renamed over it, the folder
// synced; leftovers of saves that were killed are removed on the way.
#include "files/sicherspeichern.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/dateinamen.h"
#include "files/deskriptor.h"
#include "files/schreiben.h"
#include "files/systemfehler.h"

namespace zahlino {

namespace fs = std::filesystem;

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
// lies there.
std::string OrdnerFürMeldung(const fs::path& Ordner, const fs::path& Arbeitsverzeichnis, Sprache sp) {
    fs::path Zeigen = Ordner;
    if (!Arbeitsverzeichnis.empty()) {
        const fs::path r = Ordner.lexically_relative(Arbeitsverzeichnis);
        if (!r.empty() && *r.begin() != "..") Zeigen = r;
    }
    return FürMeldungZitiert(Zeigen.string(), sp);
}

int Sync(int fd) {
    for (;;) {
        const int r = ::fsync(fd);
        if (r == 0 || errno != EINTR) return r;
    }
}

// The temporary file's name: ".zahlino-<pid>-<x>.tmp", x eight lower-case hexadecimal digits.
constexpr std::string_view TempAnfang = ".zahlino-";
constexpr std::string_view TempEnde = ".tmp";

std::string TempName(unsigned Zufall) {
    char Name[64];
    std::snprintf(Name, sizeof Name, ".zahlino-%ld-%08x.tmp", static_cast<long>(::getpid()), Zufall & 0xFFFFFFFFu);
    return Name;
}

// A fresh eight-digit part for a temporary file's name.
unsigned NeuerZufall() {
    static std::atomic<unsigned> Nummer{0};
    const auto Zeit = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    return Zeit ^ (Nummer++ * 2654435761u);
}

// The writer's process id when Name is exactly a temporary file's name, otherwise 0.
pid_t TempSchreiber(std::string_view Name) {
    if (!Name.starts_with(TempAnfang) || !Name.ends_with(TempEnde)) return 0;
    Name.remove_prefix(TempAnfang.size());
    Name.remove_suffix(TempEnde.size());
    const std::size_t Strich = Name.find('-');
    if (Strich == std::string_view::npos || Strich == 0 || Strich > 10 || Name[0] == '0') return 0;
    long long pid = 0;
    for (std::size_t k = 0; k < Strich; ++k) {
        if (Name[k] < '0' || Name[k] > '9') return 0;
        pid = pid * 10 + (Name[k] - '0');
    }
    const std::string_view Zufall = Name.substr(Strich + 1);
    if (Zufall.size() != 8) return 0;
    for (const char c : Zufall)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
    return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Removes from the folder the temporary files of saves whose process is gone: only regular
// files, never through a link. A folder that cannot be read is left as it is.
void ResteEntfernen(const fs::path& Ordner) {
    const int od = ::open(Ordner.empty() ? "." : Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (od < 0) return;
    DIR* d = ::fdopendir(od);
    if (d == nullptr) {
        ::close(od);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        const pid_t pid = TempSchreiber(e->d_name);
        // A process of another user answers EPERM: it is running.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(od, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        (void)::unlinkat(od, e->d_name, 0);
    }
    ::closedir(d);
}

// An unnamed temporary file in Ordner, or -1 where the file system has none.
int UnbenannteDatei(const fs::path& Ordner, mode_t Modus) {
#ifdef O_TMPFILE
    for (;;) {
        const int fd = ::open(Ordner.empty() ? "." : Ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, Modus);
        if (fd >= 0 || errno != EINTR) return fd;
    }
#else
    (void)Ordner;
    (void)Modus;
    return -1;
#endif
}

// Gives the unnamed file fd the name Temp. False with errno set when it cannot.
bool Benennen(int fd, const fs::path& Temp) {
    char Pfad[64];
    std::snprintf(Pfad, sizeof Pfad, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, Pfad, AT_FDCWD, Temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    // Without /proc: the call that needs the right to find any file by its descriptor.
    return ::linkat(fd, "", AT_FDCWD, Temp.c_str(), AT_EMPTY_PATH) == 0;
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
            // What the link leads to is judged before its path is looked for: a pipe or a device
            // (/dev/stdout leads through /proc/self/fd/1 to "pipe:[…]") has no path to replace.
            if (!S_ISREG(alt.st_mode) && !S_ISDIR(alt.st_mode))
                return Meldung(Wahl(s, "das ist keine gewöhnliche Datei", "that is not a regular file"));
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
    const fs::path Ordner = Ziel.parent_path();
    ResteEntfernen(Ordner);

    // Fills the temporary file: a replaced file keeps its owner and group (only root can give a
    // file away) and exactly its permission bits, which the umask may have narrowed at the
    // creation; then the bytes, synced to the disk. Returns 0 or the errno.
    const auto Füllen = [&](int fd) {
        if (vorhanden && ::geteuid() == 0 && ::fchown(fd, alt.st_uid, alt.st_gid) != 0) return errno;
        if (vorhanden && ::fchmod(fd, Modus) != 0) return errno;
        if (!AllesSchreiben(fd, Inhalt)) return errno;
        if (Synchron(fd) != 0) return errno;
        return 0;
    };

    // The temporary file, unnamed as long as it is written where the file system allows it, so
    // that a save killed meanwhile leaves nothing; it is named just before the rename.
    fs::path Temp;
    bool fertig = false;  // Temp names the filled file
    if (Deskriptor u(UnbenannteDatei(Ordner, Modus)); u.fd >= 0) {
        if (const int e = Füllen(u.fd); e != 0) return Fehler(e);
        for (int Versuch = 0; Versuch < 20 && !fertig; ++Versuch) {
            Temp = Ordner / TempName(NeuerZufall());
            fertig = Benennen(u.fd, Temp);
            if (!fertig && errno != EEXIST) break;
        }
        if (fertig && ::close(u.Freigeben()) != 0) {
            const int e = errno;
            ::unlink(Temp.c_str());
            return Fehler(e);
        }
        // A file that cannot be named is written again the other way.
    }

    // Otherwise the temporary file is named from the start: a fresh name in the target's
    // folder, created exclusively, at first with no more rights than the file will have.
    if (!fertig) {
        Deskriptor d;
        for (int Versuch = 0; Versuch < 20; ++Versuch) {
            Temp = Ordner / TempName(NeuerZufall());
            d.fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, Modus);
            if (d.fd >= 0) break;
            const int e = errno;
            if (e == ENOENT) {
                // The file's folder is missing: say which one, not that the file was not found.
                const fs::path Fehlt = ErsterFehlenderOrdner(Ordner);
                if (!Fehlt.empty())
                    return Meldung(Wahl(s, "das Verzeichnis ", "the folder ") +
                                   OrdnerFürMeldung(Fehlt, Arbeitsverzeichnis, s) +
                                   Wahl(s, " gibt es nicht", " does not exist"));
            }
            if (e != EEXIST) return Fehler(e);
        }
        if (d.fd < 0) return Fehler(EEXIST);
        if (const int e = Füllen(d.fd); e != 0) {
            ::close(d.Freigeben());
            ::unlink(Temp.c_str());
            return Fehler(e);
        }
        if (::close(d.Freigeben()) != 0) {
            const int e = errno;
            ::unlink(Temp.c_str());
            return Fehler(e);
        }
    }

    if (::rename(Temp.c_str(), Ziel.c_str()) != 0) {
        const int e = errno;
        ::unlink(Temp.c_str());
        return Fehler(e);
    }

    // The rename is durable once the folder is. A file system that cannot sync a folder says
    // so with EINVAL; that is no failure of the save.
    Deskriptor o(::open(Ordner.empty() ? "." : Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (o.fd < 0 || (Synchron(o.fd) != 0 && errno != EINVAL && errno != ENOTSUP)) {
        const std::string Grund = Systemgrund(Systemfehler(errno), s);
        return Wahl(s, "Datei ", "File ") + Name +
               Wahl(s, " ist gespeichert, aber ihr Verzeichnis ließ sich nicht auf den Datenträger schreiben: ",
                    " is saved, but its folder could not be written to the disk: ") +
               Grund + ".";
    }
    return {};
}

}  // namespace zahlino
