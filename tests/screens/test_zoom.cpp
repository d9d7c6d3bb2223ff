// The program-wide zoom on a screen large enough for every step: where each control stands,
// what its font and pictures become, what the keys do, and that a screen's state survives it.
#include "application.h"
#include "familytest.h"
#include "offscreenscreen.h"
#include "pictures.h"
#include "zoom.h"
#include "zoomedgeometry.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWheelEvent>

#include <cstddef>
#include <new>

using namespace brassolie;
using namespace brassolie::test;

namespace {

struct ControlState {
    QRect geometry;
    bool visible;
    bool enabled;
    QString text;
    bool operator==(const ControlState&) const = default;
};

// Everything a pupil's clicks change on a screen, control by control.
QMap<QString, ControlState> stateOf(const FamilyFixture& f) {
    QMap<QString, ControlState> state;
    for (QWidget* w : f.window()->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        state.insert(w->objectName(), {w->geometry(), w->isVisible(), w->isEnabled(), label ? label->text() : QString()});
    }
    return state;
}

// The opaque pixels of a button's icon are those of the icon rendered at the zoomed size.
void verifyIconSharp(QWidget* button, std::string_view picture, QSize icon) {
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage want = Pictures::pixmap(picture, icon, 1.0).toImage();
    const QPoint at((button->width() - icon.width()) / 2, (button->height() - icon.height()) / 2);
    int opaque = 0, same = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (qAlpha(want.pixel(x, y)) == 255) {
                ++opaque;
                same += shown.pixel(at + QPoint(x, y)) == (want.pixel(x, y) | 0xFF000000u);
            }
    QVERIFY(opaque > icon.width() * icon.height() / 4);
    QCOMPARE(same, opaque);
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    void controlsFollowTheStep_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRect>("consignes"); // LblConsignes, (496, 24, 281, 57) at 100 %
        QTest::addColumn<int>("fontPixels");  // its font, 11 px at 100 %
        QTest::addColumn<QRect>("stop");      // CmdFin, (752, 200, 33, 33) at 100 %
        QTest::addColumn<int>("icon");        // its icon, 32 px at 100 %
        QTest::newRow("100 %") << 100 << QRect(496, 24, 281, 57) << 11 << QRect(752, 200, 33, 33) << 32;
        QTest::newRow("125 %") << 125 << QRect(620, 30, 351, 71) << 14 << QRect(940, 250, 41, 41) << 40;
        QTest::newRow("150 %") << 150 << QRect(744, 36, 422, 86) << 17 << QRect(1128, 300, 50, 50) << 48;
        QTest::newRow("175 %") << 175 << QRect(868, 42, 492, 100) << 19 << QRect(1316, 350, 58, 58) << 56;
        QTest::newRow("200 %") << 200 << QRect(992, 48, 562, 114) << 22 << QRect(1504, 400, 66, 66) << 64;
        QTest::newRow("250 %") << 250 << QRect(1240, 60, 703, 143) << 28 << QRect(1880, 500, 83, 83) << 80;
        QTest::newRow("300 %") << 300 << QRect(1488, 72, 843, 171) << 33 << QRect(2256, 600, 99, 99) << 96;
    }
    void controlsFollowTheStep() {
        QFETCH(int, percent);
        QFETCH(QRect, consignes);
        QFETCH(int, fontPixels);
        QFETCH(QRect, stop);
        QFETCH(int, icon);
        FamilyFixture f(1);
        Zoom::program().setPercent(percent);
        QCOMPARE(Zoom::program().percent(), percent);
        QCOMPARE(f.get("LblConsignes")->geometry(), consignes);
        QCOMPARE(f.get("LblConsignes")->font().pixelSize(), fontPixels);
        QCOMPARE(f.get("CmdFin")->geometry(), stop);
        verifyIconSharp(f.get("CmdFin"), "icone-stop", QSize(icon, icon));
        // The background is rendered at the layout's zoomed size: ground colour up to its edge.
        const int edge = Zoom::program().map(800);
        const QImage window = f.window()->grab(QRect(edge - 2, 4, 4, 2)).toImage();
        QCOMPARE(window.pixelColor(1, 1), QColor(0x99C2F6));
        QCOMPARE(window.pixelColor(3, 1), f.window()->palette().color(QPalette::Window));
    }

    // Clicks at the zoomed places make the child; going through every step and back to 100 %
    // leaves every control exactly as it was, and the zoom keeps the recap panel's heights.
    void stateIsKeptAcrossZoomChanges() {
        FamilyFixture f(2);
        f.sex("ChrX1", "ChrX3");
        f.pick(Caractere::Cheveux, "AllBr", "AllChxBl3"); // rx from the mother, Br from the father
        f.clickOn(brassolie::familleNumero(2).genotype(Parent::Mere, Caractere::Yeux).acces); // a pair left open
        f.clickOn("CmdRecap");
        f.clickOn("CmdVoir");
        const auto before = stateOf(f);
        QVERIFY(f.shown("PctFille"));

        Zoom& zoom = Zoom::program();
        zoom.setPercent(175);
        QWidget* panel = f.get(kRecapPanel);
        QCOMPARE(panel->height(), 525); // 300 px
        const Cell cell = childCell(Caractere::Cheveux, Parent::Pere);
        QCOMPARE(f.get("AlChxBl3")->pos(), QPoint(zoom.map(cell.x), zoom.map(cell.y)));
        f.clickOn("CmdCacher");
        QCOMPARE(panel->height(), 1400); // 800 px
        f.clickOn("CmdVoir");

        for (int step : Zoom::kSteps) {
            zoom.setPercent(step);
            QCOMPARE(zoom.percent(), step);
        }
        zoom.reset();
        const auto after = stateOf(f);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(f.count(Compteur::NbChxRx), 1);

        // The pupil goes on at another zoom: the eyes are decided.
        zoom.setPercent(150);
        f.clickOn("Command1");
        f.pick(Caractere::Yeux, "AllYxBl1", "AllYxBl4");
        QCOMPARE(f.window()->enfant().phenotype(Caractere::Yeux), std::optional(PhenotypeId::YeuxBleus));
    }

