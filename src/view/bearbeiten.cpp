// Editing the grid by hand: the toolbar's digit group and file buttons, the colour buttons, the
// left click that places a digit (also the search's only way to place one), the right button
// that clears a cell or opens the exclusion popup, the popup's commands, and "neu".
#include <string_view>

#include "model/formular.h"
#include "view/anzeige.h"
#include "view/toolbar.h"

namespace zahlino {

// ---- toolbar -----------------------------------------------------------------------------------

void Formular::Toolbar1_ButtonClick(int Position) {
    if (Position < 1 || Position > ToolbarKnöpfe) return;
    const std::u16string_view Beschreibung = Toolbar1Knöpfe[Position].Beschreibung;
    const int Wert = ZahlAmAnfang(Beschreibung);
    if (Wert > 0) {
        // The nine digit buttons act as one group: all up, then the clicked one down, even when
        // the toolkit has just toggled the already pressed button up.
        for (int k = ErsterZiffernknopf; k <= LetzterZiffernknopf; ++k) ToolbarGedrückt[k] = false;
        plattform->EreignisseVerarbeiten();  // a cell click queued now still uses the old digit
        Ziffer = static_cast<i16>(Wert);
        ToolbarGedrückt[Position] = true;
        return;
    }
    if (Beschreibung == u"neu")
        cmdLöschen_Click();
    else if (Beschreibung == u"öffnen")
        mnuÖffnen_Click();
    else if (Beschreibung == u"speichern")
        mnuSpeichern_Click();
}

// ---- paint colour ------------------------------------------------------------------------------

void Formular::cmdGrün_Click() { Farbe = Palette::cmdGrün; }
void Formular::cmdGelb_Click() { Farbe = Palette::cmdGelb; }
void Formular::cmdBlau_Click() { Farbe = Palette::cmdBlau; }
void Formular::cmdRot_Click() { Farbe = Palette::cmdRot; }
void Formular::cmdRosa_Click() { Farbe = Palette::cmdRosa; }
void Formular::cmdGrau_Click() { Farbe = Palette::cmdGrau; }

// ---- left click on a cell ----------------------------------------------------------------------

// Places Ziffer (or, with the candidate display on, the cell's sole candidate) in the colour
// Farbe, or beeps when the digit is no candidate. Never touches Ausschluss, Gesetzt, Ziffer or
// Farbe. A pending KlickSperre swallows this one call.
void Formular::lblFeld_Click(i16 Index) {
    if (KlickSperre == 1) {
        KlickSperre = 0;
        return;
    }
    if (Index < 1 || Index > 81) return;
    MatrixFüllen();
    int d;
    if (MoeglichAnzahl(Index) == 1 && chkHinweise == 1) {
        // The sole candidate, read from the display: the first character that is neither a
        // no-break space nor a CR.
        const std::u16string Text = brett_.Caption(Index).Text();
        std::u16string_view s = Text;
        while (!s.empty() && (s.front() == Festabstand || s.front() == Zeilenende)) s.remove_prefix(1);
        d = ZahlAmAnfang(s);
        if (d < 1 || d > 9) {
            // Not a display of this cell (cannot happen while the box is ticked, as every redraw
            // rewrites the empty cells): take the candidate from the mask instead.
            d = HöchstesBit(static_cast<unsigned>(moeglich_[Index]));
        }
    } else {
        if (Ziffer < 1 || Ziffer > 9 || (moeglich_[Index] & Bit[Ziffer]) == 0) {
            plattform->Piep();
            return;
        }
        d = Ziffer;
    }
    brett_.Beschriften(Index, Beschriftung::Ziffer(d));
    stil_[Index] = {Farbe, Palette::Schwarz, SchriftZiffer};
    zeigen();
}

// ---- right button on a cell --------------------------------------------------------------------

void Formular::lblFeld_MouseDown(i16 Index, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != 2) return;
    if (Index < 1 || Index > 81) return;
    if (brett_.Caption(Index).Länge() <= 1) {
        // Clear the cell. The Click that the same press and release raises must not fill it again.
        brett_.Beschriften(Index, {});
        plattform->ZelleSofortZeichnen(Index);
        KlickSperre = 1;
        zeigen();
        return;
    }
    // A candidate display: open the popup on the masks as the last rebuild left them.
    const i16 a = moeglich_[Index];
    for (int k = 1; k <= 9; ++k) mnuPopup.mnuAusschließen[k] = (a & Bit[k]) > 0;
    mnuPopup.mnuStrich = true;
    PopupFeld = Index;
    const i16 b = brett_.Ausschluss(Index);
    for (int k = 1; k <= 9; ++k) mnuPopup.mnuEinschließen[k] = (b & Bit[k]) > 0;
    mnuPopup.mnuStrich3 = b > 0;
    mnuPopup.mnuAusschlüsseLöschen = true;

    const PopupWahl Wahl = plattform->PopupZeigen(mnuPopup);
    const i16 k = Wahl.Ziffer;
    switch (Wahl.art) {
    case PopupWahl::Ausschließen:
        if (k >= 1 && k <= 9 && mnuPopup.mnuAusschließen[k]) mnuAusschließen_Click(k);
        break;
    case PopupWahl::Einschließen:
        if (k >= 1 && k <= 9 && mnuPopup.mnuEinschließen[k]) mnuEinschließen_Click(k);
        break;
    case PopupWahl::AlleLöschen:
        mnuAusschlüsseLöschen_Click();
        break;
    case PopupWahl::Keine:
        break;
    }
}

// ---- the popup's commands, on the cell PopupFeld -----------------------------------------------

void Formular::mnuAusschließen_Click(i16 Index) {
    const i16 P = PopupFeld;
    if (P < 1 || P > 81 || Index < 1 || Index > 9) return;
    brett_.AusschlussSetzen(P, static_cast<i16>(brett_.Ausschluss(P) | Bit[Index]));
    moeglich_[P] = static_cast<i16>(moeglich_[P] & (brett_.Ausschluss(P) ^ Alle));
    zeigen();
}

void Formular::mnuEinschließen_Click(i16 Index) {
    const i16 P = PopupFeld;
    if (P < 1 || P > 81 || Index < 1 || Index > 9) return;
    brett_.AusschlussSetzen(P, static_cast<i16>((Alle - Bit[Index]) & brett_.Ausschluss(P)));
    moeglich_[P] = static_cast<i16>(moeglich_[P] & (brett_.Ausschluss(P) ^ Alle));
    zeigen();  // gives the digit back through the rebuild, unless a unit rules it out
}

void Formular::mnuAusschlüsseLöschen_Click() {
    const i16 P = PopupFeld;
    if (P < 1 || P > 81) return;
    brett_.AusschlussSetzen(P, 0);
    MatrixFüllen();
    zeigen();
}

// ---- "neu" -------------------------------------------------------------------------------------

void Formular::cmdLöschen_Click() {
    ++anfänge_;
    brett_.Übernehmen({}, {});
    for (int i = 1; i <= 81; ++i) stil_[i].BackColor = Palette::cmdGrau;
    SucheAktiv = 0;
}

}  // namespace zahlino
