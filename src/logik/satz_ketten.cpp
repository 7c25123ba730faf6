// Why chains, loops and forcing chains hold, in words.
//
// Every chain is written in one notation, the same for all these kinds: its nodes in order,
// each with the way it is taken, joined by arrows that read "so":
//   "Zeile 2, Spalte 1 ≠ 1 → Zeile 7, Spalte 1 = 1 → Zeile 7, Spalte 5 ≠ 1 → …"
// "= 5" takes the node as the 5, "≠ 5" as not the 5; a group of cells of a unit is named by its
// cells ("Zeile 3, Spalten 4 und 5 = 7": the 7 is in one of them). An arrow from "≠" to "=" is a
// strong link (not both false), from "=" to "≠" a weak one (not both true); a step a simpler
// technique gave is marked after its node: "… ≠ 3 (durch eine einfachere Regel)". A chain or a
// loop, whose nodes are not taken either way, is read from its first node: a chain from that
// node taken as false, a loop from it taken as true. The branches of a forcing chain follow one
// another, separated by "; ".
#include <string>
#include <vector>

#include "engine/erklaerung.h"
#include "logik/satzteile.h"
#include "model/bits.h"

namespace zahlino::logik {

using namespace satzteile;

namespace {

bool Deutsch(Sprache sp) { return sp == Sprache::Deutsch; }

// "a", "a oder b", "a, b oder c".
std::string Oder(const std::vector<std::string>& Teile, Sprache sp) {
    std::string s;
    for (std::size_t k = 0; k < Teile.size(); ++k) {
        if (k > 0) s += k + 1 == Teile.size() ? Wahl(sp, " oder ", " or ") : ", ";
        s += Teile[k];
    }
    return s;
}

std::string Die(int d, Sprache sp) { return Wahl(sp, "die ", "the ") + Zahl(d); }
std::string Nicht(int d, bool wahr, Sprache sp) { return (wahr ? "" : Wahl(sp, "nicht ", "not ")) + Die(d, sp); }

// One node in the notation: "Zeile 1, Spalte 2 = 5".
std::string Knotentext(const Knoten& k, bool wahr, Sprache sp) {
    return Felder(k.Felder, sp) + (wahr ? " = " : " ≠ ") + Zahl(k.Ziffer);
}

std::string Notation(const std::vector<Knoten>& k, const std::vector<bool>& wahr, const std::vector<Verbindung>& v,
                     Sprache sp) {
    std::string s;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (i > 0) s += " → ";
        s += Knotentext(k[i], wahr[i], sp);
        if (i > 0 && i - 1 < v.size() && v[i - 1] == Verbindung::Regel)
            s += Wahl(sp, " (durch eine einfachere Regel)", " (by a simpler technique)");
    }
    return s;
}

// A chain or a loop: its nodes alternate, the first false when the first link is strong.
std::string Kettennotation(const Beleg& b, Sprache sp) {
    std::vector<bool> wahr;
    bool w = !b.Verbindungen.empty() && b.Verbindungen.front() == Verbindung::Schwach;
    for (std::size_t i = 0; i < b.Kette.size(); ++i, w = !w) wahr.push_back(w);
    return Notation(b.Kette, wahr, b.Verbindungen, sp);
}

std::string Zweignotation(const Zweig& z, Sprache sp) {
    std::vector<bool> wahr;
    for (const Knoten& k : z.Kette) wahr.push_back(k.Wahr);
    return Notation(z.Kette, wahr, z.Verbindungen, sp);
}

std::string Zweignotationen(const std::vector<Zweig>& z, Sprache sp) {
    std::string s;
    for (const Zweig& x : z) s += (s.empty() ? "" : "; ") + Zweignotation(x, sp);
    return s;
}

// That a node is taken so, as a clause with its verb last: "Zeile 1, Spalte 2 die 5 ist", for a
// group "die 7 in Zeile 3, Spalten 4 und 5 steht"; in English "row 1, column 2 is the 5".
std::string Aussage(const Knoten& k, bool wahr, Sprache sp) {
    if (k.Felder.size() > 1)
        return Deutsch(sp) ? Die(k.Ziffer, sp) + (wahr ? " in " : " nicht in ") + Felder(k.Felder, sp) + " steht"
                           : Die(k.Ziffer, sp) + (wahr ? " is in " : " is not in ") + Felder(k.Felder, sp);
    return Deutsch(sp) ? Felder(k.Felder, sp) + " " + Nicht(k.Ziffer, wahr, sp) + " ist"
                       : Felder(k.Felder, sp) + " is " + Nicht(k.Ziffer, wahr, sp);
}

// The assumption of a node: "Zeile 1, Spalte 2 sei nicht die 5"; "row 1, column 2 is not the 5".
std::string Annahme(const Knoten& k, Sprache sp) {
    if (k.Felder.size() > 1)
        return Deutsch(sp) ? Die(k.Ziffer, sp) + (k.Wahr ? " stehe in " : " stehe nicht in ") + Felder(k.Felder, sp)
                           : Die(k.Ziffer, sp) + (k.Wahr ? " is in " : " is not in ") + Felder(k.Felder, sp);
    return Felder(k.Felder, sp) + Wahl(sp, " sei ", " is ") + Nicht(k.Ziffer, k.Wahr, sp);
}

// What the strikes leave out, after "in beiden Fällen": "ist Zeile 3, Spalte 8 nicht die 8",
// "sind Zeile 2, Spalten 4 und 6 nicht die 1 und Zeile 5, Spalte 5 weder die 3 noch die 4"; in
// English "row 3, column 8 is not the 8".
std::string Ausgeschlossen(const std::vector<Kandidat>& Streichungen, Sprache sp) {
    std::vector<std::pair<Maske, std::vector<std::uint8_t>>> Gruppen;  // digits, the cells they go from
    for (int d = 1; d <= 9; ++d) {
        std::vector<std::uint8_t> f;
        for (const Kandidat& k : Streichungen)
            if (k.Ziffer == d) f.push_back(k.Zelle);
        if (f.empty()) continue;
        bool dabei = false;
        for (auto& g : Gruppen)
            if (g.second == f) g.first |= ZifferBit(d), dabei = true;
        if (!dabei) Gruppen.push_back({ZifferBit(d), f});
    }
    std::vector<std::string> Teile;
    for (const auto& [m, f] : Gruppen) {
        std::vector<std::string> z;
        for (int d = 1; d <= 9; ++d)
            if (m & ZifferBit(d)) z.push_back(Die(d, sp));
        std::string Welche;
        if (z.size() == 1) {
            Welche = Wahl(sp, "nicht ", "not ") + z.front();
        } else {
            Welche = Wahl(sp, "weder ", "neither ");
            for (std::size_t i = 0; i + 1 < z.size(); ++i) Welche += (i > 0 ? ", " : "") + z[i];
            Welche += Wahl(sp, " noch ", " nor ") + z.back();
        }
        const char* Verb = f.size() == 1 ? " is " : " are ";
        Teile.push_back(Felder(f, sp) + (Deutsch(sp) ? " " : Verb) + Welche);
    }
    if (!Deutsch(sp)) return Aufzählung(Teile, sp);
    const bool eins = Gruppen.size() == 1 && Gruppen.front().second.size() == 1;
    return (eins ? "ist " : "sind ") + Aufzählung(Teile, sp);
}

// A chain from a node taken as false to one taken as true: one of its ends is true, and what
// both rule out goes; a chain from a candidate back to itself places it.
std::string Kettensatz(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const std::string Kette = Wahl(sp, " (Kette: ", " (chain: ") + Kettennotation(b, sp) + ")";
    const Knoten &A = b.Kette.front(), &Z = b.Kette.back();
    const Knoten NichtA{A.Felder, A.Ziffer, false};
    if (!z.Setzungen.empty())
        return Deutsch(sp) ? "die Annahme, " + Annahme(NichtA, sp) + ", dort doch " + Die(A.Ziffer, sp) + " ergibt" + Kette
                           : "assuming " + Annahme(NichtA, sp) + " makes it " + Die(A.Ziffer, sp) + " after all" + Kette;
    const bool Zellen = A.Felder.size() == 1 && Z.Felder.size() == 1;
    std::string Beide;
    if (Deutsch(sp)) {
        Beide = "entweder " + Aussage(A, true, sp) + " oder ";
        if (Zellen && A.Ziffer == Z.Ziffer) Beide += Felder(Z.Felder, sp);
        else if (Zellen) Beide += Felder(Z.Felder, sp) + " " + Die(Z.Ziffer, sp);
        else Beide += Aussage(Z, true, sp);
        return Beide + "; in beiden Fällen " + Ausgeschlossen(z.Streichungen, sp) + Kette;
    }
    if (Zellen && A.Ziffer == Z.Ziffer)
        Beide = "either " + Felder(A.Felder, sp) + " or " + Felder(Z.Felder, sp) + " is " + Die(A.Ziffer, sp);
    else
        Beide = "either " + Aussage(A, true, sp) + " or " + Aussage(Z, true, sp);
    return Beide + "; either way " + Ausgeschlossen(z.Streichungen, sp) + Kette;
}

// A closed loop: each node has a strong link and a weak one in it, so its nodes are true and
// false in turn, and each weak link holds exactly one true node.
std::string Schleifensatz(const Zug& z, Sprache sp) {
    const std::string n = Kettennotation(z.Grund, sp);
    return Deutsch(sp) ? "die Schleife " + n +
                             " geschlossen ist: ihre Kandidaten sind abwechselnd wahr und falsch, so ist an jeder zweiten "
                             "Verbindung (von = nach ≠) genau einer der beiden wahr, und jeder gestrichene Kandidat wird von "
                             "beiden einer solchen Verbindung ausgeschlossen"
                       : "the loop " + n +
                             " is closed: its candidates are alternately true and false, so at every second link (from = to "
                             "≠) exactly one of the two is true, and each candidate struck is ruled out by both ends of such a "
                             "link";
}

// The unit that holds all the cells, the first of row, column and box; -1 without one.
int GemeinsameEinheit(const std::vector<std::uint8_t>& f) {
    for (int a = 0; a < 3; ++a) {
        const int u = Lage[f.front()].Einheit[static_cast<std::size_t>(a)];
        bool alle = true;
        for (const std::uint8_t i : f) alle &= Lage[i].Einheit[static_cast<std::size_t>(a)] == u;
        if (alle) return u;
    }
    return -1;
}

// The places of a digit in unit u: "Spalte 1 oder 7" in a row, "Zeile 2, 5 oder 8" in a column,
// the cells in a box.
std::string Plätze(const std::vector<std::uint8_t>& f, int u, Sprache sp) {
    std::vector<std::string> t;
    for (const std::uint8_t i : f) {
        switch (ArtVon(u)) {
        case Einheitsart::Zeile: t.push_back(Zahl(SpalteVon(i))); break;
        case Einheitsart::Spalte: t.push_back(Zahl(ZeileVon(i))); break;
        case Einheitsart::Block: t.push_back(Feldname(i, sp)); break;
        }
    }
    switch (ArtVon(u)) {
    case Einheitsart::Zeile: return Wahl(sp, "Spalte ", "column ") + Oder(t, sp);
    case Einheitsart::Spalte: return Wahl(sp, "Zeile ", "row ") + Oder(t, sp);
    case Einheitsart::Block: break;
    }
    return Oder(t, sp);
}

// The cells of the branches' ends, or of their starts.
std::vector<std::uint8_t> Zellen(const std::vector<Zweig>& z, bool Ende) {
    std::vector<std::uint8_t> f;
    for (const Zweig& x : z) {
        const Knoten& k = Ende ? x.Kette.back() : x.Kette.front();
        f.insert(f.end(), k.Felder.begin(), k.Felder.end());
    }
    return f;
}

// An assumption that ends in a contradiction: a candidate taken both ways, a cell left without
// a digit, a digit left without a place in a unit.
std::string Widerspruchssatz(const Beleg& b, Sprache sp) {
    const std::vector<Zweig>& z = b.Zweige;
    const Knoten& s = z.front().Kette.front();
    const Knoten& e = z.front().Kette.back();
    const bool de = Deutsch(sp);
    std::string Was;
    bool Paar = z.size() == 2 && z[1].Kette.back().Felder == e.Felder && z[1].Kette.back().Ziffer == e.Ziffer &&
                z[1].Kette.back().Wahr != e.Wahr;
    bool EinFeld = e.Felder.size() == 1;
    for (const Zweig& x : z) EinFeld &= x.Kette.back().Felder == e.Felder;
    if (Paar && (z[0].Kette.size() == 1 || z[1].Kette.size() == 1)) {
        // The assumption itself is the end taken one way: it leads to its own opposite.
        const Zweig& w = z[0].Kette.size() == 1 ? z[1] : z[0];
        const Knoten& e2 = w.Kette.back();
        return (de ? "die Annahme, " + Annahme(s, sp) + ", dort doch " + Nicht(e2.Ziffer, e2.Wahr, sp) + " ergibt: "
                   : "assuming " + Annahme(s, sp) + " makes it " + Nicht(e2.Ziffer, e2.Wahr, sp) + " after all: ") +
               Zweignotation(w, sp);
    }
    if (Paar) {
        Was = de ? ", denn dann wäre " + Felder(e.Felder, sp) + " zugleich " + Die(e.Ziffer, sp) + " und nicht " + Die(e.Ziffer, sp)
                 : ", as then " + Felder(e.Felder, sp) + " would be both " + Die(e.Ziffer, sp) + " and not " + Die(e.Ziffer, sp);
    } else if (EinFeld && z.size() > 1) {
        Was = de ? ", denn dann bliebe " + Felder(e.Felder, sp) + " ohne Ziffer"
                 : ", as then " + Felder(e.Felder, sp) + " would be left without a digit";
    } else {
        const int u = !b.Einheiten.empty() ? b.Einheiten.front() : GemeinsameEinheit(Zellen(z, true));
        if (u >= 0)
            Was = de ? ", denn dann hätte " + Die(e.Ziffer, sp) + " in " + Einheitsname(u, sp) + " keinen Platz"
                     : ", as then " + Die(e.Ziffer, sp) + " would have no place in " + Einheitsname(u, sp);
    }
    return (de ? "die Annahme, " + Annahme(s, sp) + ", zu einem Widerspruch führt"
               : "assuming " + Annahme(s, sp) + " leads to a contradiction") +
           Was + ": " + Zweignotationen(z, sp);
}

// Several assumptions of which one holds, each leading to the same.
std::string Mehrfachsatz(const Beleg& b, Sprache sp) {
    const std::vector<Zweig>& z = b.Zweige;
    const Knoten& s = z.front().Kette.front();
    const bool de = Deutsch(sp);
    std::string Wahl_;
    bool EinFeld = s.Felder.size() == 1;
    for (const Zweig& x : z) EinFeld &= x.Kette.front().Felder == s.Felder;
    if (z.size() == 2 && EinFeld && z[1].Kette.front().Ziffer == s.Ziffer) {
        Wahl_ = de ? Felder(s.Felder, sp) + " " + Die(s.Ziffer, sp) + " ist oder nicht"
                   : Felder(s.Felder, sp) + " is " + Die(s.Ziffer, sp) + " or not";
    } else if (EinFeld) {
        std::vector<std::string> d;
        for (const Zweig& x : z) d.push_back(Die(x.Kette.front().Ziffer, sp));
        Wahl_ = de ? Felder(s.Felder, sp) + " " + Oder(d, sp) + " ist" : Felder(s.Felder, sp) + " is " + Oder(d, sp);
    } else {
        const std::vector<std::uint8_t> f = Zellen(z, false);
        const int u = !b.Einheiten.empty() ? b.Einheiten.front() : GemeinsameEinheit(f);
        std::vector<std::string> t;
        for (const std::uint8_t i : f) t.push_back(Feldname(i, sp));
        const std::string Wo = u >= 0 ? Plätze(f, u, sp) : Oder(t, sp);
        const std::string In = u >= 0 ? Wahl(sp, " in ", "in ") + Einheitsname(u, sp) : std::string();
        Wahl_ = de ? Die(s.Ziffer, sp) + In + " in " + Wo + " steht"
                   : (u >= 0 ? In + " " : std::string()) + Die(s.Ziffer, sp) + " is in " + Wo;
    }
    const Knoten& e = z.front().Kette.back();
    return Wahl_ + (de ? " und in jedem Fall " : " and in every case ") + Aussage(e, e.Wahr, sp) + ": " +
           Zweignotationen(z, sp);
}

}  // namespace

