// Why the moves of sets and of uniqueness hold: unique rectangles and loops, the bivalue
// universal grave, aligned exclusion, almost locked sets and Sue de Coq.
#include <algorithm>

#include "engine/erklaerung.h"
#include "logik/satzteile.h"
#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

using namespace satzteile;

namespace {

// Starts with a space so that it can be appended as it stands. The sentences for rectangles, loops
// and the universal grave end with it, because their argument fails in a puzzle with several
// solutions. Exclusion, the almost locked sets and Sue de Coq argue from the candidates alone and
// leave it out.
const char* Eindeutig(Sprache sp) {
    return Wahl(sp, " (das gilt, weil das Rätsel genau eine Lösung hat)", " (which holds as the puzzle has exactly one solution)");
}

std::string Ziffer(int d) { return Zahl(d); }

// "Zeile 2, Spalte 3" for one cell, "eines der Felder Zeile 2, Spalten 3 und 4" for more.
std::string EinesDer(const std::vector<std::uint8_t>& f, Sprache sp) {
    if (f.size() == 1) return Felder(f, sp);
    return Wahl(sp, "eines der Felder ", "one of ") + Felder(f, sp);
}

// "1 oder 2"; "1 or 2".
std::string Oder(Maske m, Sprache sp) {
    std::vector<std::string> t;
    for (int d = 1; d <= 9; ++d)
        if (m & ZifferBit(d)) t.push_back(Zahl(d));
    // For 1, 2 and 5, k = 1 gets ", " since k + 1 = 2 is not yet 3, and k = 2 gets " oder ", which
    // gives "1, 2 oder 5". One digit needs no separator, and an empty mask gives an empty string.
    std::string s;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (k > 0) s += k + 1 == t.size() ? Wahl(sp, " oder ", " or ") : ", ";
        s += t[k];
    }
    return s;
}

// n includes the roof as one cell, so the callers pass the size of Rest plus one. Every size other
// than 2 and 3 is worded as a quad.
const char* Teilmenge(std::size_t n, Sprache sp) {
    switch (n) {
    case 2: return Wahl(sp, "nacktes Paar", "naked pair");
    case 3: return Wahl(sp, "nacktes Tripel", "naked triple");
    default: return Wahl(sp, "nacktes Quartett", "naked quad");
    }
}

// The struck digits of a move.
Maske Gestrichen(const Zug& z) {
    Maske m = 0;
    for (const Kandidat& k : z.Streichungen) m |= ZifferBit(k.Ziffer);
    return m;
}

// The deadly pattern: "das Rechteck aus … nur 1 und 2 hielte, die darin die Plätze tauschen
// könnten" (Vorn: the verb first, "hielte das Rechteck …"); "the rectangle of … would hold only
// 1 and 2, which could change places there".
std::string Tausch(const Zug& z, Sprache sp, bool Vorn = false) {
    // Mengen[0] must hold the cells of the pattern and its two digits; at() throws if the evidence
    // has no set. Vorn matters only in German: after "da sonst" the verb ends the clause, after
    // "wäre …," it leads it.
    const Menge& e = z.Grund.Mengen.at(0);
    const bool Rechteck = z.technik == Technik::Rechteck;
    if (sp == Sprache::Englisch)
        return std::string(Rechteck ? "the rectangle of " : "the loop of ") + Felder(e.Felder, sp) + " would hold only " +
               Ziffern(e.Ziffern, sp) + ", which could change places there";
    const std::string Muster = std::string(Rechteck ? "das Rechteck aus " : "die Schleife aus ") + Felder(e.Felder, sp);
    return (Vorn ? "hielte " + Muster : Muster) + " nur " + Ziffern(e.Ziffern, sp) + (Vorn ? "" : " hielte") +
           ", die darin die Plätze tauschen könnten";
}

