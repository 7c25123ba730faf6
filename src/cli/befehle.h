// The commands of zahlino-cli. Each returns the exit code: 0 done, 1 a puzzle that cannot be
// read. Usage errors are caught before, in main.cpp.
#pragma once

#include <string>

namespace zahlino::cli {

inline constexpr int Erfolg = 0;
inline constexpr int Unlesbar = 1;
inline constexpr int Falsch = 2;

// Writes "zahlino-cli: <reason>" as one line to stderr and returns Code.
int Fehler(int Code, const std::string& Grund);

int Schritte(const std::string& Rätsel, bool Hinweis, long Anzahl);  // step
int Verlauf(const std::string& Rätsel);                              // trace
int Lösen(const std::string& Rätsel, bool Hübsch);                   // solve
int Stapel(const std::string& Datei, unsigned Arbeiter);             // batch

}  // namespace zahlino::cli
