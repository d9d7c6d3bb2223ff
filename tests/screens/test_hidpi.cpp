// At a scale factor of 2 every picture is rendered at twice the pixels, not stretched.
#include "application.h"
#include "familytest.h"
#include "pictures.h"

using namespace brassolie;
using namespace brassolie::test;

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    // The grabbed face is compared with the drawing rendered directly at twice its size, on every
    // third pixel where that drawing is fully opaque; a stretched low-resolution picture would
    // differ somewhere.
    void picturesAreRenderedAtTheScreensRatio() {
        FamilyFixture f(2);
        QCOMPARE(f.window()->devicePixelRatioF(), 2.0);
        f.sex("ChrX1", "ChrY");
        f.pick(Caractere::Cheveux, "AllBr", "AllChxBl3");
        auto* face = f.get<PictureBox>(kFaceGarcon);
        const QPixmap shown = face->grab();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), face->size() * 2);
        // Exactly the drawing rendered at 380 x 532 pixels: nothing was scaled up.
        const QPixmap rendered = Pictures::pixmap(face->picture(), face->size(), 2.0);
        QCOMPARE(rendered.size(), face->size() * 2);
        const QImage got = shown.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage want = rendered.toImage().convertToFormat(QImage::Format_RGB32);
        // Alpha is read from the unconverted image because RGB32 drops transparency; translucent
        // edges are skipped since they blend with whatever lies behind the box.
        const QImage alpha = rendered.toImage();
        int same = 0, opaque = 0;
        for (int y = 0; y < want.height(); y += 3)
            for (int x = 0; x < want.width(); x += 3)
                if (qAlpha(alpha.pixel(x, y)) == 255) {
                    ++opaque;
                    same += got.pixel(x, y) == want.pixel(x, y);
                }
        // More than 1000 opaque samples keeps the check from passing on an empty or transparent
        // picture.
        QVERIFY(opaque > 1000);
        QCOMPARE(same, opaque);
    }

    void layoutKeepsItsProportions() {
        FamilyFixture f(1);
        // Widget geometry is in logical pixels, so these numbers do not double with the scale
        // factor.
        QCOMPARE(f.get("LblConsignes")->geometry(), QRect(496, 24, 281, 57));
        const QPixmap button = f.get("CmdFin")->grab();
        QCOMPARE(button.size(), QSize(66, 66));
    }
};

int main(int argc, char** argv) {
    // Qt reads this before QApplication is built, so every window here runs at ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    setUpApplication(app);
    TestHiDpi t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_hidpi.moc"
