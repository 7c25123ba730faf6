// "Drucken …" and "Als PDF speichern …": the choice, a sheet's puzzles made by the generator of
// "Neues Rätsel" on a worker thread behind a progress dialog, and the pages painted on the
// printer or into a PDF that is saved safely (files/sicherspeichern.h).
#include "shell/drucken.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <system_error>
#include <thread>

#include "files/sicherspeichern.h"
#include "shell/aussehen.h"
#include "shell/hauptfenster.h"
#include "solver/erzeuger.h"

namespace zahlino::shell {

namespace {

// The levels of "Neues Rätsel", as its menu names them.
struct Stufeneintrag {
    Stufe stufe;
    const char* name;
};
// The names stay untranslated here and are only marked for translation; whoever shows one must
// look it up in the context "Druckauswahl". The order of the rows is the order in the level box,
// whose preset index 1 therefore means "mittel".
const Stufeneintrag Stufen[] = {
    {Stufe::Leicht, QT_TRANSLATE_NOOP("Druckauswahl", "leicht")},
    {Stufe::Mittel, QT_TRANSLATE_NOOP("Druckauswahl", "mittel")},
    {Stufe::Schwer, QT_TRANSLATE_NOOP("Druckauswahl", "schwer")},
    {Stufe::SehrSchwer, QT_TRANSLATE_NOOP("Druckauswahl", "sehr schwer")},
    {Stufe::Extrem, QT_TRANSLATE_NOOP("Druckauswahl", "extrem")},
};

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QRectF rechteck(const Druckrechteck& r) { return {r.x, r.y, r.Breite, r.Höhe}; }

// Sizes are given in device pixels, so text scales with the layout and not with the device's
// resolution in points. Qt accepts only pixel sizes above 0, hence the lower limit: 0.3 rounds to
// 0 and becomes 1.
QFont größe(QFont f, double pixel) {
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    return f;
}

// Draws one laid-out grid: title, then the cell contents, then the lines on top. All positions
// come from the rectangles in g, so the page must have been through Anordnen first. Pen and font
// are left changed; each caller or step sets its own before drawing.
void gitterMalen(QPainter& p, const Druckgitter& g, const QFont& titelschrift) {
    const QRectF titel = rechteck(g.Titelzeile);
    p.setPen(Qt::black);
    p.setFont(größe(titelschrift, titel.height() * 0.7));
    p.drawText(titel, Qt::AlignHCenter | Qt::AlignTop, text(g.Titel));

    const QRectF r = rechteck(g.Gitter);
    // Cells are taken as square, with the grid's width alone giving their side: a grid 1800 pixels
    // wide has cells of 200, with digits of 124 and candidates of 50 pixels.
    const double zelle = r.width() / 9;
    const QFont vorgabe = größe(zellenSchrift(SchriftZiffer), zelle * 0.62);
    QFont eintrag = vorgabe;
    eintrag.setBold(false);
    const QFont kandidat = größe(eintrag, zelle * 0.25);
    // Row by row, left to right: the digits of a row follow one another in the page's text.
    for (int i = 0; i < 81; ++i) {
        const Druckfeld& f = g.Felder[static_cast<std::size_t>(i)];
        // The index runs through the rows: i = 40 gives column 40 % 9 = 4 and row 40 / 9 = 4, the
        // centre cell.
        const QRectF feld(r.x() + (i % 9) * zelle, r.y() + (i / 9) * zelle, zelle, zelle);
        // A digit wins over candidates: a cell that carries both shows the digit alone, and one
        // with neither stays blank.
        if (f.Ziffer != 0) {
            p.setFont(f.Vorgabe ? vorgabe : eintrag);
            p.setPen(f.Vorgabe ? QColor(Qt::black) : QColor(96, 96, 96));
            p.drawText(feld, Qt::AlignCenter, QString::number(f.Ziffer));
        } else if (f.Kandidaten != 0) {
            p.setFont(kandidat);
            p.setPen(QColor(96, 96, 96));
            for (int d = 1; d <= 9; ++d) {
                if (!(f.Kandidaten & Bit[d])) continue;
                // Each candidate has a fixed place whether or not the others are present: d = 6
                // goes to column 5 % 3 = 2 and row 5 / 3 = 1, the right end of the middle row.
                const QRectF platz(feld.x() + ((d - 1) % 3) * zelle / 3, feld.y() + ((d - 1) / 3) * zelle / 3, zelle / 3,
                                   zelle / 3);
                p.drawText(platz, Qt::AlignCenter, QString::number(d));
            }
        }
    }
    // Thin lines between the cells, thick ones round the boxes and the grid.
    const double dünn = std::max(1.0, zelle / 60), dick = std::max(2.0, zelle / 18);
    for (int k = 0; k <= 9; ++k) {
        p.setPen(QPen(Qt::black, k % 3 == 0 ? dick : dünn, Qt::SolidLine, Qt::SquareCap));
        const double a = k * zelle;
        p.drawLine(QPointF(r.x() + a, r.y()), QPointF(r.x() + a, r.bottom()));
        p.drawLine(QPointF(r.x(), r.y() + a), QPointF(r.right(), r.y() + a));
    }
}

}  // namespace

Druckauswahl::Druckauswahl(const QString& titel, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("dlgDruckauswahl"));
    setWindowTitle(titel);
    setFont(fensterSchrift());
    optRätsel = new QRadioButton(tr("&dieses Rätsel"), this);
    optRätsel->setObjectName(QStringLiteral("optDiesesRätsel"));
    chkKandidaten = new QCheckBox(tr("mit &Möglichkeiten"), this);
    chkKandidaten->setObjectName(QStringLiteral("chkKandidaten"));
    optBogen = new QRadioButton(tr("ein &Bogen neuer Rätsel mit ihren Lösungen"), this);
    optBogen->setObjectName(QStringLiteral("optBogen"));
    cboAnzahl = new QComboBox(this);
    cboAnzahl->setObjectName(QStringLiteral("cboAnzahl"));
    // The number is stored as item data as well as text; wahl() and setWahl() work on the data, so
    // the visible text can change without affecting them.
    for (int n : {2, 4, 6}) cboAnzahl->addItem(QString::number(n), n);
    // Index 1 is the count 4, which together with "mittel" below matches the defaults of
    // Druckwahl.
    cboAnzahl->setCurrentIndex(1);
    cboStufe = new QComboBox(this);
    cboStufe->setObjectName(QStringLiteral("cboStufe"));
    for (const Stufeneintrag& s : Stufen) cboStufe->addItem(tr(s.name), static_cast<int>(s.stufe));
    cboStufe->setCurrentIndex(1);
    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knöpfe->setObjectName(QStringLiteral("knöpfe"));
    knöpfe->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    knöpfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    knöpfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    knöpfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdAbbrechen"));

