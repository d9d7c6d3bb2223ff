/*
 * Holds the program's one zoom step and keeps it within the screen. Every step set is clamped to
 * the largest of kSteps whose scaled content fits the screen's available area less the window
 * frame. Steps move up and down through the ascending kSteps.
 */
#include "zoom.h"

#include "zoomedstyle.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace brassolie {

Zoom& Zoom::program() {
    // Owned by the application object, so it goes with it; a later one starts at 100 %.
    static QPointer<Zoom> zoom;
    if (!zoom) {
        zoom = new Zoom(QCoreApplication::instance());
        ZoomedStyle::install(*zoom);
    }
    return *zoom;
}

int Zoom::largestFitting(QSize room) {
    // 100 % is kept even when nothing fits. For a room of 1366 x 700: at 125 % the height 569
    // becomes 711, over 700, so 100 % is returned.
    int best = kSteps.front();
    for (int step : kSteps)
        if (mapAt(kContent.width(), step / 100.0) <= room.width() && mapAt(kContent.height(), step / 100.0) <= room.height())
            best = step;
    return best;
}

QSize Zoom::roomFor(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return kLayout;
    QSize room = screen->availableGeometry().size();
    // The title bar and borders, once the window manager has framed the window.
    if (window && window->isVisible())
        room -= window->frameGeometry().size() - window->geometry().size();
    return room;
}

int Zoom::largestFittingScreen() { return largestFitting(roomFor(QApplication::activeWindow())); }

void Zoom::keepWithin(const QWidget* window) {
    const int fitting = largestFitting(roomFor(window));
    if (percent_ > fitting)
        setPercent(fitting);
}

std::optional<int> Zoom::stepOf(const QString& text) {
    QString digits = text;
    if (digits.endsWith(QLatin1Char('%')))
        digits.chop(1);
    bool ok = false;
    const int value = digits.toInt(&ok);
    // A leading sign such as "+175" is refused, as is empty text.
    if (!ok || digits.isEmpty() || !digits.front().isDigit())
        return std::nullopt;
    if (std::find(kSteps.begin(), kSteps.end(), value) == kSteps.end())
        return std::nullopt;
    return value;
}

void Zoom::setPercent(int percent) {
    const int fitting = largestFittingScreen();
    int step = kSteps.front();
    // The largest step at most both the request and what fits: asking 180 where 200 fits gives
    // 175; below 100 gives 100.
    for (int s : kSteps)
        if (s <= percent && s <= fitting)
            step = s;
    if (step == percent_)
        return;
    percent_ = step;
    emit changed(percent_);
}

void Zoom::zoomIn() {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.end())
        setPercent(*next);
}

void Zoom::zoomOut() {
    // percent_ is always a step, so lower_bound finds it and the step before is the next one down.
    const auto here = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (here != kSteps.begin())
        setPercent(*std::prev(here));
}

int Zoom::mapAt(int logical, qreal factor) { return int(std::lround(logical * factor)); }

QRect Zoom::map(const QRect& logical) const {
    const int left = map(logical.x());
    const int top = map(logical.y());
    // Both edges are scaled and the size is derived from them, so touching rectangles still touch:
    // at 125 %, x 1 width 1 gives left 1, right lround(2.5) = 3, width 2.
    return {left, top, map(logical.x() + logical.width()) - left, map(logical.y() + logical.height()) - top};
}

} // namespace brassolie
