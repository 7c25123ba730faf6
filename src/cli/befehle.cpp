// step, trace, solve, check, rate, save, explain and grade: one puzzle, one board.
#include "cli/befehle.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/ausgabe.h"
#include "cli/eingabe.h"
#include "cli/einstufung.h"
#include "engine/erklaerung.h"

namespace zahlino::cli {

namespace {

// Bounds the loop in Schrittfolge, which otherwise ends only at a step without effect or a refused
// digit.
constexpr long TraceGrenze = 2000;  // steps of one trace at most

// One step in words: "Schritt 3: Regel 5 (…), Zeile 2, Spalte 7: setzt 4, weil …".
void Beschreibung(Puffer& p, const Schritt& s, long n, bool Hinweis) {
    p << (Hinweis ? std::string_view("Hinweis ") : std::string_view("Schritt ")) << n
      << std::string_view(": ") << Erklärung(s) << '\n';
}

// The board of one command; a Formular is too large for the stack of every platform.
std::unique_ptr<Formular> FormularAus(const std::string& Rätsel, std::string& Grund) {
    // Grund is overwritten in either case: empty with a board, non-empty with nullptr. Callers
    // therefore test the pointer and pass Grund on.
    Zahlenfeld z{};
    Grund = RätselLesen(Rätsel, z);
    if (!Grund.empty()) return nullptr;
    auto f = std::make_unique<Formular>();
    f->Starten(z);
    return f;
}

int Ausgeben(Puffer& p) {
    // A failed write of standard output shares the exit code Unlesbar with a puzzle that cannot be
    // read.
    if (!p.Schreiben(1)) return Fehler(Unlesbar, Schreibfehlertext(p.Fehlernummer()));
    return Erfolg;
}

}  // namespace

// Returns Code unchanged, so that a caller can report and leave in one statement. Sichtbar escapes
// line breaks inside Grund, which keeps the message on one line, and a failed write to stderr does
// not alter the code.
int Fehler(int Code, const std::string& Grund) {
    const std::string z = "zahlino-cli: " + Sichtbar(Grund) + "\n";
    (void)AllesSchreiben(2, z);
    return Code;
}

int Schritte(const std::string& Rätsel, bool Hinweis, long Anzahl) {
    std::string Grund;
    auto f = FormularAus(Rätsel, Grund);
    if (!f) return Fehler(Unlesbar, Grund);
    Puffer p;
    // All steps act on the same board, so each starts from what the one before left. The loop does
    // not stop when a step has no effect: Anzahl lines are described regardless, and with 0 only
    // the grid is printed.
    for (long n = 1; n <= Anzahl; ++n) {
        const Schritt s = Hinweis ? f->cmdHinweis_Click() : f->cmdLösen_Click();
        Beschreibung(p, s, n, Hinweis);
        if (!f->StatusText.empty()) p << f->StatusText << '\n';
        // Above 1048576 bytes the text goes out early, so a large Anzahl does not pile up in
        // memory. Schreiben empties the buffer and the next step appends from the start; an error
        // here can come after part of the output is already written.
        if (p.Größe() > (1 << 20) && !p.Schreiben(1)) return Fehler(Unlesbar, Schreibfehlertext(p.Fehlernummer()));
    }
    GitterNeunZeilen(p, *f);
    return Ausgeben(p);
}

// Prints one line per step, for example "3 R5 16 place 4" for step 3, rule 5, cell 16 and digit 4,
// then the final grid and the exclusions of the 81 cells in cell order.
int Schrittfolge(const std::string& Rätsel) {
    std::string Grund;
    auto f = FormularAus(Rätsel, Grund);
    if (!f) return Fehler(Unlesbar, Grund);
    Puffer p;
    for (long n = 1; n <= TraceGrenze; ++n) {
        const Schritt s = f->cmdLösen_Click();
        p << n;
        // A step without effect still gets its number, then ends the trace before the rule, cell
        // and digit are read.
        if (s.Art == Wirkung::Keine) {
            p << std::string_view(" none\n");
            break;
        }
        // The casts choose the buffer's number output whatever type the fields have; a char would
        // be appended as a raw byte.
        p << std::string_view(" R") << static_cast<int>(s.Regel) << ' ' << static_cast<int>(s.Ziel);
        switch (s.Art) {
        case Wirkung::Platziert: p << std::string_view(" place "); break;
        case Wirkung::Abgelehnt: p << std::string_view(" refuse "); break;
        default: p << std::string_view(" strike "); break;
        }
        p << static_cast<int>(s.Wert) << '\n';
        // Checked after the line is complete, so the refused digit is the last step shown.
        if (s.Art == Wirkung::Abgelehnt) break;
    }
    p << std::string_view("grid ");
    GitterZeile(p, *f, '0');
    p << std::string_view("\nexcl ");
    for (int i = 1; i <= 81; ++i) {
        if (i > 1) p << ',';
        p << static_cast<int>(f->Ausschluss(i));
    }
    p << '\n';
    return Ausgeben(p);
}

int Probiersuche(const std::string& Rätsel, bool Hübsch, Format Art) {
    std::string Grund;
    auto f = FormularAus(Rätsel, Grund);
    if (!f) return Fehler(Unlesbar, Grund);
    // Cleared after the board is set up and before the search, so that guesses and steps count
    // this search alone.
    f->zähler = {};
    f->cmdRekursiv_Click();
    const bool Gelöst = f->gelöst();
    Puffer p;
    // JSON takes precedence over Hübsch. None of the three branches ends its last line; the shared
    // line end below does.
    if (Art == Format::Json) {
        LösungJson(p, *f, Gelöst);
    } else if (Hübsch) {
        GitterNeunZeilen(p, *f);
        p << (Gelöst ? std::string_view("solved") : std::string_view("unsolved"))
          << std::string_view(" guesses=") << f->zähler.Rateversuche << std::string_view(" steps=")
          << f->zähler.Schritte;
    } else {
        Lösungszeile(p, *f, Gelöst);
    }
    p << '\n';
    return Ausgeben(p);
}

namespace {

// The digits of the PUZZLE argument; false with the reason written.
bool ZiffernLesen(const std::string& Rätsel, Ziffern81& r, int& Code) {
    Zahlenfeld z{};
    const std::string Grund = RätselLesen(Rätsel, z);
    if (!Grund.empty()) {
        // The message is already on stderr at this point, so callers just return Code. On success
        // Code is left as it was.
        Code = Fehler(Unlesbar, Grund);
        return false;
    }
    r = ZiffernAus(z);
    return true;
}

}  // namespace

int Prüfen(const std::string& Rätsel, Format Art) {
    Ziffern81 r;
    int Code = Erfolg;
    if (!ZiffernLesen(Rätsel, r, Code)) return Code;
    // Two solutions as text take 11 + 81 + 1 + 81 = 174 bytes and the line end, so 256 holds them
    // without growing.
    Puffer p(256);
    const Prüfergebnis e = Prüfzeile(p, r, Art);
    p << '\n';
    const int k = Ausgeben(p);
    // A failed write outranks the verdict: otherwise a unique puzzle would exit with 0 although
    // its line never arrived.
    return k != Erfolg ? k : Prüfcode(e);
}

int Bewerten(const std::string& Rätsel, Format Art) {
    Ziffern81 r;
    int Code = Erfolg;
    if (!ZiffernLesen(Rätsel, r, Code)) return Code;
    Bewerter b;
    const Bewertung w = b.Bewerten(r);
    Puffer p(256);
    Bewertungszeile(p, w, Art);
    p << '\n';
    const int k = Ausgeben(p);
    return k != Erfolg ? k : Bewertungscode(w);
}

int Erklären(const std::string& Rätsel, Format Art) {
    Ziffern81 r;
    int Code = Erfolg;
    if (!ZiffernLesen(Rätsel, r, Code)) return Code;
    const Einstufungsbefund b = Untersuchen(r);
    Puffer p;
    // Only these two verdicts replace the explanation with a verdict line. Any other, OhneWeg
    // included, prints the steps held in b.Weg, and the exit code still tells the outcomes apart.
    if (b.Ergebnis == Einstufung::Mehrdeutig || b.Ergebnis == Einstufung::Unlösbar) {
        Einstufungszeile(p, b, Art);
        p << '\n';
    } else {
        Erklärungszeilen(p, b.Weg, Art);
    }
    const int k = Ausgeben(p);
    return k != Erfolg ? k : Einstufungscode(b.Ergebnis);
}

int Einstufen(const std::string& Rätsel, Format Art) {
    Ziffern81 r;
    int Code = Erfolg;
    if (!ZiffernLesen(Rätsel, r, Code)) return Code;
    const Einstufungsbefund b = Untersuchen(r, false);
    // Without a rating the text says so on stderr; JSON has its object for it.
    if (b.Ergebnis == Einstufung::OhneWeg && Art == Format::Text)
        return Fehler(Einstufungscode(b.Ergebnis), "kein logischer Weg bis zur Lösung");
    // OhneWeg reaches this point only for JSON; in text form it has returned above with nothing on
    // standard output.
    Puffer p(256);
    Einstufungszeile(p, b, Art);
    p << '\n';
    const int k = Ausgeben(p);
    return k != Erfolg ? k : Einstufungscode(b.Ergebnis);
}

int Speichern(const std::string& Rätsel, const std::string& Datei) {
    std::string Grund;
    auto f = FormularAus(Rätsel, Grund);
    if (!f) return Fehler(Unlesbar, Grund);
    // Grund now carries the result of saving, where empty means success. Nothing is printed then,
    // and the exit code is the only answer.
    Grund = f->Speichern(std::filesystem::path(Datei));
    if (!Grund.empty()) return Fehler(Unlesbar, Grund);
    return Erfolg;
}

}  // namespace zahlino::cli
