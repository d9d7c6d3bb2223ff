// What a window asks of the pupil's work and its file: the buttons « enregistrer », « ouvrir »,
// « Fichiers récents » and « Enregistrer comme exercice » do what Ctrl+S and Ctrl+O do. Each runs
// once the click that asked is handled: its dialog, and the windows an opened work replaces (the
// one clicked too), wait for it.
#pragma once

#include <QString>
#include <QStringList>

namespace brassolie {

class WorkActions {
public:
    virtual ~WorkActions() = default;
    virtual void saveWork() = 0;
    virtual void openWork() = 0;
    // One of recentWork(), without a dialog.
    virtual void openWork(const QString& path) = 0;
    // A teacher's prepared exercise: the same work, marked so that it opens fixed, alleles hidden.
    virtual void saveExercise() = 0;
    // The last files saved or opened that still exist, the latest first.
    virtual QStringList recentWork() const = 0;
};

} // namespace brassolie
