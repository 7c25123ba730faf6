// The explanation window's values: the lines of the way and the legends of the overlays.
#include "view/lehrweg.h"

#include "engine/erklaerung.h"
#include "engine/regeln.h"
#include "logik/satz.h"
#include "view/logikzuege.h"

namespace zahlino {

namespace {

// Rules whose later units are where the pattern points (pointing, claiming) or its cover lines
// (X-Wing): the overlay draws those in the second colour.
bool MitZweitfarbe(int Regel) { return Regel == 8 || Regel == 9 || (Regel >= 16 && Regel <= 19); }

}  // namespace

// Logisch decides which half of w is read; the other half is ignored. A rule's line always ends
// with its target cell, a logical move's line only when the move places or strikes something.
std::string Wegzeile(const Wegschritt& w, Sprache s) {
    if (!w.Logisch) {
        const Schritt& r = w.Regelschritt;
        return Wahl(s, "Regel ", "Rule ") + std::to_string(r.Regel) + " (" + Regelname(r.Regel, s) + "), " +
               Feldname(r.Ziel, s);
    }
    const logik::Zug& z = w.Zug;
    std::string t = std::string(logik::Technikname(z.technik, s)) + " (" + Zehntelzahl(z.Zehntel, s) + ")";
    // The first placement stands for the move, and the first strike only when nothing is placed.
    // The emptiness tests come before front(), which must not be called on an empty vector; k
    // stays null when both lists are empty.
    const logik::Kandidat* k = !z.Setzungen.empty()      ? &z.Setzungen.front()
                               : !z.Streichungen.empty() ? &z.Streichungen.front()
                                                         : nullptr;
    if (k != nullptr) t += ", " + Feldname(k->Zelle, s);
    return t;
}

// Derives the entries from the rule number, the effect and the evidence in s.Grund, in the order
// units, second colour, pattern, target, hint. A rule 8 strike with two units and pattern cells
// gives four entries: Einheit, Zweit, Muster and Ziel.
std::vector<Legendeneintrag> Regellegende(const Schritt& s, Sprache sp) {
    std::vector<Legendeneintrag> l;
    // A step that found nothing has no target, so it must not reach the target entry below, which
    // is added without a condition.
    if (s.Regel == 0 || s.Art == Wirkung::Keine) return l;
    const bool Hinweis = s.Art == Wirkung::HinweisSetzen || s.Art == Wirkung::HinweisStreichen;
    const bool Streicht = s.Art == Wirkung::Gestrichen || s.Art == Wirkung::HinweisStreichen;
    int Einheiten = 0;
    // Unused slots hold KeineEinheit; each comparison adds 0 or 1, so this counts the units really
    // named.
    for (const std::uint8_t e : s.Grund.Einheiten) Einheiten += e != Beleg::KeineEinheit;
    bool Muster = false;
    // A 0 marks an unused slot, as cells are numbered from 1. One used slot is enough for the
    // pattern entry.
    for (const std::uint8_t f : s.Grund.Felder) Muster = Muster || f != 0;

    if (Einheiten > 0) {
        // Rules 18 and 19 must be tested first, because MitZweitfarbe is true for them as well and
        // would give them the locked-unit text.
        if (s.Regel == 18 || s.Regel == 19)
            l.push_back({Legendenfarbe::Einheit, Wahl(sp, "Blau umrandet: die beiden Grundlinien des X-Wings",
                                                      "Outlined in blue: the X-Wing's two base lines")});
        else if (MitZweitfarbe(s.Regel))
            l.push_back({Legendenfarbe::Einheit, Wahl(sp, "Blau umrandet: die Einheit, in der die Ziffer eingesperrt ist",
                                                      "Outlined in blue: the unit the digit is locked in")});
        else
            l.push_back({Legendenfarbe::Einheit, Einheiten > 1 ? Wahl(sp, "Blau umrandet: die Einheiten, auf die die Regel schaut",
                                                                      "Outlined in blue: the units the rule looks at")
                                                               : Wahl(sp, "Blau umrandet: die Einheit, auf die die Regel schaut",
                                                                      "Outlined in blue: the unit the rule looks at")});
    }
    // The second colour belongs to the units after the first, so a step with a single unit gets no
    // such entry. MitZweitfarbe ends at 19, so s.Regel >= 18 here means just 18 or 19.
    if (MitZweitfarbe(s.Regel) && Einheiten > 1)
        l.push_back({Legendenfarbe::Zweit, s.Regel >= 18 ? Wahl(sp, "Violett umrandet: die Decklinien, aus denen gestrichen wird",
                                                                "Outlined in violet: the cover lines it strikes from")
                                                         : Wahl(sp, "Violett umrandet: die Einheit, aus der gestrichen wird",
                                                                "Outlined in violet: the unit it strikes from")});
    if (Muster)
        l.push_back({Legendenfarbe::Muster,
                     Wahl(sp, "Grün umrahmt: die Felder des Musters", "Framed in green: the cells of the pattern")});
    l.push_back({Legendenfarbe::Ziel, Streicht ? Wahl(sp, "Rot: das Zielfeld, die gestrichenen Ziffern durchgestrichen",
                                                      "Red: the target cell, the struck digits crossed out")
                                               : Wahl(sp, "Rot: das Zielfeld", "Red: the target cell")});
    if (Hinweis)
        l.push_back({Legendenfarbe::Hinweis,
                     Wahl(sp, "Orange: das Feld des Hinweises", "Orange: the cell of the hint")});
    return l;
}

// Sorts the move into a few traits first, then appends entries in a fixed order: units, cells,
// fins, sets, colours, chain, targets, hint. Some traits come from the technique, others only from
// which parts of the evidence are filled, so a technique not named here still gets a legend from
// its evidence. Traits also suppress entries: a move drawn with arrows gets no entry for its units
// or its plain pattern cells.
std::vector<Legendeneintrag> Zuglegende(const logik::Zug& z, bool Hinweis, Sprache sp) {
    using logik::Technik;
    using Z = Legendenzeichen;
    std::vector<Legendeneintrag> l;
    const logik::Beleg& g = z.Grund;
    // Picks the language and appends at the end, so the order of the calls is the order of the
    // legend. Without a sign the entry is shown as a colour patch.
    const auto Dazu = [&](Legendenfarbe f, const char* de, const char* en, Z zeichen = Z::Farbfeld) {
        l.push_back({f, Wahl(sp, de, en), zeichen});
    };
    const Technik t = z.technik;
    const bool Fisch = t == Technik::XWing || t == Technik::Schwertfisch || t == Technik::Qualle ||
                       t == Technik::FlossenXWing || t == Technik::FlossenSchwertfisch || t == Technik::FlossenQualle;
    const bool Flügel = t == Technik::XYWing || t == Technik::XYZWing;
    const bool Zeigt = t == Technik::Zeigend || t == Technik::Beanspruchend || t == Technik::DirektZeigend ||
                       t == Technik::DirektBeanspruchend;
    // Only the second colour is tested; candidates in a first colour alone do not count as
    // colouring.
    const bool Färbung = !g.Farbe2.empty();
    // A wing's Kette does not count as arrows, since its cells are explained as pivot and pincers.
    // Branches count for every technique.
    const bool Pfeile = (!g.Kette.empty() && !Flügel) || !g.Zweige.empty();

    // The region stands in for the units only when the evidence names none; otherwise the next
    // block describes them.
    if (g.Einheiten.empty() && !g.Region.empty() && !Pfeile)
        Dazu(Legendenfarbe::Einheit, "Blau umrandet: wo das Muster liegt", "Outlined in blue: where the pattern lies", Z::Linie);
    if (!g.Einheiten.empty() && !Pfeile) {
        // Base and cover lines, like the two units of a locked candidate, need at least two units.
        // With only one, the move falls through to the general entry instead of promising a violet
        // outline.
        if (Fisch && g.Einheiten.size() >= 2) {
            Dazu(Legendenfarbe::Einheit, "Blau umrandet: die Grundlinien", "Outlined in blue: the base lines", Z::Linie);
            Dazu(Legendenfarbe::Zweit, "Violett umrandet: die Decklinien, aus denen gestrichen wird",
                 "Outlined in violet: the cover lines it strikes from", Z::Linie);
        } else if (Zeigt && g.Einheiten.size() >= 2) {
            Dazu(Legendenfarbe::Einheit, "Blau umrandet: die Einheit, in der die Ziffer eingesperrt ist",
                 "Outlined in blue: the unit the digit is locked in", Z::Linie);
            Dazu(Legendenfarbe::Zweit, "Violett umrandet: die Einheit, aus der gestrichen wird",
                 "Outlined in violet: the unit it strikes from", Z::Linie);
        } else {
            Dazu(Legendenfarbe::Einheit, "Blau umrandet: die Einheiten des Musters", "Outlined in blue: the units of the pattern",
                 Z::Linie);
        }
    }
    if (!g.Felder.empty()) {
        if (Flügel) {
            Dazu(Legendenfarbe::Zweit, "Violett umrahmt: das Angelfeld (Pivot)", "Framed in violet: the pivot", Z::Kasten);
            Dazu(Legendenfarbe::Muster, "Grün umrahmt: die beiden Zangenfelder", "Framed in green: the two pincers",
                 Z::Kasten);
        } else if (g.Mengen.empty() && !Färbung && !Pfeile) {
            Dazu(Legendenfarbe::Muster, "Grün umrahmt: die Felder des Musters", "Framed in green: the cells of the pattern",
                 Z::Kasten);
        }
    }
    if (!g.Flossen.empty())
        Dazu(Legendenfarbe::Flosse, g.Flossen.size() > 1 ? "Ocker gestrichelt: die Flossen" : "Ocker gestrichelt: die Flosse",
             g.Flossen.size() > 1 ? "Dashed in ochre: the fins" : "Dashed in ochre: the fin", Z::Strichlinie);
    // The order must match Menge1 to Menge4 in Legendenfarbe, because name and colour are chosen
    // by the same index k % 4.
    static constexpr const char* Mengenfarben[][2] = {
        {"Ocker", "ochre"}, {"Türkis", "cyan"}, {"Purpur", "purple"}, {"Indigo", "indigo"}};
    // Colours repeat after four sets while the numbers go on: the fifth set has k = 4, so it is
    // ochre again but called set 5.
    for (std::size_t k = 0; k < g.Mengen.size(); ++k) {
        const logik::Menge& m = g.Mengen[k];
        std::string Ziffern;
        // Bit d stands for digit d and bit 0 is unused: a mask of 132 = 4 + 128 has bits 2 and 7
        // and gives "2, 7".
        for (int d = 1; d <= 9; ++d)
            if (m.Ziffern & (1 << d)) Ziffern += (Ziffern.empty() ? "" : ", ") + std::to_string(d);
        const std::string Farbe = Mengenfarben[k % 4][sp == Sprache::Englisch ? 1 : 0];
        std::string Text = sp == Sprache::Englisch ? "Outlined in " + Farbe + ": set " + std::to_string(k + 1)
                                                   : Farbe + " umrandet: Menge " + std::to_string(k + 1);
        if (!Ziffern.empty()) Text += " (" + Ziffern + ")";
        // The cast relies on Menge1 to Menge4 being consecutive enumerators.
        l.push_back({static_cast<Legendenfarbe>(static_cast<int>(Legendenfarbe::Menge1) + static_cast<int>(k % 4)), Text,
                     Z::Linie});
    }
    if (Färbung) {
        Dazu(Legendenfarbe::FarbeA, "Blaue Ringe: die Kandidaten der einen Farbe", "Blue rings: the candidates of one colour",
             Z::Scheibe);
        Dazu(Legendenfarbe::FarbeB, "Orange Ringe: die Kandidaten der anderen Farbe",
             "Orange rings: the candidates of the other colour", Z::Scheibe);
    }
    // The chain: the kinds of node and link it has.
    bool Gruppe = false, Stark = false, Schwach = false, Regel = false;
    // The flags are only ever switched on, so calling this for several branches collects the kinds
    // of all of them and each kind is listed once. A node with more than one cell counts as a
    // group.
    const auto Sammeln = [&](const std::vector<logik::Knoten>& k, const std::vector<logik::Verbindung>& v) {
        for (const logik::Knoten& n : k) Gruppe = Gruppe || n.Felder.size() > 1;
        for (const logik::Verbindung c : v) {
            Stark = Stark || c == logik::Verbindung::Stark;
            Schwach = Schwach || c == logik::Verbindung::Schwach;
            Regel = Regel || c == logik::Verbindung::Regel;
        }
    };
    // Leaves out a wing's chain just as Pfeile does; otherwise link entries would appear for
    // arrows that the legend does not otherwise mention.
    if (!g.Kette.empty() && !Flügel) Sammeln(g.Kette, g.Verbindungen);
    for (const logik::Zweig& w : g.Zweige) Sammeln(w.Kette, w.Verbindungen);
    // Branches take precedence over a single chain. FarbeA and FarbeB mean true and false here,
    // not the two colours of a colouring, and the Ring sign instead of Scheibe marks the
    // difference.
    if (!g.Zweige.empty()) {
        Dazu(Legendenfarbe::Zweig, "Pfeile, je Zweig in einer Farbe: was aus der Annahme folgt",
             "Arrows, one colour for each branch: what follows from the assumption", Z::Linie);
        Dazu(Legendenfarbe::FarbeA, "Blauer Ring: als wahr angenommen oder gefolgert", "Blue ring: taken or found true",
             Z::Ring);
        Dazu(Legendenfarbe::FarbeB, "Oranger Ring: als falsch angenommen oder gefolgert", "Orange ring: taken or found false",
             Z::Ring);
    } else if (Pfeile) {
        Dazu(Legendenfarbe::Kette, "Ring: ein Kandidat der Kette", "Ring: a candidate of the chain", Z::Ring);
    }
    // Groups and links are shown in the colour of the arrows they belong to, so this must follow
    // the same choice as the branch test above.
    const Legendenfarbe Pfeilfarbe = g.Zweige.empty() ? Legendenfarbe::Kette : Legendenfarbe::Zweig;
    if (Gruppe)
        Dazu(Pfeilfarbe, "Kasten: eine Gruppe von Feldern mit der Ziffer", "Box: a group of cells holding the digit",
             Z::Kasten);
    if (Stark)
        Dazu(Pfeilfarbe, "Durchgezogener Pfeil: starke Verbindung (nicht beide falsch)",
             "Solid arrow: strong link (not both false)", Z::Linie);
    if (Schwach)
        Dazu(Pfeilfarbe, "Gestrichelter Pfeil: schwache Verbindung (nicht beide wahr)",
             "Dashed arrow: weak link (not both true)", Z::Strichlinie);
    if (Regel)
        Dazu(Pfeilfarbe, "Gepunkteter Pfeil: eine einfachere Technik streicht", "Dotted arrow: a simpler technique strikes",
             Z::Punktlinie);
    // Strikes and placements are tested separately, so a move that does both gets both red
    // entries.
    if (!z.Streichungen.empty())
        Dazu(Legendenfarbe::Ziel, "Rot umrahmt: die Felder, aus denen der Zug streicht, die gestrichenen Ziffern durchgestrichen",
             "Framed in red: the cells the move strikes from, the struck digits crossed out", Z::Kasten);
    if (!z.Setzungen.empty()) {
        Dazu(Legendenfarbe::Ziel, "Rot umrahmt: die Felder, in denen der Zug setzt", "Framed in red: the cells the move places in",
             Z::Kasten);
        Dazu(Legendenfarbe::Setzung, "Grüne Scheibe: die Ziffer, die er setzt", "Green disc: the digit it places",
             Z::Scheibe);
    }
    // Comes last and depends only on the caller's flag, as the move itself does not record whether
    // it is shown as a hint.
    if (Hinweis)
        Dazu(Legendenfarbe::Hinweis, "Orange: die Felder, in denen der Zug setzt oder streicht",
             "Orange: the cells the move places in or strikes from");
    return l;
}

}  // namespace zahlino
