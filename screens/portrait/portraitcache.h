// Small portraits of a couple's children, rendered once per distinct look, height and pixel
// ratio: a gallery of ten thousand children holds at most a few dozen pictures.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <QHash>
#include <QPixmap>

namespace brassolie {

class PortraitCache {
public:
    explicit PortraitCache(const Famille& famille) : famille_(&famille) {}
    // The portrait `height` logical pixels high, as wide as its face's proportions ask.
    QPixmap portrait(const Enfant& enfant, int height, qreal devicePixelRatio);
    QSize portraitSize(const Enfant& enfant, int height) const;
    int count() const { return int(pixmaps_.size()); }

private:
    const Famille* famille_;
    QHash<quint64, QPixmap> pixmaps_;
};

} // namespace brassolie
