// The dark colour scheme the picture programs draw the window in, as a desktop's dark palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <utility>

// Builds the palette from a table of role and colour pairs; applying it is left to the caller.
inline QPalette DunklePalette() {
    QPalette d;
    // The bevel greys keep their order around Button's 53: Light 90, Midlight 70, Mid 45, Dark 30,
    // Shadow 20.
    const std::pair<QPalette::ColorRole, QColor> farben[] = {
        {QPalette::Window, QColor(53, 53, 53)},   {QPalette::WindowText, Qt::white},
        {QPalette::Base, QColor(35, 35, 35)},     {QPalette::Text, Qt::white},
        {QPalette::Button, QColor(53, 53, 53)},   {QPalette::ButtonText, Qt::white},
        {QPalette::Light, QColor(90, 90, 90)},    {QPalette::Midlight, QColor(70, 70, 70)},
        {QPalette::Mid, QColor(45, 45, 45)},      {QPalette::Dark, QColor(30, 30, 30)},
        {QPalette::Shadow, QColor(20, 20, 20)},   {QPalette::Highlight, QColor(42, 130, 218)},
        {QPalette::HighlightedText, Qt::black},
    };
    // Without a colour group, setColor sets active, inactive and disabled alike, so disabled text
    // is white too.
    for (const auto& [rolle, farbe] : farben) d.setColor(rolle, farbe);
    return d;
}
