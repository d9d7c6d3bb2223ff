/*
 * Draws the three cells of the gametes view, with every length given in units. size gives the
 * cell's box: its caption, its membrane, and the tail that only the spermatozoïde has. paint draws
 * the caption, the membrane and then one bar per chromosome for each character: the ovule shows
 * the mother's allele, the spermatozoïde the father's, and the egg both side by side. name and
 * description give the texts for accessibility, and the chromosomes' description comes from the
 * gamete and egg-cell helpers.
 */
#include "cellpicture.h"

#include "controls.h"
#include "explication.h"
#include "gametes.h"
#include "readableink.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace brassolie {

namespace {

// In units: a chromosome, the gaps between them, and the cell's room around its chromosomes.
constexpr double kBarWidth = 1.9;
constexpr double kBarHeight = 3.4;
constexpr double kPairGap = 0.15;
constexpr double kGap = 0.55;
constexpr double kSideRoom = 1.3;
constexpr double kCaption = 1.4;
constexpr double kTopRoom = 0.9;
constexpr double kBottomRoom = 0.9;
constexpr double kTail = 4.0; // the spermatozoïde's tail, drawn at its right

const QColor kCellGround(0xFF, 0xFF, 0xFF);
const QColor kMissing(0xE8, 0xF0, 0xFF);

int barsPerPair(CellKind kind) { return kind == CellKind::Oeuf ? 2 : 1; }

double chromosomesWidth(CellKind kind) {
    const int bars = barsPerPair(kind);
    const double pair = bars * kBarWidth + (bars - 1) * kPairGap;
    return kNbCaracteres * pair + (kNbCaracteres - 1) * kGap;
}

QString caption(CellKind kind) {
    switch (kind) {
    case CellKind::Ovule: return QStringLiteral("ovule de la mère");
    case CellKind::Spermatozoide: return QStringLiteral("spermatozoïde du père");
    case CellKind::Oeuf: return QStringLiteral("cellule-œuf de l'enfant");
    }
    // Reached only by a value outside the enum, which gets an empty caption.
    return {};
}

// One chromosome: its allele's colours with its symbol, or an empty place marked « ? ».
void paintChromosome(QPainter& p, const QRectF& bar, const Allele* allele, const QColor& ink) {
    // Corners rounded by a quarter of the bar's width.
    const double round = bar.width() / 4;
    if (allele) {
        p.setPen(Qt::NoPen);
        const QColor ground = toQColor(allele->fond);
        p.setBrush(ground);
        p.drawRoundedRect(bar, round, round);
        p.setPen(readableInk(ground, toQColor(allele->texte)));
        p.drawText(bar, Qt::AlignCenter, toQString(symbole(*allele)));
    } else {
        // The dashed outline is 1/20 of the bar's width and never thinner than one pixel. It marks
        // a null allele as an empty place.
        p.setPen(QPen(ink, std::max(1.0, bar.width() / 20), Qt::DashLine));
        p.setBrush(kMissing);
        p.drawRoundedRect(bar, round, round);
        p.setPen(ink);
        p.drawText(bar, Qt::AlignCenter, QStringLiteral("?"));
    }
}

} // namespace

QSizeF CellPicture::size(CellKind kind, double unit) {
    // Height is 1.4 + 0.9 + 3.4 + 0.9 = 6.6 units. Width adds 1.3 units of room on each side, plus
    // 4 units of tail for the spermatozoïde.
    const double tail = kind == CellKind::Spermatozoide ? kTail : 0;
    return QSizeF(chromosomesWidth(kind) + 2 * kSideRoom + tail, kCaption + kTopRoom + kBarHeight + kBottomRoom) *
           unit;
}

void CellPicture::paint(QPainter& p, CellKind kind, const Enfant& enfant, QPointF at, double unit, QFont font,
                        const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Text is 0.8 of the unit and at least 1 px. For example, a unit of 15 gives 12 px.
    font.setPixelSize(std::max(1, int(std::lround(unit * 0.8))));
    p.setFont(font);
    // The width leaves out the tail, so the caption centres over the body alone and the tail
    // reaches beyond it.
    const double width = (chromosomesWidth(kind) + 2 * kSideRoom) * unit;
    p.setPen(ink);
    p.drawText(QRectF(at, QSizeF(width, kCaption * unit)), Qt::AlignHCenter | Qt::AlignTop, caption(kind));

    // The cell's body: a rounded membrane round its chromosomes; the spermatozoïde swims with a
    // tail.
    const QRectF body(at + QPointF(0, kCaption * unit), QSizeF(width, (kTopRoom + kBarHeight + kBottomRoom) * unit));
    p.setPen(QPen(ink, std::max(1.0, unit / 8)));
    p.setBrush(kCellGround);
    if (kind == CellKind::Spermatozoide) {
        QPainterPath tail(QPointF(body.right(), body.center().y()));
        // Four quadratic arcs, each one unit long, with control points alternating 0.8 unit above
        // and below the centre line, draw a wave.
        const double step = kTail * unit / 4;
        for (int i = 0; i < 4; ++i)
            tail.quadTo(QPointF(body.right() + step * (i + 0.5), body.center().y() + (i % 2 ? 1 : -1) * unit * 0.8),
                        QPointF(body.right() + step * (i + 1), body.center().y()));
        p.drawPath(tail);
    }
    // A radius of 0.38 of the height makes the ends almost round.
    const double round = body.height() * 0.38;
    p.drawRoundedRect(body, round, round);

    font.setBold(true);
    p.setFont(font);
    double x = body.left() + kSideRoom * unit;
    const double y = body.top() + kTopRoom * unit;
    for (Caractere c : kCaracteres) {
        const std::array<const Allele*, 2> pair{enfant.allele(c, Parent::Mere), enfant.allele(c, Parent::Pere)};
        std::vector<const Allele*> shown;
        if (kind == CellKind::Ovule)
            shown = {pair[0]};
        else if (kind == CellKind::Spermatozoide)
            shown = {pair[1]};
        else
            shown = {pair[0], pair[1]};
        for (const Allele* a : shown) {
            paintChromosome(p, QRectF(x, y, kBarWidth * unit, kBarHeight * unit), a, ink);
            // Each bar moves x on by its width plus the pair gap. After a pair, the extra kGap −
            // kPairGap makes the space between pairs kGap. For an egg at unit 10, the bars start
            // at 0 and 20.5, and the next pair starts at 45.
            x += (kBarWidth + kPairGap) * unit;
        }
        x += (kGap - kPairGap) * unit;
    }
    p.restore();
}

QString CellPicture::name(CellKind kind) {
    switch (kind) {
    case CellKind::Ovule: return QStringLiteral("Ovule");
    case CellKind::Spermatozoide: return QStringLiteral("Spermatozoïde");
    case CellKind::Oeuf: return QStringLiteral("Cellule-œuf");
    }
    return {};
}

QString CellPicture::description(CellKind kind, const Enfant& enfant) {
    switch (kind) {
    case CellKind::Ovule: return QString::fromStdString(descriptionDuGamete(gameteDe(enfant, Parent::Mere)));
    case CellKind::Spermatozoide: return QString::fromStdString(descriptionDuGamete(gameteDe(enfant, Parent::Pere)));
    case CellKind::Oeuf: return QString::fromStdString(descriptionDeLaCelluleOeuf(enfant));
    }
    return {};
}

} // namespace brassolie
