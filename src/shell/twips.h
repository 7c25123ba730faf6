// Layout units: the window is laid out in twips, 15 to a pixel at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zahlino::shell {

inline constexpr int TwipsJePixel = 15;

constexpr int px(int twips) { return (twips + TwipsJePixel / 2) / TwipsJePixel; }

inline QRect twipsRechteck(int links, int oben, int breite, int hoehe) {
    return {px(links), px(oben), px(breite), px(hoehe)};
}

// Client area of the main window and the About box.
inline constexpr int ClientBreite = 8415;
inline constexpr int ClientHoehe = 7455;

// Cell i (1..81) of the grid: 660 x 660, 90 twips between the boxes.
inline QRect zellenRechteck(int i) {
    const int r = (i - 1) / 9 + 1;
    const int c = (i - 1) % 9 + 1;
    const int links = 120 + 660 * (c - 1) + 90 * ((c - 1) / 3);
    const int oben = 810 + 660 * (r - 1) + 90 * ((r - 1) / 3);
    return twipsRechteck(links, oben, 660, 660);
}

// A 2-pixel line from (x1, y1) to (x2, y2), horizontal or vertical, centred on its coordinates.
inline QRect linienRechteck(int x1, int y1, int x2, int y2) {
    const int a = px(x1), b = px(y1), c = px(x2), d = px(y2);
    if (b == d) return {a - 1, b - 1, c - a + 2, 2};
    return {a - 1, b - 1, 2, d - b + 2};
}

}  // namespace zahlino::shell
