#include "zoomkeys.h"

#include "layoutkeys.h"
#include "zoom.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace brassolie {

namespace {

constexpr int kWheelNotch = 120;

// Ctrl alone or with Shift (Ctrl++ is Ctrl+Shift+= on many layouts) or from the keypad.
bool onlyControl(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ControlModifier) &&
           !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

ZoomKeys::ZoomKeys(Zoom& zoom, QObject* parent) : QObject(parent), zoom_(zoom) {}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    // Each event reaches the filter once for its window, then for the widgets it goes through:
    // it is taken at the first, so the zoom changes once.
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!onlyControl(key->modifiers()))
            return false;
        for (int k : layoutKeys(*key))
            if (keyPressed(k))
                return true;
        return false;
    }
    case QEvent::Move:
        // A window moved to another screen: the step must fit that screen.
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow() && window->isActiveWindow())
            zoom_.keepWithin(window);
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        return wheelTurned(wheel->angleDelta().y(), wheel->modifiers());
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool ZoomKeys::keyPressed(int key) {
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom_.zoomIn();
        return true;
    case Qt::Key_Minus:
        zoom_.zoomOut();
        return true;
    case Qt::Key_0:
        zoom_.reset();
        return true;
    default:
        return false;
    }
}

bool ZoomKeys::wheelTurned(int angleDelta, Qt::KeyboardModifiers modifiers) {
    if (!onlyControl(modifiers)) {
        wheelRest_ = 0;
        return false;
    }
    wheelRest_ += angleDelta;
    for (; wheelRest_ >= kWheelNotch; wheelRest_ -= kWheelNotch)
        zoom_.zoomIn();
    for (; wheelRest_ <= -kWheelNotch; wheelRest_ += kWheelNotch)
        zoom_.zoomOut();
    return true;
}

} // namespace brassolie
