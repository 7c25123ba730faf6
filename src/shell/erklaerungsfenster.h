// The explanation window: a tool window beside the fixed main window that shows, whole, what the
// second status field can only shorten. It draws the application layer's Erläuterung (the
// sentence of the latest step, hint or logical move in German and in English, the legend of the
// overlay's colours, the offer of a logical step when no rule fires) and the way since the
// puzzle began, the current move marked. Choosing a move of the way, or the offered step, is
// handed to the main window; the window itself holds no state of the puzzle.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/sprache.h"
#include "view/lehrweg.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zahlino::shell {

class Erklärungsfenster : public QWidget {
public:
    explicit Erklärungsfenster(QWidget* eltern);

    // Draws e and the way; aktuell is the move to mark (-1 for none). s is the window's
    // language, in which the legend and the way's lines are given; the sentence stands in both.
    void zeigen(const Erläuterung& e, const std::vector<Wegschritt>& weg, int aktuell, Sprache s);

    // Move k of the way chosen by a click or Return.
    std::function<void(int k)> beiWahl;
    // The offered logical step.
    std::function<void()> beiAngebot;
    // Closed by the user (its close box, Esc).
    std::function<void()> beimSchließen;

    QString satzDeutsch() const;
    QString satzEnglisch() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* lblSatzDeutsch = nullptr;
    QLabel* lblSatzEnglisch = nullptr;
    QLabel* lblLegende = nullptr;
    QLabel* lblAngebot = nullptr;
    QPushButton* cmdLogischerSchritt = nullptr;
    QListWidget* lstWeg = nullptr;
    std::vector<Wegschritt> weg_;
    int aktuell_ = -2;
    Sprache sprache_ = Sprache::Deutsch;
};

}  // namespace zahlino::shell
