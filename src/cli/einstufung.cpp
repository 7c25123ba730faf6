/*
 * Judges a puzzle in two stages and turns the outcome into text, JSON or an exit code. Untersuchen
 * counts solutions and, only when it finds exactly one, has Logikpfad walk the logical engine's
 * path; the resulting Einstufungsbefund is what Einstufungszeile and Einstufungscode work from,
 * while Erklärungszeilen needs just the path. The writers append to a Puffer owned by the caller
 * and leave sending it to them. Outcomes without exactly one solution are handed to the functions
 * of check, so their lines and codes stay the same in both places.
 */
#include "cli/einstufung.h"

#include "logik/gitter.h"
#include "logik/satz.h"
#include "logik/techniken.h"

namespace zahlino::cli {

namespace {

std::string_view Englisch(logik::Technik t) { return logik::Eintrag(t).Englisch; }

// The candidates as [[row,column,digit],…].
void Kandidatenliste(Puffer& p, const std::vector<logik::Kandidat>& k) {
    p << '[';
    for (std::size_t i = 0; i < k.size(); ++i) {
        // Cells count from 1 row by row, so one is taken off before dividing: cell 50 gives 49, 49
        // / 9 = 5 and 49 % 9 = 4, written as row 6, column 5.
        const int z = k[i].Zelle - 1;
        if (i > 0) p << ',';
        const char e[7] = {'[', static_cast<char>('1' + z / 9), ',', static_cast<char>('1' + z % 9), ',',
                           static_cast<char>('0' + k[i].Ziffer), ']'};
        // Row, column and digit are one character each, which makes an entry exactly seven bytes;
        // the array has no terminator, so the length is passed.
        p << std::string_view(e, 7);
    }
    p << ']';
}

}  // namespace

logik::Pfad Logikpfad(const Ziffern81& Rätsel, bool MitZügen, int Höchstens) {
    logik::Gitter g = logik::Gitter::Aus(Rätsel);
    // The mark must be on the grid before Gehen starts. Nothing here checks it: the caller vouches
    // for the single solution.
    g.EindeutigSetzen(true);
    return logik::Gehen(g, MitZügen, Höchstens);
}

Einstufungsbefund Untersuchen(const Ziffern81& Rätsel, bool MitZügen) {
    Einstufungsbefund b;
    // Two is enough as a limit, since a second solution already settles that the puzzle is not
    // unique. Weg keeps its default value in both branches that find no single solution.
    b.Gefunden = LösungenSuchen(Rätsel, 2);
    if (b.Gefunden.Anzahl == 0) {
        b.Ergebnis = Einstufung::Unlösbar;
    } else if (b.Gefunden.Anzahl > 1) {
        b.Ergebnis = Einstufung::Mehrdeutig;
    } else {
        b.Weg = Logikpfad(Rätsel, MitZügen);
        b.Ergebnis = b.Weg.Gelöst ? Einstufung::Bewertet : Einstufung::OhneWeg;
    }
    return b;
}

void ZehntelSchreiben(Puffer& p, int Zehntel) {
    // Expects a value of 0 or more; the remainder of a negative one would give a character below
    // '0'.
    p << static_cast<long>(Zehntel / 10) << '.' << static_cast<char>('0' + Zehntel % 10);
}

void Einstufungszeile(Puffer& p, const Einstufungsbefund& b, Format Art, std::string_view Vorspann) {
    if (b.Ergebnis == Einstufung::Mehrdeutig || b.Ergebnis == Einstufung::Unlösbar) {
        // Branches off before the opening brace is written, because Prüfzeile receives Vorspann
        // and writes the whole object itself.
        Prüfzeile(p, b.Gefunden, Art, Vorspann);
        return;
    }
    const logik::Pfad& w = b.Weg;
    const long Züge = w.Zugzahl;
    if (Art == Format::Json) {
        p << '{' << Vorspann;
        if (!w.Gelöst) {
            p << std::string_view("\"result\":\"unsolved\",\"moves\":") << Züge << '}';
            return;
        }
        p << std::string_view("\"rating\":");
        ZehntelSchreiben(p, w.Zehntel);
        p << std::string_view(",\"hardest\":");
        // Without a move there is no hardest technique, so Schwerste must not be named.
        if (w.Zugzahl == 0) p << std::string_view("null");
        else JsonText(p, Englisch(w.Schwerste));
        p << std::string_view(",\"moves\":") << Züge << '}';
        return;
    }
    if (!w.Gelöst) {
        p << std::string_view("unsolved");
        return;
    }
    ZehntelSchreiben(p, w.Zehntel);
    p << ' ' << (w.Zugzahl == 0 ? std::string_view("none") : Englisch(w.Schwerste));
}

// Counts and lists the moves in Weg.Züge, so the path must come from a call with MitZügen true;
// otherwise it would report 0 moves.
void Erklärungszeilen(Puffer& p, const logik::Pfad& Weg, Format Art) {
    long n = 0;
    for (const logik::Zug& z : Weg.Züge) {
        ++n;
        if (Art == Format::Json) {
            p << std::string_view("{\"move\":") << n << std::string_view(",\"technique\":");
            JsonText(p, Englisch(z.technik));
            p << std::string_view(",\"rating\":");
            ZehntelSchreiben(p, z.Zehntel);
            p << std::string_view(",\"place\":");
            Kandidatenliste(p, z.Setzungen);
            p << std::string_view(",\"eliminate\":");
            Kandidatenliste(p, z.Streichungen);
            p << std::string_view(",\"text\":");
            JsonText(p, logik::Satz(z, Sprache::Deutsch));
            p << std::string_view("}\n");
        } else {
            p << n << std::string_view(". ") << std::string_view(logik::Technikname(z.technik, Sprache::Deutsch))
              << std::string_view(" (");
            ZehntelSchreiben(p, z.Zehntel);
            p << std::string_view("): ") << logik::Satz(z, Sprache::Deutsch) << '\n';
        }
    }
    if (Art == Format::Json) {
        if (!Weg.Gelöst) {
            p << std::string_view("{\"result\":\"unsolved\",\"moves\":") << n << std::string_view("}\n");
            return;
        }
        p << std::string_view("{\"result\":\"unique\",\"rating\":");
        ZehntelSchreiben(p, Weg.Zehntel);
        p << std::string_view(",\"hardest\":");
        if (Weg.Züge.empty()) p << std::string_view("null");
        else JsonText(p, Englisch(Weg.Schwerste));
        p << std::string_view(",\"moves\":") << n << std::string_view("}\n");
        return;
    }
    if (!Weg.Gelöst) {
        p << std::string_view("Bewertung – (kein logischer Weg bis zur Lösung)\n");
        return;
    }
    p << std::string_view("Bewertung ");
    ZehntelSchreiben(p, Weg.Zehntel);
    p << ' '
      << (Weg.Züge.empty() ? std::string_view("keine") : std::string_view(logik::Technikname(Weg.Schwerste, Sprache::Deutsch)))
      << '\n';
}

int Einstufungscode(Einstufung e) {
    switch (e) {
    case Einstufung::Bewertet: return 0;
    case Einstufung::OhneWeg: return 1;
    case Einstufung::Mehrdeutig: return Prüfcode(Prüfergebnis::Mehrdeutig);
    // Takes in Unlösbar and gives the compiler a return on every path.
    default: return Prüfcode(Prüfergebnis::Unlösbar);
    }
}

}  // namespace zahlino::cli
