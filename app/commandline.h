// The program's options, read before any window opens. Every text is French; an option Qt's own
// parser would answer in English is answered here instead.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace brassolie {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    int zoomPercent = 100; // a zoom step
    bool zoomFit = false;  // the largest step that fits the screen
    bool zoomGiven = false; // then it wins over the zoom a work opened keeps
    // The seed of the défis and of the children made by chance; none draws a fresh one.
    std::optional<std::uint32_t> graine;
    // A saved work to open at start (a .brassolie file); empty for a new work.
    QString fichier;
    QString message;       // help or version for stdout, one error line for stderr

    // What the process returns when it stops at once: 0 for help and version, 2 for an error.
    int exitCode() const { return action == Action::Error ? 2 : 0; }
};

// Reads the arguments that follow the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace brassolie
