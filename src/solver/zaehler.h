// The counter of the complete solver in its instruction-set copies: the baseline of the machine
// and, on x86-64 with GCC or Clang, AVX2 and AVX-512. LösungenSuchen and Zählen use the widest one
// the processor has; the functions here pick a copy by name, so that the tests can hold each of
// them against the others.
#pragma once

#include <cstdint>

namespace zahlino::zähler {

enum class Befehlssatz : std::uint8_t { Schlicht, Avx2, Avx512 };

// Built into this program and supported by the processor it runs on.
bool Vorhanden(Befehlssatz b);

// The widest copy that is Vorhanden; the one the solver uses.
Befehlssatz Bester();

// The number of solutions of 81 digits (cell 1 first, 1..9 a given, anything else empty) up to
// Grenze (at least 1), counted by copy b, which must be Vorhanden. When Lösung is not nullptr and
// there is a solution, the first one found goes there (81 digits); which one that is when there
// are several is the copy's own affair.
int Zählen(Befehlssatz b, const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung);

// The same by the widest copy.
int Zählen(const std::uint8_t* Rätsel, int Grenze, std::uint8_t* Lösung);

}  // namespace zahlino::zähler