    auto* bogen = new QFormLayout;
    bogen->setContentsMargins(24, 0, 0, 0);
    bogen->addRow(tr("&Anzahl:"), cboAnzahl);
    bogen->addRow(tr("&Stufe:"), cboStufe);
    auto* rätsel = new QVBoxLayout;
    rätsel->setContentsMargins(24, 0, 0, 0);
    rätsel->addWidget(chkKandidaten);
    auto* l = new QVBoxLayout(this);
    l->addWidget(optRätsel);
    l->addLayout(rätsel);
    l->addWidget(optBogen);
    l->addLayout(bogen);
    l->addWidget(knöpfe);
    cboAnzahl->setAccessibleName(tr("Anzahl"));
    cboStufe->setAccessibleName(tr("Stufe"));

    optRätsel->setChecked(true);
    // Listening to one radio button is enough: both share this parent and exclude each other, so
    // any change of choice toggles optRätsel too. The explicit abgleichen() at the end covers the
    // initial state, which was set before this connection existed.
    connect(optRätsel, &QRadioButton::toggled, this, [this] { abgleichen(); });
    connect(knöpfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knöpfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    abgleichen();
}

void Druckauswahl::abgleichen() {
    const bool bogen = optBogen->isChecked();
    chkKandidaten->setEnabled(!bogen);
    cboAnzahl->setEnabled(bogen);
    cboStufe->setEnabled(bogen);
}

// Takes over a choice made earlier. A count or level the boxes don't hold, such as 5, is not found
// and leaves the present selection alone.
void Druckauswahl::setWahl(const Druckwahl& w) {
    (w.Bogen ? optBogen : optRätsel)->setChecked(true);
    chkKandidaten->setChecked(w.Kandidaten);
    if (const int k = cboAnzahl->findData(w.Anzahl); k >= 0) cboAnzahl->setCurrentIndex(k);
    if (const int k = cboStufe->findData(static_cast<int>(w.stufe)); k >= 0) cboStufe->setCurrentIndex(k);
    // toggled is emitted only on a change, so the controls are matched here for the case that the
    // choice stays as it was.
    abgleichen();
}

// Reads the disabled controls too. The count and level thus survive a print of the single board
// and are there again when the dialog next gets this choice through setWahl().
Druckwahl Druckauswahl::wahl() const {
    Druckwahl w;
    w.Bogen = optBogen->isChecked();
    w.Kandidaten = chkKandidaten->isChecked();
    w.Anzahl = cboAnzahl->currentData().toInt();
    w.stufe = static_cast<Stufe>(cboStufe->currentData().toInt());
    return w;
}

// The pages are taken by value because Anordnen writes into them the layout for this device's
// size. A page's rectangles may be read only after that call. On an early return the painter's
// destructor ends the painting.
bool SeitenMalen(QPagedPaintDevice& gerät, std::vector<Druckseite> seiten) {
    QPainter p;
    if (!p.begin(&gerät)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const QFont titelschrift = [] {
        QFont f = fensterSchrift();
        f.setBold(true);
        return f;
    }();
    for (std::size_t k = 0; k < seiten.size(); ++k) {
        // The device starts out on its first page, so a new one is requested only before the
        // second and later pages; asking for k = 0 as well would put an empty page in front.
        if (k > 0 && !gerät.newPage()) return false;
        Druckseite& s = seiten[k];
        Anordnen(s, gerät.width(), gerät.height());
        if (!s.Titel.empty()) {
            const QRectF kopf = rechteck(s.Kopf);
            p.setPen(Qt::black);
            p.setFont(größe(titelschrift, kopf.height() * 0.5));
            p.drawText(kopf, Qt::AlignHCenter | Qt::AlignTop, text(s.Titel));
        }
        for (const Druckgitter& g : s.Gitter) gitterMalen(p, g, titelschrift);
    }
    // Painting must be ended before the result counts as complete, and a failure at this point is
    // reported like one at the start.
    return p.end();
}

// ---- the window's part

void Hauptfenster::druckenWählen(bool alsPdf) {
    const QString titel = alsPdf ? tr("Als PDF speichern") : tr("Drucken");
    // Whatever the end, the keys go back to the board of this window once the dialogs have gone.
    const auto zurück = [this] {
        activateWindow();
        brettFokus();
    };
    Druckwahl wahl;
    {
        // The block destroys the choice dialog before the next one opens; only the copied values
        // go on.
        Druckauswahl auswahl(titel, this);
        if (druckwahl_) auswahl.setWahl(*druckwahl_);
        if (druckauswahlGeöffnet) druckauswahlGeöffnet(auswahl);
        if (auswahl.exec() != QDialog::Accepted) {
            zurück();
            return;
        }
        wahl = auswahl.wahl();
        // Remembered as soon as the choice is accepted, so it is offered again even if the file or
        // print dialog is then cancelled. druckwahl_ is empty until the first acceptance.
        druckwahl_ = std::make_shared<Druckwahl>(wahl);
    }

    QString datei;
    // Stays null when a PDF is made; the page range further down relies on this.
    std::unique_ptr<QPrinter> drucker;
    if (alsPdf) {
        const QString vorschlag = QDir(QString::fromStdString(form().Arbeitsverzeichnis.string()))
                                      .filePath(wahl.Bogen ? tr("Rätselbogen.pdf") : tr("Rätsel.pdf"));
        if (pdfNameWählen) {
            // When set, this function replaces the file dialog. An empty name from either way
            // means cancelled.
            datei = pdfNameWählen(vorschlag);
        } else {
            QFileDialog d(this, titel, vorschlag, tr("PDF-Dateien (*.pdf)"));
            d.setObjectName(QStringLiteral("dlgPdfName"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setDefaultSuffix(QStringLiteral("pdf"));
            if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) datei = d.selectedFiles().front();
        }
        if (datei.isEmpty()) {
            zurück();
            return;
        }
    } else {
        drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker->setDocName(titel);
        QPrintDialog d(drucker.get(), this);
        d.setObjectName(QStringLiteral("dlgDrucken"));
        // The pages don't exist yet, so the range offered is fixed here; the numbers entered are
        // limited again below to the pages really made.
        d.setMinMax(1, wahl.Bogen ? 2 : 1);
        if (druckdialogGeöffnet) druckdialogGeöffnet(d);
        if (d.exec() != QDialog::Accepted) {
            zurück();
            return;
        }
    }

    std::vector<Druckseite> seiten;
    if (wahl.Bogen) {
        std::vector<Ziffern81> rätsel;
        // On false the method has already told the user why, so only the window has to be put in
        // order.
        if (!druckbogenErzeugen(wahl.stufe, wahl.Anzahl, rätsel)) {
            abgleichen();
            zurück();
            return;
        }
        seiten = RätselbogenDruck(rätsel, wahl.stufe, app_.Textsprache());
    } else {
        seiten = BrettDruck(form(), wahl.Kandidaten, app_.Textsprache());
    }

    // The pages the print dialog asks for.
    if (drucker && drucker->printRange() == QPrinter::PageRange) {
        // The end is limited first because it is the upper bound for the start. With 2 pages and a
        // request for 2 to 5, bis becomes 2 and von 2, which keeps the second page alone; a 0 in
        // either field becomes 1.
        const auto bis = static_cast<std::size_t>(std::clamp(drucker->toPage(), 1, static_cast<int>(seiten.size())));
        const auto von = static_cast<std::size_t>(std::clamp(drucker->fromPage(), 1, static_cast<int>(bis)));
        seiten = std::vector<Druckseite>(seiten.begin() + static_cast<std::ptrdiff_t>(von - 1),
                                         seiten.begin() + static_cast<std::ptrdiff_t>(bis));
    }
    const QString seitenzahl = seiten.size() == 1 ? tr("1 Seite") : tr("%1 Seiten").arg(seiten.size());
    if (alsPdf) {
        QByteArray inhalt;
        bool gemalt = false;
        {
            // The PDF is built in memory, so nothing touches the target file unless painting
            // succeeded. The block ends writer and buffer, in that order, before inhalt is read.
            QBuffer puffer(&inhalt);
            puffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&puffer);
            pdf.setTitle(titel);
            pdf.setCreator(QStringLiteral("Zahlino"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            pdf.setResolution(600);
            gemalt = SeitenMalen(pdf, seiten);
        }
        const std::filesystem::path ziel(QFile::encodeName(datei).toStdString());
        // An empty text means success; anything else is the message to show, whether it comes from
        // saving or from painting.
        const std::string fehler =
            gemalt ? DateiSpeichern(ziel, std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
                                    form().Arbeitsverzeichnis, nullptr, app_.Textsprache())
                   : tr("Das PDF lässt sich nicht erzeugen.").toStdString();
        app_.Mitteilen(fehler.empty() ? tr("PDF gespeichert: „%1“ (%2).").arg(datei, seitenzahl).toStdString() : fehler);
    } else {
        app_.Mitteilen(SeitenMalen(*drucker, seiten)
                           ? tr("Gedruckt (%1).").arg(seitenzahl).toStdString()
                           : tr("Drucken nicht möglich: der Drucker lässt sich nicht öffnen.").toStdString());
    }
    abgleichen();
    zurück();
}

// Fills rätsel and returns true only when all puzzles were found; otherwise it reports the reason
// and leaves rätsel untouched. The worker uses this method's locals by reference, so every path
// after its start must reach join() before returning.
bool Hauptfenster::druckbogenErzeugen(Stufe s, int anzahl, std::vector<Ziffern81>& rätsel) {
    const QString stufe = [s] {
        for (const Stufeneintrag& st : Stufen)
            if (st.stufe == s) return QCoreApplication::translate("Druckauswahl", st.name);
        return QString();
    }();
    const auto n = static_cast<std::size_t>(std::max(anzahl, 0));
    // Sized in full before the thread starts and never resized. The worker alone writes the
    // entries and this thread reads them only after join(), so they need no lock; the atomics
    // carry what is shared meanwhile.
    std::vector<Erzeugnis> erzeugt(n);
    std::atomic<bool> abbruch{false};
    std::atomic<std::size_t> fertig{0};
    std::atomic<bool> ende{false};
    // A seed of its own for every sheet; puzzle k of it is puzzle k of the generator's run.
    std::random_device zufall;
    // Two draws form the upper and lower 32 bits of the seed.
    const std::uint64_t keim = (std::uint64_t{zufall()} << 32) ^ zufall();
    std::thread arbeiter;
    try {
        arbeiter = std::thread([&, statt = erzeugerErsatz] {
            Bewerter bewerter;
            // The flag is checked between puzzles and also handed to Erzeugen. A replacement
            // function doesn't receive it, so there a cancel takes effect only after the current
            // puzzle.
            for (std::size_t k = 0; k < n && !abbruch; ++k) {
                erzeugt[k] = statt ? statt(s, Rätselkeim(keim, k))
                                   : Erzeugen(bewerter, s, Symmetrie::Keine, keim, k, &abbruch);
                // Ending early leaves fertig at the index of the failed puzzle, which the message
                // below uses. ende is set on this path too, or the dialog would wait on.
                if (!erzeugt[k].Gefunden) break;
                fertig = k + 1;
            }
            ende = true;
        });
    } catch (const std::system_error&) {
        app_.Mitteilen(tr("Rätselbogen: die Arbeit lässt sich nicht starten.").toStdString());
        return false;
    }

    // Never silent: a dialog with the count so far, which can cancel the work.
    QProgressDialog dialog(tr("Rätsel (%1) für den Bogen werden erzeugt …").arg(stufe), tr("Abbrechen"), 0,
                           static_cast<int>(n), this);
    dialog.setObjectName(QStringLiteral("dlgDruckbogen"));
    dialog.setWindowTitle(tr("Rätselbogen"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide itself on reaching the maximum; closing is left to
    // the code after the loop.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);
    QEventLoop schleife;
    QTimer uhr;
    // The worker never touches the dialog, since widgets belong to the GUI thread; this timer
    // fetches the count every 20 ms and ends the loop once the worker is done.
    connect(&uhr, &QTimer::timeout, &dialog, [&] {
        dialog.setValue(static_cast<int>(fertig.load()));
        if (ende) schleife.quit();
    });
    connect(&dialog, &QProgressDialog::canceled, &schleife, [&] {
        abbruch = true;
        schleife.quit();
    });
    uhr.start(20);
    dialog.show();
    if (!ende) schleife.exec();  // also left when the program ends meanwhile
    // If the loop was left with the worker still running and no cancel, the flag is set here, so
    // that join() doesn't wait for the remaining puzzles.
    abbruch = abbruch || !ende;
    arbeiter.join();
    uhr.stop();
    dialog.hide();

    // Tested before the count, because a cancelled run also has too few puzzles and would
    // otherwise be reported as an unsuccessful search.
    if (abbruch) {
        app_.Mitteilen(tr("Rätselbogen abgebrochen; nichts gedruckt.").toStdString());
        return false;
    }
    if (fertig != n) {
        // fertig counts successes only, so it is the index of the failed one: if the third of four
        // fails, fertig is 2 and erzeugt[2] holds its number of attempts.
        const Erzeugnis& e = erzeugt[fertig];
        app_.Mitteilen(tr("Rätselbogen: nach %1 Versuchen keines (%2) gefunden; nichts gedruckt.")
                           .arg(e.Versuche)
                           .arg(stufe)
                           .toStdString());
        return false;
    }
    rätsel.clear();
    for (const Erzeugnis& e : erzeugt) rätsel.push_back(e.Rätsel);
    return true;
}

}  // namespace zahlino::shell
