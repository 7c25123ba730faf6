#include "shell/hauptfenster.h"
#include "shell/neuesraetsel.h"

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
#include <QSettings>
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
#include "shell/erklaerungsfenster.h"
#include "shell/infofenster.h"
#include "shell/raster.h"
#include "shell/uebersetzer.h"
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

}  // namespace

namespace {

const QString OffenSchlüssel = QStringLiteral("Erklaerung/offen");
const QString LageSchlüssel = QStringLiteral("Erklaerung/lage");
const QString HervorhebenSchlüssel = QStringLiteral("Brett/ziffernHervorheben");
const QString KreuzSchlüssel = QStringLiteral("Brett/mauskreuz");

}  // namespace

QString Hauptfenster::einstellungsDatei() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zahlino"), QStringLiteral("zahlino"))
        .fileName();
}

Hauptfenster::Hauptfenster()
    : einstellungen_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zahlino"),
                                                 QStringLiteral("zahlino"))),
      app_(plattform_) {
    // The core's sentences in the language of the window's own texts.
    app_.SpracheSetzen(textSprache());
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
        lblFeld[i]->setZelle(form().lblFeld(i));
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
    erklärungAnlegen();

    // Fixed size: the client area plus the menu bar above it.
    setFixedSize(px(ClientBreite), px(ClientHoehe) + menuBar()->sizeHint().height());
    if (const QScreen* s = screen()) {
        const QRect frei = s->availableGeometry();
        move(frei.center() - QPoint(width() / 2, height() / 2));
    }
    abgleichen();
}

