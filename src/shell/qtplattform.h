// The desktop services of the core on Qt: beep, one pass of the event loop, repainting a label
// at once, the cell popup and opening a web address.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "model/formular.h"

class QMenu;

namespace zahlino::shell {

class QtPlattform : public Plattform {
public:
    void Piep() override;
    void EreignisseVerarbeiten() override;
    void ZelleSofortZeichnen(i16 Index) override;
    PopupWahl PopupZeigen(const PopupMenü& menü) override;
    void AdresseÖffnen(const std::string& Adresse) override;

    // Set by the window: brings label Index up to date and paints it before returning.
    std::function<void(int)> zelleZeichnen;
    // Owner of the popup menu.
    QPointer<QWidget> popupEltern;
    // Where the next popup opens (global coordinates), for one opened by a key at its cell; at
    // the pointer when unset. Taken by the popup.
    std::optional<QPoint> popupOrt;
    // Opens a web address; by default the desktop's browser (QDesktopServices::openUrl).
    std::function<void(const std::string&)> adresseÖffnen;

    // Observable effects, read by the window and by tests.
    int piepZähler = 0;
    int popupZähler = 0;  // popups shown since start
};

}  // namespace zahlino::shell
