/*
 * Gives a window beside the screens the screens' ground, ink and 9.75 pt narrow font through its
 * palette, and makes wrapped labels that belong to that ground.
 */
#include "screenground.h"

#include "fonts.h"
#include "zoomedgeometry.h"

#include <QWidget>

namespace brassolie {

void useScreenGround(QWidget& window) {
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, kScreenGround);
    pal.setColor(QPalette::Base, kScreenGround);
    pal.setColor(QPalette::WindowText, kScreenInk);
    pal.setColor(QPalette::Text, kScreenInk);
    window.setPalette(pal);
    zoomed::setFont(&window, uiFont({.points = 9.75, .bold = false}));
}

} // namespace brassolie

#include <QLabel>

namespace brassolie {

QLabel* backgroundText(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    // Mouse moves pass through the label to the widget beneath, so the window's own move handler
    // still runs over the text.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace brassolie
