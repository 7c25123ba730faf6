// The puzzle file: 81 whole numbers in cell order (0 for an empty cell), separated by blanks,
// commas or line ends; written as 81 lines ending in CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/formular.h"

namespace zahlino {

using Zahlenfeld = std::array<i16, 82>;  // 1..81

// Reads the first 81 whole numbers. Returns "" on success, otherwise a German message; on
// failure Zahlen is left unspecified and nothing else is touched.
std::string ZahlenLesen(std::istream& ein, Zahlenfeld& Zahlen);
std::string ZahlenLesen(std::string_view Text, Zahlenfeld& Zahlen);
std::string ZahlenLesen(const std::filesystem::path& Datei, Zahlenfeld& Zahlen);

// The file text of the board: per cell its one-character caption, or " 0 ", and CR LF.
std::string DateiText(const Formular& f);

// Names of the "*.dat" entries of a directory (empty path: the working directory), sorted.
std::vector<std::string> DatDateien(const std::filesystem::path& Verzeichnis);

}  // namespace zahlino