// The shape of the evidence tells the kinds apart: one set is the hidden rectangle, three sets the
// third kind, a unit beyond the corners' own lines the fourth, a roof of one cell the first, and
// the rest the second. The third kind also reads its unit from the end of Einheiten, so the number
// of sets has to be tested before the number of units.
std::string RechteckOderSchleife(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const bool de = sp == Sprache::Deutsch;
    const Menge& Ecken = b.Mengen.at(0);
    if (b.Mengen.size() == 1) {
        // The hidden rectangle: the other digit confined to the rectangle in the row and column
        // of the struck corner.
        const Kandidat& k = z.Streichungen.at(0);
        // With corners of 1 and 2 and a strike of 2, clearing the bit of 2 leaves x = 1. Were the
        // struck corner the 2, the 1 would be forced into the neighbouring corners of its row and
        // its column, which completes the swap.
        const int x = NiedrigstesBit(Ecken.Ziffern & ~ZifferBit(k.Ziffer));
        const std::string Zeile = Einheitsname(Lage[k.Zelle].Einheit[0], sp), Spalte = Einheitsname(Lage[k.Zelle].Einheit[1], sp);
        return de ? "die " + Ziffer(x) + " in " + Zeile + " und in " + Spalte + " nur in Ecken des Rechtecks aus " + Felder(Ecken.Felder, sp) +
                        " stehen kann; wäre " + Feldname(k.Zelle, sp) + " die " + Ziffer(k.Ziffer) + ", " + Tausch(z, sp, true) + Eindeutig(sp)
                  : "in " + Zeile + " and in " + Spalte + " the " + Ziffer(x) + " can go only in corners of the rectangle of " +
                        Felder(Ecken.Felder, sp) + "; were " + Feldname(k.Zelle, sp) + " the " + Ziffer(k.Ziffer) + ", " + Tausch(z, sp) +
                        Eindeutig(sp);
    }
    const Menge& Dach = b.Mengen.at(1);
    std::size_t Linien = 0;  // the rows and columns of the corners
    {
        std::vector<int> l;
        // Rows and columns have separate unit numbers, 0..8 and 9..17, so one list can take both.
        // Four corners in rows 0 and 1 and columns 9 and 13 give eight entries, of which four
        // remain. The sort is needed because unique drops only neighbouring duplicates.
        for (const std::uint8_t i : Ecken.Felder) l.push_back(Lage[i].Einheit[0]), l.push_back(Lage[i].Einheit[1]);
        std::sort(l.begin(), l.end());
        Linien = static_cast<std::size_t>(std::unique(l.begin(), l.end()) - l.begin());
    }
    if (b.Mengen.size() == 3) {
        // The third kind: the roof as one cell in a naked subset of the unit.
        const Menge& Rest = b.Mengen[2];
        const int u = b.Einheiten.back();
        // Rest leaves out the roof, which counts as one more cell holding one of its extra digits:
        // one cell in Rest makes a pair, two make a triple.
        return de ? EinesDer(Dach.Felder, sp) + " die " + Oder(Dach.Ziffern, sp) + " sein muss, da sonst " + Tausch(z, sp) + "; mit " +
                        FelderIn(Rest.Felder, u, sp) + " bilden sie in " + Einheitsname(u, sp) + " so ein " +
                        Teilmenge(Rest.Felder.size() + 1, sp) + " aus " + Ziffern(Rest.Ziffern, sp) + Eindeutig(sp)
                  : EinesDer(Dach.Felder, sp) + " must be the " + Oder(Dach.Ziffern, sp) + ", as otherwise " + Tausch(z, sp) + "; with " +
                        FelderIn(Rest.Felder, u, sp) + " they make a " + Teilmenge(Rest.Felder.size() + 1, sp) + " of " +
                        Ziffern(Rest.Ziffern, sp) + " in " + Einheitsname(u, sp) + Eindeutig(sp);
    }
    if (b.Einheiten.size() > Linien) {
        // The fourth kind: one of the two digits confined to the roof in a unit.
        const int u = b.Einheiten.back();
        // The strikes give y, and the other digit of the pattern is x: corners of 1 and 2 with 2
        // struck from the roof give y = 2 and x = 1. This needs strikes of a single pattern digit,
        // as NiedrigstesBit takes the lowest of several without complaint.
        const int y = NiedrigstesBit(Gestrichen(z)), x = NiedrigstesBit(Ecken.Ziffern & ~ZifferBit(y));
        return de ? "die " + Ziffer(x) + " in " + Einheitsname(u, sp) + " nur in " + FelderIn(Dach.Felder, u, sp) +
                        " stehen kann: eines davon ist die " + Ziffer(x) + ", und wäre das andere die " + Ziffer(y) + ", " +
                        Tausch(z, sp, true) + Eindeutig(sp)
                  : "in " + Einheitsname(u, sp) + " the " + Ziffer(x) + " can go only in " + FelderIn(Dach.Felder, u, sp) +
                        ": one of them is the " + Ziffer(x) + ", and were the other the " + Ziffer(y) + ", " + Tausch(z, sp) + Eindeutig(sp);
    }
    // With one roof cell the other corners hold nothing but the two digits, so either of them in
    // the roof would complete the pattern; no further evidence has to be named.
    if (Dach.Felder.size() == 1) return Wahl(sp, "sonst ", "otherwise ") + Tausch(z, sp) + Eindeutig(sp);
    // The second kind: the roof's one extra digit.
    return de ? EinesDer(Dach.Felder, sp) + " die " + Ziffern(Dach.Ziffern, sp) + " sein muss, da sonst " + Tausch(z, sp) + Eindeutig(sp)
              : EinesDer(Dach.Felder, sp) + " must be the " + Ziffern(Dach.Ziffern, sp) + ", as otherwise " + Tausch(z, sp) + Eindeutig(sp);
}

