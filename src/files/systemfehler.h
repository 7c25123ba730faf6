// The German reason for a failed file operation, for the messages of load and save.
#pragma once

#include <string>
#include <system_error>

namespace zahlino {

inline std::string Systemgrund(const std::error_code& ec) {
    const std::error_condition e = ec.default_error_condition();
    using std::errc;
    if (e == errc::no_such_file_or_directory) return "nicht gefunden";
    if (e == errc::permission_denied || e == errc::operation_not_permitted) return "keine Berechtigung";
    if (e == errc::is_a_directory) return "das ist ein Verzeichnis";
    if (e == errc::not_a_directory) return "ein Teil des Pfades ist kein Verzeichnis";
    if (e == errc::read_only_file_system) return "der Datenträger ist schreibgeschützt";
    if (e == errc::no_space_on_device) return "kein Platz mehr auf dem Datenträger";
    if (e == errc::filename_too_long) return "der Name ist zu lang";
    if (e == errc::too_many_symbolic_link_levels) return "zu viele symbolische Verknüpfungen";
    if (e == errc::io_error) return "Ein-/Ausgabefehler";
    if (e == errc::file_exists) return "die Datei gibt es schon";
    if (e == errc::directory_not_empty) return "das Verzeichnis ist nicht leer";
    return "Systemfehler " + std::to_string(ec.value()) + " (" + ec.message() + ")";
}

}  // namespace zahlino
