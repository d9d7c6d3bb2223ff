/*
 * Renders a named picture once per name, logical size and pixel ratio, and keeps only its ground
 * colour plus the square tiles that hold anything else. paint() then fills the ground and draws
 * just those tiles at their logical positions. The cache is a function-local hash, so later calls
 * with the same key return the stored Backdrop without rendering again.
 */
#include "backdrop.h"

#include "pictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brassolie {

namespace {

// At ratio 2 a tile covers 64 device pixels.
constexpr int kTile = 32; // logical pixels

// Row by row, stops at the first pixel that differs from the ground.
bool isPlain(const QImage& image, const QRect& r, QRgb ground) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + r.left();
        if (!std::all_of(line, line + r.width(), [ground](QRgb p) { return p == ground; }))
            return false;
    }
    return true;
}

} // namespace

const Backdrop& Backdrop::of(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    static QHash<QString, Backdrop> cache;
    // The key is the name followed by "@800x600x1.5", for example, so each size and ratio gets its
    // own entry.
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size())) +
                        QStringLiteral("@%1x%2x%3").arg(logicalSize.width()).arg(logicalSize.height()).arg(devicePixelRatio);
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return *found;

    Backdrop backdrop;
    backdrop.size_ = logicalSize;
    const QImage image = Pictures::render(name, logicalSize * devicePixelRatio);
    // The bottom-right corner is plain ground on every background.
    const QRgb ground = image.isNull() ? 0 : image.pixel(image.width() - 1, image.height() - 1);
    backdrop.ground_ = QColor::fromRgba(ground);
    // Tiles fall on whole logical pixels only at whole ratios; otherwise keep one tile.
    const bool wholeRatio = devicePixelRatio == std::floor(devicePixelRatio);
    // At ratio 1.5 an 1200 x 900 image gives one 1200-pixel tile, so the loop runs once.
    const int tile = wholeRatio ? kTile * int(devicePixelRatio) : std::max(image.width(), image.height());
    for (int y = 0; y < image.height(); y += tile) {
        for (int x = 0; x < image.width(); x += tile) {
            // Clips edge tiles: at ratio 1, 600 px high gives a last row 24 px high.
            const QRect r = QRect(x, y, tile, tile) & image.rect();
            if (isPlain(image, r, ground))
                continue;
            QPixmap tile = QPixmap::fromImage(image.copy(r));
            tile.setDevicePixelRatio(devicePixelRatio);
            // Back to logical pixels: x = 64 at ratio 2 becomes 32.
            backdrop.tiles_.push_back({QPoint(qRound(x / devicePixelRatio), qRound(y / devicePixelRatio)), tile});
        }
    }
    return *cache.insert(key, std::move(backdrop));
}

void Backdrop::paint(QPainter& painter) const {
    painter.fillRect(QRect(QPoint(0, 0), size_), ground_);
    for (const Tile& tile : tiles_)
        painter.drawPixmap(tile.at, tile.pixmap);
}

} // namespace brassolie
