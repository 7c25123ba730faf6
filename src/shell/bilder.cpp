/*
 * Paints small pictures in code, so no image files are loaded. Each painting function starts from
 * a fully transparent square, draws on it back to front with an antialiased QPainter and returns
 * it by value; no state is kept between calls. The toolbar pictures have a fixed edge of 32
 * pixels, while the program icon takes its edge length from the caller and is painted once per
 * size for the window icon.
 */
#include "shell/bilder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace zahlino::shell {

namespace {
constexpr int Kante = 32;

QPixmap leeresBild(int groesse = Kante) {
    QPixmap bild(groesse, groesse);
    // A new QPixmap has undefined contents, so the fill must come before any painting.
    bild.fill(Qt::transparent);
    return bild;
}

const QColor Marine(0, 0, 128);
const QColor Hellblau(192, 255, 255);
}  // namespace

QPixmap ziffernBild(int ziffer) {
    QPixmap bild = leeresBild();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Marine, 1.5));
    p.setBrush(Hellblau);
    // The frame runs from 2.5 to 29.5, so its centre is 16, the same point the digit is centred on
    // below.
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 4, 4);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // A size in pixels keeps the digit fitting the frame whatever the screen's resolution.
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, Kante, Kante), Qt::AlignCenter, QString::number(ziffer));
    return bild;
}

QPixmap werkzeugBild(Werkzeugbild art) {
    QPixmap bild = leeresBild();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    switch (art) {
        case Werkzeugbild::Neu: {  // a blank sheet with a folded corner
            QPainterPath blatt;
            // Half coordinates put a pen of width 1 exactly on one pixel column: around 7.5 it
            // covers 7 to 8, which stays sharp under antialiasing.
            blatt.moveTo(7.5, 3.5);
            blatt.lineTo(19.5, 3.5);
            blatt.lineTo(25.5, 9.5);
            blatt.lineTo(25.5, 28.5);
            blatt.lineTo(7.5, 28.5);
            blatt.closeSubpath();
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawPath(blatt);
            p.setBrush(QColor(210, 210, 210));
            p.drawPolygon(QPolygonF({QPointF(19.5, 3.5), QPointF(19.5, 9.5), QPointF(25.5, 9.5)}));
            p.setPen(QPen(QColor(128, 128, 255), 1));
            for (int y = 14; y <= 24; y += 5) p.drawLine(QPointF(11, y + 0.5), QPointF(22, y + 0.5));
            break;
        }
        case Werkzeugbild::Oeffnen: {  // an open folder
            p.setPen(QPen(QColor(120, 90, 0), 1));
            p.setBrush(QColor(230, 190, 60));
            p.drawPolygon(QPolygonF({QPointF(3.5, 8.5), QPointF(11.5, 8.5), QPointF(14.5, 11.5),
                                     QPointF(26.5, 11.5), QPointF(26.5, 26.5), QPointF(3.5, 26.5)}));
            p.setBrush(QColor(255, 220, 100));
            // The front shares the back's bottom edge at 26.5 and must be painted after it to
            // cover its lower part.
            p.drawPolygon(QPolygonF({QPointF(7.5, 15.5), QPointF(30.5, 15.5), QPointF(26.5, 26.5),
                                     QPointF(3.5, 26.5)}));
            break;
        }
        case Werkzeugbild::Speichern: {  // a diskette
            p.setPen(QPen(QColor(0, 0, 80), 1));
            p.setBrush(QColor(40, 70, 170));
            p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8.5, 4.5, 15, 10));
            p.setBrush(QColor(190, 190, 190));
            p.drawRect(QRectF(9.5, 19.5, 13, 8));
            p.setBrush(QColor(40, 70, 170));
            p.drawRect(QRectF(17.5, 21.5, 3, 5));
            break;
        }
        case Werkzeugbild::Loeschen: {  // a red cross over a cell
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 5.5, 21, 21));
            // Round caps add 1.5 at each end, so the cross stays inside the cell's frame.
            p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
            break;
        }
    }
    return bild;
}

QPixmap programmBild(int groesse) {
    // A 3 x 3 block of the board: given digits light cyan, found ones white, a hint orange,
    // in a navy frame. Drawn on a 32-unit grid and scaled.
    QPixmap bild = leeresBild(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 32.0 keeps the fraction: 48 gives 1.5, where an integer division would give 1.
    // Pen widths scale along.
    p.scale(groesse / 32.0, groesse / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Marine);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    const QColor zellen[9] = {Hellblau,          Qt::white,        QColor(0, 192, 0),
                              Qt::white,         QColor(255, 192, 128), Hellblau,
                              QColor(255, 255, 0), Hellblau,        Qt::white};
    for (int k = 0; k < 9; ++k) {
        p.setBrush(zellen[k]);
        // Cells of 7.4 at steps of 8.2 leave navy gaps of 0.8; k = 5 is column 2, row 1, at (20.4,
        // 12.2).
        p.drawRect(QRectF(4 + 8.2 * (k % 3), 4 + 8.2 * (k / 3), 7.4, 7.4));
    }
    // A stroke through the middle: the "Z" of the name.
    p.setPen(QPen(Marine, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(14, 14), QPointF(17.8, 14), QPointF(14, 17.8), QPointF(17.8, 17.8)}));
    return bild;
}

QIcon programmSymbol() {
    QIcon symbol;
    // Painting each size afresh keeps edges sharper than enlarging or shrinking one picture.
    for (int g : {16, 24, 32, 48, 64, 128}) symbol.addPixmap(programmBild(g));
    return symbol;
}

}  // namespace zahlino::shell
