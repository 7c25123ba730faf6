#include "shell/brettauflage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/zelle.h"
#include "shell/aussehen.h"
#include "shell/raster.h"
#include "shell/twips.h"
#include "shell/zellenfeld.h"

namespace zahlino::shell {

namespace {

// The whole board, from cell 1 to cell 81, in the client area's coordinates.
QRect brettRechteck() { return zellenRechteck(1).united(zellenRechteck(81)); }

// Rules whose second half of units is where the pattern points (pointing, claiming) or its cover
// lines (X-Wing): from that index on the units are drawn in the second colour.
int zweiteHälfte(int regel) {
    switch (regel) {
    case 8:
    case 9:
    case 16:
    case 17: return 1;
    case 18:
    case 19: return 2;
    default: return 4;
    }
}

// A dashed frame dicke device pixels wide along the inner edge of g: along each side dashes of
// about strich device pixels with gaps of about lücke between them, one in each corner, spread
// evenly.
void gestrichelt(QPainter& p, const Geräteraster& raster, const QRect& g, int dicke, int strich, int lücke,
                 const QColor& farbe) {
    const auto striche = [&](int länge, const auto& füllen) {
        const int n = std::max(2, (länge + lücke) / (strich + lücke));
        const int s = std::min(strich, länge);
        for (int k = 0; k < n; ++k) füllen(static_cast<int>(std::lround(double(k) * (länge - s) / (n - 1))), s);
    };
    striche(g.width(), [&](int x, int s) {
        raster.füllen(p, QRect(g.left() + x, g.top(), s, dicke), farbe);
        raster.füllen(p, QRect(g.left() + x, g.bottom() + 1 - dicke, s, dicke), farbe);
    });
    striche(g.height(), [&](int y, int s) {
        raster.füllen(p, QRect(g.left(), g.top() + y, dicke, s), farbe);
        raster.füllen(p, QRect(g.right() + 1 - dicke, g.top() + y, dicke, s), farbe);
    });
}

using logik::Technik;

bool istFisch(Technik t) {
    return t == Technik::XWing || t == Technik::Schwertfisch || t == Technik::Qualle || t == Technik::FlossenXWing ||
           t == Technik::FlossenSchwertfisch || t == Technik::FlossenQualle;
}
// A colouring or remote pairs: the cells in two colours (a hint's second stage shows them as
// cells of the pattern, without the second colour).
bool istFärbung(const logik::Zug& z) { return !z.Grund.Farbe2.empty(); }
bool istFlügel(Technik t) { return t == Technik::XYWing || t == Technik::XYZWing; }

// From which of the move's units on they are drawn in the second colour: a fish's cover lines,
// the line or box a locked candidate points into.
std::size_t zweiteEinheiten(const logik::Zug& z) {
    const std::size_t n = z.Grund.Einheiten.size();
    if (istFisch(z.technik)) return n / 2;
    switch (z.technik) {
    case Technik::Zeigend:
    case Technik::Beanspruchend:
    case Technik::DirektZeigend:
    case Technik::DirektBeanspruchend: return 1;
    default: return n;
    }
}

bool sehen(int a, int b) {
    const int ra = (a - 1) / 9, ca = (a - 1) % 9, rb = (b - 1) / 9, cb = (b - 1) % 9;
    return a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3));
}

// A wing's pivot: the middle of its chain, else the cell of the pattern that sees the others.
int drehpunkt(const logik::Zug& z) {
    if (z.Grund.Kette.size() >= 4 && !z.Grund.Kette[2].Felder.empty()) return z.Grund.Kette[2].Felder.front();
    const auto& f = z.Grund.Felder;
    for (const std::uint8_t i : f)
        if (std::all_of(f.begin(), f.end(), [i](std::uint8_t j) { return i == j || sehen(i, j); })) return i;
    return f.empty() ? 0 : f.front();
}