std::string Grab(Sprache sp) {
    return Wahl(sp, "jedes freie Feld nur zwei Ziffern hielte und jede Ziffer in jeder Einheit zwei Plätze oder keinen, ein Gitter mit keiner oder mehreren Lösungen",
                "every empty cell would hold only two digits and every digit two places or none in each unit, a grid with no solution or several");
}

// No set is the plain kind, two sets are the naked subset, one set with a unit is the confined
// digit, and one set alone is a shared extra digit. The subset has a unit as well, so it must be
// tested before the units are.
std::string Bug(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const bool de = sp == Sprache::Deutsch;
    if (b.Mengen.empty()) return Wahl(sp, "sonst ", "otherwise ") + Grab(sp) + Eindeutig(sp);
    const Menge& Viel = b.Mengen[0];
    if (b.Mengen.size() == 2) {
        const Menge& Rest = b.Mengen[1];
        // The unit stands first here, unlike in the rectangle, whose sentence takes it from the
        // end of the list.
        const int u = b.Einheiten.at(0);
        return de ? EinesDer(Viel.Felder, sp) + " die " + Oder(Viel.Ziffern, sp) + " sein muss, da sonst " + Grab(sp) + "; mit " +
                        FelderIn(Rest.Felder, u, sp) + " bilden sie in " + Einheitsname(u, sp) + " so ein " +
                        Teilmenge(Rest.Felder.size() + 1, sp) + " aus " + Ziffern(Rest.Ziffern, sp) + Eindeutig(sp)
                  : EinesDer(Viel.Felder, sp) + " must be the " + Oder(Viel.Ziffern, sp) + ", as otherwise " + Grab(sp) + "; with " +
                        FelderIn(Rest.Felder, u, sp) + " they make a " + Teilmenge(Rest.Felder.size() + 1, sp) + " of " +
                        Ziffern(Rest.Ziffern, sp) + " in " + Einheitsname(u, sp) + Eindeutig(sp);
    }
    if (!b.Einheiten.empty()) {
        // The fourth kind: a digit confined to the two cells.
        const int u = b.Einheiten[0];
        // Here b.Ziffern is the confined digit and Viel.Ziffern are the extra ones. The confined
        // digit fills one of the two cells, so the extra digit that breaks the grave must be in
        // the other.
        const std::string x = Ziffer(NiedrigstesBit(b.Ziffern));
        return de ? "die " + x + " in " + Einheitsname(u, sp) + " nur in " + FelderIn(Viel.Felder, u, sp) +
                        " stehen kann und das andere dann die " + Oder(Viel.Ziffern, sp) + " sein muss, da sonst " + Grab(sp) + Eindeutig(sp)
                  : "in " + Einheitsname(u, sp) + " the " + x + " can go only in " + FelderIn(Viel.Felder, u, sp) +
                        ", and the other must then be the " + Oder(Viel.Ziffern, sp) + ", as otherwise " + Grab(sp) + Eindeutig(sp);
    }
    return de ? EinesDer(Viel.Felder, sp) + " die " + Ziffern(Viel.Ziffern, sp) + " sein muss, da sonst " + Grab(sp) + Eindeutig(sp)
              : EinesDer(Viel.Felder, sp) + " must be the " + Ziffern(Viel.Ziffern, sp) + ", as otherwise " + Grab(sp) + Eindeutig(sp);
}

