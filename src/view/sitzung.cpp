// The remembered session: its text written and read line by line, the file in the user's state
// folder, and the application layer's state taken and put back.
#include "view/sitzung.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>

#include "files/sicherspeichern.h"
#include "files/systemfehler.h"
#include "view/anwendung.h"

namespace zahlino {

namespace fs = std::filesystem;

namespace {

// The first word of a session text. SitzungLesen compares it before anything else, so a strange
// file is reported as foreign and not as damaged.
constexpr std::string_view Kennung = "zahlino-sitzung";
// The reader takes exactly this number. As 1 is also the lowest number it parses, every other one
// it gets that far with is a later version, which is what its message says; once this is raised,
// lower numbers would meet the same message.
constexpr int Fassung = 1;
// Far above any history the program keeps (the undo side holds at most 1000 entries), so that
// a broken count cannot make the reader take all the memory; and a bound on the file as well.
constexpr long GrößteZahlPosten = 100000;
// 256 MiB (268435456 bytes). SitzungFortsetzen stops reading soon after passing it.
constexpr std::uintmax_t GrößteDatei = 256u << 20;

// ---- writing

void Hex8(std::string& o, std::uint32_t v) {
    // Filled from the right, one hexadecimal digit per step, so leading zeros stay: 15 gives
    // "0000000f". Farbe accepts nothing but this form of eight lower-case digits.
    char b[8];
    for (int k = 7; k >= 0; --k, v >>= 4) b[k] = "0123456789abcdef"[v & 15];
    o.append(b, 8);
}

// The buffer holds any 64-bit number with its sign (at most 20 characters), so the conversion
// cannot run out of room and its error code needs no look.
void Zahl(std::string& o, long v) {
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, v);
    o.append(b, r.ptr);
}

// Keeps a text on one line; TextLesen is the inverse. The backslash is doubled too, otherwise a
// text that really contains a backslash followed by "n" would come back as a line break.
void Text(std::string& o, std::string_view t) {
    for (const char c : t) {
        if (c == '\\') o += "\\\\";
        else if (c == '\n') o += "\\n";
        else if (c == '\r') o += "\\r";
        else o += c;
    }
}

// A number after a space: the numbers of one line.
void Nr(std::string& o, long v) {
    o += ' ';
    Zahl(o, v);
}

// The line does not name its cell: its place among the 81 does, so the order must stay the one in
// which the reading Zellen counts. It serves the present board and the history entries alike.
void Zellen(std::string& o, const Aufnahme& a) {
    for (int i = 1; i <= 81; ++i) {
        const Beschriftung b = a.brett.Caption(i);
        switch (b.art()) {
            case Beschriftung::Art::Leer: o += '.'; break;
            case Beschriftung::Art::Ziffer: Zahl(o, b.Wert()); break;
            case Beschriftung::Art::Zahl: o += 'n'; Zahl(o, b.Wert()); break;
            case Beschriftung::Art::Anzeige: o += 'a'; Zahl(o, b.Wert()); break;
        }
        o += ' ';
        Zahl(o, a.brett.Ausschluss(i));
        o += ' ';
        Hex8(o, a.stil[i].BackColor);
        o += ' ';
        Hex8(o, a.stil[i].ForeColor);
        o += ' ';
        char g[32];
        // Without a precision to_chars writes the shortest form that reads back as the same
        // double, whatever the locale; 32 characters are enough for any double in that form.
        const auto r = std::to_chars(g, g + sizeof g, a.stil[i].FontSize);
        o.append(g, r.ptr);
        o += '\n';
    }
}

// Pfad and Weg are numbers in the tables written earlier, not the lists themselves; the caller
// gets them from NummerVon.
void Posten(std::string& o, const Befehlsverlauf::Posten& p, long Pfad, long Weg) {
    o += "posten ";
    Zahl(o, p.chkHinweise);
    o += p.Anfang ? " 1" : " 0";
    o += p.StatusMit ? " 1" : " 0";
    Nr(o, Pfad);
    Nr(o, Weg);
    o += '\n';
    o += "status ";
    Text(o, p.Status);
    o += "\ndanach ";
    Text(o, p.StatusDanach);
    o += '\n';
    Zellen(o, p);
}

// ---- the ways and paths: each list of moves once, as a change of the one before

template <typename T>
void Liste(std::string& o, const std::vector<T>& v) {
    Nr(o, static_cast<long>(v.size()));
    for (const T x : v) Nr(o, static_cast<long>(x));
}
// The count comes first because nested lists share one line without any delimiter: the reader
// knows only from the counts where a node, or the whole chain, ends.
void Kette(std::string& o, const std::vector<logik::Knoten>& k) {
    Nr(o, static_cast<long>(k.size()));
    for (const auto& n : k) {
        Liste(o, n.Felder);
        Nr(o, n.Ziffer);
        Nr(o, n.Wahr ? 1 : 0);
    }
}
void Verbindungen(std::string& o, const std::vector<logik::Verbindung>& v) {
    Nr(o, static_cast<long>(v.size()));
    for (const auto x : v) Nr(o, static_cast<long>(x));
}
// A count, then cell and digit pairs: the single candidate 5 in cell 12 becomes " 1 12 5", and an
// empty list " 0".
void Kandidaten(std::string& o, const std::vector<logik::Kandidat>& v) {
    Nr(o, static_cast<long>(v.size()));
    for (const auto& k : v) {
        Nr(o, k.Zelle);
        Nr(o, k.Ziffer);
    }
}
// The order of the fields here is the format. ZugLesen reads them back in the same order with no
// names to check against, so a field added or moved in one must be added or moved in the other.
void ZugZeile(std::string& o, const logik::Zug& z) {
    o += 'l';
    Nr(o, static_cast<long>(z.technik));
    Nr(o, z.Zehntel);
    Nr(o, z.Länge);
    Kandidaten(o, z.Setzungen);
    Kandidaten(o, z.Streichungen);
    const logik::Beleg& b = z.Grund;
    Liste(o, b.Einheiten);
    Liste(o, b.Felder);
    Nr(o, b.Ziffern);
    Liste(o, b.Region);
    Kette(o, b.Kette);
    Verbindungen(o, b.Verbindungen);
    Nr(o, static_cast<long>(b.Zweige.size()));
    for (const auto& w : b.Zweige) {
        Kette(o, w.Kette);
        Verbindungen(o, w.Verbindungen);
    }
    Liste(o, b.Farbe2);
    Liste(o, b.Flossen);
    Nr(o, static_cast<long>(b.Mengen.size()));
    for (const auto& m : b.Mengen) {
        Liste(o, m.Felder);
        Nr(o, m.Ziffern);
    }
    o += '\n';
}
// Tafel picks between these two overloads by the type of its elements. They must stand before it,
// because the template finds them by ordinary lookup at the place of its definition.
void Element(std::string& o, const logik::Zug& z) { ZugZeile(o, z); }
void Element(std::string& o, const Wegschritt& w) {
    if (w.Logisch) {
        ZugZeile(o, w.Zug);
        return;
    }
    const Schritt& r = w.Regelschritt;
    o += 'r';
    Nr(o, r.Regel);
    Nr(o, r.Ziel);
    Nr(o, r.Wert);
    Nr(o, static_cast<long>(r.Art));
    // No count goes before the units and the cells, unlike the lists of a logical move: the reader
    // runs over the same members of its own Schritt and so expects equally many.
    for (const auto e : r.Grund.Einheiten) Nr(o, e);
    for (const auto f : r.Grund.Felder) Nr(o, f);
    Nr(o, r.Grund.Ziffern);
    o += '\n';
}

// The table of the lists that Folgen holds (in the order of time, nulls included), each once,
// and the number of each list by its address.
template <typename T>
std::string Tafel(const char* Kopf, const std::vector<std::shared_ptr<const std::vector<T>>>& Folgen,
                  std::map<const void*, long>& Nummer) {
    // The lists in the order they are first met; the index here is the number by which entries
    // refer to a list. The plain pointers stay valid because Folgen holds the lists.
    std::vector<const std::vector<T>*> Reihe;
    // The identity is the address, not the content: emplace fails for a list already numbered, so
    // one shared by several entries is written once, while two equal lists at different addresses
    // get a line each.
    for (const auto& f : Folgen)
        if (f && Nummer.emplace(f.get(), static_cast<long>(Reihe.size())).second) Reihe.push_back(f.get());
    std::string o = Kopf;
    o += "e ";  // "wege", "pfade"
    Zahl(o, static_cast<long>(Reihe.size()));
    o += '\n';
    for (std::size_t j = 0; j < Reihe.size(); ++j) {
        const std::vector<T>& v = *Reihe[j];
        std::size_t c = 0;
        // Only the list just before is compared. After a list A B C D, the list A B E keeps 2 and
        // adds 1; an undone A B keeps 2 and adds 0. The first list has nothing before it and is
        // written in full.
        if (j > 0) {
            const std::vector<T>& u = *Reihe[j - 1];
            while (c < u.size() && c < v.size() && u[c] == v[c]) ++c;
        }
        o += Kopf;
        // With no common start the base is -1, the form the reader demands to go with 0 kept
        // moves.
        Nr(o, c > 0 ? static_cast<long>(j) - 1 : -1);
        Nr(o, static_cast<long>(c));
        Nr(o, static_cast<long>(v.size() - c));
        o += '\n';
        for (std::size_t k = c; k < v.size(); ++k) Element(o, v[k]);
    }
    return o;
}

// at() throws for a list that no call of Tafel has numbered, so both tables must be built before
// the first reference is written.
long NummerVon(const std::map<const void*, long>& Nummer, const void* p) {
    return p == nullptr ? -1 : Nummer.at(p);
}

// ---- reading: the lines one by one; every refusal names the line it met

struct Leser {
    // A view into the caller's text, not a copy. Its start also tells how far reading has come,
    // from which SitzungLesen finds where the line with the sum begins.
    std::string_view rest;
    int zeile = 0;        // the number of the line read last
    bool zuEnde = false;  // a line was wanted after the last one
    Sprache sp;

