// The recap panel's commands and the hover colours of the family screens.
#include "application.h"
#include "familytest.h"

using namespace brassolie;
using namespace brassolie::test;

namespace {
const QColor kBase(0x80, 0x80, 0xFF);
const QColor kHover(0x00, 0x00, 0xFF);
const QColor kCommand1Base(0xFF, 0xC0, 0x80);
const QColor kCommand1Hover(0xFF, 0x80, 0x00);
} // namespace

class TestFamilyCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }

    void recapHeights() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        QWidget* panel = f.get(kRecapPanel);
        const int width = famille == 1 ? 800 : 793;
        QVERIFY(!panel->isVisible());
        f.clickOn("CmdRecap");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(0, 0, width, 609));
        QVERIFY(!f.shown("Command2"));
        QVERIFY(f.shown("CmdVoir") && f.shown("CmdCacher"));
        // The panel covers the screen's own buttons.
        QCOMPARE(topmostAt(f.window(), f.get("CmdRetour")->geometry().center()), panel);

        f.clickOn("CmdVoir");
        QCOMPARE(panel->height(), 300);
        f.clickOn("CmdVoir");
        QCOMPARE(panel->height(), 300);
        f.clickOn("CmdCacher");
        QCOMPARE(panel->height(), 800);
        f.clickOn("CmdVoir");
        f.clickOn("Command1");
        QVERIFY(!panel->isVisible());
        QVERIFY(f.shown("Command2"));
        QVERIFY(!f.shown("CmdVoir") && !f.shown("CmdCacher"));
        f.clickOn("CmdRecap");
        QCOMPARE(panel->height(), 800);
    }

    void recapShowsTheChildBelowWhenShortened() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrY");
        f.pick(Caractere::GroupeSanguin, "AllGSA", "AllGSO2");
        f.clickOn("CmdRecap");
        const QPoint face = f.get(kFaceGarcon)->geometry().center() + QPoint(0, 100);
        QCOMPARE(topmostAt(f.window(), face), f.get(kRecapPanel));
        f.clickOn("CmdVoir");
        QCOMPARE(topmostAt(f.window(), face)->objectName(), QStringLiteral("PctGarcon"));
        // Tokens already stand in the child's cells; the others in the parents' parts.
        QCOMPARE(f.get("AlGSA")->pos(), QPoint(616, 456));
        QCOMPARE(f.get("AlGSB")->pos(), QPoint(616, 120));
    }

    void anotherChildMidGameGivesAFreshScreen() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrX3");
        f.give(Parent::Mere, Caractere::Nez, "AllPtNez");
        QPointer<QWidget> old = f.window();
        f.clickOn("Command2");
        settle();
        QVERIFY(old.isNull());
        QVERIFY(f.screens().window(ScreenId::Accueil));
        for (int c = 0; c < int(kNbCompteurs); ++c)
            QCOMPARE(f.count(Compteur(c)), 0);
        QVERIFY(f.shown("LblSexeMere") && !f.shown(kFaceFille));
        QCOMPARE(f.get("AlPtNez")->pos(), QPoint(416, 120));
        // The new screen plays as the first did.
        f.sex("ChrX2", "ChrY");
        QCOMPARE(f.count(Compteur::NbSexe), 2);
        QVERIFY(f.shown(kFaceGarcon));
    }

    // The window manager's close for the replaced window may arrive after "another child" has
    // opened its successor: it must leave the successor open.
    void lateCloseOfTheReplacedWindow() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        QPointer<QWidget> old = f.window();
        f.get<QAbstractButton>("Command2")->click(); // the old window waits for the event loop
        QVERIFY(old && f.window() && f.window() != old);
        QWidget* fresh = f.window();
        QCloseEvent close;
        QCoreApplication::sendEvent(old, &close);
        settle();
        QVERIFY(old.isNull());
        QCOMPARE(f.window(), fresh);
        QVERIFY(fresh->isVisible());
    }

    void hoverColours() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        QWidget* w = f.window();
        auto* recap = f.get<ColourButton>("CmdRecap");
        auto* retour = f.get<ColourButton>("CmdRetour");
        moveTo(w, recap->geometry().center());
        QCOMPARE(recap->colour(), kHover);
        // Onto another control: still lit.
        moveTo(w, f.get("LblSexeMere")->geometry().center());
        moveTo(w, f.get(kConsignes)->geometry().center());
        QCOMPARE(recap->colour(), kHover);
        moveTo(w, retour->geometry().center());
        QCOMPARE(retour->colour(), kHover);
        // A disabled zone is not there: the move is the background's.
        moveTo(w, f.get("ImgYxMere")->geometry().center());
        QCOMPARE(recap->colour(), kBase);
        QCOMPARE(retour->colour(), kBase);

        // Clicked, then covered by the panel: stays lit until the background is crossed again.
        moveTo(w, recap->geometry().center());
        f.clickOn("CmdRecap");
        auto* command1 = f.get<ColourButton>("Command1");
        moveTo(w, command1->mapTo(w, command1->rect().center()));
        QCOMPARE(command1->colour(), kCommand1Hover);
        auto* cacher = f.get<ColourButton>("CmdCacher");
        moveTo(w, cacher->mapTo(w, cacher->rect().center()));
        QCOMPARE(cacher->colour(), kHover);
        // Over a title of the panel: nothing restored; over the bare panel: its own group only.
        moveTo(w, f.get("Label5")->mapTo(w, QPoint(5, 5)));
        QCOMPARE(command1->colour(), kCommand1Hover);
        moveTo(w, QPoint(60, 40));
        QCOMPARE(command1->colour(), kCommand1Base);
        QCOMPARE(cacher->colour(), kBase);
        QCOMPARE(recap->colour(), kHover);
        // Shortened panel: a move below it restores the screen's buttons.
        f.clickOn("CmdVoir");
        moveTo(w, QPoint(700, 580));
        QCOMPARE(recap->colour(), kBase);
        f.clickOn("Command1");
        QCOMPARE(recap->colour(), kBase);
    }

    void retourLeavesTheStartScreenInFront() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrX3");
        f.clickOn("CmdRetour");
        settle();
        QVERIFY(!f.window());
        QVERIFY(f.screens().window(ScreenId::Accueil));
        QCOMPARE(f.screens().openCount(), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestFamilyCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_family_commands.moc"
