#include "companionwindow.h"

#include <QScreen>

namespace brassolie {

CompanionWindow::CompanionWindow(CompanionMemory& memory, Factory make) : memory_(memory), make_(std::move(make)) {}

// The window is a top-level window of its own, so that the pupil can bring either in front;
// it goes with its screen.
CompanionWindow::~CompanionWindow() { delete window_.data(); }

QWidget* CompanionWindow::shown() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

void CompanionWindow::open() {
    if (!window_) {
        window_ = make_();
        if (!memory_.place.isEmpty())
            window_->setGeometry(memory_.place);
    }
    memory_.wanted = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void CompanionWindow::raise() {
    if (QWidget* w = shown())
        w->raise();
}

void CompanionWindow::screenShown() {
    if (memory_.wanted && !shown())
        open();
}

void CompanionWindow::screenHidden() {
    if (!window_)
        return;
    if (window_->isVisible())
        memory_.place = window_->geometry();
    window_->hide();
}

void placeAtRight(QWidget& window, const QWidget& beside, QSize wanted, int rank) {
    const QScreen* screen = beside.screen();
    if (!screen)
        return;
    // Within a school laptop's display, at its right, clear of the title bars.
    const QRect free = screen->availableGeometry();
    window.resize(wanted.boundedTo(free.size() - QSize(24, 64 + 32 * rank)));
    window.move(std::max(free.left(), free.right() + 1 - window.width() - 24 - 32 * rank), free.top() + 48 + 32 * rank);
}

} // namespace brassolie