    // Only a line that ends in LF counts. On failure z, rest and zeile keep their values, so zeile
    // still names the last whole line.
    bool Zeile(std::string_view& z) {
        const std::size_t n = rest.find('\n');
        if (n == std::string_view::npos) {  // nothing left, or a last line cut off before its LF
            zuEnde = true;
            return false;
        }
        z = rest.substr(0, n);
        rest.remove_prefix(n + 1);
        ++zeile;
        return true;
    }
    // Meant to be called right after the first failure: zuEnde then tells a text that broke off
    // from a line that was there but did not fit.
    std::string Kaputt() const {
        if (zuEnde)
            return Wahl(sp, "sie ist unvollständig (sie bricht nach Zeile ", "it is incomplete (it breaks off after line ") +
                   std::to_string(zeile) + ")";
        return Wahl(sp, "sie ist beschädigt (Zeile ", "it is damaged (line ") + std::to_string(zeile) + ")";
    }
};

// Splits off the next word of z (up to a space or the end).
std::string_view Wort(std::string_view& z) {
    // When there is no space, substr takes all of z and z becomes empty. An empty z, or two spaces
    // in a row, yields an empty word, which Ganz refuses.
    const std::size_t n = z.find(' ');
    std::string_view w = z.substr(0, n);
    z.remove_prefix(n == std::string_view::npos ? z.size() : n + 1);
    return w;
}

// The whole word must be the number: "12x" and "" are refused. The range is checked on the long
// before the cast, so a narrow T loses nothing as long as the caller's bounds fit it. On failure v
// is unchanged.
template <typename T>
bool Ganz(std::string_view w, T& v, long von, long bis, int basis = 10) {
    if (w.empty() || w.front() == '+') return false;
    long x = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), x, basis);
    if (r.ec != std::errc{} || r.ptr != w.data() + w.size() || x < von || x > bis) return false;
    v = static_cast<T>(x);
    return true;
}

