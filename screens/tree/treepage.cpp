/*
 * Prints the family tree onto one page. A centred heading, the character's name, blank lines for
 * the pupil's name and class, and a rule under them are placed in millimetres through PagePainter.
 * The tree is laid out as on screen, then scaled evenly to fill the room below and centred across
 * the page. The painter's state is saved first and restored last, so the antialiasing, translation
 * and scaling set here do not reach the caller.
 */
#include "treepage.h"

#include "explication.h"
#include "fonts.h"
#include "pagepainter.h"
#include "treedrawing.h"
#include "treelayout.h"

#include <algorithm>

namespace brassolie {

namespace {

constexpr double kMargin = 15; // mm
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
// The tree's top in mm, a few millimetres under the rule drawn at 47 mm.
constexpr double kTreeTop = 52;

} // namespace

TreePage::TreePage(const Arbre& arbre, Caractere caractere, bool allelesShown)
    : arbre_(arbre), caractere_(caractere), allelesShown_(allelesShown) {}

void TreePage::paint(QPainter& painter, const QRectF& paper) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter page(painter, paper);

    page.font(22, true);
    page.text(page.mm(kMargin, 14, kContentWidth, 12), Qt::AlignCenter, QStringLiteral("Arbre de famille"));
    page.font(13);
    page.text(page.mm(kMargin, 27, kContentWidth, 7), Qt::AlignCenter,
              QStringLiteral("Caractère montré : %1").arg(QString::fromUtf8(nomCaractere(caractere_).data(),
                                                                             qsizetype(nomCaractere(caractere_).size()))));
    page.text(page.mm(kMargin, 38, kContentWidth, 7), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Nom : …………………………………  Classe : …………………"));
    page.line(kMargin, 47, kMargin + kContentWidth, 47);

    // The tree as large as the page allows, never larger than twice its size on screen.
    QFont font = uiFont({.points = 9.75, .bold = false});
    // Without hinting, text widths scale in step with the painter, so texts stay inside the slots
    // measured for them.
    font.setHintingPreference(QFont::PreferNoHinting);
    const TreeLayout layout(arbre_, caractere_, allelesShown_, font);
    const QRectF room = page.mm(kMargin, kTreeTop, kContentWidth, kPageHeight - kTreeTop - kMargin);
    // The tree is scaled by whichever is smallest: the width ratio, the height ratio, or the cap
    // of twice its screen size.
    const double scale = std::min({room.width() / layout.size().width(), room.height() / layout.size().height(),
                                   2 * 0.26 * page.scale()}); // a screen pixel is about 0.26 mm
    painter.translate(room.left() + (room.width() - layout.size().width() * scale) / 2, room.top());
    painter.scale(scale, scale);
    TreeDrawing::paint(painter, layout, font, {PagePainter::kInk, Qt::white, PagePainter::kInk});
    painter.restore();
}

} // namespace brassolie
