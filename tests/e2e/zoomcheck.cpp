// Reads a screenshot and checks one button drawn at a zoom, to the pixel:
//   zoomcheck SHOT.png X Y W H [PICTURE ICON]
// X Y W H: the button's rectangle on the screenshot. Its outer frame line must be black all
// round and the ring just outside it not; with PICTURE, the icon of ICON x ICON pixels centred
// in it must be exactly that picture rendered from its SVG at that size (a scaled-up smaller
// rendering differs along every edge).
#include "pictures.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

int failures = 0;

void expect(bool ok, const char* what, int got, int of) {
    std::printf("%s %s: %d of %d\n", ok ? "ok  " : "FAIL", what, got, of);
    failures += ok ? 0 : 1;
}

// Counts the black pixels on the ring of a rectangle.
void countRing(const QImage& shot, const QRect& r, int& black, int& total) {
    black = total = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y : {r.top(), r.bottom()}) {
            ++total;
            black += (shot.pixel(x, y) & 0xFFFFFFu) == 0;
        }
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x : {r.left(), r.right()}) {
            ++total;
            black += (shot.pixel(x, y) & 0xFFFFFFu) == 0;
        }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6 && argc != 8) {
        std::fprintf(stderr, "usage: zoomcheck SHOT.png X Y W H [PICTURE ICON]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QRect button(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    int black = 0, total = 0;
    countRing(shot, button, black, total);
    expect(black == total, "frame pixels black", black, total);
    countRing(shot, button.adjusted(-1, -1, 1, 1), black, total);
    expect(black * 10 < total, "pixels just outside black", black, total);

    if (argc == 8) {
        const int size = atoi(argv[7]);
        const QImage icon = brassolie::Pictures::render(argv[6], QSize(size, size));
        const QPoint at = button.topLeft() + QPoint((button.width() - size) / 2, (button.height() - size) / 2);
        int opaque = 0, same = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    ++opaque;
                    same += (shot.pixel(at + QPoint(x, y)) & 0xFFFFFFu) == (icon.pixel(x, y) & 0xFFFFFFu);
                }
        expect(opaque > size * size / 4 && same == opaque, "icon pixels as rendered at that size", same, opaque);
    }
    return failures ? 1 : 0;
}
