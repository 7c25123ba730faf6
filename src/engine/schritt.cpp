// One step: run the rules in order until one finds a target, act on it as the rule table says,
// and end the step.
#include <utility>

#include "engine/regeln.h"
#include "model/formular.h"

namespace zahlino {

namespace {

// Rule n's check. The table is constexpr, so the call names its function directly and the
// compiler may inline it. A rule writes the Fund only when it finds its target, so the one
// Fund of a step reaches each rule as fresh as it was made. A rule that rebuilds Moeglich as it scans leaves it
// covering the cells up to its find (all of them when it finds nothing): Abbild notes how far.
template <int n>
[[gnu::always_inline]] inline bool Prüfen(const Brett& b, Fund& fund, int& Abbild) {
    constexpr const Regel& r = Regeln[n];
    const bool gefunden = r.prüfe(b, fund);
    if constexpr (r.BautMoeglich) Abbild = gefunden ? fund.Pos : 81;
    return gefunden;
}

// Whether some rule rebuilds Moeglich as it scans: after a step in which no rule fired, Moeglich
// then covers every cell.
constexpr bool EineBautMoeglich = [] {
    for (const Regel& r : Regeln)
        if (r.BautMoeglich) return true;
    return false;
}();

// The number of the first of the rules Erste, Erste + 1, ... (one for each N) that finds a target,
// 0 when none does.
template <int Erste, std::size_t... N>
[[gnu::always_inline]] inline int RegelnAb(const Brett& b, Fund& fund, int& Abbild, std::index_sequence<N...>) {
    int n = 0;
    (void)((Prüfen<Erste + static_cast<int>(N)>(b, fund, Abbild) ? (n = Erste + static_cast<int>(N), true) : false) || ...);
    return n;
}

// Rules 1-3 find their target in the board's set of units with one digit missing; with that set
// empty, none of them can fire.
static_assert(Regeln[1].prüfe == LetztesFeldZeile && Regeln[2].prüfe == LetztesFeldSpalte &&
              Regeln[3].prüfe == LetztesFeldBlock);

// The number of the first rule in table order that finds a target, 0 when none does. Every rule's
// target is an empty cell: on a full grid none can fire, and none is asked.
template <std::size_t... N>
[[gnu::always_inline]] inline int ErsteRegel(const Brett& b, Fund& fund, int& Abbild, std::index_sequence<N...>) {
    if (b.LeereFelder().leer()) {
        if (EineBautMoeglich) Abbild = 81;
        return 0;
    }
    return RegelnAb<1>(b, fund, Abbild, std::index_sequence<N...>{});
}

}  // namespace

void Formular::Setzen(i16 Pos, i16 Wert) {
    if (Hinweismodus != 0) {
        stil_[Pos].BackColor = Palette::cmdOrange;
        return;
    }
    MatrixFüllen();
    // Moeglich is now the board's candidates; the check reads them there, not back from the
    // copy just written.
    if ((brett_.Kandidaten(Pos) & Bit[Wert]) == 0) return;  // refused
    brett_.Beschriften(Pos, Beschriftung::Ziffer(Wert));
    stil_[Pos] = {Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer};
    Gesetzt = -1;
}

void Formular::Streichen(i16 Pos, i16 Wert) {
    if (Hinweismodus != 0) {
        Meldung = "Ausschluss möglich!";
        return;
    }
    brett_.AusschlussSetzen(Pos, static_cast<i16>(Wert | brett_.Ausschluss(Pos)));
    moeglich_[Pos] = static_cast<i16>((brett_.Ausschluss(Pos) ^ Alle) & moeglich_[Pos]);
}

Schritt Formular::cmdLösen_Click() {
    ++zähler.Schritte;
    Meldung.clear();
    StatusText.clear();
    Gesetzt = 0;

    // A rule that rebuilds Moeglich as it scans leaves it covering the cells up to its find (all
    // of them when it finds nothing). Nothing changes the board between the checks, so the copy
    // waits until Moeglich could be read or patched; a placement's own rebuild supersedes it.
    int Abbild = -1;
    Fund fund;
    Wirkung Art = Wirkung::Keine;
    const int n = ErsteRegel(brett_, fund, Abbild, std::make_index_sequence<Regelzahl>{});
    if (n != 0) {
        const Regel& r = Regeln[n];
        if (r.Platzierung) {
            if (Hinweismodus == 0) Abbild = -1;  // Setzen rebuilds first
            Setzen(fund.Pos, fund.Wert);
            Art = Hinweismodus != 0 ? Wirkung::HinweisSetzen
                  : Gesetzt != 0    ? Wirkung::Platziert
                                    : Wirkung::Abgelehnt;
        } else {
            if (Abbild >= 0) MoeglichAbbilden(Abbild);
            Abbild = -1;
            Streichen(fund.Pos, fund.Wert);
            if (r.StreichenIstFortschritt && Hinweismodus == 0) Gesetzt = -1;
            Art = Hinweismodus != 0 ? Wirkung::HinweisStreichen : Wirkung::Gestrichen;
        }
    }
    if (Abbild >= 0) MoeglichAbbilden(Abbild);

    // The end of the step.
    if (chkHinweise == 1) zeigen();
    if (n != 0 && Hinweismodus != 0) {
        stil_[fund.Pos].BackColor = Palette::cmdOrange;
        if (!Meldung.empty()) StatusText = Meldung;
    }
    // The step as a value, made last: the rule has just stored its evidence piece by piece, and
    // read back at once it would have to wait for those stores to reach memory.
    if (n == 0) return {};
    return {static_cast<i16>(Regeln[n].Nummer), fund.Pos, fund.Wert, Art, fund.Grund};
}

// Rules 1 to 8 are the ones whose action lets a run go on: every rule after them strikes and
// ends the run with that step.
constexpr int LetzteFortschrittsregel = 8;
static_assert([] {
    for (int n = LetzteFortschrittsregel + 1; n <= Regelzahl; ++n)
        if (Regeln[n].Platzierung || Regeln[n].StreichenIstFortschritt) return false;
    return Regeln[LetzteFortschrittsregel].StreichenIstFortschritt;
}());

// Steps until one makes no progress, as cmdLösen_Click called again and again while Gesetzt says
// progress, for a form that is not in hint mode and shows no candidates (the search's runs to
// stuck). The steps go as they go there, rule by rule, with the same writes to the board and to
// the look of the cells; only what no step of such a run reads is left out: the rebuilds of
// Moeglich before each placement and the patch of a strike. Every way such a run ends leaves
// Moeglich as the board's candidates (a step that finds nothing rebuilds it whole, and so does
// a refused placement; a strike's patch gives what the board then holds), so one rebuild at the
// end stands for them all.
//
// Kurz: the board is thrown away after the run unless it is full. The step that ends such a run
// counts the same whether a rule after rule 8 strikes in it or none finds anything, and only the
// board would tell the two apart; so when rules 1 to 8 find nothing on a board with an empty
// cell, the run ends there without asking the rest. True when it ended so.
bool Formular::Festfahren(bool Kurz) {
    Meldung.clear();
    StatusText.clear();
    bool Ausgelassen = false;
    for (;;) {
        ++zähler.Schritte;
        int Abbild = -1;
        Fund fund;
        if (brett_.LeereFelder().leer()) break;  // no rule can fire on a full grid
        int n = brett_.LetzteLücken() != 0
                    ? RegelnAb<1>(brett_, fund, Abbild, std::make_index_sequence<LetzteFortschrittsregel>{})
                    : RegelnAb<4>(brett_, fund, Abbild, std::make_index_sequence<LetzteFortschrittsregel - 3>{});
        if (n == 0) {
            if (Kurz) {
                Ausgelassen = true;
                break;
            }
            n = RegelnAb<LetzteFortschrittsregel + 1>(brett_, fund, Abbild,
                                                      std::make_index_sequence<Regelzahl - LetzteFortschrittsregel>{});
            if (n == 0) break;
        }
        const Regel& r = Regeln[n];
        if (r.Platzierung) {
            if ((brett_.Kandidaten(fund.Pos) & Bit[fund.Wert]) == 0) break;  // refused
            brett_.Beschriften(fund.Pos, Beschriftung::Ziffer(fund.Wert));
            stil_[fund.Pos] = {Palette::cmdWeiss, Palette::Schwarz, SchriftZiffer};
        } else {
            brett_.AusschlussSetzen(fund.Pos, static_cast<i16>(fund.Wert | brett_.Ausschluss(fund.Pos)));
            if (!r.StreichenIstFortschritt) break;
        }
    }
    Gesetzt = 0;
    MoeglichAbbilden();
    return Ausgelassen;
}

Schritt Formular::cmdHinweis_Click() {
    Hinweismodus = -1;
    const Schritt s = cmdLösen_Click();
    Hinweismodus = 0;
    return s;
}

}  // namespace zahlino
