// The overlay: the last "Einzelschritt" or "Hinweis" with its evidence, as the window draws it
// over the board. It is a value beside the state of record: not in the cell records, not in an
// undo entry. The application layer sets it and takes it away (Anwendung::Befehl and the step
// commands, view/anwendung.cpp); the shell only draws it.
#pragma once

#include <array>
#include <cstdint>

#include "model/fund.h"
#include "model/tabellen.h"

namespace zahlino {

struct Überlagerung {
    bool aktiv = false;  // false: nothing to draw
    Schritt Letzter;     // the step as its rule found it: rule, target, digit or mask, evidence

    // The digits shown struck in the target: the mask of a strike or of a strike's hint, 0 after
    // a placement or its hint.
    i16 Gestrichen() const {
        return aktiv && (Letzter.Art == Wirkung::Gestrichen || Letzter.Art == Wirkung::HinweisStreichen)
                   ? static_cast<i16>(Letzter.Wert & Ziffernbits)
                   : i16{0};
    }
    // The units of the evidence (0..26), n of them (at most four), in the order the rule gives.
    int Einheiten(std::array<int, 4>& u) const {
        int n = 0;
        if (aktiv)
            for (const std::uint8_t e : Letzter.Grund.Einheiten)
                if (e != Beleg::KeineEinheit && e < 27) u[static_cast<std::size_t>(n++)] = e;
        return n;
    }
    // True when cell i (1..81) is one of the pattern's cells.
    bool Musterfeld(int i) const {
        if (!aktiv || i < 1 || i > 81) return false;
        for (const std::uint8_t f : Letzter.Grund.Felder)
            if (f == i) return true;
        return false;
    }
    bool operator==(const Überlagerung&) const = default;
};

}  // namespace zahlino
