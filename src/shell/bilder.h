// The program's pictures, drawn with QPainter: the toolbar's 32 x 32 images and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zahlino::shell {

enum class Werkzeugbild { Neu, Oeffnen, Speichern, Loeschen };

QPixmap ziffernBild(int ziffer);        // toolbar picture of the digit buttons 1..9
QPixmap werkzeugBild(Werkzeugbild b);   // toolbar pictures of buttons 2..5
QPixmap programmBild(int groesse);      // the program icon at a given edge length
QIcon programmSymbol();                 // the program icon in its usual sizes

}  // namespace zahlino::shell