// Where the ray from innen in direction d leaves the rectangle r.
QPointF austritt(const QRectF& r, QPointF innen, QPointF d) {
    double t = 1e9;
    if (d.x() > 1e-9) t = std::min(t, (r.right() - innen.x()) / d.x());
    if (d.x() < -1e-9) t = std::min(t, (r.left() - innen.x()) / d.x());
    if (d.y() > 1e-9) t = std::min(t, (r.bottom() - innen.y()) / d.y());
    if (d.y() < -1e-9) t = std::min(t, (r.top() - innen.y()) / d.y());
    return t < 1e8 ? innen + d * t : innen;
}

}  // namespace

Brettauflage::Brettauflage(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Brett"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(brettRechteck());
    nameSetzen();
}

QColor Brettauflage::einheitsFarbe() { return {29, 78, 216}; }
QColor Brettauflage::zweitFarbe() { return {147, 51, 234}; }
QColor Brettauflage::musterFarbe() { return {21, 128, 61}; }
QColor Brettauflage::zielFarbe() { return {200, 0, 0}; }
QColor Brettauflage::markFarbe() { return {185, 28, 28}; }
QColor Brettauflage::weitereFarbe() { return {234, 88, 12}; }
QColor Brettauflage::flossenFarbe() { return {180, 83, 9}; }
QColor Brettauflage::kettenFarbe() { return {15, 118, 110}; }
QColor Brettauflage::farbeA() { return {0, 114, 178}; }
QColor Brettauflage::farbeB() { return {213, 94, 0}; }
QColor Brettauflage::setzFarbe() { return {21, 128, 61}; }
QColor Brettauflage::zweigFarbe(int k) {
    static const QColor farben[] = {{15, 118, 110}, {79, 70, 229}, {190, 24, 93}, {120, 53, 15}};
    return farben[static_cast<std::size_t>(std::max(k, 0)) % std::size(farben)];
}
QColor Brettauflage::mengenFarbe(int k) {
    static const QColor farben[] = {{180, 83, 9}, {8, 145, 178}, {190, 24, 93}, {79, 70, 229}};
    return farben[static_cast<std::size_t>(std::max(k, 0)) % std::size(farben)];
}

QPointF Brettauflage::kandidatenOrt(int i, int z) const {
    // The places of a full display, laid out once for a cell and moved to each.
    static std::array<QPointF, 10> orte{};
    static QSize für;
    const QRect eins = zelle(1);
    if (für != eins.size()) {
        QFont schrift = zellenSchrift(SchriftMöglich);
        const QRect innen(QPoint(0, 0), eins.size());
        const std::array<QRectF, 10> r = zifferOrte(innen.adjusted(1, 1, -1, -1), schrift, Ziffernbits, true);
        for (int k = 1; k <= 9; ++k) {
            const QRectF& o = r[static_cast<std::size_t>(k)];
            // A digit the layout leaves out stands in a grid of three by three.
            orte[static_cast<std::size_t>(k)] =
                o.isValid() ? o.center()
                            : QPointF(innen.width() * (1 + 2 * ((k - 1) % 3)) / 6.0, innen.height() * (1 + 2 * ((k - 1) / 3)) / 6.0);
        }
        für = eins.size();
    }
    if (i < 1 || i > 81 || z < 1 || z > 9) return {};
    return QPointF(zelle(i).topLeft()) + orte[static_cast<std::size_t>(z)];
}

QPainterPath Brettauflage::verbindungsBogen(const logik::Knoten& von, const logik::Knoten& nach) const {
    const QRectF ra = knotenRechteck(von), rb = knotenRechteck(nach);
    if (ra.isNull() || rb.isNull()) return {};
    const QPointF ma = ra.center(), mb = rb.center();
    const QPointF d = mb - ma;
    const double länge = std::hypot(d.x(), d.y());
    if (länge < 1) return {};
    const QPointF e = d / länge;
    const QPointF a = von.Felder.size() > 1 ? austritt(ra, ma, e) : ma + e * 6.5;
    const QPointF b = nach.Felder.size() > 1 ? austritt(rb, mb, -e) : mb - e * 6.5;
    QPointF quer = QPointF(-(b - a).y(), (b - a).x()) * 0.12;
    const QPointF mitte = (a + b) / 2, brett = QRectF(rect()).center();
    if (QPointF::dotProduct(quer, brett - mitte) < 0) quer = -quer;
    QPainterPath pfad(a);
    pfad.quadTo(mitte + quer, b);
    return pfad;
}

