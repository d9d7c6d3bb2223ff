/*
 * Paints each box the usual way, then draws a frame 2 wide in the text colour, inset by 1, on the
 * box the model marks with kThisChildRole.
 */
#include "outlinedelegate.h"

#include "gridmodel.h"

#include <QPainter>

namespace brassolie {

void OutlineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(GridModel::kThisChildRole).toBool())
        return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::WindowText), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace brassolie
