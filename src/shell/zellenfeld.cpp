/*
 * Paints one cell of the 9×9 board and turns raw mouse events into calls of the handlers its owner
 * has set. The setters store a new state and ask for a repaint only when it differs, and
 * paintEvent then draws everything from the stored record, the highlighted digit, the tint and the
 * running blink timer. A press and its release are tied together by gedrueckt_ and ohneKlick_,
 * which decide whether the pair counts as a click.
 */
#include "shell/zellenfeld.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "shell/aussehen.h"
#include "shell/raster.h"

namespace zahlino::shell {

Zellenfeld::Zellenfeld(int index, QWidget* eltern) : QWidget(eltern), index_(index) {
    setObjectName(QStringLiteral("lblFeld%1").arg(index));
    // paintEvent fills the whole rectangle first, so Qt need not clear the background; a paint
    // path that left pixels out would show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Named here already, because setZelle returns early for a record equal to the default one and
    // would then leave the label without a name.
    setAccessibleName(zugänglicherName(index_, zelle_));
    blinkZeit_.setSingleShot(true);
    blinkZeit_.setInterval(700);
    // The single-shot timer is no longer active when it fires, so blinkt() is false in this
    // repaint and the red frame goes.
    connect(&blinkZeit_, &QTimer::timeout, this, [this] { update(); });
}

QColor Zellenfeld::hervorhebFarbe() { return {37, 99, 235}; }
QColor Zellenfeld::blinkFarbe() { return {220, 38, 38}; }
QColor Zellenfeld::kreuzFarbe() { return {0, 0, 0, 26}; }

void Zellenfeld::setHervorhebung(int ziffer) {
    // Anything outside 0..9 counts as none, which keeps the later index into Bit and the digit
    // character in range.
    if (ziffer < 0 || ziffer > 9) ziffer = 0;
    if (ziffer == hervorhebung_) return;
    hervorhebung_ = ziffer;
    update();
}

void Zellenfeld::setKreuz(bool an) {
    if (an == kreuz_) return;
    kreuz_ = an;
    update();
}

void Zellenfeld::blinken() {
    // Starting a running timer restarts it, so a second refusal shows the frame for the full 700
    // ms again.
    blinkZeit_.start();
    update();
}

void Zellenfeld::enterEvent(QEnterEvent*) {
    if (beiMaus) beiMaus(true);
}

void Zellenfeld::leaveEvent(QEvent*) {
    if (beiMaus) beiMaus(false);
}

bool Zellenfeld::setZelle(const Zelle& z) {
    if (z == zelle_) return false;
    zelle_ = z;
    const QString name = zugänglicherName(index_, zelle_);
    // Many changes, such as another font size, leave the spoken name as it was.
    if (name != accessibleName()) setAccessibleName(name);
    update();
    return true;
}

QString Zellenfeld::zugänglicherName(int index, const Zelle& z) {
    QString inhalt;
    switch (z.Caption.art()) {
        case Beschriftung::Art::Leer: inhalt = QCoreApplication::translate("Zellenfeld", "leer"); break;
        case Beschriftung::Art::Ziffer:
        case Beschriftung::Art::Zahl: inhalt = QString::number(z.Caption.Wert()); break;
        // Here the value is a mask of candidates, tested digit by digit through Bit, and not a
        // number to print.
        case Beschriftung::Art::Anzeige: {
            QStringList ziffern;
            for (int d = 1; d <= 9; ++d)
                if (z.Caption.Wert() & Bit[d]) ziffern << QString::number(d);
            inhalt = ziffern.isEmpty() ? QCoreApplication::translate("Zellenfeld", "leer, keine Ziffer möglich")
                                       : QCoreApplication::translate("Zellenfeld", "leer, möglich %1")
                                             .arg(ziffern.join(QLatin1Char(' ')));
            break;
        }
    }
    if (z.BackColor == Palette::cmdOrange) inhalt = QCoreApplication::translate("Zellenfeld", "%1, Hinweis").arg(inhalt);
    // The index counts from 1 row by row: 22 gives 21 / 9 + 1 = 3 and 21 % 9 + 1 = 4, so row 3,
    // column 4.
    return QCoreApplication::translate("Zellenfeld", "Zeile %1, Spalte %2: %3")
        .arg((index - 1) / 9 + 1)
        .arg((index - 1) % 9 + 1)
        .arg(inhalt);
}

void Zellenfeld::setzen(QTextLayout& satz, qreal breite) {
    // Centre every line with its blanks: a no-break space keeps the place of a missing
    // candidate, so the trailing ones must count in the width as well.
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);  // a word too wide stays whole, centred and clipped
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    satz.setTextOption(option);
    satz.beginLayout();
    qreal y = 0;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        // The width comes first, since the line's text is only broken, and its natural width and
        // height only known, once it is set.
        zeile.setLineWidth(breite);
        // With a width of 40, a line of 30 starts at 5 and one of 50 at -5, so it overhangs
        // equally on both sides.
        zeile.setPosition(QPointF((breite - zeile.naturalTextWidth()) / 2, y));
        y += zeile.height();
    }
    satz.endLayout();
}

