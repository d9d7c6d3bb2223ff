// The pupil's work in the program's tests: dialogs of the work's file that answer as a test says,
// the work's bytes, and some work of every kind.
#pragma once

#include "familytest.h"
#include "fichierdetravail.h"
#include "screenregistry.h"
#include "treestore.h"
#include "workdialogs.h"
#include "worksnapshot.h"

#include <QFile>
#include <QList>
#include <QStringList>

namespace brassolie::test {

// A control of a window, by name.
template <typename T = QWidget>
T* part(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Dialogs that answer as a test says and remember what they were asked.
struct FakeDialogs {
    QString path;
    LeaveAnswer answer = LeaveAnswer::Cancel;
    QStringList told;
    // Each « Enregistrer sous… » offered after a failed save, and the path then chosen (empty:
    // the pupil gives up).
    QStringList offered;
    QString elsewhere;
    QList<LeaveFor> askedFor;
    int asked = 0;
    int exerciseAsked = 0;

    WorkDialogs dialogs() {
        WorkDialogs d;
        d.savePath = [this](const QString&) { return path; };
        d.exercisePath = [this](const QString&) {
            ++exerciseAsked;
            return path;
        };
        d.openPath = [this](const QString&) { return path; };
        d.tell = [this](const QString& sentence) { told << sentence; };
        d.offerSaveAs = [this](const QString& sentence) {
            offered << sentence;
            if (elsewhere.isEmpty())
                return false;
            path = elsewhere;
            return true;
        };
        d.askToSave = [this](LeaveFor leaving) {
            askedFor << leaving;
            ++asked;
            return answer;
        };
        return d;
    }
};

// The work without the screen in front, which depends on the window system's activation.
inline std::string bytesOf(const ScreenRegistry& screens) {
    Travail travail = captureWork(screens);
    travail.ecran = EcranOuvert::Depart;
    return ecrireTravail(travail);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Some of everything: a whole child in the tree and among the siblings, children by chance, the
// défis drawn, and a child half made.
inline void makeWork(FamilyFixture& f) {
    f.playWholeChild(0x15);
    f.screens().siblings(1).addByChance(3);
    f.screens().couple(1).defis().serie();
    f.clickOn("Command2"); // « fabriquer un autre enfant »
    QTRY_VERIFY(f.window() && f.window()->isVisible());
    for (Parent p : kParents)
        f.give(p, Caractere::Sexe, familleNumero(1).genotype(p, Caractere::Sexe).gauche.etiquette);
}

// Generation II's couple and four children of theirs: what a lesson on the tree is made of.
inline void makeTree(ScreenRegistry& screens) {
    TreeStore& tree = screens.tree();
    const int girl = *tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
    const int boy = *tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0xC002));
    QVERIFY(tree.formerCouple(girl, boy));
    tree.enfantsAuHasard(0, 4);
}

} // namespace brassolie::test
