// Entering the grid from the keyboard: a digit key places its digit at the cursor and moves on,
// three keys clear a cell, the arrow keys move the cursor. The form's two key handlers act on one
// cell beside the mouse handlers of bearbeiten.cpp, whose placement and clear they follow; unlike
// those they never read or change KlickSperre, as no Click follows a key. The cursor and its
// moves are the application layer's.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/erklaerung.h"
#include "model/formular.h"
#include "view/anwendung.h"
#include "view/toolbar.h"

namespace zahlino {

namespace {

i16 Gültig(i16 Feld) { return Feld >= 1 && Feld <= 81 ? Feld : i16{1}; }
i16 Nächstes(i16 Feld) { return Feld == 81 ? i16{1} : static_cast<i16>(Feld + 1); }
// The sentence in the one language or the other.
std::string Je(Sprache s, std::string Deutsch, std::string Englisch) {
    return s == Sprache::Englisch ? std::move(Englisch) : std::move(Deutsch);
}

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

// ---- why a cell refuses a digit ------------------------------------------------------------------

std::string Ablehnungsgrund(const Brett& b, int Index, int d, Sprache s) {
    if (Index < 1 || Index > 81 || d < 1 || d > 9) return {};
    const std::string Ort = Feldname(Index, s);
    const std::string Zahl = std::to_string(d);
    const auto Groß = [](std::string t) {
        if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
        return t;
    };
    if (b.Ziffer(Index) != 0)
        return Je(s, "In " + Ort + " steht schon die " + std::to_string(b.Ziffer(Index)) + ".",
                    Groß(Ort) + " already holds " + std::to_string(b.Ziffer(Index)) + ".");
    // The first unit of the cell, row, column, box, that holds the digit elsewhere.
    const int Einheiten[3] = {EinheitVon(Einheitsart::Zeile, ZeileVon(Index)),
                              EinheitVon(Einheitsart::Spalte, SpalteVon(Index)),
                              EinheitVon(Einheitsart::Block, BlockVon(Index))};
    for (const int u : Einheiten)
        for (const int j : Einheit[static_cast<std::size_t>(u)]) {
            if (j == Index || b.Ziffer(j) != d) continue;
            const std::string Wo = ArtVon(u) == Einheitsart::Zeile   ? Wahl(s, "Spalte ", "column ") + std::to_string(SpalteVon(j))
                                   : ArtVon(u) == Einheitsart::Spalte ? Wahl(s, "Zeile ", "row ") + std::to_string(ZeileVon(j))
                                                                      : Feldname(j, s);
            return Je(s, "Die " + Zahl + " passt nicht in " + Ort + ": " + Einheitsname(u, s) + " hat sie schon in " + Wo + ".",
                        Zahl + " does not fit in " + Ort + ": " + Einheitsname(u, s) + " already has it in " + Wo + ".");
        }
    if (b.Ausschluss(Index) & Bit[d])
        return Je(s, "Die " + Zahl + " ist in " + Ort + " ausgeschlossen; „" + Zahl +
                           " einschließen“ im Kontextmenü des Feldes gibt sie zurück.",
                    Zahl + " is excluded in " + Ort + "; “include " + Zahl + "” in the cell's context menu gives it back.");
    return {};
}

// ---- the cursor: the application layer's -------------------------------------------------------

void Anwendung::TasteZiffer(i16 d) {
    if (d < 1 || d > 9) return;
    const i16 Index = Gültig(cursor_);
    // What the handler will find: the board's model is fresh between commands.
    const std::string Deutsch = Ablehnungsgrund(form_.Modell(), Index, d, Sprache::Deutsch);
    form_.ZifferTippen(Index, d);
    if (!Deutsch.empty()) {
        // Refused (the handler has beeped): the cell flashes and a sentence of its own says why;
        // as with a refused paste, the overlay and the marks stay.
        erläutert_ = {true, Deutsch, Ablehnungsgrund(form_.Modell(), Index, d, Sprache::Englisch), {}, {}};
        zusatztext_ = sprache_ == Sprache::Englisch ? erläutert_.Englisch : erläutert_.Deutsch;
        abgewiesen_ = Index;
    }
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
