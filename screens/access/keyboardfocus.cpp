#include "keyboardfocus.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRegion>

#include <algorithm>

namespace brassolie {

namespace {

bool isActivationKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

QRect rectIn(const QWidget* window, const QWidget* w) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

} // namespace

KeyboardFocus::KeyboardFocus(QWidget* window) : QObject(window), window_(window) {}

void KeyboardFocus::setOrder(std::vector<QWidget*> order) {
    for (const auto& w : order_)
        if (w)
            w->removeEventFilter(this);
    order_.assign(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->installEventFilter(this);
        // Qt's own chain, which picks the focus of a window that opens, follows the same order.
        if (i > 0)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

std::vector<QWidget*> KeyboardFocus::order() const {
    std::vector<QWidget*> order;
    for (const auto& w : order_)
        if (w)
            order.push_back(w);
    return order;
}

void KeyboardFocus::ensureOrder() {
    if (!order_.empty())
        return;
    std::vector<ReadingPlace> places;
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            places.push_back({w, qobject_cast<QAbstractButton*>(w) ? 1 : 0, rectIn(window_, w)});
    setOrder(readingOrder(std::move(places)));
}

bool KeyboardFocus::canAct(const QWidget* control) const {
    if (!control || !(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() ||
        !control->isVisibleTo(window_))
        return false;
    // What is left of the control once everything stacked above it, or above one of its
    // containers, has taken its share of the clicks; containers clip what they hold.
    QRegion reachable(rectIn(window_, control));
    for (const QWidget* w = control; w != window_; w = w->parentWidget()) {
        const QWidget* container = w->parentWidget();
        reachable &= rectIn(window_, container);
        const QObjectList& siblings = container->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isHidden() && !above->isWindow() &&
                !above->testAttribute(Qt::WA_TransparentForMouseEvents))
                reachable -= rectIn(window_, above);
        }
    }
    if (above_ && !reachable.isEmpty())
        for (const QRect& window : above_())
            reachable -= QRect(window_->mapFromGlobal(window.topLeft()), window.size());
    return !reachable.isEmpty();
}

QWidget* KeyboardFocus::nextActing(const QWidget* from, bool forward) const {
    const auto n = std::ptrdiff_t(order_.size());
    if (n == 0)
        return nullptr;
    const auto at = std::find(order_.begin(), order_.end(), from);
    std::ptrdiff_t i = at == order_.end() ? (forward ? -1 : n) : at - order_.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (canAct(order_[std::size_t(i)]))
            return order_[std::size_t(i)];
    }
    return nullptr;
}

bool KeyboardFocus::move(bool forward) {
    ensureOrder();
    if (QWidget* next = nextActing(window_->focusWidget(), forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardFocus::keepOnActingControl() {
    QWidget* focus = window_->focusWidget();
    if (focus && canAct(focus))
        return;
    if (QWidget* next = nextActing(focus, true))
        next->setFocus(Qt::OtherFocusReason);
}

// A key acts only on a control that a click could reach; once the action is done (on the
// press for labels and Enter, on the release of Space for buttons), the focus moves on if the
// control was covered by what the action opened.
bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) && isActivationKey(event)) {
        if (press && !canAct(static_cast<QWidget*>(watched))) {
            keepOnActingControl();
            return true;
        }
        QMetaObject::invokeMethod(this, &KeyboardFocus::keepOnActingControl, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brassolie
