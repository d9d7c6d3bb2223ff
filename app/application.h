// What every start of the program sets up, shared by the program and the tests.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

class QApplication;

namespace brassolie {

// Before the QApplication is made: what the window system needs told.
void prepareApplication();

// Fusion style everywhere (every pupil sees the same thing), Qt's own texts in French,
// the program's icon, the zoom keys on every window, and quitting left to the screen registry.
void setUpApplication(QApplication& app);

// Opens the start screen and runs until the program ends; returns the event loop's status.
// `graine` fixes what is drawn by chance (défis, children); none draws a fresh seed. `fichier`,
// a saved work, opens at start on the screen it was saved on. `keepZoom`: the zoom set before
// (the command line's) stays whatever zoom a work opened keeps.
int runProgram(std::optional<std::uint32_t> graine = std::nullopt, const QString& fichier = QString(),
               bool keepZoom = false);

} // namespace brassolie
