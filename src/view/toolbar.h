// The 15 buttons of Toolbar1, as the window builds them and as its ButtonClick handler reads
// them. Position 1..15; element 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zahlino {

enum class Knopfart : std::uint8_t {
    Trenner,    // separator: no picture, raises no click
    Knopf,      // push button
    Gesperrt,   // push button that the user can never click
    Umschalter  // check-style button with its own pressed state (the digit group)
};

struct Toolbarknopf {
    Knopfart Art = Knopfart::Trenner;
    int Bild = 0;                       // picture in ImageList1, 1..13; 0 for none
    std::u16string_view Beschreibung;   // what a click reads; empty for none
    std::u16string_view Kurzinfo;       // a second text the program never reads (tool tip)
};

inline constexpr int ToolbarKnöpfe = 15;
inline constexpr int ErsterZiffernknopf = 7;   // buttons 7..15 select digits 1..9
inline constexpr int LetzterZiffernknopf = 15;

inline constexpr std::array<Toolbarknopf, 16> Toolbar1Knöpfe{{
    {},                                               // 0: unused
    {Knopfart::Trenner, 0, u"", u""},                 // 1
    {Knopfart::Knopf, 10, u"neu", u"neu"},            // 2
    {Knopfart::Knopf, 11, u"öffnen", u"öffnen"},      // 3
    {Knopfart::Knopf, 12, u"speichern", u"speichern"},// 4
    {Knopfart::Gesperrt, 13, u"", u"löschen"},        // 5
    {Knopfart::Trenner, 0, u"", u""},                 // 6
    {Knopfart::Umschalter, 1, u"1", u""},             // 7
    {Knopfart::Umschalter, 2, u"2", u""},             // 8
    {Knopfart::Umschalter, 3, u"3", u""},             // 9
    {Knopfart::Umschalter, 4, u"4", u""},             // 10
    {Knopfart::Umschalter, 5, u"5", u""},             // 11
    {Knopfart::Umschalter, 6, u"6", u""},             // 12
    {Knopfart::Umschalter, 7, u"7", u""},             // 13
    {Knopfart::Umschalter, 8, u"8", u""},             // 14
    {Knopfart::Umschalter, 9, u"9", u""},             // 15
}};

}  // namespace zahlino
