// The remembered session in "Extras": "Sitzung beim Beenden merken" (off until the user turns it
// on, remembered in the settings) and "Gemerkte Sitzung fortsetzen". The core writes and reads the
// file (view/sitzung.h); the window only calls it when the program ends and when the item is
// chosen.
#include "shell/hauptfenster.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QtGlobal>

#include "view/sitzung.h"

namespace zahlino::shell {

namespace {

const QString MerkenSchlüssel = QStringLiteral("Sitzung/merken");

}  // namespace

QString Hauptfenster::sitzungsDatei() { return QFile::decodeName(Sitzungsdatei().c_str()); }

void Hauptfenster::sitzungsMenüAnlegen() {
    mnuExtras->addSeparator()->setObjectName(QStringLiteral("mnuStrichSitzung"));
    mnuSitzungMerken = mnuExtras->addAction(tr("&Sitzung beim Beenden merken"));
    mnuSitzungMerken->setObjectName(QStringLiteral("mnuSitzungMerken"));
    mnuSitzungMerken->setCheckable(true);
    mnuSitzungMerken->setChecked(einstellungen_->value(MerkenSchlüssel, false).toBool());
    connect(mnuSitzungMerken, &QAction::triggered, this, [this](bool an) { einstellungSetzen(MerkenSchlüssel, an); });
    mnuSitzungFortsetzen = mnuExtras->addAction(tr("Gemerkte Sitzung &fortsetzen"));
    mnuSitzungFortsetzen->setObjectName(QStringLiteral("mnuSitzungFortsetzen"));
    connect(mnuSitzungFortsetzen, &QAction::triggered, this, [this] { sitzungFortsetzen(); });
    // Whether a session is there can change behind the window's back (another window ending).
    connect(mnuExtras, &QMenu::aboutToShow, this, [this] { sitzungsEintragAbgleichen(); });
    sitzungsEintragAbgleichen();
}

void Hauptfenster::sitzungsEintragAbgleichen() {
    mnuSitzungFortsetzen->setEnabled(SitzungGemerkt(Sitzungsdatei()));
}

void Hauptfenster::sitzungBeimBeenden() {
    if (!mnuSitzungMerken->isChecked()) return;
    // The end goes on whatever happens here; the safe write keeps the old file on a failure.
    const std::string meldung = SitzungMerken(app_, Sitzungsdatei(), app_.Textsprache());
    if (!meldung.empty()) qWarning("%s", meldung.c_str());
}

void Hauptfenster::sitzungFortsetzen() {
    // Like undo, no command of its own: it puts a whole history in place. A refusal's message
    // goes to the second field, and the board stays.
    SitzungFortsetzen(app_, Sitzungsdatei(), app_.Textsprache());
    abgleichen();
    sitzungsEintragAbgleichen();
    brettFokus();
}

}  // namespace zahlino::shell
