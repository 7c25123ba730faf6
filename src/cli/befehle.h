// The commands of zahlino-cli. Each returns the exit code: 0 done, 1 a puzzle that cannot be
// read; check, rate, explain and grade also 3 for a puzzle with several solutions and 4 for one
// without, explain and grade 1 when the logical path stops short of the solution. Usage errors
// are caught before, in main.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "cli/ausgabe.h"
#include "solver/bewertung.h"
#include "solver/erzeuger.h"

namespace zahlino::cli {

inline constexpr int Erfolg = 0;
inline constexpr int Unlesbar = 1;
inline constexpr int Falsch = 2;

// Writes "zahlino-cli: <reason>" as one line to stderr, control characters escaped, and returns
// Code.
int Fehler(int Code, const std::string& Grund);

int Schritte(const std::string& Rätsel, bool Hinweis, long Anzahl);  // step
int Schrittfolge(const std::string& Rätsel);                         // trace
int Probiersuche(const std::string& Rätsel, bool Hübsch, Format Art = Format::Text);  // solve
int Prüfen(const std::string& Rätsel, Format Art = Format::Text);              // check
int Bewerten(const std::string& Rätsel, Format Art = Format::Text);            // rate
int Speichern(const std::string& Rätsel, const std::string& Datei);  // save
int Erklären(const std::string& Rätsel, Format Art = Format::Text);   // explain
int Einstufen(const std::string& Rätsel, Format Art = Format::Text);  // grade

// What batch does for each puzzle: solve, check, rate or grade.
enum class Stapelart : std::uint8_t { Probiersuche, Prüfen, Bewerten, Einstufen };
int Stapel(const std::string& Datei, unsigned Arbeiter, Stapelart Art = Stapelart::Probiersuche,
           Format Ausgabe = Format::Text);  // batch

struct Erzeugungsauftrag {
    Stufe Ziel = Stufe::Mittel;
    // With Band: a rating on the common scale from Von to Bis tenths in place of the level.
    bool Band = false;
    int Von = 0, Bis = 0;
    Symmetrie Form = Symmetrie::Keine;
    long Anzahl = 1;
    std::uint64_t Keim = 0;
    bool KeimGegeben = false;
    unsigned Arbeiter = 1;
    long Höchstzüge = zahlino::Höchstzüge;  // draws per puzzle at most (lower in a test)
};
int Generieren(const Erzeugungsauftrag& a);  // generate

}  // namespace zahlino::cli
