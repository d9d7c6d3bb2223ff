#include "helpkey.h"

#include "helpwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace brassolie {

HelpKey::HelpKey(QObject* application) : QObject(application) {
    application->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (window_)
            window_->close();
    });
}

HelpWindow* HelpKey::window() const { return window_; }

HelpWindow* HelpKey::showHelp() {
    if (!window_)
        window_ = new HelpWindow;
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

// The key reaches the application first through the window it was typed in: taken there, it
// opens the help once and goes no further.
bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        showHelp();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brassolie
