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

// Maps every control inside the window again at the program's zoom.
void apply(QWidget* window);
// Keeps a top-level window at the program's zoom from now on: each change re-maps its controls
// and repaints it. Every window of the program calls it once.
void follow(QWidget* window);

} // namespace brassolie::zoomed
