// The language of the sentences the core composes for the user: the step's explanation, the
// messages of the window's commands, of the puzzle menu and of loading, saving and pasting.
// German is the program's own language and the default everywhere; the window asks for English
// when its interface is English. The command-line tool always speaks German.
#pragma once

#include <cstdint>

namespace zahlino {

enum class Sprache : std::uint8_t { Deutsch, Englisch };

// One of a fixed pair of texts: the German one, or the English one in English.
constexpr const char* Wahl(Sprache s, const char* Deutsch, const char* Englisch) {
    return s == Sprache::Englisch ? Englisch : Deutsch;
}

}  // namespace zahlino
