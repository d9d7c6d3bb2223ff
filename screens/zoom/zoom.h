// The program's one zoom: every window shows its 800 x 600 layout at the same step.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

#include <array>
#include <optional>

namespace brassolie {

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};
    static constexpr QSize kLayout{800, 600};

    // The zoom every window follows; the application object must exist.
    static Zoom& program();

    int percent() const { return percent_; }
    qreal factor() const { return percent_ / 100.0; }

    // The part of the layout that shows something: the pictures end at 562, the recap's outline
    // at 569; below, the background is bare ground.
    static constexpr QSize kContent{800, 569};

    // The largest step whose content fits a room of this size.
    static int largestFitting(QSize room);
    // The room a window has: the available area of the screen it is on (the primary screen's
    // without a window), less the frame the window manager draws around it.
    static QSize roomFor(const QWidget* window);
    // The largest step that fits the room of the window in front.
    static int largestFittingScreen();
    // The step of a written percentage ("175" or "175%"), if it is one.
    static std::optional<int> stepOf(const QString& text);

    // Goes to this step, or to the largest one that fits if it is too big for the screen of
    // the window in front.
    void setPercent(int percent);
    // Steps down to what fits if this window (just moved to another screen) cannot show the step.
    void keepWithin(const QWidget* window);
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
    explicit Zoom(QObject* application) : QObject(application) {}

    int percent_ = kSteps.front();
};

} // namespace brassolie
