#include "screenwindow.h"

#include "backdrop.h"
#include "controls.h"
#include "restingpixels.h"
#include "zoom.h"
#include "zoomedgeometry.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace brassolie {

ScreenWindow::ScreenWindow(std::string_view title, std::string_view background)
    : background_(background), keyboard_(new KeyboardFocus(this)) {
    setWindowTitle(toQString(title));
    setMouseTracking(true);
    // paintEvent() sets every pixel: Qt's own fill of the window beforehand would be wasted on
    // the whole window's pixels at each opening.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(312, 213);
    // The screen the window will open on, said now: until the window system has a window for
    // it, Qt would look the screen up again for every control built and every font set.
    if (QScreen* opensOn = QGuiApplication::screenAt(geometry().center()))
        setScreen(opensOn);
    zoomed::follow(this);
}

void ScreenWindow::retire() {
    retired_ = true;
    hide();
    // Its pixels go now, not with the window once the event loop comes back to it: the screen
    // that takes its place then finds their memory free for its own, instead of leaving a hole
    // in the heap as large as a screen.
    if (QBackingStore* store = backingStore())
        store->resize(QSize(1, 1));
    deleteLater();
}

void ScreenWindow::prepareBackground() const { backdrop(); }

Backdrop ScreenWindow::backdrop() const {
    return Backdrop::of(background_, Zoom::program().map(Zoom::kLayout), devicePixelRatioF());
}

void ScreenWindow::restBehind(QWidget* cover) {
    if (!restingPixels_)
        restingPixels_ = new RestingPixels(this);
    restingPixels_->restBehind(cover);
}

QWidget* ScreenWindow::build(const ControlRecord& record) {
    QWidget* container = record.container.empty() ? this : control(record.container);
    Q_ASSERT(container); // a container is listed before its controls
    QWidget* w = buildControl(record, container);
    controls_.emplace(record.name, w);
    return w;
}

QWidget* ScreenWindow::control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void ScreenWindow::setReadingOrder(std::span<const ControlRecord> records, const ReadingGroup& group) {
    const ReadingGroup buttonsLast = [](const ControlRecord& r) { return r.kind == ControlKind::Button ? 1 : 0; };
    const auto named = [this](std::string_view name) { return control(name); };
    keyboard_->setOrder(readingOrder(readingPlaces(records, named, group ? group : buttonsLast)));
}

bool ScreenWindow::focusNextPrevChild(bool next) { return keyboard_->move(next); }

void ScreenWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const Backdrop shown = backdrop();
    // The window's colour only where the backdrop leaves the pixels unset.
    for (const QRect& beyond : QRegion(rect()).subtracted(shown.coveredArea()))
        p.fillRect(beyond, palette().color(QPalette::Window));
    // A pixel more all round: at a fractional ratio the painter's clip reaches into the logical
    // pixels next to the area painted.
    shown.paint(p, e->rect().adjusted(-1, -1, 1, 1));
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit backgroundMoved();
}

void ScreenWindow::closeEvent(QCloseEvent* e) {
    // A close box clicked on a window that has already been replaced (by "another child") must
    // not close its successor, which holds the same screen now.
    if (!retired_)
        emit closeRequested();
    // The screen goes only when it was let go: « Annuler » on the question before leaving keeps
    // it, as it keeps every other window.
    if (retired_)
        e->accept();
    else
        e->ignore();
}

} // namespace brassolie
