// Each control keeps its rectangle and font size as its layout gives them (at 100 %) and is
// shown at the program's zoom. A zoom change maps them again from those values, never from the
// zoomed ones, so that going back and forth drifts by no pixel.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace brassolie::zoomed {

void setGeometry(QWidget* w, const QRect& logical);
void move(QWidget* w, QPoint logical);
void resize(QWidget* w, QSize logical);
// The rectangle at 100 %, relative to the parent.
QRect geometry(const QWidget* w);
// A font given in layout pixels (pixel size set), shown at the zoom's pixel size.
void setFont(QWidget* w, const QFont& logical);
// Line widths (frames, bevels): whole pixels, at least one.
int lineWidth();

// A top-level window of its own size (not the screens' layout): this size at 100 %, zoomed,
// grown to what its layout asks and kept within its screen's available area less `margin`;
// sized again so at every zoom change.
void fitWindow(QWidget* window, QSize logical, QSize margin = {});

// Maps the window's font and every control inside it again at the program's zoom.
void apply(QWidget* window);
// Keeps a top-level window at the program's zoom from now on: each change re-maps its controls
// and repaints it. Every window of the program calls it once.
void follow(QWidget* window);

} // namespace brassolie::zoomed
