// The child's portrait painted away from its screen matches, pixel for pixel, what the family
// screen shows of the same child, whichever alleles the pupil picked.
#include "application.h"
#include "childportrait.h"
#include "familytest.h"

#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

using namespace brassolie;
using namespace brassolie::test;

namespace {

// How many pixels differ by more than a rounding: each picture is composed on its own layer
// on the screen and straight onto the target here, which moves a few edge pixels of parts
// that overlap. A missing, misplaced or wrong part moves hundreds.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            n += std::max({std::abs(ca.red() - cb.red()), std::abs(ca.green() - cb.green()),
                           std::abs(ca.blue() - cb.blue())}) > 16;
        }
    return n;
}

} // namespace

class TestChildPortrait : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheScreen_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<unsigned>("sides");
        for (int n : kFamilles)
            for (unsigned sides : {0x0000u, 0xFFFFu, 0xA5A5u, 0x5A5Au, 0x3C3Cu, 0xC3C3u})
                QTest::addRow("family %d, sides %04x", n, sides) << n << sides;
    }
    void sameAsTheScreen() {
        QFETCH(int, famille);
        QFETCH(unsigned, sides);
        FamilyFixture f(famille);
        f.playWholeChild(sides);
        const Enfant& enfant = f.window()->enfant();
        const QRect face = childFaceRect(brassolie::familleNumero(famille), enfant);
        QVERIFY(!face.isEmpty());
        QCOMPARE(face, f.get(enfant.fille() ? kFaceFille : kFaceGarcon)->geometry());

        const QImage screen = f.window()->grab(face).toImage().convertToFormat(QImage::Format_RGB32);
        // The same place with every picture hidden, then the portrait painted over it.
        QList<QWidget*> hidden;
        for (const ControlRecord& r : familyLayout(familleNumero(famille)).controls)
            if (r.kind == ControlKind::Picture && r.container.empty() && f.shown(r.name)) {
                hidden << f.get(r.name);
                hidden.back()->hide();
            }
        QImage painted = f.window()->grab(face).toImage().convertToFormat(QImage::Format_RGB32);
        for (QWidget* w : hidden)
            w->show();
        {
            QPainter p(&painted);
            paintChildPortrait(p, QRectF(QPointF(0, 0), QSizeF(face.size())), brassolie::familleNumero(famille), enfant);
        }
        const int differing = differingPixels(screen, painted);
        QVERIFY2(differing * 500 < face.width() * face.height(),
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    // On a PDF painter the portrait stays vector: no picture is turned into an image.
    void vectorOnPdf() {
        FamilyFixture f(1);
        f.playWholeChild(0x5A5Au);
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter p(&writer);
            paintChildPortrait(p, QRectF(0, 0, 2000, 2000), familleNumero(1), f.window()->enfant());
        }
        QVERIFY(pdf.size() > 1000);
        QVERIFY(!QString::fromLatin1(pdf).contains(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    }

    void nothingBeforeTheSex() {
        const Enfant none;
        QVERIFY(childPortraitSize(familleNumero(2), none).isEmpty());
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            paintChildPortrait(p, QRectF(0, 0, 50, 50), familleNumero(2), none);
        }
        QCOMPARE(image.pixelColor(25, 25), QColor(Qt::white));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestChildPortrait t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_child_portrait.moc"
