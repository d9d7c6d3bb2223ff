// The program's one zoom: every window shows its 800 x 600 layout at the same step.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace brassolie {

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};
    static constexpr QSize kLayout{800, 600};

    // The zoom every window follows.
    static Zoom& program();

    int percent() const { return percent_; }
    qreal factor() const { return percent_ / 100.0; }

    // The largest step whose layout fits an area of this size.
    static int largestFitting(QSize area);
    // The largest step that fits the primary screen's available area.
    static int largestFittingScreen();
    // The step of a written percentage ("175" or "175%"), if it is one.
    static std::optional<int> stepOf(const QString& text);

    // Goes to this step, or to the largest one that fits if it is too big for the screen.
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void reset() { setPercent(kSteps.front()); }
    void fit() { setPercent(largestFittingScreen()); }

    // Layout pixels to screen pixels: a rectangle's edges are scaled, so that controls that
    // touch at 100 % still touch, and 100 % is the identity.
    int map(int logical) const { return mapAt(logical, factor()); }
    QRect map(const QRect& logical) const;
    QSize map(QSize logical) const { return {map(logical.width()), map(logical.height())}; }
    static int mapAt(int logical, qreal factor);

signals:
    void changed(int percent);

private:
    int percent_ = kSteps.front();
};

} // namespace brassolie
