// The reason for a failed file operation, for the messages of load and save: German, or English
// for the window in English.
//
// Every error that opening, reading, writing, syncing, closing, renaming or asking the status
// of a file can report has its own words; any other error (a system's own, a network file system's) is
// named by its number, "Systemfehler 16" ("system error 16"), never by the system's own text.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include "model/sprache.h"

namespace zahlino {

// The error a failed system call left in errno e, as an error code: EIO when it left none.
inline std::error_code Systemfehler(int e) { return {e != 0 ? e : EIO, std::generic_category()}; }

inline std::string Systemgrund(const std::error_code& ec, Sprache s = Sprache::Deutsch) {
    // A system error code of this platform is an errno value too; errors that std::errc does
    // not name (EDQUOT, ESTALE) keep the system category.
    const std::error_condition e = ec.default_error_condition();
    if (e.category() == std::generic_category() || e.category() == std::system_category()) {
        switch (e.value()) {
            case ENOENT: return Wahl(s, "nicht gefunden", "not found");
            case EACCES:
            case EPERM: return Wahl(s, "keine Berechtigung", "permission denied");
            case EISDIR: return Wahl(s, "das ist ein Verzeichnis", "that is a folder");
            case ENOTDIR: return Wahl(s, "ein Teil des Pfades ist kein Verzeichnis",
                    "a part of the path is not a folder");
            case EROFS: return Wahl(s, "der Datenträger ist schreibgeschützt", "the disk is write-protected");
            case ENOSPC: return Wahl(s, "kein Platz mehr auf dem Datenträger", "no space left on the disk");
            case ENAMETOOLONG: return Wahl(s, "der Name ist zu lang", "the name is too long");
            case ELOOP: return Wahl(s, "die symbolischen Verknüpfungen bilden eine Schleife oder sind zu tief verschachtelt",
                    "the symbolic links form a loop or are nested too deeply");
            case EIO: return Wahl(s, "Ein-/Ausgabefehler", "input/output error");
            case EEXIST: return Wahl(s, "die Datei gibt es schon", "the file exists already");
            case ENOTEMPTY: return Wahl(s, "das Verzeichnis ist nicht leer", "the folder is not empty");
            case EBUSY: return Wahl(s, "die Datei oder das Verzeichnis ist belegt", "the file or folder is busy");
            case EDQUOT: return Wahl(s, "das Speicherkontingent ist erschöpft", "the disk quota is used up");
            case EFBIG: return Wahl(s, "die Datei wäre zu groß", "the file would be too large");
            case EMFILE:
            case ENFILE: return Wahl(s, "zu viele offene Dateien", "too many open files");
            case ENOMEM: return Wahl(s, "nicht genug Arbeitsspeicher", "not enough memory");
            case EINVAL: return Wahl(s, "der Name ist ungültig", "the name is invalid");
            case EINTR: return Wahl(s, "der Vorgang wurde unterbrochen", "the operation was interrupted");
            case EAGAIN: return Wahl(s, "die Datei ist vorübergehend nicht verfügbar",
                    "the file is temporarily unavailable");
            case ETXTBSY: return Wahl(s, "die Datei wird gerade als Programm ausgeführt",
                    "the file is being run as a program");
            case ENXIO:
            case ENODEV: return Wahl(s, "das Gerät gibt es nicht", "the device does not exist");
            case EOVERFLOW: return Wahl(s, "die Datei ist zu groß", "the file is too large");
            case EPIPE: return Wahl(s, "die Gegenstelle ist geschlossen", "the other end is closed");
            case EBADF: return Wahl(s, "die Datei ist nicht geöffnet", "the file is not open");
            case EXDEV: return Wahl(s, "Ziel und Quelle liegen auf verschiedenen Datenträgern",
                    "target and source are on different disks");
            case EMLINK: return Wahl(s, "zu viele Verweise", "too many links");
            case EOPNOTSUPP: return Wahl(s, "das Dateisystem kann das nicht", "the file system cannot do that");
            case ESTALE: return Wahl(s, "die Datei auf dem Netzlaufwerk ist nicht mehr gültig",
                    "the file on the network drive is no longer valid");
            case ETIMEDOUT: return Wahl(s, "Zeitüberschreitung", "timed out");
            case EFAULT: return Wahl(s, "ungültige Adresse", "invalid address");
            default: break;
        }
    }
    return Wahl(s, "Systemfehler ", "system error ") + std::to_string(ec.value());
}

}  // namespace zahlino
