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

}  // namespace

bool ZeichenketteLesen(std::string_view s, Zahlenfeld& Zahlen) {
    if (s.size() != 81 || Zellzeichenende(s.data(), s.data() + 81) != s.data() + 81) return false;
    Zahlen = AlsZahlen(ZiffernAus(s.data()));
    return true;
}

std::string StandardeingabeLesen(std::string& Inhalt, bool& Ganz) {
    // The byte order mark, the MiB and the byte after it: all that the readers ever look at.
    constexpr std::size_t Höchstens = MaxDateigröße + 4;
    Inhalt.clear();
    Ganz = false;
    char Stück[1 << 16];
    while (Inhalt.size() < Höchstens) {
        const ssize_t n = ::read(0, Stück, std::min(sizeof Stück, Höchstens - Inhalt.size()));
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
    }
    return {};
}

std::string RätselLesen(std::string_view Argument, Zahlenfeld& Zahlen) {
    if (Argument == "-") {
        std::string Inhalt;
        bool Ganz = false;
        if (std::string Grund = StandardeingabeLesen(Inhalt, Ganz); !Grund.empty()) return Grund;
        if (Ganz && ZeichenketteLesen(Getrimmt(Inhalt), Zahlen)) return {};
        // A part of the input is read exactly as the file reader reads a larger file: it looks
        // at no more than this part.
        const std::string Grund = RätselDateiLesen(std::string_view(Inhalt), Zahlen);
        return Grund.empty() ? Grund : "Standardeingabe: " + Grund;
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
