// A screen's 800 x 600 background, kept as the plain ground colour plus only the tiles where
// something is drawn: the portraits cover a fraction of the window, and the three backgrounds
// would otherwise hold almost 6 MB of pixels for the life of the program.
#pragma once

#include <QColor>
#include <QPixmap>

#include <string_view>
#include <vector>

class QPainter;

namespace brassolie {

class Backdrop {
public:
    // Rendered once per (name, size, ratio) and kept for the life of the program.
    static const Backdrop& of(std::string_view name, QSize logicalSize, qreal devicePixelRatio);

    void paint(QPainter& painter) const;
    QColor ground() const { return ground_; }
    qsizetype tileCount() const { return qsizetype(tiles_.size()); }

private:
    struct Tile {
        QPoint at; // logical position
        QPixmap pixmap;
    };
    QColor ground_;
    QSize size_;
    std::vector<Tile> tiles_;
};

} // namespace brassolie
