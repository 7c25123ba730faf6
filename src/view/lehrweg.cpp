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

std::string Wegzeile(const Wegschritt& w, Sprache s) {
    if (!w.Logisch) {
        const Schritt& r = w.Regelschritt;
        return Wahl(s, "Regel ", "Rule ") + std::to_string(r.Regel) + " (" + Regelname(r.Regel, s) + "), " +
               Feldname(r.Ziel, s);
    }
    const logik::Zug& z = w.Zug;
    std::string t = std::string(logik::Technikname(z.technik, s)) + " (" + Zehntelzahl(z.Zehntel, s) + ")";
    const logik::Kandidat* k = !z.Setzungen.empty()      ? &z.Setzungen.front()
                               : !z.Streichungen.empty() ? &z.Streichungen.front()
                                                         : nullptr;
    if (k != nullptr) t += ", " + Feldname(k->Zelle, s);
    return t;
}

std::vector<Legendeneintrag> Regellegende(const Schritt& s, Sprache sp) {
    std::vector<Legendeneintrag> l;
    if (s.Regel == 0 || s.Art == Wirkung::Keine) return l;
    const bool Hinweis = s.Art == Wirkung::HinweisSetzen || s.Art == Wirkung::HinweisStreichen;
    const bool Streicht = s.Art == Wirkung::Gestrichen || s.Art == Wirkung::HinweisStreichen;
    int Einheiten = 0;
    for (const std::uint8_t e : s.Grund.Einheiten) Einheiten += e != Beleg::KeineEinheit;
    bool Muster = false;
    for (const std::uint8_t f : s.Grund.Felder) Muster = Muster || f != 0;

    if (Einheiten > 0) {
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

std::vector<Legendeneintrag> Zuglegende(const logik::Zug& z, bool Hinweis, Sprache sp) {
    std::vector<Legendeneintrag> l;
    if (!z.Grund.Einheiten.empty())
        l.push_back({Legendenfarbe::Einheit, Wahl(sp, "Blau umrandet: die Einheiten des Musters",
                                                  "Outlined in blue: the units of the pattern")});
    if (!z.Grund.Felder.empty())
        l.push_back({Legendenfarbe::Muster,
                     Wahl(sp, "Grün umrahmt: die Felder des Musters", "Framed in green: the cells of the pattern")});
    if (!z.Setzungen.empty() || !z.Streichungen.empty())
        l.push_back({Legendenfarbe::Ziel,
                     Wahl(sp, "Rot: die Felder, in denen der Zug setzt oder streicht, die gestrichenen Ziffern durchgestrichen",
                          "Red: the cells the move places in or strikes from, the struck digits crossed out")});
    if (Hinweis)
        l.push_back({Legendenfarbe::Hinweis, Wahl(sp, "Orange: die Felder, in denen der Zug setzt oder streicht",
                                                  "Orange: the cells the move places in or strikes from")});
    return l;
}

}  // namespace zahlino
