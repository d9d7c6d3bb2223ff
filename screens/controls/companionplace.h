// Where a window that belongs to a family screen first opens: at the right of the screen the
// family screen is on, clear of the title bars, at the program's zoom and within that screen.
#pragma once

#include <QSize>

class QWidget;

namespace brassolie {

// `logical` is the window's size at 100 %; `rank` moves it one step down and left for each
// companion already placed there, so that none hides another entirely.
void placeAtRight(QWidget& window, const QWidget& beside, QSize logical, int rank);

} // namespace brassolie
