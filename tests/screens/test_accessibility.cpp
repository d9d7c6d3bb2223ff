// What a screen reader finds on each screen: the tree of every window with a name, a role and a
// description for each control that takes the focus, and the parents' controls described from
// the model. What it is told of changes goes over the accessibility bus: see the end-to-end test.
#include "application.h"
#include "familytest.h"

#include <QAccessible>

using namespace brassolie;
using namespace brassolie::test;

namespace {

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button: return QStringLiteral("bouton");
    case QAccessible::StaticText: return QStringLiteral("texte");
    case QAccessible::Graphic: return QStringLiteral("image");
    default: return QString::number(int(role), 16);
    }
}

// Every control of the window that takes the focus and is shown, one line each, in tree order.
QStringList dump(QWidget* window) {
    QStringList lines;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        const QAccessible::State state = node->state();
        if (state.focusable && !state.invisible)
            lines << QStringLiteral("%1 [%2] « %3 » — %4")
                         .arg(node->object()->objectName(), roleName(node->role()), node->text(QAccessible::Name),
                              node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return lines;
}

QAccessibleInterface* node(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void treeOfEachScreen_data() {
        QTest::addColumn<int>("screen"); // 0: start screen, else the family
        QTest::addColumn<QString>("state");
        QTest::newRow("start") << 0 << QString();
        for (const char* state : {"open", "pair", "recap"})
            for (int famille : kFamilles)
                QTest::newRow(qPrintable(QStringLiteral("famille %1 %2").arg(famille).arg(state))) << famille << state;
    }
    // Each line of the dump is what a screen reader says on reaching the control; the whole
    // dump is what Tab visits, no more.
    void treeOfEachScreen() {
        QFETCH(int, screen);
        QFETCH(QString, state);
        ScreenRegistry screens;
        const ScreenId id = screen == 0 ? ScreenId::Accueil : familyId(screen);
        screens.show(id);
        auto* window = static_cast<ScreenWindow*>(screens.window(id));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (screen != 0) {
            auto* family = static_cast<FamilyScreen*>(window);
            clickControl(window, "LblSexeMere");
            clickControl(window, "ChrX2");
            clickControl(window, "LblSexePere");
            clickControl(window, "ChrY");
            if (state == QStringLiteral("pair")) {
                clickControl(window, "ImgNezMere");
                clickControl(window, "LblRhesusPere");
            } else if (state == QStringLiteral("recap")) {
                clickControl(window, "CmdRecap");
            }
            QVERIFY(family->control(kFaceGarcon)->isVisible());
        }
        const QStringList lines = dump(window);
        qInfo().noquote() << window->objectName() << state << "\n  " << lines.join(QStringLiteral("\n   "));
        QVERIFY(!lines.isEmpty());

        QStringList reachable;
        for (QWidget* w : window->keyboardFocus().order())
            if (window->keyboardFocus().canAct(w))
                reachable << w->objectName();
        QStringList focusable;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            QAccessibleInterface* a = node(w);
            if (!a->state().focusable || a->state().invisible)
                continue;
            focusable << w->objectName();
            const QString what = w->objectName();
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
            QVERIFY2(!a->text(QAccessible::Description).trimmed().isEmpty(), qPrintable(what));
            QVERIFY2(a->text(QAccessible::Description) != a->text(QAccessible::Name), qPrintable(what));
            QVERIFY2(a->role() == QAccessible::Button, qPrintable(what));
            QVERIFY2(a->actionInterface() && a->actionInterface()->actionNames().contains(
                                                 QAccessibleActionInterface::pressAction()),
                     qPrintable(what));
        }
        // Covered or shut controls may stay in the tree; whatever Tab reaches is in it.
        for (const QString& name : reachable)
            QVERIFY2(focusable.contains(name), qPrintable(name));
    }

    // Captions stay the names; the descriptions say whose control it is, from the model.
    void parentsControlsSayWhoseTheyAre_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("allele") << 1 << "AllBr" << "Br" << "allèle Br, cheveux, mère";
        QTest::newRow("misleading label name") << 2 << "AllBr" << "rx" << "allèle rx, cheveux, mère";
        QTest::newRow("father's allele") << 2 << "AllYxBl3" << "M" << "allèle M, yeux, père";
        QTest::newRow("chromosome X") << 1 << "ChrX1" << " X" << "chromosome X de la mère";
        QTest::newRow("chromosome Y") << 2 << "ChrY" << "Y" << "chromosome Y du père";
        QTest::newRow("sex label") << 1 << "LblSexeMere" << "Sexe de l'enfant" << "sexe de l'enfant, mère";
        QTest::newRow("blood group") << 2 << "LblGSPere" << "Groupe sanguin B" << "groupe sanguin, père";
        QTest::newRow("zone") << 1 << "ImgNezPere" << "long nez" << "nez, père";
        QTest::newRow("button") << 2 << "Command1" << "cacher les allèles" << "fermer le tableau des allèles";
    }
    void parentsControlsSayWhoseTheyAre() {
        QFETCH(int, famille);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        FamilyFixture f(famille);
        QAccessibleInterface* a = node(f.get(control.toStdString()));
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
        QCOMPARE(a->role(), QAccessible::Button);
    }

    // The child's face tells every look decided, the uncleft chin as well, in the gallery's words.
    void childFaceSaysEveryLook_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("description");
        QTest::newRow("family 1") << 1
                                  << "fille, cheveux bruns, yeux marron, nez petit, lèvres épaisses, menton non fendu, "
                                     "groupe sanguin A, groupe rhésus +";
        QTest::newRow("family 2") << 2
                                  << "fille, cheveux roux, yeux marron, nez petit, lèvres épaisses, menton non fendu, "
                                     "groupe sanguin AB, groupe rhésus +";
    }
    void childFaceSaysEveryLook() {
        QFETCH(int, famille);
        QFETCH(QString, description);
        FamilyFixture f(famille);
        f.playWholeChild(0); // every left-hand allele: two "nf" for the chin on both screens
        QAccessibleInterface* face = node(f.get(kFaceFille));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("fille"));
        QCOMPARE(face->text(QAccessible::Description), description);
    }

    // A screen reader's "press" is a click; the child's face is an image; what is not acted on
    // is text.
    void pressClicksAndFacesAreImages() {
        FamilyFixture f(1);
        node(f.get("LblSexePere"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f.shown("ChrX3") && f.shown("ChrY"));
        node(f.get("ChrY"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.count(Compteur::NbY), 1);
        node(f.get("LblSexeMere"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        node(f.get("ChrX2"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* face = node(f.get(kFaceGarcon));
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("garçon"));
        QCOMPARE(node(f.get(kConsignes))->role(), QAccessible::StaticText);
        QVERIFY(!node(f.get(kConsignes))->state().focusable);
        // A way shut behind its chosen allele cannot be pressed any more.
        f.give(Parent::Mere, Caractere::Nez, "AllPtNez");
        QVERIFY(!node(f.get("ImgNezMere"))->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestAccessibility t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_accessibility.moc"
