#include "focusring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace brassolie {

namespace {

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

// Watches every key and button press of the application, and the focused control's place.
class FocusRingTracker : public QObject {
public:
    explicit FocusRingTracker(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }
    bool keyboard() const { return keyboard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!keyboard_ && isNavigationKey(static_cast<QKeyEvent*>(event)->key())) {
                keyboard_ = true;
                follow();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboard_) {
                keyboard_ = false;
                follow();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched == target_.data())
                follow();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Puts the ring around the focused control, or takes it away.
    void follow() {
        QWidget* focus = keyboard_ ? QApplication::focusWidget() : nullptr;
        if (focus && (focus->isWindow() || !focus->isVisible()))
            focus = nullptr;
        target_ = focus;
        if (ring_ && (!focus || ring_->parentWidget() != focus->window()))
            ring_->hide();
        if (!focus)
            return;
        QWidget* window = focus->window();
        if (!ring_ || ring_->parentWidget() != window) {
            ring_ = window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
            if (!ring_)
                ring_ = new FocusRing(window);
        }
        const QRect around(focus->mapTo(window, QPoint(0, 0)), focus->size());
        ring_->setGeometry(around.adjusted(-FocusRing::kWidth, -FocusRing::kWidth, FocusRing::kWidth,
                                           FocusRing::kWidth));
        ring_->raise();
        ring_->show();
    }

    bool keyboard_ = false;
    // Every event passes by the application's filter: the moves of the focused one are seen there.
    QPointer<QWidget> target_;
    QPointer<FocusRing> ring_;
};

namespace {
QPointer<FocusRingTracker> tracker;
}

void FocusRing::install() {
    if (!tracker)
        tracker = new FocusRingTracker(qApp);
}

bool FocusRing::keyboardInUse() { return tracker && tracker->keyboard(); }

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    // Drawn only: clicks and the Tab order go to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Two bands, black outside and white inside: whatever the colour of the control and of the
// ground around it, one of them stands out from it by more than 4.5 : 1.
void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kBand, kBand, -kBand, -kBand);
    const QRect hole = inner.adjusted(kBand, kBand, -kBand, -kBand);
    p.setClipRegion(QRegion(outer) - QRegion(inner));
    p.fillRect(outer, Qt::black);
    p.setClipRegion(QRegion(inner) - QRegion(hole));
    p.fillRect(inner, Qt::white);
}

} // namespace brassolie
