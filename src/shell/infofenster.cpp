/*
 * Builds the About box as a fixed modal dialog whose labels and button are placed by hand in
 * twips, without a layout. The constructor sets up all content and colours, then routes the mouse
 * events of the two link labels through eventFilter, which hands the clicked address to the
 * platform object. The ok button ends the box through accept(), while the other usual ways out,
 * reject() and the close event, are blocked.
 */
#include "shell/infofenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/aussehen.h"
#include "shell/einstellungen.h"
#include "shell/twips.h"

namespace zahlino::shell {

namespace {
// Position is given in twips and converted here; the parent owns the label. The font has to be set
// before adjustSize(), which measures the text in it.
QLabel* beschriftung(QWidget* eltern, const QString& text, const QFont& schrift, const QColor& farbe,
                     int links, int oben, const char* name) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(schrift);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    l->move(px(links), px(oben));
    l->adjustSize();  // sized to its text
    return l;
}
}  // namespace

// A free function has no tr() of its own, so the translation context is named by hand.
QString copyrightText() { return QCoreApplication::translate("Infofenster", Copyright); }

// CustomizeWindowHint drops the default title bar hints, so the box gets a title but asks for no
// close button.
Infofenster::Infofenster(Plattform& plattform, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      plattform_(plattform) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(copyrightText());
    setModal(true);
    setFixedSize(px(4935), px(2775));
    move(px(1290), px(1650));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe(0x00E0E0E0u, pal));
    setPalette(pal);
    setAutoFillBackground(true);

    QFont überschrift = fensterSchrift(12);
    überschrift.setBold(true);
    QFont verweis = fensterSchrift(9.75);
    verweis.setBold(true);
    verweis.setUnderline(true);
    // The blue byte comes first here: 0x00800000 is navy and 0x00FF0000 is blue, not red.
    const QColor marine = farbe(0x00800000u, pal);
    const QColor blau = farbe(0x00FF0000u, pal);

    Label1 = beschriftung(this, tr("Kostenlose Denk- und Knobelspiele"), überschrift, marine,
                          360, 240, "Label1");
    Label5 = beschriftung(this, QString::fromUtf8(einstellungen::SpieleSeite), verweis, blau, 480, 600,
                          "Label5");
    Label2 = beschriftung(this, tr("Kostenlose Tools"), überschrift, marine, 1320, 1200, "Label2");
    Label3 = beschriftung(this, QString::fromUtf8(einstellungen::ToolsSeite), verweis, blau, 540, 1560,
                          "Label3");
    // eventFilter casts its object to QLabel, so install it on labels only.
    for (QLabel* l : {Label5, Label3}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // A style sheet of the application (a dark one, say) would paint over the box's grey, its
    // text colours or both, leaving navy on dark grey or light text on the light grey. So the
    // box then keeps its own colours: its own rules come before the application's.
    if (!qApp->styleSheet().isEmpty()) {
        setStyleSheet(QStringLiteral("QDialog#frmInfo { background-color: %1; }"
                                     "QLabel#Label1, QLabel#Label2 { color: %2; background: transparent; }"
                                     "QLabel#Label5, QLabel#Label3 { color: %3; background: transparent; }")
                          .arg(pal.color(QPalette::Window).name(), marine.name(), blau.name()));
    }

    Command1 = new QPushButton(tr("ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(fensterSchrift());
    Command1->setGeometry(twipsRechteck(2160, 2160, 615, 325));
    // As the default button it also answers Enter.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
}

// A link opens on release of the left button, and only if the pointer is still within the label;
// dragging off it before letting go cancels the click. Everything else goes on to QDialog.
bool Infofenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        auto* l = static_cast<QLabel*>(objekt);
        if (l->rect().contains(static_cast<QMouseEvent*>(ereignis)->position().toPoint())) {
            if (objekt == Label5) plattform_.AdresseÖffnen(einstellungen::SpieleSeite);
            if (objekt == Label3) plattform_.AdresseÖffnen(einstellungen::ToolsSeite);
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// QDialog calls this on Escape, so the empty body keeps that key from closing the box.
void Infofenster::reject() {}

void Infofenster::closeEvent(QCloseEvent* e) {
    // Only "ok" closes the box (it hides the box without a close event); the desktop's close
    // command is refused.
    e->ignore();
}

}  // namespace zahlino::shell
