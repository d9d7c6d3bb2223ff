// The pupil's work and its file: save (to the file it came from, or one named the first time),
// save as, open, and the question before leaving work that is not saved.
#pragma once

#include "travail.h"
#include "workactions.h"
#include "workdialogs.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace brassolie {

class ScreenRegistry;

// Why a file could not be written, for the pupil; `readOnly`: writing elsewhere may help.
struct SaveFailure {
    QString sentence;
    bool readOnly = false;
};

class WorkFile : public QObject, public WorkActions {
    Q_OBJECT
public:
    // Holds the work as it is now as the one saved: a fresh program has nothing new.
    WorkFile(ScreenRegistry& screens, WorkDialogs dialogs, QObject* parent = nullptr);

    // The file the work was last saved to or opened from; empty before.
    const QString& path() const { return path_; }

    // Each returns whether the work was saved (or opened); the pupil was told why not.
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool open();
    bool openFrom(const QString& path);
    // A copy of the work marked as an exercise; the work stays tied to its own file.
    bool saveAsExercise();

    // What the windows' buttons ask, done once the click is handled: the dialogs, and the windows
    // an opened work replaces (the one clicked too), wait for it.
    void saveWork() override { later([this] { save(); }); }
    void openWork() override { later([this] { open(); }); }
    void openWork(const QString& path) override { later([this, path] { openFrom(path); }); }
    void saveExercise() override { later([this] { saveAsExercise(); }); }
    QStringList recentWork() const override;

    // Something was done since the work was last saved or opened.
    bool hasNewWork() const;
    // Before the program ends: asks whether to save new work; false when the pupil stays.
    bool mayLeave();
    // A zoom the program was started with wins over the one an opened work keeps.
    void keepZoom(bool keep);

private:
    // The folder the dialogs open in: where the last file was, else the Documents folder.
    static QString folder();
    static void rememberFolder(const QString& path);
    static void rememberRecent(const QString& path);
    void later(std::function<void()> action) {
        QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    }
    // The same, with the work as it was taken when the pupil asked.
    bool save(const Travail& travail);
    bool saveAs(const Travail& travail);
    bool saveTo(const QString& path, const Travail& travail);
    // Written whole or not at all; none when written, else why not (nobody told yet).
    std::optional<SaveFailure> write(const QString& path, const Travail& travail);
    // The work's bytes, leaving out what is no work of the pupil's (the screen in front, the zoom).
    std::string workBytes() const;
    void setSaved(const QString& path);
    // Before new work gives way to another or to nothing: false when the pupil keeps it.
    bool mayReplace(LeaveFor leaving);

    ScreenRegistry& screens_;
    WorkDialogs dialogs_;
    QString path_;
    // The work as last saved or opened; none before either: a fresh program's work.
    std::optional<std::string> saved_;
    bool keepZoom_ = false;
};

} // namespace brassolie