// from_chars would also take upper-case digits, a minus sign and shorter words in base 16.
// Checking length and characters first leaves just the form that Hex8 writes.
bool Farbe(std::string_view w, Farbwert& v) {
    if (w.size() != 8) return false;
    for (const char c : w)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return Ganz(w, v, 0, 0xFFFFFFFFL, 16);
}

bool Schalter(std::string_view w, bool& v) {
    if (w != "0" && w != "1") return false;
    v = w == "1";
    return true;
}

// Undoes Text. An escape other than the three, or a backslash as the last character, is refused; v
// may then hold the part already read.
bool TextLesen(std::string_view w, std::string& v) {
    v.clear();
    for (std::size_t k = 0; k < w.size(); ++k) {
        if (w[k] != '\\') {
            v += w[k];
            continue;
        }
        if (++k == w.size()) return false;
        if (w[k] == '\\') v += '\\';
        else if (w[k] == 'n') v += '\n';
        else if (w[k] == 'r') v += '\r';
        else return false;
    }
    return true;
}

// The line "<kopf> <text>".
bool Textzeile(Leser& l, std::string_view Kopf, std::string& v) {
    std::string_view z;
    if (!l.Zeile(z)) return false;
    // The text is the rest of the line and may contain spaces, so it is not split by Wort. The
    // space after the head is required even for an empty text: "status " is accepted, "status" is
    // not. The length is compared before the character behind the head is looked at.
    if (z.substr(0, Kopf.size()) != Kopf || z.size() == Kopf.size() || z[Kopf.size()] != ' ') return false;
    return TextLesen(z.substr(Kopf.size() + 1), v);
}

// The numbers of one line, each within its range; ok turns false at the first that is not.
struct Zahlen {
    std::string_view z;
    bool ok = true;
    // After the first failure nothing more is read and each call returns its lower bound. A caller
    // can therefore read a whole structure and ask fertig once at the end; counts have the lower
    // bound 0, so the lists after a failure stay empty.
    long n(long von, long bis) {
        long v = 0;
        if (!ok || !Ganz(Wort(z), v, von, bis)) ok = false;
        return ok ? v : von;
    }
    template <typename T>
    void Liste(std::vector<T>& v, long von, long bis, long Länge = 81) {
        // The count is bounded before the resize, so a broken number cannot ask for a huge list.
        // If an item fails, the remaining ones get the lower bound and the whole move is dropped
        // later.
        v.resize(static_cast<std::size_t>(n(0, Länge)));
        for (T& x : v) x = static_cast<T>(n(von, bis));
    }
    void Kette(std::vector<logik::Knoten>& k) {
        k.resize(static_cast<std::size_t>(n(0, 4096)));
        for (auto& x : k) {
            Liste(x.Felder, 1, 81);
            x.Ziffer = static_cast<std::uint8_t>(n(1, 9));
            x.Wahr = n(0, 1) == 1;
        }
    }
    void Verbindungen(std::vector<logik::Verbindung>& v) {
        v.resize(static_cast<std::size_t>(n(0, 4096)));
        for (auto& x : v) x = static_cast<logik::Verbindung>(n(0, 2));
    }
    void Kandidaten(std::vector<logik::Kandidat>& v) {
        // 729 is 81 cells times 9 digits, each candidate once.
        v.resize(static_cast<std::size_t>(n(0, 729)));
        for (auto& k : v) {
            k.Zelle = static_cast<std::uint8_t>(n(1, 81));
            k.Ziffer = static_cast<std::uint8_t>(n(1, 9));
        }
    }
    // Words left over on the line are a failure as well, so a line with too many numbers is not
    // accepted.
    bool fertig() const { return ok && z.empty(); }
};

