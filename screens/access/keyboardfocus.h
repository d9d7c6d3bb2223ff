// The keyboard on one window: Tab and Shift+Tab visit, in reading order, exactly the controls
// a click would act on now; Space and Enter act on the focused one as a click; and when the
// focused control can no longer act (hidden, shut, covered) the focus goes on to the next one
// that can, without ever leaving the window.
#pragma once

#include "readingorder.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace brassolie {

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    explicit KeyboardFocus(QWidget* window);

    // The window's controls in the order Tab visits them. A window that gives none is read
    // from its controls' places on screen, buttons last.
    void setOrder(std::vector<QWidget*> order);
    std::vector<QWidget*> order() const;

    // The windows that stand above this one (a screen's own windows), in global coordinates:
    // a control they hide entirely cannot be clicked either.
    using WindowsAbove = std::function<std::vector<QRect>()>;
    void setWindowsAbove(WindowsAbove above) { above_ = std::move(above); }

    // Whether a click on the window could act on this control now: it takes the focus, is
    // shown and enabled, and some part of it lies above everything else.
    bool canAct(const QWidget* control) const;
    // Moves the focus on to the next (or previous) control that can act. Always true: Tab
    // never leaves the window.
    bool move(bool forward);
    // Moves the focus on when the focused control can no longer act.
    void keepOnActingControl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureOrder();
    QWidget* nextActing(const QWidget* from, bool forward) const;

    QWidget* window_;
    std::vector<QPointer<QWidget>> order_;
    WindowsAbove above_;
};

} // namespace brassolie
