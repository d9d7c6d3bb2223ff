#include "companionwindow.h"

#include "zoomedgeometry.h"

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
    const bool again = window_->testAttribute(Qt::WA_WState_ExplicitShowHide) && window_->isHidden();
    window_->show();
    // Shown again after a zoom change while hidden: fitted to its screen now that its frame is known.
    if (again)
        zoomed::apply(window_);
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


} // namespace brassolie