// The upper bound of the masks inside a move, 1023: bits 0 to 9. The masks of a cell line are held
// to the narrower Ziffernbits.
constexpr long Maskenbits = 0x3FF;

// The mirror of ZugZeile, field by field. Individual failures are not looked at here; they gather
// in w.ok and come out through fertig.
bool ZugLesen(Zahlen& w, logik::Zug& z) {
    z.technik = static_cast<logik::Technik>(w.n(0, logik::Technikzahl - 1));
    z.Zehntel = static_cast<int>(w.n(0, 100000));
    z.Länge = static_cast<int>(w.n(0, 100000));
    w.Kandidaten(z.Setzungen);
    w.Kandidaten(z.Streichungen);
    logik::Beleg& b = z.Grund;
    w.Liste(b.Einheiten, 0, 26, 27);
    w.Liste(b.Felder, 1, 81);
    b.Ziffern = static_cast<logik::Maske>(w.n(0, Maskenbits));
    w.Liste(b.Region, 0, 26, 27);
    w.Kette(b.Kette);
    w.Verbindungen(b.Verbindungen);
    b.Zweige.resize(static_cast<std::size_t>(w.n(0, 1024)));
    for (auto& x : b.Zweige) {
        w.Kette(x.Kette);
        w.Verbindungen(x.Verbindungen);
    }
    w.Liste(b.Farbe2, 1, 81);
    w.Liste(b.Flossen, 1, 81);
    b.Mengen.resize(static_cast<std::size_t>(w.n(0, 81)));
    for (auto& m : b.Mengen) {
        w.Liste(m.Felder, 1, 81);
        m.Ziffern = static_cast<logik::Maske>(w.n(0, Maskenbits));
    }
    return w.fertig();
}

bool ElementLesen(std::string_view z, logik::Zug& x) {
    if (Wort(z) != "l") return false;
    Zahlen w{z};
    return ZugLesen(w, x);
}
bool ElementLesen(std::string_view z, Wegschritt& x) {
    // Wort takes the letter off z first, so that the Zahlen made from z afterwards begins at the
    // first number.
    const std::string_view Art = Wort(z);
    Zahlen w{z};
    // A step fills only one of its two halves; this leaves the other at its defaults.
    x = {};
    if (Art == "l") {
        x.Logisch = true;
        return ZugLesen(w, x.Zug);
    }
    if (Art != "r") return false;
    Schritt& r = x.Regelschritt;
    r.Regel = static_cast<i16>(w.n(0, 19));
    r.Ziel = static_cast<i16>(w.n(0, 81));
    r.Wert = static_cast<i16>(w.n(0, Maskenbits));
    r.Art = static_cast<Wirkung>(w.n(0, static_cast<long>(Wirkung::HinweisStreichen)));
    for (auto& e : r.Grund.Einheiten) {
        e = static_cast<std::uint8_t>(w.n(0, Beleg::KeineEinheit));
        // The range above lets through the gap between the last unit and the value for none: 26
        // and KeineEinheit are valid, 27 is not. Setting ok makes fertig fail at the end.
        if (e > 26 && e != Beleg::KeineEinheit) w.ok = false;
    }
    for (auto& f : r.Grund.Felder) f = static_cast<std::uint8_t>(w.n(0, 81));
    r.Grund.Ziffern = static_cast<i16>(w.n(0, Maskenbits));
    return w.fertig();
}

// Every move the tables hold together, at most: far above a long history's, so that a broken
// file cannot make the reader copy lists without end.
constexpr long GrößteZahlZüge = 2000000;

