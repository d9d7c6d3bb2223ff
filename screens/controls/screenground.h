// The ground, ink and narrow font of the program's screens, for the windows that open beside
// them (siblings, gametes, help), so that they all look alike.
#pragma once

#include <QColor>

class QWidget;

namespace brassolie {

inline const QColor kScreenGround{0x99, 0xC2, 0xF6};
inline const QColor kScreenInk{0x00, 0x00, 0x80};

void useScreenGround(QWidget& window);

} // namespace brassolie

class QLabel;

namespace brassolie {

// A wrapped line of text that is part of the window's background: a move over it restores the
// buttons' colour, as the ground itself does.
QLabel* backgroundText(const char* objectName, QWidget* parent);

} // namespace brassolie
