// Where a companion window of a family screen opens: beside the screen's picture when the screen
// leaves room, else over what the pupil does not need, never over another companion; on a real
// family screen of a 1024 x 768 screen, clear of the parents and of the button column.
#include "application.h"
#include "companionplace.h"
#include "familytest.h"
#include "offscreenscreen.h"
#include "zoom.h"

using namespace brassolie;
using namespace brassolie::test;

namespace {

QRect zoomedRect(const QRect& r, qreal factor) {
    const int left = Zoom::mapAt(r.left(), factor);
    const int top = Zoom::mapAt(r.top(), factor);
    return {left, top, Zoom::mapAt(r.left() + r.width(), factor) - left, Zoom::mapAt(r.top() + r.height(), factor) - top};
}

// What family 1's screen shows that the pupil needs while making a child, as its layout places
// it at 100 %: both parents' faces (their click zones), their « Sexe de l'enfant », the
// chromosome bars and the button column.
std::vector<QRect> familyNeeds(qreal factor) {
    std::vector<QRect> rects;
    for (const QRect& r : {QRect(48, 24, 169, 201), QRect(288, 32, 169, 201), QRect(184, 240, 65, 33),
                           QRect(424, 240, 65, 33), QRect(520, 96, 169, 177), QRect(744, 96, 41, 369)})
        rects.push_back(zoomedRect(r, factor));
    return rects;
}

qint64 areaCovered(const QRect& place, const std::vector<QRect>& rects) {
    qint64 area = 0;
    for (const QRect& r : rects)
        area += qint64(place.intersected(r).width()) * place.intersected(r).height();
    return area;
}

const QSize kContent(800, 569);

// The controls of the family screen a companion must leave in view.
const std::vector<const char*> kNeededNames{"ImgChxMere", "ImgYxMere",     "ImgNezMere",  "ImgBoucheMere", "ImgMentonMere",
                                            "ImgChxPere", "ImgYxPere",     "ImgNezPere",  "ImgBouchePere", "ImgMentonPere",
                                            "LblSexeMere", "LblSexePere",  "ChrX1",       "ChrX2",         "ChrX3",
                                            "ChrY",       "CmdRetour",     "Command2",    "CmdFin",        "CmdRecap",
                                            "CmdFratrie", "CmdEchiquier",  "CmdDefis"};

std::vector<QRect> neededOn(const FamilyFixture& f) {
    std::vector<const QWidget*> controls;
    for (const char* name : kNeededNames)
        controls.push_back(f.get(name));
    return shownRects(controls);
}

} // namespace

