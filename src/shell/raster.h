// Lines on whole device pixels. At a device-pixel ratio such as 1.25 or 1.5 a pen one pixel wide
// falls between device pixels: depending on where its widget sits it comes out one or two device
// pixels wide, or lands just outside the widget's clip and is lost. So the window draws its lines
// as rectangles whose edges lie on device-pixel edges, found from the painter's transformation,
// each as many whole device pixels wide as every other line of its kind.
#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace zahlino::shell {

class Geräteraster {
public:
    // Reads the scale and offset from logical to device pixels of the painter as it is now.
    explicit Geräteraster(const QPainter& p);

    // The device pixels that the logical rectangle r covers when it is filled, which are those a
    // widget of that rectangle is clipped to: each edge rounded to the nearest device-pixel edge.
    QRect gerät(const QRectF& r) const;
    // The width in device pixels of a line breite logical pixels wide: at least one, and the
    // same for every line of that width whatever its position.
    int dicke(double breite) const;

    // Fills the device pixels g (device coordinates) with farbe, without antialiasing.
    void füllen(QPainter& p, const QRect& g, const QColor& farbe) const;
    // A frame dicke device pixels wide along the inner edge of g.
    void rahmen(QPainter& p, const QRect& g, int dicke, const QColor& farbe) const;

private:
    double sx_ = 1, sy_ = 1, dx_ = 0, dy_ = 0;
};

}  // namespace zahlino::shell
