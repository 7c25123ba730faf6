// File names: the "*.dat" names of a folder, as the panels list them, and a name as the
// messages of load and save show it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/sprache.h"

namespace zahlino {

// Names of the "*.dat" entries of a directory (empty path: the working directory), sorted.
// Listed are regular files and symlinks to regular files whose name ends in ".dat" in any
// letter case ("A.DAT" too). The order is by name ignoring ASCII letter case, ties broken
// byte by byte. A directory that cannot be read gives an empty list.
std::vector<std::string> DatDateien(const std::filesystem::path& Verzeichnis);

// A text quoted for a message: „text“ (“text” in English), control characters shown as '?'.
std::string FürMeldungZitiert(std::string Text, Sprache s = Sprache::Deutsch);

// The quoted file name as it appears in messages: „name“ (“name” in English), control
// characters shown as '?'.
std::string DateinameFürMeldung(const std::filesystem::path& Datei, Sprache s = Sprache::Deutsch);

}  // namespace zahlino
