// The built-in pictures: every background kept as ground plus tiles paints exactly the full
// rendering, at every ratio a screen may have, and renderings are cached.
#include "backdrop.h"
#include "pictures.h"

#include <QPainter>
#include <QTest>

using namespace brassolie;

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void backdropPaintsTheWholePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        for (const char* name : {"fond-accueil", "fond-famille1", "fond-famille2"})
            for (qreal ratio : {1.0, 2.0, 1.5})
                QTest::addRow("%s@%g", name, ratio) << name << ratio;
    }
    void backdropPaintsTheWholePicture() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const QSize size(800, 600);
        const std::string key = name.toStdString();
        const Backdrop& backdrop = Backdrop::of(key, size, ratio);
        QVERIFY(backdrop.tileCount() > 0);

        auto canvas = [&] {
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            return image;
        };
        QImage tiled = canvas();
        {
            QPainter p(&tiled);
            backdrop.paint(p);
        }
        QImage whole = canvas();
        {
            QPainter p(&whole);
            p.fillRect(QRect(QPoint(0, 0), size), backdrop.ground());
            p.drawPixmap(0, 0, Pictures::pixmap(key, size, ratio));
        }
        QCOMPARE(tiled, whole);
        // Rendered once: asking again gives the same object.
        QCOMPARE(&Backdrop::of(key, size, ratio), &backdrop);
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
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
