#include "workdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace brassolie {

namespace {

const QString kFilter = QStringLiteral("Travaux de brassolie (*.brassolie)");

QWidget* inFront() { return QApplication::activeWindow(); }

} // namespace

WorkDialogs systemDialogs() {
    WorkDialogs dialogs;
    dialogs.savePath = [](const QString& folder) {
        return QFileDialog::getSaveFileName(inFront(), QStringLiteral("Enregistrer le travail"), folder, kFilter);
    };
    dialogs.exercisePath = [](const QString& folder) {
        return QFileDialog::getSaveFileName(inFront(), QStringLiteral("Enregistrer comme exercice"), folder, kFilter);
    };
    dialogs.openPath = [](const QString& folder) {
        return QFileDialog::getOpenFileName(inFront(), QStringLiteral("Ouvrir un travail"), folder, kFilter);
    };
    dialogs.tell = [](const QString& sentence) {
        QMessageBox::warning(inFront(), QStringLiteral("brassolie"), sentence);
    };
    dialogs.askToSave = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("brassolie"),
                        QStringLiteral("Enregistrer le travail ?"), QMessageBox::NoButton, inFront());
        QPushButton* save = box.addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* dontSave = box.addButton(QStringLiteral("Ne pas enregistrer"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        // What each answer does, for the tooltip and for a screen reader.
        const std::pair<QPushButton*, QString> helps[] = {
            {save, QStringLiteral("enregistrer le travail dans un fichier, puis quitter")},
            {dontSave, QStringLiteral("quitter sans enregistrer : le nouveau travail sera perdu")},
            {cancel, QStringLiteral("ne pas quitter et continuer le travail")},
        };
        for (const auto& [button, help] : helps) {
            button->setToolTip(help);
            button->setAccessibleDescription(help);
        }
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return LeaveAnswer::Save;
        if (box.clickedButton() == dontSave)
            return LeaveAnswer::DontSave;
        return LeaveAnswer::Cancel;
    };
    return dialogs;
}

} // namespace brassolie
