// The picture caches live as long as the application object: it takes them with it, and an
// application made after it renders afresh and gets the same pixels.
#include "backdrop.h"
#include "pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace brassolie;

class TestPictureLifetime : public QObject {
    Q_OBJECT
private slots:
    // QTEST_APPLESS_MAIN makes no application, so each of the two rounds builds and destroys its
    // own; caches must be empty at the start, hold one picture and two backdrops after painting,
    // and be empty again once the application is destroyed.
    void cachesGoWithTheApplication() {
        // QApplication needs argc and argv to stay valid while it lives, so the name and array are
        // static.
        static char name[] = "test_picture_lifetime";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        QImage first;
        for (int round = 0; round < 2; ++round) {
            auto app = std::make_unique<QApplication>(argc, argv);
            QCOMPARE(Pictures::cachedCount(), 0);
            QCOMPARE(Backdrop::cachedCount(), 0);
            QImage shown(800, 600, QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&shown);
                Backdrop::of("fond-accueil", QSize(800, 600), 1.0).paint(p);
                Backdrop::of("fond-famille1", QSize(800, 600), 1.0).paint(p);
                p.drawPixmap(104, 384, Pictures::pixmap("icone-stop", QSize(32, 32), 1.0));
            }
            QCOMPARE(Pictures::cachedCount(), 1);
            QCOMPARE(Backdrop::cachedCount(), 2);
            // The second round, rendered after the first application emptied the caches, must
            // match the first pixel for pixel.
            if (round == 0)
                first = shown;
            else
                QCOMPARE(shown, first);
            // The caches are checked only after the application is destroyed.
            app.reset();
            QCOMPARE(Pictures::cachedCount(), 0);
            QCOMPARE(Backdrop::cachedCount(), 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestPictureLifetime)
#include "test_picture_lifetime.moc"
