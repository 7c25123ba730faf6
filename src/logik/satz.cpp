/*
 * Turns a move into one sentence, German or English: its effect, the word for "because", then the
 * reason read from the move's evidence. Satz joins the two halves and, for the direct kinds, adds
 * a clause on the single that follows. Grund words singles, locked candidates, subsets and fish
 * itself, asks the family functions in turn for the rest, and falls back to a general pattern
 * sentence when they give nothing. The helpers in satzteile put lists, digits, cells and units
 * into words. They keep no state, so a sentence depends only on the move, the language and the
 * fixed tables.
 */
#include "logik/satz.h"

#include <map>
#include <vector>

#include "engine/erklaerung.h"
#include "logik/satzteile.h"
#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

namespace satzteile {

std::string Zahl(int n) { return std::to_string(n); }

// "a", "a und b", "a, b und c"; "a, b and c".
std::string Aufzählung(const std::vector<std::string>& Teile, Sprache sp) {
    // No parts give an empty string and a single part stands bare, as a separator is only ever put
    // before a later part.
    std::string s;
    for (std::size_t k = 0; k < Teile.size(); ++k) {
        if (k > 0) s += k + 1 == Teile.size() ? Wahl(sp, " und ", " and ") : ", ";
        s += Teile[k];
    }
    return s;
}

std::string Ziffern(Maske m, Sprache sp) {
    // Walking the digits upward names them in ascending order, whatever order they were found in.
    std::vector<std::string> t;
    for (int d = 1; d <= 9; ++d)
        if (m & ZifferBit(d)) t.push_back(Zahl(d));
    return Aufzählung(t, sp);
}

// "3", "3 und 5", "3 bis 9" for a run of three or more, "1, 3 bis 5 und 8".
std::string Nummern(const std::vector<int>& n, Sprache sp) {
    std::vector<std::string> t;
    // The numbers must come in ascending order, since only a step of exactly one up extends a run.
    // For 1, 3, 4, 5, 8 the run from index 1 ends at index 3 and gives "3 bis 5"; 1 and 8 stand
    // alone.
    for (std::size_t k = 0; k < n.size();) {
        std::size_t e = k;
        while (e + 1 < n.size() && n[e + 1] == n[e] + 1) ++e;
        // Two neighbours are no run: for 4, 5 the end is only one past the start, so 4 is added
        // alone, then 5, giving "4 und 5".
        if (e >= k + 2) {
            t.push_back(Zahl(n[k]) + Wahl(sp, " bis ", " to ") + Zahl(n[e]));
            k = e + 1;
        } else {
            t.push_back(Zahl(n[k++]));
        }
    }
    return Aufzählung(t, sp);
}

// Cells in words, grouped by row or by column, whichever makes fewer groups: "Zeile 1,
// Spalten 3 bis 9", "Spalten 2 und 8, Zeilen 2 bis 8" (when the groups hold the same numbers),
// "Zeile 2, Spalte 2; Zeile 4, Spalten 1 und 5".
std::string Felder(const std::vector<std::uint8_t>& f, Sprache sp) {
    // The maps sort the outer numbers, but the inner lists keep the order of f. That order matters
    // twice below: Nummern sees only ascending runs, and groups merge only if their lists are
    // equal element by element.
    std::map<int, std::vector<int>> JeZeile, JeSpalte;
    for (const std::uint8_t i : f) {
        JeZeile[ZeileVon(i)].push_back(SpalteVon(i));
        JeSpalte[SpalteVon(i)].push_back(ZeileVon(i));
    }
    // A tie goes to the rows. The wording below follows this choice, with inner and outer nouns
    // swapped when columns lead.
    const bool NachZeilen = JeZeile.size() <= JeSpalte.size();
    const auto& Gruppen = NachZeilen ? JeZeile : JeSpalte;
    const char* Außen = NachZeilen ? Wahl(sp, "Zeile", "row") : Wahl(sp, "Spalte", "column");
    const char* AußenMehr = NachZeilen ? Wahl(sp, "Zeilen", "rows") : Wahl(sp, "Spalten", "columns");
    const char* Innen = NachZeilen ? Wahl(sp, "Spalte", "column") : Wahl(sp, "Zeile", "row");
    const char* InnenMehr = NachZeilen ? Wahl(sp, "Spalten", "columns") : Wahl(sp, "Zeilen", "rows");
    // Groups that hold the same numbers are named together.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> Zusammen;  // outer numbers, inner numbers
    // Rows 2 and 5, each with columns 4 and 6, tie at two groups either way; both rows hold the
    // same list and become "Zeilen 2 und 5, Spalten 4 und 6".
    for (const auto& [a, innen] : Gruppen) {
        bool dabei = false;
        for (auto& z : Zusammen)
            if (z.second == innen) z.first.push_back(a), dabei = true;
        if (!dabei) Zusammen.push_back({{a}, innen});
    }
    std::string s;
    for (const auto& [außen, innen] : Zusammen) {
        // A semicolon parts the groups because commas already stand inside them.
        if (!s.empty()) s += "; ";
        s += std::string(außen.size() == 1 ? Außen : AußenMehr) + " " + Nummern(außen, sp) + ", " + (innen.size() == 1 ? Innen : InnenMehr) + " " +
             Nummern(innen, sp);
    }
    return s;
}

// The cells of unit u by what tells them apart there: columns in a row, rows in a column, row
// and column in a box.
std::string FelderIn(const std::vector<std::uint8_t>& f, int u, Sprache sp) {
    std::vector<std::string> t;
    // Unlike Felder this neither groups nor shortens runs: the cells are named one by one in the
    // order of f.
    for (const std::uint8_t i : f) {
        switch (ArtVon(u)) {
        case Einheitsart::Zeile: t.push_back(Wahl(sp, "Spalte ", "column ") + Zahl(SpalteVon(i))); break;
        case Einheitsart::Spalte: t.push_back(Wahl(sp, "Zeile ", "row ") + Zahl(ZeileVon(i))); break;
        case Einheitsart::Block: t.push_back(Feldname(i, sp)); break;
        }
    }
    return Aufzählung(t, sp);
}

std::string Einheiten(const std::vector<std::uint8_t>& e, std::size_t von, std::size_t bis, Sprache sp) {
    std::vector<std::string> t;
    // The range is half open, and its end is also held to the list's size, so a bis that is too
    // large just names fewer units.
    for (std::size_t k = von; k < bis && k < e.size(); ++k) t.push_back(Einheitsname(e[k], sp));
    return Aufzählung(t, sp);
}

}  // namespace satzteile

