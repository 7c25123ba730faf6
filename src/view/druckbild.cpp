#include "view/druckbild.h"

#include <algorithm>

#include "model/formular.h"
#include "solver/loeser.h"
#include "view/raetselmenue.h"

namespace zahlino {

std::vector<Druckseite> BrettDruck(const Formular& f, bool Kandidaten, Sprache s) {
    Druckgitter g;
    g.Titel = Wahl(s, "Rätsel", "Puzzle");
    const Brett& b = f.Modell();
    for (int i = 1; i <= 81; ++i) {
        Druckfeld& d = g.Felder[static_cast<std::size_t>(i - 1)];
        d.Ziffer = b.Ziffer(i);
        d.Vorgabe = d.Ziffer != 0 && f.lblFeld(i).BackColor == Palette::cmdHellBlau;
        if (d.Ziffer == 0 && Kandidaten) d.Kandidaten = b.Kandidaten(i);
    }
    Druckseite seite;
    seite.Gitter.push_back(g);
    return {seite};
}

std::vector<Druckseite> RätselbogenDruck(const std::vector<Ziffern81>& Rätsel, Stufe st, Sprache s) {
    Druckseite rätsel, lösungen;
    lösungen.Titel = Wahl(s, "Lösungen", "Solutions");
    const std::string stufe = Stufenwort(st, s);
    for (std::size_t k = 0; k < Rätsel.size(); ++k) {
        const std::string nummer = std::to_string(k + 1);
        Druckgitter r, l;
        r.Titel = Wahl(s, "Rätsel ", "Puzzle ") + nummer + Wahl(s, " – Stufe ", " – level ") + stufe;
        l.Titel = Wahl(s, "Lösung ", "Solution ") + nummer;
        const Lösungen gelöst = LösungenSuchen(Rätsel[k], 1);
        for (std::size_t i = 0; i < 81; ++i) {
            r.Felder[i] = {Rätsel[k][i], Rätsel[k][i] != 0, 0};
            // The digits the puzzle gives stay bold among the solution's.
            if (gelöst.Anzahl > 0) l.Felder[i] = {gelöst.Gitter[0][i], Rätsel[k][i] != 0, 0};
        }
        rätsel.Gitter.push_back(r);
        lösungen.Gitter.push_back(l);
    }
    return {rätsel, lösungen};
}

void Anordnen(Druckseite& Seite, double Breite, double Höhe) {
    const double kopf = Seite.Titel.empty() ? 0.0 : Höhe * 0.06;
    Seite.Kopf = {0, 0, Breite, kopf};
    const int n = static_cast<int>(Seite.Gitter.size());
    if (n == 0) return;
    const int spalten = n <= 2 ? 1 : 2;
    const int zeilen = (n + spalten - 1) / spalten;
    const double platzB = Breite / spalten;
    const double platzH = (Höhe - kopf) / zeilen;
    const double titel = std::min(platzH * 0.1, Höhe * 0.035);
    const double seite = std::min(platzB, platzH - titel) * 0.9;
    for (int k = 0; k < n; ++k) {
        Druckgitter& g = Seite.Gitter[static_cast<std::size_t>(k)];
        const double x = (k % spalten) * platzB + (platzB - seite) / 2;
        const double y = kopf + (k / spalten) * platzH + (platzH - titel - seite) / 2;
        g.Titelzeile = {x, y, seite, titel};
        g.Gitter = {x, y + titel, seite, seite};
    }
}

}  // namespace zahlino
