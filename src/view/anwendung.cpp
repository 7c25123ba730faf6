// The application layer: the bracket of a user command with its undo entry, and the window's
// commands: the handler of a button, a menu item, a key or a drop, and what the command has to
// say about it in the status bar's second field. The step commands also leave the step with its
// evidence for the window to draw over the board (the overlay); the commands of the menu
// "Rätsel" leave the cells their finding names (the marks).
#include <string>
#include <utility>

#include "view/anwendung.h"

#include "engine/erklaerung.h"
#include "files/raetseltext.h"
#include "model/ziffern.h"
#include "view/logikzuege.h"
#include "view/raetselmenue.h"

namespace zahlino {

namespace {

std::string Zahl(long n) { return std::to_string(n); }

// What a step that found nothing leaves to the user.
std::string NichtsGefunden(const Brett& b, Sprache s) {
    if (b.LeereFelder().leer())
        return Wahl(s, "Keine Regel greift – es ist kein Feld mehr frei.", "No rule applies – no cell is left empty.");
    for (int i = 1; i <= 81; ++i)
        if (b.Ziffer(i) == 0 && b.Kandidaten(i) == 0)
            return Wahl(s, "Keine Regel greift – ", "No rule applies – ") + Feldname(i, s) +
                   Wahl(s, " lässt keine Ziffer mehr zu.", " allows no digit any more.");
    return Wahl(s, "Keine Regel greift – „rekursiv suchen“ kann weiterhelfen.",
                "No rule applies – “recursive search” may help.");
}

// "1 Rateversuch", "3 Rateversuchen" after "nach"; "1 guess", "3 guesses" after "after".
std::string Rateversuche(long n, Sprache s) {
    if (s == Sprache::Englisch) return Zahl(n) + (n == 1 ? " guess" : " guesses");
    return Zahl(n) + (n == 1 ? " Rateversuch" : " Rateversuchen");
}

// The sentence of a rule's step or hint in both languages with its legend; when no rule fired,
// what can still help, with the offer of a logical step when there is one.
Erläuterung Regelerläuterung(const Schritt& s, const Brett& b, Sprache sp) {
    if (s.Art == Wirkung::Keine) {
        Erläuterung e{true, NichtsGefunden(b, Sprache::Deutsch), NichtsGefunden(b, Sprache::Englisch), {}, {}};
        if (!b.LeereFelder().leer()) e.Angebot = LogischesAngebot(b, sp);
        return e;
    }
    return {true, Erklärung(s, Sprache::Deutsch) + ".", Erklärung(s, Sprache::Englisch) + ".", Regellegende(s, sp), {}};
}

}  // namespace

void Anwendung::Starten(const Zahlenfeld& Zahlen) {
    form_.Starten(Zahlen);
    verlauf_.Leeren();
    vormerkung_.clear();
    befehlstiefe_ = 0;
    zusatztext_.clear();
    dateimeldung_.clear();
    überlagert_ = {};
    markiert_ = markiertWeitere_ = {};
    gezeigt_.reset();
    stufe_ = 0;
    pfad_.reset();
    pfadVorher_.reset();
    erläutert_ = {};
    weg_.reset();
    wegVorher_.reset();
    gewählt_ = -1;
}

void Anwendung::Mitteilen(std::string Text) {
    Befehl([&] { zusatztext_ = std::move(Text); });
}

// ---- the bracket ---------------------------------------------------------------------------------

void Anwendung::BefehlBeginnen() {
    if (befehlstiefe_++ > 0) return;
    abgewiesen_ = 0;
    textVorher_ = std::move(zusatztext_);
    zusatztext_.clear();
    statusVorher_ = form_.StatusText;
    anfängeVorher_ = form_.Anfänge();
    pfadVorher_ = pfad_;
    wegVorher_ = weg_;
    if (vormerkung_.empty()) vormerkung_.push_back(form_.Aufnehmen());
    else vormerkung_.front() = form_.Aufnehmen();
}

void Anwendung::BefehlBeenden() {
    if (befehlstiefe_ == 0) return;
    if (--befehlstiefe_ > 0) return;
    const Aufnahme& Vorher = vormerkung_.front();
    const bool Neu = form_.Anfänge() != anfängeVorher_;
    if (!Befehlsverlauf::GleicherInhalt(Vorher, form_.Aufnehmen()))
        verlauf_.Eintragen(Befehlsverlauf::Posten{Vorher, Neu, pfadVorher_, wegVorher_, statusVorher_, form_.StatusText});
    if (Neu) {
        // The new puzzle has made no move yet, and typing it in goes from row 1, column 1.
        pfad_.reset();
        weg_.reset();
        cursor_ = 1;
    }
}

void Anwendung::Befehl(const std::function<void()>& Handler) {
    if (befehlstiefe_ > 0) {
        Handler();
        return;
    }
    BefehlBeginnen();
    gezeichnet_ = false;
    const Erläuterung Vorher = erläutert_;
    Handler();
    // The same comparison as the bracket's: a command that makes an undo entry takes the overlay
    // and the marks with it, unless it drew new ones; so does a load, even of the board as it is.
    const bool Geändert = !Befehlsverlauf::GleicherInhalt(vormerkung_.front(), form_.Aufnehmen()) ||
                          form_.Anfänge() != anfängeVorher_;
    BefehlBeenden();
    if (Geändert && !gezeichnet_) {
        Zeichnen({}, {}, {});
    } else if (!gezeichnet_ && erläutert_.aktiv) {
        // The sentence stays with its overlay, unless the command has a text of its own; a
        // sentence of its own (a refused digit's) takes the explanation's place.
        if (erläutert_ != Vorher) {
        } else if (zusatztext_.empty()) {
            zusatztext_ = textVorher_;
        } else {
            erläutert_ = {};
        }
    }
}

bool Anwendung::Rückgängig() {
    if (!KannRückgängig()) return false;
    const bool Status = verlauf_.Eintrag(0).StatusDanach == form_.StatusText;
    Befehlsverlauf::Posten p{form_.Aufnehmen(), false, pfad_, weg_, form_.StatusText, {}, Status};
    if (!verlauf_.Zurück(p)) return false;
    form_.Zurückholen(p);
    pfad_ = p.Pfad;
    weg_ = p.Weg;
    if (Status) form_.StatusText = p.Status;
    zusatztext_.clear();
    Zeichnen({}, {}, {});
    return true;
}

bool Anwendung::Wiederholen() {
    if (!KannWiederholen()) return false;
    Befehlsverlauf::Posten p{form_.Aufnehmen(), false, pfad_, weg_, form_.StatusText, {}, false};
    if (!verlauf_.Vor(p)) return false;
    form_.Zurückholen(p);
    pfad_ = p.Pfad;
    weg_ = p.Weg;
    if (p.StatusMit) form_.StatusText = p.Status;
    zusatztext_.clear();
    Zeichnen({}, {}, {});
    return true;
}

// ---- the commands --------------------------------------------------------------------------------

void Anwendung::Zeichnen(const Überlagerung& u, const Feldmenge& m, const Feldmenge& Weitere) {
    überlagert_ = u;
    markiert_ = m;
    markiertWeitere_ = Weitere;
    gezeigt_.reset();
    stufe_ = 0;
    erläutert_ = {};
    gewählt_ = -1;
    gezeichnet_ = true;
}

void Anwendung::WegAnfügen(Wegschritt w) {
    auto Neu = weg_ ? std::make_shared<std::vector<Wegschritt>>(*weg_) : std::make_shared<std::vector<Wegschritt>>();
    Neu->push_back(std::move(w));
    weg_ = std::move(Neu);
}

const std::vector<Wegschritt>& Anwendung::Weg() const {
    static const std::vector<Wegschritt> Keiner;
    return weg_ ? *weg_ : Keiner;
}

int Anwendung::WegAktuell() const {
    if (gewählt_ >= 0 && static_cast<std::size_t>(gewählt_) < Weg().size()) return gewählt_;
    return static_cast<int>(Weg().size()) - 1;
}

void Anwendung::WegZeigen(std::size_t k) {
    if (k >= Weg().size()) return;
    const Wegschritt w = Weg()[k];
    if (!w.Logisch) {
        const Schritt& s = w.Regelschritt;
        Zeichnen({true, s}, {}, {});
        erläutert_ = Regelerläuterung(s, form_.Modell(), sprache_);
        zusatztext_ = Erklärung(s, sprache_) + ".";
    } else {
        Zeichnen({}, {}, {});
        gezeigt_ = w.Zug;
        erläutert_ = {true, Zugtext(w.Zug, Sprache::Deutsch), Zugtext(w.Zug, Sprache::Englisch),
                      Zuglegende(w.Zug, false, sprache_), {}};
        zusatztext_ = Zugtext(w.Zug, sprache_);
    }
    gewählt_ = static_cast<int>(k);
}

Schritt Anwendung::Erklärt(const Schritt& s) {
    Zeichnen({s.Art != Wirkung::Keine, s}, {}, {});
    zusatztext_ = s.Art == Wirkung::Keine ? NichtsGefunden(form_.Modell(), sprache_) : Erklärung(s, sprache_) + ".";
    erläutert_ = Regelerläuterung(s, form_.Modell(), sprache_);
    return s;
}

Schritt Anwendung::Einzelschritt() {
    const Schritt s = Erklärt(form_.cmdLösen_Click());
    // A placement that the cell's exclusion refused says so.
    if (s.Art == Wirkung::Abgelehnt && s.Ziel >= 1 && s.Ziel <= 81 && s.Wert >= 1 && s.Wert <= 9 &&
        (form_.Modell().Ausschluss(s.Ziel) & Bit[s.Wert])) {
        const auto Grund = [&](Sprache sp) {
            return Wahl(sp, " – die ", " – ") + std::to_string(s.Wert) +
                   Wahl(sp, " ist dort ausgeschlossen; „", " is excluded there; “include ") + std::to_string(s.Wert) +
                   Wahl(sp, " einschließen“ im Kontextmenü des Feldes gibt sie zurück.", "” in the cell's context menu gives it back.");
        };
        const auto Anfügen = [&](std::string& t, Sprache sp) {
            if (!t.empty() && t.back() == '.') t.pop_back();
            t += Grund(sp);
        };
        Anfügen(erläutert_.Deutsch, Sprache::Deutsch);
        Anfügen(erläutert_.Englisch, Sprache::Englisch);
        Anfügen(zusatztext_, sprache_);
    }
    if (s.Art == Wirkung::Platziert || s.Art == Wirkung::Gestrichen) WegAnfügen({false, s, {}});
    return s;
}

Schritt Anwendung::Hinweis() { return Erklärt(form_.cmdHinweis_Click()); }

void Anwendung::Suche() {
    const long Vorher = form_.zähler.Rateversuche;
    const Brett Anfang = form_.Modell();
    form_.cmdRekursiv_Click();
    const long n = form_.zähler.Rateversuche - Vorher;
    Zeichnen({}, {}, {});
    const Sprache s = sprache_;
    if (form_.Modell().LeereFelder().leer())
        zusatztext_ = n == 0 ? Wahl(s, "Suche: gelöst, ohne zu raten.", "Search: solved without guessing.")
                             : Wahl(s, "Suche: gelöst nach ", "Search: solved after ") + Rateversuche(n, s) + ".";
    else
        zusatztext_ = Wahl(s, "Suche: nicht gelöst nach ", "Search: not solved after ") + Rateversuche(n, s) + ". " +
                      SucheUngelöstGrund(Anfang, form_.Modell(), s);
}

std::string Anwendung::Einfügen(std::string_view Text) {
    Zahlenfeld Zahlen{};
    std::string m = RätselTextLesen(Text, Zahlen, sprache_);
    if (m.empty()) {
        form_.Übernehmen(Zahlen);
        Zeichnen({}, {}, {});
    }
    zusatztext_ = m;
    return m;
}

std::string Anwendung::Kopieren() {
    // The sentence of an overlay stays in the second field; otherwise it says what was done.
    if (!erläutert_.aktiv) zusatztext_ = Wahl(sprache_, "Rätsel kopiert.", "Puzzle copied.");
    return AlsText(ZiffernAus(form_.Modell()), '.');
}

void Anwendung::DateiAblegen(const std::filesystem::path& Datei) {
    dateimeldung_ = form_.Laden(Datei, sprache_);
    zusatztext_ = dateimeldung_;
    if (dateimeldung_.empty()) Zeichnen({}, {}, {});
}

// ---- the panels ----------------------------------------------------------------------------------

void Anwendung::Dateiergebnis(std::string Meldung) {
    dateimeldung_ = std::move(Meldung);
    if (!dateimeldung_.empty()) zusatztext_ = dateimeldung_;
}

void Anwendung::Öffnen() {
    // Nothing selected: the panel stays as it is and says nothing, as the handler does nothing.
    if (form_.filOpen.Gewählt() == nullptr) return;
    Dateiergebnis(form_.cmdÖffnen_Click(sprache_));
}

void Anwendung::Speichern() { Dateiergebnis(form_.cmdSpeichern_Click(sprache_)); }

void Anwendung::DateiWählen(int Zeile) { form_.filOpen.ListIndex = Zeile; }

void Anwendung::SpeicherlisteKlicken(int Zeile) {
    form_.filListe.ListIndex = Zeile;
    form_.filListe_Click();
}

// ---- the menu "Rätsel" ---------------------------------------------------------------------------

void Anwendung::Befund(std::string Text, const Feldmenge& m, const Feldmenge& Weitere) {
    zusatztext_ = std::move(Text);
    Zeichnen({}, m, Weitere);
}

void Anwendung::RätselEindeutigkeit() {
    const Rätselbefund r = EindeutigkeitPrüfen(form_.Modell(), sprache_);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Anwendung::RätselFehler() {
    const Rätselbefund r = FehlerSuchen(form_.Modell(), verlauf_, sprache_);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Anwendung::RätselLösung() {
    const Rätselbefund r = LösungZeigen(form_, sprache_);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Anwendung::RätselSchwierigkeit() {
    const Rätselbefund r = SchwierigkeitNennen(form_.Modell(), sprache_);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Anwendung::RätselErzeugt(const Erzeugnis& e) {
    const Rätselbefund r = ErzeugtesLaden(form_, e, sprache_);
    Befund(r.Text, r.Markiert, r.Weitere);
}

}  // namespace zahlino