std::string Ausschluss(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    // Mengen[0] is the base and every later set adds blocking cells. Sorting names them in cell
    // order however the sets come; duplicates are not dropped, so the sets are expected to share
    // no cell.
    std::vector<std::uint8_t> Sperren;
    for (std::size_t k = 1; k < b.Mengen.size(); ++k) Sperren.insert(Sperren.end(), b.Mengen[k].Felder.begin(), b.Mengen[k].Felder.end());
    std::sort(Sperren.begin(), Sperren.end());
    const std::string Basis = Felder(b.Mengen.at(0).Felder, sp);
    const bool eine = z.Streichungen.size() == 1;
    return sp == Sprache::Deutsch
               ? "jede Verbindung von Ziffern für " + Basis + " damit " + EinesDer(Sperren, sp) +
                     " ohne Ziffer ließe oder zwei Feldern, die sich sehen, dieselbe gäbe"
               : std::string("every combination of digits for ") + Basis + (eine ? " with it" : " with them") + " would leave " +
                     EinesDer(Sperren, sp) + " without a digit or give two cells that see each other the same";
}

// "Zeile 1, Spalten 1 und 2 (mit 1, 2 und 3)"; "row 1, columns 1 and 2 (holding 1, 2 and 3)".
std::string Gruppe(const Menge& m, Sprache sp) {
    return Felder(m.Felder, sp) + Wahl(sp, " (mit ", " (holding ") + Ziffern(m.Ziffern, sp) + ")";
}

// An almost locked set has n cells for n + 1 digits, so once it loses one digit it must hold all
// the others: two cells with 1, 2 and 3 that lose the 1 hold 2 and 3.
std::string AlsXZ(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const bool de = sp == Sprache::Deutsch;
    const std::string s = Gruppe(b.Mengen.at(0), sp), t = Gruppe(b.Mengen.at(1), sp);
    const std::string Kopf = de ? s + " und " + t + " je eine Ziffer mehr zulassen, als sie Felder haben, und "
                                : s + " and " + t + " each allow one digit more than they have cells, and ";
    // b.Ziffern holds the digits that can be in only one of the groups. With one such digit, at
    // least one group loses it and is locked, so a struck digit common to both stands in one of
    // them. With two, a group can lack no more than one digit, so each gives up one of the two and
    // keeps all the rest.
    if (EinBit(b.Ziffern)) {
        const std::string x = Ziffer(NiedrigstesBit(b.Ziffern));
        const Maske zz = Gestrichen(z);
        return de ? Kopf + "die " + x + " nur in einer der beiden Gruppen stehen kann: so steht die " + Ziffern(zz, sp) + " in einer von ihnen"
                  : Kopf + "the " + x + " can be in only one of the two groups: so the " + Ziffern(zz, sp) + " is in one of them";
    }
    return de ? Kopf + "die " + Ziffern(b.Ziffern, sp) + " je nur in einer der beiden Gruppen stehen können: so hält jede Gruppe all ihre anderen Ziffern"
              : Kopf + "the " + Ziffern(b.Ziffern, sp) + " can each be in only one of the two groups: so each group holds all its other digits";
}

