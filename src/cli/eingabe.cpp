#include "cli/eingabe.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "cli/zeilenleser.h"
#include "files/systemfehler.h"
#include "model/ziffern.h"

namespace zahlino::cli {

namespace {

std::string_view Getrimmt(std::string_view s) {
    constexpr std::string_view Leer = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(Leer);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(Leer) - a + 1);
}

// A reason of the readers as it follows "Standardeingabe: ", in lower case as after
// "Datei „name“: ": the readers of a text give it as a sentence.
std::string Kleinanfang(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

constexpr std::string_view Trennzeichen = " ,\t\n\v\f\r";  // of the whole numbers

// Whether the bytes read so far decide the puzzle as a puzzle line: after blanks and line ends
// they begin with 81 cell characters, then blanks or tabs and a line end, all in the first MiB;
// and the whole numbers refuse the 81 characters as their first number, whatever follows
// (only a run of digits alone could be one, "000…0" or up to 32767). Then the puzzle text
// reader (files/raetseltext.h) takes this line, the first one of the text with a run of 81
// cell characters, and nothing after it can change that; so does the string reader when
// nothing else follows. It looks at each byte once over all the reads.
class Zeilenprobe {
public:
    bool Fertig(std::string_view t) {
        if (Nein) return false;
        if (Anfang == std::string_view::npos) {
            Pos = t.find_first_not_of(" \t\r\n\v\f", Pos);
            if (Pos == std::string_view::npos) {
                Pos = t.size();
                return false;
            }
            Anfang = Pos;
        }
        if (Pos < Anfang + 81) {  // the 81 cell characters
            const std::size_t Bis = std::min(t.size(), Anfang + 81);
            Pos = static_cast<std::size_t>(Zellzeichenende(t.data() + Pos, t.data() + Bis) - t.data());
            if (Pos < Bis) return Nicht();
            if (Pos < Anfang + 81) return false;
        }
        while (Pos < t.size() && (t[Pos] == ' ' || t[Pos] == '\t' || t[Pos] == '\v' || t[Pos] == '\f')) ++Pos;
        if (Pos == t.size()) return false;
        if ((t[Pos] != '\n' && t[Pos] != '\r') || Pos >= MaxDateigröße) return Nicht();
        std::string Probe(t.substr(Anfang, 81));
        for (int k = 1; k < 81; ++k) Probe += " 0";
        Zahlenfeld Zahlen{};
        if (ZahlenLesen(std::string_view(Probe), Zahlen).empty()) return Nicht();
        return true;
    }

private:
    bool Nicht() {
        Nein = true;
        return false;
    }
    std::size_t Pos = 0, Anfang = std::string_view::npos;
    bool Nein = false;  // what came can no longer be such a line
};

// Whether the bytes read so far decide the puzzle as whole numbers: the bytes up to the last
// separator hold 81 good ones, and no byte after them can change it. The numbers are read
// again only when a number has ended since the last time.
class Zahlenprobe {
public:
    bool Fertig(std::string_view t, std::size_t Neu) {
        const std::size_t s = t.substr(Neu).find_last_of(Trennzeichen);
        if (s == std::string_view::npos) return false;
        const std::size_t Ende = Neu + s + 1;
        const bool Zahl = t.find_first_not_of(Trennzeichen, Geprüft) < Ende;
        Geprüft = Ende;
        Zahlenfeld z{};
        return Zahl && ZahlenLesen(t.substr(0, Ende), z).empty();
    }

private:
    std::size_t Geprüft = 0;  // the bytes the numbers were read from last
};

}  // namespace

bool ZeichenketteLesen(std::string_view s, Zahlenfeld& Zahlen) {
    if (s.size() != 81 || Zellzeichenende(s.data(), s.data() + 81) != s.data() + 81) return false;
    Zahlen = AlsZahlen(ZiffernAus(s.data()));
    return true;
}

std::string EingabeLesen(const Lesequelle& Quelle, std::string& Inhalt, bool& Ganz) {
    Inhalt.clear();
    Ganz = false;
    Zahlenprobe Zahlen;
    Zeilenprobe Zeile;
    char Stück[1 << 16];
    while (Inhalt.size() < StandardeingabeGrenze) {
        const std::ptrdiff_t n = Quelle(Stück, std::min(sizeof Stück, StandardeingabeGrenze - Inhalt.size()));
        if (n == 0) {
            Ganz = true;
            break;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            return "Standardeingabe: Lesefehler: " + Systemgrund(std::error_code(errno, std::generic_category())) + ".";
        }
        const std::size_t Neu = Inhalt.size();
        Inhalt.append(Stück, static_cast<std::size_t>(n));
        // The puzzle may be complete before the end of the input.
        if (Zahlen.Fertig(Inhalt, Neu) || Zeile.Fertig(Inhalt)) break;
    }
    return {};
}

std::string StandardeingabeLesen(std::string& Inhalt, bool& Ganz) {
    return EingabeLesen([](char* p, std::size_t n) -> std::ptrdiff_t { return ::read(0, p, n); }, Inhalt, Ganz);
}

std::string EingabeAuswerten(std::string_view Inhalt, bool Ganz, Zahlenfeld& Zahlen) {
    if (Ganz && ZeichenketteLesen(Getrimmt(Inhalt), Zahlen)) return {};
    // A part of the input is read exactly as the file reader reads a larger file: it looks at no
    // more than this part.
    const std::string Grund = RätselDateiLesen(Inhalt, Zahlen);
    return Grund.empty() ? Grund : "Standardeingabe: " + Kleinanfang(Grund);
}

std::string RätselLesen(std::string_view Argument, Zahlenfeld& Zahlen) {
    if (Argument == "-") {
        std::string Inhalt;
        bool Ganz = false;
        if (std::string Grund = StandardeingabeLesen(Inhalt, Ganz); !Grund.empty()) return Grund;
        return EingabeAuswerten(Inhalt, Ganz, Zahlen);
    }
    const std::filesystem::path Pfad{std::string(Argument)};
    std::error_code ec;
    if (!Argument.empty() && std::filesystem::exists(Pfad, ec))
        return RätselDateiLesen(Pfad, Zahlen);
    if (Argument.size() == 81 && ZeichenketteLesen(Argument, Zahlen)) return {};
    // A path that cannot even be looked at (a loop of links, no permission on a folder) says why.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return "Datei " + DateinameFürMeldung(Pfad) + " lässt sich nicht öffnen: " + Systemgrund(ec) + ".";
    if (Argument.size() == 81) {
        for (std::size_t k = 0; k < Argument.size(); ++k)
            if (!IstZellzeichen(Argument[k]))
                return "Rätsel aus 81 Zeichen: Zeichen " + std::to_string(k + 1) +
                       " ist weder eine Ziffer noch . * oder _.";
    }
    return "Datei " + std::string(Argument) +
           " nicht gefunden (und keine Zeichenkette aus 81 Zeichen).";
}

}  // namespace zahlino::cli
