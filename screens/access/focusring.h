// The ring around the focused control, drawn while the pupil uses the keyboard: from a
// navigation key until the next mouse press, in whichever window has the focus. Used with the
// mouse alone, no window ever shows one.
#pragma once

#include <QPointer>
#include <QWidget>

namespace brassolie {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Starts following the keyboard and the focus, once for the whole application.
    static void install();
    // Whether the last key or button pressed in the application was a navigation key.
    static bool keyboardInUse();

    static constexpr int kBand = 2; // a black band outside a white one, each this wide
    static constexpr int kWidth = 2 * kBand;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    explicit FocusRing(QWidget* window);
    friend class FocusRingTracker;
};

} // namespace brassolie
