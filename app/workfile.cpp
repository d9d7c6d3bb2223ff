#include "workfile.h"

#include "fichierdetravail.h"
#include "screenregistry.h"
#include "worksnapshot.h"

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

// What QSaveFile's error means for the pupil.
QString saveFailure(const QSaveFile& file, const QString& path) {
    QString what;
    switch (file.error()) {
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
        what = QStringLiteral("le disque est plein ou la clé a été retirée");
        break;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        what = !folder.exists() ? QStringLiteral("le dossier n'existe pas")
               : !folder.isWritable() ? QStringLiteral("le dossier est en lecture seule")
                                      : QStringLiteral("le fichier ne peut pas être écrit");
        break;
    }
    default:
        what = QStringLiteral("le fichier ne peut pas être écrit");
        break;
    }
    return QStringLiteral("Le travail n'a pas été enregistré : %1.").arg(what);
}

} // namespace

WorkFile::WorkFile(ScreenRegistry& screens, WorkDialogs dialogs, QObject* parent)
    : QObject(parent), screens_(screens), dialogs_(std::move(dialogs)) {}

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
    if (!write(path, travail))
        return false;
    setSaved(QFileInfo(path).absoluteFilePath());
    return true;
}

bool WorkFile::saveAsExercise() {
    const Travail travail = captureWork(screens_, true);
    const QString chosen = dialogs_.exercisePath(folder());
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(withExtension(chosen)).absoluteFilePath();
    if (!write(path, travail))
        return false;
    rememberFolder(path);
    rememberRecent(path);
    return true;
}

bool WorkFile::write(const QString& path, const Travail& travail) {
    const std::string bytes = ecrireTravail(travail);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
        !file.commit()) {
        dialogs_.tell(saveFailure(file, path));
        return false;
    }
    return true;
}

bool WorkFile::open() {
    const QString path = dialogs_.openPath(folder());
    return !path.isEmpty() && openFrom(path);
}

bool WorkFile::openFrom(const QString& path) {
    // Checked before it is read: a huge file is never loaded whole.
    const QFileInfo info(path);
    if (info.exists() && info.size() > qint64(kTailleMaxDUnTravail)) {
        dialogs_.tell(QString::fromUtf8(kTropGros.data(), qsizetype(kTropGros.size())));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.tell(QStringLiteral("Ce fichier ne peut pas être lu."));
        return false;
    }
    const QByteArray bytes = file.read(qint64(kTailleMaxDUnTravail) + 1);
    LectureDeTravail lecture = lireTravail(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!lecture.travail) {
        dialogs_.tell(QString::fromStdString(lecture.erreur));
        return false;
    }
    restoreWork(screens_, *lecture.travail);
    setSaved(info.absoluteFilePath());
    return true;
}

bool WorkFile::mayLeave() {
    if (!hasNewWork())
        return true;
    const Travail travail = captureWork(screens_);
    switch (dialogs_.askToSave()) {
    case LeaveAnswer::Save: return save(travail);
    case LeaveAnswer::DontSave: return true;
    case LeaveAnswer::Cancel: return false;
    }
    return false;
}

} // namespace brassolie
