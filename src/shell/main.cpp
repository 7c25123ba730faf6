// zahlino: the desktop program.
#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "files/systemfehler.h"
#include "shell/hauptfenster.h"
#include "shell/uebersetzer.h"

namespace {

constexpr std::string_view Hilfe =
    "Aufruf: zahlino [--help | --version] [Qt-Optionen] [DATEI]\n"
    "\n"
    "Zahlino ist ein Helfer für das 9×9-Zahlenrätsel: Rätsel eingeben oder laden,\n"
    "Möglichkeiten zeigen, Schritt für Schritt oder ganz lösen. Das Fenster öffnet und\n"
    "speichert die *.dat-Dateien des Verzeichnisses, in dem es gestartet wird. Eine\n"
    "angegebene DATEI (eine Rätseldatei oder ein Rätseltext) lädt es nach dem Start.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "  --version      die Version zeigen\n"
    "\n"
    "Alle anderen Optionen gehen an Qt, etwa -platform NAME, -style NAME, -reverse.\n"
    "Für die Befehlszeile gibt es zahlino-cli (zahlino-cli --help).\n";

// Prints a text to stdout and tells whether it got there.
int Ausgeben(std::string_view Text) {
    errno = 0;
    const bool gut = std::fwrite(Text.data(), 1, Text.size(), stdout) == Text.size();
    if (std::fflush(stdout) != 0 || !gut) {
        const std::string Grund = zahlino::Systemgrund({errno != 0 ? errno : EIO, std::generic_category()});
        std::fprintf(stderr, "zahlino: die Ausgabe ließ sich nicht schreiben: %s\n", Grund.c_str());
        return 1;
    }
    return 0;
}

// Whether Qt will find a display to open: the platform chosen on the command line or by
// QT_QPA_PLATFORM is taken as it is; otherwise the desktop's X11 or Wayland display must be named.
bool AnzeigeBenannt(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0) return true;
    for (const char* n : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(n); v != nullptr && *v != '\0') return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display, so they are answered before Qt starts. Everything
    // else on the command line is Qt's, as it always was: Qt takes its own options and leaves
    // the rest alone.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return Ausgeben(Hilfe);
        if (std::strcmp(argv[i], "--version") == 0) return Ausgeben("zahlino " ZAHLINO_VERSION "\n");
    }

    if (!AnzeigeBenannt(argc, argv)) {
        std::fputs("zahlino: keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); "
                   "für die Befehlszeile gibt es zahlino-cli\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // What Qt left of the command line: a puzzle file to load, at most one.
    const char* Datei = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;  // an option Qt does not know, left alone as ever
        if (Datei != nullptr) {
            std::fputs("zahlino: mehr als eine Datei angegeben\n", stderr);
            return 2;
        }
        Datei = argv[i];
    }
    QApplication::setApplicationName(QStringLiteral("zahlino"));
    QApplication::setDesktopFileName(QStringLiteral("zahlino"));
    // The desktop's language, before the first text is made.
    const zahlino::shell::Übersetzer übersetzer(zahlino::shell::systemSprache());
    zahlino::shell::Hauptfenster fenster;
    bool beendet = false;
    fenster.beenden = [&beendet] {
        beendet = true;
        QCoreApplication::exit(0);
    };
    fenster.starten();
    if (beendet) return 0;
    if (Datei != nullptr) fenster.dateiLaden(Datei);
    return app.exec();
}
