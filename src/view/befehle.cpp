// The window's commands: the handler of a button, a menu item, a key or a drop, and what the
// command has to say about it in the status bar's second field. The step commands also leave the
// step with its evidence for the window to draw over the board (the overlay); the commands of the
// menu "Rätsel" leave the cells their finding names (the marks).
#include <string>
#include <utility>

#include "engine/erklaerung.h"
#include "files/raetseltext.h"
#include "model/formular.h"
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

}  // namespace

void Formular::Befehl(const std::function<void()>& Handler) {
    if (befehlstiefe_ > 0) {
        Handler();
        return;
    }
    BefehlBeginnen();
    überlagerungNeu_ = false;
    markierungNeu_ = false;
    Handler();
    // The same comparison as the bracket's: a command that makes an undo entry takes the overlay
    // and the marks with it, unless it drew new ones; so does a load, even of the board as it is.
    const bool Geändert = !Befehlsverlauf::GleicherInhalt(vormerkung_.front(), StandLesen()) || rätselBegonnen_;
    BefehlBeenden();
    if (Geändert && !überlagerungNeu_) Überlagert = {};
    if (Geändert && !markierungNeu_) Markiert = MarkiertWeitere = {};
}

Schritt Formular::Erklärt(const Schritt& s) {
    Markiert = MarkiertWeitere = {};
    markierungNeu_ = true;
    Überlagert = {s.Art != Wirkung::Keine, s};
    überlagerungNeu_ = true;
    Zusatztext = s.Art == Wirkung::Keine ? NichtsGefunden(brett_, Textsprache) : Erklärung(s, Textsprache) + ".";
    return s;
}

Schritt Formular::Einzelschritt() { return Erklärt(cmdLösen_Click()); }

Schritt Formular::Hinweis() { return Erklärt(cmdHinweis_Click()); }

void Formular::Suche() {
    const long Vorher = zähler.Rateversuche;
    const Brett Anfang = brett_;
    cmdRekursiv_Click();
    const long n = zähler.Rateversuche - Vorher;
    Überlagert = {};
    überlagerungNeu_ = true;
    Markiert = MarkiertWeitere = {};
    markierungNeu_ = true;
    const Sprache s = Textsprache;
    if (brett_.LeereFelder().leer())
        Zusatztext = n == 0 ? Wahl(s, "Suche: gelöst, ohne zu raten.", "Search: solved without guessing.")
                            : Wahl(s, "Suche: gelöst nach ", "Search: solved after ") + Rateversuche(n, s) + ".";
    else
        Zusatztext = Wahl(s, "Suche: nicht gelöst nach ", "Search: not solved after ") + Rateversuche(n, s) + ". " +
                     SucheUngelöstGrund(Anfang, brett_, s);
}

std::string Formular::Einfügen(std::string_view Text) {
    Zahlenfeld Zahlen{};
    std::string m = RätselTextLesen(Text, Zahlen, Textsprache);
    if (m.empty()) {
        Übernehmen(Zahlen);
        Überlagert = {};
        überlagerungNeu_ = true;
        Markiert = MarkiertWeitere = {};
        markierungNeu_ = true;
    }
    Zusatztext = m;
    return m;
}

std::string Formular::Kopieren() {
    Zusatztext = Wahl(Textsprache, "Rätsel kopiert.", "Puzzle copied.");
    return AlsText(ZiffernAus(brett_), '.');
}

void Formular::DateiAblegen(const std::filesystem::path& Datei) {
    Dateimeldung = Laden(Datei);
    Zusatztext = Dateimeldung;
    if (Dateimeldung.empty()) {
        Überlagert = {};
        überlagerungNeu_ = true;
        Markiert = MarkiertWeitere = {};
        markierungNeu_ = true;
    }
}

bool Formular::BefehlRückgängig() {
    if (!Rückgängig()) return false;
    Überlagert = {};
    Markiert = MarkiertWeitere = {};
    return true;
}

bool Formular::BefehlWiederholen() {
    if (!Wiederholen()) return false;
    Überlagert = {};
    Markiert = MarkiertWeitere = {};
    return true;
}

// ---- the menu "Rätsel"

void Formular::Befund(std::string Text, const Feldmenge& m, const Feldmenge& Weitere) {
    Zusatztext = std::move(Text);
    Markiert = m;
    MarkiertWeitere = Weitere;
    markierungNeu_ = true;
    Überlagert = {};
    überlagerungNeu_ = true;
}

void Formular::RätselEindeutigkeit() {
    const Rätselbefund r = EindeutigkeitPrüfen(*this);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Formular::RätselFehler() {
    const Rätselbefund r = FehlerSuchen(*this);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Formular::RätselLösung() {
    const Rätselbefund r = LösungZeigen(*this);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Formular::RätselSchwierigkeit() {
    const Rätselbefund r = SchwierigkeitNennen(*this);
    Befund(r.Text, r.Markiert, r.Weitere);
}

void Formular::RätselErzeugt(const Erzeugnis& e) {
    const Rätselbefund r = ErzeugtesLaden(*this, e);
    Befund(r.Text, r.Markiert, r.Weitere);
}

}  // namespace zahlino
