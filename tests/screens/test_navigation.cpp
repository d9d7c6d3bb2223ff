// Opening, closing and reopening the screens, and the start screen itself.
#include "application.h"
#include "childcounters.h"
#include "controls.h"
#include "familyscreen.h"
#include "fonts.h"
#include "uitest.h"

#include <QBackingStore>
#include <QLoggingCategory>
#include <QScreen>
#include <QSignalSpy>

using namespace brassolie;
using namespace brassolie::test;

namespace {
// What the pupil gave on a family screen, counted from its child.
int count(QWidget* screen, Compteur c) {
    // The cast takes the widget to be a FamilyScreen; the counters are looked up from that
    // screen's family and child through countsOf, and only counter c is returned.
    auto* family = static_cast<FamilyScreen*>(screen);
    return countsOf(family->famille(), family->enfant()).valeur(c);
}
} // namespace

// Each test slot gets a new ScreenRegistry from init, with only the start screen shown, and
// cleanup destroys it, so no window or open count carries over from one test to the next.
class TestNavigation : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenRegistry> screens;

    // start and fam ask the registry each time and give null once that screen is closed, so the
    // tests call them again after every step instead of keeping the pointer.
    QWidget* start() const { return screens->window(ScreenId::Accueil); }
    // n is the family number used throughout the tests, 1 or 2.
    QWidget* fam(int n) const { return screens->window(familyScreen(familleNumero(n))); }

