/*
 * Serves rendered pictures as pixmaps, rendering each name, logical size and ratio once through
 * svgpicture and keeping the result in a cache that lives with the application object. The other
 * functions pass straight through to svgpicture, or report on or empty that cache.
 */
#include "pictures.h"

#include "applicationcache.h"
#include "svgpicture.h"

#include <QFile>

namespace brassolie {

namespace {

struct Key {
    QString name;
    QSize size;
    // The ratio in hundredths, so nearly equal ratios share an entry: 1.25 and 1.2500001 both give
    // 125.
    int ratioPercent;
    bool operator==(const Key&) const = default;
};

// QHash finds this overload beside Key; it combines exactly the fields that operator== compares.
size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.size.width(), k.size.height(), k.ratioPercent);
}

using Cache = ApplicationCache<Key, QPixmap>;

} // namespace

QString Pictures::path(std::string_view name) { return svgpicture::path(name); }

bool Pictures::exists(std::string_view name) { return QFile::exists(path(name)); }

QImage Pictures::render(std::string_view name, QSize pixels) { return svgpicture::render(name, pixels); }

QPixmap Pictures::pixmap(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    // An empty size gives a null pixmap and caches nothing.
    if (logicalSize.isEmpty())
        return {};
    const Key key{QString::fromUtf8(name.data(), qsizetype(name.size())), logicalSize,
                  qRound(devicePixelRatio * 100)};
    if (auto found = Cache::find(key))
        return *found;

    QPixmap pixmap = QPixmap::fromImage(render(name, logicalSize * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    Cache::insert(key, pixmap);
    return pixmap;
}

int Pictures::cachedCount() { return int(Cache::size()); }

qint64 Pictures::cachedBytes() {
    // Bytes are reckoned from the dimensions and bit depth: a 200 x 100 pixmap at 32 bits counts
    // 200 * 100 * 4 = 80,000.
    return Cache::total([](const QPixmap& p) { return qint64(p.width()) * p.height() * p.depth() / 8; });
}

void Pictures::clearCache() { Cache::clear(); }

} // namespace brassolie
