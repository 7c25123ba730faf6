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

// Whether the bytes read so far decide the puzzle as a puzzle line: after blanks and line ends
// they begin with 81 cell characters, then blanks or tabs and a line end, all in the first MiB;
// and the whole numbers refuse the 81 characters as their first number, whatever follows
// (only a run of digits alone could be one, "000…0" or up to 32767). Then the puzzle text
// reader (files/raetseltext.h) takes this line, the first one of the text with a run of 81
// cell characters, and nothing after it can change that; so does the string reader when
// nothing else follows.
bool RätselzeileFertig(std::string_view t) {
    const std::size_t a = t.find_first_not_of(" \t\r\n\v\f");
    if (a == std::string_view::npos || t.size() - a < 82) return false;
    const char* z = t.data() + a;
    if (Zellzeichenende(z, z + 81) != z + 81) return false;
    std::size_t e = a + 81;
    while (e < t.size() && (t[e] == ' ' || t[e] == '\t' || t[e] == '\v' || t[e] == '\f')) ++e;
    if (e == t.size() || (t[e] != '\n' && t[e] != '\r') || e >= MaxDateigröße) return false;
    std::string Probe(z, 81);
    for (int k = 1; k < 81; ++k) Probe += " 0";
    Zahlenfeld Zahlen{};
    return !ZahlenLesen(std::string_view(Probe), Zahlen).empty();
}

}  // namespace

bool ZeichenketteLesen(std::string_view s, Zahlenfeld& Zahlen) {
    if (s.size() != 81 || Zellzeichenende(s.data(), s.data() + 81) != s.data() + 81) return false;
    Zahlen = AlsZahlen(ZiffernAus(s.data()));
    return true;
}

std::string EingabeLesen(const Lesequelle& Quelle, std::string& Inhalt, bool& Ganz) {
    Inhalt.clear();
    Ganz = false;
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
        Inhalt.append(Stück, static_cast<std::size_t>(n));
        // The puzzle may be complete before the end of the input: when the bytes up to the last
        // separator that came hold 81 good whole numbers, no byte after them can change it.
        const std::size_t Ende = Inhalt.find_last_of(" ,\t\n\v\f\r");
        Zahlenfeld z{};
        if (Ende != std::string::npos && ZahlenLesen(std::string_view(Inhalt).substr(0, Ende + 1), z).empty())
            break;
        if (RätselzeileFertig(Inhalt)) break;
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
