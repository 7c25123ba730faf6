// placeholder, replaced by the puzzle file reader and writer
#include "files/puzzledatei.h"
namespace zahlino {
std::string ZahlenLesen(std::istream&, Zahlenfeld&) { return "nicht gebaut"; }
std::string ZahlenLesen(std::string_view, Zahlenfeld&) { return "nicht gebaut"; }
std::string ZahlenLesen(const std::filesystem::path&, Zahlenfeld&) { return "nicht gebaut"; }
std::string DateiText(const Formular&) { return {}; }
std::vector<std::string> DatDateien(const std::filesystem::path&) { return {}; }
}
