// What the work's file asks the pupil and tells them: the system's dialogs in the program,
// replaced by plain functions in the tests.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace brassolie {

enum class LeaveAnswer { Save, DontSave, Cancel };
// What the work would be left for: the question is the same, its buttons' help says what follows.
enum class LeaveFor { Quitting, Opening };

struct WorkDialogs {
    // A file name, starting in `folder`; empty when the pupil gives up.
    std::function<QString(const QString& folder)> savePath;
    // The same, for the teacher's « Enregistrer comme exercice ».
    std::function<QString(const QString& folder)> exercisePath;
    std::function<QString(const QString& folder)> openPath;
    // One sentence: what failed.
    std::function<void(const QString& sentence)> tell;
    // One sentence, and whether the pupil takes « Enregistrer sous… » to save elsewhere.
    std::function<bool(const QString& sentence)> offerSaveAs;
    // « Enregistrer le travail ? » before leaving the work.
    std::function<LeaveAnswer(LeaveFor)> askToSave;
};

// The system's file dialogs and message boxes, above the window in front.
WorkDialogs systemDialogs();

// The title of every message the program shows.
QString messageTitle();

} // namespace brassolie
