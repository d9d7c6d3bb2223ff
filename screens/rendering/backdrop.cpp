/*
 * Builds screen backgrounds as a ground colour plus the tiles where something is drawn. It takes
 * the build's ready-made tiles from the compiled-in resources when they are present and readable,
 * and otherwise renders the SVG and cuts it. Backdrop::of() keys each result by name, logical size
 * and ratio in a cache that lives with the application object, and turns each tile's device-pixel
 * rectangle into a logical place plus its rows in the stack image. paint() then fills the ground
 * and draws only the tiles that meet the requested area.
 */
#include "backdrop.h"

#include "applicationcache.h"
#include "backdroptiles.h"
#include "svgpicture.h"

#include <QPainter>
#include <QResource>

namespace brassolie {

namespace {

using Cache = ApplicationCache<QString, Backdrop>;

QString prerenderedPath(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    return QStringLiteral(":/prerendered/") + BackdropTiles::fileName(name, logicalSize, devicePixelRatio);
}

BackdropTiles tilesOf(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    // A resource that exists but fails to read back falls through to rendering, so a bad copy
    // costs time instead of showing wrong pixels.
    if (const QResource made(prerenderedPath(name, logicalSize, devicePixelRatio)); made.isValid()) {
        if (auto tiles = BackdropTiles::fromBytes(made.uncompressedData()))
            return *std::move(tiles);
    }
    return BackdropTiles::cut(svgpicture::render(name, logicalSize * devicePixelRatio), devicePixelRatio);
}

} // namespace

Backdrop Backdrop::of(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    // The key reads like name@800x600x2; it formats the ratio, not hundredths, so 1.5 and 1.25
    // give distinct entries.
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size())) +
                        QStringLiteral("@%1x%2x%3").arg(logicalSize.width()).arg(logicalSize.height()).arg(devicePixelRatio);
    if (auto found = Cache::find(key))
        return *found;

    BackdropTiles tiles = tilesOf(name, logicalSize, devicePixelRatio);
    Backdrop backdrop;
    backdrop.size_ = logicalSize;
    backdrop.ground_ = QColor::fromRgba(tiles.ground);
    backdrop.stack_ = std::move(tiles.stack);
    backdrop.stack_.setDevicePixelRatio(devicePixelRatio);
    // Tiles lie in the stack in the order of placed, each directly under the previous one, so top
    // adds up their heights: tiles 64 and 40 rows high start at rows 0 and 64.
    int top = 0;
    for (const QRect& r : tiles.placed) {
        // Dividing by the ratio gives logical coordinates: device rectangle (64, 128, 64, 64) at
        // ratio 2 becomes (32, 64, 32, 32).
        const QRectF at(r.x() / devicePixelRatio, r.y() / devicePixelRatio, r.width() / devicePixelRatio,
                        r.height() / devicePixelRatio);
        backdrop.tiles_.push_back({at, QRect(QPoint(0, top), r.size())});
        top += r.height();
    }
    Cache::insert(key, backdrop);
    return backdrop;
}

bool Backdrop::isPrerendered(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    return QResource(prerenderedPath(name, logicalSize, devicePixelRatio)).isValid();
}

int Backdrop::cachedCount() { return int(Cache::size()); }

void Backdrop::clearCache() { Cache::clear(); }

void Backdrop::paint(QPainter& painter, const QRect& area) const {
    const QRect whole(QPoint(0, 0), size_);
    // A null area means the whole backdrop; any other is clipped to it, so the ground is never
    // filled beyond the backdrop's size.
    const QRect wanted = area.isNull() ? whole : area & whole;
    painter.fillRect(wanted, ground_);
    // A tile outside the area would only be clipped away, at the cost of setting it up.
    const QRectF wantedF(wanted);
    for (const Tile& tile : tiles_)
        if (tile.at.intersects(wantedF))
            painter.drawImage(tile.at, stack_, tile.inStack);
}

} // namespace brassolie
