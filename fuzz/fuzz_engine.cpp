// libFuzzer target for the step engine, the hint, the search and the editing handlers on
// arbitrary boards.
//
// The input bytes, read front to back (0 once they run out):
//   1 byte    how the grid is made: even, 81 cells from the bytes; odd, a solved grid with its
//             digits renamed and cells blanked by the bytes, then a few cells overwritten
//   ...       the grid (see Gitter), given to Formular::Starten, clashing digits and all
//   1 byte    number of exclusion masks (mod 32), then per mask a cell and two bytes: the mask,
//             all 16 bits of it, written through AusschlussSetzen, which keeps bits 1..9
//   ...       handlers, one byte each to choose (see the switch below) and the bytes they read;
//             the popup of a right-button press takes its answer from the bytes too
//
// After every handler:
//   - the board's kept model is what a rebuild from its own captions and exclusions makes
//     (Brett::Stimmig), and what Brett::Neuaufbau makes from the captions and exclusions the form
//     shows (lblFeld, Ausschluss);
//   - the model agrees with a plain count from the captions and exclusions, done here cell by
//     cell without the model's tables: digits, candidates, unit masks, empty and candidate
//     positions, the digits with one place in a unit, the units missing one digit, the empty
//     and single-candidate sets;
//   - every exclusion mask holds bits 1..9 only.
// Around a step or a hint:
//   - exclusions never shrink and a filled cell keeps its digit;
//   - a placement writes a digit that was a candidate of its cell before the step (in the rebuild
//     and in the kept model), and changes nothing else of the grid or the exclusions; a refusal
//     names a digit that was no candidate and changes nothing;
//   - a strike adds bits of 1..9, at least one of them a candidate before, to the target's
//     exclusions and changes nothing else; a hint and a step where no rule fires change neither
//     captions nor exclusions;
//   - no caption changes but the placement's target, except that with the check box ticked every
//     empty cell then shows its candidates;
//   - Gesetzt is what the outcome says, a hint marks its target orange (and says "Ausschluss
//     möglich!" for a strike), and the explanation is not empty;
//   - the hint and the step agree: the other one, run on a copy of the form, finds the same rule,
//     target, digit or mask and evidence.
// A trace (steps until one places nothing and strikes nothing, at most 2000 as the tool's trace)
// ends within the number of digits and exclusion bits a board can take.
// Around a left click: the exclusions stay; at most the clicked cell changes, and only from empty
// to a digit that was its candidate. Around a search:
//   - exclusions never shrink, every digit caption stays as it was, no cell gets a digit that
//     was excluded there, and the search is over (SucheAktiv 0) with the check box, Ziffer and
//     Farbe as before;
//   - an unsolved board is the run to stuck it started from (done on a copy of the form): digits,
//     exclusions and captions, the candidates shown again when the box was ticked; a solved one
//     keeps the digits and exclusions of that run;
//   - a board without clashing digits gets none, and solved (gelöst) it is a valid full grid.
// Captions and exclusions written directly (any caption, any 16-bit mask, a strike of any mask)
// keep the model too and come out cut to bits 1..9. Any failed check traps.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/erklaerung.h"
#include "engine/regeln.h"
#include "model/formular.h"
#include "solver/loeser.h"

using namespace zahlino;

