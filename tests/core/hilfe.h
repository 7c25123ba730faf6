// Helpers of the core tests: grids from 81-character strings, set up through the core's own
// functions; a grid printer for failure messages; the candidates computed the plain way, as a
// check of the kept model; the puzzles of the test data folder; and a desktop that records what
// the core asks of it.
#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/formular.h"

namespace zahlino {

// Captions and labels in failure messages: the kind and the text, with the display's blanks and
// line ends made visible.
inline void PrintTo(const Beschriftung& b, std::ostream* o) {
    static constexpr const char* Arten[] = {"Leer", "Ziffer", "Zahl", "Anzeige"};
    *o << Arten[static_cast<int>(b.art())] << " \"";
    for (char16_t c : b.Text()) {
        if (c == u'\u00A0') *o << '_';
        else if (c == u'\r') *o << '|';
        else *o << static_cast<char>(c);
    }
    *o << '"';
}
inline void PrintTo(const Zelle& z, std::ostream* o) {
    PrintTo(z.Caption, o);
    *o << std::hex << " back 0x" << z.BackColor << " fore 0x" << z.ForeColor << std::dec << " size " << z.FontSize;
}

// The evidence of a finding: its units, its pattern cells and its digits.
inline std::ostream& operator<<(std::ostream& o, const Beleg& b) {
    o << "units";
    for (auto u : b.Einheiten) o << ' ' << static_cast<int>(u);
    o << ", cells";
    for (auto i : b.Felder) o << ' ' << static_cast<int>(i);
    o << ", digits";
    for (int d = 1; d <= 9; ++d)
        if (b.Ziffern & (1 << d)) o << ' ' << d;
    return o;
}

}  // namespace zahlino

namespace zahlino::test {

// The digit mask of a list of digits.
inline i16 Maske(std::initializer_list<int> Ziffern) {
    int m = 0;
    for (int d : Ziffern) m |= Bit[d];
    return static_cast<i16>(m);
}

// The numbers of an 81-character grid: '1'-'9' give their digit, anything else 0.
inline Zahlenfeld Zahlen(std::string_view Gitter) {
    Zahlenfeld z{};
    for (int i = 1; i <= 81 && i <= static_cast<int>(Gitter.size()); ++i) {
        const char c = Gitter[static_cast<std::size_t>(i - 1)];
        z[i] = (c >= '1' && c <= '9') ? static_cast<i16>(c - '0') : i16{0};
    }
    return z;
}

// Starts the puzzle as the program does: a fresh form, start-up, then the load.
inline void Aufstellen(Formular& f, std::string_view Rätsel) { f.Starten(Zahlen(Rätsel)); }

// Writes the digits of an 81-character grid into the captions and leaves everything else
// (exclusions, colours, the Moeglich table) as it is: '1'-'9' a digit, anything else empty.
inline void Beschriften(Formular& f, std::string_view Gitter) {
    const Zahlenfeld z = Zahlen(Gitter);
    for (int i = 1; i <= 81; ++i) f.Beschriften(i, Beschriftung::Zahl(z[i]));
}

// The digit of a caption by its text: one character '1'-'9'. Deliberately not the core's own.
inline int TextZiffer(const Beschriftung& b) {
    const std::u16string t = b.Text();
    return (t.size() == 1 && t[0] >= u'1' && t[0] <= u'9') ? t[0] - u'0' : 0;
}

// The board as 81 characters, '0' for every cell without a digit.
inline std::string Gitter(const Formular& f) {
    std::string s(81, '0');
    for (int i = 1; i <= 81; ++i) s[static_cast<std::size_t>(i - 1)] = static_cast<char>('0' + TextZiffer(f.lblFeld(i).Caption));
    return s;
}

// Every label of the board and every exclusion mask, for comparing a whole board before and after.
inline std::array<Zelle, 82> Zellen(const Formular& f) {
    std::array<Zelle, 82> z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i)] = f.lblFeld(i);
    return z;
}
inline std::array<i16, 82> Ausschlüsse(const Formular& f) {
    std::array<i16, 82> a{};
    for (int i = 1; i <= 81; ++i) a[static_cast<std::size_t>(i)] = f.Ausschluss(i);
    return a;
}
inline std::array<i16, 82> MoeglichTabelle(const Formular& f) {
    std::array<i16, 82> m{};
    for (int i = 1; i <= 81; ++i) m[static_cast<std::size_t>(i)] = f.Moeglich(i);
    return m;
}

// "2 7" for a digit mask, "-" for none.
inline std::string Ziffernliste(int m) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (m & Bit[d]) {
            if (!s.empty()) s += ' ';
            s += static_cast<char>('0' + d);
        }
    return s.empty() ? "-" : s;
}

