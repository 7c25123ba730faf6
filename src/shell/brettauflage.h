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
class QPainterPath;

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
    // units outlined (a fish's base lines blue, its cover lines violet), its pattern's cells
    // framed (a wing's pivot violet, its pincers green), a fish's fins, the sets of a pattern of
    // several outlined each in its colour, a colouring's two colours, a chain's links as arrows
    // between candidates (strong solid, weak dashed, a simpler technique's step dotted) with
    // grouped nodes boxed, the cells it places in or strikes from framed in red with the struck
    // digits crossed out and the placed digits in a green disc. anzeige holds the cells that show a candidate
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
    // The colours of a logical move's evidence beyond those above.
    static QColor flossenFarbe();   // a fish's fins
    static QColor kettenFarbe();    // a chain's links and nodes, grouped nodes' boxes
    static QColor farbeA();         // colouring: the first colour (and a forcing chain's true)
    static QColor farbeB();         // colouring: the second colour (and a forcing chain's false)
    static QColor setzFarbe();      // a digit the move places
    static QColor mengenFarbe(int k);  // set k of a pattern of several (0, 1, 2, … in turn)
    static QColor zweigFarbe(int k);   // the arrows of branch k of a forcing chain

    // Where the candidate digit z of cell i stands (the middle of its place in a full candidate
    // display), in this widget's coordinates; the chains' arrows begin and end there.
    QPointF kandidatenOrt(int i, int z) const;
    // The curve of the link from node von to node nach as the board draws it, from the edge of
    // one node's ring or box to the other's: slightly bent towards the middle of the board, so
    // that links along one line stay apart and none leaves the board.
    QPainterPath verbindungsBogen(const logik::Knoten& von, const logik::Knoten& nach) const;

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
    // The logical move's evidence beyond units, cells and targets: fins, sets, colours, chains.
    void zugZeichnen(QPainter& p, const Geräteraster& raster) const;
    // A chain's nodes and links; in the branches of a forcing chain its nodes ringed by whether
    // they are taken as true or false.
    void ketteZeichnen(QPainter& p, const std::vector<logik::Knoten>& k, const std::vector<logik::Verbindung>& v,
                       const QColor& pfeil, bool zweig) const;
    QRectF knotenRechteck(const logik::Knoten& k) const;  // the box around a node's candidates
    void nameSetzen();

    Überlagerung überlagerung_;
    Feldmenge markiert_, weitere_;
    int cursor_ = 1;
    bool zielMitAnzeige_ = false;
    std::optional<logik::Zug> zug_;
    Feldmenge zugAnzeige_;
};

}  // namespace zahlino::shell
