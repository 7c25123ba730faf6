#include "shell/raster.h"

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zahlino::shell {

namespace {
// Qt rounds a filled edge (and a widget's clip) to the nearest device-pixel edge, halves upwards.
int runden(double d) { return static_cast<int>(std::floor(d + 0.5)); }
}  // namespace

Geräteraster::Geräteraster(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    if (t.m11() > 0 && t.m22() > 0) {
        sx_ = t.m11();
        sy_ = t.m22();
    }
    dx_ = t.dx();
    dy_ = t.dy();
}

QRect Geräteraster::gerät(const QRectF& r) const {
    const int links = runden(r.left() * sx_ + dx_);
    const int oben = runden(r.top() * sy_ + dy_);
    const int rechts = runden(r.right() * sx_ + dx_);
    const int unten = runden(r.bottom() * sy_ + dy_);
    return {links, oben, rechts - links, unten - oben};
}

int Geräteraster::dicke(double breite) const {
    // A quarter pixel of slack: 1.25 gives one pixel, 1.75 two, 2.5 two, 3 three.
    return std::max(1, static_cast<int>(std::floor(breite * sx_ + 0.25)));
}

void Geräteraster::füllen(QPainter& p, const QRect& g, const QColor& farbe) const {
    if (g.isEmpty()) return;
    // The logical rectangle whose edges map exactly onto the device-pixel edges of g.
    const QRectF logisch((g.left() - dx_) / sx_, (g.top() - dy_) / sy_, g.width() / sx_, g.height() / sy_);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(logisch, farbe);
    p.restore();
}

void Geräteraster::rahmen(QPainter& p, const QRect& g, int dicke, const QColor& farbe) const {
    const int d = std::min({dicke, g.width(), g.height()});
    if (d <= 0) return;
    füllen(p, QRect(g.left(), g.top(), g.width(), d), farbe);
    füllen(p, QRect(g.left(), g.bottom() + 1 - d, g.width(), d), farbe);
    füllen(p, QRect(g.left(), g.top() + d, d, g.height() - 2 * d), farbe);
    füllen(p, QRect(g.right() + 1 - d, g.top() + d, d, g.height() - 2 * d), farbe);
}

}  // namespace zahlino::shell
