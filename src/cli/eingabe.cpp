#include "cli/eingabe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace zahlino::cli {

namespace {

bool RätselZeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string_view Getrimmt(std::string_view s) {
    constexpr std::string_view Leer = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(Leer);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(Leer) - a + 1);
}

// A reason on one line, whatever the text it came from.
std::string EineZeile(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

bool ZeichenketteLesen(std::string_view s, Zahlenfeld& Zahlen) {
    if (s.size() != 81) return false;
    for (char c : s)
        if (!RätselZeichen(c)) return false;
    Zahlen[0] = 0;
    for (int i = 1; i <= 81; ++i) {
        const char c = s[static_cast<std::size_t>(i - 1)];
        Zahlen[i] = c == '.' ? i16{0} : static_cast<i16>(c - '0');
    }
    return true;
}

bool StandardeingabeLesen(std::string& Inhalt) {
    Inhalt.clear();
    char Stück[1 << 16];
    for (;;) {
        const ssize_t n = ::read(0, Stück, sizeof Stück);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Inhalt.append(Stück, static_cast<std::size_t>(n));
    }
}

std::string RätselLesen(std::string_view Argument, Zahlenfeld& Zahlen) {
    if (Argument == "-") {
        std::string Inhalt;
        if (!StandardeingabeLesen(Inhalt)) return "Standardeingabe: Lesefehler.";
        if (ZeichenketteLesen(Getrimmt(Inhalt), Zahlen)) return {};
        const std::string Grund = RätselDateiLesen(std::string_view(Inhalt), Zahlen);
        return Grund.empty() ? Grund : EineZeile("Standardeingabe: " + Grund);
    }
    const std::filesystem::path Pfad{std::string(Argument)};
    std::error_code ec;
    if (!Argument.empty() && std::filesystem::exists(Pfad, ec))
        return EineZeile(RätselDateiLesen(Pfad, Zahlen));
    if (Argument.size() == 81) {
        if (ZeichenketteLesen(Argument, Zahlen)) return {};
        for (std::size_t k = 0; k < Argument.size(); ++k)
            if (!RätselZeichen(Argument[k]))
                return "Rätsel aus 81 Zeichen: Zeichen " + std::to_string(k + 1) +
                       " ist weder Ziffer noch Punkt.";
    }
    return "Datei " + std::string(Argument) +
           " nicht gefunden (und keine Zeichenkette aus 81 Zeichen).";
}

const char* RätselInZeile(const char* Anfang, const char* Ende) {
    const char* p = Anfang;
    while (p < Ende) {
        while (p < Ende && !RätselZeichen(*p)) ++p;
        const char* Lauf = p;
        while (p < Ende && RätselZeichen(*p)) ++p;
        if (p - Lauf == 81) return Lauf;
    }
    return nullptr;
}

}  // namespace zahlino::cli
