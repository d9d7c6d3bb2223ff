// The built-in pictures, rendered from SVG at the exact size and pixel ratio they are shown at.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <string_view>

namespace brassolie {

class Pictures {
public:
    // A pixmap of `logicalSize` device-independent pixels at `devicePixelRatio`.
    // Rendered once per (name, size, ratio) and kept while the application object lives.
    static QPixmap pixmap(std::string_view name, QSize logicalSize, qreal devicePixelRatio);
    // A fresh rendering, transparent where the drawing leaves the ground bare. Not cached.
    static QImage render(std::string_view name, QSize pixels);
    static bool exists(std::string_view name);
    static QString path(std::string_view name);
    // How many renderings the cache holds (for the benchmarks and tests).
    static int cachedCount();
    // How many bytes of pixels they hold (for the benchmarks).
    static qint64 cachedBytes();
    // Lets go of every rendering, once the size they were made for is no longer shown.
    static void clearCache();
};

} // namespace brassolie
