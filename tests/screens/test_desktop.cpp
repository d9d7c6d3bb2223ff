// What the desktop sees of the program: a screen reader's names and descriptions, and Qt's
// own texts in French.
#include "application.h"
#include "familytest.h"

#include <QAccessible>
#include <QFile>
#include <QLibraryInfo>

using namespace brassolie;
using namespace brassolie::test;

namespace {
// Returns the text Qt's accessibility layer gives for the widget, or an empty string when Qt has
// no interface for it, so such a widget fails the comparisons below instead of crashing.
QString accessible(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    // The portrait's description starts as the bare sex and grows only once a trait is fully
    // decided. Traits are listed in a fixed order, not in the order of the decisions: the nose was
    // settled before the hair, yet hair comes first.
    void portraitDescriptionFollowsEachDecision() {
        FamilyFixture f(1);
        f.sex("ChrX1", "ChrX3");
        QWidget* face = f.get(kFaceFille);
        QCOMPARE(accessible(face, QAccessible::Name), QStringLiteral("fille"));
        // With only the sex chosen, the name and the description are the same single word.
        QCOMPARE(accessible(face, QAccessible::Description), QStringLiteral("fille"));
        f.give(Parent::Mere, Caractere::Nez, "AllPtNez");
        // One parent's allele alone decides nothing, so the description is unchanged.
        QCOMPARE(accessible(face, QAccessible::Description), QStringLiteral("fille"));
        f.give(Parent::Pere, Caractere::Nez, "AllLgNez2");
        f.pick(Caractere::Cheveux, "AllBr", "AllChxBl2");
        f.pick(Caractere::Menton, "AllMentNf2", "AllMentNf3");
        f.pick(Caractere::GroupeSanguin, "AllGSA", "AllGSO1");
        // An uncleft chin adds no picture (the plain face already shows it) but is told all the same.
        QCOMPARE(accessible(face, QAccessible::Description),
                 QStringLiteral("fille, cheveux bruns, nez petit, menton non fendu, groupe sanguin A"));
        // The child's blood-group label gives its shown caption as its accessible name.
        QCOMPARE(accessible(f.get("LblGSFille"), QAccessible::Name), QStringLiteral("Groupe Sanguin A"));
    }

    void boyIsDescribedToo() {
        FamilyFixture f(2);
        f.sex("ChrX2", "ChrY");
        f.give(Parent::Pere, Caractere::Yeux, "AllYxBl3");
        f.give(Parent::Mere, Caractere::Yeux, "AllYxBl1");
        // A boy's portrait is described the same way, starting with "garçon".
        QCOMPARE(accessible(f.get(kFaceGarcon), QAccessible::Description), QStringLiteral("garçon, yeux marron"));
    }

    void instructionTextIsRead() {
        FamilyFixture f(2);
        // Clicking a sex label replaces the instruction text, and the screen reader reads the new
        // text as the label's name.
        f.clickOn("LblSexePere");
        QCOMPARE(accessible(f.get(kConsignes), QAccessible::Name),
                 QStringLiteral("Cliquez sur le chromosome de votre choix."));
    }

    void qtSpeaksFrench() {
        const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm";
        // Without Qt's French catalogue installed, the test is skipped rather than failed.
        if (!QFile::exists(qm))
            QSKIP("Qt's French translations are not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCOMPARE(QLocale().language(), QLocale::French);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The application setup runs before qExec, so every test sees it; qtSpeaksFrench checks its
    // translator and locale.
    setUpApplication(app);
    TestDesktop t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_desktop.moc"
