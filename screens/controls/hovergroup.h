// Buttons that one background gives their base colour back when the pointer crosses it.
#pragma once

#include "controls.h"

#include <QPointer>
#include <vector>

namespace brassolie {

class HoverGroup {
public:
    void add(ColourButton* button) { buttons_.emplace_back(button); }
    void restore() const {
        for (const auto& b : buttons_)
            if (b)
                b->restore();
    }
private:
    std::vector<QPointer<ColourButton>> buttons_;
};

} // namespace brassolie
