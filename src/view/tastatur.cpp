// Entering the grid from the keyboard: a digit key places its digit at the cursor and moves on,
// three keys clear a cell, the arrow keys move the cursor. The form's two key handlers act on one
// cell beside the mouse handlers of bearbeiten.cpp, whose placement and clear they follow; unlike
// those they never read or change KlickSperre, as no Click follows a key. The cursor and its
// moves are the application layer's.
#include <algorithm>

#include "model/formular.h"
#include "view/anwendung.h"
#include "view/toolbar.h"

namespace zahlino {

namespace {

i16 Gültig(i16 Feld) { return Feld >= 1 && Feld <= 81 ? Feld : i16{1}; }
i16 Nächstes(i16 Feld) { return Feld == 81 ? i16{1} : static_cast<i16>(Feld + 1); }
i16 Voriges(i16 Feld) { return Feld == 1 ? i16{81} : static_cast<i16>(Feld - 1); }

}  // namespace

void Formular::ZifferTippen(i16 Index, i16 d) {
    if (d < 1 || d > 9 || Index < 1 || Index > 81) return;
    // The digit group as a click on button d leaves it, without the pass through the events.
    for (int k = ErsterZiffernknopf; k <= LetzterZiffernknopf; ++k) ToolbarGedrückt[k] = false;
    ToolbarGedrückt[ErsterZiffernknopf + d - 1] = true;
    Ziffer = d;

    MatrixFüllen();
    if ((moeglich_[Index] & Bit[d]) == 0) {
        plattform->Piep();
    } else {
        brett_.Beschriften(Index, Beschriftung::Ziffer(d));
        stil_[Index] = {Farbe, Palette::Schwarz, SchriftZiffer};
        zeigen();
    }
}

// As the right button clears a digit: the caption goes, the cell is repainted at once, the
// displays are redrawn. Colours, font size and Ausschluss stay.
void Formular::FeldLeeren(i16 Index) {
    if (Index < 1 || Index > 81) return;
    brett_.Beschriften(Index, {});
    plattform->ZelleSofortZeichnen(Index);
    zeigen();
}

// ---- the cursor: the application layer's -------------------------------------------------------

void Anwendung::TasteZiffer(i16 d) {
    if (d < 1 || d > 9) return;
    const i16 Index = Gültig(cursor_);
    form_.ZifferTippen(Index, d);
    cursor_ = Nächstes(Index);
}

void Anwendung::TasteLeeren() {
    const i16 Index = Gültig(cursor_);
    form_.FeldLeeren(Index);
    cursor_ = Nächstes(Index);
}

void Anwendung::TasteEntf() {
    cursor_ = Gültig(cursor_);
    form_.FeldLeeren(cursor_);
}

void Anwendung::TasteRücktaste() {
    cursor_ = Voriges(Gültig(cursor_));
    form_.FeldLeeren(cursor_);
}

void Anwendung::CursorBewegen(int Zeilen, int Spalten) {
    const i16 Index = Gültig(cursor_);
    // Held in 1..9 before adding, so that no sum of huge steps can overflow.
    const int r = std::clamp(ZeileVon(Index) + std::clamp(Zeilen, -9, 9), 1, 9);
    const int c = std::clamp(SpalteVon(Index) + std::clamp(Spalten, -9, 9), 1, 9);
    cursor_ = static_cast<i16>(FeldVon(r, c));
}

}  // namespace zahlino
