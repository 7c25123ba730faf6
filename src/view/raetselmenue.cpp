#include "view/raetselmenue.h"

#include <optional>

#include "engine/regeln.h"
#include "model/formular.h"

namespace zahlino {

namespace {

// "1 Befehl", "3 Befehlen": after "vor".
std::string BefehleZurück(std::size_t k) { return k == 1 ? "einem Befehl" : std::to_string(k) + " Befehlen"; }

std::string Feldname(int i) { return "Zeile " + std::to_string(ZeileVon(i)) + ", Spalte " + std::to_string(SpalteVon(i)); }

// The cells that make a clash: both copies of the digit in its unit, or the cell no digit fits.
Feldmenge Widerspruchsfelder(const Ziffern81& z, const Widerspruch& w) {
    Feldmenge m;
    if (w.art == Widerspruch::Art::Doppelt) {
        for (const std::uint8_t i : Einheit[static_cast<std::size_t>(EinheitVon(w.Einheit, w.Nummer))])
            if (z[static_cast<std::size_t>(i - 1)] == w.Ziffer) m.setzen(i, true);
    } else if (w.art == Widerspruch::Art::OhneZiffer) {
        m.setzen(w.Nummer, true);
    }
    return m;
}

// "Ziffer 5 doppelt in Zeile 1"; without a clash to point at, that the digits lead nowhere.
std::string Grundtext(const Widerspruch& w) {
    return w.art != Widerspruch::Art::Keiner ? Widerspruchstext(w)
                                             : "die Ziffern lassen sich zu keiner Lösung ergänzen";
}

Zahlenfeld AlsZahlen(const Ziffern81& z) {
    Zahlenfeld n{};
    for (int i = 1; i <= 81; ++i) n[static_cast<std::size_t>(i)] = z[static_cast<std::size_t>(i - 1)];
    return n;
}

int Vorgaben(const Ziffern81& z) {
    int n = 0;
    for (const std::uint8_t d : z) n += d != 0;
    return n;
}

}  // namespace

Ziffern81 BrettZiffern(const Brett& b) {
    Ziffern81 z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(b.Ziffer(i));
    return z;
}

Rätselbefund EindeutigkeitPrüfen(const Formular& f) {
    const Ziffern81 z = BrettZiffern(f.Modell());
    const Lösungen l = Lösen(z, 2);
    Rätselbefund r;
    if (l.Anzahl == 1) r.Text = "Eindeutig lösbar.";
    else if (l.Anzahl >= 2) r.Text = "Mehrere Lösungen – es fehlen Vorgaben.";
    else {
        r.Text = "Keine Lösung: " + Grundtext(l.Grund) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
    }
    return r;
}

Rätselbefund FehlerSuchen(const Formular& f) {
    Rätselbefund r;
    const Ziffern81 Jetzt = BrettZiffern(f.Modell());
    if (Zählen(Jetzt, 1) >= 1) {
        r.Text = "Bisher kein Fehler.";
        return r;
    }
    // The boards of this puzzle, newest first: Brett(0) is the board now, Brett(k) the one before
    // the k-th latest command. The entry before the command that began the puzzle is the end.
    const Befehlsverlauf& v = f.VerlaufLesen();
    std::size_t Ende = 0;  // boards 0..Ende belong to the puzzle
    while (Ende < v.Rückschritte() && !v.Eintrag(Ende).Anfang) ++Ende;
    const auto Brett = [&](std::size_t k) { return k == 0 ? Jetzt : BrettZiffern(v.Eintrag(k - 1).brett); };

    Ziffern81 Danach = Jetzt;  // board k-1
    for (std::size_t k = 1; k <= Ende; ++k) {
        const Ziffern81 Vorher = Brett(k);
        if (Vorher == Danach) continue;  // the command changed no digit
        const Lösungen l = Lösen(Vorher, 2);
        if (l.Anzahl == 0) {
            Danach = Vorher;
            continue;
        }
        // Board k still has a solution; the command k ago wrote the first wrong digit.
        const Ziffern81& L = l.Gitter[0];
        int Erstes = 0;
        for (int i = 1; i <= 81; ++i) {
            const std::size_t x = static_cast<std::size_t>(i - 1);
            if (Danach[x] == Vorher[x] || Danach[x] == 0) continue;
            if (l.Anzahl == 1 && Danach[x] == L[x]) continue;
            r.Markiert.setzen(i, true);
            if (Erstes == 0) Erstes = i;
        }
        if (l.Anzahl == 1)
            for (int i = 1; i <= 81; ++i) {
                const std::size_t x = static_cast<std::size_t>(i - 1);
                if (Jetzt[x] != 0 && Jetzt[x] != L[x] && !r.Markiert.hat(i)) r.Weitere.setzen(i, true);
            }
        if (Erstes == 0) {
            // Only an erased digit can have made the board unsolvable: the command cleared cells
            // without writing a wrong digit. Mark what it changed.
            for (int i = 1; i <= 81; ++i)
                if (Danach[static_cast<std::size_t>(i - 1)] != Vorher[static_cast<std::size_t>(i - 1)]) {
                    r.Markiert.setzen(i, true);
                    if (Erstes == 0) Erstes = i;
                }
        }
        r.Text = "Der erste Fehler kam vor " + BefehleZurück(k) + ": " + Feldname(Erstes) + ".";
        int Später = 0;
        for (int i = 1; i <= 81; ++i) Später += r.Weitere.hat(i);
        if (Später == 1) r.Text += " Eine spätere Ziffer weicht ebenfalls von der Lösung ab.";
        else if (Später > 1) r.Text += " " + std::to_string(Später) + " spätere Ziffern weichen ebenfalls von der Lösung ab.";
        return r;
    }
    // Not even the first board has a solution: its givens are at fault.
    const Ziffern81 Erstes = Brett(Ende);
    const Widerspruch w = WiderspruchSuchen(Erstes);
    r.Text = "Schon die Vorgaben haben keine Lösung: " + Grundtext(w) + ".";
    r.Markiert = Widerspruchsfelder(Erstes, w);
    return r;
}

Rätselbefund LösungZeigen(Formular& f) {
    const Ziffern81 z = BrettZiffern(f.Modell());
    const Lösungen l = Lösen(z, 2);
    Rätselbefund r;
    if (l.Anzahl == 0) {
        r.Text = "Keine Lösung: " + Grundtext(l.Grund) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
        return r;
    }
    int Gesetzt = 0;
    for (int i = 1; i <= 81; ++i) {
        if (f.Modell().Ziffer(i) != 0) continue;
        f.Beschriften(i, Beschriftung::Ziffer(l.Gitter[0][static_cast<std::size_t>(i - 1)]));
        f.Stil(i) = {Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer};
        ++Gesetzt;
    }
    f.zeigen();
    if (Gesetzt == 0) r.Text = "Das Rätsel ist schon gelöst.";
    else if (l.Anzahl == 1) r.Text = "Die Lösung ist eingetragen.";
    else r.Text = "Mehrere Lösungen – eine davon ist eingetragen.";
    return r;
}

std::string Stufenwort(Stufe s) {
    switch (s) {
    case Stufe::Leicht: return "leicht";
    case Stufe::Mittel: return "mittel";
    case Stufe::Schwer: return "schwer";
    case Stufe::SehrSchwer: return "sehr schwer";
    case Stufe::Extrem: return "extrem";
    case Stufe::Mehrdeutig: return "mehrdeutig";
    case Stufe::Unlösbar: return "unlösbar";
    }
    return {};
}

Rätselbefund SchwierigkeitNennen(const Formular& f) {
    const Ziffern81 z = BrettZiffern(f.Modell());
    Rätselbefund r;
    const Lösungen l = Lösen(z, 2);
    if (l.Anzahl == 0) {
        r.Text = "Keine Schwierigkeit – das Rätsel hat keine Lösung: " + Grundtext(l.Grund) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
        return r;
    }
    if (l.Anzahl >= 2) {
        r.Text = "Keine Schwierigkeit – das Rätsel hat mehrere Lösungen.";
        return r;
    }
    Bewerter b;
    const Bewertung w = b.KetteBewerten(z);
    r.Text = "Schwierigkeit: " + Stufenwort(w.stufe);
    if (w.Schwerste > 0)
        r.Text += ", schwerste Regel " + std::to_string(w.Schwerste) + " (" + Regelname(w.Schwerste) + ")";
    if (w.stufe == Stufe::SehrSchwer) r.Text += "; die Regeln allein kommen nicht ans Ende, „rekursiv suchen“ löst es";
    else if (w.stufe == Stufe::Extrem) r.Text += "; weder die Regeln noch „rekursiv suchen“ lösen es";
    r.Text += ".";
    return r;
}

Rätselbefund ErzeugtesLaden(Formular& f, const Erzeugnis& e) {
    f.Übernehmen(AlsZahlen(e.Rätsel));
    Rätselbefund r;
    r.Text = "Neues Rätsel: " + Stufenwort(e.Wertung.stufe) + ", " + std::to_string(Vorgaben(e.Rätsel)) + " Vorgaben.";
    return r;
}

std::string SucheUngelöstGrund(const Brett& Vorher, const Brett& Nachher) {
    if (Nachher.LeereFelder().leer()) return {};
    const Ziffern81 z = BrettZiffern(Vorher);
    const Lösungen l = Lösen(z, 2);
    if (l.Anzahl == 0) return "Das Rätsel hat keine Lösung: " + Grundtext(l.Grund) + ".";
    if (l.Anzahl >= 2) return "Das Rätsel hat mehrere Lösungen; „Lösung zeigen“ zeigt eine.";
    for (int i = 1; i <= 81; ++i)
        if (z[static_cast<std::size_t>(i - 1)] == 0 &&
            (Vorher.Ausschluss(i) & Bit[l.Gitter[0][static_cast<std::size_t>(i - 1)]]) != 0)
            return "Ein Ausschluss in " + Feldname(i) + " schließt die Lösung aus; „Lösung zeigen“ zeigt sie.";
    return "Es braucht mehr als drei Ebenen Raten; „Lösung zeigen“ zeigt die Lösung.";
}

}  // namespace zahlino