std::optional<std::string> SatzKetten(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    switch (z.technik) {
    case Technik::XZyklus:
    case Technik::YZyklus:
    case Technik::Zyklus:
        if (b.Kette.empty()) return std::nullopt;
        return Schleifensatz(z, sp);
    case Technik::XKette:
    case Technik::GruppenKette:
    case Technik::GruppenAic:
    case Technik::XYKette:
    case Technik::Kette:
        if (b.Kette.empty()) return std::nullopt;
        return Kettensatz(z, sp);
    case Technik::Nishio:
    case Technik::Zellkette:
    case Technik::Einheitskette:
    case Technik::DynWiderspruch:
    case Technik::DynDoppelt:
    case Technik::DynZelle:
    case Technik::DynEinheit:
    case Technik::DynPlus:
    case Technik::Verschachtelt: {
        if (b.Zweige.empty()) return std::nullopt;
        for (const Zweig& x : b.Zweige)
            if (x.Kette.empty()) return std::nullopt;
        // One assumption in every branch: a contradiction; several: each of them leads to the move.
        bool Eine = true;
        for (const Zweig& x : b.Zweige) Eine &= x.Kette.front() == b.Zweige.front().Kette.front();
        return Eine ? Widerspruchssatz(b, sp) : Mehrfachsatz(b, sp);
    }
    default: return std::nullopt;
    }
}

}  // namespace zahlino::logik
