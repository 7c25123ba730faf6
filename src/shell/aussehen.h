// Colours and fonts of the window: the 0x00BBGGRR values of the cell records mapped onto Qt,
// the button-face reference resolved to the style's button colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "model/zelle.h"

namespace zahlino::shell {

// A colour value of a cell record or of the palette. Knopffarbe (and any other system-colour
// reference, high bit set) becomes the button colour of the given palette.
QColor farbe(Farbwert wert, const QPalette& palette);

// Bold fixed-pitch cell font: "Courier New", or its metric twin Liberation Mono.
QFont zellenSchrift(double punkte);

// The dialog font of the controls ("MS Sans Serif" falls back to a sans serif of the desktop).
QFont fensterSchrift(double punkte = 8.25);

// Registers the font fallbacks once; called by the window before it builds its controls.
void schriftenEinrichten();

}  // namespace zahlino::shell
