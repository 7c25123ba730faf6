// Small helpers for tests that set up a board by its captions.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/formular.h"

namespace brett {

// Writes an 81-character grid ('1'-'9' digits, anything else empty) into the captions.
inline void Setze(zahlino::Formular& f, std::string_view g) {
    for (int i = 1; i <= 81; ++i) {
        const char c = g[i - 1];
        f.lblFeld[i].Caption = (c >= '1' && c <= '9') ? std::u16string(1, char16_t(c)) : std::u16string();
    }
}

// The grid as 81 characters, '0' for empty.
inline std::string Gitter(const zahlino::Formular& f) {
    std::string s(81, '0');
    for (int i = 1; i <= 81; ++i) s[i - 1] = static_cast<char>('0' + zahlino::ZifferVon(f.lblFeld[i].Caption));
    return s;
}

// The lines of a file in the test data folder; for each line its first 81 characters.
inline std::vector<std::string> Daten(const std::string& name) {
    std::ifstream ein(std::string(ZAHLINO_TESTDATA) + "/" + name);
    std::vector<std::string> v;
    for (std::string z; std::getline(ein, z);)
        if (z.size() >= 81) v.push_back(z.substr(0, 81));
    return v;
}

}  // namespace brett
