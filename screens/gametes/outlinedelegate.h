// Paints a box of the cross grid as usual, and a 2 px frame round the box of the child being
// made, so that the pupil finds it among the others.
#pragma once

#include <QStyledItemDelegate>

namespace brassolie {

class OutlineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace brassolie
