// What the window system says of the key just pressed, whatever the layout: one small file per
// platform implements it (pressedkey_x11.cpp, pressedkey_windows.cpp), chosen by CMake.
#pragma once

#include <QList>

class QKeyEvent;

namespace brassolie {

// The Qt keys the pressed key gives without and with Shift in the layout in use (0 where it
// gives none a shortcut can name), or none when the window system does not say which key it was.
QList<int> keysOnPressedKey(const QKeyEvent& event);

} // namespace brassolie
