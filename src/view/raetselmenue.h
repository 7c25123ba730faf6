// The commands of the menu "Rätsel": what the complete solver knows about the digits on the
// board (given or entered alike; exclusions play no part). Each returns its text for the
// second status field and the cells to mark; only "Lösung zeigen" and the loading of a
// generated puzzle change the board. The application layer runs each of them as one user command.
// The texts are in the language s (German unless the window asks for English).
#pragma once

#include <string>

#include "model/brett.h"
#include "model/sprache.h"
#include "solver/bewertung.h"
#include "solver/erzeuger.h"
#include "solver/loeser.h"
#include "view/verlauf.h"

namespace zahlino {

class Formular;

struct Rätselbefund {
    std::string Text;
    Feldmenge Markiert;  // the cells the text is about: a clash, the first wrong digit
    Feldmenge Weitere;   // "Fehler suchen": later digits that disagree with the solution too
};

// "Eindeutigkeit prüfen": "Eindeutig lösbar.", "Mehrere Lösungen – es fehlen Vorgaben." or
// "Keine Lösung: …" with the reason, the clash marked.
Rätselbefund EindeutigkeitPrüfen(const Brett& b, Sprache s = Sprache::Deutsch);

// "Fehler suchen": "Bisher kein Fehler." while the board has a solution. Otherwise the undo
// history is walked back, no further than the command that began the puzzle (a load, a paste,
// "neu", a generated puzzle), to the latest board that still has a solution; the digits that the
// command right after it wrote are marked (with one solution only those that disagree with it),
// and with one solution also every later digit that disagrees with it. When not even the
// puzzle's first board has a solution, the text names the clash of its givens.
Rätselbefund FehlerSuchen(const Brett& b, const Befehlsverlauf& v, Sprache s = Sprache::Deutsch);

// "Lösung zeigen": the empty cells take the first solution's digits in the colours of a digit
// the search places (one undo entry in the shell's bracket). With several solutions it says so
// and shows one; with none it says why and changes nothing.
Rätselbefund LösungZeigen(Formular& f, Sprache s = Sprache::Deutsch);

// "Schwierigkeit": the level in words with the hardest rule by its name.
Rätselbefund SchwierigkeitNennen(const Brett& b, Sprache s = Sprache::Deutsch);

// The level in words for the window: "leicht", "mittel", "schwer", "sehr schwer", "extrem",
// "mehrdeutig", "unlösbar"; in English "easy", "medium", "hard", "very hard", "extreme",
// "ambiguous", "unsolvable".
std::string Stufenwort(Stufe s, Sprache sp = Sprache::Deutsch);

// "Neues Rätsel": a generated puzzle, loaded as a file load loads one.
Rätselbefund ErzeugtesLaden(Formular& f, const Erzeugnis& e, Sprache s = Sprache::Deutsch);

// Why "rekursiv suchen" left the board Nachher unsolved, judged on the board Vorher it started
// from: no solution, several solutions, an exclusion that rules the one solution out, or more
// than three guesses in a row needed; with a pointer to "Lösung zeigen". Empty when Nachher is
// full.
std::string SucheUngelöstGrund(const Brett& Vorher, const Brett& Nachher, Sprache sp = Sprache::Deutsch);

}  // namespace zahlino
