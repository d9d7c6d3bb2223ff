// A screen button with a caption instead of an icon, sized by its caption and font so that a
// Qt layout can place it and follow a larger font.
#pragma once

#include "controls.h"

namespace brassolie {

class CaptionButton : public ColourButton {
    Q_OBJECT
public:
    // The same colours as the family screens' buttons (#8080FF, #0000FF under the pointer).
    CaptionButton(std::string_view name, std::string_view caption, std::string_view tooltip, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* e) override;
};

} // namespace brassolie
