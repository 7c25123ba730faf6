// Colours and fonts of the window: the 0x00BBGGRR values of the cell records mapped onto Qt,
// the button-face reference resolved to the style's button colour while that is a light grey.
// Whatever the style or the colour scheme, the board stays readable: black digits on light
// cells, lines that stand out from the window around them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "model/zelle.h"

namespace zahlino::shell {

// A colour value of a cell record or of the palette. Knopffarbe (and any other system-colour
// reference, high bit set) becomes the button colour of the given palette when black text on
// it reads well and it is a grey; otherwise (a dark scheme, a tinted button) Hellgrau.
QColor farbe(Farbwert wert, const QPalette& palette);

// The grey of an untouched cell and of cmdGrau when the style's button colour will not do.
inline const QColor Hellgrau(224, 224, 224);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1 .. 21).
double leuchtdichte(const QColor& c);
double kontrast(const QColor& a, const QColor& b);

// The cell border: the palette's shadow colour while it is dark enough to show on the light
// cells, a mid grey otherwise.
QColor randFarbe(const QPalette& palette);
// The box lines: black on a light window, the window's text colour on a dark one (white if
// that does not stand out either).
QColor linienFarbe(const QPalette& palette);
// The text of a file message in the panels: dark red, a light red on a dark window.
QColor meldungsFarbe(const QPalette& palette);

// Bold fixed-pitch cell font: "Courier New", or its metric twin Liberation Mono.
QFont zellenSchrift(double punkte);

// The dialog font of the controls ("MS Sans Serif" falls back to a sans serif of the desktop).
QFont fensterSchrift(double punkte = 8.25);

// Registers the font fallbacks once; called by the window before it builds its controls.
void schriftenEinrichten();

}  // namespace zahlino::shell
