#include "restingpixels.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>

namespace brassolie {

namespace {

// What reaches a window from the window system when it may be seen or used.
bool wakesTheWindow(QEvent::Type type) {
    switch (type) {
    case QEvent::Expose:
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

} // namespace

RestingPixels::RestingPixels(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void RestingPixels::restBehind(QWidget* cover) {
    if (cover_) {
        cover_->removeEventFilter(this);
        disconnect(cover_, nullptr, this, nullptr);
    }
    cover_ = cover;
    coverPainted_ = false;
    cover->installEventFilter(this);
    connect(cover, &QObject::destroyed, this, [this] { wakeIfUncovered(); }, Qt::QueuedConnection);
}

void RestingPixels::rest() {
    if (resting_ || !cover_ || !cover_->isVisible() || !window_->isVisible() || window_->isActiveWindow())
        return;
    QBackingStore* store = window_->backingStore();
    QWindow* handle = window_->windowHandle();
    // Not painted yet: its first paint is still to come, and it keeps what it paints. Woken
    // but not repainted yet, it may rest again at once: the whole window is still marked.
    if (!store || !handle || (store->size() != window_->size() && !shrunk_))
        return;
    resting_ = true;
    shrunk_ = true;
    window_->update();
    store->resize(QSize(1, 1));
    handle_ = handle;
    handle_->installEventFilter(this);
}

void RestingPixels::wake() {
    if (!resting_)
        return;
    resting_ = false;
    if (handle_)
        handle_->removeEventFilter(this);
    handle_ = nullptr;
    // The held update request may have been the one the window was owed: a new one repaints
    // all that was marked, and the copy grows back to the window's size on the way.
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

// The cover went: the window shows unless another cover took its place meanwhile.
void RestingPixels::wakeIfUncovered() {
    if (!cover_ || !cover_->isVisible())
        wake();
}

bool RestingPixels::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_) {
        if (e->type() == QEvent::UpdateRequest) {
            if (resting_)
                return true;
            shrunk_ = false;
        }
        if (e->type() == QEvent::Show)
            wake();
    } else if (watched == handle_) {
        if (wakesTheWindow(e->type()))
            wake();
    } else if (watched == cover_) {
        // After the cover's first paint has been flushed, so that the window's own first
        // paint, asked for before the cover's, has had its turn.
        if (e->type() == QEvent::Paint && !coverPainted_) {
            coverPainted_ = true;
            QMetaObject::invokeMethod(this, [this] { rest(); }, Qt::QueuedConnection);
        } else if (e->type() == QEvent::Hide) {
            QMetaObject::invokeMethod(this, [this] { wakeIfUncovered(); }, Qt::QueuedConnection);
        }
    }
    return false;
}

} // namespace brassolie
