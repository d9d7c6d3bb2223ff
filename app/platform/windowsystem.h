// What differs from one window system to the other: one small file per platform implements it
// (windowsystem_x11.cpp, windowsystem_windows.cpp), chosen by CMake.
#pragma once

#include <QList>

class QKeyEvent;

namespace brassolie {

// The Qt keys the pressed key gives without and with Shift in the layout in use (0 where it
// gives none a shortcut can name), or none when the window system does not say which key it was.
QList<int> keysOnPressedKey(const QKeyEvent& event);

// Called before the QApplication is made: what the window system needs told so that the
// program draws the same everywhere.
void prepareWindowSystem();

} // namespace brassolie
