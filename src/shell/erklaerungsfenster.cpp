/*
 * Builds the explanation window once and then redraws it through zeigen(), which receives
 * everything to be shown. Sentences, legend and offer are set anew on every call, while the list
 * of moves is refilled only when the moves or the language differ from the copies kept here. User
 * actions go the other way, through the callbacks beiAngebot, beiWahl and beimSchließen, each of
 * which may be left unset. Marking the current move depends on the refill coming first, since a
 * refill resets the remembered mark.
 */
#include "shell/erklaerungsfenster.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/zelle.h"
#include "shell/aussehen.h"
#include "shell/brettauflage.h"

namespace zahlino::shell {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Takes the colours from the same functions of Brettauflage as the overlay, apart from the hint's,
// which comes from the palette. The four Menge entries map to indices 0 to 3. A value outside the
// enumeration falls through to the unit colour.
QColor legendenFarbe(Legendenfarbe f, const QPalette& p) {
    switch (f) {
    case Legendenfarbe::Einheit: return Brettauflage::einheitsFarbe();
    case Legendenfarbe::Zweit: return Brettauflage::zweitFarbe();
    case Legendenfarbe::Muster: return Brettauflage::musterFarbe();
    case Legendenfarbe::Ziel: return Brettauflage::zielFarbe();
    case Legendenfarbe::Hinweis: return farbe(Palette::cmdOrange, p);
    case Legendenfarbe::Flosse: return Brettauflage::flossenFarbe();
    case Legendenfarbe::Kette: return Brettauflage::kettenFarbe();
    case Legendenfarbe::FarbeA: return Brettauflage::farbeA();
    case Legendenfarbe::FarbeB: return Brettauflage::farbeB();
    case Legendenfarbe::Setzung: return Brettauflage::setzFarbe();
    case Legendenfarbe::Menge1: return Brettauflage::mengenFarbe(0);
    case Legendenfarbe::Menge2: return Brettauflage::mengenFarbe(1);
    case Legendenfarbe::Menge3: return Brettauflage::mengenFarbe(2);
    case Legendenfarbe::Menge4: return Brettauflage::mengenFarbe(3);
    case Legendenfarbe::Zweig: return Brettauflage::zweigFarbe(0);
    }
    return Brettauflage::einheitsFarbe();
}

// The mark of a legend's entry as the board draws it: a patch, a line, a ring, a box.
QString zeichen(Legendenzeichen z) {
    switch (z) {
    case Legendenzeichen::Farbfeld: return QStringLiteral("&#9632;");
    case Legendenzeichen::Linie: return QStringLiteral("<b>&#9473;&#9473;</b>");
    case Legendenzeichen::Strichlinie: return QStringLiteral("<b>&#9549;&#9549;</b>");
    case Legendenzeichen::Punktlinie: return QStringLiteral("<b>&#9477;&#9477;</b>");
    case Legendenzeichen::Ring: return QStringLiteral("<b>&#9711;</b>");
    case Legendenzeichen::Scheibe: return QStringLiteral("&#9679;");
    case Legendenzeichen::Kasten: return QStringLiteral("<b>&#9634;</b>");
    }
    return QStringLiteral("&#9632;");
}

QLabel* satzFeld(const char* name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setWordWrap(true);
    // Plain text keeps characters such as < or & in a sentence from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* überschrift(const QString& t, QWidget* eltern) {
    auto* l = new QLabel(t, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

Erklärungsfenster::Erklärungsfenster(QWidget* eltern) : QWidget(eltern, Qt::Tool) {
    setObjectName(QStringLiteral("frmErklärung"));
    setWindowTitle(QCoreApplication::translate("Erklaerungsfenster", "Erklärung – Zahlino"));
    setFont(fensterSchrift());
    auto* spalte = new QVBoxLayout(this);

    spalte->addWidget(überschrift(QCoreApplication::translate("Erklaerungsfenster", "Der letzte Schritt"), this));
    lblSatzDeutsch = satzFeld("lblSatzDeutsch", this);
    lblSatzDeutsch->setAccessibleName(QCoreApplication::translate("Erklaerungsfenster", "Satz auf Deutsch"));
    spalte->addWidget(lblSatzDeutsch);
    lblSatzEnglisch = satzFeld("lblSatzEnglisch", this);
    lblSatzEnglisch->setAccessibleName(QCoreApplication::translate("Erklaerungsfenster", "Satz auf Englisch"));
    spalte->addWidget(lblSatzEnglisch);

    lblLegende = new QLabel(this);
    lblLegende->setObjectName(QStringLiteral("lblLegende"));
    lblLegende->setAccessibleName(QCoreApplication::translate("Erklaerungsfenster", "Legende"));
    // The legend needs rich text for its coloured marks, so zeigen() has to escape the texts it
    // inserts.
    lblLegende->setTextFormat(Qt::RichText);
    lblLegende->setWordWrap(true);
    spalte->addWidget(lblLegende);

    lblAngebot = satzFeld("lblAngebot", this);
    lblAngebot->setAccessibleName(QCoreApplication::translate("Erklaerungsfenster", "Angebot"));
    spalte->addWidget(lblAngebot);
    cmdLogischerSchritt = new QPushButton(QCoreApplication::translate("Erklaerungsfenster", "Logischer Schritt"), this);
    cmdLogischerSchritt->setObjectName(QStringLiteral("cmdLogischerSchritt"));
    cmdLogischerSchritt->setAccessibleName(cmdLogischerSchritt->text());
    spalte->addWidget(cmdLogischerSchritt, 0, Qt::AlignLeft);
    // The callback is looked up at the time of the click, so it can be set or replaced after
    // construction.
    connect(cmdLogischerSchritt, &QPushButton::clicked, this, [this] {
        if (beiAngebot) beiAngebot();
    });

    spalte->addWidget(überschrift(QCoreApplication::translate("Erklaerungsfenster", "Der Weg seit Beginn des Rätsels"), this));
    lstWeg = new QListWidget(this);
    lstWeg->setObjectName(QStringLiteral("lstWeg"));
    lstWeg->setAccessibleName(QCoreApplication::translate("Erklaerungsfenster", "Der Weg seit Beginn des Rätsels"));
    spalte->addWidget(lstWeg, 1);
    // Shared by mouse click and activation from the keyboard. It passes on the row counted from 0,
    // although the line shown starts counting at 1.
    const auto gewählt = [this](QListWidgetItem* eintrag) {
        if (eintrag != nullptr && beiWahl) beiWahl(lstWeg->row(eintrag));
    };
    connect(lstWeg, &QListWidget::itemClicked, this, gewählt);
    connect(lstWeg, &QListWidget::itemActivated, this, gewählt);

    // There is no offer until zeigen() brings one; label and button are shown and hidden together.
    lblAngebot->hide();
    cmdLogischerSchritt->hide();
    resize(380, 460);
}

QString Erklärungsfenster::satzDeutsch() const { return lblSatzDeutsch->text(); }
QString Erklärungsfenster::satzEnglisch() const { return lblSatzEnglisch->text(); }

// Can be called after every change on the board: unchanged parts of the list are left alone, which
// also keeps its scroll position. An inactive explanation empties both sentences but doesn't
// affect the legend, the offer or the way.
void Erklärungsfenster::zeigen(const Erläuterung& e, const std::vector<Wegschritt>& weg, int aktuell, Sprache s) {
    lblSatzDeutsch->setText(e.aktiv ? text(e.Deutsch) : QString());
    lblSatzEnglisch->setText(e.aktiv ? text(e.Englisch) : QString());
    QString legende;
    for (const Legendeneintrag& l : e.Legende)
        // On a light chip, as the board's cells are in light and dark schemes alike.
        legende += QStringLiteral("<span style=\"color:%1; background-color:#f4f4f4\">&nbsp;%2&nbsp;</span>&nbsp;%3<br>")
                       .arg(legendenFarbe(l.Farbe, palette()).name(), zeichen(l.Zeichen), text(l.Text).toHtmlEscaped());
    lblLegende->setText(legende);
    // Hidden when empty, so that it takes no room in the column.
    lblLegende->setVisible(!legende.isEmpty());
    lblAngebot->setText(text(e.Angebot));
    lblAngebot->setVisible(!e.Angebot.empty());
    cmdLogischerSchritt->setVisible(!e.Angebot.empty());

    // The language counts as well, because the lines are worded by Wegzeile in that language: the
    // same moves need new lines after a switch.
    if (weg != weg_ || s != sprache_) {
        QSignalBlocker sperre(lstWeg);
        lstWeg->clear();
        for (std::size_t k = 0; k < weg.size(); ++k)
            lstWeg->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(text(Wegzeile(weg[k], s))));
        weg_ = weg;
        sprache_ = s;
        // -2 is neither a row nor the -1 for "none", so the comparison below fails and the new
        // items, which have no bold line yet, are marked even if aktuell is the same as before.
        aktuell_ = -2;
    }
    if (aktuell != aktuell_) {
        QSignalBlocker sperre(lstWeg);
        for (int k = 0; k < lstWeg->count(); ++k) {
            QFont f = lstWeg->font();
            // All rows are gone through, so the former mark loses its bold type in the same pass.
            // With aktuell = -1 no row matches and none stays bold.
            f.setBold(k == aktuell);
            lstWeg->item(k)->setFont(f);
        }
        // An index outside the list, -1 included, clears the current row and the selection instead
        // of leaving the old move highlighted.
        if (aktuell >= 0 && aktuell < lstWeg->count()) {
            lstWeg->setCurrentRow(aktuell);
            lstWeg->scrollToItem(lstWeg->item(aktuell));
        } else {
            lstWeg->setCurrentRow(-1);
            lstWeg->clearSelection();
        }
        aktuell_ = aktuell;
    }
}

// Esc counts only without modifiers; other keys go on to the base class. close() leads to
// closeEvent(), so this way out reports to beimSchließen just like the close box.
void Erklärungsfenster::keyPressEvent(QKeyEvent* e) {
    // Esc closes it, as a tool window's close box does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Erklärungsfenster::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Called after the base class has handled the event. Since any close() passes through here, a
    // call from the program's own code triggers it as well, whereas hide() does not.
    if (beimSchließen) beimSchließen();
}

}  // namespace zahlino::shell
