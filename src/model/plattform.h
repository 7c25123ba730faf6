// What the core needs from the desktop: the beep, one pass of the event loop, an immediate
// repaint of one cell, the modal cell popup, and opening a web address. The window implements
// it on Qt, the tests with a recording fake; the default does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/tabellen.h"

namespace zahlino {

// Visibility of the items of mnuPopup. Index 1..9 of the two arrays is the digit.
struct PopupMenü {
    std::array<bool, 10> mnuAusschließen{false, true, true, true, true, true, true, true, true, true};
    bool mnuStrich = true;
    std::array<bool, 10> mnuEinschließen{};  // hidden until the first popup
    bool mnuStrich3 = false;                 // hidden until the first popup
    bool mnuAusschlüsseLöschen = true;
    bool operator==(const PopupMenü&) const = default;
};

struct PopupWahl {
    enum Art : std::uint8_t { Keine, Ausschließen, Einschließen, AlleLöschen };
    Art art = Keine;
    i16 Ziffer = 0;  // 1..9 for Ausschließen / Einschließen
};

class Plattform {
public:
    virtual ~Plattform() = default;
    virtual void Piep() {}                                   // the system beep
    virtual void EreignisseVerarbeiten() {}                  // process pending events once
    virtual void ZelleSofortZeichnen(i16 /*Index*/) {}       // repaint one label at once
    virtual PopupWahl PopupZeigen(const PopupMenü&) { return {}; }  // modal, at the pointer
    virtual void AdresseÖffnen(const std::string& /*Adresse*/) {}
};

}  // namespace zahlino
