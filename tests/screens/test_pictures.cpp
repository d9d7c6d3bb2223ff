// The built-in pictures: every background kept as ground plus tiles paints exactly the full
// rendering, at every ratio a screen may have, whether the build made it or the program did;
// renderings are cached, and a background in hand stays whole whatever the cache does.
#include "backdrop.h"
#include "pictures.h"
#include "windowicon.h"

#include <QPainter>
#include <QResource>
#include <QTest>

using namespace brassolie;

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void backdropPaintsTheWholePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("madeByTheBuild");
        for (const char* name : {"fond-accueil", "fond-famille1", "fond-famille2"})
            for (qreal ratio : {1.0, 2.0, 1.5})
                QTest::addRow("%s@%g", name, ratio)
                    << name << ratio << (ratio != 1.5);
    }
    // Where the build made the tiles, this compares them with the SVG rendered now.
    void backdropPaintsTheWholePicture() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(bool, madeByTheBuild);
        const QSize size(800, 600);
        const std::string key = name.toStdString();
        QCOMPARE(Backdrop::isPrerendered(key, size, ratio), madeByTheBuild);
        const Backdrop backdrop = Backdrop::of(key, size, ratio);
        QVERIFY(backdrop.tileCount() > 0);

        QImage whole = canvas(size, ratio);
        {
            QPainter p(&whole);
            p.fillRect(QRect(QPoint(0, 0), size), backdrop.ground());
            p.drawPixmap(0, 0, Pictures::pixmap(key, size, ratio));
        }
        QCOMPARE(painted(backdrop, size, ratio), whole);
        // Made once: asking again adds nothing to the cache.
        const int cached = Backdrop::cachedCount();
        QCOMPARE(painted(Backdrop::of(key, size, ratio), size, ratio), whole);
        QCOMPARE(Backdrop::cachedCount(), cached);
    }

    void backdropInHandOutlivesTheCacheGrowing() {
        const QSize size(800, 600);
        const Backdrop held = Backdrop::of("fond-famille1", size, 1.0);
        const QImage before = painted(held, size, 1.0);
        const int cached = Backdrop::cachedCount();
        for (int width = 8; width < 72; ++width)
            Backdrop::of("fond-famille2", QSize(width, 6), 1.0);
        QCOMPARE(Backdrop::cachedCount(), cached + 64);
        QCOMPARE(painted(held, size, 1.0), before);
    }

    void picturesAreCached() {
        const int before = Pictures::cachedCount();
        const QPixmap a = Pictures::pixmap("fille", QSize(232, 266), 1.0);
        const QPixmap b = Pictures::pixmap("fille", QSize(232, 266), 1.0);
        QCOMPARE(Pictures::cachedCount(), before + 1);
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QVERIFY(!Pictures::pixmap("fille", QSize(232, 266), 2.0).isNull());
        QCOMPARE(Pictures::cachedCount(), before + 2);
    }

    // The sizes an X window is given come from the build, any other from the SVG; the window
    // system gets the same pixels either way as from the SVG icon engine alone.
    void windowIconIsTheSvgIcon_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("madeByTheBuild");
        for (int side : {16, 32, 64, 128})
            QTest::addRow("%d", side) << side << 1.0 << true;
        QTest::addRow("48") << 48 << 1.0 << false;
        QTest::addRow("32@2") << 32 << 2.0 << true; // the 64 pixels made by the build
    }
    void windowIconIsTheSvgIcon() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(bool, madeByTheBuild);
        QCOMPARE(QResource(QStringLiteral(":/prerendered/icon/") + windowIconFileName("brassolie", side)).isValid(),
                 madeByTheBuild);
        const QSize size(side, side);
        const QPixmap got = windowIcon("brassolie").pixmap(size, ratio);
        const QPixmap want = QIcon(Pictures::path("brassolie")).pixmap(size, ratio);
        QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
        QCOMPARE(got.toImage(), want.toImage());
        QVERIFY(!windowIcon("brassolie").isNull());
        QCOMPARE(windowIcon("brassolie").availableSizes(), QIcon(Pictures::path("brassolie")).availableSizes());
    }

private:
    static QImage canvas(QSize size, qreal ratio) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        return image;
    }
    static QImage painted(const Backdrop& backdrop, QSize size, qreal ratio) {
        QImage image = canvas(size, ratio);
        QPainter p(&image);
        backdrop.paint(p);
        return image;
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
