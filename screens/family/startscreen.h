// The start screen: both couples, "Famille 1", "Famille 2", the stop button and the family tree.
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
    HoverGroup hover_;
    bool fontsQueued_ = false;
};

} // namespace brassolie
