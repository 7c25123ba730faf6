/*
 * Answers questions about the puzzle in a sentence plus sets of cells to mark: whether it is
 * uniquely solvable, where the first mistake was made, how hard it is, why a search stuck. The
 * checks reduce the board to its digits and ask the complete solver for at most two solutions,
 * since 0, 1 and 2 are the only cases they tell apart. Where there is none, the solver's
 * contradiction supplies both the wording and the marked cells. Filling in the solution and
 * loading a generated puzzle write to the form; the other functions only read.
 */
#include "view/raetselmenue.h"

#include <optional>

#include "engine/erklaerung.h"
#include "engine/regeln.h"
#include "model/formular.h"
#include "model/ziffern.h"

namespace zahlino {

namespace {

// "einen Befehl", "3 Befehle": before "zurück"; "one command", "3 commands": before "ago".
std::string BefehleZurück(std::size_t k, Sprache s) {
    if (s == Sprache::Englisch) return k == 1 ? "one command" : std::to_string(k) + " commands";
    return k == 1 ? "einen Befehl" : std::to_string(k) + " Befehle";
}


// The cells that make a clash: both copies of the digit in its unit, or the cell no digit fits.
Feldmenge Widerspruchsfelder(const Ziffern81& z, const Widerspruch& w) {
    // Stays empty when the contradiction is of the kind Keiner, so a caller can mark the result
    // without checking the kind first.
    Feldmenge m;
    if (w.art == Widerspruch::Art::Doppelt) {
        for (const std::uint8_t i : Einheit[static_cast<std::size_t>(EinheitVon(w.Einheit, w.Nummer))])
            if (z[static_cast<std::size_t>(i - 1)] == w.Ziffer) m.setzen(i, true);
    } else if (w.art == Widerspruch::Art::OhneZiffer) {
        // Nummer changes meaning with the kind: for a doubled digit it numbers a unit within its
        // sort, here it is the cell itself, 1 to 81.
        m.setzen(w.Nummer, true);
    }
    return m;
}

// "Ziffer 5 doppelt in Zeile 1"; without a clash to point at, that the digits lead nowhere. In
// English "digit 5 twice in row 1", "no digit fits row 2, column 3".
std::string Grundtext(const Widerspruch& w, Sprache s) {
    // The German wording of a clash comes from Widerspruchstext, the English one is built below,
    // so a new kind of contradiction needs both.
    if (s == Sprache::Deutsch)
        return w.art != Widerspruch::Art::Keiner ? Widerspruchstext(w)
                                                 : "die Ziffern lassen sich zu keiner Lösung ergänzen";
    switch (w.art) {
    case Widerspruch::Art::Doppelt:
        return "digit " + std::to_string(w.Ziffer) + " twice in " + Einheitsname(EinheitVon(w.Einheit, w.Nummer), s);
    case Widerspruch::Art::OhneZiffer: return "no digit fits " + Feldname(w.Nummer, s);
    case Widerspruch::Art::Keiner: break;
    }
    return "the digits cannot be completed to any solution";
}

int Vorgaben(const Ziffern81& z) {
    int n = 0;
    for (const std::uint8_t d : z) n += d != 0;
    return n;
}

}  // namespace

// Only the digits count here; the board's exclusions have no influence on the verdict.
Rätselbefund EindeutigkeitPrüfen(const Brett& b, Sprache s) {
    const Ziffern81 z = ZiffernAus(b);
    const Lösungen l = LösungenSuchen(z, 2);
    Rätselbefund r;
    if (l.Anzahl == 1) r.Text = Wahl(s, "Eindeutig lösbar.", "Uniquely solvable.");
    else if (l.Anzahl >= 2)
        r.Text = Wahl(s, "Mehrere Lösungen – es fehlen Vorgaben.", "Several solutions – givens are missing.");
    else {
        r.Text = Wahl(s, "Keine Lösung: ", "No solution: ") + Grundtext(l.Grund, s) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
    }
    return r;
}

// Walks back from the present board, command by command, to the newest board that still has a
// solution; the command that led away from it made the mistake. If boards 0 and 1 have none and
// board 2 has one, the loop stops at k = 2, with Danach holding board 1, and reports "2 commands
// ago".
Rätselbefund FehlerSuchen(const Brett& b, const Befehlsverlauf& v, Sprache s) {
    Rätselbefund r;
    const Ziffern81 Jetzt = ZiffernAus(b);
    // One solution is enough here: a board with several is still free of mistakes, so the count
    // may stop at the first.
    if (Zählen(Jetzt, 1) >= 1) {
        r.Text = Wahl(s, "Bisher kein Fehler.", "No mistake so far.");
        return r;
    }
    // The digits of this puzzle's boards, newest first: Ziffern(0) those of the board now, Ziffern(k)
    // those before the k-th latest command. The entry before the command that began the puzzle is the end.
    std::size_t Ende = 0;  // boards 0..Ende belong to the puzzle
    while (Ende < v.Rückschritte() && !v.Eintrag(Ende).Anfang) ++Ende;
    // An entry holds the board before its command, hence the shift by one. With Ende = 2 the
    // oldest board read is Eintrag(1).brett; Eintrag(2).brett already belongs to whatever came
    // before this puzzle.
    const auto Ziffern = [&](std::size_t k) { return k == 0 ? Jetzt : ZiffernAus(v.Eintrag(k - 1).brett); };

    Ziffern81 Danach = Jetzt;  // board k-1
    for (std::size_t k = 1; k <= Ende; ++k) {
        const Ziffern81 Vorher = Ziffern(k);
        // Danach is known to have no solution throughout the loop, so equal digits need no second
        // solver call. The command still counts in k, and so in the number of commands reported.
        if (Vorher == Danach) continue;  // the command changed no digit
        const Lösungen l = LösungenSuchen(Vorher, 2);
        if (l.Anzahl == 0) {
            Danach = Vorher;
            continue;
        }
        // Board k still has a solution; the command k ago wrote the first wrong digit.
        const Ziffern81& L = l.Gitter[0];
        int Erstes = 0;
        for (int i = 1; i <= 81; ++i) {
            const std::size_t x = static_cast<std::size_t>(i - 1);
            // Only digits the command wrote can be wrong, so unchanged and erased cells drop out.
            if (Danach[x] == Vorher[x] || Danach[x] == 0) continue;
            // With a single solution, written digits that agree with it are left unmarked. With
            // several there is no one grid to judge by, so everything the command wrote is marked.
            if (l.Anzahl == 1 && Danach[x] == L[x]) continue;
            r.Markiert.setzen(i, true);
            if (Erstes == 0) Erstes = i;
        }
        // Board k's digits all agree with its only solution, so a deviating digit that is not
        // marked yet must come from a later command. With several solutions, L is just one of them
        // and proves nothing about later digits.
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
        r.Text = s == Sprache::Englisch
                     ? "The first mistake came " + BefehleZurück(k, s) + " ago: " + Feldname(Erstes, s) + "."
                     : "Der erste Fehler liegt " + BefehleZurück(k, s) + " zurück: " + Feldname(Erstes, s) + ".";
        int Später = 0;
        for (int i = 1; i <= 81; ++i) Später += r.Weitere.hat(i);
        if (Später == 1)
            r.Text += Wahl(s, " Eine spätere Ziffer weicht ebenfalls von der Lösung ab.",
                           " One later digit disagrees with the solution too.");
        else if (Später > 1)
            r.Text += " " + std::to_string(Später) +
                      Wahl(s, " spätere Ziffern weichen ebenfalls von der Lösung ab.",
                           " later digits disagree with the solution too.");
        return r;
    }
    // Not even the first board has a solution: its givens are at fault.
    const Ziffern81 Erstes = Ziffern(Ende);
    const Widerspruch w = WiderspruchSuchen(Erstes);
    r.Text = Wahl(s, "Schon die Vorgaben haben keine Lösung: ", "Even the givens have no solution: ") +
             Grundtext(w, s) + ".";
    r.Markiert = Widerspruchsfelder(Erstes, w);
    return r;
}

// Keeps the digits already on the form and fills only the empty cells, from the first solution
// found. Without a solution it returns before touching the form.
Rätselbefund LösungZeigen(Formular& f, Sprache s) {
    const Ziffern81 z = ZiffernAus(f.Modell());
    const Lösungen l = LösungenSuchen(z, 2);
    Rätselbefund r;
    if (l.Anzahl == 0) {
        r.Text = Wahl(s, "Keine Lösung: ", "No solution: ") + Grundtext(l.Grund, s) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
        return r;
    }
    int Gesetzt = 0;
    for (int i = 1; i <= 81; ++i) {
        if (f.Modell().Ziffer(i) != 0) continue;
        f.Beschriften(i, Beschriftung::Ziffer(l.Gitter[0][static_cast<std::size_t>(i - 1)]));
        // Replaces whatever colours and font the cell had, so that marks from earlier steps do not
        // stay behind the new digit.
        f.Stil(i) = {Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer};
        ++Gesetzt;
    }
    f.zeigen();
    // Has to be asked before the number of solutions: a correctly filled board also counts as one
    // solution, though nothing was entered.
    if (Gesetzt == 0) r.Text = Wahl(s, "Das Rätsel ist schon gelöst.", "The puzzle is already solved.");
    else if (l.Anzahl == 1) r.Text = Wahl(s, "Die Lösung ist eingetragen.", "The solution has been filled in.");
    else
        r.Text = Wahl(s, "Mehrere Lösungen – eine davon ist eingetragen.",
                      "Several solutions – one of them has been filled in.");
    return r;
}

std::string Stufenwort(Stufe s, Sprache sp) {
    switch (s) {
    case Stufe::Leicht: return Wahl(sp, "leicht", "easy");
    case Stufe::Mittel: return Wahl(sp, "mittel", "medium");
    case Stufe::Schwer: return Wahl(sp, "schwer", "hard");
    case Stufe::SehrSchwer: return Wahl(sp, "sehr schwer", "very hard");
    case Stufe::Extrem: return Wahl(sp, "extrem", "extreme");
    case Stufe::Mehrdeutig: return Wahl(sp, "mehrdeutig", "ambiguous");
    case Stufe::Unlösbar: return Wahl(sp, "unlösbar", "unsolvable");
    }
    // Reached for a value none of the cases names; the callers would then show an empty word.
    return {};
}

Rätselbefund SchwierigkeitNennen(const Brett& b, Sprache s) {
    const Ziffern81 z = ZiffernAus(b);
    Rätselbefund r;
    const Lösungen l = LösungenSuchen(z, 2);
    if (l.Anzahl == 0) {
        r.Text = Wahl(s, "Keine Schwierigkeit – das Rätsel hat keine Lösung: ",
                      "No difficulty – the puzzle has no solution: ") +
                 Grundtext(l.Grund, s) + ".";
        r.Markiert = Widerspruchsfelder(z, l.Grund);
        return r;
    }
    if (l.Anzahl >= 2) {
        r.Text = Wahl(s, "Keine Schwierigkeit – das Rätsel hat mehrere Lösungen.",
                      "No difficulty – the puzzle has several solutions.");
        return r;
    }
    // Only a puzzle with exactly one solution gets this far. The rater receives the bare digits,
    // so exclusions do not affect the difficulty.
    Bewerter Rater;
    const Bewertung w = Rater.KetteBewerten(z);
    r.Text = Wahl(s, "Schwierigkeit: ", "Difficulty: ") + Stufenwort(w.stufe, s);
    // With 0 there is no hardest rule to name, and the clause is left out.
    if (w.Schwerste > 0)
        r.Text += Wahl(s, ", schwerste Regel ", ", hardest rule ") + std::to_string(w.Schwerste) + " (" +
                  Regelname(w.Schwerste, s) + ")";
    if (w.stufe == Stufe::SehrSchwer)
        r.Text += Wahl(s, "; die Regeln allein kommen nicht ans Ende, „rekursiv suchen“ löst es",
                       "; the rules alone do not get to the end, “recursive search” solves it");
    else if (w.stufe == Stufe::Extrem)
        r.Text += Wahl(s, "; weder die Regeln noch „rekursiv suchen“ lösen es",
                       "; neither the rules nor “recursive search” solve it");
    // The full stop comes last because the clauses above are optional and extend the same
    // sentence.
    r.Text += ".";
    return r;
}

Rätselbefund ErzeugtesLaden(Formular& f, const Erzeugnis& e, Sprache s) {
    f.Übernehmen(AlsZahlen(e.Rätsel));
    Rätselbefund r;
    // The grade is the one delivered with the generated puzzle; nothing is rated again here.
    r.Text = Wahl(s, "Neues Rätsel: ", "New puzzle: ") + Stufenwort(e.Wertung.stufe, s) + ", " +
             std::to_string(Vorgaben(e.Rätsel)) + Wahl(s, " Vorgaben.", " givens.");
    return r;
}

// Nachher only decides whether anything is left to explain; the reason itself is sought on Vorher,
// the board the search started from. The tests build on each other: the exclusion test needs the
// single solution that the two before it establish.
std::string SucheUngelöstGrund(const Brett& Vorher, const Brett& Nachher, Sprache s) {
    // An empty text means that the search filled every cell and there is no reason to give.
    if (Nachher.LeereFelder().leer()) return {};
    const Ziffern81 z = ZiffernAus(Vorher);
    const Lösungen l = LösungenSuchen(z, 2);
    if (l.Anzahl == 0)
        return Wahl(s, "Das Rätsel hat keine Lösung: ", "The puzzle has no solution: ") + Grundtext(l.Grund, s) + ".";
    if (l.Anzahl >= 2)
        return Wahl(s, "Das Rätsel hat mehrere Lösungen; „Lösung zeigen“ zeigt eine.",
                    "The puzzle has several solutions; “Show solution” shows one.");
    // If the solution has 5 in an empty cell and that cell's exclusion mask contains Bit[5], the
    // AND is non-zero and the cell is named. The lowest-numbered such cell is reported, even if
    // there are more.
    for (int i = 1; i <= 81; ++i)
        if (z[static_cast<std::size_t>(i - 1)] == 0 &&
            (Vorher.Ausschluss(i) & Bit[l.Gitter[0][static_cast<std::size_t>(i - 1)]]) != 0)
            return Wahl(s, "Ein Ausschluss in ", "An exclusion in ") + Feldname(i, s) +
                   Wahl(s, " schließt die Lösung aus; „Lösung zeigen“ zeigt sie.",
                        " rules the solution out; “Show solution” shows it.");
    return Wahl(s, "Es braucht mehr als drei Ebenen Raten; „Lösung zeigen“ zeigt die Lösung.",
                "It takes more than three levels of guessing; “Show solution” shows the solution.");
}

}  // namespace zahlino
