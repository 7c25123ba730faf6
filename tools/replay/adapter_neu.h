// Replay adapter for the core whose form keeps the board behind accessors.
#pragma once

#include <array>
#include <string>

#include "model/formular.h"
#include "model/plattform.h"

namespace replay {

using zahlino::Formular;
using zahlino::i16;
using Zahlen = zahlino::Zahlenfeld;

struct Feld {
    std::u16string Text;
    zahlino::Farbwert Back = 0, Fore = 0;
    double Size = -1;
    i16 Aus = 0;
    bool operator==(const Feld&) const = default;
};

inline Feld Lesen(const Formular& f, int i) {
    const zahlino::Zelle z = f.lblFeld(i);
    return {z.Caption.Text(), z.BackColor, z.ForeColor, z.FontSize, f.Ausschluss(i)};
}

inline void Starten(Formular& f, const Zahlen& z) { f.Starten(z); }

}  // namespace replay
