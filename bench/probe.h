// Small measuring aids shared by the benchmark programs: a monotonic clock common to every
// process, the peak resident set, "this window has been painted", and clicks at window
// coordinates delivered the way a real mouse's are, without running the event loop.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

QT_BEGIN_NAMESPACE
// QtGui's entry for synthetic mouse input (the one QTest::mouseClick uses), delivered at once.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace bench {

// CLOCK_MONOTONIC: the same time line in the launcher and in the programs it starts.
inline std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double msSince(std::int64_t startNs) { return double(nowNs() - startNs) / 1e6; }

// A figure of /proc/self/status in kB ("VmHWM:", "VmRSS:"), or -1 when /proc is not there.
inline long statusKb(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The peak resident set of this process (VmHWM) in kB, or -1.
inline long peakRssKb() { return statusKb("VmHWM:"); }
// The resident set now (VmRSS) in kB, or -1.
inline long rssKb() { return statusKb("VmRSS:"); }

// Calls `painted` once the first paint pass of a top-level window is over: the window's own
// paint event, its children's and the flush all happen in one dispatch, and the call is queued
// behind it. With no window given, the first top-level widget to paint is the one.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> painted, QWidget* window = nullptr)
        : painted_(std::move(painted)), window_(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (window_ ? w == window_ : w->isWindow())) {
                seen_ = true;
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(this, [this] { painted_(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void()> painted_;
    QWidget* window_;
    bool seen_ = false;
};

// Deadlines are multiplied by BENCH_SLOWDOWN (say 50 under valgrind), 1 when unset.
inline int scaledMs(int timeoutMs) {
    static const int factor = std::max(1, qEnvironmentVariableIntValue("BENCH_SLOWDOWN"));
    return timeoutMs * factor;
}

// Runs the event loop until `done` is true (or a second has passed); false on time-out.
inline bool spinUntil(const bool& done, int timeoutMs = 1000) {
    QDeadlineTimer deadline(scaledMs(timeoutMs));
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done;
}

// Runs the event loop until `window` has finished its first paint pass.
inline bool waitFirstPaint(QWidget* window, int timeoutMs = 2000) {
    bool done = false;
    FirstPaint probe([&done] { done = true; }, window);
    return spinUntil(done, timeoutMs);
}

// Counts paint events of every widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// Runs the event loop until the updates asked for so far are painted: at least one paint,
// then one pass of the loop with none.
inline bool waitRepainted(int timeoutMs = 1000) {
    PaintCounter paints;
    QDeadlineTimer deadline(scaledMs(timeoutMs));
    int before = -1;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (paints.count > 0 && paints.count == before)
            return true;
        before = paints.count;
    }
    return false;
}

// Runs the event loop until two passes in a row find nothing to paint (untimed setup).
inline void waitIdle() {
    PaintCounter paints;
    for (int quiet = 0, before = 0; quiet < 2;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = paints.count == before ? quiet + 1 : 0;
        before = paints.count;
    }
}

// Press and release of the left button at a point of a top-level widget, delivered through
// the window system interface at once, as the platform would. The event loop is not run.
inline void click(QWidget* window, QPoint at) {
    static int timestamp = 0;
    timestamp += 1000; // far apart: never a double click
    QWindow* handle = window->windowHandle();
    const QPointF global = handle->mapToGlobal(at);
    qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        timestamp);
    qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        timestamp);
}

// The middle of a named control of a top-level widget, in that widget's coordinates.
inline QPoint centreOf(QWidget* window, const QString& name) {
    auto* w = window->findChild<QWidget*>(name);
    if (!w) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::abort();
    }
    return w->mapTo(window, w->rect().center());
}

inline void clickControl(QWidget* window, const QString& name) { click(window, centreOf(window, name)); }

// Lets the windows closed so far be destroyed.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace bench
