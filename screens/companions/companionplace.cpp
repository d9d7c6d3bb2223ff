#include "companionplace.h"

#include "zoom.h"
#include "zoomedgeometry.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace brassolie {

namespace {

// Between a window and the screen's edge or its picture, so that the two read apart.
constexpr int kGap = 8;
// Kept free around a companion when it is sized: the window manager's frame and title bar.
constexpr QSize kFrameRoom(24, 64);

QRect movedInside(QRect place, const QRect& available) {
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() + 1 - place.height()));
    return place;
}

// In the order a tie keeps: beside the content (at its right, then below it), then the corners
// and edges from the right column to the left one, each from top to bottom.
std::vector<QRect> candidatePlaces(QSize size, const QRect& available, const QRect& content) {
    std::vector<QRect> places;
    const QRect inner = available.adjusted(kGap, kGap, -kGap, -kGap);
    const QRect right(QPoint(content.right() + 1 + kGap, std::max(content.top(), inner.top())), size);
    if (inner.contains(right))
        places.push_back(right);
    const QRect below(QPoint(std::max(content.left(), inner.left()), content.bottom() + 1 + kGap), size);
    if (inner.contains(below))
        places.push_back(below);

    const std::array<int, 3> columns{inner.right() + 1 - size.width(), inner.left() + (inner.width() - size.width()) / 2,
                                     inner.left()};
    const std::array<int, 3> rows{inner.top(), inner.top() + (inner.height() - size.height()) / 2,
                                  inner.bottom() + 1 - size.height()};
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (c != 1 || r != 1) // the middle of the screen hides the most
                places.push_back(movedInside(QRect(QPoint(columns[c], rows[r]), size), available));
    return places;
}

qint64 coveredArea(const QRect& place, const std::vector<QRect>& rects) {
    qint64 area = 0;
    for (const QRect& r : rects) {
        const QRect common = place.intersected(r);
        area += qint64(common.width()) * common.height();
    }
    return area;
}

// The frame the window manager will draw around the window: its own once shown, else the family
// screen's.
QMargins frameOf(const QWidget& window, const QWidget& screen) {
    const QWidget& framed = window.isVisible() ? window : screen;
    const QRect outer = framed.frameGeometry();
    const QRect inner = framed.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The other windows on show, but those that fill the screen: they are under every place alike.
std::vector<QRect> openWindows(const QWidget& window, const QWidget& screen) {
    std::vector<QRect> taken;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w == &screen || !w->isVisible() || w->isMaximized() || w->isFullScreen())
            continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        taken.push_back(w->frameGeometry());
    }
    return taken;
}

} // namespace

QRect chooseCompanionPlace(QSize window, const QRect& available, const QRect& content,
                           const std::vector<QRect>& needed, const std::vector<QRect>& taken) {
    const QSize size = window.boundedTo(available.size());
    // A window already open counts as much as a control: hiding it under the new one would lose
    // it as surely. Of two places hiding as much, the one sparing the controls.
    std::optional<std::tuple<qint64, qint64>> least;
    QRect best;
    for (const QRect& place : candidatePlaces(size, available, content)) {
        const qint64 controls = coveredArea(place, needed);
        const std::tuple<qint64, qint64> hidden{controls + coveredArea(place, taken), controls};
        if (!least || hidden < *least) {
            least = hidden;
            best = place;
        }
    }
    return best;
}

std::vector<QRect> shownRects(const std::vector<const QWidget*>& controls) {
    std::vector<QRect> rects;
    for (const QWidget* w : controls)
        if (w && w->isVisible())
            rects.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    return rects;
}

void placeCompanion(QWidget& window, const QWidget& screen, QSize logical, const std::vector<QRect>& needed) {
    QScreen* display = screen.screen();
    if (!display)
        return;
    window.setScreen(display);
    zoomed::fitWindow(&window, logical, kFrameRoom);
    const QRect content(screen.mapToGlobal(QPoint(0, 0)), Zoom::program().map(Zoom::kContent));
    const QMargins frame = frameOf(window, screen);
    const QRect place = chooseCompanionPlace(window.size().grownBy(frame), display->availableGeometry(), content,
                                             needed, openWindows(window, screen));
    // A window's position is its frame's.
    window.move(place.topLeft());
}

} // namespace brassolie
