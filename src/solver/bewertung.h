// The rating of a puzzle by the program's own rule chain: the steps of "Einzelschritt" run on
// the bare puzzle as the tool's trace runs them, and, when they stop short, the trial search of
// "rekursiv suchen".
#pragma once

#include <memory>
#include <string_view>

#include "solver/loeser.h"

namespace zahlino {

class Formular;

enum class Stufe : std::uint8_t {
    Leicht,      // the steps fill the grid, the hardest rule at most 7
    Mittel,      // the steps fill it, the hardest rule 8..17
    Schwer,      // the steps fill it, the hardest rule 18 or 19
    SehrSchwer,  // the steps stop short, the trial search solves it
    Extrem,      // neither does
    Mehrdeutig,  // more than one solution
    Unlösbar     // none
};

// The name the tool prints: "leicht", "mittel", "schwer", "sehr-schwer", "extrem",
// "mehrdeutig", "unlösbar".
std::string_view Stufenname(Stufe s);
// The level of a name; false for anything but the first five names.
bool StufeLesen(std::string_view Name, Stufe& s);

struct Bewertung {
    Stufe stufe = Stufe::Unlösbar;
    int Schwerste = 0;  // the highest rule of a placement or strike of the steps, 0 for none
    int Schritte = 0;   // the steps the trace counts, its closing "none" or refusal included
};

// Rates puzzles one after another on one board of its own (a board is large; the rater keeps
// it for all of its puzzles). Not for use from two threads at once.
class Bewerter {
public:
    Bewerter();
    ~Bewerter();
    Bewerter(const Bewerter&) = delete;
    Bewerter& operator=(const Bewerter&) = delete;

    // The full rating: the count of solutions first, then the chain for a unique puzzle. The
    // steps are counted for every puzzle, unique or not.
    Bewertung Bewerten(const Ziffern81& Rätsel);
    // The chain alone, for a puzzle known to have exactly one solution.
    Bewertung KetteBewerten(const Ziffern81& Rätsel);

private:
    // The trace's figures; true when it ends with a full grid. With Halt, the board as the run
    // to stuck of "rekursiv suchen" leaves it (the trace takes the same steps up to there) is
    // kept in halt_, when the grid is not full then; Halt tells whether it was.
    bool Verfolgen(const Ziffern81& Rätsel, Bewertung& b, bool* Halt = nullptr);

    std::unique_ptr<Formular> f_;
    std::unique_ptr<Formular> halt_;
};

}  // namespace zahlino