void Hauptfenster::menüsAnlegen() {
    dateiMenüAnlegen();
    bearbeitenMenüAnlegen();
    rätselMenüAnlegen();
    extrasMenüAnlegen();
    hilfeMenüAnlegen();
    // A menu-bar entry without items; choosing it does nothing.
    mnuCopyright = menuBar()->addAction(QStringLiteral("     ") + copyrightText());
    mnuCopyright->setObjectName(QStringLiteral("mnuCopyright"));
    // A closed menu hands the keyboard back to the board, also when Esc closed it: the menu bar
    // then keeps the keys for itself once the menu has gone, so the board takes them back after.
    for (QMenu* m : {mnuDatei, mnuBearbeiten, mnuRätsel, mnuExtras, mnuHilfe})
        connect(m, &QMenu::aboutToHide, this, [this] {
            brettFokus();
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget() != nullptr) return;  // on to the next menu
                // Some desktops leave the closed menu the active window.
                if (qobject_cast<QMenu*>(QApplication::activeWindow()) != nullptr) activateWindow();
                brettFokus();
            });
        });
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

    // "Neu", "Öffnen" and "Speichern" are the toolbar's buttons 2 to 4 as well, which connects
    // them (werkzeugleisteAnlegen).
    connect(mnuEnde, &QAction::triggered, this, [this] {
        erklärungLageMerken();  // where the user moved the explanation window, if anywhere
        sitzungBeimBeenden();
        beenden();
    });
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
        app_.Rückgängig();
        abgleichen();
    });
    connect(mnuWiederholen, &QAction::triggered, this, [this] {
        app_.Wiederholen();
        abgleichen();
    });
    connect(mnuKopieren, &QAction::triggered, this, [this] {
        ausführen([this] { QGuiApplication::clipboard()->setText(QString::fromStdString(app_.Kopieren())); });
    });
    connect(mnuEinfügen, &QAction::triggered, this, [this] {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        ausführen([this, &text] { app_.Einfügen(text); });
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
        void (Anwendung::*befehl)();
    } einträge[] = {
        {&Hauptfenster::mnuEindeutigkeit, "mnuEindeutigkeit", tr("&Eindeutigkeit prüfen"), &Anwendung::RätselEindeutigkeit},
        {&Hauptfenster::mnuFehlerSuchen, "mnuFehlerSuchen", tr("&Fehler suchen"), &Anwendung::RätselFehler},
        {&Hauptfenster::mnuLösungZeigen, "mnuLösungZeigen", tr("&Lösung zeigen"), &Anwendung::RätselLösung},
        {&Hauptfenster::mnuSchwierigkeit, "mnuSchwierigkeit", tr("&Schwierigkeit"), &Anwendung::RätselSchwierigkeit},
    };
    for (const auto& e : einträge) {
        QAction* a = mnuRätsel->addAction(e.text);
        a->setObjectName(QString::fromUtf8(e.name));
        const auto befehl = e.befehl;
        connect(a, &QAction::triggered, this, [this, befehl] { ausführen([this, befehl] { (app_.*befehl)(); }); });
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

    // The solve buttons and the check box, with their keys; each does what its control does.
    mnuRätsel->addSeparator()->setObjectName(QStringLiteral("mnuStrich6"));
    const struct {
        QAction* Hauptfenster::*eintrag;
        const char* name;
        QString text;
        Qt::Key taste;
        QPushButton* Hauptfenster::*knopf;
    } knöpfe[] = {
        {&Hauptfenster::mnuHinweis, "mnuHinweis", tr("&Hinweis"), Qt::Key_F5, &Hauptfenster::cmdHinweis},
        {&Hauptfenster::mnuEinzelschritt, "mnuEinzelschritt", tr("Einzelschri&tt"), Qt::Key_F6, &Hauptfenster::cmdLösen},
        {&Hauptfenster::mnuRekursiv, "mnuRekursiv", tr("re&kursiv suchen"), Qt::Key_F7, &Hauptfenster::cmdRekursiv},
    };
    for (const auto& k : knöpfe) {
        QAction* a = mnuRätsel->addAction(k.text);
        a->setObjectName(QString::fromUtf8(k.name));
        a->setShortcut(QKeySequence(k.taste));
        const auto knopf = k.knopf;
        connect(a, &QAction::triggered, this, [this, knopf] { (this->*knopf)->click(); });
        this->*(k.eintrag) = a;
    }
    mnuMöglichkeiten = mnuRätsel->addAction(tr("&Möglichkeiten zeigen"));
    mnuMöglichkeiten->setObjectName(QStringLiteral("mnuMöglichkeiten"));
    mnuMöglichkeiten->setShortcut(QKeySequence(Qt::Key_F8));
    mnuMöglichkeiten->setCheckable(true);
    // As a click on the check box: its handler runs through the box's own signal.
    connect(mnuMöglichkeiten, &QAction::triggered, this, [this](bool an) { chkHinweise->setChecked(an); });

    // The second engine's moves.
    mnuRätsel->addSeparator()->setObjectName(QStringLiteral("mnuStrich7"));
    mnuLogischerSchritt = mnuRätsel->addAction(tr("Logischer Sch&ritt"));
    mnuLogischerSchritt->setObjectName(QStringLiteral("mnuLogischerSchritt"));
    mnuLogischerSchritt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(mnuLogischerSchritt, &QAction::triggered, this, [this] { ausführen([this] { app_.LogischerSchritt(); }); });
    mnuLogischerHinweis = mnuRätsel->addAction(tr("Logischer Hin&weis"));
    mnuLogischerHinweis->setObjectName(QStringLiteral("mnuLogischerHinweis"));
    mnuLogischerHinweis->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(mnuLogischerHinweis, &QAction::triggered, this, [this] { ausführen([this] { app_.LogischerHinweis(); }); });
}

// What is added beside the specified window: for now the explanation window.
void Hauptfenster::extrasMenüAnlegen() {
    mnuExtras = menuBar()->addMenu(tr("E&xtras"));
    mnuExtras->setObjectName(QStringLiteral("mnuExtras"));
    mnuErklärung = mnuExtras->addAction(tr("&Erklärung"));
    mnuErklärung->setObjectName(QStringLiteral("mnuErklärung"));
    mnuErklärung->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuErklärung->setCheckable(true);
    connect(mnuErklärung, &QAction::triggered, this, [this](bool an) { erklärungSchalten(an); });

    // What the eye looks for on the board, each off until the user turns it on.
    mnuExtras->addSeparator()->setObjectName(QStringLiteral("mnuStrich8"));
    mnuZiffernHervorheben = mnuExtras->addAction(tr("Ziffer &hervorheben (Alt+1 … Alt+9, Alt+0 beendet)"));
    mnuZiffernHervorheben->setObjectName(QStringLiteral("mnuZiffernHervorheben"));
    mnuZiffernHervorheben->setCheckable(true);
    mnuZiffernHervorheben->setChecked(einstellungen_->value(HervorhebenSchlüssel, false).toBool());
    connect(mnuZiffernHervorheben, &QAction::triggered, this, [this](bool an) {
        if (!an) hervorgehoben_ = 0;
        einstellungSetzen(HervorhebenSchlüssel, an);
        hervorhebungAbgleichen();
    });
    mnuMauskreuz = mnuExtras->addAction(tr("Zeile, Spalte und Block unter dem &Mauszeiger"));
    mnuMauskreuz->setObjectName(QStringLiteral("mnuMauskreuz"));
    mnuMauskreuz->setCheckable(true);
    mnuMauskreuz->setChecked(einstellungen_->value(KreuzSchlüssel, false).toBool());
    connect(mnuMauskreuz, &QAction::triggered, this, [this](bool an) {
        einstellungSetzen(KreuzSchlüssel, an);
        hervorhebungAbgleichen();
    });
    // Alt+1 .. Alt+9 highlight a digit, Alt+0 ends it; the toolbar's digit stays as it is.
    for (int d = 0; d <= 9; ++d) {
        auto* k = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + d)), this);
        k->setObjectName(QStringLiteral("Hervorheben%1").arg(d));
        k->setContext(Qt::WindowShortcut);
        connect(k, &QShortcut::activated, this, [this, d] {
            if (!mnuZiffernHervorheben->isChecked()) return;
            hervorgehoben_ = d;
            hervorhebungAbgleichen();
        });
    }
    sitzungsMenüAnlegen();

    // Printing: the board as it stands or a sheet of new puzzles, on paper or as a PDF.
    mnuExtras->addSeparator()->setObjectName(QStringLiteral("mnuStrichDrucken"));
    mnuDrucken = mnuExtras->addAction(tr("&Drucken …"));
    mnuDrucken->setObjectName(QStringLiteral("mnuDrucken"));
    mnuDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuDrucken, &QAction::triggered, this, [this] { druckenWählen(false); });
    mnuAlsPdf = mnuExtras->addAction(tr("Als &PDF speichern …"));
    mnuAlsPdf->setObjectName(QStringLiteral("mnuAlsPdf"));
    connect(mnuAlsPdf, &QAction::triggered, this, [this] { druckenWählen(true); });
}

