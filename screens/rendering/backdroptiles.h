// A background cut into its plain ground colour and the square tiles where something is drawn,
// the drawn tiles stacked one under the other in a single image. Cut from a rendering at run
// time, or read back from the copy the build made of the start screen's background, so that
// the first screen shows without rendering any SVG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

namespace brassolie {

struct BackdropTiles {
    QRgb ground = 0;
    // Where each drawn tile sits in the picture, in device pixels; those at the right and
    // bottom edges may be cut short.
    QList<QRect> placed;
    // The drawn tiles in that order, each at the left edge right under the one before.
    QImage stack;

    // Tiles of 32 logical pixels; at a ratio that is not whole they would not fall on whole
    // logical pixels, so the picture stays one tile. The bottom-right pixel gives the ground.
    static BackdropTiles cut(const QImage& picture, qreal devicePixelRatio);

    // The build's copy: a little header, then the stack's pixels as they lie in memory. The
    // stack read back shares the bytes' memory, uncopied: pixels compiled in uncompressed
    // are painted straight from the program's read-only data.
    QByteArray toBytes() const;
    static std::optional<BackdropTiles> fromBytes(const QByteArray& bytes);
    // The name of the build's copy of picture `name` at that size and ratio.
    static QString fileName(std::string_view name, QSize logicalSize, qreal devicePixelRatio);
};

} // namespace brassolie
