// "rekursiv suchen": run the steps to stuck, then guess on the first empty cell, one, two and
// at last three levels deep, with the board saved in a snapshot slot per level and restored
// after every guess that does not fill it.
//
// The search places nothing itself: every guess is a click on the cell with Ziffer set to the
// trial digit, and every run to stuck is a nested click on "rekursiv suchen", which SucheAktiv
// stops before it could start a second search.
#include "model/formular.h"

namespace zahlino {

void Formular::cmdRekursiv_Click() {
    const i16 Vorher = chkHinweise;
    chkHinweise_Setzen(0);  // its own handler clears the candidate displays
    if (Hinweismodus == 0) {
        Festfahren();
    } else {
        do {
            cmdLösen_Click();
        } while (Gesetzt != 0);
    }
    if (SucheAktiv == 0) {
        Suchen();
        chkHinweise_Setzen(Vorher);  // ticking it again draws the candidates left
    }
}

namespace {
const Brett LeeresBrett;
}

void Formular::Sichern(i16 Index) {
    if (Index < 1) return;
    const auto k = static_cast<std::size_t>(Index);
    if (sicher_.size() >= k) {
        sicher_[k - 1] = brett_;
        return;
    }
    sicher_.resize(k - 1, LeeresBrett);  // the slots before it, as at start-up
    sicher_.push_back(brett_);
}

void Formular::Wiederherstellen(i16 Index) {
    const auto k = static_cast<std::size_t>(Index);
    brett_ = Index >= 1 && k <= sicher_.size() ? sicher_[k - 1] : LeeresBrett;
}

// The first empty cell on a fresh rebuild, 0 when the grid is full.
i16 Formular::ErstesLeeresFeld() {
    MatrixFüllen();
    return static_cast<i16>(brett_.LeereFelder().erstes());
}

// Level Ebene of a search Tiefe levels deep: every candidate of Feld in ascending order goes in
// by a click, and the steps run to stuck. At the last level a filled grid ends the search; above
// it, the state after the guess is saved in the next slot and the next level guesses on the
// first cell still empty. A guess that leads nowhere is undone from this level's slot.
//
// Above the last level, a guess is one the pass before made at its own last level, on the same
// board: its outcome (the board and the steps of its run) is taken from there. Every other part
// of the form ends such a run as it began: the click and the steps write the same look into the
// same cells as before, the check box is off, nothing beeps, and Moeglich is rebuilt right after
// it by the look for the next level's cell.
bool Formular::Raten(i16 Ebene, i16 Tiefe, i16 Feld, i16 Kandidaten) {
    if (Feld == 0) return false;
    for (i16 d = 1; d <= 9; ++d) {
        if ((Kandidaten & Bit[d]) == 0) continue;
        Ziffer = d;
        ++zähler.Rateversuche;
        rateweg_[static_cast<std::size_t>(Ebene)] = d;
        const int Platz = Ebene == 1 ? d - 1 : 9 + 9 * (rateweg_[1] - 1) + d - 1;
        if (Ebene < Tiefe) {
            const Rateergebnis& e = gedächtnis_.Einträge[Platz];
            brett_ = e.brett;
            zähler.Schritte += e.Schritte;
            Gesetzt = 0;
            Meldung.clear();
            StatusText.clear();
        } else {
            const long Vorher = zähler.Schritte;
            lblFeld_Click(Feld);
            // The nested click on "rekursiv suchen": with SucheAktiv set it only runs to stuck.
            // A run at the last level of the last pass is never taken up again: its board is
            // thrown away unless full, so it may end short.
            chkHinweise_Setzen(0);
            bool Ausgelassen = false;
            if (Hinweismodus == 0) {
                Ausgelassen = Festfahren(Tiefe == 3);
            } else {
                do {
                    cmdLösen_Click();
                } while (Gesetzt != 0);
            }
            kurzFeld_ = Ausgelassen ? Feld : i16{0};
            kurzZiffer_ = d;
            if (Tiefe < 3) {
                if (!gedächtnis_.Einträge) gedächtnis_.Einträge = std::make_unique<Rateergebnis[]>(90);
                Rateergebnis& e = gedächtnis_.Einträge[Platz];
                e.brett = brett_;
                e.Schritte = zähler.Schritte - Vorher;
            }
        }
        if (Ebene == Tiefe) {
            if (gelöst()) return true;
        } else {
            Sichern(static_cast<i16>(Ebene + 1));
            const i16 Nächstes = ErstesLeeresFeld();
            kurzFeld_ = 0;
            if (Raten(static_cast<i16>(Ebene + 1), Tiefe, Nächstes, Nächstes != 0 ? moeglich_[Nächstes] : i16{0}))
                return true;
        }
        // After the last candidate the level above, or the search itself, puts its own slot back
        // at once, and nothing reads the board in between.
        if ((Kandidaten >> (d + 1)) == 0) return false;
        Wiederherstellen(Ebene);
    }
    return false;
}

void Formular::Suchen() {
    const Farbwert AlteFarbe = Farbe;
    const i16 AlteZiffer = Ziffer;
    // A right-button clear whose Click never came leaves KlickSperre at 1; it would swallow the
    // first guess, and the next pass would then throw away a grid that this guess fills.
    KlickSperre = 0;
    SucheAktiv = 1;
    Farbe = Palette::cmdWeiss;

    Sichern(1);
    const i16 Feld = ErstesLeeresFeld();
    const i16 Kandidaten = Feld != 0 ? moeglich_[Feld] : i16{0};
    bool Gelöst = false;
    // With no empty cell no pass guesses, and restoring slot 1 gives back the board as it is.
    kurzFeld_ = 0;
    for (i16 Tiefe = 1; Tiefe <= 3 && !Gelöst && Feld != 0; ++Tiefe) {
        Gelöst = Raten(1, Tiefe, Feld, Kandidaten);
        if (!Gelöst) Wiederherstellen(1);
    }
    if (!Gelöst && kurzFeld_ != 0) {
        // The last thing that rebuilt Moeglich was the last guess of pass 3, whose run ended
        // short: it runs once more in full from its slot, for Moeglich as that run leaves it.
        // Its steps were counted already.
        const long Schritte = zähler.Schritte;
        Wiederherstellen(3);
        Ziffer = kurzZiffer_;
        lblFeld_Click(kurzFeld_);
        Festfahren();
        gelöst();
        zähler.Schritte = Schritte;
        Wiederherstellen(1);
    }

    SucheAktiv = 0;
    Farbe = AlteFarbe;
    Ziffer = AlteZiffer;
    if (!Gelöst) zeigen();  // back in the state of slot 1
}

}  // namespace zahlino
