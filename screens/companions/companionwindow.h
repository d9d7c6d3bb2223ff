// A window that belongs to a family screen (the siblings, the gametes, the défis): made on first
// opening and placed beside the screen, shown again with the screen when the pupil left it open,
// hidden with the screen, deleted with it. Its memory outlives the screen (see CompanionMemory);
// a close by the pupil clears it.
#pragma once

#include "companionmemory.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

namespace brassolie {

class CompanionWindow : public QObject {
public:
    using Factory = std::function<QWidget*()>;
    // Where a new window opens: sized from its size at 100 % and moved by the family screen's
    // rule (see companionplace).
    using Placement = std::function<void(QWidget& window, QSize logical)>;
    CompanionWindow(CompanionMemory& memory, Factory make, QSize logical, Placement place);
    ~CompanionWindow() override;

    // The window while it is shown, else nullptr.
    QWidget* shown() const;
    // The window once made, shown or not.
    QWidget* made() const { return window_; }

    // Shown in front and given the keys, as when the pupil asks for it.
    void open();
    void raise();
    // The family screen was shown or hidden (not by the window manager).
    void screenShown();
    void screenHidden();

protected:
    // The pupil's close box: the window stays shut next time.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void show();

    CompanionMemory& memory_;
    Factory make_;
    QSize logical_;
    Placement place_;
    QPointer<QWidget> window_;
};

// The same, typed: each window says its own size at 100 % (kLogicalSize), so that all are placed
// by the one rule.
template <typename Window>
class Companion : public CompanionWindow {
public:
    Companion(CompanionMemory& memory, std::function<Window*()> make, Placement place)
        : CompanionWindow(memory, std::move(make), Window::kLogicalSize, std::move(place)) {}

    Window* shown() const { return static_cast<Window*>(CompanionWindow::shown()); }
    Window* made() const { return static_cast<Window*>(CompanionWindow::made()); }
};

} // namespace brassolie
