#include "companionwindow.h"

#include <QEvent>

namespace brassolie {

CompanionWindow::CompanionWindow(CompanionMemory& memory, Factory make, QSize logical, Placement place)
    : memory_(memory), make_(std::move(make)), logical_(logical), place_(std::move(place)) {}

// The window goes with its screen, even when it is a window of its own that the pupil can bring
// in front of the screen.
CompanionWindow::~CompanionWindow() { delete window_.data(); }

QWidget* CompanionWindow::shown() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

void CompanionWindow::open() {
    show();
    window_->activateWindow();
}

void CompanionWindow::show() {
    if (!window_) {
        window_ = make_();
        window_->installEventFilter(this);
        if (!memory_.place.isEmpty())
            window_->setGeometry(memory_.place);
        else
            place_(*window_, logical_);
    }
    memory_.wanted = true;
    window_->show();
    window_->raise();
}

void CompanionWindow::raise() {
    if (QWidget* w = shown())
        w->raise();
}

void CompanionWindow::screenShown() {
    // Back with the screen, the pupil's keys stay on the screen: the window does not take them.
    if (memory_.wanted && !shown())
        show();
}

void CompanionWindow::screenHidden() {
    if (!window_)
        return;
    if (window_->isVisible())
        memory_.place = window_->geometry();
    window_->hide();
}

bool CompanionWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_ && e->type() == QEvent::Close)
        memory_.wanted = false;
    return false;
}

} // namespace brassolie
