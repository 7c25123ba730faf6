#include "solver/bewertung.h"

#include <algorithm>

#include "model/formular.h"

namespace zahlino {

namespace {

constexpr long Schrittgrenze = 2000;  // the steps of one trace at most, as the tool's trace

constexpr std::string_view Namen[] = {"leicht", "mittel", "schwer", "sehr-schwer", "extrem", "mehrdeutig", "unlösbar"};

}  // namespace

std::string_view Stufenname(Stufe s) { return Namen[static_cast<int>(s)]; }

bool StufeLesen(std::string_view Name, Stufe& s) {
    for (int k = 0; k <= static_cast<int>(Stufe::Extrem); ++k)
        if (Name == Namen[k]) {
            s = static_cast<Stufe>(k);
            return true;
        }
    return false;
}

Bewerter::Bewerter() : f_(std::make_unique<Formular>()), halt_(std::make_unique<Formular>()) {}
Bewerter::~Bewerter() = default;

bool Bewerter::Verfolgen(const Ziffern81& Rätsel, Bewertung& b, bool* Halt) {
    Formular& f = *f_;
    f.Starten(AlsZahlen(Rätsel));
    b.Schwerste = 0;
    b.Schritte = 0;
    if (Halt != nullptr) *Halt = false;
    bool Gestoppt = Halt == nullptr;
    for (long n = 1; n <= Schrittgrenze; ++n) {
        const Schritt s = f.cmdLösen_Click();
        b.Schritte = static_cast<int>(n);
        // The run to stuck of "rekursiv suchen" stops after the first step that leaves Gesetzt
        // off; the trace goes on past strikes. A full grid there needs no search.
        if (!Gestoppt && f.Gesetzt == 0) {
            Gestoppt = true;
            if (!f.Modell().LeereFelder().leer()) {
                *halt_ = f;
                *Halt = true;
            }
        }
        if (s.Art == Wirkung::Keine || s.Art == Wirkung::Abgelehnt) break;
        b.Schwerste = std::max<int>(b.Schwerste, s.Regel);
    }
    return f.gelöst();
}

Bewertung Bewerter::KetteBewerten(const Ziffern81& Rätsel) {
    Bewertung b;
    bool Halt = false;
    if (Verfolgen(Rätsel, b, &Halt)) {
        b.stufe = b.Schwerste <= 7 ? Stufe::Leicht : b.Schwerste <= 17 ? Stufe::Mittel : Stufe::Schwer;
        return b;
    }
    // What "solve" does: a fresh board, then "rekursiv suchen", whose run to stuck the trace has
    // already taken; the search goes on from the board it kept there. (Without such a board, the
    // grid was full when the run to stuck stopped, and the trace could not end short of it.)
    Formular& f = Halt ? *halt_ : *f_;
    if (Halt) {
        // The rest of cmdRekursiv_Click: the check box is off from the start, so switching it off
        // and back does nothing.
        f.Suchen();
    } else {
        f.Starten(AlsZahlen(Rätsel));
        f.cmdRekursiv_Click();
    }
    b.stufe = f.gelöst() ? Stufe::SehrSchwer : Stufe::Extrem;
    return b;
}

Bewertung Bewerter::Bewerten(const Ziffern81& Rätsel) {
    const int n = Zählen(Rätsel, 2);
    if (n == 1) return KetteBewerten(Rätsel);
    Bewertung b;
    Verfolgen(Rätsel, b);
    b.stufe = n == 0 ? Stufe::Unlösbar : Stufe::Mehrdeutig;
    return b;
}

}  // namespace zahlino
