/*
 * Sizes a companion window at the program's zoom and places it near the right edge of the screen
 * beside another widget.
 */
#include "companionplace.h"

#include "zoomedgeometry.h"

#include <QScreen>
#include <QWidget>

namespace brassolie {

void placeAtRight(QWidget& window, const QWidget& beside, QSize logical, int rank) {
    QScreen* screen = beside.screen();
    if (!screen)
        return;
    const QSize step(32 * rank, 32 * rank);
    window.setScreen(screen);
    zoomed::fitWindow(&window, logical, QSize(24, 64) + step);
    const QRect free = screen->availableGeometry();
    // With rank 1, the right edge sits 56 px inside the free area and the top 80 px below it.
    window.move(std::max(free.left(), free.right() + 1 - window.width() - 24 - step.width()),
                free.top() + 48 + step.height());
}

} // namespace brassolie
