// "Neues Rätsel" under way: what the main window keeps of a generation (neuesraetsel.cpp).
#pragma once

#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <thread>

#include "shell/hauptfenster.h"

namespace zahlino::shell {

// A generation under way. The worker reads only its own arguments and the flag; the window
// waits for it before it lets go of this.
struct Hauptfenster::Erzeugung {
    unsigned nummer = 0;
    QString stufe;  // the level as the menu names it
    std::atomic<bool> abbruch{false};
    std::thread arbeiter;
    QTimer uhr;  // half a second, then the progress dialog
    QProgressDialog* dialog = nullptr;
};

}  // namespace zahlino::shell