// Rebuilds each list in full from its base and its own moves. Züge is counted on by the caller
// across both tables, so the limit holds for the ways and paths together.
template <typename T>
bool TafelLesen(Leser& l, std::string_view Kopf, std::vector<std::shared_ptr<const std::vector<T>>>& Tafel,
                long& Züge) {
    std::string_view z;
    long n = 0;
    if (!l.Zeile(z) || Wort(z) != std::string(Kopf) + "e" || !Ganz(Wort(z), n, 0, GrößteZahlPosten) || !z.empty())
        return false;
    Tafel.clear();
    for (long j = 0; j < n; ++j) {
        if (!l.Zeile(z) || Wort(z) != Kopf) return false;
        Zahlen w{z};
        // A base must be an entry already read: for the first one the range is -1 to -1, for the
        // third -1 to 1. So no entry can refer to itself or to a later one.
        const long Basis = w.n(-1, j - 1);
        const long Behalten = w.n(0, GrößteZahlZüge);
        const long Neu = w.n(0, GrößteZahlZüge);
        if (!w.fertig()) return false;
        // Without a base nothing can be kept; with one, no more than it has. The copy below relies
        // on this to stay inside the base list.
        if (Basis < 0 ? Behalten != 0 : static_cast<std::size_t>(Behalten) > Tafel[static_cast<std::size_t>(Basis)]->size())
            return false;
        // Kept moves count too, because each is copied. The check comes before reserve: a short
        // line that keeps a long list costs few bytes in the file but much memory here.
        Züge += Behalten + Neu;
        if (Züge > GrößteZahlZüge) return false;
        auto v = std::make_shared<std::vector<T>>();
        v->reserve(static_cast<std::size_t>(Behalten + Neu));
        if (Basis >= 0) {
            const auto& b = *Tafel[static_cast<std::size_t>(Basis)];
            v->assign(b.begin(), b.begin() + Behalten);
        }
        for (long k = 0; k < Neu; ++k) {
            if (!l.Zeile(z)) return false;
            T x;
            if (!ElementLesen(z, x)) return false;
            v->push_back(std::move(x));
        }
        Tafel.push_back(std::move(v));
    }
    return true;
}

// Entries with the same number get the same list, shared as it was before it was written. -1 gives
// null, and is the only number accepted when the table is empty.
template <typename T>
bool Verweis(std::string_view w, const std::vector<std::shared_ptr<const std::vector<T>>>& Tafel,
             std::shared_ptr<const std::vector<T>>& Ziel) {
    long k = 0;
    if (!Ganz(w, k, -1, static_cast<long>(Tafel.size()) - 1)) return false;
    Ziel = k < 0 ? nullptr : Tafel[static_cast<std::size_t>(k)];
    return true;
}

// The tables a session's lines refer to.
struct Tafeln {
    std::vector<Wegfolge> Wege;
    std::vector<Zugfolge> Pfade;
};

constexpr i16 Ziffernbits = 0x3FE;  // bits 1..9

// On failure b, aus and d may be partly filled; the callers give the whole reading up then.
bool Zelle(std::string_view z, Beschriftung& b, i16& aus, Darstellung& d) {
    const std::string_view c = Wort(z);
    if (c == ".") {
        b = {};
    } else if (c.size() == 1 && c[0] >= '1' && c[0] <= '9') {
        b = Beschriftung::Ziffer(c[0] - '0');
    } else if (c.size() > 1 && c[0] == 'n') {
        i16 n = 0;
        // 0..9 are the empty caption and the digits, which have their own forms
        if (!Ganz(c.substr(1), n, -32768, 32767) || (n >= 0 && n <= 9)) return false;
        b = Beschriftung::Zahl(n);
    } else if (c.size() > 1 && c[0] == 'a') {
        i16 m = 0;
        // The upper bound alone would let through numbers with bit 0 set, which belongs to no
        // digit. The digits 5 and 9 give 32 + 512 = 544, which is accepted; 545 is refused.
        if (!Ganz(c.substr(1), m, 0, Ziffernbits) || (m & ~Ziffernbits) != 0) return false;
        b = Beschriftung::Anzeige(m);
    } else {
        return false;
    }
    // The same rule for the exclusions: 6 excludes the digits 1 and 2, while 7 would also set bit
    // 0 and is refused.
    if (!Ganz(Wort(z), aus, 0, Ziffernbits) || (aus & ~Ziffernbits) != 0) return false;
    if (!Farbe(Wort(z), d.BackColor) || !Farbe(Wort(z), d.ForeColor)) return false;
    const std::string_view g = Wort(z);
    if (g.empty() || !z.empty()) return false;
    double s = 0;
    const auto r = std::from_chars(g.data(), g.data() + g.size(), s);
    // from_chars also reads "inf" and "nan". A NaN would pass both comparisons, so isfinite has to
    // be asked as well.
    if (r.ec != std::errc{} || r.ptr != g.data() + g.size() || !std::isfinite(s) || s <= 0 || s > 1000) return false;
    d.FontSize = s;
    return true;
}

// Captions and exclusions are collected first and reach the board in one call, after all 81 lines
// were good; the styles go straight into a. Index 0 of the arrays stays unused, as cells count
// from 1.
bool Zellen(Leser& l, Aufnahme& a) {
    std::array<Beschriftung, 82> captions{};
    std::array<i16, 82> aus{};
    for (int i = 1; i <= 81; ++i) {
        std::string_view z;
        if (!l.Zeile(z) || !Zelle(z, captions[i], aus[i], a.stil[i])) return false;
    }
    a.brett.Übernehmen(captions, aus);
    return true;
}

