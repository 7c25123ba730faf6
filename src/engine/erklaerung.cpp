#include "engine/erklaerung.h"

#include "engine/regeln.h"

namespace zahlino {

namespace {

std::string Zahl(int n) { return std::to_string(n); }

// "2, 7": the digits of a mask, for what a step strikes.
std::string Kommaliste(int Maske) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (Maske & Bit[d]) {
            if (!s.empty()) s += ", ";
            s += static_cast<char>('0' + d);
        }
    return s;
}

// "a", "a und b", "a, b und c".
std::string Aufzählung(const std::string* Teile, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) {
        if (k > 0) s += k == n - 1 ? " und " : ", ";
        s += Teile[k];
    }
    return s;
}

std::string Ziffernaufzählung(int Maske) {
    std::string t[9];
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        if (Maske & Bit[d]) t[n++] = Zahl(d);
    return Aufzählung(t, n);
}

// "Zeile 3", "Spalte 4", "Block 5".
std::string Einheitsname(int u) {
    static constexpr const char* Namen[] = {"Zeile ", "Spalte ", "Block "};
    return Namen[static_cast<int>(ArtVon(u))] + Zahl(NummerVon(u));
}

// A cell of unit u named by what tells it apart there: its row in a column, its column in a
// row, both in a box.
std::string FeldInEinheit(int i, int u) {
    switch (ArtVon(u)) {
    case Einheitsart::Zeile: return "Spalte " + Zahl(SpalteVon(i));
    case Einheitsart::Spalte: return "Zeile " + Zahl(ZeileVon(i));
    case Einheitsart::Block: break;
    }
    return "Zeile " + Zahl(ZeileVon(i)) + " Spalte " + Zahl(SpalteVon(i));
}

std::string Grund(const Schritt& s) {
    const Beleg& b = s.Grund;
    const int d = s.Regel <= 7 ? s.Wert : 0;
    const std::string Ziffer = Zahl(b.Ziffern != 0 ? NiedrigstesBit(static_cast<unsigned>(b.Ziffern)) : d);
    switch (s.Regel) {
    case 1:
    case 2:
    case 3: return "in " + Einheitsname(b.Einheiten[0]) + " nur noch die " + Ziffer + " fehlt";
    case 4: return "das Feld nur noch die " + Ziffer + " zulässt";
    case 5:
    case 6:
    case 7: return "die " + Ziffer + " in " + Einheitsname(b.Einheiten[0]) + " nur hier stehen kann";
    case 8:
    case 9:
    case 16:
    case 17:
        return "die " + Ziffer + " in " + Einheitsname(b.Einheiten[0]) + " nur in " + Einheitsname(b.Einheiten[1]) +
               " stehen kann";
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: {
        std::string t[3];
        int n = 0;
        for (const std::uint8_t i : b.Felder)
            if (i != 0 && n < 3) t[n++] = FeldInEinheit(i, b.Einheiten[0]);
        return "in " + Einheitsname(b.Einheiten[0]) + " die Felder in " + Aufzählung(t, n) + " nur " +
               Ziffernaufzählung(b.Ziffern) + " zulassen";
    }
    case 18:
    case 19:
        return "die " + Ziffer + " in " + Einheitsname(b.Einheiten[0]) + " und " + Einheitsname(b.Einheiten[1]) +
               " nur in " + Einheitsname(b.Einheiten[2]) + " und " + Einheitsname(b.Einheiten[3]) + " stehen kann";
    default: return {};
    }
}

}  // namespace

std::string Erklärung(const Schritt& s) {
    if (s.Art == Wirkung::Keine) return "keine Regel greift";
    std::string t = "Regel " + Zahl(s.Regel) + " (" + Regelname(s.Regel) + "), Zeile " + Zahl(ZeileVon(s.Ziel)) +
                    ", Spalte " + Zahl(SpalteVon(s.Ziel)) + ": ";
    switch (s.Art) {
    case Wirkung::Platziert: t += "setzt " + Zahl(s.Wert); break;
    case Wirkung::Abgelehnt: return t + Zahl(s.Wert) + " abgelehnt";
    case Wirkung::Gestrichen: t += "streicht " + Kommaliste(s.Wert); break;
    case Wirkung::HinweisSetzen: t += "hier " + Zahl(s.Wert) + " setzen"; break;
    case Wirkung::HinweisStreichen: t += "hier " + Kommaliste(s.Wert) + " streichen"; break;
    case Wirkung::Keine: break;
    }
    const std::string g = Grund(s);
    if (!g.empty()) t += ", weil " + g;
    return t;
}

}  // namespace zahlino
