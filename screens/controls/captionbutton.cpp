#include "captionbutton.h"

#include "layoutpalette.h"

#include <QEvent>

namespace brassolie {

namespace {

ControlRecord captionRecord(std::string_view name, std::string_view caption, std::string_view tooltip) {
    return {.name = name, .kind = ControlKind::Button, .caption = caption, .tooltip = tooltip,
            .back = layout::kBleuLavande, .hover = layout::kBleuVif,
            .font = {.points = 9.75, .bold = true}};
}

} // namespace

CaptionButton::CaptionButton(std::string_view name, std::string_view caption, std::string_view tooltip,
                             QWidget* parent)
    : ColourButton(captionRecord(name, caption, tooltip), parent) {
    // The caption is what the button does; the tooltip says more.
    setAccessibleName(text());
    setAccessibleDescription(toolTip());
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, toQColor(layout::kJaune));
    // A button that cannot act now shows it by a paler caption.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xC8, 0xC8, 0xF0));
    setPalette(pal);
    resize(sizeHint());
}

QSize CaptionButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 2 * fm.height(), fm.height() * 2};
}

void CaptionButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange)
        updateGeometry();
    ColourButton::changeEvent(e);
}

} // namespace brassolie
