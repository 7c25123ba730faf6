// zahlino_zug_bilder ORDNER: the logical moves of the second engine as the board draws them,
// rendered offscreen as PNG files into ORDNER (created if missing). Each puzzle below is played
// with "Logischer Schritt" until its technique is the easiest move; then "Logischer Hinweis" is
// pressed three times (the technique and region, the pattern, the whole move) and the window is
// pictured after each; the whole move at a device-pixel ratio of 1, 1.5 and 2 and under a dark
// palette, with the explanation window and the move's legend.
//
//   NAME-1x.png          the whole move, the window as it stands
//   NAME-1_5x.png        the same rendered at one and a half times the pixels
//   NAME-2x.png          the same rendered at twice the pixels
//   NAME-dunkel.png      the same under a dark palette
//   NAME-region.png      the first stage: the region to look at
//   NAME-muster.png      the second stage: the region and the pattern's cells
//   NAME-erklaerung.png  the explanation window with the sentence and the legend
//   NAME-erklaerung-dunkel.png  the same under the dark palette
//
// Then, for each, the time a repaint of the board with the move on it takes (median and least
// of 15). It checks only that each puzzle comes to its technique; one that does not ends the program
// with a message and exit code 1. It needs nothing but its own puzzles.
#include "dunkel.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "logik/gitter.h"
#include "logik/pfad.h"
#include "logik/zug.h"
#include "shell/erklaerungsfenster.h"
#include "shell/hauptfenster.h"
#include "shell/infofenster.h"

using zahlino::logik::Technik;
using zahlino::shell::Hauptfenster;

namespace {

struct Fall {
    const char* Name;
    const char* Rätsel;
    Technik technik;
};

// Puzzles whose logical path comes to each kind of evidence.
const Fall Fälle[] = {
    {"flossenfisch", "39..2...6....6.9....8..7..52.3.9.............75.3.....92...4.6...67..8..4....65.9",
     Technik::FlossenSchwertfisch},
    {"xy-wing", "...6...32....1.96.......1.7....2..9..17......68..3......395.8...7...83.....2...56", Technik::XYWing},
    {"x-kette", "000000015020060000000000408003000900000100000000008000150400000000070300800000060", Technik::XKette},
    {"gruppierte-kette", "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3",
     Technik::GruppenAic},
    {"rechteck", ".6....3.8.9......2132..6.5......2..7......9..5......3..18.67.9.....3...6..62...13", Technik::Rechteck},
    {"zwangskette", "..3.......6.1......1..3.95...4...1.56..9.5..48..4..26.....9....3..8....9.56.4...3",
     Technik::Zellkette},
    {"einheitskette", "912..84....7.........9...5.......8....58.....4...1......459......8..724.3....291.",
     Technik::Einheitskette},
    {"als-xz", "8....9.1.....6...4......9..4.5....3.....2...8.3.1.56.2..2......51.8.......9..15.3", Technik::AlsXZ},
};

[[noreturn]] void Abbruch(const QString& was) {
    std::fprintf(stderr, "zahlino_zug_bilder: %s\n", qPrintable(was));
    std::exit(1);
}

QPalette Dunkel() { return DunklePalette(); }

class Bilder {
public:
    explicit Bilder(QString ordner) : ordner_(std::move(ordner)) {}

