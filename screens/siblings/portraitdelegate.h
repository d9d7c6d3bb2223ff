// Draws one sibling in the gallery: its portrait from the cache, its caption underneath. Every
// size follows the view's font, so a larger font gives larger portraits.
#pragma once

#include "portraitcache.h"

#include <QStyledItemDelegate>

namespace brassolie {

class SiblingsModel;

class PortraitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PortraitDelegate(const Famille& famille, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int cachedPortraits() const { return cache_.count(); }

private:
    mutable PortraitCache cache_;
};

} // namespace brassolie
