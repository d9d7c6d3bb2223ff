// The life of every screen: a top-level window with its background, closed by retiring it.
#pragma once

#include "keyboardfocus.h"

#include <QWidget>

#include <string_view>
#include <unordered_map>

namespace brassolie {

class Backdrop;
class RestingPixels;

// A top-level screen: its background picture at the top-left corner, at the program's zoom like
// every control, the standard dialog colour beyond; a mouse move over the bare surface is reported.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow(std::string_view title, std::string_view background);
    // Closing: the window disappears at once, takes no more action from clicks already on their
    // way to it, and is destroyed once the handler that closed it has returned to the event loop.
    void retire();
    bool isRetired() const { return retired_; }
    // Renders the background now, while the window system is still mapping the new window,
    // rather than in the first paint.
    void prepareBackground() const;
    // Tab visits the controls built from these records that take the focus, in reading order
    // (see readingOrder); the buttons come last unless the window groups them otherwise.
    void setReadingOrder(std::span<const ControlRecord> records, const ReadingGroup& group = {});
    // The control built from the record of that name (nullptr if none).
    QWidget* control(std::string_view name) const;
    KeyboardFocus& keyboardFocus() const { return *keyboard_; }
    // Another screen is shown above this one: once it is painted, this one gives back its
    // pixels until it may be seen again (see RestingPixels).
    void restBehind(QWidget* cover);
    // Called once the screen has been brought to the front: windows that belong to the screen
    // and were open come back above it.
    virtual void raiseCompanions() {}
signals:
    void backgroundMoved();
    void closeRequested();
protected:
    // Builds the control a record describes inside its container (the window, or a control
    // built before it) and keeps it under the record's name, which lives as long as the program.
    QWidget* build(const ControlRecord& record);
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
private:
    // The background at the program's zoom and the window's pixel ratio, rendered once.
    Backdrop backdrop() const;
    std::string_view background_;
    bool retired_ = false;
    KeyboardFocus* keyboard_;
    RestingPixels* restingPixels_ = nullptr;
    std::unordered_map<std::string_view, QWidget*> controls_;
};

} // namespace brassolie