    void keysZoomEveryWindow_data() {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<int>("percent");
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        QTest::newRow("Ctrl++ typed with Shift") << QList<Key>{{Qt::Key_Plus, ctrl | shift}} << 125;
        QTest::newRow("Ctrl+=") << QList<Key>{{Qt::Key_Equal, ctrl}} << 125;
        QTest::newRow("Ctrl++ on the keypad") << QList<Key>{{Qt::Key_Plus, ctrl | Qt::KeypadModifier}} << 125;
        QTest::newRow("in, in, out") << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_Plus, ctrl}, {Qt::Key_Minus, ctrl}} << 125;
        QTest::newRow("Ctrl+0 back to 100 %") << QList<Key>{{Qt::Key_Plus, ctrl}, {Qt::Key_Plus, ctrl}, {Qt::Key_0, ctrl}} << 100;
        QTest::newRow("Ctrl+- at 100 %") << QList<Key>{{Qt::Key_Minus, ctrl}} << 100;
        QTest::newRow("past the largest step")
            << QList<Key>(8, {Qt::Key_Plus, ctrl}) << 300;
        QTest::newRow("+ alone") << QList<Key>{{Qt::Key_Plus, Qt::NoModifier}} << 100;
        QTest::newRow("Ctrl+Alt++") << QList<Key>{{Qt::Key_Plus, ctrl | Qt::AltModifier}} << 100;
    }
    void keysZoomEveryWindow() {
        QFETCH(QList<Key>, keys);
        QFETCH(int, percent);
        FamilyFixture f(1);
        // A window the screens know nothing of, following the zoom as every window of the program.
        QWidget other;
        auto* child = new QWidget(&other);
        zoomed::setGeometry(child, QRect(10, 20, 30, 40));
        zoomed::follow(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        for (QWidget* target : {static_cast<QWidget*>(f.get("LblConsignes")), &other}) {
            Zoom::program().reset();
            for (const Key& k : keys)
                QTest::keyClick(target, Qt::Key(k.key), k.modifiers);
            QCOMPARE(Zoom::program().percent(), percent);
            QCOMPARE(child->geometry(), Zoom::program().map(QRect(10, 20, 30, 40)));
        }
    }

    // What a control was given at 100 % goes with it: a control built later at the same address
    // keeps its own place, and those still there keep theirs however many come and go.
    void aGoneControlLeavesNothingBehind() {
        QWidget window;
        auto* kept = new QWidget(&window);
        zoomed::setGeometry(kept, QRect(5, 6, 7, 8));
        zoomed::follow(&window);
        // One place in memory for every control, built and destroyed in turn: the allocator
        // would reuse addresses only now and then (and never under AddressSanitizer).
        alignas(QWidget) std::byte place[sizeof(QWidget)];
        QPointer<QWidget> live;
        const auto endLive = qScopeGuard([&live] {
            if (live)
                live->~QWidget(); // before the window would delete it
        });
        for (int i = 0; i < 5000; ++i) {
            live = new (place) QWidget(&window);
            zoomed::setGeometry(live, QRect(1, 2, 3, 4));
            live->~QWidget();
            live = new (place) QWidget(&window);
            live->setGeometry(20, 30, 40, 50); // placed by hand, not by the zoom
            QCOMPARE(zoomed::geometry(live), QRect(20, 30, 40, 50));
            if (i + 1 < 5000)
                live->~QWidget();
        }
        Zoom::program().setPercent(200);
        QCOMPARE(kept->geometry(), QRect(10, 12, 14, 16));
        QCOMPARE(live->geometry(), QRect(20, 30, 40, 50));
    }

    void controlWheelZooms() {
        FamilyFixture f(1);
        QWidget* window = f.window();
        auto wheel = [window](int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at(400, 300);
            QWheelEvent e(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->windowHandle(), &e);
        };
        wheel(120, Qt::ControlModifier);
        QCOMPARE(Zoom::program().percent(), 125);
        wheel(60, Qt::ControlModifier); // half a notch of a fine wheel: not yet
        QCOMPARE(Zoom::program().percent(), 125);
        wheel(60, Qt::ControlModifier);
        QCOMPARE(Zoom::program().percent(), 150);
        wheel(-240, Qt::ControlModifier);
        QCOMPARE(Zoom::program().percent(), 100);
        wheel(120, Qt::NoModifier);
        QCOMPARE(Zoom::program().percent(), 100);
    }
};

int main(int argc, char** argv) {
    useOffscreenScreen(QSize(3840, 2160));
    QApplication app(argc, argv);
    setUpApplication(app);
    TestZoom t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_zoom.moc"
