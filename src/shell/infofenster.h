// The About box frmInfo: two headings, the two links to the maker's pages and "ok".
// Modal, fixed on the screen, without title-bar buttons: only "ok" closes it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include "model/formular.h"

class QLabel;
class QPushButton;

namespace zahlino::shell {

// The copyright notice: the About box's title and, after five blanks, the menu-bar entry.
inline constexpr const char* Copyright = QT_TRANSLATE_NOOP("Infofenster", "© 2025 Die Zahlino-Entwickler");
// The notice in the window's language.
QString copyrightText();

class Infofenster : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Infofenster)

public:
    Infofenster(Plattform& plattform, QWidget* eltern = nullptr);

    void reject() override;  // Esc does not close the box

protected:
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The controls; each carries its name as its objectName too.
    QLabel* Label1;         // heading of the games page
    QLabel* Label5;         // link to the games page
    QLabel* Label2;         // heading of the tools page
    QLabel* Label3;         // link to the tools page
    QPushButton* Command1;  // "ok"
    Plattform& plattform_;
};

}  // namespace zahlino::shell
