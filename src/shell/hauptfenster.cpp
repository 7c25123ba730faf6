#include "shell/hauptfenster.h"

#include "view/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyleOption>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <random>
#include <system_error>
#include <thread>

#include "shell/aussehen.h"
#include "shell/bilder.h"
#include "shell/brettauflage.h"
#include "shell/infofenster.h"
#include "shell/raster.h"
#include "shell/sprache.h"
#include "shell/twips.h"
#include "shell/zellenfeld.h"
#include "solver/erzeuger.h"

namespace zahlino::shell {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The toolbar's texts from the core's table, in the window's language; the digits stay.
[[maybe_unused]] constexpr const char* Werkzeugtexte[] = {
    QT_TRANSLATE_NOOP("Werkzeugleiste", "neu"),
    QT_TRANSLATE_NOOP("Werkzeugleiste", "öffnen"),
    QT_TRANSLATE_NOOP("Werkzeugleiste", "speichern"),
    QT_TRANSLATE_NOOP("Werkzeugleiste", "löschen"),
};
QString werkzeugText(const QString& t) {
    return t.isEmpty() ? t : QCoreApplication::translate("Werkzeugleiste", t.toUtf8().constData());
}

// The rectangle outline around the three solve buttons, on whole device pixels; lets every
// click through.
class Rahmen : public QWidget {
public:
    explicit Rahmen(QWidget* eltern) : QWidget(eltern) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Geräteraster raster(p);
        raster.rahmen(p, raster.gerät(QRectF(rect())), raster.dicke(1), palette().color(QPalette::WindowText));
    }
};

// A box line of the board: a band two pixels wide along the middle of its rectangle, on whole
// device pixels and equally wide for all eight lines, in a colour that stands out from the
// window.
class Kastenlinie : public QWidget {
public:
    explicit Kastenlinie(QWidget* eltern) : QWidget(eltern) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Geräteraster raster(p);
        const QRect g = raster.gerät(QRectF(rect()));
        const int d = raster.dicke(2);
        const QRect band = width() >= height() ? QRect(g.left(), g.top() + std::max(0, g.height() - d) / 2, g.width(), d)
                                               : QRect(g.left() + std::max(0, g.width() - d) / 2, g.top(), d, g.height());
        raster.füllen(p, band & g, linienFarbe(palette()));
    }
};

// A panel's message: dark red, or a light red where the window's colours are dark, following
// every change of the colour scheme.
class Meldungsfeld : public QLabel {
public:
    explicit Meldungsfeld(QWidget* eltern) : QLabel(eltern) { farbeSetzen(); }

protected:
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::PaletteChange) farbeSetzen();
    }

private:
    void farbeSetzen() {
        QPalette pal = palette();
        const QColor farbe = meldungsFarbe(pal);
        if (pal.color(QPalette::WindowText) == farbe && testAttribute(Qt::WA_SetPalette)) return;
        pal.setColor(QPalette::WindowText, farbe);
        setPalette(pal);
    }
};

void listeAbgleichen(QListWidget* liste, const Dateiliste& d) {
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

}  // namespace

Zusatzfeld::Zusatzfeld(QWidget* eltern) : QLabel(eltern) {
    setTextFormat(Qt::PlainText);
    setIndent(4);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Zusatzfeld::setVoll(const QString& text) {
    if (text == voll_) return;
    voll_ = text;
    setToolTip(voll_);
    setAccessibleName(voll_);
    kürzen();
}

void Zusatzfeld::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    kürzen();
}

void Zusatzfeld::kürzen() {
    QString zeile = voll_;
    zeile.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int platz = std::max(0, contentsRect().width() - indent() - 2);
    setText(fontMetrics().elidedText(zeile, Qt::ElideRight, platz));
}

void Farbknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor c = farbe(wert_, pal);
    // The face with a bevel of two one-pixel rings on whole device pixels: the outer one light
    // above and left, shadow below and right, the inner one face-coloured above and left, dark
    // below and right. Pressed, the outer ring is shadow above and light below, the inner one
    // dark above and face-coloured below.
    const bool unten = isDown();
    const QColor außenOben = unten ? pal.color(QPalette::Shadow) : pal.color(QPalette::Light);
    const QColor außenUnten = unten ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    const QColor innenOben = unten ? pal.color(QPalette::Dark) : c;
    const QColor innenUnten = unten ? c : pal.color(QPalette::Dark);
    const Geräteraster raster(p);
    const QRect g = raster.gerät(QRectF(rect()));
    const int d = raster.dicke(1);
    raster.füllen(p, g, c);
    if (g.width() > 2 * d && g.height() > 2 * d) {
        const int l = g.left(), o = g.top(), r = g.right() + 1, u = g.bottom() + 1;  // r, u: just past
        raster.füllen(p, QRect(QPoint(l, o), QPoint(l + d - 1, u - d - 1)), außenOben);
        raster.füllen(p, QRect(QPoint(l, o), QPoint(r - d - 1, o + d - 1)), außenOben);
        raster.füllen(p, QRect(QPoint(l, u - d), QPoint(r - 1, u - 1)), außenUnten);
        raster.füllen(p, QRect(QPoint(r - d, o), QPoint(r - 1, u - 1)), außenUnten);
        if (g.width() > 4 * d && g.height() > 4 * d) {
            raster.füllen(p, QRect(QPoint(l + d, o + d), QPoint(l + 2 * d - 1, u - 2 * d - 1)), innenOben);
            raster.füllen(p, QRect(QPoint(l + d, o + d), QPoint(r - 2 * d - 1, o + 2 * d - 1)), innenOben);
            raster.füllen(p, QRect(QPoint(l + d, u - 2 * d), QPoint(r - d - 1, u - d - 1)), innenUnten);
            raster.füllen(p, QRect(QPoint(r - 2 * d, o + d), QPoint(r - d - 1, u - d - 1)), innenUnten);
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

Hauptfenster::Hauptfenster() : f_(plattform_) {
    // The core's sentences in the language of the window's own texts.
    f_.Textsprache = textSprache();
    schriftenEinrichten();
    setObjectName(QStringLiteral("frmZahlino"));
    setWindowTitle(tr("Zahlenrätsel - ZAHLINO - Lösungsprogramm - V1.4"));
    setWindowIcon(programmSymbol());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    beenden = [] { QCoreApplication::exit(0); };
    setAcceptDrops(true);
    plattform_.popupEltern = this;
    plattform_.zelleZeichnen = [this](int i) {
        if (i < 1 || i > 81) return;
        lblFeld[i]->setZelle(f_.lblFeld(i));
        lblFeld[i]->repaint();
    };

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(fensterSchrift());
    client->setFixedSize(px(ClientBreite), px(ClientHoehe));
    setCentralWidget(client);

    menüsAnlegen();
    werkzeugleisteAnlegen();
    brettAnlegen();
    knöpfeAnlegen();

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, px(7080), px(ClientBreite), px(375));
    // Beside the simple text on the left, whose longest text is "Ausschluss möglich!" (in the
    // window's language), the second field takes the rest of the width. The status bar draws its
    // simple text left of the first permanent widget, 6 pixels in from its left edge.
    lblZusatz = new Zusatzfeld(StatusBar1);
    lblZusatz->setObjectName(QStringLiteral("lblZusatz"));
    const int einfach = 6 + StatusBar1->fontMetrics().horizontalAdvance(kernText("Ausschluss möglich!")) + 12;
    lblZusatz->setFixedWidth(StatusBar1->width() - einfach - 3);  // and 3 pixels from the right edge
    StatusBar1->addPermanentWidget(lblZusatz);

    panelsAnlegen();

    // Fixed size: the client area plus the menu bar above it.
    setFixedSize(px(ClientBreite), px(ClientHoehe) + menuBar()->sizeHint().height());
    if (const QScreen* s = screen()) {
        const QRect frei = s->availableGeometry();
        move(frei.center() - QPoint(width() / 2, height() / 2));
    }
    abgleichen();
}

// A generation under way. The worker reads only its own arguments and the flag; the window
// waits for it before it lets go of this.
struct Hauptfenster::Erzeugung {
    unsigned nummer = 0;
    QString stufe;  // the level as the menu names it
    std::atomic<bool> abbruch{false};
    std::thread arbeiter;
    QTimer uhr;  // half a second, then the progress dialog
    QProgressDialog* dialog = nullptr;
};

Hauptfenster::~Hauptfenster() { erzeugungBeenden(); }

void Hauptfenster::menüsAnlegen() {
    dateiMenüAnlegen();
    bearbeitenMenüAnlegen();
    rätselMenüAnlegen();
    hilfeMenüAnlegen();
    // A menu-bar entry without items; choosing it does nothing.
    mnuCopyright = menuBar()->addAction(QStringLiteral("     ") + copyrightText());
    mnuCopyright->setObjectName(QStringLiteral("mnuCopyright"));
    // A closed menu hands the keyboard back to the board.
    for (QMenu* m : {mnuDatei, mnuBearbeiten, mnuRätsel, mnuHilfe})
        connect(m, &QMenu::aboutToHide, this, [this] { brettFokus(); });
}

void Hauptfenster::dateiMenüAnlegen() {
    mnuDatei = menuBar()->addMenu(tr("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    mnuNeu = mnuDatei->addAction(tr("&Neu"));
    mnuNeu->setObjectName(QStringLiteral("mnuNeu"));
    mnuNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuStrich1"));
    mnuÖffnen = mnuDatei->addAction(tr("&Öffnen"));
    mnuÖffnen->setObjectName(QStringLiteral("mnuÖffnen"));
    mnuÖffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSpeichern = mnuDatei->addAction(tr("&Speichern"));
    mnuSpeichern->setObjectName(QStringLiteral("mnuSpeichern"));
    mnuSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuStrich2"));
    mnuEnde = mnuDatei->addAction(tr("&Beenden"));
    mnuEnde->setObjectName(QStringLiteral("mnuEnde"));

    connect(mnuNeu, &QAction::triggered, this, [this] { ausführen([this] { f_.mnuNeu_Click(); }); });
    connect(mnuÖffnen, &QAction::triggered, this, [this] { ausführen([this] { f_.mnuÖffnen_Click(); }); });
    connect(mnuSpeichern, &QAction::triggered, this,
            [this] { ausführen([this] { f_.mnuSpeichern_Click(); }); });
    connect(mnuEnde, &QAction::triggered, this, [this] { beenden(); });
}

// Undo and redo are no commands of their own: they run outside the bracket and are available
// only when there is something to undo or redo. Copy and paste go through the desktop's
// clipboard as one line of 81 characters.
void Hauptfenster::bearbeitenMenüAnlegen() {
    mnuBearbeiten = menuBar()->addMenu(tr("&Bearbeiten"));
    mnuBearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    mnuRückgängig = mnuBearbeiten->addAction(tr("&Rückgängig"));
    mnuRückgängig->setObjectName(QStringLiteral("mnuRückgängig"));
    mnuRückgängig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuWiederholen = mnuBearbeiten->addAction(tr("&Wiederholen"));
    mnuWiederholen->setObjectName(QStringLiteral("mnuWiederholen"));
    mnuWiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnuBearbeiten->addSeparator()->setObjectName(QStringLiteral("mnuStrich4"));
    mnuKopieren = mnuBearbeiten->addAction(tr("Rätsel &kopieren"));
    mnuKopieren->setObjectName(QStringLiteral("mnuKopieren"));
    mnuKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEinfügen = mnuBearbeiten->addAction(tr("Rätsel &einfügen"));
    mnuEinfügen->setObjectName(QStringLiteral("mnuEinfügen"));
    mnuEinfügen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    connect(mnuRückgängig, &QAction::triggered, this, [this] {
        f_.BefehlRückgängig();
        abgleichen();
    });
    connect(mnuWiederholen, &QAction::triggered, this, [this] {
        f_.BefehlWiederholen();
        abgleichen();
    });
    connect(mnuKopieren, &QAction::triggered, this, [this] {
        ausführen([this] { QGuiApplication::clipboard()->setText(QString::fromStdString(f_.Kopieren())); });
    });
    connect(mnuEinfügen, &QAction::triggered, this, [this] {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        ausführen([this, &text] { f_.Einfügen(text); });
    });
}

// What the complete solver knows about the digits on the board, each a user command of its own
// whose text goes to the second field; "Lösung zeigen" and a new puzzle make one undo entry each,
// the others none.
void Hauptfenster::rätselMenüAnlegen() {
    mnuRätsel = menuBar()->addMenu(tr("&Rätsel"));
    mnuRätsel->setObjectName(QStringLiteral("mnuRätsel"));
    const struct {
        QAction* Hauptfenster::*eintrag;
        const char* name;
        QString text;
        void (Formular::*befehl)();
    } einträge[] = {
        {&Hauptfenster::mnuEindeutigkeit, "mnuEindeutigkeit", tr("&Eindeutigkeit prüfen"), &Formular::RätselEindeutigkeit},
        {&Hauptfenster::mnuFehlerSuchen, "mnuFehlerSuchen", tr("&Fehler suchen"), &Formular::RätselFehler},
        {&Hauptfenster::mnuLösungZeigen, "mnuLösungZeigen", tr("&Lösung zeigen"), &Formular::RätselLösung},
        {&Hauptfenster::mnuSchwierigkeit, "mnuSchwierigkeit", tr("&Schwierigkeit"), &Formular::RätselSchwierigkeit},
    };
    for (const auto& e : einträge) {
        QAction* a = mnuRätsel->addAction(e.text);
        a->setObjectName(QString::fromUtf8(e.name));
        const auto befehl = e.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausführen([this, befehl] { (f_.*befehl)(); }); });
        this->*(e.eintrag) = a;
    }
    mnuRätsel->addSeparator()->setObjectName(QStringLiteral("mnuStrich5"));
    mnuNeuesRätsel = mnuRätsel->addMenu(tr("&Neues Rätsel"));
    mnuNeuesRätsel->setObjectName(QStringLiteral("mnuNeuesRätsel"));
    const struct {
        Stufe stufe;
        const char* name;
        QString text;
    } stufen[] = {
        {Stufe::Leicht, "mnuNeuLeicht", tr("&leicht")},
        {Stufe::Mittel, "mnuNeuMittel", tr("&mittel")},
        {Stufe::Schwer, "mnuNeuSchwer", tr("&schwer")},
        {Stufe::SehrSchwer, "mnuNeuSehrSchwer", tr("s&ehr schwer")},
        {Stufe::Extrem, "mnuNeuExtrem", tr("e&xtrem")},
    };
    for (const auto& st : stufen) {
        QAction* a = mnuNeuesRätsel->addAction(st.text);
        a->setObjectName(QString::fromUtf8(st.name));
        const Stufe stufe = st.stufe;
        connect(a, &QAction::triggered, this, [this, stufe] { neuesRätsel(stufe); });
        mnuStufe[static_cast<std::size_t>(st.stufe)] = a;
    }
}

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
        e->arbeiter = std::thread([this, lauf, s, keim, halt = vorDemErzeugen, nummer = e->nummer] {
            if (halt) halt(lauf->abbruch);
            Bewerter bewerter;
            const Erzeugnis ergebnis = Erzeugen(bewerter, s, Symmetrie::Keine, keim, 0, &lauf->abbruch);
            QMetaObject::invokeMethod(this, [this, nummer, ergebnis] { erzeugt(nummer, ergebnis); },
                                      Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        ausführen([this] { f_.Zusatztext = tr("Neues Rätsel: die Arbeit lässt sich nicht starten.").toStdString(); });
        return;
    }
    e->uhr.setSingleShot(true);
    connect(&e->uhr, &QTimer::timeout, this, [this] { fortschrittZeigen(); });
    e->uhr.start(500);
    const QString stufe = e->stufe;
    erzeugung_ = std::move(e);
    mnuNeuesRätsel->setEnabled(false);
    ausführen([this, &stufe] { f_.Zusatztext = tr("Ein Rätsel (%1) wird erzeugt …").arg(stufe).toStdString(); });
}

void Hauptfenster::fortschrittZeigen() {
    if (!erzeugung_ || erzeugung_->dialog) return;
    auto* d = new QProgressDialog(tr("Ein Rätsel (%1) wird erzeugt …").arg(erzeugung_->stufe), tr("Abbrechen"), 0, 0, this);
    d->setObjectName(QStringLiteral("dlgErzeugen"));
    d->setWindowTitle(tr("Neues Rätsel"));
    d->setWindowModality(Qt::WindowModal);
    d->setAutoClose(false);
    d->setAutoReset(false);
    d->setMinimumDuration(0);
    // Its cancel button, Esc and its close box alike.
    connect(d, &QProgressDialog::canceled, this, [this] { erzeugungAbbrechen(); });
    connect(d, &QDialog::rejected, this, [this] { erzeugungAbbrechen(); });
    erzeugung_->dialog = d;
    d->show();
}

void Hauptfenster::erzeugt(unsigned nummer, const Erzeugnis& e) {
    if (!erzeugung_ || erzeugung_->nummer != nummer) return;  // cancelled meanwhile
    // Never inside another command (a handler waiting in the cell popup): after it.
    if (f_.BefehlOffen()) {
        QTimer::singleShot(20, this, [this, nummer, e] { erzeugt(nummer, e); });
        return;
    }
    erzeugungBeenden();
    if (e.Versuche == 0) return;
    ausführen([this, &e] { f_.RätselErzeugt(e); });
    brettFokus();
}

void Hauptfenster::erzeugungAbbrechen() {
    if (!erzeugung_) return;
    erzeugungBeenden();
    ausführen([this] { f_.Zusatztext = tr("Neues Rätsel abgebrochen.").toStdString(); });
    brettFokus();
}

void Hauptfenster::erzeugungBeenden() {
    if (!erzeugung_) return;
    const std::unique_ptr<Erzeugung> e = std::move(erzeugung_);
    e->abbruch = true;
    if (e->arbeiter.joinable()) e->arbeiter.join();
    e->uhr.stop();
    if (e->dialog) {
        // It may be the dialog whose signal runs this: it goes once that has returned.
        QObject::disconnect(e->dialog, nullptr, this, nullptr);
        e->dialog->hide();
        e->dialog->deleteLater();
    }
    if (mnuNeuesRätsel) mnuNeuesRätsel->setEnabled(true);
}

void Hauptfenster::hilfeMenüAnlegen() {
    mnuHilfe = menuBar()->addMenu(tr("&Hilfe"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    mnuInfo = mnuHilfe->addAction(tr("&Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    mnuInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(mnuInfo, &QAction::triggered, this, [this] { infoZeigen(); });
}

void Hauptfenster::werkzeugleisteAnlegen() {
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(0, 0, px(ClientBreite), px(660));
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setAccessibleName(tr("Werkzeugleiste"));

    // The buttons as the core's table lists them (separators, push buttons, the one button the
    // user can never click, and the check-style digit group); pictures 1..9 are the digits,
    // 10..13 the file pictures.
    const auto text = [](std::u16string_view t) {
        return werkzeugText(QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())));
    };
    for (int pos = 1; pos <= ToolbarKnöpfe; ++pos) {
        const Toolbarknopf& k = Toolbar1Knöpfe[pos];
        if (k.Art == Knopfart::Trenner) {
            Toolbar1Knopf[pos] = Toolbar1->addSeparator();
        } else {
            const QPixmap bild = k.Bild <= 9 ? ziffernBild(k.Bild)
                                             : werkzeugBild(static_cast<Werkzeugbild>(k.Bild - 10));
            QAction* a = Toolbar1->addAction(QIcon(bild), text(k.Beschreibung));
            // The button the user can never click promises nothing: no tool tip.
            if (!k.Zusatztext.empty() && k.Art != Knopfart::Gesperrt) a->setToolTip(text(k.Zusatztext));
            a->setCheckable(k.Art == Knopfart::Umschalter);
            a->setEnabled(k.Art != Knopfart::Gesperrt);  // button 5 is never available to the user
            Toolbar1Knopf[pos] = a;
            if (QWidget* knopf = Toolbar1->widgetForAction(a)) {
                knopf->setAccessibleName(k.Art == Knopfart::Umschalter ? tr("Ziffer %1").arg(k.Bild)
                                         : k.Art == Knopfart::Gesperrt ? tr("ohne Funktion")
                                                                       : text(k.Beschreibung));
            }
        }
        Toolbar1Knopf[pos]->setObjectName(QStringLiteral("Toolbar1_%1").arg(pos));
        if (k.Art == Knopfart::Trenner || k.Art == Knopfart::Gesperrt) continue;
        connect(Toolbar1Knopf[pos], &QAction::triggered, this, [this, pos] {
            ausführen([this, pos] { f_.Toolbar1_ButtonClick(pos); });
        });
    }
}

void Hauptfenster::brettAnlegen() {
    for (int i = 1; i <= 81; ++i) {
        auto* feld = new Zellenfeld(i, client);
        feld->setGeometry(zellenRechteck(i));
        feld->setZelle(f_.lblFeld(i));
        feld->beiMausGedrueckt = [this, i](int knopf, int umschalt, float x, float y) {
            const int vorher = plattform_.popupZähler;
            ausführen([&] {
                f_.lblFeld_MouseDown(static_cast<i16>(i), knopf, umschalt, x * TwipsJePixel, y * TwipsJePixel);
            });
            return plattform_.popupZähler != vorher;
        };
        feld->beiKlick = [this, i] {
            f_.Cursor = static_cast<i16>(i);  // the keyboard goes on where the mouse was
            brettFokus();
            ausführen([this, i] { f_.lblFeld_Click(static_cast<i16>(i)); });
        };
        lblFeld[i] = feld;
    }
    struct Linie {
        int x1, y1, x2, y2;
    };
    const Linie linien[9] = {{},
                             {90, 765, 6270, 765},    {90, 2835, 6270, 2835}, {90, 4905, 6270, 4905},
                             {90, 6990, 6270, 6990},  {90, 765, 90, 6990},    {2145, 765, 2145, 6990},
                             {4230, 765, 4230, 6990}, {6285, 765, 6285, 6990}};
    for (int k = 1; k <= 8; ++k) {
        auto* l = new Kastenlinie(client);
        l->setObjectName(QStringLiteral("Line%1").arg(k));
        l->setGeometry(linienRechteck(linien[k].x1, linien[k].y1, linien[k].x2, linien[k].y2));
        Line[k] = l;
    }
    brett = new Brettauflage(client);
    brett->raise();
    brett->beiTaste = [this](const QKeyEvent& e) { return tasteAufBrett(e); };
}

bool Hauptfenster::tasteAufBrett(const QKeyEvent& e) {
    // Keys with Ctrl, Alt or Meta are the menus' and the desktop's.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int k = e.key();
    std::function<void()> handler;
    if (k >= Qt::Key_1 && k <= Qt::Key_9) {
        const auto d = static_cast<i16>(k - Qt::Key_0);
        handler = [this, d] { f_.TasteZiffer(d); };
    } else if (k == Qt::Key_0 || k == Qt::Key_Period || k == Qt::Key_Space ||
               (k == Qt::Key_Comma && (e.modifiers() & Qt::KeypadModifier))) {
        handler = [this] { f_.TasteLeeren(); };
    } else if (k == Qt::Key_Delete) {
        handler = [this] { f_.TasteEntf(); };
    } else if (k == Qt::Key_Backspace) {
        handler = [this] { f_.TasteRücktaste(); };
    } else if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        const int zeilen = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
        const int spalten = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
        handler = [this, zeilen, spalten] { f_.CursorBewegen(zeilen, spalten); };
    } else {
        return false;
    }
    ausführen(handler);
    return true;
}

void Hauptfenster::knöpfeAnlegen() {
    struct Farbe {
        Farbknopf* Hauptfenster::*knopf;
        const char* name;
        const char* zugänglich;  // the accessible name
        Farbwert wert;
        int x, y;
        bool sichtbar;
        void (Formular::*handler)();
    };
    const Farbe farben[10] = {
        {&Hauptfenster::cmdHellGrün, "cmdHellGrün", QT_TR_NOOP("Farbe Hellgrün"), Palette::cmdHellGrün, 6720, 900, false, nullptr},
        {&Hauptfenster::cmdHellBlau, "cmdHellBlau", QT_TR_NOOP("Farbe Hellblau"), Palette::cmdHellBlau, 7320, 900, false, nullptr},
        {&Hauptfenster::cmdWeiss, "cmdWeiss", QT_TR_NOOP("Farbe Weiß"), Palette::cmdWeiss, 7920, 900, false, nullptr},
        {&Hauptfenster::cmdOrange, "cmdOrange", QT_TR_NOOP("Farbe Orange"), Palette::cmdOrange, 7920, 1320, false, nullptr},
        {&Hauptfenster::cmdGrün, "cmdGrün", QT_TR_NOOP("Farbe Grün"), Palette::cmdGrün, 6720, 1350, true, &Formular::cmdGrün_Click},
        {&Hauptfenster::cmdGelb, "cmdGelb", QT_TR_NOOP("Farbe Gelb"), Palette::cmdGelb, 7320, 1350, true, &Formular::cmdGelb_Click},
        {&Hauptfenster::cmdBlau, "cmdBlau", QT_TR_NOOP("Farbe Blau"), Palette::cmdBlau, 6720, 1830, true, &Formular::cmdBlau_Click},
        {&Hauptfenster::cmdRot, "cmdRot", QT_TR_NOOP("Farbe Rot"), Palette::cmdRot, 7320, 1830, true, &Formular::cmdRot_Click},
        {&Hauptfenster::cmdRosa, "cmdRosa", QT_TR_NOOP("Farbe Rosa"), Palette::cmdRosa, 6720, 2310, true, &Formular::cmdRosa_Click},
        {&Hauptfenster::cmdGrau, "cmdGrau", QT_TR_NOOP("Farbe Grau"), Palette::cmdGrau, 7320, 2310, true, &Formular::cmdGrau_Click},
    };
    for (const Farbe& f : farben) {
        auto* k = new Farbknopf(f.wert, client);
        k->setObjectName(QString::fromUtf8(f.name));
        k->setAccessibleName(tr(f.zugänglich));
        k->setGeometry(twipsRechteck(f.x, f.y, 495, 375));
        k->setVisible(f.sichtbar);
        k->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard on the board
        if (f.handler) {
            const auto handler = f.handler;
            connect(k, &QPushButton::clicked, this, [this, handler] { ausführen([this, handler] { (f_.*handler)(); }); });
        }
        this->*(f.knopf) = k;
    }

    Shape1 = new Rahmen(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twipsRechteck(6600, 2880, 1575, 1935));
    Label1 = new QLabel(tr("Lösen"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(px(6840), px(2970));
    Label1->adjustSize();  // sized to its text

    struct Knopf {
        QPushButton* Hauptfenster::*knopf;
        const char* name;
        const char* beschriftung;
        int y;
        std::function<void()> handler;
    };
    const Knopf knöpfe[4] = {
        {&Hauptfenster::cmdHinweis, "cmdHinweis", QT_TR_NOOP("Hinweis"), 3240, [this] { f_.Hinweis(); }},
        {&Hauptfenster::cmdLösen, "cmdLösen", QT_TR_NOOP("Einzelschritt"), 3750, [this] { f_.Einzelschritt(); }},
        {&Hauptfenster::cmdRekursiv, "cmdRekursiv", QT_TR_NOOP("rekursiv suchen"), 4230, [this] { f_.Suche(); }},
        {&Hauptfenster::cmdLöschen, "cmdLöschen", QT_TR_NOOP("neu"), 5190, [this] { f_.cmdLöschen_Click(); }},
    };
    for (const Knopf& k : knöpfe) {
        auto* b = new QPushButton(tr(k.beschriftung), client);
        b->setObjectName(QString::fromUtf8(k.name));
        b->setAccessibleName(b->text());
        b->setGeometry(twipsRechteck(6720, k.y, 1335, 375));
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, h = k.handler] { ausführen(h); });
        this->*(k.knopf) = b;
    }

    chkHinweise = new QCheckBox(tr("Möglichkeiten zeigen"), client);
    chkHinweise->setObjectName(QStringLiteral("chkHinweise"));
    chkHinweise->setAccessibleName(chkHinweise->text());
    chkHinweise->setGeometry(twipsRechteck(6600, 6060, 1875, 195));
    chkHinweise->setFocusPolicy(Qt::TabFocus);
    connect(chkHinweise, &QCheckBox::toggled, this,
            [this](bool an) { ausführen([this, an] { f_.chkHinweise_Setzen(an ? 1 : 0); }); });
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
    txtSpeichern = new QLineEdit(fraSpeichern);
    txtSpeichern->setObjectName(QStringLiteral("txtSpeichern"));
    txtSpeichern->setAccessibleName(tr("Dateiname"));
    txtSpeichern->setGeometry(twipsRechteck(360, 4200, 4455, 285));
    cmdSpeichern = knopf(fraSpeichern, "cmdSpeichern", QT_TR_NOOP("&Speichern"), twipsRechteck(600, 4800, 1575, 375));
    cmdAbbrechen2 = knopf(fraSpeichern, "cmdAbbrechen2", QT_TR_NOOP("&Abbrechen"), twipsRechteck(2880, 4800, 1455, 375));
    lblSpeichernMeldung = meldung(fraSpeichern, "lblSpeichernMeldung", twipsRechteck(360, 5400, 7800, 900));

    // The open panel: the selection is the list's index; a double-click opens the entry, and so
    // does Return in the list (the event filter below), as the open button does.
    connect(filOpen, &QListWidget::currentRowChanged, this, [this](int zeile) { f_.filOpen.ListIndex = zeile; });
    connect(filOpen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        ausführen([this, e] {
            f_.filOpen.ListIndex = filOpen->row(e);
            f_.filOpen_DblClick();
        }, Dateiaktion::Laden);
    });
    connect(cmdÖffnen, &QPushButton::clicked, this, [this] { ausführen([this] { f_.cmdÖffnen_Click(); }, Dateiaktion::Laden); });
    connect(cmdAbbrechen, &QPushButton::clicked, this,
            [this] { ausführen([this] { f_.cmdAbbrechen_Click(); }); });

    // The save panel: a click on a name copies it into the name box.
    auto nameGewählt = [this](int zeile) {
        if (zeile < 0) return;
        ausführen([this, zeile] {
            f_.filListe.ListIndex = zeile;
            f_.filListe_Click();
        });
    };
    connect(filListe, &QListWidget::currentRowChanged, this, nameGewählt);
    connect(filListe, &QListWidget::itemClicked, this,
            [this, nameGewählt](QListWidgetItem* e) { nameGewählt(filListe->row(e)); });
    connect(txtSpeichern, &QLineEdit::textEdited, this,
            [this](const QString& t) { f_.txtSpeichern = t.toStdString(); });
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] {
        ausführen([this] {
            f_.txtSpeichern = txtSpeichern->text().toStdString();
            f_.cmdSpeichern_Click();
        }, Dateiaktion::Sichern);
    });
    connect(txtSpeichern, &QLineEdit::returnPressed, cmdSpeichern, &QPushButton::click);
    connect(cmdAbbrechen2, &QPushButton::clicked, this,
            [this] { ausführen([this] { f_.cmdAbbrechen2_Click(); }); });

    Abbruchtaste = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    Abbruchtaste->setObjectName(QStringLiteral("Abbruchtaste"));
    Abbruchtaste->setContext(Qt::WindowShortcut);
    connect(Abbruchtaste, &QShortcut::activated, this,
            [this] { ausführen([this] { f_.Abbruchtaste(); }); });
}

