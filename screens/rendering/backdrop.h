// A screen's 800 x 600 background, kept as the plain ground colour plus only the tiles where
// something is drawn: the portraits cover a fraction of the window, and the three backgrounds
// would otherwise hold almost 6 MB of pixels.
#pragma once

#include <QColor>
#include <QList>
#include <QImage>

#include <string_view>

class QPainter;

namespace brassolie {

class Backdrop {
public:
    // Made once per (name, size, ratio) and kept while the application object lives; a copy
    // shares the pixels. The start screen's background at ratios 1 and 2 comes ready-made
    // from the build; any other is rendered from its SVG.
    static Backdrop of(std::string_view name, QSize logicalSize, qreal devicePixelRatio);
    // Whether the build made this one.
    static bool isPrerendered(std::string_view name, QSize logicalSize, qreal devicePixelRatio);
    // How many the cache holds (for the tests).
    static int cachedCount();
    // Lets go of every rendering, once the size they were made for is no longer shown.
    static void clearCache();

    // Paints the part of the backdrop within `area` (logical; the whole of it by default).
    void paint(QPainter& painter, const QRect& area = QRect()) const;
    QColor ground() const { return ground_; }
    // The logical area whose every pixel paint() sets: all of it on an opaque ground, none of
    // it otherwise (the ground is then blended over what lies beneath).
    QRect coveredArea() const { return ground_.alpha() == 255 ? QRect(QPoint(0, 0), size_) : QRect(); }
    qsizetype tileCount() const { return tiles_.size(); }

private:
    struct Tile {
        QRectF at;     // logical
        QRect inStack; // device pixels
    };
    QColor ground_;
    QSize size_;
    // Painted from as it is: at run time an image, never a pixmap, so that pixels compiled in
    // are not copied (a raster pixmap is an image too, so the pixels drawn are the same).
    QImage stack_;
    QList<Tile> tiles_;
};

} // namespace brassolie
