// The open and save panels of the main window: their controls, how they forward to the form's
// handlers through the application layer, and how their lists follow the form's; the keys of the
// panel in front, and the window's event filter.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include "shell/brettauflage.h"
#include "shell/hauptfenster.h"
#include "shell/twips.h"

namespace zahlino::shell {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void Hauptfenster::listeAbgleichen(QListWidget* liste, const Dateiliste& d) {
    QSignalBlocker sperre(liste);
    bool gleich = liste->count() == static_cast<int>(d.Einträge.size());
    for (int k = 0; gleich && k < liste->count(); ++k) gleich = liste->item(k)->text() == text(d.Einträge[k]);
    if (!gleich) {
        liste->clear();
        for (const std::string& e : d.Einträge) liste->addItem(text(e));
    }
    const int zeile = d.ListIndex >= 0 && d.ListIndex < liste->count() ? d.ListIndex : -1;
    if (liste->currentRow() != zeile || (zeile >= 0 && !liste->item(zeile)->isSelected())) {
        liste->setCurrentRow(zeile);
        if (zeile < 0) liste->clearSelection();
    }
}

void Hauptfenster::panelsAnlegen() {
    auto panel = [this](const char* name, const char* titel, QRect lage) {
        auto* fra = new QFrame(client);
        fra->setObjectName(QString::fromUtf8(name));
        fra->setAccessibleName(tr(titel));
        fra->setFrameShape(QFrame::NoFrame);
        fra->setAutoFillBackground(true);
        fra->setGeometry(lage);
        fra->hide();
        return fra;
    };
    auto knopf = [](QWidget* eltern, const char* name, const char* beschriftung, QRect lage) {
        auto* b = new QPushButton(tr(beschriftung), eltern);
        b->setObjectName(QString::fromUtf8(name));
        b->setAccessibleName(QString(b->text()).remove(QLatin1Char('&')));
        b->setGeometry(lage);
        return b;
    };
    auto meldung = [](QWidget* eltern, const char* name, QRect lage) {
        auto* l = new Meldungsfeld(eltern);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(lage);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };

    fraÖffnen = panel("fraÖffnen", QT_TR_NOOP("Datei öffnen"), twipsRechteck(30, 660, 8910, 6795));
    filOpen = new QListWidget(fraÖffnen);
    filOpen->setObjectName(QStringLiteral("filOpen"));
    filOpen->setAccessibleName(tr("Dateien zum Öffnen"));
    filOpen->installEventFilter(this);  // Return opens the selected file
    filOpen->setGeometry(twipsRechteck(360, 360, 4455, 3990));
    cmdÖffnen = knopf(fraÖffnen, "cmdÖffnen", QT_TR_NOOP("&Öffnen"), twipsRechteck(600, 4800, 1575, 375));
    cmdAbbrechen = knopf(fraÖffnen, "cmdAbbrechen", QT_TR_NOOP("&Abbrechen"), twipsRechteck(2880, 4800, 1455, 375));
    lblÖffnenMeldung = meldung(fraÖffnen, "lblÖffnenMeldung", twipsRechteck(360, 5400, 7800, 900));

    fraSpeichern = panel("fraSpeichern", QT_TR_NOOP("Datei speichern"), twipsRechteck(0, 660, 8880, 6855));
    filListe = new QListWidget(fraSpeichern);
    filListe->setObjectName(QStringLiteral("filListe"));
    filListe->setAccessibleName(tr("Vorhandene Dateien"));
    filListe->setGeometry(twipsRechteck(360, 120, 4455, 3405));
    filListe->installEventFilter(this);  // Return saves under the selected name
    txtSpeichern = new QLineEdit(fraSpeichern);
    txtSpeichern->setObjectName(QStringLiteral("txtSpeichern"));
    txtSpeichern->setAccessibleName(tr("Dateiname"));
    txtSpeichern->setGeometry(twipsRechteck(360, 4200, 4455, 285));
    cmdSpeichern = knopf(fraSpeichern, "cmdSpeichern", QT_TR_NOOP("&Speichern"), twipsRechteck(600, 4800, 1575, 375));
    cmdAbbrechen2 = knopf(fraSpeichern, "cmdAbbrechen2", QT_TR_NOOP("&Abbrechen"), twipsRechteck(2880, 4800, 1455, 375));
    lblSpeichernMeldung = meldung(fraSpeichern, "lblSpeichernMeldung", twipsRechteck(360, 5400, 7800, 900));

    // The open panel: the selection is the list's index; a double-click opens the entry, and so
    // does Return in the list (the event filter below), as the open button does.
    connect(filOpen, &QListWidget::currentRowChanged, this, [this](int zeile) { app_.DateiWählen(zeile); });
    connect(filOpen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        ausführen([this, e] {
            app_.DateiWählen(filOpen->row(e));
            app_.Öffnen();
        }, Dateiaktion::Laden);
    });
    connect(cmdÖffnen, &QPushButton::clicked, this, [this] { ausführen([this] { app_.Öffnen(); }, Dateiaktion::Laden); });
    connect(cmdAbbrechen, &QPushButton::clicked, this,
            [this] { ausführen([this] { app_.Form().cmdAbbrechen_Click(); }); });

