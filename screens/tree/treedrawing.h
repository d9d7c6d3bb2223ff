// Paints a laid-out family tree on any painter, in layout pixels: the screen (scaled by the
// zoom) and the printed page (scaled to the paper) draw it alike.
#pragma once

#include "treelayout.h"

#include <QColor>
#include <QFont>

#include <optional>

class QPainter;

namespace brassolie {

struct TreeColours {
    QColor ink;    // lines, texts, filled symbols
    QColor inside; // empty symbols
    QColor chosen; // the people selected
};

struct TreeMarks {
    std::optional<int> selected;
    std::optional<int> second;
    std::optional<int> cursor; // the keyboard's, ringed as the focused control is
};

class TreeDrawing {
public:
    static void paint(QPainter& p, const TreeLayout& layout, const QFont& font, const TreeColours& colours,
                      const TreeMarks& marks = {});

private:
    static void symbol(QPainter& p, const QRectF& box, bool circle, Remplissage remplissage, const TreeColours& colours);
    static void ring(QPainter& p, const QRectF& around);
};

} // namespace brassolie
