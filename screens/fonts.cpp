#include "fonts.h"

#include <cmath>

namespace brassolie {

int pixelSizeFor(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont uiFont(const FontSpec& spec) {
    // A narrow sans-serif close to the small bitmap fonts the layout was drawn for: the captions
    // must fit labels as narrow as 65 px. Installed with the program's dependencies.
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSizeFor(spec.points));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace brassolie
