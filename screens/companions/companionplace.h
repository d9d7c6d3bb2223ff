// Where a window that belongs to a family screen first opens: beside the screen's picture when
// the screen leaves room for it, else where it hides the fewest controls the pupil needs and
// none of the other windows, at the program's zoom and within that screen.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace brassolie {

// The rule, in global coordinates, frames included. `window` is the window's size, `content` the
// part of the screen that shows something, `needed` the controls the pupil must keep seeing,
// `taken` the windows already open. Tries places beside the content, then the corners and edges
// of `available`; keeps the one covering the least of `needed` and `taken` together, then of
// `needed`, then the first listed (right before left, top before bottom). Always inside
// `available`.
QRect chooseCompanionPlace(QSize window, const QRect& available, const QRect& content,
                           const std::vector<QRect>& needed, const std::vector<QRect>& taken);

// The global rectangles of those of these controls that are shown.
std::vector<QRect> shownRects(const std::vector<const QWidget*>& controls);

// Sizes the window at the zoom from its size at 100 % (`logical`), within the screen the family
// screen is on, and moves it by the rule: the family screen's picture is its content, the other
// windows shown are taken.
void placeCompanion(QWidget& window, const QWidget& screen, QSize logical, const std::vector<QRect>& needed);

} // namespace brassolie
