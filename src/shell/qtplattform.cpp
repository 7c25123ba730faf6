/*
 * Turns the core's desktop requests into Qt calls, with hooks and popup settings supplied from
 * outside. The popup is the only request that hands back a result: the flags in PopupMenü decide
 * which entries show, and the chosen action is translated into a PopupWahl.
 */
#include "shell/qtplattform.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

namespace zahlino::shell {

void QtPlattform::Piep() {
    ++piepZähler;
    QApplication::beep();
}

// Handlers run inside this call, so state the caller holds may have changed when it returns.
void QtPlattform::EreignisseVerarbeiten() { QCoreApplication::processEvents(); }

void QtPlattform::ZelleSofortZeichnen(i16 Index) {
    // Calling an empty std::function would throw, so without a hook nothing is painted.
    if (zelleZeichnen) zelleZeichnen(Index);
}

PopupWahl QtPlattform::PopupZeigen(const PopupMenü& m) {
    ++popupZähler;
    QMenu menü(popupEltern);
    menü.setObjectName(QStringLiteral("mnuPopup"));
    // Indexed by digit; slot 0 stays null.
    QAction* aus[10] = {};
    QAction* ein[10] = {};
    for (int k = 1; k <= 9; ++k) {
        aus[k] = menü.addAction(QCoreApplication::translate("QtPlattform", "%1 ausschließen").arg(k));
        aus[k]->setObjectName(QStringLiteral("mnuAusschließen%1").arg(k));
        aus[k]->setVisible(m.mnuAusschließen[k]);
    }
    QAction* strich = menü.addSeparator();
    strich->setObjectName(QStringLiteral("mnuStrich"));
    strich->setVisible(m.mnuStrich);
    for (int k = 1; k <= 9; ++k) {
        ein[k] = menü.addAction(QCoreApplication::translate("QtPlattform", "%1 einschließen").arg(k));
        ein[k]->setObjectName(QStringLiteral("mnuEinschließen%1").arg(k));
        ein[k]->setVisible(m.mnuEinschließen[k]);
    }
    QAction* strich3 = menü.addSeparator();
    strich3->setObjectName(QStringLiteral("mnuStrich3"));
    strich3->setVisible(m.mnuStrich3);
    QAction* alle = menü.addAction(QCoreApplication::translate("QtPlattform", "alle Ausschlüsse löschen"));
    alle->setObjectName(QStringLiteral("mnuAusschlüsseLöschen"));
    alle->setVisible(m.mnuAusschlüsseLöschen);

    const QPoint Ort = popupOrt.value_or(QCursor::pos());
    // Cleared before exec, whose nested event loop can run other handlers; a later popup without
    // its own place then opens at the pointer.
    popupOrt.reset();
    QAction* gewählt = menü.exec(Ort);
    if (gewählt == nullptr) return {};
    if (gewählt == alle) return {PopupWahl::AlleLöschen, 0};
    // Choosing "5 einschließen" matches ein[5] at k = 5 and returns {Einschließen, 5}.
    for (int k = 1; k <= 9; ++k) {
        if (gewählt == aus[k]) return {PopupWahl::Ausschließen, static_cast<i16>(k)};
        if (gewählt == ein[k]) return {PopupWahl::Einschließen, static_cast<i16>(k)};
    }
    return {};
}

void QtPlattform::AdresseÖffnen(const std::string& Adresse) {
    // The answer of the desktop is not examined: a page that cannot be shown goes unreported.
    if (adresseÖffnen) {
        adresseÖffnen(Adresse);
        return;
    }
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Adresse)));
}

}  // namespace zahlino::shell
