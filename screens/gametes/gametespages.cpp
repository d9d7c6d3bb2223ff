/*
 * Draws the gametes window's two printed pages in millimetres through PagePainter. Both pages
 * start with the same heading. One page then shows the three cells, the fertilisation arrow, the
 * sentence and the cell lists. The other shows the cross grid with its headers, its boxes, an
 * outline on this child's box and the lines under it. Each page function walks down the sheet with
 * a running y in mm, adding each block's height after it is drawn.
 */
#include "gametespages.h"

#include "cellpicture.h"
#include "controls.h"
#include "fonts.h"
#include "explication.h"
#include "familleducouple.h"
#include "gametes.h"
#include "gridmodel.h"
#include "pagepainter.h"

#include <QDate>
#include <QLocale>

namespace brassolie {

namespace {

// The same margin is used at the left, the right and the top; the content width is what the page
// width leaves between the two side margins.
constexpr double kMargin = 15;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Title, the couple and date, as on the child's sheet; gives the height it took.
double heading(PagePainter& page, const Famille& famille, const QString& title) {
    page.font(20, true);
    page.text(page.mm(kMargin, kMargin, kContentWidth, 10), Qt::AlignLeft | Qt::AlignVCenter, title);
    page.font(12);
    page.text(page.mm(kMargin, kMargin + 11, kContentWidth, 6), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("%1 — %2")
                  .arg(QString::fromStdString(nomDuCouple(famille)),
                       QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat)));
    page.line(kMargin, kMargin + 19, kMargin + kContentWidth, kMargin + 19);
    // The heading takes 24 mm below the top margin: 19 down to the rule, then 5 of space.
    return kMargin + 24;
}

void paintCell(PagePainter& page, CellKind kind, const Enfant& enfant, double x, double y, double unitMm) {
    QFont font(uiFontFamily());
    // The cell is drawn in the interface font without hinting, and its unit is turned from mm into
    // painter units by the page's scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    CellPicture::paint(page.painter(), kind, enfant, page.mm(x, y, 0, 0).topLeft(), unitMm * page.scale(), font,
                       PagePainter::kInk);
}

} // namespace

void GametesPages::paintGametes(QPainter& painter, const QRectF& paper, const Famille& famille, const Enfant& enfant) {
    PagePainter page(painter, paper);
    double y = heading(page, famille, QStringLiteral("Les gamètes"));
    constexpr double kUnit = 3.3; // mm
    const double ovuleWidth = CellPicture::size(CellKind::Ovule, kUnit).width();
    const double spermWidth = CellPicture::size(CellKind::Spermatozoide, kUnit).width();
    // The ovule sits at the left margin and the sperm cell against the right one; the gap is
    // whatever width the two cells leave.
    const double gap = kContentWidth - ovuleWidth - spermWidth;
    paintCell(page, CellKind::Ovule, enfant, kMargin, y, kUnit);
    paintCell(page, CellKind::Spermatozoide, enfant, kMargin + ovuleWidth + gap, y, kUnit);
    // The row of parents is as tall as the ovule, with 4 mm before the arrow.
    y += CellPicture::size(CellKind::Ovule, kUnit).height() + 4;
    page.font(14, true);
    page.text(page.mm(kMargin, y, kContentWidth, 10), Qt::AlignCenter, QStringLiteral("↓ fécondation ↓"));
    y += 14;
    const QSizeF oeuf = CellPicture::size(CellKind::Oeuf, kUnit);
    // The egg is centred: it starts half the spare width past the margin.
    paintCell(page, CellKind::Oeuf, enfant, kMargin + (kContentWidth - oeuf.width()) / 2, y, kUnit);
    y += oeuf.height() + 8;
    page.font(12);
    page.text(page.mm(kMargin, y, kContentWidth, 20), Qt::AlignLeft | Qt::TextWordWrap, toQString(kPhraseDesGametes));
    // The sentence gets a 20 mm box and 2 mm below it.
    y += 22;
    // The same lists a screen reader gives, for the pupil who copies them out.
    page.font(11);
    for (CellKind kind : {CellKind::Ovule, CellKind::Spermatozoide, CellKind::Oeuf}) {
        page.text(page.mm(kMargin, y, kContentWidth, 7), Qt::AlignLeft | Qt::AlignVCenter,
                  CellPicture::name(kind) + QStringLiteral(" : ") + CellPicture::description(kind, enfant));
        y += 7;
    }
}

// Columns are the mother's cells and rows the father's, as in the table on screen.
void GametesPages::paintGrid(QPainter& painter, const QRectF& paper, const Famille& famille, const Echiquier& echiquier,
                             std::optional<PlaceDansLEchiquier> thisChild) {
    PagePainter page(painter, paper);
    QStringList names;
    for (Caractere c : echiquier.caracteres())
        names << toQString(nomCaractere(c));
    double y = heading(page, famille, QStringLiteral("L'échiquier de croisement : ") + names.join(QStringLiteral(" et ")));

    const int n = echiquier.taille();
    constexpr double kHeaderWidth = 36;
    // Each box shares out the width left beside the 36 mm row headers, but is never wider than 45
    // mm.
    const double box = std::min(45.0, (kContentWidth - kHeaderWidth) / n);
    // A two-by-two grid gets taller boxes and larger text than bigger grids.
    const double boxHeight = n == 2 ? 26 : 22;
    constexpr double kHeaderHeight = 10;
    page.font(n == 2 ? 12 : 10);
    for (int c = 0; c < n; ++c) {
        const QRectF cell = page.mm(kMargin + kHeaderWidth + c * box, y, box, kHeaderHeight);
        page.frame(cell);
        page.text(cell, Qt::AlignCenter, qs(echiquier.ovules()[std::size_t(c)].entete));
    }
    y += kHeaderHeight;
    for (int r = 0; r < n; ++r) {
        const QRectF header = page.mm(kMargin, y + r * boxHeight, kHeaderWidth, boxHeight);
        page.frame(header);
        page.text(header, Qt::AlignCenter | Qt::TextWordWrap, qs(echiquier.spermatozoides()[std::size_t(r)].entete));
        for (int c = 0; c < n; ++c) {
            const BoiteDEchiquier& b = echiquier.boite(r, c);
            const QRectF cell = page.mm(kMargin + kHeaderWidth + c * box, y + r * boxHeight, box, boxHeight);
            page.frame(cell);
            page.text(cell, Qt::AlignCenter, qs(b.texte()));
        }
    }
    if (thisChild) {
        // The child's box gets a second, thicker frame, inset 0.6 mm on each side so it sits
        // inside the box's own frame.
        const QRectF cell = page.mm(kMargin + kHeaderWidth + thisChild->colonne * box + 0.6,
                                    y + thisChild->ligne * boxHeight + 0.6, box - 1.2, boxHeight - 1.2);
        page.frame(cell, PagePainter::kInk, 1.0);
    }
    y += n * boxHeight + 8;
    page.font(12);
    for (const std::string& line : echiquier.lignes()) {
        page.text(page.mm(kMargin, y, kContentWidth, 7), Qt::AlignLeft | Qt::AlignVCenter, qs(line));
        y += 7;
    }
    // The independence sentence appears only when the grid crosses two characters, as on screen.
    if (echiquier.caracteres().size() == 2)
        page.text(page.mm(kMargin, y + 3, kContentWidth, 14), Qt::AlignLeft | Qt::TextWordWrap,
                  toQString(kPhraseDIndependance));
}

} // namespace brassolie