// The candidates of every cell as a rebuild makes them, computed the plain way from the
// captions' texts and the exclusions: for an empty cell the digits in none of its row, column
// and box and not excluded; 0 for a cell with a digit.
inline std::array<i16, 82> Kandidaten(const Formular& f) {
    std::array<int, 82> z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i)] = TextZiffer(f.lblFeld(i).Caption);
    std::array<i16, 82> k{};
    for (int i = 1; i <= 81; ++i) {
        if (z[static_cast<std::size_t>(i)] != 0) continue;
        int m = 1022 & ~f.Ausschluss(i);
        for (int j = 1; j <= 81; ++j) {
            const bool Nachbar = (j - 1) / 9 == (i - 1) / 9 || (j - 1) % 9 == (i - 1) % 9 ||
                                 ((j - 1) / 27 == (i - 1) / 27 && ((j - 1) % 9) / 3 == ((i - 1) % 9) / 3);
            if (Nachbar && z[static_cast<std::size_t>(j)] != 0) m &= ~(1 << z[static_cast<std::size_t>(j)]);
        }
        k[static_cast<std::size_t>(i)] = static_cast<i16>(m);
    }
    return k;
}

// The cell at position p (0..8) of unit u (0..26), written out: rows 1-9 are units 0-8 (left to
// right), columns 1-9 units 9-17 (top to bottom), boxes 1-9 units 18-26 (row by row).
inline int EinheitsFeld(int u, int p) {
    if (u < 9) return u * 9 + p + 1;
    if (u < 18) return p * 9 + (u - 9) + 1;
    const int b = u - 18;
    return (3 * (b / 3) + p / 3) * 9 + 3 * (b % 3) + p % 3 + 1;
}

// Every part of a board's kept model against what the captions' texts and the exclusions give,
// computed here the plain way: digits, unit masks, empty cells, candidates, the places of each
// digit, the digits with one place, the units with one gap, the cells with one candidate. ""
// when all agree, otherwise the first difference.
inline std::string Modellfehler(const Brett& b) {
    std::array<int, 82> z{};
    for (int i = 1; i <= 81; ++i) z[static_cast<std::size_t>(i)] = TextZiffer(b.Caption(i));
    auto Nr = [](int i) { return "cell " + std::to_string(i); };
    for (int i = 1; i <= 81; ++i) {
        if (b.Ziffer(i) != z[static_cast<std::size_t>(i)]) return Nr(i) + ": digit " + std::to_string(b.Ziffer(i));
        if (b.FeldBit(i) != (z[static_cast<std::size_t>(i)] ? Bit[z[static_cast<std::size_t>(i)]] : 1))
            return Nr(i) + ": FeldBit " + std::to_string(b.FeldBit(i));
    }
    std::array<int, 27> maske{};
    for (int u = 0; u < 27; ++u) {
        int m = 1;
        unsigned leer = 0;
        for (int p = 0; p < 9; ++p) {
            const int d = z[static_cast<std::size_t>(EinheitsFeld(u, p))];
            if (d) m |= Bit[d];
            else leer |= 1u << p;
        }
        maske[static_cast<std::size_t>(u)] = m;
        if (b.Maske(u) != m) return "unit " + std::to_string(u) + ": mask " + std::to_string(b.Maske(u)) + " for " + std::to_string(m);
        if (b.Leer(u) != leer) return "unit " + std::to_string(u) + ": empty cells " + std::to_string(b.Leer(u));
    }
    for (int n = 1; n <= 9; ++n) {
        if (b.Zeile(n) != maske[static_cast<std::size_t>(n - 1)]) return "row " + std::to_string(n) + ": mask";
        if (b.Spalte(n) != maske[static_cast<std::size_t>(n + 8)]) return "column " + std::to_string(n) + ": mask";
        if (b.Block(n) != maske[static_cast<std::size_t>(n + 17)]) return "box " + std::to_string(n) + ": mask";
    }
    std::array<int, 82> k{};
    for (int i = 1; i <= 81; ++i) {
        if (z[static_cast<std::size_t>(i)] != 0) continue;
        const int r = (i - 1) / 9, c = (i - 1) % 9, bl = 3 * (r / 3) + c / 3;
        const int G = maske[static_cast<std::size_t>(r)] | maske[static_cast<std::size_t>(9 + c)] | maske[static_cast<std::size_t>(18 + bl)];
        k[static_cast<std::size_t>(i)] = 1022 & ~G & ~b.Ausschluss(i);
    }
    Feldmenge leer, einzeln;
    for (int i = 1; i <= 81; ++i) {
        const int m = k[static_cast<std::size_t>(i)];
        if (b.Kandidaten(i) != m)
            return Nr(i) + ": candidates " + Ziffernliste(b.Kandidaten(i)) + " for " + Ziffernliste(m);
        leer.setzen(i, z[static_cast<std::size_t>(i)] == 0);
        einzeln.setzen(i, m != 0 && (m & (m - 1)) == 0);
    }
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            unsigned o = 0;
            for (int p = 0; p < 9; ++p)
                if (k[static_cast<std::size_t>(EinheitsFeld(u, p))] & Bit[d]) o |= 1u << p;
            if (b.Orte(u, d) != o) return "unit " + std::to_string(u) + ", digit " + std::to_string(d) + ": places";
        }
    for (int u = 0; u < 27; ++u) {
        int h = 0;
        for (int d = 1; d <= 9; ++d) {
            int n = 0;
            for (int p = 0; p < 9; ++p) n += (k[static_cast<std::size_t>(EinheitsFeld(u, p))] & Bit[d]) != 0;
            if (n == 1) h |= Bit[d];
        }
        if (b.EinzigeOrte(u) != h) return "unit " + std::to_string(u) + ": digits with one place " + Ziffernliste(b.EinzigeOrte(u));
    }
    std::uint32_t lücken = 0;
    for (int u = 0; u < 27; ++u) {
        const int fehlt = 1022 & ~maske[static_cast<std::size_t>(u)];
        const bool eineLücke = (fehlt & (fehlt - 1)) == 0 && fehlt != 0;
        bool offen = false;
        for (int p = 0; p < 9; ++p) offen = offen || z[static_cast<std::size_t>(EinheitsFeld(u, p))] == 0;
        if (eineLücke && offen) lücken |= 1u << u;
    }
    if (b.LetzteLücken() != lücken) return "units that miss one digit and have an empty cell";
    if (!(b.LeereFelder() == leer)) return "set of empty cells";
    if (!(b.EinzelneFelder() == einzeln)) return "set of cells with one candidate";
    if (b.ErstesEinzelnes() != einzeln.erstes()) return "first cell with one candidate: " + std::to_string(b.ErstesEinzelnes());
    if (!b.Stimmig()) return "Stimmig() says no";
    return {};
}

