#include "zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace brassolie {

Zoom& Zoom::program() {
    static Zoom zoom;
    return zoom;
}

int Zoom::largestFitting(QSize area) {
    int best = kSteps.front();
    for (int step : kSteps)
        if (mapAt(kLayout.width(), step / 100.0) <= area.width() && mapAt(kLayout.height(), step / 100.0) <= area.height())
            best = step;
    return best;
}

int Zoom::largestFittingScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? largestFitting(screen->availableGeometry().size()) : kSteps.front();
}

std::optional<int> Zoom::stepOf(const QString& text) {
    QString digits = text;
    if (digits.endsWith(QLatin1Char('%')))
        digits.chop(1);
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok || digits.isEmpty() || !digits.front().isDigit())
        return std::nullopt;
    if (std::find(kSteps.begin(), kSteps.end(), value) == kSteps.end())
        return std::nullopt;
    return value;
}

void Zoom::setPercent(int percent) {
    const int fitting = largestFittingScreen();
    int step = kSteps.front();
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
    const auto here = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (here != kSteps.begin())
        setPercent(*std::prev(here));
}

int Zoom::mapAt(int logical, qreal factor) { return int(std::lround(logical * factor)); }

QRect Zoom::map(const QRect& logical) const {
    const int left = map(logical.x());
    const int top = map(logical.y());
    return {left, top, map(logical.x() + logical.width()) - left, map(logical.y() + logical.height()) - top};
}

} // namespace brassolie