using namespace satzteile;

namespace {

// What the move does: its placements, then its strikes digit by digit.
std::string Wirkung(const Zug& z, Sprache sp) {
    std::vector<std::string> Teile;
    for (const Kandidat& k : z.Setzungen)
        Teile.push_back(Wahl(sp, "setzt ", "places ") + Zahl(k.Ziffer) + Wahl(sp, " in ", " in ") + Feldname(k.Zelle, sp));
    // Keyed by digit, so the strikes are told in ascending digit order however the finder listed
    // them.
    std::map<int, std::vector<std::uint8_t>> JeZiffer;
    for (const Kandidat& k : z.Streichungen) JeZiffer[k.Ziffer].push_back(k.Zelle);
    // Digits struck from the same cells are named together.
    std::vector<std::pair<Maske, std::vector<std::uint8_t>>> Zusammen;
    // Strikes of 3 and 4 from the same cell become one group with both bits set, "die 3 und 4 aus
    // ...". The cell lists must match in order too, otherwise the digits are named apart.
    for (const auto& [d, f] : JeZiffer) {
        bool dabei = false;
        for (auto& g : Zusammen)
            if (g.second == f) g.first |= ZifferBit(d), dabei = true;
        if (!dabei) Zusammen.push_back({ZifferBit(d), f});
    }
    std::vector<std::string> Gestrichen;
    for (const auto& [m, f] : Zusammen)
        Gestrichen.push_back(Wahl(sp, "die ", "the ") + Ziffern(m, sp) + Wahl(sp, " aus ", " from ") + Felder(f, sp));
    // The verb is put once before the joined groups, and left out when the move only places.
    if (!Gestrichen.empty()) Teile.push_back(Wahl(sp, "streicht ", "removes ") + Aufzählung(Gestrichen, sp));
    return Aufzählung(Teile, sp);
}

// Why a locked candidate or a subset holds, the part its direct kind shares.
std::string Grund(const Zug& z, Technik t, Sprache sp) {
    const Beleg& b = z.Grund;
    // The lowest digit of the mask, which serves the cases about a single digit. The check keeps
    // an empty mask from being searched for a bit; d is then empty.
    const std::string d = b.Ziffern != 0 ? Zahl(NiedrigstesBit(b.Ziffern)) : std::string();
    const bool de = sp == Sprache::Deutsch;
    // The cases read Einheiten by index, so the evidence must hold the unit they name first, and
    // for locked candidates also the second, to which the digit is confined.
    switch (t) {
    case Technik::LetztesFeld:
        return de ? "es das letzte freie Feld von " + Einheitsname(b.Einheiten[0], sp) + " ist"
                  : "it is the last empty cell of " + Einheitsname(b.Einheiten[0], sp);
    case Technik::VersteckterEinerBlock:
    case Technik::VersteckterEinerLinie:
        return de ? "die " + d + " in " + Einheitsname(b.Einheiten[0], sp) + " nur dort stehen kann"
                  : "in " + Einheitsname(b.Einheiten[0], sp) + " the " + d + " can go only there";
    case Technik::NackterEiner:
        return de ? "das Feld nur noch die " + d + " zulässt" : "the cell allows only the " + d;
    case Technik::Zeigend:
    case Technik::Beanspruchend:
    case Technik::DirektZeigend:
    case Technik::DirektBeanspruchend:
        return de ? "die " + d + " in " + Einheitsname(b.Einheiten[0], sp) + " nur in " + Einheitsname(b.Einheiten[1], sp) +
                        " stehen kann"
                  : "in " + Einheitsname(b.Einheiten[0], sp) + " the " + d + " can go only in " +
                        Einheitsname(b.Einheiten[1], sp);
    case Technik::NacktesPaar:
    case Technik::NacktesTripel:
    case Technik::NacktesQuartett:
        return de ? "in " + Einheitsname(b.Einheiten[0], sp) + " die Felder in " + FelderIn(b.Felder, b.Einheiten[0], sp) +
                        " nur " + Ziffern(b.Ziffern, sp) + " zulassen"
                  : "in " + Einheitsname(b.Einheiten[0], sp) + " the cells in " + FelderIn(b.Felder, b.Einheiten[0], sp) +
                        " allow only " + Ziffern(b.Ziffern, sp);
    case Technik::VerstecktesPaar:
    case Technik::VerstecktesTripel:
    case Technik::VerstecktesQuartett:
    case Technik::DirektVerstecktesPaar:
    case Technik::DirektVerstecktesTripel: {
        // A direct kind's last cell is the single it places, no cell of the subset.
        std::vector<std::uint8_t> f = b.Felder;
        if ((t == Technik::DirektVerstecktesPaar || t == Technik::DirektVerstecktesTripel) && !f.empty()) f.pop_back();
        return de ? "in " + Einheitsname(b.Einheiten[0], sp) + " die " + Ziffern(b.Ziffern, sp) + " nur in " +
                        FelderIn(f, b.Einheiten[0], sp) + " stehen können"
                  : "in " + Einheitsname(b.Einheiten[0], sp) + " the " + Ziffern(b.Ziffern, sp) + " can go only in " +
                        FelderIn(f, b.Einheiten[0], sp);
    }
    case Technik::XWing:
    case Technik::Schwertfisch:
    case Technik::Qualle: {
        // The first half of the units are those where the digit is confined, the second half those
        // it is confined to. With four units n is 2: units 0 and 1 are named first, then 2 and 3.
        const std::size_t n = b.Einheiten.size() / 2;
        return de ? "die " + d + " in " + Einheiten(b.Einheiten, 0, n, sp) + " nur in " +
                        Einheiten(b.Einheiten, n, 2 * n, sp) + " stehen kann"
                  : "in " + Einheiten(b.Einheiten, 0, n, sp) + " the " + d + " can go only in " +
                        Einheiten(b.Einheiten, n, 2 * n, sp);
    }
    default: break;
    }
    // The families of their own files.
    if (auto s = SatzMuster(z, sp)) return *s;
    if (auto s = SatzMengen(z, sp)) return *s;
    // SatzKetten gives nothing for a technique it doesn't handle or for an empty chain or branch,
    // and the general sentence below then steps in.
    if (auto s = SatzKetten(z, sp)) return *s;
    // The patterns of the other families, named by their cells and digits.
    std::string s = de ? "das Muster in " + Felder(b.Felder, sp) + " mit " + Ziffern(b.Ziffern, sp) + " es verlangt"
                       : "the pattern in " + Felder(b.Felder, sp) + " with " + Ziffern(b.Ziffern, sp) + " demands it";
    // Reached only when no family gave a sentence, so the remark on the single solution is added
    // to the general wording alone.
    if (t == Technik::Rechteck || t == Technik::Bug)
        s += Wahl(sp, " (das gilt, weil das Rätsel genau eine Lösung hat)", " (which holds as the puzzle has exactly one solution)");
    return s;
}

}  // namespace

