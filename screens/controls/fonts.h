// The program's one font family, at the pixel sizes of the classic 96 dpi layout.
#pragma once

#include "controlrecord.h"

#include <QFont>

namespace brassolie {

// 8.25 pt -> 11 px, 9.75 pt -> 13 px, 12 pt -> 16 px: the layout is in pixels, so are the fonts.
int pixelSizeFor(double points);
QFont uiFont(const FontStyle& record);

} // namespace brassolie
