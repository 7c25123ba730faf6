// One label of the board: draws a cell record and reports presses and clicks. Its accessible
// name says where it is and what it shows.
#pragma once

#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "model/zelle.h"

namespace zahlino::shell {

class Zellenfeld : public QWidget {
    Q_OBJECT

public:
    Zellenfeld(int index, QWidget* eltern);

    int index() const { return index_; }
    const Zelle& zelle() const { return zelle_; }
    // Takes the record over; repaints (later) and renames itself only when it differs from the
    // one shown.
    bool setZelle(const Zelle& z);

    // The accessible name of cell index with record z: "Zeile 3, Spalte 4: 7"; an empty cell
    // "Zeile 1, Spalte 2: leer", with its candidates shown "…: leer, möglich 2 5 9"; a hint's
    // orange mark adds ", Hinweis".
    static QString zugänglicherName(int index, const Zelle& z);

    // MouseDown: button as 1 left, 2 right, 4 middle. Returns true when the press opened the
    // popup, so that its release raises no Click.
    std::function<bool(int knopf, int umschalt, float x, float y)> beiMausGedrueckt;
    // Click: a left or right press and its release on this label.
    std::function<void()> beiKlick;

    // What the eye looks for, drawn over the record without changing its colours: the digit
    // highlighted (0 for none) frames the cell when it holds that digit and rings the digit in
    // its candidate display; kreuz tints the cell faintly as one of the row, column and box of
    // the cell under the mouse pointer. Repaint only on a change.
    void setHervorhebung(int ziffer);
    int hervorhebung() const { return hervorhebung_; }
    void setKreuz(bool an);
    bool kreuz() const { return kreuz_; }
    // A refused digit: the cell shows a red frame for a moment.
    void blinken();
    bool blinkt() const { return blinkZeit_.isActive(); }
    // The colours: the highlighting's frame and ring, the refusal's frame, the faint tint.
    static QColor hervorhebFarbe();
    static QColor blinkFarbe();
    static QColor kreuzFarbe();
    // The pointer came onto the label (true) or left it (false).
    std::function<void(bool drin)> beiMaus;

    // The text as it is laid out: CR becomes a line break.
    static QString anzeigeText(const std::u16string& caption);
    // Lays out satz (the text and font already set) as a label of this inner width does: every
    // line centred with its blanks, a word too wide kept whole.
    static void setzen(QTextLayout& satz, qreal breite);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int index_;
    Zelle zelle_;
    Qt::MouseButton gedrueckt_ = Qt::NoButton;
    bool ohneKlick_ = false;
    int hervorhebung_ = 0;
    bool kreuz_ = false;
    QTimer blinkZeit_;
};

}  // namespace zahlino::shell
