// The program's one font family, at the pixel sizes of the classic 96 dpi layout.
#pragma once

#include "controlrecord.h"

#include <QFont>
#include <QWidget>

#include <span>

namespace brassolie {

// 8.25 pt -> 11 px, 9.75 pt -> 13 px, 12 pt -> 16 px: the layout is in pixels, so are the fonts.
int pixelSizeFor(double points);
QFont uiFont(const FontStyle& record);

// "Liberation Sans Narrow", whose four faces are compiled into the program: the captions are laid
// out for its widths, and a computer without it (Windows) would draw every caption wider. The
// first call makes them known to Qt where the system lacks the font; it needs the
// QGuiApplication.
const QString& uiFontFamily();

// Loads the fonts these controls use at the program's zoom, on the screen of `onScreenOf`, and
// draws their captions once out of sight, so that the screen that shows them finds the fonts
// and the glyphs ready: finding a font through the system's font configuration and drawing its
// glyphs for the first time are most of a screen's first opening.
void prepareFonts(std::span<const ControlRecord> records, const QWidget* onScreenOf);

} // namespace brassolie