QRectF Brettauflage::knotenRechteck(const logik::Knoten& k) const {
    QRectF r;
    for (const std::uint8_t i : k.Felder) {
        const QPointF o = kandidatenOrt(i, k.Ziffer);
        r = r.isNull() ? QRectF(o - QPointF(6.5, 6.5), QSizeF(13, 13)) : r.united(QRectF(o - QPointF(6.5, 6.5), QSizeF(13, 13)));
    }
    return r;
}

void Brettauflage::ketteZeichnen(QPainter& p, const std::vector<logik::Knoten>& k, const std::vector<logik::Verbindung>& v,
                                 const QColor& pfeil, bool zweig) const {
    const double breite = 1.7;
    // The nodes: a ring round a candidate, a box round a group.
    for (const logik::Knoten& n : k) {
        const QRectF r = knotenRechteck(n);
        if (r.isNull()) continue;
        const QColor farbe = !zweig ? pfeil : n.Wahr ? farbeA() : farbeB();
        p.setPen(QPen(farbe, breite));
        p.setBrush(Qt::NoBrush);
        if (n.Felder.size() > 1) p.drawRoundedRect(r, 3, 3);
        else p.drawEllipse(r);
    }
    // The links: arrows from node to node along a slight bend.
    for (std::size_t j = 0; j + 1 < k.size(); ++j) {
        const QPainterPath pfad = verbindungsBogen(k[j], k[j + 1]);
        if (pfad.isEmpty()) continue;
        const logik::Verbindung art = j < v.size() ? v[j] : logik::Verbindung::Stark;
        QPen stift(pfeil, breite, Qt::SolidLine, Qt::FlatCap);
        if (art == logik::Verbindung::Schwach) stift.setDashPattern({3.0, 2.2});
        if (art == logik::Verbindung::Regel) stift.setDashPattern({0.8, 1.8});
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
        // The head, along the curve's end.
        const double winkel = pfad.angleAtPercent(1) * M_PI / 180.0;
        const QPointF richtung(std::cos(winkel), -std::sin(winkel));
        const QPointF seite(-richtung.y(), richtung.x());
        const QPointF spitze = pfad.pointAtPercent(1);
        QPolygonF kopf;
        kopf << spitze << spitze - richtung * 6 + seite * 3 << spitze - richtung * 6 - seite * 3;
        p.setPen(Qt::NoPen);
        p.setBrush(pfeil);
        p.drawPolygon(kopf);
    }
}