class TestCompanionPlace : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    // Frames included (a title bar of 30 where the size says 450 for a window of 420).
    void theRulePicksThePlaceThatHidesLeast_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<std::vector<QRect>>("taken");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("1920 x 1080: at the picture's right, at the top")
            << QSize(640, 450) << wide << 1.0 << std::vector<QRect>{} << QRect(808, 8, 640, 450);
        QTest::newRow("1366 x 768, a narrow window: at the picture's right")
            << QSize(520, 450) << QRect(0, 0, 1366, 768) << 1.0 << std::vector<QRect>{} << QRect(808, 8, 520, 450);
        // 566 pixels right of the picture: too few; bottom left, under the parents, is clear.
        QTest::newRow("1366 x 768: under the parents")
            << QSize(640, 450) << QRect(0, 0, 1366, 768) << 1.0 << std::vector<QRect>{} << QRect(8, 310, 640, 450);
        QTest::newRow("1024 x 768: under the parents")
            << QSize(640, 450) << QRect(0, 0, 1024, 768) << 1.0 << std::vector<QRect>{} << QRect(8, 310, 640, 450);
        // Every place hides something: bottom right hides the least, the bars' and the buttons'
        // lower halves (91 640 pixels; bottom left would hide 106 150 of the parents and bars).
        QTest::newRow("1920 x 1080 at 175 %: bottom right")
            << QSize(1120, 765) << wide << 1.75 << std::vector<QRect>{} << QRect(792, 307, 1120, 765);
        QTest::newRow("1920 x 1080: a second window below the first, not over it")
            << QSize(880, 590) << wide << 1.0 << std::vector<QRect>{QRect(808, 8, 640, 450)} << QRect(1032, 482, 880, 590);
        // No place hides nothing: top right hides 63 181 pixels of the father, the bars and the
        // buttons and 40 256 of the first window, the least of all; over the first, 288 000.
        QTest::newRow("1024 x 768: a second window shares what it hides")
            << QSize(640, 450) << QRect(0, 0, 1024, 768) << 1.0 << std::vector<QRect>{QRect(8, 310, 640, 450)}
            << QRect(376, 8, 640, 450);
        QTest::newRow("larger than the screen: the whole screen")
            << QSize(1200, 900) << QRect(0, 0, 1024, 768) << 1.0 << std::vector<QRect>{} << QRect(0, 0, 1024, 768);
    }
    void theRulePicksThePlaceThatHidesLeast() {
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(qreal, factor);
        QFETCH(std::vector<QRect>, taken);
        QFETCH(QRect, expected);
        const QRect content(QPoint(0, 0), QSize(Zoom::mapAt(kContent.width(), factor), Zoom::mapAt(kContent.height(), factor)));
        const QRect place = chooseCompanionPlace(window, available, content, familyNeeds(factor), taken);
        QCOMPARE(place, expected);
        QVERIFY(available.contains(place));
    }

    // The same on another screen: the rule works in global coordinates, from the screen's corner.
    void theRuleKeepsToItsScreen() {
        const QRect available(1920, 32, 1024, 736);
        const QRect content(1920, 32, 800, 569);
        std::vector<QRect> needed;
        for (const QRect& r : familyNeeds(1.0))
            needed.push_back(r.translated(content.topLeft()));
        const QRect place = chooseCompanionPlace(QSize(640, 420), available, content, needed, {});
        QVERIFY(available.contains(place));
        QCOMPARE(areaCovered(place, needed), 0);
    }

    // Only the controls on show count, where they are on the screen.
    void shownRectsAreGlobalAndSkipHiddenControls() {
        FamilyFixture f(1);
        QWidget* sexe = f.get("LblSexeMere");
        QWidget* hidden = f.get("LblGSMere");
        QVERIFY(!hidden->isVisible());
        const std::vector<QRect> rects = shownRects({sexe, hidden, nullptr});
        QCOMPARE(rects.size(), std::size_t(1));
        QCOMPARE(rects.front(), QRect(sexe->mapToGlobal(QPoint(0, 0)), sexe->size()));
    }

    // On the family screen of a 1024 x 768 screen, two companions in turn: each clear of the
    // parents and of the buttons where it can be, the second clear of the first, both on screen
    // and at the zoom.
    void companionsOpenClearOfTheParentsAndEachOther() {
        FamilyFixture f(1);
        const std::vector<QRect> needed = neededOn(f);
        const QRect free = f.window()->screen()->availableGeometry();

        QWidget first;
        placeCompanion(first, *f.window(), QSize(640, 420), needed);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QCOMPARE(first.size(), QSize(640, 420));
        QVERIFY(free.contains(first.frameGeometry()));
        QCOMPARE(areaCovered(first.frameGeometry(), needed), 0);

        QWidget second;
        placeCompanion(second, *f.window(), QSize(640, 420), needed);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QVERIFY(free.contains(second.frameGeometry()));
        const QRect firstPlace = first.frameGeometry();
        QVERIFY(areaCovered(second.frameGeometry(), {firstPlace}) < firstPlace.width() * firstPlace.height() / 4);
    }

    void companionsFollowTheZoom() {
        FamilyFixture f(1);
        Zoom::program().setPercent(125);
        QWidget w;
        placeCompanion(w, *f.window(), QSize(640, 420), neededOn(f));
        QCOMPARE(w.size(), QSize(800, 525));
        QVERIFY(f.window()->screen()->availableGeometry().contains(QRect(w.pos(), w.size())));
    }
};

int main(int argc, char** argv) {
    useOffscreenScreen(QSize(1024, 768));
    QApplication app(argc, argv);
    setUpApplication(app);
    TestCompanionPlace t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_companion_place.moc"