private slots:
    void init() {
        screens = std::make_unique<ScreenRegistry>();
        // Waiting until the start screen is exposed means focus, geometry and painting checks all
        // see a window that is really mapped.
        screens->show(ScreenId::Accueil);
        QVERIFY(QTest::qWaitForWindowExposed(start()));
    }
    void cleanup() {
        screens.reset();
        // After the registry is gone, settle lets deferred deletions and posted events run, so the
        // next init starts with no window left over.
        settle();
    }

    // First of this file's tests, before any family screen has loaded its fonts: once the
    // start screen has made them ready, opening either family screen looks up no font.
    void familyScreensFindTheirFontsReady() {
        // Fonts for both families' controls are made ready from the start screen before the
        // handler is installed, so only lookups made while the family screens open and paint are
        // caught.
        for (int n : kFamilles)
            prepareFonts(familyLayout(familleNumero(n)).controls, start());
        // The list is static because the handler lambda must capture nothing to convert to the
        // plain function pointer QtMessageHandler.
        static QStringList lookups;
        lookups.clear();
        // With this category's debug output on, Qt logs font matching; the handler keeps only the
        // messages from that category that contain "::match".
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (QByteArray(context.category) == "qt.text.font.match" && message.contains(QLatin1String("::match")))
                    lookups << message;
            });
        for (int n : kFamilles) {
            clickControl(start(), n == 1 ? "CmdFam1" : "CmdFam2");
            QVERIFY(QTest::qWaitForWindowExposed(fam(n)));
            // Grabbing forces a full paint, so any font a control still needed would be looked up
            // now, inside the logging window.
            fam(n)->grab(); // every control painted
            clickControl(fam(n), "CmdRetour");
            // Settling lets Retour bring the start screen back before the next family button is
            // clicked.
            settle();
        }
        // The old handler and filter rules come back before the check, so a failure message and
        // later tests log normally.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=false"));
        QVERIFY2(lookups.isEmpty(), qPrintable(lookups.join(QLatin1Char('\n'))));
    }

    void startScreenIsComplete() {
        // Right after init, the start screen is the only open screen.
        QCOMPARE(screens->openCount(), 1);
        QCOMPARE(start()->windowTitle(), QStringLiteral("La brassolie de l'hérédité:"));
        // windowState is a set of flags, so the maximized bit is tested alone.
        QVERIFY(start()->windowState() & Qt::WindowMaximized);
        struct Expected {
            const char* name;
            QRect rect;
            QString caption;
        };
        // Rectangles are in the start screen's own coordinates; CmdFin has an empty caption but
        // must still carry an accessible name.
        const Expected buttons[] = {{"CmdFam1", {136, 280, 153, 25}, "Famille 1"},
                                    {"CmdFin", {104, 384, 33, 33}, ""},
                                    {"CmdFam2", {528, 296, 153, 25}, "Famille 2"}};
        for (const Expected& e : buttons) {
            auto* b = start()->findChild<ColourButton*>(e.name);
            QVERIFY2(b, e.name);
            QCOMPARE(b->geometry(), e.rect);
            QCOMPARE(b->text(), e.caption);
            QCOMPARE(b->colour(), QColor(0x80, 0x80, 0xFF));
            QVERIFY(b->toolTip().isEmpty());
            QVERIFY(!b->accessibleName().isEmpty());
        }
        // Tab order follows the tab index, and "Famille 1" has the focus.
        auto* fam1 = start()->findChild<QWidget*>("CmdFam1");
        // No test code sets focus here, so CmdFam1 must get it when the start screen is shown.
        QCOMPARE(QApplication::focusWidget(), fam1);
        QCOMPARE(fam1->nextInFocusChain()->objectName(), QStringLiteral("CmdFin"));
        QCOMPARE(fam1->nextInFocusChain()->nextInFocusChain()->objectName(), QStringLiteral("CmdFam2"));
        // The exact back colour is painted, not a style's shade of it.
        const QImage shot = start()->grab(QRect(136, 280, 153, 25)).toImage();
        // Point (10, 12) of the grabbed area lies inside CmdFam1, whose rectangle the grab covers
        // exactly.
        QCOMPARE(shot.pixelColor(10, 12), QColor(0x80, 0x80, 0xFF));
    }

    void familyButtonsSwitchScreens_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("title");
        QTest::newRow("Famille 1") << 1 << "Famille1:";
        QTest::newRow("Famille 2") << 2 << "Famille 2:";
    }
    void familyButtonsSwitchScreens() {
        QFETCH(int, family);
        QFETCH(QString, title);
        clickControl(start(), family == 1 ? "CmdFam1" : "CmdFam2");
        settle();
        // The start screen closes when a family opens, so only one screen is still open.
        QVERIFY(!start());
        QVERIFY(fam(family));
        QCOMPARE(fam(family)->windowTitle(), title);
        QVERIFY(fam(family)->windowState() & Qt::WindowMaximized);
        QCOMPARE(screens->openCount(), 1);
    }

    void keyboardClicksTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void keyboardClicksTheFocusedButton() {
        QFETCH(int, key);
        QWidget* fam1 = start()->findChild<QWidget*>("CmdFam1");
        fam1->setFocus();
        // Two tabs from CmdFam1 pass CmdFin and reach CmdFam2, following the focus chain checked
        // in startScreenIsComplete; the second key goes to whatever holds focus after the first.
        QTest::keyClick(fam1, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdFam2"));
        // The data column holds an int, so it is cast back to a key before the click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        settle();
        QVERIFY(fam(2));
        QVERIFY(!start());
    }

    void retourThenSameFamilyGivesAFreshScreen() {
        clickControl(start(), "CmdFam1");
        settle();
        // A QPointer turns null when its widget is deleted, which is how the test tells that
        // Retour destroyed the screen instead of hiding it.
        QPointer<QWidget> first = fam(1);
        clickControl(first, "LblSexeMere");
        clickControl(first, "ChrX1");
        // Clicking LblSexeMere and then ChrX1 records one answer in the NbSexe counter.
        QCOMPARE(count(first.data(), Compteur::NbSexe), 1);
        clickControl(first, "CmdRetour");
        settle();
        QVERIFY(first.isNull());
        QVERIFY(start());
        QCOMPARE(screens->openCount(), 1);
        clickControl(start(), "CmdFam1");
        settle();
        auto* fresh = static_cast<FamilyScreen*>(fam(1));
        // The reopened screen starts over: no answer counted, the first label visible and the
        // recap frame hidden.
        QCOMPARE(count(fresh, Compteur::NbSexe), 0);
        QVERIFY(fresh->findChild<QWidget*>("LblSexeMere")->isVisible());
        QVERIFY(!fresh->findChild<QWidget*>("FrmRecap")->isVisible());
    }

    void anotherChildReopensInFrontOfTheStartScreen() {
        clickControl(start(), "CmdFam2");
        settle();
        QPointer<QWidget> before = fam(2);
        clickControl(before, "LblSexePere");
        clickControl(before, "ChrY");
        // Command2 after an answer deletes this family 2 screen and opens a new one in front of
        // the start screen: two screens open, the counter back to 0, and the new one active.
        clickControl(before, "Command2");
        settle();
        QVERIFY(before.isNull());
        QVERIFY(start());
        QVERIFY(fam(2));
        QCOMPARE(screens->openCount(), 2);
        QCOMPARE(count(fam(2), Compteur::NbSexe), 0);
        QCOMPARE(QApplication::activeWindow(), fam(2));

        // From the start screen behind: the same family comes to the front unchanged...
        QPointer<QWidget> kept = fam(2);
        clickControl(kept, "LblSexeMere");
        clickControl(kept, "ChrX2");
        // Clicking CmdFam2 while that family is already open brings the same widget forward with
        // its NbX answer of 1 and closes the start screen.
        clickControl(start(), "CmdFam2");
        settle();
        QCOMPARE(fam(2), kept.data());
        QCOMPARE(count(fam(2), Compteur::NbX), 1);
        QVERIFY(!start());
    }

    void otherFamilyFromTheStartScreenBehindOpensBoth() {
        clickControl(start(), "CmdFam1");
        settle();
        // Command2 from family 1, with no answer given, brings the start screen back behind it;
        // CmdFam2 then opens family 2 alongside, and the start screen closes, leaving two.
        clickControl(fam(1), "Command2");
        settle();
        clickControl(start(), "CmdFam2");
        settle();
        QVERIFY(fam(1) && fam(2));
        QVERIFY(!start());
        QCOMPARE(screens->openCount(), 2);
    }

    // Behind a family screen, the start screen gives back its pixels; whatever shows it again
    // finds it drawn whole, never the shrunken copy.
    void startScreenBehindRestsUntilItShows_data() {
        QTest::addColumn<QString>("shownBy");
        QTest::newRow("changer de parents") << QStringLiteral("CmdRetour");
        QTest::newRow("the family screen's close box") << QStringLiteral("close");
        QTest::newRow("the mouse over it") << QStringLiteral("mouse");
    }
    void startScreenBehindRestsUntilItShows() {
        QFETCH(QString, shownBy);
        clickControl(start(), "CmdFam1");
        QVERIFY(QTest::qWaitForWindowExposed(fam(1)));
        clickControl(fam(1), "Command2");
        settle();
        QVERIFY(QTest::qWaitForWindowExposed(fam(1)));
        // QTRY because the backing store drops to 1×1 only after the start screen is hidden behind
        // the family screen, not at once.
        QTRY_COMPARE(start()->backingStore()->size(), QSize(1, 1));
        // Repaints asked for while it rests wait until it shows.
        start()->findChild<QWidget*>("CmdFam2")->update();
        QCoreApplication::sendPostedEvents();
        // Updating a button and delivering posted events would normally repaint; the store staying
        // 1×1 shows the paint waits.
        QCOMPARE(start()->backingStore()->size(), QSize(1, 1));

        if (shownBy == QLatin1String("CmdRetour"))
            clickControl(fam(1), "CmdRetour");
        else if (shownBy == QLatin1String("close"))
            fam(1)->close();
        else
            moveTo(start(), QPoint(700, 100));
        settle();
        // Once shown, the store must grow back to the window's full size.
        QTRY_COMPARE(start()->backingStore()->size(), start()->size());
        const QImage shown = start()->screen()->grabWindow(start()->winId()).toImage();
        // grabWindow reads what the window system shows, grab renders the widget now; both go to
        // RGB32 so a difference in alpha or format alone does not fail the test.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 start()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void finEndsTheProgramFromAnyScreen_data() {
        QTest::addColumn<bool>("twoFamilies");
        QTest::newRow("start screen") << false;
        QTest::newRow("three screens open") << true;
    }
    void finEndsTheProgramFromAnyScreen() {
        QFETCH(bool, twoFamilies);
        QSignalSpy finished(screens.get(), &ScreenRegistry::finished);
        QWidget* from = start();
        if (twoFamilies) {
            clickControl(start(), "CmdFam1");
            settle();
            clickControl(fam(1), "Command2");
            settle();
            // Showing family 2 through the registry while family 1 and the start screen are open
            // gives three screens.
            screens->show(ScreenId::Famille2);
            QCOMPARE(screens->openCount(), 3);
            from = fam(2);
            QVERIFY(QTest::qWaitForWindowExposed(from));
        }
        clickControl(from, "CmdFin");
        settle();
        // From either screen, CmdFin emits finished once and leaves no screen open.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(screens->openCount(), 0);
    }

    void closeBoxClosesThatScreenOnly() {
        QSignalSpy finished(screens.get(), &ScreenRegistry::finished);
        clickControl(start(), "CmdFam1");
        settle();
        clickControl(fam(1), "Command2");
        settle();
        // The close box of family 1 removes only that screen; finished comes only when the start
        // screen, the last one open, is closed.
        fam(1)->close();
        settle();
        QVERIFY(!fam(1));
        QVERIFY(start());
        QCOMPARE(finished.count(), 0);
        start()->close();
        settle();
        QCOMPARE(finished.count(), 1);
    }

    void hoverStaysUntilTheBackgroundIsCrossed() {
        auto* fam1 = start()->findChild<ColourButton*>("CmdFam1");
        auto* fam2 = start()->findChild<ColourButton*>("CmdFam2");
        const QColor base(0x80, 0x80, 0xFF), hover(0x00, 0x00, 0xFF);
        // (200, 290) lies inside CmdFam1 at (136, 280, 153, 25), so it lights up.
        moveTo(start(), QPoint(200, 290));
        QCOMPARE(fam1->colour(), hover);
        // Jumping straight to the other button leaves both lit.
        moveTo(start(), QPoint(600, 305));
        QCOMPARE(fam1->colour(), hover);
        QCOMPARE(fam2->colour(), hover);
        // Keyboard focus lights nothing.
        fam1->restore();
        fam2->restore();
        start()->findChild<QWidget*>("CmdFin")->setFocus();
        QCOMPARE(start()->findChild<ColourButton*>("CmdFin")->colour(), base);
        moveTo(start(), QPoint(600, 305));
        // x = 700 is past CmdFam2's right edge at 681, so crossing the background unlights it.
        moveTo(start(), QPoint(700, 100));
        QCOMPARE(fam2->colour(), base);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // setUpApplication is called once, before any test creates a screen.
    setUpApplication(app);
    TestNavigation t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_navigation.moc"
