/*
 * Builds the WorkDialogs that runProgram hands to WorkFile. Each callback opens a modal Qt dialog
 * above the active window and turns the answer into a path, a yes or no, or a LeaveAnswer. Each
 * dialog is made with new and held by a QPointer, so the code checks the pointer after exec before
 * reading the answer, then deletes the dialog itself.
 */
#include "workdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace brassolie {

namespace {

// The one filter of every file dialog here: only files named *.brassolie show.
const QString kFilter = QStringLiteral("Travaux de brassolie (*.brassolie)");

// Can be nullptr when no window of the program is active; the dialog then has no parent.
QWidget* inFront() { return QApplication::activeWindow(); }

// A dialog above the window in front, made on the heap: that window may go while the dialog is
// open (a screen replaced or closed by a deferred deletion run inside the dialog's own event
// loop), and its children go with it. The dialog is then gone too, and counts as given up.
template <typename Dialog, typename... Arguments>
QPointer<Dialog> above(Arguments&&... arguments) {
    return new Dialog(std::forward<Arguments>(arguments)...);
}

// Returns the chosen path, or an empty string when the dialog is cancelled, goes with its parent,
// or leaves nothing selected.
QString filePath(QFileDialog::AcceptMode mode, const QString& title, const QString& folder) {
    QPointer<QFileDialog> dialog = above<QFileDialog>(inFront(), title, folder, kFilter);
    dialog->setAcceptMode(mode);
    // Saving may name a file that does not exist yet; opening needs one that does.
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    QString path;
    // exec can return after the dialog went with its parent, so the pointer is checked before any
    // use.
    if (dialog) {
        if (chosen && !dialog->selectedFiles().isEmpty())
            path = dialog->selectedFiles().constFirst();
        delete dialog.data();
    }
    return path;
}

// Gives each button one sentence as both its tooltip and its accessible description, so the mouse
// and a screen reader get the same explanation.
void describe(const std::initializer_list<std::pair<QPushButton*, QString>>& helps) {
    for (const auto& [button, help] : helps) {
        button->setToolTip(help);
        button->setAccessibleDescription(help);
    }
}

} // namespace

// The title of every message box built here.
QString messageTitle() { return QStringLiteral("La brassolie de l'hérédité"); }

WorkDialogs systemDialogs() {
    WorkDialogs dialogs;
    dialogs.savePath = [](const QString& folder) {
        return filePath(QFileDialog::AcceptSave, QStringLiteral("Enregistrer le travail"), folder);
    };
    dialogs.exercisePath = [](const QString& folder) {
        return filePath(QFileDialog::AcceptSave, QStringLiteral("Enregistrer comme exercice"), folder);
    };
    dialogs.openPath = [](const QString& folder) {
        return filePath(QFileDialog::AcceptOpen, QStringLiteral("Ouvrir un travail"), folder);
    };
    // A warning with the OK button alone: the sentence is only told, and nothing comes back.
    dialogs.tell = [](const QString& sentence) {
        QPointer<QMessageBox> box = above<QMessageBox>(QMessageBox::Warning, messageTitle(), sentence,
                                                       QMessageBox::Ok, inFront());
        box->exec();
        delete box.data();
    };
    dialogs.offerSaveAs = [](const QString& sentence) {
        QPointer<QMessageBox> box = above<QMessageBox>(QMessageBox::Warning, messageTitle(), sentence,
                                                       QMessageBox::NoButton, inFront());
        QPushButton* elsewhere = box->addButton(QStringLiteral("Enregistrer sous…"), QMessageBox::AcceptRole);
        QPushButton* cancel = box->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        describe({{elsewhere, QStringLiteral("enregistrer le travail dans un autre fichier")},
                  {cancel, QStringLiteral("ne pas enregistrer pour l'instant")}});
        box->setDefaultButton(elsewhere);
        box->setEscapeButton(cancel);
        box->exec();
        // True only for a click on « Enregistrer sous… »; Annuler, Escape, or a box deleted before
        // it answered all give false.
        const bool taken = box && box->clickedButton() == elsewhere;
        delete box.data();
        return taken;
    };
    // Three answers. LeaveFor::Quitting picks the texts about quitting; any other value picks the
    // texts about opening another work.
    dialogs.askToSave = [](LeaveFor leaving) {
        QPointer<QMessageBox> box = above<QMessageBox>(QMessageBox::Question, messageTitle(),
                                                       QStringLiteral("Enregistrer le travail ?"),
                                                       QMessageBox::NoButton, inFront());
        QPushButton* save = box->addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* dontSave = box->addButton(QStringLiteral("Ne pas enregistrer"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        // What each answer does, for the tooltip and for a screen reader.
        if (leaving == LeaveFor::Quitting)
            describe({{save, QStringLiteral("enregistrer le travail dans un fichier, puis quitter")},
                      {dontSave, QStringLiteral("quitter sans enregistrer : le nouveau travail sera perdu")},
                      {cancel, QStringLiteral("ne pas quitter et continuer le travail")}});
        else
            describe({{save, QStringLiteral("enregistrer le travail dans un fichier, puis ouvrir l'autre")},
                      {dontSave, QStringLiteral("ouvrir l'autre travail : le nouveau travail sera perdu")},
                      {cancel, QStringLiteral("ne rien ouvrir et continuer le travail")}});
        box->setDefaultButton(save);
        box->setEscapeButton(cancel);
        box->exec();
        // Cancel stands unless one of the two other buttons was clicked, so a box closed without a
        // choice, or deleted with its parent, answers Cancel.
        LeaveAnswer answer = LeaveAnswer::Cancel;
        if (box && box->clickedButton() == save)
            answer = LeaveAnswer::Save;
        else if (box && box->clickedButton() == dontSave)
            answer = LeaveAnswer::DontSave;
        delete box.data();
        return answer;
    };
    return dialogs;
}

} // namespace brassolie
