/*
 * Builds printable pages as plain values, from the current board or from a list of puzzles with
 * their solutions, and works out where heading and grids sit. The two builders fill in titles and
 * cells and leave every rectangle at zero. Anordnen then sets the rectangles in place for a given
 * page size, so it has to run on a page before its positions mean anything.
 */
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
        // A given is recognised by the cell's background colour alone, so a digit on any other
        // colour prints light.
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
    // With no grids, raster would divide by zero rows.
    if (n == 0) return;
    // Each slot: a title line above the largest square that leaves a tenth of it free.
    struct Raster {
        int spalten = 1, zeilen = 1;
        double platzB = 0, platzH = 0, titel = 0, seite = 0;
    };
    const auto raster = [&](int spalten) {
        Raster r;
        r.spalten = spalten;
        // Rounds up so that a part-filled last row counts: 5 grids in 2 columns give (5 + 1) / 2 =
        // 3 rows.
        r.zeilen = (n + spalten - 1) / spalten;
        r.platzB = Breite / spalten;
        r.platzH = (Höhe - kopf) / r.zeilen;
        r.titel = std::min(r.platzH * 0.1, Höhe * 0.035);
        r.seite = std::max(0.0, std::min(r.platzB, r.platzH - r.titel) * 0.9);
        return r;
    };
    // The columns that give the largest grids; the fewer of them when two give the same.
    Raster beste = raster(1);
    // The factor 1.0001 keeps rounding noise from passing as a larger grid. On an untitled page of
    // 200 x 300 with two grids, one column gives min(200, 150 - 10.5) * 0.9 = 125.55 and two
    // columns give 90, so one column stays.
    for (int spalten = 2; spalten <= n; ++spalten)
        if (const Raster r = raster(spalten); r.seite > beste.seite * 1.0001) beste = r;
    for (int k = 0; k < n; ++k) {
        Druckgitter& g = Seite.Gitter[static_cast<std::size_t>(k)];
        const double x = (k % beste.spalten) * beste.platzB + (beste.platzB - beste.seite) / 2;
        // The integer division gives the row; title and square are centred together as one block.
        const double y = kopf + (k / beste.spalten) * beste.platzH + (beste.platzH - beste.titel - beste.seite) / 2;
        g.Titelzeile = {x, y, beste.seite, beste.titel};
        g.Gitter = {x, y + beste.titel, beste.seite, beste.seite};
    }
}

}  // namespace zahlino
