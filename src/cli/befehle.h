// The commands of zahlino-cli. Each returns the exit code: 0 done, 1 a puzzle that cannot be
// read; check and rate also 3 for a puzzle with several solutions and 4 for one without. Usage
// errors are caught before, in main.cpp.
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

// What batch does for each puzzle: solve, check or rate.
enum class Stapelart : std::uint8_t { Probiersuche, Prüfen, Bewerten };
int Stapel(const std::string& Datei, unsigned Arbeiter, Stapelart Art = Stapelart::Probiersuche,
           Format Ausgabe = Format::Text);  // batch

struct Erzeugungsauftrag {
    Stufe Ziel = Stufe::Mittel;
    Symmetrie Form = Symmetrie::Keine;
    long Anzahl = 1;
    std::uint64_t Keim = 0;
    bool KeimGegeben = false;
    unsigned Arbeiter = 1;
    long Höchstzüge = zahlino::Höchstzüge;  // draws per puzzle at most (lower in a test)
};
int Generieren(const Erzeugungsauftrag& a);  // generate

}  // namespace zahlino::cli
