// The program's only settings: the two web pages that the About box links to.
#pragma once

namespace zahlino::einstellungen {

// The maker's page of free thinking and puzzle games (link under "Kostenlose Denk- und Knobelspiele").
inline constexpr const char* SpieleSeite = "https://zahlino.example.org/spiele/";
// The maker's page of free tools (link under "Kostenlose Tools").
inline constexpr const char* ToolsSeite = "https://zahlino.example.org/tools/";

}  // namespace zahlino::einstellungen
