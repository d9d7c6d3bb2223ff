// What every start of the program sets up, shared by the program and the tests.
#pragma once

class QApplication;

namespace brassolie {

// Fusion style everywhere (every pupil sees the same thing), Qt's own texts in French,
// the program's icon, the zoom keys on every window, and quitting left to the screen registry.
void setUpApplication(QApplication& app);

// Opens the start screen and runs until the program ends; returns the event loop's status.
int runProgram();

} // namespace brassolie
