// The puzzle file: reading the numbers, writing the 81 lines, listing the "*.dat" files.
// The reader faces files from anywhere, so it looks at every byte as untrusted: it reads at
// most MaxDateigröße bytes, never indexes by a value it read, and fills the caller's numbers
// only when all 81 are good.
#include "files/puzzledatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "files/raetseltext.h"
#include "files/systemfehler.h"

namespace zahlino {

namespace fs = std::filesystem;

namespace {

bool IstTrenner(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == ',';
}

// A token for a message: printable ASCII as it is, every other byte as '?', cut after 16.
std::string Zeigbar(std::string_view t) {
    constexpr std::size_t Höchstens = 16;
    std::string s;
    for (std::size_t k = 0; k < t.size() && k < Höchstens; ++k) {
        const auto c = static_cast<unsigned char>(t[k]);
        s += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    if (t.size() > Höchstens) s += "…";
    return s;
}

enum class Zahlart { Gut, KeineZahl, AußerhalbBereich };

Zahlart ZahlLesen(std::string_view t, i16& Wert) {
    std::size_t k = 0;
    bool negativ = false;
    if (t[0] == '+' || t[0] == '-') {
        negativ = t[0] == '-';
        k = 1;
    }
    if (k == t.size()) return Zahlart::KeineZahl;
    long v = 0;
    for (; k < t.size(); ++k) {
        const char c = t[k];
        if (c < '0' || c > '9') return Zahlart::KeineZahl;
        if (v <= 32768) v = v * 10 + (c - '0');  // stays far from overflow; above is out of range anyway
    }
    if (negativ ? v > 32768 : v > 32767) return Zahlart::AußerhalbBereich;
    Wert = static_cast<i16>(negativ ? -v : v);
    return Zahlart::Gut;
}

const std::string ZuGroß = "zu groß für eine Rätseldatei (mehr als 1 MiB)";

// The reader proper. Returns "" or the reason, as a phrase starting in lower case.
std::string TextLesen(std::string_view Text, Zahlenfeld& Zahlen) {
    if (Text.size() > MaxDateigröße) return ZuGroß;
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);

    Zahlenfeld z{};
    int n = 0;
    long Zeile = 1;
    std::size_t i = 0;
    const std::size_t Ende = Text.size();
    while (n < 81) {
        while (i < Ende && IstTrenner(Text[i])) {
            if (Text[i] == '\n' || (Text[i] == '\r' && (i + 1 == Ende || Text[i + 1] != '\n'))) ++Zeile;
            ++i;
        }
        if (i == Ende) break;
        const std::size_t Anfang = i;
        while (i < Ende && !IstTrenner(Text[i])) ++i;
        const std::string_view t = Text.substr(Anfang, i - Anfang);
        i16 Wert = 0;
        switch (ZahlLesen(t, Wert)) {
            case Zahlart::Gut:
                break;
            case Zahlart::KeineZahl:
                return "in Zeile " + std::to_string(Zeile) + " steht „" + Zeigbar(t) +
                       "“, das ist keine ganze Zahl";
            case Zahlart::AußerhalbBereich:
                return "in Zeile " + std::to_string(Zeile) + " steht " + Zeigbar(t) +
                       ", das liegt außerhalb von -32768 bis 32767";
        }
        z[++n] = Wert;
    }
    if (n < 81) return "zu wenige Zahlen (" + std::to_string(n) + " statt 81)";
    Zahlen = z;
    return {};
}

// "phrase" -> "Phrase." for a message that stands alone.
std::string Satz(std::string Phrase) {
    if (Phrase.empty()) return Phrase;
    if (Phrase[0] >= 'a' && Phrase[0] <= 'z') Phrase[0] = static_cast<char>(Phrase[0] - 'a' + 'A');
    return Phrase + ".";
}

struct DateiSchließen {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string DateinameFürMeldung(const fs::path& Datei) {
    std::string s = Datei.filename().string();
    if (s.empty()) s = Datei.string();
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return "„" + s + "“";
}

std::string ZahlenLesen(std::string_view Text, Zahlenfeld& Zahlen) { return Satz(TextLesen(Text, Zahlen)); }

std::string ZahlenLesen(std::istream& ein, Zahlenfeld& Zahlen) {
    std::string Inhalt;
    char Stück[8192];
    while (Inhalt.size() <= MaxDateigröße) {
        ein.read(Stück, sizeof Stück);
        const auto gelesen = static_cast<std::size_t>(ein.gcount());
        Inhalt.append(Stück, gelesen);
        if (gelesen < sizeof Stück) break;
    }
    if (ein.bad()) return "Lesefehler.";
    return Satz(TextLesen(Inhalt, Zahlen));
}

std::string DateiLesen(const fs::path& Datei, std::string& Inhalt, std::size_t Grenze, bool NurGewöhnlich) {
    const std::string Name = DateinameFürMeldung(Datei);
    std::error_code ec;
    const fs::file_status st = fs::status(Datei, ec);
    if (st.type() == fs::file_type::not_found) return "Datei " + Name + " nicht gefunden.";
    if (ec) return "Datei " + Name + " lässt sich nicht öffnen: " + Systemgrund(ec) + ".";
    if (fs::is_directory(st)) return Name + " ist ein Verzeichnis, keine Datei.";
    // A device or a pipe could block or never end.
    if (NurGewöhnlich && !fs::is_regular_file(st)) return Name + " ist keine gewöhnliche Datei.";
    if (fs::is_regular_file(st)) {
        const auto Größe = fs::file_size(Datei, ec);
        if (!ec && Größe > Grenze) return "Datei " + Name + ": " + ZuGroß + ".";
    }

    errno = 0;
    std::unique_ptr<std::FILE, DateiSchließen> f(std::fopen(Datei.c_str(), "rb"));
    if (!f) {
        const std::error_code grund(errno != 0 ? errno : EIO, std::generic_category());
        return "Datei " + Name + " lässt sich nicht öffnen: " + Systemgrund(grund) + ".";
    }
    // Reads one byte past the limit, so that a file that grew since its size was asked is
    // still recognised as too large.
    Inhalt.clear();
    char Stück[1 << 16];
    for (;;) {
        const std::size_t Rest = Grenze - Inhalt.size();  // Inhalt never grows past Grenze + 1
        const std::size_t n = std::fread(Stück, 1, Rest < sizeof Stück ? Rest + 1 : sizeof Stück, f.get());
        Inhalt.append(Stück, n);
        if (n == 0 || Inhalt.size() > Grenze) break;
    }
    if (std::ferror(f.get())) return "Datei " + Name + ": Lesefehler.";
    if (Inhalt.size() > Grenze) return "Datei " + Name + ": " + ZuGroß + ".";
    return {};
}

std::string ZahlenLesen(const fs::path& Datei, Zahlenfeld& Zahlen) {
    std::string Inhalt;
    if (std::string Grund = DateiLesen(Datei, Inhalt, MaxDateigröße, true); !Grund.empty()) return Grund;
    const std::string Grund = TextLesen(Inhalt, Zahlen);
    if (!Grund.empty()) return "Datei " + DateinameFürMeldung(Datei) + ": " + Grund + ".";
    return {};
}

std::string RätselDateiLesen(std::string_view Inhalt, Zahlenfeld& Zahlen) {
    const std::string Grund = ZahlenLesen(Inhalt, Zahlen);
    if (Grund.empty() || Inhalt.size() > MaxDateigröße) return Grund;
    return RätselTextLesen(Inhalt, Zahlen).empty() ? std::string() : Grund;
}

std::string RätselDateiLesen(const fs::path& Datei, Zahlenfeld& Zahlen) {
    std::string Inhalt;
    if (std::string Grund = DateiLesen(Datei, Inhalt, MaxDateigröße, true); !Grund.empty()) return Grund;
    const std::string Grund = TextLesen(Inhalt, Zahlen);
    if (Grund.empty() || RätselTextLesen(Inhalt, Zahlen).empty()) return {};
    return "Datei " + DateinameFürMeldung(Datei) + ": " + Grund + ".";
}

std::string DateiText(const Formular& f) {
    std::string s;
    s.reserve(81 * 5);
    for (int i = 1; i <= 81; ++i) {
        const int d = f.lblFeld(i).Caption.ZifferWert();
        if (d != 0) {
            s += static_cast<char>('0' + d);
            s += "\r\n";
        } else {
            s += " 0 \r\n";
        }
    }
    return s;
}

std::vector<std::string> DatDateien(const fs::path& Verzeichnis) {
    std::vector<std::string> Namen;
    std::error_code ec;
    fs::directory_iterator it(Verzeichnis.empty() ? fs::path(".") : Verzeichnis, ec);
    if (ec) return Namen;
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;  // follows symlinks; broken ones are skipped
        std::string Name = it->path().filename().string();
        if (Name.size() < 4) continue;
        std::string Endung = Name.substr(Name.size() - 4);
        std::transform(Endung.begin(), Endung.end(), Endung.begin(), klein);
        if (Endung == ".dat") Namen.push_back(std::move(Name));
    }
    std::sort(Namen.begin(), Namen.end(), [&](const std::string& a, const std::string& b) {
        const bool kleiner = std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        if (kleiner) return true;
        const bool größer = std::lexicographical_compare(
            b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        return !größer && a < b;
    });
    return Namen;
}

}  // namespace zahlino