bool Posten(Leser& l, const Tafeln& t, Befehlsverlauf::Posten& p) {
    std::string_view z;
    if (!l.Zeile(z) || Wort(z) != "posten") return false;
    // Every Wort takes the next word off z, so the order of these conditions is the order of the
    // words in the line. The && keeps it from left to right and stops at the first failure.
    if (!Ganz(Wort(z), p.chkHinweise, 0, 1) || !Schalter(Wort(z), p.Anfang) || !Schalter(Wort(z), p.StatusMit) ||
        !Verweis(Wort(z), t.Pfade, p.Pfad) || !Verweis(Wort(z), t.Wege, p.Weg) || !z.empty())
        return false;
    return Textzeile(l, "status", p.Status) && Textzeile(l, "danach", p.StatusDanach) && Zellen(l, p);
}

bool Seite(Leser& l, const Tafeln& t, std::string_view Kopf, std::vector<Befehlsverlauf::Posten>& v) {
    std::string_view z;
    long n = 0;
    if (!l.Zeile(z) || Wort(z) != Kopf || !Ganz(Wort(z), n, 0, GrößteZahlPosten) || !z.empty()) return false;
    // The count was bounded above before the entries are created; they are then filled in place,
    // in the order of the file.
    v.assign(static_cast<std::size_t>(n), {});
    for (auto& p : v)
        if (!Posten(l, t, p)) return false;
    return true;
}

// 16 digits and the closing zero byte. Leading zeros are kept, as the reader wants exactly 16
// characters.
std::string Hex16(std::uint64_t v) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// Einleitung and Schluss enclose the reason in SitzungFortsetzen, which is why the reasons are
// clauses that start in lower case and have no full stop.
std::string Einleitung(Sprache s) {
    return Wahl(s, "Die gemerkte Sitzung lässt sich nicht fortsetzen: ", "The remembered session cannot be resumed: ");
}
std::string Schluss(Sprache s) {
    return Wahl(s, ". Das Brett bleibt, wie es war.", ". The board stays as it was.");
}

}  // namespace

