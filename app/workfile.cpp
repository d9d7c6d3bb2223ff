#include "workfile.h"

#include "fichierdetravail.h"
#include "screenregistry.h"
#include "worksnapshot.h"
#include "zoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace brassolie {

namespace {

const QString kFolderKey = QStringLiteral("travail/dossier");
const QString kRecentKey = QStringLiteral("travail/recents");
const QString kExtension = QStringLiteral(".brassolie");
constexpr qsizetype kRecentCount = 5;

QString withExtension(QString path) {
    if (!path.endsWith(kExtension, Qt::CaseInsensitive))
        path += kExtension;
    return path;
}

// Why the file could not be written: the file or its folder read-only, a full disk, …
SaveFailure saveFailure(const QSaveFile& file, const QString& path) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString what;
    bool readOnly = false;
    if (!folder.exists()) {
        what = QStringLiteral("le dossier n'existe pas");
    } else if (target.exists() && !target.isFile()) {
        what = QStringLiteral("ce nom n'est pas celui d'un fichier");
    } else if (target.exists() && !target.isWritable()) {
        what = QStringLiteral("le fichier est en lecture seule");
        readOnly = true;
    } else if (!folder.isWritable()) {
        what = QStringLiteral("le dossier est en lecture seule");
        readOnly = true;
    } else {
        switch (file.error()) {
        case QFileDevice::ResourceError:
        case QFileDevice::WriteError:
            what = QStringLiteral("le disque est plein ou la clé a été retirée");
            break;
        default:
            what = QStringLiteral("le fichier ne peut pas être écrit");
            // A read-only file system (a share, a locked key) says so only as a failure to open.
            readOnly = file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError;
            break;
        }
    }
    return {QStringLiteral("Le travail n'a pas été enregistré : %1.").arg(what), readOnly};
}

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

WorkFile::WorkFile(ScreenRegistry& screens, WorkDialogs dialogs, QObject* parent)
    : QObject(parent), screens_(screens), dialogs_(std::move(dialogs)) {}

void WorkFile::keepZoom(bool keep) { keepZoom_ = keep; }

std::string WorkFile::workBytes() const {
    Travail travail = captureWork(screens_);
    travail.ecran = EcranOuvert::Depart;
    travail.zoom = 100;
    return ecrireTravail(travail);
}

// Asked only on leaving: nothing of it is done at start-up.
bool WorkFile::hasNewWork() const { return workBytes() != (saved_ ? *saved_ : ecrireTravail(Travail{})); }

void WorkFile::setSaved(const QString& path) {
    saved_ = workBytes();
    rememberFolder(path);
    rememberRecent(path);
    if (path != path_) {
        path_ = path;
        screens_.setWorkName(QFileInfo(path).fileName());
    }
}

QString WorkFile::folder() {
    const QString last = QSettings().value(kFolderKey).toString();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void WorkFile::rememberFolder(const QString& path) {
    QSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

QStringList WorkFile::recentWork() const {
    QStringList existing;
    for (const QString& path : QSettings().value(kRecentKey).toStringList())
        if (QFileInfo(path).isFile() && existing.size() < kRecentCount)
            existing.push_back(path);
    return existing;
}

// The latest first, each once; files since gone stay listed until pushed out, in case their
// USB key comes back.
void WorkFile::rememberRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > 2 * kRecentCount)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

bool WorkFile::save() { return save(captureWork(screens_)); }
bool WorkFile::saveAs() { return saveAs(captureWork(screens_)); }
bool WorkFile::saveTo(const QString& path) { return saveTo(path, captureWork(screens_)); }

// The work is taken before any dialog shows: once a dialog closes, the window system may not
// have given the keyboard back yet, and the window in front, which the file keeps, would be lost.
bool WorkFile::save(const Travail& travail) { return path_.isEmpty() ? saveAs(travail) : saveTo(path_, travail); }

bool WorkFile::saveAs(const Travail& travail) {
    const QString path = dialogs_.savePath(path_.isEmpty() ? folder() : path_);
    return !path.isEmpty() && saveTo(withExtension(path), travail);
}

bool WorkFile::saveTo(const QString& path, const Travail& travail) {
    if (const std::optional<SaveFailure> failure = write(path, travail)) {
        // Told here: another place may help a read-only file, not a full disk.
        if (failure->readOnly)
            return dialogs_.offerSaveAs(failure->sentence) && saveAs(travail);
        dialogs_.tell(failure->sentence);
        return false;
    }
    setSaved(QFileInfo(path).absoluteFilePath());
    return true;
}

bool WorkFile::saveAsExercise() {
    const Travail travail = captureWork(screens_, true);
    const QString chosen = dialogs_.exercisePath(folder());
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(withExtension(chosen)).absoluteFilePath();
    if (const std::optional<SaveFailure> failure = write(path, travail)) {
        dialogs_.tell(failure->sentence);
        return false;
    }
    rememberFolder(path);
    rememberRecent(path);
    return true;
}

std::optional<SaveFailure> WorkFile::write(const QString& path, const Travail& travail) {
    const std::string bytes = ecrireTravail(travail);
    QSaveFile file(path);
    // Each step checked: a write that fails only when its buffer is flushed (a full disk) would
    // otherwise still be committed, over the old file, as if whole.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (written && file.commit())
        return std::nullopt;
    const SaveFailure failure = saveFailure(file, path);
    file.cancelWriting();
    return failure;
}

bool WorkFile::open() {
    const QString path = dialogs_.openPath(folder());
    return !path.isEmpty() && openFrom(path);
}

bool WorkFile::openFrom(const QString& path) {
    const QFileInfo info(path);
    // Only a plain file: a named pipe or a device would block the program in its first read.
    if (info.exists() && !info.isFile()) {
        dialogs_.tell(QStringLiteral("Ce fichier ne peut pas être lu."));
        return false;
    }
    // Checked before it is read: a huge file is never loaded whole.
    if (info.exists() && info.size() > qint64(kTailleMaxDUnTravail) + kUtf8Mark.size()) {
        dialogs_.tell(QString::fromUtf8(kTropGros.data(), qsizetype(kTropGros.size())));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.tell(QStringLiteral("Ce fichier ne peut pas être lu."));
        return false;
    }
    QByteArray bytes = file.read(qint64(kTailleMaxDUnTravail) + kUtf8Mark.size() + 1);
    file.close();
    // A text editor's mark of UTF-8 (Notepad writes one) is no part of the work.
    std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (bytes.startsWith(kUtf8Mark))
        text.remove_prefix(std::size_t(kUtf8Mark.size()));
    LectureDeTravail lecture = lireTravail(text);
    bytes.clear();
    if (!lecture.travail) {
        dialogs_.tell(QString::fromStdString(lecture.erreur));
        return false;
    }
    // The file is whole: only now may the work on screen give way, once the pupil agrees.
    if (!mayReplace(LeaveFor::Opening))
        return false;
    if (keepZoom_)
        lecture.travail->zoom = Zoom::program().percent();
    restoreWork(screens_, *lecture.travail);
    setSaved(info.absoluteFilePath());
    return true;
}

bool WorkFile::mayLeave() { return mayReplace(LeaveFor::Quitting); }

bool WorkFile::mayReplace(LeaveFor leaving) {
    if (!hasNewWork())
        return true;
    const Travail travail = captureWork(screens_);
    switch (dialogs_.askToSave(leaving)) {
    case LeaveAnswer::Save: return save(travail);
    case LeaveAnswer::DontSave: return true;
    case LeaveAnswer::Cancel: return false;
    }
    return false;
}

} // namespace brassolie
