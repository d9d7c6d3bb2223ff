/*
 * Paints each gallery cell: the selection fill and dotted focus frame, the sibling's portrait from
 * the cache centred at the top, then its caption lines under it, cut to the cell's width. Both the
 * cell size and the positions are multiples of the view font's line spacing, so sizeHint and paint
 * agree at any zoom.
 */
#include "portraitdelegate.h"

#include "siblingsmodel.h"

#include <QPainter>

namespace brassolie {

namespace {

// In lines of the view's font: the portrait's height, the cell's width, the caption's lines.
constexpr int kPortraitLines = 7;
constexpr int kCellLines = 8;
constexpr int kCaptionLines = 3;

} // namespace

// The cache is built for this family; it is mutable because paint is const yet fills the cache.
PortraitDelegate::PortraitDelegate(const Famille& famille, QObject* parent)
    : QStyledItemDelegate(parent), cache_(famille) {}

QSize PortraitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int line = option.fontMetrics.lineSpacing();
    // With a line spacing of 16 each cell is 128 wide and 10 × 16 + 8 = 168 high, whatever the
    // row.
    return {kCellLines * line, (kPortraitLines + kCaptionLines) * line + line / 2};
}

void PortraitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const SiblingsModel*>(index.model());
    const EnfantDeLaFratrie* sibling = model ? model->sibling(index) : nullptr;
    // A model other than SiblingsModel, or a row it no longer has, leaves the cell unpainted.
    if (!sibling)
        return;
    const int line = option.fontMetrics.lineSpacing();
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, QColor(0xC8, 0xDC, 0xFA));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0x00, 0x00, 0xC0), 1, Qt::DotLine));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // Half a line shorter than its seven lines, with a quarter line above, so the portrait keeps
    // clear of the caption: at 16 it is 104 high.
    const int height = kPortraitLines * line - line / 2;
    // Asked at the device's pixel ratio so the portrait stays sharp on dense screens; it is placed
    // by its device-independent size.
    const QPixmap face = cache_.portrait(sibling->enfant, height, painter->device()->devicePixelRatioF());
    const QSizeF faceSize = face.deviceIndependentSize();
    painter->drawPixmap(QPointF(cell.x() + (cell.width() - faceSize.width()) / 2, cell.y() + line / 4), face);

    painter->setPen(QColor(0x00, 0x00, 0x80));
    painter->setFont(option.font);
    QRect text(cell.x(), cell.y() + kPortraitLines * line, cell.width(), line);
    // Numbers start at 1 for row 0, and each caption line moves down one line from the portrait's
    // seven lines.
    for (const QString& caption : SiblingsModel::captionLines(index.row() + 1, *sibling)) {
        painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                          option.fontMetrics.elidedText(caption, Qt::ElideRight, text.width()));
        text.translate(0, line);
    }
    // Restoring hands the view back its own pen and font.
    painter->restore();
}

} // namespace brassolie
