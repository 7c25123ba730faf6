// A desktop for the core tests: it records what the core asks of it, and lets a test decide what
// the pending events do and which popup item the user picks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/formular.h"

namespace zahlino::test {

struct FakePlattform : Plattform {
    int Pieps = 0;
    int Ereignisrunden = 0;
    std::vector<i16> SofortGezeichnet;     // cells repainted at once, in order
    std::vector<PopupMenü> Popups;         // the menu as it was shown, per popup
    PopupWahl Wahl;                        // what the user picks in the next popup
    std::function<void()> Ereignisse;      // what the pending events do, if anything
    std::vector<std::string> Adressen;

    void Piep() override { ++Pieps; }
    void EreignisseVerarbeiten() override {
        ++Ereignisrunden;
        if (Ereignisse) Ereignisse();
    }
    void ZelleSofortZeichnen(i16 Index) override { SofortGezeichnet.push_back(Index); }
    PopupWahl PopupZeigen(const PopupMenü& m) override {
        Popups.push_back(m);
        return Wahl;
    }
    void AdresseÖffnen(const std::string& a) override { Adressen.push_back(a); }
};

// Writes an 81-character puzzle ('0' or '.' for empty) into the captions and runs the form's
// start-up (Ziffer 1, Farbe cmdGrau).
inline void Aufstellen(Formular& f, const std::string& Rätsel) {
    for (int i = 1; i <= 81; ++i) {
        const char c = Rätsel[i - 1];
        f.lblFeld[i].Caption = (c >= '1' && c <= '9') ? std::u16string(1, static_cast<char16_t>(c)) : u"";
    }
    f.Form_Load();
}

// The board as 81 characters, '0' for every empty cell.
inline std::string Brett(const Formular& f) {
    std::string s(81, '0');
    for (int i = 1; i <= 81; ++i) s[i - 1] = static_cast<char>('0' + ZifferVon(f.lblFeld[i].Caption));
    return s;
}

}  // namespace zahlino::test
