// A window that belongs to a family screen (the siblings, the gametes): made on first opening,
// shown again with the screen when the pupil left it open, hidden with the screen, deleted with
// it. Its memory outlives the screen (see CompanionMemory); a close by the pupil clears it.
#pragma once

#include "companionmemory.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace brassolie {

class CompanionWindow : public QObject {
public:
    using Factory = std::function<QWidget*()>;
    CompanionWindow(CompanionMemory& memory, Factory make);
    ~CompanionWindow() override;

    // The window while it is shown, else nullptr.
    QWidget* shown() const;
    // The window once made, shown or not.
    QWidget* made() const { return window_; }

    void open();
    void raise();
    // The family screen was shown or hidden (not by the window manager).
    void screenShown();
    void screenHidden();

protected:
    // The pupil's close box: the window stays shut next time.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    CompanionMemory& memory_;
    Factory make_;
    QPointer<QWidget> window_;
};

} // namespace brassolie
