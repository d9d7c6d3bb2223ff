// A window that belongs to a family screen: made on first opening, shown again with the screen
// when the pupil left it open, hidden with the screen, deleted with it. Its memory outlives the
// screen (see CompanionMemory).
#pragma once

#include "companionmemory.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace brassolie {

class CompanionWindow {
public:
    using Factory = std::function<QWidget*()>;
    CompanionWindow(CompanionMemory& memory, Factory make);
    ~CompanionWindow();
    CompanionWindow(const CompanionWindow&) = delete;
    CompanionWindow& operator=(const CompanionWindow&) = delete;

    // The window while it is shown, else nullptr.
    QWidget* shown() const;
    // The window once made, shown or not.
    QWidget* made() const { return window_; }

    void open();
    // The pupil closed it: it stays shut next time.
    void closedByPupil() { memory_.wanted = false; }
    void raise();
    // The family screen was shown or hidden (not by the window manager).
    void screenShown();
    void screenHidden();

private:
    CompanionMemory& memory_;
    Factory make_;
    QPointer<QWidget> window_;
};

} // namespace brassolie
