// The pixels of a top-level window that another window covers: given back while it is covered,
// drawn again whole as soon as the window may be seen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace brassolie {

// A maximized window behind another keeps a copy of its pixels (its backing store, 3 MB on a
// 1024 x 768 screen) that nobody sees. At rest, the copy shrinks to one pixel, the whole window
// is marked for repainting and its repaints are held. It wakes, and is drawn whole at once,
// when the window system exposes it, when the mouse or the keyboard reaches it, or when the
// window covering it goes with no other to take its place. Whatever wakes it, nothing can be
// flushed from the shrunken copy: every path that paints finds the whole window to repaint.
class RestingPixels : public QObject {
public:
    explicit RestingPixels(QWidget* window);

    // `cover` is shown above the window: once it has been painted, the window rests if it has
    // been painted itself and is not the active window. A window already resting stays so
    // behind its new cover.
    void restBehind(QWidget* cover);
    bool resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rest();
    void wake();
    void wakeIfUncovered();

    QWidget* window_;
    QPointer<QWindow> handle_;
    QPointer<QWidget> cover_;
    bool coverPainted_ = false;
    bool resting_ = false;
    // The copy is still the one-pixel one (resting, or woken and not yet repainted).
    bool shrunk_ = false;
};

} // namespace brassolie
