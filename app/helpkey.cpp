#include "helpkey.h"

#include "helpwindow.h"

#include "zoomedgeometry.h"

#include <QApplication>
#include <QScreen>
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
    if (!window_) {
        window_ = new HelpWindow;
        // On a second screen (a projector), the help opens there, beside the window the pupil uses.
        const QWidget* from = QApplication::activeWindow();
        QScreen* screen = from ? from->screen() : nullptr;
        if (screen && screen != QGuiApplication::primaryScreen()) {
            window_->setScreen(screen);
            window_->move(screen->availableGeometry().topLeft() + QPoint(24, 48));
            zoomed::fitWindow(window_, HelpWindow::kSize);
        }
    }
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