void Brettauflage::zugZeichnen(QPainter& p, const Geräteraster& raster) const {
    const logik::Zug& z = *zug_;
    const logik::Beleg& g = z.Grund;
    // The sets: the outline of each set's cells, set in further for each next set, and inside
    // the red frame of a cell the move acts on.
    std::array<bool, 82> ziel{};
    for (const logik::Kandidat& k : z.Setzungen) ziel[k.Zelle] = true;
    for (const logik::Kandidat& k : z.Streichungen) ziel[k.Zelle] = true;
    const int rot = raster.dicke(2.5) + raster.dicke(1);
    for (std::size_t k = 0; k < g.Mengen.size(); ++k) {
        const auto& f = g.Mengen[k].Felder;
        const auto drin = [&](int i) { return i >= 1 && i <= 81 && std::find(f.begin(), f.end(), i) != f.end(); };
        const int d = raster.dicke(2), ein = raster.dicke(2 + 3.0 * static_cast<double>(k));
        const QColor farbe = mengenFarbe(static_cast<int>(k));
        for (const std::uint8_t i : f) {
            if (i < 1 || i > 81) continue;
            const int e = ein + (ziel[i] ? rot : 0);
            const QRect c = raster.gerät(QRectF(zelle(i))).adjusted(e, e, -e, -e);
            const int r = (i - 1) / 9, s = (i - 1) % 9;
            if (r == 0 || !drin(i - 9)) raster.füllen(p, QRect(c.left(), c.top(), c.width(), d), farbe);
            if (r == 8 || !drin(i + 9)) raster.füllen(p, QRect(c.left(), c.bottom() + 1 - d, c.width(), d), farbe);
            if (s == 0 || !drin(i - 1)) raster.füllen(p, QRect(c.left(), c.top(), d, c.height()), farbe);
            if (s == 8 || !drin(i + 1)) raster.füllen(p, QRect(c.right() + 1 - d, c.top(), d, c.height()), farbe);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // A fish's fins: the cell tinted and framed in their colour.
    for (const std::uint8_t i : g.Flossen) {
        if (i < 1 || i > 81) continue;
        QColor blass = flossenFarbe();
        blass.setAlpha(45);
        const QRect c = raster.gerät(QRectF(zelle(i)).adjusted(3, 3, -3, -3));
        raster.füllen(p, c, blass);
        gestrichelt(p, raster, c, raster.dicke(2), raster.dicke(5), raster.dicke(3), flossenFarbe());
    }
    // Colouring: each candidate of the colour's cells in a disc of its colour.
    if (istFärbung(z)) {
        const auto scheiben = [&](const std::vector<std::uint8_t>& felder, QColor farbe) {
            QColor blass = farbe;
            blass.setAlpha(70);
            p.setPen(QPen(farbe, 1.8));
            p.setBrush(blass);
            for (const std::uint8_t i : felder)
                for (int d = 1; d <= 9; ++d)
                    if (g.Ziffern & Bit[d]) p.drawEllipse(kandidatenOrt(i, d), 6.5, 6.5);
        };
        scheiben(g.Felder, farbeA());
        scheiben(g.Farbe2, farbeB());
    }
    // A wing's chain is its pivot and pincers, framed already.
    if (!g.Kette.empty() && !istFlügel(z.technik)) ketteZeichnen(p, g.Kette, g.Verbindungen, kettenFarbe(), false);
    for (std::size_t k = 0; k < g.Zweige.size(); ++k)
        ketteZeichnen(p, g.Zweige[k].Kette, g.Zweige[k].Verbindungen, zweigFarbe(static_cast<int>(k)), true);
    // The placements: the digit in a green disc at its place.
    QFont schrift = zellenSchrift(SchriftMöglich);
    schrift.setBold(true);
    p.setFont(schrift);
    for (const logik::Kandidat& k : z.Setzungen) {
        const QPointF o = kandidatenOrt(k.Zelle, k.Ziffer);
        p.setPen(Qt::NoPen);
        p.setBrush(setzFarbe());
        p.drawEllipse(o, 7.5, 7.5);
        p.setPen(Qt::white);
        p.drawText(QRectF(o - QPointF(7.5, 7.5), QSizeF(15, 15)), Qt::AlignCenter, QString(QChar(u'0' + k.Ziffer)));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}


QRect Brettauflage::zelle(int i) const { return zellenRechteck(i).translated(-pos()); }

std::array<QRectF, 10> Brettauflage::zifferOrte(const QRect& innen, QFont& schrift, i16 weg, bool mitAnzeige) const {
    std::array<QRectF, 10> orte{};
    if (!mitAnzeige) {
        // No display to match: the struck digits in one line across the middle, as large as
        // fits.
        int n = 0;
        for (int z = 1; z <= 9; ++z) n += (weg & Bit[z]) != 0;
        for (const double punkte : {18.0, 14.0, 11.0, 9.0, 7.0}) {
            schrift = zellenSchrift(punkte);
            const QFontMetricsF m(schrift);
            const qreal b = m.horizontalAdvance(QLatin1Char('0')), abstand = b / 2;
            const qreal breite = n * b + (n - 1) * abstand;
            if (breite > innen.width() - 8 && punkte > 7.0) continue;
            qreal x = innen.left() + (innen.width() - breite) / 2;
            const qreal y = innen.top() + (innen.height() - m.height()) / 2;
            for (int z = 1; z <= 9; ++z)
                if (weg & Bit[z]) {
                    orte[static_cast<std::size_t>(z)] = QRectF(x, y, b, m.height());
                    x += b + abstand;
                }
            break;
        }
        return orte;
    }
    // Laid out as the label lays out its display: the digits of a full one, each in its place.
    QTextLayout satz(Zellenfeld::anzeigeText(Möglichkeitentext(Ziffernbits)), schrift, this);
    Zellenfeld::setzen(satz, innen.width());
    for (int z = 1; z <= 9; ++z) {
        const int stelle = 2 * (z - 1);  // the digit's character in the text
        const QTextLine zeile = satz.lineForTextPosition(stelle);
        if (!zeile.isValid()) continue;
        const qreal x0 = zeile.cursorToX(stelle), x1 = zeile.cursorToX(stelle + 1);
        orte[static_cast<std::size_t>(z)] = QRectF(innen.left() + zeile.position().x() + x0,
                                                   innen.top() + zeile.position().y(), x1 - x0, zeile.height());
    }
    return orte;
}

QRegion Brettauflage::bereich(const Überlagerung& u) const {
    QRegion r;
    if (!u.aktiv) return r;
    std::array<int, 4> einheiten{};
    const int n = u.Einheiten(einheiten);
    for (int k = 0; k < n; ++k)
        r += zelle(Einheit[static_cast<std::size_t>(einheiten[static_cast<std::size_t>(k)])][0])
                 .united(zelle(Einheit[static_cast<std::size_t>(einheiten[static_cast<std::size_t>(k)])][8]));
    for (const std::uint8_t i : u.Letzter.Grund.Felder)
        if (i >= 1 && i <= 81) r += zelle(i);
    if (u.Letzter.Ziel >= 1 && u.Letzter.Ziel <= 81) r += zelle(u.Letzter.Ziel);
    return r;
}

void Brettauflage::setÜberlagerung(const Überlagerung& u, int cursor, bool zielMitAnzeige) {
    if (cursor < 1 || cursor > 81) cursor = 1;
    if (u == überlagerung_ && cursor == cursor_ && zielMitAnzeige == zielMitAnzeige_) return;
    if (zielMitAnzeige != zielMitAnzeige_ && u.aktiv) update(zelle(u.Letzter.Ziel));
    zielMitAnzeige_ = zielMitAnzeige;
    // Only the cells whose drawing changes are repainted, with the labels below them.
    QRegion neu;
    if (cursor != cursor_) neu += QRegion(zelle(cursor_)) + zelle(cursor);
    if (!(u == überlagerung_)) neu += bereich(überlagerung_) + bereich(u);
    const bool neuerName = cursor != cursor_;
    überlagerung_ = u;
    cursor_ = cursor;
    if (neuerName) nameSetzen();
    update(neu);
}

QRegion Brettauflage::zugBereich() const {
    QRegion r;
    if (!zug_) return r;
    for (const std::uint8_t e : zug_->Grund.Einheiten.empty() ? zug_->Grund.Region : zug_->Grund.Einheiten)
        if (e < 27) r += zelle(Einheit[e][0]).united(zelle(Einheit[e][8]));
    for (const std::uint8_t i : zug_->Grund.Felder)
        if (i >= 1 && i <= 81) r += zelle(i);
    for (const logik::Kandidat& k : zug_->Setzungen) r += zelle(k.Zelle);
    for (const logik::Kandidat& k : zug_->Streichungen) r += zelle(k.Zelle);
    // A chain's links bend across cells of their own: the whole board.
    if (!zug_->Grund.Kette.empty() || !zug_->Grund.Zweige.empty()) return QRegion(rect());
    for (const std::uint8_t i : zug_->Grund.Flossen) r += zelle(i);
    for (const std::uint8_t i : zug_->Grund.Farbe2) r += zelle(i);
    for (const logik::Menge& m : zug_->Grund.Mengen)
        for (const std::uint8_t i : m.Felder) r += zelle(i);
    return r;
}

void Brettauflage::setZug(const std::optional<logik::Zug>& z, const Feldmenge& anzeige) {
    if (z == zug_ && (!z || anzeige == zugAnzeige_)) return;
    QRegion neu = zugBereich();
    zug_ = z;
    zugAnzeige_ = anzeige;
    neu += zugBereich();
    update(neu);
}

void Brettauflage::durchstreichen(QPainter& p, const Geräteraster& raster, int i, i16 weg, bool mitAnzeige) const {
    const int d1 = raster.dicke(1), d2 = raster.dicke(2);
    QFont schrift = zellenSchrift(SchriftMöglich);
    const std::array<QRectF, 10> orte = zifferOrte(zelle(i).adjusted(1, 1, -1, -1), schrift, weg, mitAnzeige);
    p.setFont(schrift);
    p.setPen(zielFarbe());
    for (int z = 1; z <= 9; ++z) {
        if (!(weg & Bit[z])) continue;
        const QRectF& ort = orte[static_cast<std::size_t>(z)];
        // On a pale red ground, so that the digit stands out from the display's own digits and
        // from the frame.
        raster.füllen(p, raster.gerät(ort.adjusted(-0.5, 0.5, 0.5, -0.5)), QColor(255, 214, 214));
        p.drawText(ort, Qt::AlignCenter, QString(QChar(u'0' + z)));
        const QRect strich = raster.gerät(QRectF(ort.left() - 1, ort.center().y() - 0.5, ort.width() + 2, 1));
        raster.füllen(p, QRect(strich.left(), strich.top(), strich.width(), mitAnzeige ? d1 : d2), zielFarbe());
    }
}

void Brettauflage::setMarken(const Feldmenge& markiert, const Feldmenge& weitere) {
    if (markiert == markiert_ && weitere == weitere_) return;
    QRegion neu;
    for (int i = 1; i <= 81; ++i)
        if (markiert.hat(i) != markiert_.hat(i) || weitere.hat(i) != weitere_.hat(i)) neu += zelle(i);
    markiert_ = markiert;
    weitere_ = weitere;
    update(neu);
}

void Brettauflage::nameSetzen() {
    setAccessibleName(QCoreApplication::translate("Brettauflage", "Spielfeld, Zeile %1, Spalte %2")
                          .arg((cursor_ - 1) / 9 + 1)
                          .arg((cursor_ - 1) % 9 + 1));
}

void Brettauflage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Geräteraster raster(p);
    const int d1 = raster.dicke(1), d2 = raster.dicke(2), d3 = raster.dicke(2.5);
    const Überlagerung& u = überlagerung_;

    // The marks: on the cell's border, a white line inside.
    const auto markbreite = [&](int i) {
        return markiert_.hat(i) ? raster.dicke(4) : weitere_.hat(i) ? raster.dicke(3) : 0;
    };
    for (int i = 1; i <= 81; ++i) {
        const int d = markbreite(i);
        if (d == 0) continue;
        const QRect g = raster.gerät(QRectF(zelle(i)));
        if (markiert_.hat(i))
            raster.rahmen(p, g, d, markFarbe());
        else
            gestrichelt(p, raster, g, d, raster.dicke(7), raster.dicke(4), weitereFarbe());
        raster.rahmen(p, g.adjusted(d, d, -d, -d), d1, Qt::white);
    }

    if (u.aktiv) {
        // The units: a band along the inside of each unit's edge.
        std::array<int, 4> einheiten{};
        const int n = u.Einheiten(einheiten);
        const int zweite = zweiteHälfte(u.Letzter.Regel);
        for (int k = 0; k < n; ++k) {
            QRect r;
            for (const std::uint8_t i : Einheit[static_cast<std::size_t>(einheiten[static_cast<std::size_t>(k)])])
                r |= zelle(i);
            raster.rahmen(p, raster.gerät(QRectF(r)), d2, k >= zweite ? zweitFarbe() : einheitsFarbe());
        }
        // The pattern's cells: a frame set in from the cell's border.
        for (int i = 1; i <= 81; ++i)
            if (u.Musterfeld(i))
                raster.rahmen(p, raster.gerät(QRectF(zelle(i)).adjusted(3, 3, -3, -3)), d2, musterFarbe());
        // The target: a thick frame with a white line inside it, whatever the cell's colour.
        const int ziel = u.Letzter.Ziel;
        if (ziel >= 1 && ziel <= 81) {
            const QRect g = raster.gerät(QRectF(zelle(ziel)));
            raster.rahmen(p, g, d3, zielFarbe());
            raster.rahmen(p, g.adjusted(d3, d3, -d3, -d3), d1, Qt::white);
            // The struck digits, crossed out: where the candidate display puts them, or, in a
            // cell without one, large across its middle.
            if (const i16 weg = u.Gestrichen()) durchstreichen(p, raster, ziel, weg, zielMitAnzeige_);
        }
    }

    if (zug_) {
        // A logical move, as simply as a rule's step: its units, its pattern's cells, and each
        // cell it acts on as a target with its struck digits.
        const logik::Beleg& g = zug_->Grund;
        const std::size_t zweite = g.Einheiten.empty() ? g.Region.size() : zweiteEinheiten(*zug_);
        // A chain's arrows say what its units would: they are left out there.
        const bool mitPfeilen = (!g.Kette.empty() && !istFlügel(zug_->technik)) || !g.Zweige.empty();
        // A hint's first stages give only the region to look at, all in the first colour.
        const std::vector<std::uint8_t>& einheiten = g.Einheiten.empty() ? g.Region : g.Einheiten;
        for (std::size_t k = 0; k < einheiten.size() && !mitPfeilen; ++k) {
            const std::uint8_t e = einheiten[k];
            if (e >= 27) continue;
            QRect r;
            for (const std::uint8_t i : Einheit[e]) r |= zelle(i);
            raster.rahmen(p, raster.gerät(QRectF(r)), d2, k >= zweite ? zweitFarbe() : einheitsFarbe());
        }
        // The pattern's cells framed, where no set, colour or chain shows them otherwise; a
        // wing's pivot in the second colour, thicker.
        const bool flügel = istFlügel(zug_->technik);
        if (flügel || (g.Mengen.empty() && !istFärbung(*zug_) && g.Kette.empty() && g.Zweige.empty())) {
            const int dreh = flügel ? drehpunkt(*zug_) : 0;
            for (const std::uint8_t i : g.Felder)
                if (i >= 1 && i <= 81)
                    raster.rahmen(p, raster.gerät(QRectF(zelle(i)).adjusted(3, 3, -3, -3)), i == dreh ? d3 : d2,
                                  i == dreh ? zweitFarbe() : musterFarbe());
        }
        zugZeichnen(p, raster);
        std::array<i16, 82> weg{};
        std::array<bool, 82> ziel{};
        for (const logik::Kandidat& k : zug_->Setzungen) ziel[k.Zelle] = true;
        for (const logik::Kandidat& k : zug_->Streichungen) {
            ziel[k.Zelle] = true;
            weg[k.Zelle] = static_cast<i16>(weg[k.Zelle] | Bit[k.Ziffer]);
        }
        for (int i = 1; i <= 81; ++i) {
            if (!ziel[static_cast<std::size_t>(i)]) continue;
            const QRect g = raster.gerät(QRectF(zelle(i)));
            raster.rahmen(p, g, d3, zielFarbe());
            raster.rahmen(p, g.adjusted(d3, d3, -d3, -d3), d1, Qt::white);
            if (const i16 w = weg[static_cast<std::size_t>(i)]) durchstreichen(p, raster, i, w, zugAnzeige_.hat(i));
        }
    }

    // The cursor, just inside the cell's border (inside a mark's white line on a marked cell): a
    // white line, then black while the board has the focus (grey without), so that it shows on
    // every cell colour and the border stays as wide as every other.
    const int innen = markbreite(cursor_);
    const QRect c = innen == 0 ? raster.gerät(QRectF(zelle(cursor_)).adjusted(1, 1, -1, -1))
                               : raster.gerät(QRectF(zelle(cursor_))).adjusted(innen + d1, innen + d1, -innen - d1, -innen - d1);
    raster.rahmen(p, c, d1, Qt::white);
    raster.rahmen(p, c.adjusted(d1, d1, -d1, -d1), d2, hasFocus() ? QColor(Qt::black) : QColor(150, 150, 150));
}

void Brettauflage::keyPressEvent(QKeyEvent* e) {
    if (beiTaste && beiTaste(*e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Brettauflage::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update(zelle(cursor_));
}

void Brettauflage::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update(zelle(cursor_));
}

}  // namespace zahlino::shell