void Hauptfenster::ZusatzZeigen(const QString& text) {
    f_.Zusatztext = text.toStdString();
    lblZusatz->setVoll(text);
}

void Hauptfenster::ZusatzZeigen(const std::string& utf8) { ZusatzZeigen(QString::fromStdString(utf8)); }

QString Hauptfenster::zusatz() const { return lblZusatz->voll(); }

void Hauptfenster::ausführen(const std::function<void()>& handler, Dateiaktion aktion) {
    // One user command: one undo entry when it changes the board; its own text replaces the
    // one before.
    f_.Befehl(handler);
    abgleichen(aktion);
}

void Hauptfenster::brettFokus() {
    if (öffnenSichtbar_ || speichernSichtbar_ || QApplication::activeModalWidget() != nullptr) return;
    brett->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::abgleichen(Dateiaktion aktion) {
    for (int i = 1; i <= 81; ++i) lblFeld[i]->setZelle(f_.lblFeld(i));
    {
        QSignalBlocker sperre(chkHinweise);
        chkHinweise->setChecked(f_.chkHinweise == 1);
    }
    for (int pos = 7; pos <= 15; ++pos) Toolbar1Knopf[pos]->setChecked(f_.ToolbarGedrückt[pos]);

    // The command's own text (a step's sentence, a file or paste message) in the second field,
    // composed by the core in the window's language.
    lblZusatz->setVoll(text(f_.Zusatztext));
    const int ziel = f_.Überlagert.Letzter.Ziel;
    brett->setStand(f_.Überlagert, f_.Cursor,
                    ziel >= 1 && ziel <= 81 && f_.lblFeld(ziel).Caption.art() == Beschriftung::Art::Anzeige);
    brett->setMarken(f_.Markiert, f_.MarkiertWeitere);
    mnuRückgängig->setEnabled(f_.KannRückgängig());
    mnuWiederholen->setEnabled(f_.KannWiederholen());

    // A failed load or save says so in the second field and in its panel; the simple-text field
    // shows only what the steps write there.
    const QString meldung = aktion == Dateiaktion::Keine ? QString() : text(f_.Dateimeldung);
    const QString status = kernText(f_.StatusText);
    if (status != statusAnzeige_) {
        statusAnzeige_ = status;
        if (status.isEmpty())
            StatusBar1->clearMessage();
        else
            StatusBar1->showMessage(status);
    }

    listeAbgleichen(filOpen, f_.filOpen);
    listeAbgleichen(filListe, f_.filListe);
    if (txtSpeichern->text() != text(f_.txtSpeichern)) txtSpeichern->setText(text(f_.txtSpeichern));
    // The panels cover the status bar, so each shows the message of its own failed action.
    if (aktion == Dateiaktion::Laden) lblÖffnenMeldung->setText(meldung);
    if (aktion == Dateiaktion::Sichern) lblSpeichernMeldung->setText(meldung);

    // A panel that appears comes to the front, with the focus on its list or name box.
    const bool panelOffen = öffnenSichtbar_ || speichernSichtbar_;
    if (f_.fraÖffnen_Visible != öffnenSichtbar_) {
        öffnenSichtbar_ = f_.fraÖffnen_Visible;
        fraÖffnen->setVisible(öffnenSichtbar_);
        if (öffnenSichtbar_) {
            lblÖffnenMeldung->clear();
            fraÖffnen->raise();
            filOpen->setFocus();
        }
    }
    if (f_.fraSpeichern_Visible != speichernSichtbar_) {
        speichernSichtbar_ = f_.fraSpeichern_Visible;
        fraSpeichern->setVisible(speichernSichtbar_);
        if (speichernSichtbar_) {
            lblSpeichernMeldung->clear();
            fraSpeichern->raise();
            txtSpeichern->setFocus();
        }
    }
    // The last panel closed: the keyboard is the board's again.
    if (panelOffen && !öffnenSichtbar_ && !speichernSichtbar_) brettFokus();
}

void Hauptfenster::starten() {
    ausführen([this] { f_.Form_Load(); });
    show();
    infoZeigen();
    // The rest of the start-up: the labels centre their captions from the start, and the
    // numbering tables are constants of the core.
    startFertig_ = true;
}

void Hauptfenster::infoZeigen() {
    Infofenster info(plattform_, this);
    if (infoGeöffnet) infoGeöffnet(info);
    info.exec();
    brettFokus();
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == filOpen && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && mod == Qt::NoModifier) {
            cmdÖffnen->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

QString Hauptfenster::abgelegteDatei(const QMimeData* daten) {
    if (daten == nullptr || !daten->hasUrls()) return {};
    const QList<QUrl> adressen = daten->urls();
    if (adressen.size() != 1 || !adressen.front().isLocalFile()) return {};
    return adressen.front().toLocalFile();
}

void Hauptfenster::dragEnterEvent(QDragEnterEvent* e) {
    if (!abgelegteDatei(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void Hauptfenster::dragMoveEvent(QDragMoveEvent* e) {
    if (!abgelegteDatei(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void Hauptfenster::dropEvent(QDropEvent* e) {
    const QString datei = abgelegteDatei(e->mimeData());
    if (datei.isEmpty()) return;
    e->acceptProposedAction();
    const std::filesystem::path pfad(QFile::encodeName(datei).toStdString());
    ausführen([this, &pfad] { f_.DateiAblegen(pfad); });
    activateWindow();
    brettFokus();
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // Nothing is saved and nothing is asked; a generation under way stops.
    erzeugungBeenden();
    e->accept();
    beenden();
}

}  // namespace zahlino::shell
