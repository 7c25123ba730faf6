// zahlino: the desktop program.
#include <QApplication>

#include "shell/hauptfenster.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlino"));
    QApplication::setDesktopFileName(QStringLiteral("zahlino"));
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
