// The start screen: both couples, "Famille 1", "Famille 2", the stop button, the family tree and
// the work's file (open, the recent files, save).
#pragma once

#include "controls.h"
#include "screenwindow.h"
#include "hovergroup.h"
#include "navigator.h"

namespace brassolie {

class StartScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit StartScreen(Navigator& navigator);
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    void setUpWorkButtons(Navigator& navigator);
    HoverGroup hover_;
    bool fontsQueued_ = false;
};

} // namespace brassolie
