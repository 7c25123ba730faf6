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

// "a", "a und b", "a, b und c"; "a, b and c".
std::string Aufzählung(const std::string* Teile, int n, Sprache sp) {
    std::string s;
    for (int k = 0; k < n; ++k) {
        if (k > 0) s += k == n - 1 ? Wahl(sp, " und ", " and ") : ", ";
        s += Teile[k];
    }
    return s;
}

std::string Ziffernaufzählung(int Maske, Sprache sp) {
    std::string t[9];
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        if (Maske & Bit[d]) t[n++] = Zahl(d);
    return Aufzählung(t, n, sp);
}

std::string Zeile(int r, Sprache sp) { return Wahl(sp, "Zeile ", "row ") + Zahl(r); }
std::string Spalte(int c, Sprache sp) { return Wahl(sp, "Spalte ", "column ") + Zahl(c); }

// A cell of unit u named by what tells it apart there: its row in a column, its column in a
// row, both in a box ("Zeile 4 Spalte 6", "row 4 column 6").
std::string FeldInEinheit(int i, int u, Sprache sp) {
    switch (ArtVon(u)) {
    case Einheitsart::Zeile: return Spalte(SpalteVon(i), sp);
    case Einheitsart::Spalte: return Zeile(ZeileVon(i), sp);
    case Einheitsart::Block: break;
    }
    return Zeile(ZeileVon(i), sp) + " " + Spalte(SpalteVon(i), sp);
}

// What a reason names, in the words of one language, each part made when a sentence asks for
// it: the digit, the units and, for a subset, its cells and digits. The sentences that put them
// together follow, one per language.
struct Grundteile {
    const Beleg& b;
    Sprache sp;
    std::string Ziffer;

    Grundteile(const Schritt& s, Sprache Sp) : b(s.Grund), sp(Sp) {
        const int d = s.Regel <= 7 ? s.Wert : 0;
        Ziffer = Zahl(b.Ziffern != 0 ? NiedrigstesBit(static_cast<unsigned>(b.Ziffern)) : d);
    }
    std::string E(std::size_t k) const { return Einheitsname(b.Einheiten[k], sp); }
    // The cells of a naked pair or triple, "Zeile 3 und Zeile 8", and its digits, "2 und 7".
    std::string Felder() const {
        std::string f[3];
        int n = 0;
        for (const std::uint8_t i : b.Felder)
            if (i != 0 && n < 3) f[n++] = FeldInEinheit(i, b.Einheiten[0], sp);
        return Aufzählung(f, n, sp);
    }
    std::string Ziffern() const { return Ziffernaufzählung(b.Ziffern, sp); }
};

std::string GrundDeutsch(int Regel, const Grundteile& t) {
    switch (Regel) {
    case 1:
    case 2:
    case 3: return "in " + t.E(0) + " nur noch die " + t.Ziffer + " fehlt";
    case 4: return "das Feld nur noch die " + t.Ziffer + " zulässt";
    case 5:
    case 6:
    case 7: return "die " + t.Ziffer + " in " + t.E(0) + " nur hier stehen kann";
    case 8:
    case 9:
    case 16:
    case 17: return "die " + t.Ziffer + " in " + t.E(0) + " nur in " + t.E(1) + " stehen kann";
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return "in " + t.E(0) + " die Felder in " + t.Felder() + " nur " + t.Ziffern() + " zulassen";
    case 18:
    case 19:
        return "die " + t.Ziffer + " in " + t.E(0) + " und " + t.E(1) + " nur in " + t.E(2) + " und " + t.E(3) +
               " stehen kann";
    default: return {};
    }
}

std::string GrundEnglisch(int Regel, const Grundteile& t) {
    switch (Regel) {
    case 1:
    case 2:
    case 3: return "only the " + t.Ziffer + " is missing in " + t.E(0);
    case 4: return "the cell allows only the " + t.Ziffer;
    case 5:
    case 6:
    case 7: return "in " + t.E(0) + " the " + t.Ziffer + " can go only here";
    case 8:
    case 9:
    case 16:
    case 17: return "in " + t.E(0) + " the " + t.Ziffer + " can go only in " + t.E(1);
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return "in " + t.E(0) + " the cells in " + t.Felder() + " allow only " + t.Ziffern();
    case 18:
    case 19:
        return "in " + t.E(0) + " and " + t.E(1) + " the " + t.Ziffer + " can go only in " + t.E(2) + " and " + t.E(3);
    default: return {};
    }
}

// What a step did, as the words before and after its digit or digits.
struct Tat {
    const char* Vor;
    const char* Nach;
};
Tat TatVon(Wirkung w, Sprache sp) {
    static constexpr Tat Deutsch[] = {{"", ""},        {"setzt ", ""},  {"", " abgelehnt"},
                                      {"streicht ", ""}, {"hier ", " setzen"}, {"hier ", " streichen"}};
    static constexpr Tat Englisch[] = {{"", ""},       {"places ", ""}, {"", " refused"},
                                       {"removes ", ""}, {"place ", " here"}, {"remove ", " here"}};
    return (sp == Sprache::Englisch ? Englisch : Deutsch)[static_cast<int>(w)];
}

}  // namespace

std::string Feldname(int i, Sprache sp) { return Zeile(ZeileVon(i), sp) + ", " + Spalte(SpalteVon(i), sp); }

std::string Einheitsname(int u, Sprache sp) {
    static constexpr const char* Namen[][3] = {{"Zeile ", "Spalte ", "Block "}, {"row ", "column ", "box "}};
    return Namen[static_cast<int>(sp)][static_cast<int>(ArtVon(u))] + Zahl(NummerVon(u));
}

std::string Erklärung(const Schritt& s, Sprache sp) {
    if (s.Art == Wirkung::Keine) return Wahl(sp, "keine Regel greift", "no rule applies");
    const bool Maske = s.Art == Wirkung::Gestrichen || s.Art == Wirkung::HinweisStreichen;
    const Tat tat = TatVon(s.Art, sp);
    std::string t = Wahl(sp, "Regel ", "Rule ") + Zahl(s.Regel) + " (" + Regelname(s.Regel, sp) + "), " +
                    Feldname(s.Ziel, sp) + ": " + tat.Vor +
                    (Maske ? Kommaliste(s.Wert) : Zahl(s.Wert)) + tat.Nach;
    if (s.Art == Wirkung::Abgelehnt) return t;
    const Grundteile teile(s, sp);
    const std::string g = sp == Sprache::Englisch ? GrundEnglisch(s.Regel, teile) : GrundDeutsch(s.Regel, teile);
    if (!g.empty()) t += Wahl(sp, ", weil ", ", because ");
    return t + g;
}

}  // namespace zahlino