    // The save panel: a click on a name copies it into the name box.
    auto nameGewählt = [this](int zeile) {
        if (zeile < 0) return;
        ausführen([this, zeile] { app_.SpeicherlisteKlicken(zeile); });
    };
    connect(filListe, &QListWidget::currentRowChanged, this, nameGewählt);
    connect(filListe, &QListWidget::itemClicked, this,
            [this, nameGewählt](QListWidgetItem* e) { nameGewählt(filListe->row(e)); });
    connect(txtSpeichern, &QLineEdit::textEdited, this,
            [this](const QString& t) { app_.SpeichernameSetzen(t.toStdString()); });
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] {
        ausführen([this] {
            // The box shows a name picked from the list as well as its bytes allow; unless the
            // user changed it since, the name goes to the folder with the bytes the list had.
            if (txtSpeichern->text() != text(form().txtSpeichern))
                app_.SpeichernameSetzen(txtSpeichern->text().toStdString());
            app_.Speichern();
        }, Dateiaktion::Sichern);
    });
    connect(txtSpeichern, &QLineEdit::returnPressed, cmdSpeichern, &QPushButton::click);
    connect(cmdAbbrechen2, &QPushButton::clicked, this,
            [this] { ausführen([this] { app_.Form().cmdAbbrechen2_Click(); }); });

    // Ctrl+O and Ctrl+S with their panel shown already bring it to the front, with the keyboard
    // in its list or name box (after the item's own handler, connected with the toolbar).
    connect(mnuÖffnen, &QAction::triggered, this, [this] {
        if (öffnenSichtbar_) panelNachVorne(fraÖffnen);
    });
    connect(mnuSpeichern, &QAction::triggered, this, [this] {
        if (speichernSichtbar_) panelNachVorne(fraSpeichern);
    });

    Abbruchtaste = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    Abbruchtaste->setObjectName(QStringLiteral("Abbruchtaste"));
    Abbruchtaste->setContext(Qt::WindowShortcut);
    connect(Abbruchtaste, &QShortcut::activated, this,
            [this] { ausführen([this] { app_.Form().Abbruchtaste(); }); });
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // While the progress dialog shows, the window takes no input but its close box: clicks,
    // keys and shortcuts aimed at it are dropped, and a window brought to the front gives the
    // front back to the dialog.
    if (erzeugtGerade() && fortschrittSichtbar()) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            if (gehörtZumFenster(objekt)) return true;
            break;
        case QEvent::WindowActivate:
            if (objekt == this) fortschrittNachVorne();
            break;
        default: break;
        }
    }
    if (objekt == brett && ereignis->type() == QEvent::ContextMenu) return true;
    if ((objekt == filOpen || objekt == filListe) && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && mod == Qt::NoModifier) {
            if (objekt == filOpen) {
                cmdÖffnen->click();
            } else if (const int zeile = filListe->currentRow(); zeile >= 0) {
                // The selected name into the box, as a click on it puts it there, and saved.
                ausführen([this, zeile] { app_.SpeicherlisteKlicken(zeile); });
                cmdSpeichern->click();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::panelsAbgleichen(Dateiaktion aktion) {
    // A failed load or save says so in the second field and in its panel.
    const QString meldung = aktion == Dateiaktion::Keine ? QString() : text(app_.Dateimeldung());
    listeAbgleichen(filOpen, form().filOpen);
    listeAbgleichen(filListe, form().filListe);
    if (txtSpeichern->text() != text(form().txtSpeichern)) txtSpeichern->setText(text(form().txtSpeichern));
    // The panels cover the status bar, so each shows the message of its own failed action.
    if (aktion == Dateiaktion::Laden) lblÖffnenMeldung->setText(meldung);
    if (aktion == Dateiaktion::Sichern) lblSpeichernMeldung->setText(meldung);

    // A panel that appears comes to the front, with the focus on its list or name box; one that
    // goes leaves the keyboard to the panel behind it, or to the board.
    const bool panelOffen = öffnenSichtbar_ || speichernSichtbar_;
    QFrame* vorher = panelVorne();
    const auto folgen = [this](QFrame* panel, bool& sichtbar, bool soll, QLabel* meldung) {
        if (soll == sichtbar) return;
        sichtbar = soll;
        panel->setVisible(sichtbar);
        std::erase(panelFolge_, panel);
        if (sichtbar) {
            meldung->clear();
            panelFolge_.push_back(panel);
            panelNachVorne(panel);
        }
    };
    folgen(fraÖffnen, öffnenSichtbar_, form().fraÖffnen_Visible, lblÖffnenMeldung);
    folgen(fraSpeichern, speichernSichtbar_, form().fraSpeichern_Visible, lblSpeichernMeldung);
    if (QFrame* vorne = panelVorne(); vorne != nullptr && vorne != vorher && !vorne->isAncestorOf(QApplication::focusWidget()))
        panelNachVorne(vorne);
    // The last panel closed: the keyboard is the board's again.
    if (panelOffen && !öffnenSichtbar_ && !speichernSichtbar_) brettFokus();
}

QFrame* Hauptfenster::panelVorne() const { return panelFolge_.empty() ? nullptr : panelFolge_.back(); }

QWidget* Hauptfenster::panelFokus(QFrame* panel) const {
    return panel == fraSpeichern ? static_cast<QWidget*>(txtSpeichern) : static_cast<QWidget*>(filOpen);
}

void Hauptfenster::panelNachVorne(QFrame* panel) {
    std::erase(panelFolge_, panel);
    panelFolge_.push_back(panel);
    panel->raise();
    panelFokus(panel)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zahlino::shell
