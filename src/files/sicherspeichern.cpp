// The safe save: a temporary file beside the target, synced, renamed over it, the folder
// synced.
#include "files/sicherspeichern.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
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
    if (::close(d.Freigeben()) != 0) {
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
