// "Neues Rätsel": the generator on a worker thread, the progress dialog after half a second, and
// the puzzle loaded as one user command once it is back on the window's thread.
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <cstdint>
#include <random>
#include <system_error>

#include "shell/neuesraetsel.h"
#include "solver/erzeuger.h"

namespace zahlino::shell {

// The window lets go of a generation only once its worker has stopped.
Hauptfenster::~Hauptfenster() { erzeugungBeenden(); }

void Hauptfenster::neuesRätsel(Stufe s) {
    const auto k = static_cast<std::size_t>(s);
    if (erzeugung_ || k >= mnuStufe.size()) return;
    auto e = std::make_unique<Erzeugung>();
    e->nummer = ++erzeugungen_;
    e->stufe = mnuStufe[k]->text().remove(QLatin1Char('&'));
    // A seed of its own for every command.
    std::random_device zufall;
    const std::uint64_t keim = (std::uint64_t{zufall()} << 32) ^ zufall();
    Erzeugung* lauf = e.get();
    try {
        e->arbeiter = std::thread([this, lauf, s, keim, halt = vorDemErzeugen, statt = erzeugerErsatz, nummer = e->nummer] {
            if (halt) halt(lauf->abbruch);
            Bewerter bewerter;
            const Erzeugnis ergebnis =
                statt ? statt(s, keim) : Erzeugen(bewerter, s, Symmetrie::Keine, keim, 0, &lauf->abbruch);
            QMetaObject::invokeMethod(this, [this, nummer, ergebnis] { erzeugt(nummer, ergebnis); },
                                      Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        app_.Mitteilen(tr("Neues Rätsel: die Arbeit lässt sich nicht starten.").toStdString());
        abgleichen();
        return;
    }
    e->uhr.setSingleShot(true);
    connect(&e->uhr, &QTimer::timeout, this, [this] { fortschrittZeigen(); });
    e->uhr.start(500);
    const QString stufe = e->stufe;
    erzeugung_ = std::move(e);
    mnuNeuesRätsel->setEnabled(false);
    app_.Mitteilen(tr("Ein Rätsel (%1) wird erzeugt …").arg(stufe).toStdString());
    abgleichen();
}

void Hauptfenster::fortschrittZeigen() {
    if (!erzeugung_ || erzeugung_->dialog) return;
    auto* d = new QProgressDialog(tr("Ein Rätsel (%1) wird erzeugt …").arg(erzeugung_->stufe), tr("Abbrechen"), 0, 0, this);
    d->setObjectName(QStringLiteral("dlgErzeugen"));
    d->setWindowTitle(tr("Neues Rätsel"));
    // In front of the window, which takes no input while it shows (eventFilter), yet not modal:
    // the window's close box still ends the program at once, as it always does.
    d->setWindowModality(Qt::NonModal);
    d->setAutoClose(false);
    d->setAutoReset(false);
    d->setMinimumDuration(0);
    // Its cancel button, Esc and its close box alike.
    connect(d, &QProgressDialog::canceled, this, [this] { erzeugungAbbrechen(); });
    connect(d, &QDialog::rejected, this, [this] { erzeugungAbbrechen(); });
    erzeugung_->dialog = d;
    qApp->installEventFilter(this);
    d->show();
}

bool Hauptfenster::fortschrittSichtbar() const {
    return erzeugung_ && erzeugung_->dialog && erzeugung_->dialog->isVisible();
}

bool Hauptfenster::gehörtZumFenster(const QObject* o) const {
    for (; o != nullptr; o = o->parent()) {
        if (erzeugung_ && o == erzeugung_->dialog) return false;
        if (o == this) return true;
    }
    return false;
}

void Hauptfenster::fortschrittNachVorne() {
    if (!fortschrittSichtbar()) return;
    QPointer<QProgressDialog> d = erzeugung_->dialog;
    QTimer::singleShot(0, this, [d] {
        if (d && d->isVisible()) {
            d->raise();
            d->activateWindow();
        }
    });
}

void Hauptfenster::erzeugt(unsigned nummer, const Erzeugnis& e) {
    if (!erzeugung_ || erzeugung_->nummer != nummer) return;  // cancelled meanwhile
    // Never inside another command (a handler waiting in the cell popup): after it.
    if (app_.BefehlOffen()) {
        QTimer::singleShot(20, this, [this, nummer, e] { erzeugt(nummer, e); });
        return;
    }
    const QString stufe = erzeugung_->stufe;
    erzeugungBeenden();
    if (e.Versuche == 0) return;
    if (!e.Gefunden) {
        // The bound of draws: far above what any level needs, so it says that something is wrong.
        app_.Mitteilen(tr("Neues Rätsel: nach %1 Versuchen keines (%2) gefunden; das Brett bleibt, wie es war.")
                           .arg(e.Versuche)
                           .arg(stufe)
                           .toStdString());
        abgleichen();
        return;
    }
    ausführen([this, &e] { app_.RätselErzeugt(e); });
    brettFokus();
}

void Hauptfenster::erzeugungAbbrechen() {
    if (!erzeugung_) return;
    erzeugungBeenden();
    app_.Mitteilen(tr("Neues Rätsel abgebrochen.").toStdString());
    abgleichen();
    brettFokus();
}

void Hauptfenster::erzeugungBeenden() {
    if (!erzeugung_) return;
    const std::unique_ptr<Erzeugung> e = std::move(erzeugung_);
    e->abbruch = true;
    if (e->arbeiter.joinable()) e->arbeiter.join();
    e->uhr.stop();
    if (e->dialog) {
        qApp->removeEventFilter(this);
        // It may be the dialog whose signal runs this: it goes once that has returned.
        QObject::disconnect(e->dialog, nullptr, this, nullptr);
        e->dialog->hide();
        e->dialog->deleteLater();
    }
    if (mnuNeuesRätsel) mnuNeuesRätsel->setEnabled(true);
}

}  // namespace zahlino::shell
