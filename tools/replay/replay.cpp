// replay SEED N PUZZLEFILE
//
// Runs N random handlers on one core and prints, after each, the handler and the whole state a
// user or the window can observe. Built once per core version with its adapter
// (ZAHLINO_REPLAY_ADAPTER); the outputs of two builds for the same arguments must be equal byte
// for byte.
//
// Line format:
//   <n> <handler> [args] | <cell>:<caption>,<back>,<fore>,<size>,<exclusion> ... | <scalars>
// Only the cells that changed since the previous line are listed (all of them on the first).
// Caption characters: no-break space as '.', CR as '|', digits, letters and '-' as they are,
// anything else as {hex}. Colours in hex.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include ZAHLINO_REPLAY_ADAPTER

namespace {

using namespace zahlino;
using replay::Feld;
using replay::Zahlen;

std::mt19937_64 rng;

// Uniform enough, and the same in every build: no distribution object.
int Zufall(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

// ---- the fake desktop ---------------------------------------------------------------------------

struct Zählplattform : Plattform {
    int Piepen = 0, Ereignisse = 0, Popups = 0;
    std::vector<int> Gezeichnet;
    PopupWahl Wahl;  // the last answer, for the log

    void Piep() override { ++Piepen; }
    void EreignisseVerarbeiten() override { ++Ereignisse; }
    void ZelleSofortZeichnen(i16 Index) override { Gezeichnet.push_back(Index); }
    PopupWahl PopupZeigen(const PopupMenü&) override {
        ++Popups;
        const int a = Zufall(20);
        Wahl = {};
        Wahl.art = a < 3 ? PopupWahl::Keine : a < 12 ? PopupWahl::Ausschließen : a < 17 ? PopupWahl::Einschließen : PopupWahl::AlleLöschen;
        if (Wahl.art == PopupWahl::Ausschließen || Wahl.art == PopupWahl::Einschließen)
            Wahl.Ziffer = static_cast<i16>(Zufall(11));  // 0 and 10 are no items
        return Wahl;
    }
    void Zurücksetzen() {
        Piepen = Ereignisse = Popups = 0;
        Gezeichnet.clear();
    }
};

// ---- puzzles ----------------------------------------------------------------------------------

std::vector<Zahlen> RätselLesen(const char* Pfad) {
    std::vector<Zahlen> r;
    std::ifstream ein(Pfad);
    std::string z;
    while (std::getline(ein, z)) {
        if (z.size() < 81) continue;
        Zahlen n{};
        bool gut = true;
        for (int i = 0; i < 81 && gut; ++i) {
            const char c = z[i];
            if (c == '.') n[i + 1] = 0;
            else if (c >= '0' && c <= '9') n[i + 1] = static_cast<i16>(c - '0');
            else gut = false;
        }
        if (gut && (z.size() == 81 || z[81] == '\r' || z[81] == ' ' || z[81] == '\t')) r.push_back(n);
    }
    return r;
}

// ---- output -----------------------------------------------------------------------------------

std::string aus;

void Hex(std::uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%" PRIx64, v);
    aus += b;
}
void Zahl(long v) { aus += std::to_string(v); }

void Caption(const std::u16string& s) {
    for (char16_t c : s) {
        if (c == u'\u00A0') aus += '.';
        else if (c == u'\r') aus += '|';
        else if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-')
            aus += static_cast<char>(c);
        else {
            aus += '{';
            Hex(c);
            aus += '}';
        }
    }
}

void Text(const std::string& s) {
    aus += '"';
    for (unsigned char c : s) {
        if (c < 0x20 || c == '"' || c == '\\') {
            aus += "\\x";
            Hex(c);
            aus += ';';
        } else aus += static_cast<char>(c);
    }
    aus += '"';
}

void Bits(const bool* b, int n) {
    for (int k = 0; k < n; ++k) aus += b[k] ? '1' : '0';
}

std::array<Feld, 82> vorher{};  // Size -1: nothing printed yet
long zeilen = 0;

void Ausgeben(const Formular& f, const Zählplattform& p, const std::string& Handler, const Schritt* s = nullptr) {
    Zahl(zeilen++);
    aus += ' ';
    aus += Handler;
    aus += " |";
    for (int i = 1; i <= 81; ++i) {
        const Feld z = replay::Lesen(f, i);
        if (z == vorher[i]) continue;
        vorher[i] = z;
        aus += ' ';
        Zahl(i);
        aus += ':';
        Caption(z.Text);
        aus += ',';
        Hex(z.Back);
        aus += ',';
        Hex(z.Fore);
        aus += ',';
        char b[32];
        std::snprintf(b, sizeof b, "%g", z.Size);
        aus += b;
        aus += ',';
        Zahl(z.Aus);
    }
    aus += " | Z=";
    Zahl(f.Ziffer);
    aus += " F=";
    Hex(f.Farbe);
    aus += " G=";
    Zahl(f.Gesetzt);
    aus += " H=";
    Zahl(f.Hinweismodus);
    aus += " S=";
    Zahl(f.SucheAktiv);
    aus += " K=";
    Zahl(f.KlickSperre);
    aus += " P=";
    Zahl(f.PopupFeld);
    aus += " chk=";
    Zahl(f.chkHinweise);
    aus += " M=";
    Text(f.Meldung);
    aus += " T=";
    Text(f.StatusText);
    aus += " tb=";
    Bits(f.ToolbarGedrückt.data() + 1, 15);
    aus += " pop=";
    Bits(f.mnuPopup.mnuAusschließen.data() + 1, 9);
    aus += '/';
    Bits(&f.mnuPopup.mnuStrich, 1);
    aus += '/';
    Bits(f.mnuPopup.mnuEinschließen.data() + 1, 9);
    aus += '/';
    Bits(&f.mnuPopup.mnuStrich3, 1);
    aus += '/';
    Bits(&f.mnuPopup.mnuAusschlüsseLöschen, 1);
    aus += " n=";
    Zahl(f.zähler.Schritte);
    aus += '/';
    Zahl(f.zähler.Rateversuche);
    aus += " piep=";
    Zahl(p.Piepen);
    aus += " ev=";
    Zahl(p.Ereignisse);
    aus += " zz=";
    for (std::size_t k = 0; k < p.Gezeichnet.size(); ++k) {
        if (k) aus += ',';
        Zahl(p.Gezeichnet[k]);
    }
    if (p.Popups) {
        aus += " popup=";
        Zahl(p.Popups);
        aus += ':';
        Zahl(p.Wahl.art);
        aus += '/';
        Zahl(p.Wahl.Ziffer);
    }
    if (s) {
        aus += " r=";
        Zahl(s->Regel);
        aus += '/';
        Zahl(s->Ziel);
        aus += '/';
        Zahl(s->Wert);
        aus += '/';
        Zahl(static_cast<int>(s->Art));
    }
    aus += '\n';
    if (aus.size() > (1u << 16)) {
        std::fwrite(aus.data(), 1, aus.size(), stdout);
        aus.clear();
    }
}

// ---- the handlers -----------------------------------------------------------------------------

bool IstZiffer(const std::u16string& t) { return t.size() == 1 && t[0] >= u'1' && t[0] <= u'9'; }

// A random cell; with Art 1 preferably one without a digit, with Art 2 one showing more than one
// character (a candidate display or a number like "10").
int Feldwahl(const Formular& f, int Art) {
    if (Art == 0 || Zufall(4) == 0) return 1 + Zufall(81);
    std::vector<int> k;
    for (int i = 1; i <= 81; ++i) {
        const std::u16string t = replay::Lesen(f, i).Text;
        if (Art == 1 ? !IstZiffer(t) : t.size() > 1) k.push_back(i);
    }
    return k.empty() ? 1 + Zufall(81) : k[Zufall(static_cast<int>(k.size()))];
}

// A puzzle of the file, sometimes with a few cells changed to numbers that are no digit or to a
// digit that clashes with a peer.
Zahlen Rätselwahl(const std::vector<Zahlen>& Rätsel, std::string& Name) {
    const int r = Zufall(static_cast<int>(Rätsel.size()));
    Zahlen z = Rätsel[r];
    Name += " p=" + std::to_string(r);
    if (Zufall(2) == 0) {
        static constexpr i16 Werte[] = {10, -1, 0, 11, 99, -5, 123, 32767, -32768};
        for (int m = Zufall(4); m >= 0; --m) {
            const int i = 1 + Zufall(81);
            i16 v;
            if (Zufall(3) == 0) {
                // the digit of a random peer in the row, column or box
                const int a = Zufall(3), k = Zufall(9);
                const int j = a == 0 ? FeldVon(ZeileVon(i), k + 1)
                              : a == 1 ? FeldVon(k + 1, SpalteVon(i))
                                       : BlockFeld[BlockVon(i)][k + 1];
                v = z[j] != 0 ? z[j] : static_cast<i16>(1 + Zufall(9));
            } else v = Werte[Zufall(9)];
            z[i] = v;
            Name += " " + std::to_string(i) + "=" + std::to_string(v);
        }
    }
    return z;
}

void Farbknopf(Formular& f, Zählplattform& p) {
    static const char* Namen[] = {"cmdGrün_Click", "cmdGelb_Click", "cmdBlau_Click", "cmdRot_Click", "cmdRosa_Click", "cmdGrau_Click"};
    const int k = Zufall(6);
    p.Zurücksetzen();
    switch (k) {
    case 0: f.cmdGrün_Click(); break;
    case 1: f.cmdGelb_Click(); break;
    case 2: f.cmdBlau_Click(); break;
    case 3: f.cmdRot_Click(); break;
    case 4: f.cmdRosa_Click(); break;
    default: f.cmdGrau_Click(); break;
    }
    Ausgeben(f, p, Namen[k]);
}

void Ziffernknopf(Formular& f, Zählplattform& p, int Position) {
    p.Zurücksetzen();
    f.Toolbar1_ButtonClick(Position);
    Ausgeben(f, p, "Toolbar1_ButtonClick " + std::to_string(Position));
}

void Schrittlauf(Formular& f, Zählplattform& p, bool Hinweis) {
    p.Zurücksetzen();
    const Schritt s = Hinweis ? f.cmdHinweis_Click() : f.cmdLösen_Click();
    Ausgeben(f, p, Hinweis ? "cmdHinweis_Click" : "cmdLösen_Click", &s);
}

void Handler(Formular& f, Zählplattform& p, const std::vector<Zahlen>& Rätsel) {
    const int w = Zufall(1000);
    std::string Name;
    p.Zurücksetzen();
    if (w < 20) {  // a puzzle through the open panel
        Name = "Übernehmen";
        const Zahlen z = Rätselwahl(Rätsel, Name);
        p.Zurücksetzen();
        f.Übernehmen(z);
    } else if (w < 30) {  // a fresh start
        Name = "Starten";
        const Zahlen z = Rätselwahl(Rätsel, Name);
        p.Zurücksetzen();
        replay::Starten(f, z);
    } else if (w < 300) {  // left click, sometimes after choosing the digit and the colour
        if (Zufall(2) == 0) Ziffernknopf(f, p, 7 + Zufall(9));
        if (Zufall(4) == 0) Farbknopf(f, p);
        const int i = Feldwahl(f, 1);
        p.Zurücksetzen();
        f.lblFeld_Click(static_cast<i16>(i));
        Name = "lblFeld_Click " + std::to_string(i);
    } else if (w < 400) {  // a toolbar button on its own (not the file buttons)
        static constexpr int Knöpfe[] = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 16};
        Ziffernknopf(f, p, Zufall(15) < 3 ? Knöpfe[Zufall(15)] : 7 + Zufall(9));
        return;
    } else if (w < 440) {
        Farbknopf(f, p);
        return;
    } else if (w < 560) {  // right button; the click of the same press follows now and then
        const int i = Feldwahl(f, 2);
        const int Knopf = Zufall(20) == 0 ? 1 : 2;
        p.Zurücksetzen();
        f.lblFeld_MouseDown(static_cast<i16>(i), Knopf);
        Ausgeben(f, p, "lblFeld_MouseDown " + std::to_string(i) + " " + std::to_string(Knopf));
        if (Zufall(2) == 0) {
            p.Zurücksetzen();
            f.lblFeld_Click(static_cast<i16>(i));
            Ausgeben(f, p, "lblFeld_Click " + std::to_string(i));
        }
        return;
    } else if (w < 640) {  // the popup's commands on a chosen cell
        const int a = Zufall(3);
        if (Zufall(5) != 0) f.PopupFeld = static_cast<i16>(Zufall(10) == 0 ? Zufall(83) - 1 : Feldwahl(f, 2));
        const i16 d = static_cast<i16>(Zufall(11));
        Name = "PopupFeld=" + std::to_string(f.PopupFeld) + " ";
        p.Zurücksetzen();
        if (a == 0) {
            f.mnuAusschließen_Click(d);
            Name += "mnuAusschließen_Click " + std::to_string(d);
        } else if (a == 1) {
            f.mnuEinschließen_Click(d);
            Name += "mnuEinschließen_Click " + std::to_string(d);
        } else {
            f.mnuAusschlüsseLöschen_Click();
            Name += "mnuAusschlüsseLöschen_Click";
        }
    } else if (w < 800) {
        Schrittlauf(f, p, false);
        return;
    } else if (w < 890) {
        Schrittlauf(f, p, true);
        return;
    } else if (w < 960) {
        const i16 v = static_cast<i16>(Zufall(2));
        f.chkHinweise_Setzen(v);
        Name = "chkHinweise_Setzen " + std::to_string(v);
    } else if (w < 975) {
        f.cmdLöschen_Click();
        Name = "cmdLöschen_Click";
    } else {  // the search, sometimes with a pending KlickSperre or after a few steps
        Name = "cmdRekursiv_Click";
        const int v = Zufall(4);
        if (v == 2) {
            f.KlickSperre = 1;
            Name = "KlickSperre=1 " + Name;
        } else if (v == 3) {
            for (int k = Zufall(5); k >= 0; --k) Schrittlauf(f, p, false);
        }
        p.Zurücksetzen();
        f.cmdRekursiv_Click();
    }
    Ausgeben(f, p, Name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED N PUZZLEFILE\n", argv[0]);
        return 2;
    }
    rng.seed(std::strtoull(argv[1], nullptr, 10));
    const long N = std::strtol(argv[2], nullptr, 10);
    const std::vector<Zahlen> Rätsel = RätselLesen(argv[3]);
    if (Rätsel.empty()) {
        std::fprintf(stderr, "no puzzles in %s\n", argv[3]);
        return 2;
    }
    Zählplattform p;
    static Formular f(p);
    std::string Name = "Starten";
    const Zahlen z = Rätselwahl(Rätsel, Name);
    replay::Starten(f, z);
    Ausgeben(f, p, Name);
    while (zeilen < N) Handler(f, p, Rätsel);
    std::fwrite(aus.data(), 1, aus.size(), stdout);
    return 0;
}
