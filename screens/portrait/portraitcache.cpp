/*
 * Renders each child's portrait into a transparent pixmap on first request and keeps it in a hash
 * keyed by the looks the portrait shows, the height and the pixel ratio, so children who look
 * alike share one pixmap. portrait() looks the key up first, then sizes the pixmap through
 * portraitSize() and paints it with paintChildPortrait() against the family given at construction,
 * whose address the cache keeps.
 */
#include "portraitcache.h"

#include "childportrait.h"

#include <QPainter>

namespace brassolie {

namespace {

// The looks the portrait shows (blood group and Rhesus do not), the height and the ratio.
quint64 key(const Enfant& enfant, int height, qreal ratio) {
    quint64 k = 0;
    for (Caractere c : {Caractere::Sexe, Caractere::Cheveux, Caractere::Yeux, Caractere::Nez, Caractere::Levres,
                        Caractere::Menton}) {
        const auto look = enfant.phenotype(c);
        // Each character takes five bits: 0 while it has no look yet, otherwise the look's value
        // plus one; the six characters fill the low 30 bits before the shift below.
        k = k * 32 + (look ? quint64(*look) + 1 : 0);
    }
    // The looks move above bit 32, the height sits from bit 12 upward and the ratio in hundredths
    // fills the low bits, so a ratio of 1.25 contributes 125.
    return (k << 32) ^ (quint64(quint32(height)) << 12) ^ quint64(qRound(ratio * 100));
}

} // namespace

QSize PortraitCache::portraitSize(const Enfant& enfant, int height) const {
    const QSize natural = childPortraitSize(*famille_, enfant);
    if (natural.isEmpty())
        return {};
    // The width keeps the face's proportions: a 120 x 160 face asked for at height 40 gives 120 *
    // 40 / 160 = 30, so 30 x 40.
    return {qRound(qreal(natural.width()) * height / natural.height()), height};
}

QPixmap PortraitCache::portrait(const Enfant& enfant, int height, qreal devicePixelRatio) {
    const quint64 k = key(enfant, height, devicePixelRatio);
    if (auto found = pixmaps_.constFind(k); found != pixmaps_.constEnd())
        return *found;
    const QSize logical = portraitSize(enfant, height);
    if (logical.isEmpty())
        return {};
    // The pixmap holds device pixels: logical 30 x 40 at ratio 2 gives 60 x 80, which
    // setDevicePixelRatio maps back to 30 x 40 when it is drawn.
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        paintChildPortrait(p, QRectF(QPointF(0, 0), QSizeF(logical)), *famille_, enfant);
    }
    pixmaps_.insert(k, pixmap);
    return pixmap;
}

} // namespace brassolie