namespace {

void Prüfen(bool gut) {
    if (!gut) __builtin_trap();
}

// The checks are not what is under test: no coverage feedback from them, which would only steer
// the fuzzer towards the checks' own branches and slow every run down.
#define OHNE_ABDECKUNG __attribute__((no_sanitize("coverage")))

// The input, byte by byte; 0 after its end.
struct Leser {
    const std::uint8_t* p;
    const std::uint8_t* Ende;
    bool leer() const { return p >= Ende; }
    std::uint8_t Byte() { return p < Ende ? *p++ : 0; }
    i16 Wort() {
        const auto a = Byte();
        return static_cast<i16>(static_cast<std::uint16_t>(a | (Byte() << 8)));
    }
    // A cell index that now and then lies outside 1..81, for the handlers' guards.
    i16 Feld() {
        const int b = Byte();
        return static_cast<i16>(b < 243 ? b % 81 + 1 : b - 246);  // 1..81, or -3..9
    }
};

// The popup answers from the bytes: a command and a digit, which may be out of range or hidden.
class Bytesplattform : public Plattform {
public:
    explicit Bytesplattform(Leser& l) : ein(l) {}
    PopupWahl PopupZeigen(const PopupMenü&) override {
        PopupWahl w;
        w.art = static_cast<PopupWahl::Art>(ein.Byte() % 4);
        w.Ziffer = static_cast<i16>(ein.Byte() % 12 - 1);  // -1..10
        return w;
    }

private:
    Leser& ein;
};

// A cell value: mostly 0..9, sometimes a number no digit stands for.
i16 Zellwert(Leser& l) {
    const int b = l.Byte() % 16;
    if (b <= 9) return static_cast<i16>(b);
    switch (b) {
    case 10: return 10;
    case 11: return -1;
    case 15: return l.Wort();
    default: return 0;
    }
}

Zahlenfeld Gitter(Leser& l, bool AusLösung) {
    Zahlenfeld z{};
    if (!AusLösung) {
        for (int i = 1; i <= 81; ++i) z[i] = Zellwert(l);
        return z;
    }
    // A solved grid, its digits renamed by a shuffle from the bytes.
    std::array<int, 10> Name{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int d = 9; d >= 2; --d) std::swap(Name[d], Name[1 + l.Byte() % d]);
    for (int i = 1; i <= 81; ++i) {
        const int r = (i - 1) / 9, c = (i - 1) % 9;
        z[i] = static_cast<i16>(Name[(r * 3 + r / 3 + c) % 9 + 1]);
    }
    // Cells blanked where a bit of the next 11 bytes is set.
    for (int k = 0; k < 11; ++k) {
        const std::uint8_t b = l.Byte();
        for (int j = 0; j < 8; ++j)
            if (const int i = 8 * k + j + 1; i <= 81 && (b >> j & 1)) z[i] = 0;
    }
    // A few cells overwritten, so that clashes come in too.
    for (int n = l.Byte() % 8; n > 0; --n) {
        const int i = l.Byte() % 81 + 1;
        z[i] = Zellwert(l);
    }
    return z;
}

// The model against a plain count from the captions and exclusions.
OHNE_ABDECKUNG void UnabhängigPrüfen(const Brett& b) {
    std::array<int, 82> d{};
    for (int i = 1; i <= 81; ++i) {
        d[i] = b.Caption(i).ZifferWert();
        Prüfen(b.Ziffer(i) == d[i]);
        Prüfen((b.Ausschluss(i) & ~Ziffernbits) == 0);
    }
    std::array<i16, 27> m{};
    for (int u = 0; u < 27; ++u) {
        m[u] = 1;
        std::uint16_t leer = 0;
        for (int p = 0; p < 9; ++p) {
            const int x = d[Einheit[u][p]];
            if (x != 0) m[u] = static_cast<i16>(m[u] | (1 << x));
            else leer = static_cast<std::uint16_t>(leer | (1u << p));
        }
        Prüfen(b.Maske(u) == m[u]);
        Prüfen(b.Leer(u) == leer);
    }
    std::array<i16, 82> k{};
    for (int i = 1; i <= 81; ++i) {
        if (d[i] != 0) continue;
        const int r = (i - 1) / 9, c = (i - 1) % 9, q = (r / 3) * 3 + c / 3;
        for (int x = 1; x <= 9; ++x) {
            const i16 bit = static_cast<i16>(1 << x);
            const bool steht = ((m[r] | m[9 + c] | m[18 + q]) & bit) != 0;
            if (!steht && (b.Ausschluss(i) & bit) == 0) k[i] = static_cast<i16>(k[i] | bit);
        }
    }
    for (int i = 1; i <= 81; ++i) {
        Prüfen(b.Kandidaten(i) == k[i]);
        Prüfen(b.LeereFelder().hat(i) == (d[i] == 0));
        const int n = __builtin_popcount(static_cast<unsigned>(k[i]));
        Prüfen(b.EinzelneFelder().hat(i) == (n == 1));
    }
    std::uint32_t Lücken = 0;
    for (int u = 0; u < 27; ++u) {
        i16 einzig = 0;
        for (int x = 1; x <= 9; ++x) {
            std::uint16_t o = 0;
            for (int p = 0; p < 9; ++p)
                if (k[Einheit[u][p]] & (1 << x)) o = static_cast<std::uint16_t>(o | (1u << p));
            Prüfen(b.Orte(u, x) == o);
            if (__builtin_popcount(o) == 1) einzig = static_cast<i16>(einzig | (1 << x));
        }
        Prüfen(b.EinzigeOrte(u) == einzig);
        const int fehlend = __builtin_popcount(static_cast<unsigned>(~m[u] & Ziffernbits));
        if (fehlend == 1 && b.Leer(u) != 0) Lücken |= std::uint32_t{1} << u;
    }
    Prüfen(b.LetzteLücken() == Lücken);
}

// The checks after every handler.
OHNE_ABDECKUNG void Stimmt(const Formular& f) {
    const Brett& b = f.Modell();
    Prüfen(b.Stimmig());
    std::array<Beschriftung, 82> c{};
    std::array<i16, 82> a{};
    for (int i = 1; i <= 81; ++i) {
        c[i] = f.lblFeld(i).Caption;
        a[i] = f.Ausschluss(i);
    }
    Prüfen(Brett::Neuaufbau(c, a) == b);
    UnabhängigPrüfen(b);
}

// The board as a rebuild sees it before a handler.
OHNE_ABDECKUNG Brett Vorher(const Formular& f) { return Brett::Neuaufbau(f.Modell().Captions(), f.Modell().Ausschlüsse()); }

OHNE_ABDECKUNG void NichtsVerloren(const Brett& vor, const Brett& nach) {
    for (int i = 1; i <= 81; ++i) {
        Prüfen((nach.Ausschluss(i) & vor.Ausschluss(i)) == vor.Ausschluss(i));
        if (vor.Ziffer(i) != 0) Prüfen(nach.Ziffer(i) == vor.Ziffer(i));
    }
}

// Digits and exclusions of every cell but Ausser (0: all) are the same.
OHNE_ABDECKUNG void Unverändert(const Brett& vor, const Brett& nach, int Ausser = 0) {
    for (int i = 1; i <= 81; ++i)
        if (i != Ausser) Prüfen(nach.Ziffer(i) == vor.Ziffer(i) && nach.Ausschluss(i) == vor.Ausschluss(i));
}

// Captions after a step or a hint: every cell but Ausser keeps its caption, except that with the
// check box ticked each empty cell shows its candidates as they are now.
OHNE_ABDECKUNG void CaptionsBleiben(const Brett& vor, const Formular& f, int Ausser = 0) {
    const Brett& nach = f.Modell();
    for (int i = 1; i <= 81; ++i) {
        if (i == Ausser) continue;
        if (f.chkHinweise == 1 && nach.Ziffer(i) == 0) Prüfen(nach.Caption(i) == Beschriftung::Anzeige(nach.Kandidaten(i)));
        else Prüfen(nach.Caption(i) == vor.Caption(i));
    }
}

// The step in the other mode, on a copy of the form.
OHNE_ABDECKUNG Schritt AndererModus(const Formular& f, bool Hinweis) {
    auto k = std::make_unique<Formular>(f);
    return Hinweis ? k->cmdLösen_Click() : k->cmdHinweis_Click();
}

// The hint h finds what the step s finds, and marks what the step does.
OHNE_ABDECKUNG void Gleichauf(const Schritt& h, const Schritt& s) {
    Prüfen(h.Regel == s.Regel && h.Ziel == s.Ziel && h.Wert == s.Wert && h.Grund == s.Grund);
    switch (s.Art) {
    case Wirkung::Keine: Prüfen(h.Art == Wirkung::Keine); break;
    case Wirkung::Platziert:
    case Wirkung::Abgelehnt: Prüfen(h.Art == Wirkung::HinweisSetzen); break;
    case Wirkung::Gestrichen: Prüfen(h.Art == Wirkung::HinweisStreichen); break;
    default: Prüfen(false); break;
    }
}

Schritt Schrittprüfung(Formular& f, bool Hinweis) {
    const Brett vor = Vorher(f);
    const Brett gehalten = f.Modell();
    const Schritt anders = AndererModus(f, Hinweis);
    const Schritt s = Hinweis ? f.cmdHinweis_Click() : f.cmdLösen_Click();
    Stimmt(f);
    const Brett& nach = f.Modell();
    Prüfen(f.Hinweismodus == 0);
    Prüfen(s.Regel >= 0 && s.Regel <= Regelzahl);
    Prüfen((s.Regel == 0) == (s.Art == Wirkung::Keine));
    Prüfen(!Erklärung(s).empty());
    if (Hinweis) Gleichauf(s, anders);
    else Gleichauf(anders, s);
    NichtsVerloren(vor, nach);
    if (s.Regel != 0) {
        Prüfen(s.Ziel >= 1 && s.Ziel <= 81);
        const bool Setzt = Regeln[s.Regel].Platzierung;
        Prüfen(Setzt == (s.Art == Wirkung::Platziert || s.Art == Wirkung::Abgelehnt || s.Art == Wirkung::HinweisSetzen));
        Prüfen(Hinweis == (s.Art == Wirkung::HinweisSetzen || s.Art == Wirkung::HinweisStreichen));
        if (Setzt) Prüfen(s.Wert >= 1 && s.Wert <= 9);
        else Prüfen(s.Wert != 0 && (s.Wert & ~Ziffernbits) == 0);
    }
    if (Hinweis) {
        Prüfen(f.Gesetzt == 0);
        if (s.Regel != 0) {
            Prüfen(f.lblFeld(s.Ziel).BackColor == Palette::cmdOrange);
            Prüfen(f.StatusText == (s.Art == Wirkung::HinweisStreichen ? "Ausschluss möglich!" : ""));
        } else {
            Prüfen(f.StatusText.empty());
        }
    } else {
        const bool Fortschritt = s.Art == Wirkung::Platziert || (s.Art == Wirkung::Gestrichen && Regeln[s.Regel].StreichenIstFortschritt);
        Prüfen(f.Gesetzt == (Fortschritt ? -1 : 0));
        Prüfen(f.StatusText.empty());
    }
    switch (s.Art) {
    case Wirkung::Platziert:
        Prüfen(vor.Ziffer(s.Ziel) == 0 && (vor.Kandidaten(s.Ziel) & Bit[s.Wert]) != 0);
        Prüfen((gehalten.Kandidaten(s.Ziel) & Bit[s.Wert]) != 0);
        Prüfen(nach.Ziffer(s.Ziel) == s.Wert && nach.Ausschluss(s.Ziel) == vor.Ausschluss(s.Ziel));
        Prüfen(nach.Caption(s.Ziel) == Beschriftung::Ziffer(s.Wert));
        Unverändert(vor, nach, s.Ziel);
        CaptionsBleiben(vor, f, s.Ziel);
        break;
    case Wirkung::Abgelehnt:
        Prüfen((vor.Kandidaten(s.Ziel) & Bit[s.Wert]) == 0 && (gehalten.Kandidaten(s.Ziel) & Bit[s.Wert]) == 0);
        Unverändert(vor, nach);
        CaptionsBleiben(vor, f);
        break;
    case Wirkung::Gestrichen:
        Prüfen((vor.Kandidaten(s.Ziel) & s.Wert) != 0);
        Prüfen(nach.Ausschluss(s.Ziel) == (vor.Ausschluss(s.Ziel) | s.Wert));
        Prüfen(nach.Ziffer(s.Ziel) == vor.Ziffer(s.Ziel));
        Unverändert(vor, nach, s.Ziel);
        CaptionsBleiben(vor, f);
        break;
    default:
        Unverändert(vor, nach);
        CaptionsBleiben(vor, f);
        break;
    }
    return s;
}

// As the tool's trace: steps until one places nothing and strikes nothing, at most 2000. Every
// step that does either fills an empty cell or adds a new bit to an exclusion mask, so a board
// takes at most 81 + 81 * 9 of them before a step that does neither.
constexpr int Spurgrenze = 2000;
constexpr int Spurschranke = 81 + 81 * 9 + 1;

void Spur(Formular& f) {
    int n = 1;
    for (; n <= Spurgrenze; ++n) {
        const Wirkung w = Schrittprüfung(f, false).Art;
        if (w == Wirkung::Keine || w == Wirkung::Abgelehnt) break;
    }
    Prüfen(n <= Spurschranke);
}

// No digit stands twice in a row, a column or a box.
OHNE_ABDECKUNG bool OhneWiderspruch(const Brett& b) {
    for (int u = 0; u < 27; ++u) {
        unsigned gesehen = 0;
        for (int p = 0; p < 9; ++p) {
            const int d = b.Ziffer(Einheit[u][p]);
            if (d == 0) continue;
            if (gesehen & (1u << d)) return false;
            gesehen |= 1u << d;
        }
    }
    return true;
}

// Every cell holds a digit and every unit holds each of 1..9 once.
OHNE_ABDECKUNG bool VolleLösung(const Brett& b) {
    for (int i = 1; i <= 81; ++i)
        if (b.Ziffer(i) == 0) return false;
    return OhneWiderspruch(b);
}

// A solved board from givens without clashes: a valid full grid that holds every given digit,
// so one of the solutions the complete solver finds for the givens: at least one, and the one
// when it counts exactly one.
OHNE_ABDECKUNG void LösungPrüfen(const Brett& Gegeben, const Brett& Gelöst) {
    Prüfen(VolleLösung(Gelöst));
    for (int i = 1; i <= 81; ++i)
        if (Gegeben.Ziffer(i) != 0) Prüfen(Gelöst.Ziffer(i) == Gegeben.Ziffer(i));
    Ziffern81 g{};
    for (int i = 1; i <= 81; ++i) g[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(Gegeben.Ziffer(i));
    const Lösungen l = LösungenSuchen(g, 2);
    Prüfen(l.Anzahl >= 1);
    if (l.Anzahl == 1)
        for (int i = 1; i <= 81; ++i) Prüfen(Gelöst.Ziffer(i) == l.Gitter[0][static_cast<std::size_t>(i - 1)]);
}

void Suchprüfung(Formular& f) {
    const Brett vor = Vorher(f);
    const i16 Box = f.chkHinweise, AlteZiffer = f.Ziffer;
    const Farbwert AlteFarbe = f.Farbe;
    // The run to stuck that the search starts from, on a copy.
    auto Start = std::make_unique<Formular>(f);
    Start->chkHinweise_Setzen(0);
    do {
        Start->cmdLösen_Click();
    } while (Start->Gesetzt != 0);
    const Brett& stuck = Start->Modell();

    f.cmdRekursiv_Click();
    Stimmt(f);
    const Brett& nach = f.Modell();
    Prüfen(f.SucheAktiv == 0 && f.chkHinweise == Box && f.Ziffer == AlteZiffer && f.Farbe == AlteFarbe);
    NichtsVerloren(vor, nach);
    for (int i = 1; i <= 81; ++i) {
        if (vor.Caption(i).art() == Beschriftung::Art::Ziffer) Prüfen(nach.Caption(i) == vor.Caption(i));
        if (const int d = nach.Ziffer(i); vor.Ziffer(i) == 0 && d != 0)
            Prüfen(((vor.Ausschluss(i) | nach.Ausschluss(i)) & Bit[d]) == 0);
    }
    const bool Gelöst = std::make_unique<Formular>(f)->gelöst();
    Prüfen(Gelöst == nach.LeereFelder().leer());
    for (int i = 1; i <= 81; ++i) {
        if (Gelöst) {
            if (stuck.Ziffer(i) != 0) Prüfen(nach.Ziffer(i) == stuck.Ziffer(i));
            Prüfen((nach.Ausschluss(i) & stuck.Ausschluss(i)) == stuck.Ausschluss(i));
        } else {
            Prüfen(nach.Ziffer(i) == stuck.Ziffer(i) && nach.Ausschluss(i) == stuck.Ausschluss(i));
            if (Box == 1 && nach.Ziffer(i) == 0) Prüfen(nach.Caption(i) == Beschriftung::Anzeige(nach.Kandidaten(i)));
            else Prüfen(nach.Caption(i) == stuck.Caption(i));
        }
    }
    if (OhneWiderspruch(vor)) {
        Prüfen(OhneWiderspruch(nach));
        if (Gelöst) LösungPrüfen(vor, nach);
    }
}

// A caption of any kind: empty, a digit, any whole number, a candidate display of any mask.
Beschriftung Beliebig(Leser& l) {
    const std::uint8_t Art = l.Byte();
    const i16 w = l.Wort();
    switch (Art % 4) {
    case 0: return {};
    case 1: return Beschriftung::Ziffer(1 + static_cast<std::uint16_t>(w) % 9);
    case 2: return Beschriftung::Zahl(w);
    default: return Beschriftung::Anzeige(w);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Größe) {
    Leser ein{Daten, Daten + Größe};
    Bytesplattform plattform(ein);
    auto f = std::make_unique<Formular>(plattform);

    const bool AusLösung = (ein.Byte() & 1) != 0;
    f->Starten(Gitter(ein, AusLösung));
    Stimmt(*f);
    for (int n = ein.Byte() % 32; n > 0; --n) {
        const int i = ein.Byte() % 81 + 1;
        const i16 Maske = ein.Wort();
        f->AusschlussSetzen(i, Maske);
        Prüfen(f->Ausschluss(i) == (Maske & Ziffernbits));
        Stimmt(*f);
    }

    // A search can take a few milliseconds and a trace a few hundred steps: a few per input.
    int Suchen = 0, Spuren = 0;
    for (int Zug = 0; Zug < 256 && !ein.leer(); ++Zug) {
        const int Wahl = ein.Byte() % 16;
        switch (Wahl) {
        case 3:  // "Hinweis"
            Schrittprüfung(*f, true);
            break;
        case 4: {  // left click, with a digit chosen by hand or through the toolbar
            const i16 Index = ein.Feld();
            const std::uint8_t z = ein.Byte();
            if (z < 0xF0) f->Ziffer = static_cast<i16>(z % 12 - 1);  // -1..10
            else f->Toolbar1_ButtonClick(7 + z % 9);
            const Brett vor = Vorher(*f);
            f->lblFeld_Click(Index);
            Stimmt(*f);
            const Brett& nach = f->Modell();
            const int i = Index >= 1 && Index <= 81 ? Index : 0;
            Unverändert(vor, nach, i);
            if (i != 0) {
                Prüfen(nach.Ausschluss(i) == vor.Ausschluss(i));
                if (nach.Ziffer(i) != vor.Ziffer(i))
                    Prüfen(vor.Ziffer(i) == 0 && (vor.Kandidaten(i) & Bit[nach.Ziffer(i)]) != 0);
            }
            break;
        }
        case 5: {  // a press of a mouse button, mostly the right one, and maybe the click after it
            const i16 Index = ein.Feld();
            const std::uint8_t b = ein.Byte();
            const Brett vor = Vorher(*f);
            f->lblFeld_MouseDown(Index, (b & 3) == 3 ? 1 : 2);
            Stimmt(*f);
            Unverändert(vor, f->Modell(), Index >= 1 && Index <= 81 ? Index : 0);
            if (b & 4) {
                f->lblFeld_Click(Index);
                Stimmt(*f);
            }
            break;
        }
        case 6: {  // the popup's commands, on any cell
            f->PopupFeld = ein.Feld();
            const std::uint8_t b = ein.Byte();
            const i16 k = static_cast<i16>(ein.Byte() % 12 - 1);
            const Brett vor = Vorher(*f);
            if (b % 3 == 0) f->mnuAusschließen_Click(k);
            else if (b % 3 == 1) f->mnuEinschließen_Click(k);
            else f->mnuAusschlüsseLöschen_Click();
            Stimmt(*f);
            Unverändert(vor, f->Modell(), f->PopupFeld >= 1 && f->PopupFeld <= 81 ? f->PopupFeld : 0);
            break;
        }
        case 7: {  // the check box, through its setter or as a click that has changed the value
            const std::uint8_t b = ein.Byte();
            if (b & 2) {
                f->chkHinweise = static_cast<i16>(b & 1);
                f->chkHinweise_Click();
            } else {
                f->chkHinweise_Setzen(static_cast<i16>(b & 1));
            }
            Stimmt(*f);
            break;
        }
        case 8: {  // a toolbar button, but not the file panels
            const int p = ein.Byte() % 18 - 1;  // -1..16
            if (p != 3 && p != 4) f->Toolbar1_ButtonClick(p);
            Stimmt(*f);
            break;
        }
        case 9:  // a colour button
            switch (ein.Byte() % 6) {
            case 0: f->cmdGrün_Click(); break;
            case 1: f->cmdGelb_Click(); break;
            case 2: f->cmdBlau_Click(); break;
            case 3: f->cmdRot_Click(); break;
            case 4: f->cmdRosa_Click(); break;
            default: f->cmdGrau_Click(); break;
            }
            break;
        case 10:  // "neu", now and then
            if (ein.Byte() % 8 == 0) {
                f->cmdLöschen_Click();
                Stimmt(*f);
                for (int i = 1; i <= 81; ++i) Prüfen(f->Modell().Ziffer(i) == 0 && f->Ausschluss(i) == 0);
            }
            break;
        case 11:  // "rekursiv suchen", at most twice per input
            if (Suchen < 2) {
                ++Suchen;
                Suchprüfung(*f);
            }
            break;
        case 12:  // a trace, at most twice per input
            if (Spuren < 2) {
                ++Spuren;
                Spur(*f);
            }
            break;
        case 13: {  // any caption, written straight into a cell, the displays redrawn after it
            const int i = ein.Byte() % 81 + 1;
            const Beschriftung b = Beliebig(ein);
            const Brett vor = Vorher(*f);
            f->Beschriften(i, b);
            Prüfen(f->lblFeld(i).Caption == b);
            f->zeigen();
            Stimmt(*f);
            Unverändert(vor, f->Modell(), i);
            Prüfen(f->Ausschluss(i) == vor.Ausschluss(i));
            break;
        }
        case 14: {  // any 16-bit mask, written or struck straight into a cell's exclusions
            const int i = ein.Byte() % 81 + 1;
            const std::uint8_t Wie = ein.Byte();
            const i16 Maske = ein.Wort();
            const Brett vor = Vorher(*f);
            if (Wie & 1) {
                f->Streichen(static_cast<i16>(i), Maske);
                Prüfen(f->Ausschluss(i) == ((vor.Ausschluss(i) | Maske) & Ziffernbits));
                Prüfen((f->Moeglich(i) & f->Ausschluss(i)) == 0);
            } else {
                f->AusschlussSetzen(i, Maske);
                Prüfen(f->Ausschluss(i) == (Maske & Ziffernbits));
            }
            f->zeigen();
            Stimmt(*f);
            Unverändert(vor, f->Modell(), i);
            Prüfen(f->Modell().Ziffer(i) == vor.Ziffer(i));
            break;
        }
        default:  // "Einzelschritt", one or a few
            for (int n = ein.Byte() % 4; n >= 0; --n) Schrittprüfung(*f, false);
            break;
        }
    }
    return 0;
}
