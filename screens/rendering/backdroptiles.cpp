/*
 * Splits a rendered background into a ground colour and the square tiles that differ from it,
 * packs those tiles into one column image, and writes or reads that result for the build's
 * ready-made copies. cut() produces the tiles and the stack, toBytes() writes a header, the tile
 * rectangles and the raw stack rows, and fromBytes() checks the same layout and wraps the pixels
 * in an image that points into the bytes' data.
 */
#include "backdroptiles.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brassolie {

namespace {

// Written first by toBytes() and checked by fromBytes(), so bytes that do not start with it are
// refused.
constexpr quint32 kMagic = 0x42544c31; // "BTL1"
constexpr int kTile = 32;               // logical pixels

// Compares every pixel of r with the ground exactly, so a single differing pixel makes the tile a
// drawn one; it reads four bytes per pixel, which the conversion in cut() provides.
bool isPlain(const QImage& image, const QRect& r, QRgb ground) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + r.left();
        if (!std::all_of(line, line + r.width(), [ground](QRgb p) { return p == ground; }))
            return false;
    }
    return true;
}

} // namespace

BackdropTiles BackdropTiles::cut(const QImage& picture, qreal devicePixelRatio) {
    BackdropTiles tiles;
    if (picture.isNull())
        return tiles;
    // Converting first gives four bytes per pixel in the stack's own format, which isPlain and the
    // row copies below rely on.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool wholeRatio = devicePixelRatio == std::floor(devicePixelRatio);
    // At ratio 2 tiles are 64 device pixels square; at 1.5 the side is the picture's longer side,
    // so a single tile covers all of it.
    const int tileSide = wholeRatio ? kTile * int(devicePixelRatio) : std::max(image.width(), image.height());
    tiles.ground = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = 0; y < image.height(); y += tileSide)
        for (int x = 0; x < image.width(); x += tileSide)
            if (const QRect r = QRect(x, y, tileSide, tileSide) & image.rect(); !isPlain(image, r, tiles.ground))
                tiles.placed.push_back(r);

    // The stack is as wide as the widest tile and as tall as all tiles together; with no drawn
    // tile it is 0 x 0.
    int width = 0, height = 0;
    for (const QRect& r : tiles.placed) {
        width = std::max(width, r.width());
        height += r.height();
    }
    tiles.stack = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    tiles.stack.fill(Qt::transparent);
    int top = 0;
    for (const QRect& from : tiles.placed) {
        // Each row copies width * 4 bytes starting at the tile's left column; narrower edge tiles
        // leave the stack's right part transparent.
        for (int row = 0; row < from.height(); ++row, ++top)
            std::memcpy(tiles.stack.scanLine(top), image.constScanLine(from.top() + row) + qsizetype(from.left()) * 4,
                        size_t(from.width()) * 4);
    }
    return tiles;
}

QByteArray BackdropTiles::toBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Header order: magic, ground, stack width and height, then the tile list through QDataStream;
    // fromBytes() reads them back in this same order.
    out << kMagic << quint32(ground) << qint32(stack.width()) << qint32(stack.height()) << placed;
    // Only width * 4 bytes per row are written, leaving out any padding past the last pixel, so
    // the reader can take width * 4 as the stride.
    for (int y = 0; y < stack.height(); ++y)
        out.writeRawData(reinterpret_cast<const char*>(stack.constScanLine(y)), stack.width() * 4);
    return bytes;
}

std::optional<BackdropTiles> BackdropTiles::fromBytes(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 magic = 0, ground = 0;
    qint32 width = 0, height = 0;
    BackdropTiles tiles;
    in >> magic >> ground >> width >> height >> tiles.placed;
    qint64 stacked = 0;
    for (const QRect& r : tiles.placed)
        stacked += r.width() <= width ? r.height() : qint64(height) + 1;
    const qint64 start = in.device()->pos();
    // Besides a sound header, the bytes left must be exactly the pixels, starting on a four-byte
    // boundary so the pixels can be read as whole 32-bit values.
    if (in.status() != QDataStream::Ok || magic != kMagic || width < 0 || height < 0 || stacked != height ||
        bytes.size() - start != qint64(width) * height * 4 || start % 4 != 0)
        return std::nullopt;
    tiles.ground = ground;
    // The image keeps its own reference to the bytes until it lets them go.
    auto* kept = new QByteArray(bytes);
    // The cleanup function deletes the kept QByteArray once the image no longer needs the pixels,
    // which keeps the data alive for as long as the stack is in use.
    tiles.stack = QImage(reinterpret_cast<const uchar*>(kept->constData() + start), width, height, qsizetype(width) * 4,
                         QImage::Format_ARGB32_Premultiplied, [](void* info) { delete static_cast<QByteArray*>(info); },
                         kept);
    return tiles;
}

QString BackdropTiles::fileName(std::string_view name, QSize logicalSize, qreal devicePixelRatio) {
    return QStringLiteral("%1-%2x%3@%4x.tiles")
        .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
        .arg(logicalSize.width())
        .arg(logicalSize.height())
        .arg(devicePixelRatio);
}

} // namespace brassolie
