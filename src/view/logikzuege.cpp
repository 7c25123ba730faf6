// The logical moves of the application layer: the second engine's easiest move on the board as it
// stands, carried out or shown as the step carries out or shows a rule's find, the rating of the
// path from there, and the path of the moves made since the puzzle began.
#include "view/logikzuege.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/erklaerung.h"
#include "logik/gitter.h"
#include "logik/pfad.h"
#include "logik/satz.h"
#include "model/bits.h"
#include "model/ziffern.h"
#include "solver/loeser.h"
#include "view/anwendung.h"

namespace zahlino {

using logik::Kandidat;
using logik::Zug;

namespace {

// ---- the count with exclusions -------------------------------------------------------------------

// Calls of the complete solver one count may make. A board whose exclusions contradict its digits
// only deep down, with many solutions of the digits, could otherwise take very long.
constexpr long Höchstaufrufe = 2048;

struct Zählung {
    const Brett& b;
    int Anzahl = 0;  // up to 2
    long Aufrufe = 0;
    bool Abgebrochen = false;
};

// True when no empty cell of the board gets a digit it excludes.
bool Erlaubt(const Ziffern81& Lösung, const Brett& b) {
    for (int i = 1; i <= 81; ++i)
        if (b.Ziffer(i) == 0 && (b.Ausschluss(i) & Bit[Lösung[static_cast<std::size_t>(i - 1)]]) != 0) return false;
    return true;
}

// The digits no peer of the empty cell i holds.
i16 Frei(const Ziffern81& z, int i) {
    int m = Ziffernbits;
    for (const std::uint8_t j : Nachbarn[static_cast<std::size_t>(i)]) m &= ~Bit[z[static_cast<std::size_t>(j - 1)]];
    return static_cast<i16>(m);
}

void Zählen(Ziffern81& z, Zählung& n) {
    if (n.Anzahl >= 2 || n.Abgebrochen) return;
    if (++n.Aufrufe > Höchstaufrufe) {
        n.Abgebrochen = true;
        return;
    }
    const Lösungen l = LösungenSuchen(z, 2);
    if (l.Anzahl == 0) return;
    if (l.Anzahl == 1) {
        if (Erlaubt(l.Gitter[0], n.b)) ++n.Anzahl;
        return;
    }
    // Several solutions: split the cell whose exclusions bite with the fewest digits left.
    int Feld = 0;
    int Wenigste = 10;
    i16 Teile = 0;
    for (int i = 1; i <= 81; ++i) {
        if (z[static_cast<std::size_t>(i - 1)] != 0) continue;
        const i16 f = Frei(z, i);
        const i16 Aus = n.b.Ausschluss(i);
        const i16 e = static_cast<i16>(f & ~Aus);
        if (e == 0) return;  // the cell takes no digit
        if ((f & Aus) == 0) continue;
        if (const int k = Ziffernzahl(static_cast<unsigned>(e)); k < Wenigste) {
            Feld = i;
            Wenigste = k;
            Teile = e;
        }
    }
    if (Feld == 0) {  // no exclusion takes out a digit the peers leave: the solver's count holds
        n.Anzahl = std::min(2, n.Anzahl + l.Anzahl);
        return;
    }
    for (int d = 1; d <= 9 && n.Anzahl < 2 && !n.Abgebrochen; ++d) {
        if ((Teile & Bit[d]) == 0) continue;
        z[static_cast<std::size_t>(Feld - 1)] = static_cast<std::uint8_t>(d);
        Zählen(z, n);
    }
    z[static_cast<std::size_t>(Feld - 1)] = 0;
}

// ---- the texts -----------------------------------------------------------------------------------

// "1 Zug", "3 Zügen" after "in" and "nach"; "1 move", "3 moves".
std::string Züge(std::size_t n, Sprache s) {
    if (s == Sprache::Englisch) return std::to_string(n) + (n == 1 ? " move" : " moves");
    return std::to_string(n) + (n == 1 ? " Zug" : " Zügen");
}

// Why a board without a solution is refused: its digits, or its exclusions.
std::string Unlösbar(const Brett& b, Sprache s) {
    const Ziffern81 z = ZiffernAus(b);
    const Lösungen l = LösungenSuchen(z, 2);
    if (l.Anzahl == 0)
        return Wahl(s, "Das Brett hat keine Lösung – „Fehler suchen“ zeigt, wo der Fehler liegt.",
                    "The board has no solution – “Find Mistakes” shows where the mistake lies.");
    if (l.Anzahl == 1)
        for (int i = 1; i <= 81; ++i)
            if (b.Ziffer(i) == 0 && (b.Ausschluss(i) & Bit[l.Gitter[0][static_cast<std::size_t>(i - 1)]]) != 0)
                return Wahl(s, "Das Brett hat mit seinen Ausschlüssen keine Lösung – der Ausschluss in ",
                            "The board has no solution with its exclusions – the exclusion in ") +
                       Feldname(i, s) +
                       Wahl(s, " schließt die einzige Lösung aus.", " rules out the only solution.");
    return Wahl(s, "Das Brett hat mit seinen Ausschlüssen keine Lösung – sie schließen jede Lösung der Ziffern aus.",
                "The board has no solution with its exclusions – they rule out every solution of its digits.");
}

// The technique with its indefinite article: "ein X-Wing", "eine X-Kette", "an X-Chain";
// names that are a sentence or a plural stand bare.
std::string MitArtikel(logik::Technik t, Sprache s) {
    using logik::Technik;
    const std::string Name = logik::Technikname(t, s);
    if (s == Sprache::Englisch) {
        if (Name.ends_with("Pairs") || Name.ends_with("Chains") || Name.ends_with("(+)")) return Name;
        const char c = Name.empty() ? 'x' : Name.front();
        const bool Vokal = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'X';
        return (Vokal ? "an " : "a ") + Name;
    }
    switch (t) {
    case Technik::DirektZeigend:
    case Technik::DirektBeanspruchend:
    case Technik::Zeigend:
    case Technik::Beanspruchend:
    case Technik::EntferntePaare: return Name;
    case Technik::NackterEiner:
    case Technik::Qualle:
    case Technik::Schleife:
    case Technik::XKette:
    case Technik::Färbung:
    case Technik::XYKette:
    case Technik::Kette:
    case Technik::GruppenKette:
    case Technik::GruppenAic:
    case Technik::FlossenQualle:
    case Technik::Zellkette:
    case Technik::Einheitskette:
    case Technik::DynWiderspruch:
    case Technik::DynDoppelt:
    case Technik::DynZelle:
    case Technik::DynEinheit:
    case Technik::DynPlus:
    case Technik::Verschachtelt: return "eine " + Name;
    default: return "ein " + Name;
    }
}

std::string NichtsGreift(Sprache s) {
    return Wahl(s, "Keine Technik greift – „rekursiv suchen“ kann weiterhelfen.",
                "No technique applies – “recursive search” may help.");
}
std::string KeineBewertung(Sprache s) { return Wahl(s, "Keine Bewertung: ", "No rating: "); }

// The board as the engine's grid, marked unique when it has exactly one solution; none when it
// has none or is full, with the text why.
std::optional<logik::Gitter> Logikgitter(const Brett& b, Sprache s, std::string& Grund) {
    const Lösbarkeit l = LösbarkeitMitAusschlüssen(b);
    if (l == Lösbarkeit::Keine) {
        Grund = Unlösbar(b, s);
        return std::nullopt;
    }
    if (b.LeereFelder().leer()) {
        Grund = Wahl(s, "Kein Feld ist mehr frei – das Rätsel ist gelöst.",
                     "No cell is left empty – the puzzle is solved.");
        return std::nullopt;
    }
    logik::Gitter g = logik::Gitter::Aus(b);
    g.EindeutigSetzen(l == Lösbarkeit::Eine);
    return g;
}

// The move carried out on the form as the step carries out a rule's find (engine/schritt.cpp),
// in normal mode or, with Hinweismodus set, in hint mode: the step's start, each placement
// through Setzen, each cell's strikes as one mask through Streichen on a Moeglich just rebuilt
// (as rule 4 leaves it for the strike rules, in either mode), then the step's end with the
// orange mark of every cell the move acts on.
void Ausführen(Formular& f, const Zug& z) {
    f.Meldung.clear();
    f.StatusText.clear();
    f.Gesetzt = 0;
    for (const Kandidat& k : z.Setzungen) f.Setzen(k.Zelle, k.Ziffer);
    std::array<i16, 82> Gestrichen{};
    for (const Kandidat& k : z.Streichungen) Gestrichen[k.Zelle] |= Bit[k.Ziffer];
    if (!z.Streichungen.empty()) f.MatrixFüllen();
    for (int i = 1; i <= 81; ++i) {
        const i16 m = Gestrichen[static_cast<std::size_t>(i)];
        if (m != 0) f.Streichen(static_cast<i16>(i), m);
    }

    if (f.chkHinweise == 1) f.zeigen();
    if (f.Hinweismodus != 0) {
        for (const Kandidat& k : z.Setzungen) f.Stil(k.Zelle).BackColor = Palette::cmdOrange;
        for (const Kandidat& k : z.Streichungen) f.Stil(k.Zelle).BackColor = Palette::cmdOrange;
        if (!f.Meldung.empty()) f.StatusText = f.Meldung;
    }
}

}  // namespace

Lösbarkeit LösbarkeitMitAusschlüssen(const Brett& b) {
    Ziffern81 z = ZiffernAus(b);
    Zählung n{b};
    Zählen(z, n);
    if (n.Anzahl >= 2) return Lösbarkeit::Mehrere;
    if (n.Abgebrochen) return Lösbarkeit::Unbekannt;
    return n.Anzahl == 1 ? Lösbarkeit::Eine : Lösbarkeit::Keine;
}

std::string Zehntelzahl(int Zehntel, Sprache s) {
    return std::to_string(Zehntel / 10) + Wahl(s, ",", ".") + std::to_string(Zehntel % 10);
}

std::string Zugtext(const Zug& z, Sprache s) {
    return std::string(logik::Technikname(z.technik, s)) + " (" + Zehntelzahl(z.Zehntel, s) + "): " + logik::Satz(z, s) +
           ".";
}

std::vector<std::uint8_t> Hinweisregion(const Zug& z) {
    std::vector<std::uint8_t> r = !z.Grund.Region.empty() ? z.Grund.Region : z.Grund.Einheiten;
    if (!r.empty()) {
        // Rows, then columns, then boxes, each by number.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
    const auto Block = [&](int i) {
        if (i < 1 || i > 81) return;
        const auto b = static_cast<std::uint8_t>(18 + ((i - 1) / 27) * 3 + ((i - 1) % 9) / 3);
        if (std::find(r.begin(), r.end(), b) == r.end()) r.push_back(b);
    };
    for (const std::uint8_t i : z.Grund.Felder) Block(i);
    for (const logik::Knoten& k : z.Grund.Kette)
        for (const std::uint8_t i : k.Felder) Block(i);
    for (const logik::Zweig& w : z.Grund.Zweige)
        if (!w.Kette.empty())
            for (const std::uint8_t i : w.Kette.front().Felder) Block(i);
    std::sort(r.begin(), r.end());
    return r;
}

std::string Stufentext(const Zug& z, int Stufe, Sprache s) {
    if (Stufe >= 3) return Zugtext(z, s);
    const std::vector<std::uint8_t> r = Hinweisregion(z);
    std::string Wo;
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (k > 0) Wo += k + 1 == r.size() ? Wahl(s, " und ", " and ") : ", ";
        Wo += Einheitsname(r[k], s);
    }
    if (Wo.empty()) Wo = Wahl(s, "das ganze Brett", "the whole board");
    std::string t = Wahl(s, "Schau auf ", "Look at ") + Wo + ": " + MitArtikel(z.technik, s);
    if (Stufe == 2) t += Wahl(s, " – die Felder des Musters sind grün umrahmt", " – the cells of its pattern are framed in green");
    return t + ".";
}

Zug Stufenzug(const Zug& z, int Stufe) {
    if (Stufe >= 3) return z;
    Zug n;
    n.technik = z.technik;
    n.Zehntel = z.Zehntel;
    // The region alone, without the move's own units: the board draws it in one colour.
    n.Grund.Region = Hinweisregion(z);
    if (Stufe <= 1) return n;
    std::vector<std::uint8_t> f = z.Grund.Felder;
    const auto Dazu = [&](const std::vector<std::uint8_t>& v) { f.insert(f.end(), v.begin(), v.end()); };
    Dazu(z.Grund.Flossen);
    Dazu(z.Grund.Farbe2);
    for (const logik::Menge& m : z.Grund.Mengen) Dazu(m.Felder);
    for (const logik::Knoten& k : z.Grund.Kette) Dazu(k.Felder);
    for (const logik::Zweig& w : z.Grund.Zweige)
        for (const logik::Knoten& k : w.Kette) Dazu(k.Felder);
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    n.Grund.Felder = std::move(f);
    n.Grund.Ziffern = z.Grund.Ziffern;
    return n;
}

// ---- the commands --------------------------------------------------------------------------------

std::optional<Zug> Anwendung::LogischerHinweis() {
    // One stage on while the stage before still shows on the same digits and exclusions.
    bool Gleich = stufe_ > 0 && gezeigt_.has_value();
    for (int i = 1; i <= 81 && Gleich; ++i)
        Gleich = form_.Modell().Ziffer(i) == stufenziffern_[static_cast<std::size_t>(i)] &&
                 form_.Modell().Ausschluss(i) == stufenausschluss_[static_cast<std::size_t>(i)];
    return LogischerZug(Gleich ? std::min(stufe_ + 1, 3) : 1);
}

std::optional<Zug> Anwendung::LogischerZug(int Stufe) {
    const bool Hinweis = Stufe > 0;
    Zeichnen({}, {}, {});
    std::string Grund;
    const std::optional<logik::Gitter> g = Logikgitter(form_.Modell(), sprache_, Grund);
    if (!g) {
        // The refusal's sentence, in the other language too, for the explanation window.
        std::string Anders;
        const Sprache a = sprache_ == Sprache::Deutsch ? Sprache::Englisch : Sprache::Deutsch;
        Logikgitter(form_.Modell(), a, Anders);
        erläutert_ = {true, sprache_ == Sprache::Deutsch ? Grund : Anders, sprache_ == Sprache::Deutsch ? Anders : Grund,
                      {}, {}};
        zusatztext_ = std::move(Grund);
        return std::nullopt;
    }
    std::optional<Zug> z = logik::Leichtester(*g);
    if (!z) {
        erläutert_ = {true, NichtsGreift(Sprache::Deutsch), NichtsGreift(Sprache::Englisch), {}, {}};
        zusatztext_ = NichtsGreift(sprache_);
        return std::nullopt;
    }
    if (Stufe == 1 || Stufe == 2) {
        // The first stages tell where to look and what: the board stays as it is.
        for (int i = 1; i <= 81; ++i) {
            stufenziffern_[static_cast<std::size_t>(i)] = form_.Modell().Ziffer(i);
            stufenausschluss_[static_cast<std::size_t>(i)] = form_.Modell().Ausschluss(i);
        }
        const Zug Gezeigt = Stufenzug(*z, Stufe);
        gezeigt_ = Gezeigt;
        stufe_ = Stufe;
        zusatztext_ = Stufentext(*z, Stufe, sprache_);
        erläutert_ = {true, Stufentext(*z, Stufe, Sprache::Deutsch), Stufentext(*z, Stufe, Sprache::Englisch),
                      Zuglegende(Gezeigt, false, sprache_), {}};
        return z;
    }
    form_.Hinweismodus = Hinweis ? i16{-1} : i16{0};
    Ausführen(form_, *z);
    form_.Hinweismodus = 0;
    if (!Hinweis) {
        auto Pfad = pfad_ ? std::make_shared<std::vector<Zug>>(*pfad_) : std::make_shared<std::vector<Zug>>();
        Pfad->push_back(*z);
        pfad_ = std::move(Pfad);
        WegAnfügen({true, {}, *z});
    }
    gezeigt_ = z;
    zusatztext_ = Zugtext(*z, sprache_);
    erläutert_ = {true, Zugtext(*z, Sprache::Deutsch), Zugtext(*z, Sprache::Englisch), Zuglegende(*z, Hinweis, sprache_),
                  {}};
    if (Hinweis) {
        for (int i = 1; i <= 81; ++i) {
            stufenziffern_[static_cast<std::size_t>(i)] = form_.Modell().Ziffer(i);
            stufenausschluss_[static_cast<std::size_t>(i)] = form_.Modell().Ausschluss(i);
        }
        stufe_ = 3;
    }
    return z;
}

std::optional<Zug> Anwendung::LogischerSchritt() { return LogischerZug(0); }

logik::Pfad Anwendung::Bewerten() {
    Zeichnen({}, {}, {});
    const Sprache s = sprache_;
    std::string Grund;
    const std::optional<logik::Gitter> g = Logikgitter(form_.Modell(), s, Grund);
    if (!g) {
        zusatztext_ = KeineBewertung(s) + Grund;
        return {};
    }
    logik::Pfad p = logik::Gehen(*g);
    if (p.Züge.empty()) {
        zusatztext_ = KeineBewertung(s) + Wahl(s, "keine Technik greift – „rekursiv suchen“ kann weiterhelfen.",
                                               "no technique applies – “recursive search” may help.");
        return p;
    }
    const std::string Schwerste = std::string(logik::Technikname(p.Schwerste, s));
    if (p.Gelöst)
        zusatztext_ = Wahl(s, "Bewertung: ", "Rating: ") + Zehntelzahl(p.Zehntel, s) +
                      Wahl(s, " – schwerste Technik: ", " – hardest technique: ") + Schwerste +
                      Wahl(s, "; gelöst in ", "; solved in ") + Züge(p.Züge.size(), s) + ".";
    else
        zusatztext_ = KeineBewertung(s) + Wahl(s, "nach ", "after ") + Züge(p.Züge.size(), s) +
                      Wahl(s, " greift keine Technik mehr (die schwerste bis dahin: ",
                           " no technique applies any more (the hardest so far: ") +
                      Schwerste + ", " + Zehntelzahl(p.Zehntel, s) + Wahl(s, "); „rekursiv suchen“ kann weiterhelfen.",
                                                                         "); “recursive search” may help.");
    return p;
}

std::string LogischesAngebot(const Brett& b, Sprache s) {
    std::string Grund;
    const std::optional<logik::Gitter> g = Logikgitter(b, s, Grund);
    if (!g) return {};
    const std::optional<Zug> z = logik::Leichtester(*g);
    if (!z) return {};
    return std::string(Wahl(s, "Keine Regel greift – ein logischer Schritt hilft weiter: ",
                            "No rule applies – a logical step helps on: ")) +
           logik::Technikname(z->technik, s) + " (" + Zehntelzahl(z->Zehntel, s) + ").";
}

const std::vector<Zug>& Anwendung::Logikpfad() const {
    static const std::vector<Zug> Keiner;
    return pfad_ ? *pfad_ : Keiner;
}

}  // namespace zahlino
