// Replay adapter for the core whose form holds the labels and the exclusions as public arrays.
#pragma once

#include <array>
#include <string>

#include "model/formular.h"

namespace replay {

using zahlino::Formular;
using zahlino::i16;
using Zahlen = std::array<i16, 82>;

struct Feld {
    std::u16string Text;
    zahlino::Farbwert Back = 0, Fore = 0;
    double Size = -1;
    i16 Aus = 0;
    bool operator==(const Feld&) const = default;
};

inline Feld Lesen(const Formular& f, int i) {
    const zahlino::Zelle& z = f.lblFeld[i];
    return {z.Caption, z.BackColor, z.ForeColor, z.FontSize, f.Ausschluss[i]};
}

// A fresh form after start-up, then the puzzle loaded.
inline void Starten(Formular& f, const Zahlen& z) {
    zahlino::Plattform* p = f.plattform;
    f = Formular();
    f.plattform = p;
    f.Form_Load();
    f.Übernehmen(z);
}

}  // namespace replay
