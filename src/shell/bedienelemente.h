// The small widget classes of the main window: the palette's colour buttons, the status bar's
// second field, the outline around the solve buttons, the box lines of the board, and a panel's
// message.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "model/zelle.h"

class QAbstractButton;

namespace zahlino::shell {

// Fits a button's text (a check box's, say) into the width its geometry gives it: the font is
// made smaller in half points, down to three quarters of its size, until the text needs no more
// room than there is (by whole pixels for a font set in pixels). The geometry stays.
void textEinpassen(QAbstractButton* knopf);

// A colour button of the palette, drawn in graphical style: the face shows the colour.
class Farbknopf : public QPushButton {
public:
    Farbknopf(Farbwert wert, QWidget* eltern) : QPushButton(eltern), wert_(wert) {}
    Farbwert wert() const { return wert_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Farbwert wert_;
};

// The second field of the status bar: one line, shortened with "…" to the room it has; the
// whole text is its tool tip and its accessible name.
class Zusatzfeld : public QLabel {
public:
    explicit Zusatzfeld(QWidget* eltern);
    void setVoll(const QString& text);
    const QString& voll() const { return voll_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void kürzen();
    QString voll_;
};

// The rectangle outline around the three solve buttons, on whole device pixels; lets every
// click through.
class Rahmen : public QWidget {
public:
    explicit Rahmen(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A box line of the board: a band two pixels wide along the middle of its rectangle, on whole
// device pixels and equally wide for all eight lines, in a colour that stands out from the
// window.
class Kastenlinie : public QWidget {
public:
    explicit Kastenlinie(QWidget* eltern) : QWidget(eltern) {}

protected:
    void paintEvent(QPaintEvent*) override;
};

// A panel's message: dark red, or a light red where the window's colours are dark, following
// every change of the colour scheme.
class Meldungsfeld : public QLabel {
public:
    explicit Meldungsfeld(QWidget* eltern);

protected:
    void changeEvent(QEvent* e) override;

private:
    void farbeSetzen();
};

}  // namespace zahlino::shell