    int laufen() {
        w_ = std::make_unique<Hauptfenster>();
        w_->beenden = [] {};
        w_->plattform().adresseÖffnen = [](const std::string&) {};
        w_->infoGeöffnet = [](zahlino::shell::Infofenster& info) {
            QTimer::singleShot(0, &info, [&info] { info.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
        };
        w_->starten();
        w_->infoGeöffnet = nullptr;
        if (!w_->startFertig()) Abbruch(QStringLiteral("der Start kam nicht zu Ende"));
        for (const Fall& f : Fälle) fall(f);
        return 0;
    }

private:
    QString ordner_;
    std::unique_ptr<Hauptfenster> w_;

    void menü(const char* name) {
        auto* a = w_->findChild<QAction*>(QString::fromUtf8(name));
        if (a == nullptr) Abbruch(QStringLiteral("kein Menüpunkt %1").arg(QString::fromUtf8(name)));
        a->trigger();
    }

    void speichern(QWidget* was, const QString& name, double verhältnis) {
        QImage bild(was->size() * verhältnis, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(verhältnis);
        bild.fill(was->palette().window().color());
        was->render(&bild);
        const QString datei = QDir(ordner_).filePath(name);
        if (!bild.save(datei)) Abbruch(QStringLiteral("%1 lässt sich nicht schreiben").arg(datei));
        std::printf("Bild: %s\n", qPrintable(datei));
    }

    void fall(const Fall& f) {
        auto& a = w_->anwendung();
        a.Befehl([&] { a.Einfügen(f.Rätsel); });
        w_->abgleichen();
        auto* chk = w_->findChild<QCheckBox*>(QStringLiteral("chkHinweise"));
        if (!chk->isChecked()) chk->click();
        for (int n = 0;; ++n) {
            zahlino::logik::Gitter g = zahlino::logik::Gitter::Aus(a.Form().Modell());
            g.EindeutigSetzen(true);
            const std::optional<zahlino::logik::Zug> z = zahlino::logik::Leichtester(g);
            if (!z || n > 200) Abbruch(QStringLiteral("%1 kommt nicht zu seiner Technik").arg(QString::fromUtf8(f.Name)));
            if (z->technik == f.technik) break;
            menü("mnuLogischerSchritt");
        }
        const QString name = QString::fromUtf8(f.Name);
        menü("mnuLogischerHinweis");
        speichern(w_.get(), name + QStringLiteral("-region.png"), 1);
        menü("mnuLogischerHinweis");
        speichern(w_.get(), name + QStringLiteral("-muster.png"), 1);
        menü("mnuLogischerHinweis");
        if (a.Hinweisstufe() != 3) Abbruch(QStringLiteral("%1: der Hinweis kam nicht zur dritten Stufe").arg(name));
        std::printf("%s: %s\n", f.Name, a.Zusatztext().c_str());
        speichern(w_.get(), name + QStringLiteral("-1x.png"), 1);
        // The repaint of the board with the move on it, as a click's repaint makes it.
        auto* brett = w_->findChild<QWidget*>(QStringLiteral("Brett"));
        std::vector<double> ms;
        for (int k = 0; k < 15; ++k) {
            QElapsedTimer uhr;
            uhr.start();
            brett->repaint();
            ms.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%s: Neuzeichnen des Bretts mit dem Zug %.3f ms (Median), %.3f ms (kleinste)\n", f.Name, ms[ms.size() / 2],
                    ms.front());
        speichern(w_.get(), name + QStringLiteral("-1_5x.png"), 1.5);
        speichern(w_.get(), name + QStringLiteral("-2x.png"), 2);
        auto* erklärung = w_->erklärungsfenster();
        erklärung->resize(520, 480);
        erklärung->ensurePolished();
        speichern(erklärung, name + QStringLiteral("-erklaerung.png"), 1);
        const QPalette hell = QApplication::palette();
        QApplication::setPalette(Dunkel());
        QCoreApplication::processEvents();
        speichern(w_.get(), name + QStringLiteral("-dunkel.png"), 1);
        speichern(erklärung, name + QStringLiteral("-erklaerung-dunkel.png"), 1);
        QApplication::setPalette(hell);
        QCoreApplication::processEvents();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ORDNER\n", argc > 0 ? argv[0] : "zahlino_zug_bilder");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner)) Abbruch(QStringLiteral("der Ordner %1 lässt sich nicht anlegen").arg(ordner));
    Bilder bilder(ordner);
    return bilder.laufen();
}
