#include "fonts.h"

#include <cmath>

namespace brassolie {

int pixelSizeFor(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont uiFont(const FontStyle& record) {
    // A narrow sans-serif close to the small bitmap fonts the layout was drawn for: the captions
    // must fit labels as narrow as 65 px. Installed with the program's dependencies.
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSizeFor(record.points));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    return font;
}

} // namespace brassolie
