/*
 * Loads the SVG pictures compiled into the resources under :/assets/ and turns them into images.
 * The pixmap function keeps every rendered size in a process-wide hash that never evicts entries,
 * and cachedCount reports how many it holds. render draws a picture fresh each time it is called.
 */
#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace brassolie {

namespace {

// The ratio is stored in hundredths (1.25 becomes 125), so ratios that differ only by rounding
// noise share an entry.
struct Key {
    QString name;
    QSize size;
    int ratioPercent;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.size.width(), k.size.height(), k.ratioPercent);
}

QHash<Key, QPixmap>& cache() {
    static QHash<Key, QPixmap> pixmaps;
    return pixmaps;
}

} // namespace

QString Pictures::path(std::string_view name) {
    return QStringLiteral(":/assets/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
           QStringLiteral(".svg");
}

bool Pictures::exists(std::string_view name) { return QFile::exists(path(name)); }

QImage Pictures::render(std::string_view name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A missing or unreadable SVG leaves a transparent image of the requested size instead of
    // failing.
    if (QSvgRenderer renderer(path(name)); renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return image;
}

QPixmap Pictures::pixmap(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    // An empty size returns a null pixmap and adds nothing to the cache.
    if (logicalSize.isEmpty())
        return {};
    const Key key{QString::fromUtf8(name.data(), qsizetype(name.size())), logicalSize,
                  qRound(devicePixelRatio * 100)};
    auto& pixmaps = cache();
    if (auto found = pixmaps.constFind(key); found != pixmaps.constEnd())
        return *found;

    // Rendered at device pixels, for example 40 x 30 at ratio 1.5 gives 60 x 45. The ratio is then
    // recorded so the pixmap is drawn at its logical size.
    QPixmap pixmap = QPixmap::fromImage(render(name, logicalSize * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmaps.insert(key, pixmap);
    return pixmap;
}

int Pictures::cachedCount() { return int(cache().size()); }

} // namespace brassolie