// Any language but English gets the German name. The pointer is the table entry's own, so the
// caller must not free it.
const char* Technikname(Technik t, Sprache sp) { return sp == Sprache::Englisch ? Eintrag(t).Englisch : Eintrag(t).Name; }

std::string Satz(const Zug& z, Sprache sp) {
    std::string s = Wirkung(z, sp) + Wahl(sp, ", weil ", ", because ") + Grund(z, z.technik, sp);
    // A direct kind's single: the strikes leave its digit one place in a unit.
    if (z.technik == Technik::DirektZeigend || z.technik == Technik::DirektBeanspruchend ||
        z.technik == Technik::DirektVerstecktesPaar || z.technik == Technik::DirektVerstecktesTripel) {
        // The direct kinds must carry a placement, as the last one is read here without a check.
        const Kandidat& k = z.Setzungen.back();
        // For the locked kinds the single is found in the box of the placed cell, index 2 after
        // row and column; for the subsets it is in the subset's own unit.
        const int u = z.technik == Technik::DirektZeigend || z.technik == Technik::DirektBeanspruchend
                          ? Lage[k.Zelle].Einheit[2]
                          : z.Grund.Einheiten[0];
        s += sp == Sprache::Deutsch
                 ? "; danach kann die " + Zahl(k.Ziffer) + " in " + Einheitsname(u, sp) + " nur noch in " + Feldname(k.Zelle, sp) +
                       " stehen"
                 : "; then the " + Zahl(k.Ziffer) + " can go only in " + Feldname(k.Zelle, sp) + " in " + Einheitsname(u, sp);
    }
    return s;
}

}  // namespace zahlino::logik
