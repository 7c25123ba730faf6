// The layer over the board: the keyboard's cursor, the evidence of the last step (the overlay)
// and the cells a command of the menu "Rätsel" marks, drawn over the 81 labels. Clicks pass through it to the labels; it takes the keyboard
// focus of the board, so keys typed on the board reach it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "logik/zug.h"

#include "model/brett.h"
#include "view/ueberlagerung.h"

class QKeyEvent;

namespace zahlino::shell {

class Geräteraster;

class Brettauflage : public QWidget {
public:
    explicit Brettauflage(QWidget* eltern);

    // What to draw: the overlay, the cursor's cell (1..81), and whether the overlay's target
    // shows a candidate display (its struck digits then stand where the display has them).
    // Repaints only what changed.
    void setÜberlagerung(const Überlagerung& u, int cursor, bool zielMitAnzeige);
    const Überlagerung& überlagerung() const { return überlagerung_; }
    int cursor() const { return cursor_; }
    // The logical move shown (the latest logical step or hint, or one chosen from the way): its
    // units outlined, its pattern's cells framed, the cells it places in or strikes from framed
    // in red with the struck digits crossed out. anzeige holds the cells that show a candidate
    // display. Repaints only what changed.
    void setZug(const std::optional<logik::Zug>& z, const Feldmenge& anzeige);
    const std::optional<logik::Zug>& zug() const { return zug_; }
    // The marks of the menu "Rätsel": the cells its finding names (a clash, the first wrong
    // digit) and the later digits that disagree with the solution. Repaints only what changed.
    void setMarken(const Feldmenge& markiert, const Feldmenge& weitere);
    const Feldmenge& markiert() const { return markiert_; }
    const Feldmenge& weitere() const { return weitere_; }

    // A key typed while the board has the focus; returns true when it was one of the board's.
    std::function<bool(const QKeyEvent&)> beiTaste;

    // The colours of the overlay, on the light cells in light and dark schemes alike.
    static QColor einheitsFarbe();   // the unit(s) the rule looked at
    static QColor zweitFarbe();      // the line or box it points into, an X-Wing's cover lines
    static QColor musterFarbe();     // the cells of the pattern
    static QColor zielFarbe();       // the target, and the digits struck there
    // The marks: a thick frame, and a thinner dashed one for the later digits; each with a white
    // line inside it, so that it shows on every cell colour.
    static QColor markFarbe();
    static QColor weitereFarbe();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QRect zelle(int i) const;  // cell i in this widget's coordinates
    QRegion bereich(const Überlagerung& u) const;  // the cells u draws on
    // Where each struck digit z (bit z of weg) is drawn in a cell whose inside is innen, and in
    // which font (schrift: the display's font on entry).
    std::array<QRectF, 10> zifferOrte(const QRect& innen, QFont& schrift, i16 weg, bool mitAnzeige) const;
    // The struck digits weg of cell i crossed out.
    void durchstreichen(QPainter& p, const Geräteraster& raster, int i, i16 weg, bool mitAnzeige) const;
    QRegion zugBereich() const;  // the cells the logical move draws on
    void nameSetzen();

    Überlagerung überlagerung_;
    Feldmenge markiert_, weitere_;
    int cursor_ = 1;
    bool zielMitAnzeige_ = false;
    std::optional<logik::Zug> zug_;
    Feldmenge zugAnzeige_;
};

}  // namespace zahlino::shell