std::uint64_t Sitzungsprüfsumme(std::string_view Text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : Text) {
        // char may be signed: without the cast, a byte of an umlaut would be widened with its
        // upper bits set and the sum would depend on the platform. The multiplication wraps modulo
        // 2^64, as the hash wants.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// The tables come first because the present state and the entries name their lists by number, and
// the reader must have them by then. The sum comes last because it covers everything before it.
std::string SitzungText(const Sitzung& s) {
    std::string o;
    // An estimate that only saves regrowing: 81 cell lines of about 28 bytes for each entry and
    // for the present board. A longer text still fits.
    o.reserve((s.Zurück.size() + s.Vor.size() + 1) * 81 * 28 + 256);
    o += Kennung;
    o += ' ';
    Zahl(o, Fassung);
    o += '\n';
    // The ways and paths in the order of time: the undo side from its oldest entry, the state
    // now, the redo side from its next redo.
    std::vector<Wegfolge> Wege;
    std::vector<Zugfolge> Pfade;
    for (const auto& p : s.Zurück) Wege.push_back(p.Weg), Pfade.push_back(p.Pfad);
    Wege.push_back(s.Weg), Pfade.push_back(s.Pfad);
    for (const auto& p : s.Vor) Wege.push_back(p.Weg), Pfade.push_back(p.Pfad);
    // One map serves both tables. Each call of Tafel counts from 0 again, but the keys are
    // addresses of lists that all exist at the same time, so a way and a path cannot meet under
    // one key.
    std::map<const void*, long> Nummer;
    o += Tafel("weg", Wege, Nummer);
    o += Tafel("pfad", Pfade, Nummer);
    o += "stand ";
    Zahl(o, s.Stand.chkHinweise);
    o += ' ';
    Zahl(o, s.Cursor);
    o += ' ';
    Zahl(o, s.Ziffer);
    o += ' ';
    Hex8(o, s.Farbe);
    o += ' ';
    // Sixteen characters without spaces, so the reader gets them as one word.
    for (const bool g : s.ToolbarGedrückt) o += g ? '1' : '0';
    Nr(o, NummerVon(Nummer, s.Pfad.get()));
    Nr(o, NummerVon(Nummer, s.Weg.get()));
    o += "\nstatus ";
    Text(o, s.StatusText);
    o += '\n';
    Zellen(o, s.Stand);
    o += "zurueck ";
    Zahl(o, static_cast<long>(s.Zurück.size()));
    o += '\n';
    for (const auto& p : s.Zurück) Posten(o, p, NummerVon(Nummer, p.Pfad.get()), NummerVon(Nummer, p.Weg.get()));
    o += "vor ";
    Zahl(o, static_cast<long>(s.Vor.size()));
    o += '\n';
    for (const auto& p : s.Vor) Posten(o, p, NummerVon(Nummer, p.Pfad.get()), NummerVon(Nummer, p.Weg.get()));
    // The right side is worked out completely before it is appended, so the sum is taken over o
    // without this line.
    o += "pruefsumme " + Hex16(Sitzungsprüfsumme(o)) + "\n";
    return o;
}

std::string SitzungLesen(std::string_view Text, Sitzung& Ziel, Sprache sp) {
    Leser l{Text, 0, false, sp};
    std::string_view z;
    const std::string Fremd = Wahl(sp, "die Datei ist keine von Zahlino gemerkte Sitzung",
                                   "the file is no session remembered by Zahlino");
    if (!l.Zeile(z) || Wort(z) != Kennung) return Fremd;
    int f = 0;
    if (!Ganz(Wort(z), f, 1, 1000000) || !z.empty()) return Fremd;
    // Asked before any further line is read, since another version may lay them out differently.
    if (f != Fassung)
        return Wahl(sp, "sie stammt aus einer neueren Fassung des Programms (Format ",
                    "it comes from a newer version of the program (format ") +
               std::to_string(f) + ")";

    // Everything is read into this local session; Ziel is assigned only at the very end, after the
    // sum has matched.
    Sitzung s;
    Tafeln t;
    long Züge = 0;
    if (!TafelLesen(l, "weg", t.Wege, Züge) || !TafelLesen(l, "pfad", t.Pfade, Züge)) return l.Kaputt();
    if (!l.Zeile(z) || Wort(z) != "stand") return l.Kaputt();
    if (!Ganz(Wort(z), s.Stand.chkHinweise, 0, 1) || !Ganz(Wort(z), s.Cursor, 1, 81) || !Ganz(Wort(z), s.Ziffer, 0, 9) ||
        !Farbe(Wort(z), s.Farbe))
        return l.Kaputt();
    // Tasten looks into Text itself and stays valid while z moves on. Its length is checked before
    // the loop below uses it as an index into the buttons.
    const std::string_view Tasten = Wort(z);
    if (Tasten.size() != s.ToolbarGedrückt.size() || !Verweis(Wort(z), t.Pfade, s.Pfad) ||
        !Verweis(Wort(z), t.Wege, s.Weg) || !z.empty())
        return l.Kaputt();
    for (std::size_t k = 0; k < Tasten.size(); ++k)
        if (!Schalter(Tasten.substr(k, 1), s.ToolbarGedrückt[k])) return l.Kaputt();
    if (!Textzeile(l, "status", s.StatusText) || !Zellen(l, s.Stand)) return l.Kaputt();
    if (!Seite(l, t, "zurueck", s.Zurück) || !Seite(l, t, "vor", s.Vor)) return l.Kaputt();

    // Has to be taken before the next line is read, because reading moves rest on. It is the
    // offset of the line with the sum, and so the length of the text that the sum covers.
    const std::size_t Summenanfang = static_cast<std::size_t>(l.rest.data() - Text.data());
    if (!l.Zeile(z) || Wort(z) != "pruefsumme" || z.size() != 16) return l.Kaputt();
    if (!l.rest.empty()) {
        // The surplus line has not been read, so it is counted by hand for the message to name it
        // and not the line with the sum.
        ++l.zeile;
        return l.Kaputt();
    }
    // Compared as text, so only lower-case digits match. Coming last, it catches changes that
    // still give valid values, while a line that cannot be read has already been named by its
    // number.
    if (z != Hex16(Sitzungsprüfsumme(Text.substr(0, Summenanfang))))
        return Wahl(sp, "sie ist beschädigt (die Prüfsumme stimmt nicht)", "it is damaged (the checksum does not match)");
    Ziel = std::move(s);
    return {};
}

fs::path Sitzungsdatei() {
    const char* x = std::getenv("XDG_STATE_HOME");
    fs::path Ordner;
    // A relative path is passed over in favour of HOME; it would depend on the folder the program
    // was started from.
    if (x != nullptr && *x != '\0' && fs::path(x).is_absolute()) {
        Ordner = x;
    } else {
        const char* h = std::getenv("HOME");
        // The empty path stands for no place at all: SitzungGemerkt answers false to it and
        // SitzungMerken gives a message.
        if (h == nullptr || *h == '\0') return {};
        Ordner = fs::path(h) / ".local" / "state";
    }
    return Ordner / "zahlino" / "sitzung.txt";
}

bool SitzungGemerkt(const fs::path& Datei) {
    std::error_code ec;
    // With the error code passed in, the query does not throw; a file that cannot be examined
    // counts as not there.
    return !Datei.empty() && fs::is_regular_file(Datei, ec);
}

std::string SitzungMerken(const Anwendung& a, const fs::path& Datei, Sprache sp) {
    if (Datei.empty()) return Wahl(sp, "Kein Ordner für die Sitzung: HOME ist nicht gesetzt.", "No folder for the session: HOME is not set.");
    std::error_code ec;
    fs::create_directories(Datei.parent_path(), ec);  // a failure shows in the save's message
    return DateiSpeichern(Datei, SitzungText(a.SitzungAufnehmen()), {}, nullptr, sp);
}

std::string SitzungFortsetzen(Anwendung& a, const fs::path& Datei, Sprache sp) {
    std::string Grund;
    Sitzung s;
    // Each branch that refuses puts its reason into Grund, and a single exit below builds the
    // message. An open command is turned away here with a reason; SitzungEinsetzen refuses too
    // while one runs, but only by returning false.
    if (a.BefehlOffen()) {
        Grund = Wahl(sp, "ein Befehl läuft noch", "a command is still running");
    } else if (!SitzungGemerkt(Datei)) {
        Grund = Wahl(sp, "es ist keine Sitzung gemerkt", "no session is remembered");
    } else {
        std::string Inhalt;
        // Cleared so that a value left by an earlier call is not given as the reason; if the
        // failure sets none, EIO stands in below.
        errno = 0;
        std::FILE* d = std::fopen(Datei.c_str(), "rb");
        bool ok = d != nullptr;
        if (ok) {
            char b[65536];
            std::size_t n;
            while ((n = std::fread(b, 1, sizeof b, d)) > 0 && Inhalt.size() <= GrößteDatei) Inhalt.append(b, n);
            // fread returns 0 at the end of the file and on an error alike; only ferror tells them
            // apart.
            ok = !std::ferror(d);
            std::fclose(d);
        }
        if (!ok) {
            const int e = errno != 0 ? errno : EIO;
            Grund = Wahl(sp, "die Datei lässt sich nicht lesen: ", "the file cannot be read: ") +
                    Systemgrund(std::error_code(e, std::generic_category()), sp);
        } else if (Inhalt.size() > GrößteDatei) {
            Grund = Wahl(sp, "die Datei ist zu groß für eine Sitzung", "the file is too large for a session");
        } else {
            Grund = SitzungLesen(Inhalt, s, sp);
        }
    }
    if (!Grund.empty()) {
        std::string Meldung = Einleitung(sp) + Grund + Schluss(sp);
        a.Mitteilen(Meldung);
        return Meldung;
    }
    // Reached only with an empty Grund, that is, when s was read whole and its sum matched.
    a.SitzungEinsetzen(s);
    return {};
}

// ---- the application layer's side

Sitzung Anwendung::SitzungAufnehmen() const {
    Sitzung s;
    s.Stand = form_.Aufnehmen();
    // The reader accepts only 1 to 81 here and 0 to 9 for the digit. A value outside is replaced,
    // otherwise the program would refuse the file it had written itself.
    s.Cursor = cursor_ >= 1 && cursor_ <= 81 ? cursor_ : i16{1};
    s.Ziffer = form_.Ziffer >= 0 && form_.Ziffer <= 9 ? form_.Ziffer : i16{0};
    s.Farbe = form_.Farbe;
    s.ToolbarGedrückt = form_.ToolbarGedrückt;
    s.StatusText = form_.StatusText;
    s.Zurück.reserve(verlauf_.Rückschritte());
    // Eintrag(0) is the latest entry, so counting down gives the oldest first: with three entries
    // k is 2, 1, 0. The decrement inside the condition lets the unsigned k end at 0 without
    // running below it inside the loop.
    for (std::size_t k = verlauf_.Rückschritte(); k-- > 0;) s.Zurück.push_back(verlauf_.Eintrag(k));
    s.Vor.reserve(verlauf_.Vorschritte());
    for (std::size_t k = 0; k < verlauf_.Vorschritte(); ++k) s.Vor.push_back(verlauf_.Vorschritt(k));
    // Path and way are shared pointers to constant lists, so taking the session copies no moves.
    s.Pfad = pfad_;
    s.Weg = weg_;
    return s;
}

bool Anwendung::SitzungEinsetzen(const Sitzung& s) {
    // Refused before the first assignment, so a running command finds its state unchanged.
    if (befehlstiefe_ > 0) return false;
    form_.chkHinweise = s.Stand.chkHinweise;
    form_.Zurückholen(s.Stand);
    form_.Ziffer = s.Ziffer;
    form_.Farbe = s.Farbe;
    form_.ToolbarGedrückt = s.ToolbarGedrückt;
    form_.StatusText = s.StatusText;
    form_.Meldung.clear();
    form_.KlickSperre = 0;
    // The history is replaced, not extended: the undo entries of the board that stood here before
    // are gone and cannot be mixed with those of the session.
    verlauf_.Übernehmen(s.Zurück, s.Vor);
    // From here on, whatever the session does not hold is cleared, so that no mark, overlay or
    // earlier path of the former board is left beside the new one. A new member of this kind needs
    // its reset here as well.
    vormerkung_.clear();
    cursor_ = s.Cursor;
    abgewiesen_ = 0;
    dateimeldung_.clear();
    überlagert_ = {};
    markiert_ = markiertWeitere_ = {};
    gezeigt_.reset();
    stufe_ = 0;
    pfad_ = s.Pfad;
    pfadVorher_.reset();
    erläutert_ = {};
    weg_ = s.Weg;
    wegVorher_.reset();
    gewählt_ = -1;
    // Set last, in the window's own language from sprache_; SitzungFortsetzen passes none along.
    zusatztext_ = Wahl(sprache_, "Die gemerkte Sitzung ist fortgesetzt.", "The remembered session is resumed.");
    return true;
}

}  // namespace zahlino
