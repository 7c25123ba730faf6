// What the explanation window shows, as values of the application layer: the whole sentence of
// the latest step, hint or logical move in both languages with the legend of its overlay, and the
// way since the puzzle began (every step of the 19 rules and every logical move made on it).
// The application layer keeps them beside the overlay (view/anwendung.h); the shell only draws
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logik/zug.h"
#include "model/brett.h"
#include "model/fund.h"
#include "model/sprache.h"

namespace zahlino {

// One move of the way: a step of the 19 rules that placed or struck, or a logical step.
struct Wegschritt {
    bool Logisch = false;
    Schritt Regelschritt;  // when not Logisch
    logik::Zug Zug;        // when Logisch
    bool operator==(const Wegschritt&) const = default;
};

// The way since the puzzle began, in order. Never changed once made: a new move makes a new
// one, so the undo entries that hold the same way share it. Null for no move.
using Wegfolge = std::shared_ptr<const std::vector<Wegschritt>>;

// The line of a move in the list: the rule by its name with its target ("Regel 5 (versteckter
// Einer in einer Zeile): Zeile 3, Spalte 9"), a logical move by its technique and rating
// ("X-Wing (3,2)").
std::string Wegzeile(const Wegschritt& w, Sprache s = Sprache::Deutsch);

// The colours the overlay draws in, by what they stand for.
enum class Legendenfarbe : std::uint8_t {
    Einheit,  // the unit(s) the rule looked at
    Zweit,    // the line or box a locked candidate points into, an X-Wing's cover lines
    Muster,   // the cells of the pattern
    Ziel,     // the target, and the digits struck there
    Hinweis,  // the orange of a hint's cells
    Flosse,   // a fish's fins
    Kette,    // a chain's nodes and links
    FarbeA,   // colouring's first colour, a forcing chain's node taken as true
    FarbeB,   // colouring's second colour, a forcing chain's node taken as false
    Setzung,  // a digit the move places
    Menge1,   // the sets of a pattern of several, in turn
    Menge2,
    Menge3,
    Menge4,
    Zweig     // the arrows of a forcing chain's branches (the first branch's colour)
};
// How the legend shows the colour: as a patch, or as the line or mark the board draws in it.
enum class Legendenzeichen : std::uint8_t { Farbfeld, Linie, Strichlinie, Punktlinie, Ring, Scheibe, Kasten };
struct Legendeneintrag {
    Legendenfarbe Farbe = Legendenfarbe::Einheit;
    std::string Text;
    Legendenzeichen Zeichen = Legendenzeichen::Farbfeld;
    bool operator==(const Legendeneintrag&) const = default;
};

// The sentence of the overlay: the whole sentence in German and in English, the legend of what
// the board draws for it (in the window's language), and, when the 19 rules found nothing but
// the logical engine finds a move, the offer of a logical step.
struct Erläuterung {
    bool aktiv = false;  // false: no sentence
    std::string Deutsch;
    std::string Englisch;
    std::vector<Legendeneintrag> Legende;
    std::string Angebot;  // "Keine Regel greift – ein logischer Schritt hilft weiter: …", or ""
    bool operator==(const Erläuterung&) const = default;
};

// The legend of a rule's step or hint, as the overlay draws it (shell/brettauflage.cpp).
std::vector<Legendeneintrag> Regellegende(const Schritt& s, Sprache sp = Sprache::Deutsch);
// The legend of a logical move as the board draws it (shell/brettauflage.cpp), an entry for each
// colour and kind of line it uses: its units (a fish's base and cover lines), its pattern's cells
// (a wing's pivot and pincers), fins, sets, colours, the chain's nodes, groups and each kind of
// link it has, the cells it acts on with its placements, and a hint's orange.
std::vector<Legendeneintrag> Zuglegende(const logik::Zug& z, bool Hinweis, Sprache sp = Sprache::Deutsch);

// The offer when no rule fires: the easiest logical move of the board, by its technique and
// rating; "" when the logical engine refuses the board or finds nothing.
std::string LogischesAngebot(const Brett& b, Sprache sp = Sprache::Deutsch);

}  // namespace zahlino
