/*
 * Paints and adjusts small widgets with colours taken from the palette at the time of use. The
 * outline, the box lines and the colour buttons turn their rectangle into device pixels through a
 * raster built on the painter, then draw in those units. The two label classes renew what they
 * show on an event: a resize shortens the stored full text again, a palette change picks the
 * message colour again.
 */
#include "shell/bedienelemente.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "shell/aussehen.h"
#include "shell/raster.h"

namespace zahlino::shell {

// Needs the button's final width, so the geometry must be set first. The size hint is asked again
// after each new font. An 11-pixel font has a floor of 8.25, so it goes down to 10 and 9 and stops
// there, even if the text is still too wide.
void textEinpassen(QAbstractButton* knopf) {
    QFont schrift = knopf->font();
    // The window's fonts are set in pixels: smaller by whole pixels then, else by half points.
    const bool pixel = schrift.pixelSize() > 0;
    const qreal anfang = pixel ? schrift.pixelSize() : schrift.pointSizeF();
    if (anfang <= 0) return;
    const qreal schritt = pixel ? 1.0 : 0.5;
    const qreal kleinste = anfang * 0.75;
    for (qreal größe = anfang; knopf->sizeHint().width() > knopf->width() && größe - schritt >= kleinste;) {
        größe -= schritt;
        if (pixel) schrift.setPixelSize(static_cast<int>(größe));
        else schrift.setPointSizeF(größe);
        knopf->setFont(schrift);
    }
}

Rahmen::Rahmen(QWidget* eltern) : QWidget(eltern) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Geräteraster raster(p);
    raster.rahmen(p, raster.gerät(QRectF(rect())), raster.dicke(1), palette().color(QPalette::WindowText));
}

void Kastenlinie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Geräteraster raster(p);
    const QRect g = raster.gerät(QRectF(rect()));
    const int d = raster.dicke(2);
    // The longer side sets the direction, a square counting as horizontal. With a height of 7
    // device pixels and d = 2 the band starts 2 below the top.
    const QRect band = width() >= height() ? QRect(g.left(), g.top() + std::max(0, g.height() - d) / 2, g.width(), d)
                                           : QRect(g.left() + std::max(0, g.width() - d) / 2, g.top(), d, g.height());
    raster.füllen(p, band & g, linienFarbe(palette()));
}

Meldungsfeld::Meldungsfeld(QWidget* eltern) : QLabel(eltern) { farbeSetzen(); }

void Meldungsfeld::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) farbeSetzen();
}

void Meldungsfeld::farbeSetzen() {
    QPalette pal = palette();
    const QColor farbe = meldungsFarbe(pal);
    // setPalette sends another PaletteChange, which leads back here through changeEvent; this
    // return ends that loop. The choice depends on the window colour alone, which is left as it
    // is, so the second pass finds its colour already set.
    if (pal.color(QPalette::WindowText) == farbe && testAttribute(Qt::WA_SetPalette)) return;
    pal.setColor(QPalette::WindowText, farbe);
    setPalette(pal);
}

Zusatzfeld::Zusatzfeld(QWidget* eltern) : QLabel(eltern) {
    setTextFormat(Qt::PlainText);
    setIndent(4);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Zusatzfeld::setVoll(const QString& text) {
    if (text == voll_) return;
    voll_ = text;
    setToolTip(voll_);
    setAccessibleName(voll_);
    kürzen();
}

void Zusatzfeld::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    kürzen();
}

void Zusatzfeld::kürzen() {
    QString zeile = voll_;
    // Only this copy loses its line breaks; voll_ keeps them for the tool tip.
    zeile.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // contentsRect already leaves out the frame; the indent comes off as well, and 2 pixels stay
    // spare.
    const int platz = std::max(0, contentsRect().width() - indent() - 2);
    setText(fontMetrics().elidedText(zeile, Qt::ElideRight, platz));
}

void Farbknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor c = farbe(wert_, pal);
    // The face with a bevel of two one-pixel rings on whole device pixels: the outer one light
    // above and left, shadow below and right, the inner one face-coloured above and left, dark
    // below and right. Pressed, the outer ring is shadow above and light below, the inner one
    // dark above and face-coloured below.
    const bool unten = isDown();
    const QColor außenOben = unten ? pal.color(QPalette::Shadow) : pal.color(QPalette::Light);
    const QColor außenUnten = unten ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    const QColor innenOben = unten ? pal.color(QPalette::Dark) : c;
    const QColor innenUnten = unten ? c : pal.color(QPalette::Dark);
    const Geräteraster raster(p);
    const QRect g = raster.gerät(QRectF(rect()));
    const int d = raster.dicke(1);
    raster.füllen(p, g, c);
    // Each ring is drawn only if some face is left inside it; a very small button shows the plain
    // colour.
    if (g.width() > 2 * d && g.height() > 2 * d) {
        const int l = g.left(), o = g.top(), r = g.right() + 1, u = g.bottom() + 1;  // r, u: just past
        // QRect includes both corner points, hence the - 1. The left and top strips stop d short
        // of their far ends, which belong to the bottom and right strips: with l = 0, r = 20 and d
        // = 1 the top strip covers x = 0 to 18.
        raster.füllen(p, QRect(QPoint(l, o), QPoint(l + d - 1, u - d - 1)), außenOben);
        raster.füllen(p, QRect(QPoint(l, o), QPoint(r - d - 1, o + d - 1)), außenOben);
        raster.füllen(p, QRect(QPoint(l, u - d), QPoint(r - 1, u - 1)), außenUnten);
        raster.füllen(p, QRect(QPoint(r - d, o), QPoint(r - 1, u - 1)), außenUnten);
        if (g.width() > 4 * d && g.height() > 4 * d) {
            raster.füllen(p, QRect(QPoint(l + d, o + d), QPoint(l + 2 * d - 1, u - 2 * d - 1)), innenOben);
            raster.füllen(p, QRect(QPoint(l + d, o + d), QPoint(r - 2 * d - 1, o + 2 * d - 1)), innenOben);
            raster.füllen(p, QRect(QPoint(l + d, u - 2 * d), QPoint(r - d - 1, u - d - 1)), innenUnten);
            raster.füllen(p, QRect(QPoint(r - 2 * d, o + d), QPoint(r - d - 1, u - d - 1)), innenUnten);
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

}  // namespace zahlino::shell