// The board for a failure message: nine lines of digits ('.' for empty, '#' for a caption that
// is neither a digit nor empty nor a display), then every cell with exclusions and its
// candidates.
inline std::string Bild(const Formular& f) {
    std::string s;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Beschriftung b = f.lblFeld(FeldVon(r, c)).Caption;
            const int d = TextZiffer(b);
            s += d != 0 ? static_cast<char>('0' + d) : (b.Länge() <= 1 || b.art() == Beschriftung::Art::Anzeige) ? '.' : '#';
            if (c == 3 || c == 6) s += ' ';
        }
        s += '\n';
        if (r == 3 || r == 6) s += '\n';
    }
    const auto k = Kandidaten(f);
    for (int i = 1; i <= 81; ++i)
        if (f.Ausschluss(i) != 0)
            s += "  Zeile " + std::to_string(ZeileVon(i)) + ", Spalte " + std::to_string(SpalteVon(i)) + ": ohne " +
                 Ziffernliste(f.Ausschluss(i)) + ", Kandidaten " + Ziffernliste(k[static_cast<std::size_t>(i)]) + "\n";
    return s;
}

// The lines of a file in the test data folder; of each line its first 81 characters.
inline std::vector<std::string> Daten(const std::string& Name) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/" + Name);
    std::vector<std::string> v;
    for (std::string z; std::getline(ein, z);)
        if (z.size() >= 81) v.emplace_back(z.data(), 81);
    return v;
}

// A desktop for the core tests: it records what the core asks of it, and lets a test decide
// what the pending events do and which popup item the user picks.
struct FakePlattform : Plattform {
    int Pieps = 0;
    int Ereignisrunden = 0;
    std::vector<i16> SofortGezeichnet;                 // cells repainted at once, in order
    std::vector<PopupMenü> Popups;                     // the menu as it was shown, per popup
    PopupWahl Wahl;                                    // what the user picks in the next popup
    std::function<PopupWahl(const PopupMenü&)> Wähle;  // if set, picks instead of Wahl
    std::function<void()> Ereignisse;                  // what the pending events do, if anything
    std::vector<std::string> Adressen;

    void Piep() override { ++Pieps; }
    void EreignisseVerarbeiten() override {
        ++Ereignisrunden;
        if (Ereignisse) Ereignisse();
    }
    void ZelleSofortZeichnen(i16 Index) override { SofortGezeichnet.push_back(Index); }
    PopupWahl PopupZeigen(const PopupMenü& m) override {
        Popups.push_back(m);
        return Wähle ? Wähle(m) : Wahl;
    }
    void AdresseÖffnen(const std::string& a) override { Adressen.push_back(a); }
};

}  // namespace zahlino::test