std::string AlsXYWing(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const bool de = sp == Sprache::Deutsch;
    // The digits are told apart by value, so the evidence must list first the group that shares
    // the lower one with the third. For 3 and 7 the first group is tied to the third by 3 and the
    // second by 7; in the other order the sentence would be false.
    const std::string x = Ziffer(NiedrigstesBit(b.Ziffern)), y = Ziffer(HöchstesBit(b.Ziffern));
    const std::string A = Gruppe(b.Mengen.at(0), sp), B = Gruppe(b.Mengen.at(1), sp), C = Gruppe(b.Mengen.at(2), sp);
    const std::string zz = Ziffern(Gestrichen(z), sp);
    return de ? A + ", " + B + " und " + C + " je eine Ziffer mehr zulassen, als sie Felder haben, die " + x +
                    " nicht in der ersten und der dritten Gruppe zugleich stehen kann und die " + y +
                    " nicht in der zweiten und der dritten: die dritte hält die " + x + " oder die " + y +
                    ", so hält die erste oder die zweite all ihre anderen Ziffern und die " + zz + " steht in einer von ihnen"
              : A + ", " + B + " and " + C + " each allow one digit more than they have cells, the " + x +
                    " cannot be in both the first and the third group, nor the " + y +
                    " in both the second and the third: the third holds the " + x + " or the " + y +
                    ", so the first or the second holds all its other digits and the " + zz + " is in one of them";
}

std::string SueDeCoq(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    // The proof is a count, say four cells that allow four digits. No digit can repeat within C
    // and L or within C and B, which share a unit, nor across L and B, which have no digit in
    // common; so each digit is used exactly once. Einheiten[0] must belong to L and Einheiten[1]
    // to B.
    const Menge &C = b.Mengen.at(0), &L = b.Mengen.at(1), &B = b.Mengen.at(2);
    return sp == Sprache::Deutsch
               ? Felder(C.Felder, sp) + " mit " + Felder(L.Felder, sp) + " in " + Einheitsname(b.Einheiten.at(0), sp) + " und " +
                     Felder(B.Felder, sp) + " in " + Einheitsname(b.Einheiten.at(1), sp) + " so viele Felder sind, wie sie Ziffern zulassen (" +
                     Ziffern(b.Ziffern, sp) + "), ohne dass die beiden letzten eine Ziffer teilen: jede dieser Ziffern steht einmal in ihnen"
               : Felder(C.Felder, sp) + " with " + Felder(L.Felder, sp) + " in " + Einheitsname(b.Einheiten.at(0), sp) + " and " +
                     Felder(B.Felder, sp) + " in " + Einheitsname(b.Einheiten.at(1), sp) + " are as many cells as they allow digits (" +
                     Ziffern(b.Ziffern, sp) + "), the last two sharing none: each of those digits is in them once";
}

}  // namespace

// The German text continues a "weil", so its first clause puts the verb last and main clauses
// follow only after a colon or semicolon. A new technique of these families needs a case here, or
// this function returns nothing for it.
std::optional<std::string> SatzMengen(const Zug& z, Sprache sp) {
    switch (z.technik) {
    case Technik::Rechteck:
    case Technik::Schleife: return RechteckOderSchleife(z, sp);
    case Technik::Bug: return Bug(z, sp);
    case Technik::Paarausschluss:
    case Technik::Tripelausschluss: return Ausschluss(z, sp);
    case Technik::AlsXZ: return AlsXZ(z, sp);
    case Technik::AlsXYWing: return AlsXYWing(z, sp);
    case Technik::SueDeCoq: return SueDeCoq(z, sp);
    default: return std::nullopt;
    }
}

}  // namespace zahlino::logik
