// The German reason for a failed file operation, for the messages of load and save.
//
// Every error that opening, reading, writing, syncing, closing, renaming or asking the status
// of a file can report has its own words; any other error (a system's own, a network file system's) is
// named by its number, "Systemfehler 16", never by the system's English text.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace zahlino {

inline std::string Systemgrund(const std::error_code& ec) {
    // A system error code of this platform is an errno value too; errors that std::errc does
    // not name (EDQUOT, ESTALE) keep the system category.
    const std::error_condition e = ec.default_error_condition();
    if (e.category() == std::generic_category() || e.category() == std::system_category()) {
        switch (e.value()) {
            case ENOENT: return "nicht gefunden";
            case EACCES:
            case EPERM: return "keine Berechtigung";
            case EISDIR: return "das ist ein Verzeichnis";
            case ENOTDIR: return "ein Teil des Pfades ist kein Verzeichnis";
            case EROFS: return "der Datenträger ist schreibgeschützt";
            case ENOSPC: return "kein Platz mehr auf dem Datenträger";
            case ENAMETOOLONG: return "der Name ist zu lang";
            case ELOOP: return "die symbolischen Verknüpfungen bilden eine Schleife oder sind zu tief verschachtelt";
            case EIO: return "Ein-/Ausgabefehler";
            case EEXIST: return "die Datei gibt es schon";
            case ENOTEMPTY: return "das Verzeichnis ist nicht leer";
            case EBUSY: return "die Datei oder das Verzeichnis ist belegt";
            case EDQUOT: return "das Speicherkontingent ist erschöpft";
            case EFBIG: return "die Datei wäre zu groß";
            case EMFILE:
            case ENFILE: return "zu viele offene Dateien";
            case ENOMEM: return "nicht genug Arbeitsspeicher";
            case EINVAL: return "der Name ist ungültig";
            case EINTR: return "der Vorgang wurde unterbrochen";
            case EAGAIN: return "die Datei ist vorübergehend nicht verfügbar";
            case ETXTBSY: return "die Datei wird gerade als Programm ausgeführt";
            case ENXIO:
            case ENODEV: return "das Gerät gibt es nicht";
            case EOVERFLOW: return "die Datei ist zu groß";
            case EPIPE: return "die Gegenstelle ist geschlossen";
            case EBADF: return "die Datei ist nicht geöffnet";
            case EXDEV: return "Ziel und Quelle liegen auf verschiedenen Datenträgern";
            case EMLINK: return "zu viele Verweise";
            case EOPNOTSUPP: return "das Dateisystem kann das nicht";
            case ESTALE: return "die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
            case ETIMEDOUT: return "Zeitüberschreitung";
            case EFAULT: return "ungültige Adresse";
            default: break;
        }
    }
    return "Systemfehler " + std::to_string(ec.value());
}

}  // namespace zahlino