void Hauptfenster::hervorhebungAbgleichen() {
    const int ziffer = mnuZiffernHervorheben->isChecked() ? hervorgehoben_ : 0;
    const int maus = mnuMauskreuz->isChecked() ? mausFeld_ : 0;
    for (int i = 1; i <= 81; ++i) {
        lblFeld[i]->setHervorhebung(ziffer);
        lblFeld[i]->setKreuz(maus >= 1 && maus <= 81 &&
                             (ZeileVon(i) == ZeileVon(maus) || SpalteVon(i) == SpalteVon(maus) || BlockVon(i) == BlockVon(maus)));
    }
}

void Hauptfenster::erklärungAnlegen() {
    erklärung_ = new Erklärungsfenster(this);
    erklärung_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keys stay with the board
    erklärung_->addAction(mnuErklärung);  // Ctrl+E hides it from there too
    erklärung_->beiWahl = [this](int k) {
        if (k >= 0) ausführen([this, k] { app_.WegZeigen(static_cast<std::size_t>(k)); });
    };
    erklärung_->beiAngebot = [this] { ausführen([this] { app_.LogischerSchritt(); }); };
    erklärung_->beimSchließen = [this] {
        if (!mnuErklärung->isChecked()) return;
        mnuErklärung->setChecked(false);
        erklärungLageMerken();
        einstellungSetzen(OffenSchlüssel, false);
    };
}

void Hauptfenster::erklärungSchalten(bool an) {
    if (an) {
        erklärungZeigen();
        erklärungLageMerken();
    } else {
        erklärungLageMerken();
        erklärung_->hide();
        brettFokus();
    }
    einstellungSetzen(OffenSchlüssel, an);
}

void Hauptfenster::erklärungZeigen() {
    // Where it was last, when that is on a screen; else right of the main window.
    QPoint lage = frameGeometry().topRight() + QPoint(8, 0);
    const QVariant gemerkt = einstellungen_->value(LageSchlüssel);
    if (gemerkt.isValid() && QGuiApplication::screenAt(gemerkt.toPoint()) != nullptr) lage = gemerkt.toPoint();
    erklärung_->move(lage);
    erklärung_->show();
    // The keys stay with the board.
    activateWindow();
    brettFokus();
}