QString Zellenfeld::anzeigeText(const std::u16string& caption) {
    QString t = QString::fromStdU16String(caption);
    // QTextLayout breaks at the line separator, not at CR or LF. Each character is replaced one
    // for one, so a CR LF pair makes two breaks.
    t.replace(QChar(0x0D), QChar(QChar::LineSeparator));
    t.replace(QChar(0x0A), QChar(QChar::LineSeparator));
    return t;
}

// The order of painting matters: background, tint, disc, text, border, and last the frame, each
// over what came before.
void Zellenfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), farbe(zelle_.BackColor, palette()));
    // A faint tint over the cell's own colour, which stays what it is.
    if (kreuz_) p.fillRect(rect(), kreuzFarbe());

    const QRect innen = rect().adjusted(1, 1, -1, -1);
    const Beschriftung::Art art = zelle_.Caption.art();
    if (!zelle_.Caption.leer()) {
        const QFont schrift = zellenSchrift(zelle_.FontSize);
        const QString text = anzeigeText(zelle_.Caption.Text());
        QTextLayout satz(text, schrift, this);
        setzen(satz, innen.width());
        // The highlighted digit of a candidate display: a light disc behind it, so that the digit
        // keeps its colour and stays readable.
        if (hervorhebung_ > 0 && art == Beschriftung::Art::Anzeige && (zelle_.Caption.Wert() & Bit[hervorhebung_])) {
            // The position is sought in the laid-out text itself, and the disc is left out when
            // the digit does not occur there.
            const int k = text.indexOf(QChar(u'0' + hervorhebung_));
            const QTextLine zeile = k >= 0 ? satz.lineForTextPosition(k) : QTextLine();
            if (zeile.isValid()) {
                const qreal x1 = zeile.cursorToX(k), x2 = zeile.cursorToX(k + 1);
                const qreal h = zeile.height();
                // The larger of glyph width and line height sets the diameter: 6 wide and 12 high
                // gives 14.
                const qreal d = std::max(x2 - x1, h) + 2;
                const QPointF mitte = QPointF((x1 + x2) / 2, zeile.y() + h / 2) + innen.topLeft();
                QColor scheibe = hervorhebFarbe();
                scheibe.setAlpha(90);
                // Keeps the antialiasing, pen and brush of the disc away from the text and border
                // drawn next.
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(scheibe);
                p.drawEllipse(mitte, d / 2, d / 2);
                p.restore();
            }
        }
        p.setPen(farbe(zelle_.ForeColor, palette()));
        p.setClipRect(innen);
        satz.draw(&p, innen.topLeft());
        // The border lies outside innen and would be cut off if the clip stayed on.
        p.setClipping(false);
    }

    // The border on whole device pixels, equally wide on all four sides of every cell.
    const Geräteraster raster(p);
    raster.rahmen(p, raster.gerät(QRectF(rect())), raster.dicke(1), randFarbe(palette()));

    // A cell holding the highlighted digit, and a cell that refused one, framed inside the border.
    const bool ziffer = (art == Beschriftung::Art::Ziffer || art == Beschriftung::Art::Zahl) &&
                        hervorhebung_ > 0 && zelle_.Caption.ZifferWert() == hervorhebung_;
    // A refusal wins over the highlighting: the frame is then red and 3 thick instead of blue and
    // 2.
    if (blinkt() || ziffer) {
        const QRect g = raster.gerät(QRectF(rect()));
        const int rand = raster.dicke(1);
        const QRect drinnen = g.adjusted(rand, rand, -rand, -rand);
        raster.rahmen(p, drinnen, raster.dicke(blinkt() ? 3 : 2), blinkt() ? blinkFarbe() : hervorhebFarbe());
    }
}

namespace {
int knopfNummer(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}
int umschaltNummer(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void Zellenfeld::mousePressEvent(QMouseEvent* e) {
    const int knopf = knopfNummer(e->button());
    if (knopf == 0) return;
    gedrueckt_ = e->button();
    // Cleared on every accepted press, so that a popup opened by an earlier one cannot swallow
    // this click.
    ohneKlick_ = false;
    if (beiMausGedrueckt) {
        const QPointF pos = e->position();
        // The popup's modal loop may run inside this call.
        ohneKlick_ = beiMausGedrueckt(knopf, umschaltNummer(e->modifiers()),
                                      static_cast<float>(pos.x()), static_cast<float>(pos.y()));
    }
}

// A quick second press counts as a press of its own.
void Zellenfeld::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void Zellenfeld::mouseReleaseEvent(QMouseEvent* e) {
    // Only the button pressed last counts: with left held and right pressed after it, the release
    // of left is ignored.
    if (e->button() != gedrueckt_) return;
    gedrueckt_ = Qt::NoButton;
    // Qt sends the release to the widget that took the press even when the pointer has left it,
    // hence the test of the position. The middle button reports presses but no click.
    const bool klick = (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) &&
                       !ohneKlick_ && rect().contains(e->position().toPoint());
    // Both fields are reset before the handler runs, so it may start a new press without meeting
    // old state.
    ohneKlick_ = false;
    if (klick && beiKlick) beiKlick();
}

}  // namespace zahlino::shell
