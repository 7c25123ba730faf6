#include "shell/aussehen.h"

#include <QFontDatabase>

namespace zahlino::shell {

QColor farbe(Farbwert wert, const QPalette& palette) {
    if (wert & 0x80000000u) {
        // System colours: only the button face is used by the program.
        return (wert & 0xFFu) == (Knopffarbe & 0xFFu) ? palette.color(QPalette::Button)
                                                      : palette.color(QPalette::Window);
    }
    return QColor(static_cast<int>(wert & 0xFFu), static_cast<int>((wert >> 8) & 0xFFu),
                  static_cast<int>((wert >> 16) & 0xFFu));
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
