/*
 * Works out colours and fonts for drawing from the stored values and the given palette. The choice
 * between a style's colour and a fixed one rests on a contrast ratio, computed from the luminance
 * of both colours. No colour result is kept between calls, so a changed palette counts from the
 * next call on. Both font functions register the substitutes first and set their size in pixels.
 */
#include "shell/aussehen.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace zahlino::shell {

namespace {
// A colour black text reads well on (contrast at least 10:1) and without a tint of its own.
bool hellesGrau(const QColor& c) {
    const int hoch = std::max({c.red(), c.green(), c.blue()});
    const int tief = std::min({c.red(), c.green(), c.blue()});
    // A spread of at most 20 between the strongest and the weakest channel counts as grey: (240,
    // 240, 220) just passes, (240, 240, 219) does not.
    return hoch - tief <= 20 && kontrast(c, Qt::black) >= 10;
}
}  // namespace

QColor farbe(Farbwert wert, const QPalette& palette) {
    if (wert & 0x80000000u) {
        // System colours: only the button face is used by the program.
        const QColor c = (wert & 0xFFu) == (Knopffarbe & 0xFFu) ? palette.color(QPalette::Button)
                                                                : palette.color(QPalette::Window);
        return hellesGrau(c) ? c : Hellgrau;
    }
    // Red sits in the low byte: 0x00FF8080 gives red 128, green 128 and blue 255.
    return QColor(static_cast<int>(wert & 0xFFu), static_cast<int>((wert >> 8) & 0xFFu),
                  static_cast<int>((wert >> 16) & 0xFFu));
}

double leuchtdichte(const QColor& c) {
    const auto linear = [](double k) { return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // Putting the larger luminance on top makes the order of the arguments irrelevant; black
    // against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor randFarbe(const QPalette& palette) {
    const QColor schatten = palette.color(QPalette::Shadow);
    return kontrast(schatten, Hellgrau) >= 3 && leuchtdichte(schatten) < leuchtdichte(Hellgrau) ? schatten
                                                                                              : QColor(118, 118, 118);
}

QColor linienFarbe(const QPalette& palette) {
    const QColor fenster = palette.color(QPalette::Window);
    if (kontrast(Qt::black, fenster) >= 4.5) return Qt::black;
    const QColor text = palette.color(QPalette::WindowText);
    // White needs no test of its own: black fails only when the window's luminance is below 0.175,
    // and there white reaches more than 1.05 / 0.225, about 4.67.
    return kontrast(text, fenster) >= 4.5 ? text : QColor(Qt::white);
}

QColor meldungsFarbe(const QPalette& palette) {
    const QColor dunkelrot(160, 0, 0);
    return kontrast(dunkelrot, palette.color(QPalette::Window)) >= 4.5 ? dunkelrot : QColor(255, 140, 140);
}

void schriftenEinrichten() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

namespace {
// The layout is fixed in pixels (15 twips each), so the fonts are too: a point is 96/72 pixel,
// whatever the screen's logical resolution says. Device-pixel scaling still applies on top.
int pixel(double punkte) { return qMax(1, qRound(punkte * 96.0 / 72.0)); }
}  // namespace

QFont zellenSchrift(double punkte) {
    schriftenEinrichten();
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter, QFont::PreferAntialias);
    f.setFixedPitch(true);
    f.setBold(true);
    // A size of zero or less falls back to the design size. 28 points become 37 pixels, while 8
    // and 8.25 both round to 11.
    f.setPixelSize(pixel(punkte > 0 ? punkte : SchriftEntwurf));
    return f;
}

QFont fensterSchrift(double punkte) {
    schriftenEinrichten();
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel(punkte));
    return f;
}

}  // namespace zahlino::shell