void Hauptfenster::erklärungLageMerken() {
    if (erklärung_->isVisible()) einstellungSetzen(LageSchlüssel, erklärung_->pos());
}

void Hauptfenster::einstellungSetzen(const QString& schlüssel, bool wert) {
    if (einstellungen_->contains(schlüssel) && einstellungen_->value(schlüssel).toBool() == wert) return;
    einstellungen_->setValue(schlüssel, wert);
    einstellungen_->sync();
}

void Hauptfenster::einstellungSetzen(const QString& schlüssel, const QPoint& wert) {
    if (einstellungen_->contains(schlüssel) && einstellungen_->value(schlüssel).toPoint() == wert) return;
    einstellungen_->setValue(schlüssel, wert);
    einstellungen_->sync();
}

void Hauptfenster::hilfeMenüAnlegen() {
    mnuHilfe = menuBar()->addMenu(tr("&Hilfe"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    mnuInfo = mnuHilfe->addAction(tr("&Info"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    mnuInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(mnuInfo, &QAction::triggered, this, [this] { infoZeigen(); });
}

QAction* Hauptfenster::menüAktion(int pos) const {
    const std::u16string_view b = Toolbar1Knöpfe[static_cast<std::size_t>(pos)].Beschreibung;
    if (b == u"neu") return mnuNeu;
    if (b == u"öffnen") return mnuÖffnen;
    if (b == u"speichern") return mnuSpeichern;
    return nullptr;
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
            // A button that does exactly what a menu item does is that item's action, with the
            // button's picture and description; the menu keeps its text and shortcut.
            QAction* a = menüAktion(pos);
            if (a != nullptr) {
                a->setIcon(QIcon(bild));
                a->setIconVisibleInMenu(false);  // the menu shows its item as it always has
                a->setIconText(text(k.Beschreibung));
                Toolbar1->addAction(a);
            } else {
                a = Toolbar1->addAction(QIcon(bild), text(k.Beschreibung));
            }
            // The button the user can never click promises nothing: no tool tip.
            if (!k.Kurzinfo.empty() && k.Art != Knopfart::Gesperrt) a->setToolTip(text(k.Kurzinfo));
            a->setCheckable(k.Art == Knopfart::Umschalter);
            a->setEnabled(k.Art != Knopfart::Gesperrt);  // button 5 is never available to the user
            Toolbar1Knopf[pos] = a;
            if (QWidget* knopf = Toolbar1->widgetForAction(a)) {
                knopf->setAccessibleName(k.Art == Knopfart::Umschalter ? tr("Ziffer %1").arg(k.Bild)
                                         : k.Art == Knopfart::Gesperrt ? tr("ohne Funktion")
                                                                       : text(k.Beschreibung));
            }
        }
        if (menüAktion(pos) == nullptr) Toolbar1Knopf[pos]->setObjectName(QStringLiteral("Toolbar1_%1").arg(pos));
        if (k.Art == Knopfart::Trenner || k.Art == Knopfart::Gesperrt) continue;
        // The toolbar's dispatch reads the button's description, from the menu as well: "neu",
        // "öffnen" and "speichern" run the handlers the menu items name.
        connect(Toolbar1Knopf[pos], &QAction::triggered, this, [this, pos] {
            ausführen([this, pos] { app_.Form().Toolbar1_ButtonClick(pos); });
        });
    }
}

void Hauptfenster::brettAnlegen() {
    for (int i = 1; i <= 81; ++i) {
        auto* feld = new Zellenfeld(i, client);
        feld->setGeometry(zellenRechteck(i));
        feld->setZelle(form().lblFeld(i));
        feld->beiMausGedrueckt = [this, i](int knopf, int umschalt, float x, float y) {
            const int vorher = plattform_.popupZähler;
            ausführen([&] {
                app_.Form().lblFeld_MouseDown(static_cast<i16>(i), knopf, umschalt, x * TwipsJePixel, y * TwipsJePixel);
            });
            return plattform_.popupZähler != vorher;
        };
        feld->beiMaus = [this, i](bool drin) {
            if (drin) mausFeld_ = i;
            else if (mausFeld_ == i) mausFeld_ = 0;
            hervorhebungAbgleichen();
        };
        feld->beiKlick = [this, i] {
            app_.CursorSetzen(static_cast<i16>(i));  // the keyboard goes on where the mouse was
            brettFokus();
            ausführen([this, i] { app_.Form().lblFeld_Click(static_cast<i16>(i)); });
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
    // The context-menu key opens the cursor cell's popup (tasteAufBrett); the context-menu
    // event some desktops send after it goes nowhere else.
    brett->installEventFilter(this);
}

bool Hauptfenster::tasteAufBrett(const QKeyEvent& e) {
    // Keys with Ctrl, Alt or Meta are the menus' and the desktop's.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // The board hidden under a panel takes no key: the panel in front does.
    if (QFrame* vorne = panelVorne()) {
        QWidget* ziel = panelFokus(vorne);
        ziel->setFocus(Qt::OtherFocusReason);
        QKeyEvent kopie(e.type(), e.key(), e.modifiers(), e.text(), e.isAutoRepeat(), static_cast<quint16>(e.count()));
        QCoreApplication::sendEvent(ziel, &kopie);
        return true;
    }
    const int k = e.key();
    std::function<void()> handler;
    if ((k == Qt::Key_Menu && !(e.modifiers() & Qt::ShiftModifier)) ||
        (k == Qt::Key_F10 && (e.modifiers() & Qt::ShiftModifier))) {
        // The popup of the cursor's cell, as the right button on it: a digit is cleared (and the
        // Click of that press, which the clear swallows, follows at once), a candidate display
        // opens the popup.
        handler = [this] {
            const i16 i = app_.Cursor() >= 1 && app_.Cursor() <= 81 ? app_.Cursor() : i16{1};
            const QPointF mitte = QRectF(lblFeld[i]->rect()).center();
            // The popup opens at the cell, not at the pointer.
            plattform_.popupOrt = lblFeld[i]->mapToGlobal(mitte.toPoint());
            const int vorher = plattform_.popupZähler;
            app_.Form().lblFeld_MouseDown(i, 2, 0, static_cast<float>(mitte.x()) * TwipsJePixel,
                                          static_cast<float>(mitte.y()) * TwipsJePixel);
            plattform_.popupOrt.reset();
            if (plattform_.popupZähler == vorher) app_.Form().lblFeld_Click(i);
        };
    } else if (k >= Qt::Key_1 && k <= Qt::Key_9) {
        const auto d = static_cast<i16>(k - Qt::Key_0);
        handler = [this, d] { app_.TasteZiffer(d); };
    } else if (k == Qt::Key_0 || k == Qt::Key_Period || k == Qt::Key_Space ||
               (k == Qt::Key_Comma && (e.modifiers() & Qt::KeypadModifier))) {
        handler = [this] { app_.TasteLeeren(); };
    } else if (k == Qt::Key_Delete) {
        handler = [this] { app_.TasteEntf(); };
    } else if (k == Qt::Key_Backspace) {
        handler = [this] { app_.TasteRücktaste(); };
    } else if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        const int zeilen = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
        const int spalten = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
        handler = [this, zeilen, spalten] { app_.CursorBewegen(zeilen, spalten); };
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
            connect(k, &QPushButton::clicked, this, [this, handler] { ausführen([this, handler] { (app_.Form().*handler)(); }); });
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
        {&Hauptfenster::cmdHinweis, "cmdHinweis", QT_TR_NOOP("Hinweis"), 3240, [this] { app_.Hinweis(); }},
        {&Hauptfenster::cmdLösen, "cmdLösen", QT_TR_NOOP("Einzelschritt"), 3750, [this] { app_.Einzelschritt(); }},
        {&Hauptfenster::cmdRekursiv, "cmdRekursiv", QT_TR_NOOP("rekursiv suchen"), 4230, [this] { app_.Suche(); }},
        {&Hauptfenster::cmdLöschen, "cmdLöschen", QT_TR_NOOP("neu"), 5190, [this] { app_.Form().cmdLöschen_Click(); }},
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
    textEinpassen(chkHinweise);
    connect(chkHinweise, &QCheckBox::toggled, this,
            [this](bool an) { ausführen([this, an] { app_.Form().chkHinweise_Setzen(an ? 1 : 0); }); });
}

QString Hauptfenster::zusatz() const { return lblZusatz->voll(); }

void Hauptfenster::ausführen(const std::function<void()>& handler, Dateiaktion aktion) {
    // One user command: one undo entry when it changes the board; its own text replaces the
    // one before.
    app_.Befehl(handler);
    // A typed digit the cell refused: the cell flashes.
    if (const int i = app_.Abgewiesen(); i >= 1 && i <= 81) lblFeld[i]->blinken();
    abgleichen(aktion);
}

void Hauptfenster::brettFokus() {
    if (öffnenSichtbar_ || speichernSichtbar_ || QApplication::activeModalWidget() != nullptr) return;
    brett->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::abgleichen(Dateiaktion aktion) {
    for (int i = 1; i <= 81; ++i) lblFeld[i]->setZelle(form().lblFeld(i));
    {
        QSignalBlocker sperre(chkHinweise);
        chkHinweise->setChecked(form().chkHinweise == 1);
    }
    for (int pos = 7; pos <= 15; ++pos) Toolbar1Knopf[pos]->setChecked(form().ToolbarGedrückt[pos]);

    // The command's own text (a step's sentence, a file or paste message) in the second field,
    // composed by the core in the window's language.
    lblZusatz->setVoll(text(app_.Zusatztext()));
    const int ziel = app_.Überlagert().Letzter.Ziel;
    brett->setÜberlagerung(app_.Überlagert(), app_.Cursor(),
                           ziel >= 1 && ziel <= 81 && form().lblFeld(ziel).Caption.art() == Beschriftung::Art::Anzeige);
    brett->setMarken(app_.Markiert(), app_.MarkiertWeitere());
    Feldmenge anzeige;
    if (app_.GezeigterZug())
        for (int i = 1; i <= 81; ++i)
            if (form().lblFeld(i).Caption.art() == Beschriftung::Art::Anzeige) anzeige.setzen(i, true);
    brett->setZug(app_.GezeigterZug(), anzeige);
    mnuRückgängig->setEnabled(app_.KannRückgängig());
    mnuWiederholen->setEnabled(app_.KannWiederholen());
    mnuMöglichkeiten->setChecked(form().chkHinweise == 1);
    erklärung_->zeigen(app_.Erläutert(), app_.Weg(), app_.WegAktuell(), app_.Textsprache());

    // The simple-text field shows only what the steps write there.
    const QString status = kernText(form().StatusText);
    if (status != statusAnzeige_) {
        statusAnzeige_ = status;
        if (status.isEmpty())
            StatusBar1->clearMessage();
        else
            StatusBar1->showMessage(status);
    }

    panelsAbgleichen(aktion);
}

void Hauptfenster::starten() {
    ausführen([this] { app_.Form().Form_Load(); });
    show();
    infoZeigen();
    // The rest of the start-up: the labels centre their captions from the start, and the
    // numbering tables are constants of the core.
    startFertig_ = true;
    // The explanation window as the user left it; without a settings file it stays closed.
    if (einstellungen_->value(OffenSchlüssel, false).toBool()) {
        mnuErklärung->setChecked(true);
        erklärungZeigen();
    }
}

void Hauptfenster::infoZeigen() {
    Infofenster info(plattform_, this);
    if (infoGeöffnet) infoGeöffnet(info);
    info.exec();
    brettFokus();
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
    activateWindow();
    dateiLaden(std::filesystem::path(QFile::encodeName(datei).toStdString()));
}

void Hauptfenster::dateiLaden(const std::filesystem::path& datei) {
    ausführen([this, &datei] { app_.DateiAblegen(datei); });
    brettFokus();
}

bool Hauptfenster::focusNextPrevChild(bool next) {
    QFrame* vorne = panelVorne();
    if (vorne == nullptr) return QMainWindow::focusNextPrevChild(next);
    QList<QWidget*> kette;
    for (QWidget* w : vorne->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(vorne) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) kette << w;
    if (kette.isEmpty()) return true;
    int jetzt = -1;
    for (int k = 0; k < kette.size(); ++k)
        if (QWidget* f = QApplication::focusWidget(); f == kette[k] || kette[k]->isAncestorOf(f)) jetzt = k;
    const int n = static_cast<int>(kette.size());
    const int neu = jetzt < 0 ? (next ? 0 : n - 1) : (jetzt + (next ? 1 : n - 1)) % n;
    kette[neu]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // Nothing is saved and nothing is asked; a generation under way stops.
    erzeugungBeenden();
    erklärungLageMerken();  // only when the user has moved it
    sitzungBeimBeenden();
    e->accept();
    beenden();
}

}  // namespace zahlino::shell
