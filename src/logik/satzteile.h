// The pieces the sentences of the logical engine are made of, shared by the sentence files of
// the technique families (logik/satz*.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logik/zug.h"
#include "model/sprache.h"

namespace zahlino::logik::satzteile {

std::string Zahl(int n);
std::string Aufzählung(const std::vector<std::string>& Teile, Sprache sp);
std::string Ziffern(Maske m, Sprache sp);
std::string Nummern(const std::vector<int>& n, Sprache sp);
std::string Felder(const std::vector<std::uint8_t>& f, Sprache sp);
std::string FelderIn(const std::vector<std::uint8_t>& f, int u, Sprache sp);
std::string Einheiten(const std::vector<std::uint8_t>& e, std::size_t von, std::size_t bis, Sprache sp);

}  // namespace zahlino::logik::satzteile

namespace zahlino::logik {

// Why a move of a family holds (the part after "weil"), or nothing for a move of another
// family: one-digit patterns and wings (logik/satz_muster.cpp), sets and uniqueness
// (logik/satz_mengen.cpp), chains over several digits and forcing chains (logik/satz_ketten.cpp).
std::optional<std::string> SatzMuster(const Zug& z, Sprache sp);
std::optional<std::string> SatzMengen(const Zug& z, Sprache sp);
std::optional<std::string> SatzKetten(const Zug& z, Sprache sp);

}  // namespace zahlino::logik
