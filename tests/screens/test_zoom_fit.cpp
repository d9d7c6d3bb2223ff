// The zoom never grows past what the available area of the window's screen holds: here a
// 1920 x 1080 screen, the interactive whiteboard's, where 175 % is the largest step, and beside
// it a larger one, where a window moved there can grow further.
#include "application.h"
#include "familytest.h"
#include "offscreenscreen.h"
#include "zoom.h"

#include <QScreen>
#include <QSignalSpy>

using namespace brassolie;
using namespace brassolie::test;

class TestZoomFit : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    void largestStepThatFits_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("percent");
        QTest::newRow("smaller than the layout") << QSize(640, 480) << 100;
        QTest::newRow("the layout exactly") << QSize(800, 600) << 100;
        QTest::newRow("one pixel short of 125 %") << QSize(1000, 710) << 100;
        QTest::newRow("125 % exactly") << QSize(1000, 711) << 125;
        QTest::newRow("one pixel too narrow for 125 %") << QSize(999, 768) << 100;
        QTest::newRow("laptop 1366 x 768") << QSize(1366, 768) << 125;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 175;
        QTest::newRow("1920 x 1200") << QSize(1920, 1200) << 200;
        QTest::newRow("wide but low") << QSize(3840, 900) << 150;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 300;
    }
    void largestStepThatFits() {
        QFETCH(QSize, area);
        QFETCH(int, percent);
        QCOMPARE(Zoom::largestFitting(area), percent);
    }

    void clampedToTheScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
        Zoom& zoom = Zoom::program();
        QSignalSpy changes(&zoom, &Zoom::changed);
        zoom.setPercent(300);
        QCOMPARE(zoom.percent(), 175);
        zoom.zoomIn();
        QCOMPARE(zoom.percent(), 175);
        zoom.reset();
        zoom.fit();
        QCOMPARE(zoom.percent(), 175);
        QCOMPARE(changes.size(), 3); // 175, 100, 175: the refused step is no change
    }

    // A projector beside the laptop: the window moved there can zoom to what that screen holds,
    // and moved back, it steps down to what the first one shows.
    void limitFollowsTheWindow() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        Zoom& zoom = Zoom::program();
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());

        zoom.setPercent(300);
        QCOMPARE(zoom.percent(), 175);
        window.move(screens[1]->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(window.screen(), screens[1]);
        zoom.setPercent(300);
        QCOMPARE(zoom.percent(), 300);
        window.move(QPoint(100, 100));
        QTRY_COMPARE(window.screen(), screens[0]);
        QTRY_COMPARE(zoom.percent(), 175);
    }

    void fitStartsEveryScreenFitted() {
        Zoom::program().fit();
        FamilyFixture f(1);
        // The whole 1400 x 1050 layout inside the screen, the controls at their zoomed places.
        QCOMPARE(f.get("CmdFin")->geometry(), QRect(1316, 350, 58, 58));
        QVERIFY(f.window()->rect().contains(QRect(0, 0, 1400, 1050)));
    }
};

int main(int argc, char** argv) {
    useOffscreenScreens({QSize(1920, 1080), QSize(2560, 2048)});
    QApplication app(argc, argv);
    setUpApplication(app);
    TestZoomFit t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_zoom_fit.moc"
