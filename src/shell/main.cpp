// zahlino: the desktop program.
#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "files/systemfehler.h"
#include "shell/hauptfenster.h"
#include "shell/sprache.h"

namespace {

constexpr std::string_view Hilfe =
    "Aufruf: zahlino [--help | --version] [Qt-Optionen]\n"
    "\n"
    "Zahlino ist ein Helfer für das 9×9-Zahlenrätsel: Rätsel eingeben oder laden,\n"
    "Möglichkeiten zeigen, Schritt für Schritt oder ganz lösen. Das Fenster öffnet und\n"
    "speichert die *.dat-Dateien des Verzeichnisses, in dem es gestartet wird.\n"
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

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display, so they are answered before Qt starts. Everything
    // else on the command line is Qt's, as it always was: Qt takes its own options and leaves
    // the rest alone.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return Ausgeben(Hilfe);
        if (std::strcmp(argv[i], "--version") == 0) return Ausgeben("zahlino " ZAHLINO_VERSION "\n");
    }

    QApplication app(argc, argv);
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
    return app.exec();
}
