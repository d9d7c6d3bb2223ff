#include "screenwindow.h"

#include "backdrop.h"
#include "controls.h"
#include "restingpixels.h"
#include "zoom.h"
#include "zoomedgeometry.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brassolie {

ScreenWindow::ScreenWindow(std::string_view title, std::string_view background)
    : background_(background), keyboard_(new KeyboardFocus(this)) {
    setWindowTitle(toQString(title));
    setMouseTracking(true);
    resize(312, 213);
    zoomed::follow(this);
}

void ScreenWindow::retire() {
    retired_ = true;
    hide();
    deleteLater();
}

void ScreenWindow::prepareBackground() const {
    Backdrop::of(background_, Zoom::program().map(Zoom::kLayout), devicePixelRatioF());
}

void ScreenWindow::restBehind(QWidget* cover) {
    if (!restingPixels_)
        restingPixels_ = new RestingPixels(this);
    restingPixels_->restBehind(cover);
}

void ScreenWindow::setReadingOrder(std::span<const ControlRecord> records, const ReadingGroup& group) {
    const ReadingGroup buttonsLast = [](const ControlRecord& r) { return r.kind == ControlKind::Button ? 1 : 0; };
    keyboard_->setOrder(readingOrder(readingPlaces(records, this, group ? group : buttonsLast)));
}

bool ScreenWindow::focusNextPrevChild(bool next) { return keyboard_->move(next); }

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    Backdrop::of(background_, Zoom::program().map(Zoom::kLayout), devicePixelRatioF()).paint(p);
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit backgroundMoved();
}

void ScreenWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    // A close box clicked on a window that has already been replaced (by "another child") must
    // not close its successor, which holds the same screen now.
    if (!retired_)
        emit closeRequested();
}

} // namespace brassolie
