/*
 * Builds the window icon around an icon engine that answers some pixmap requests from ready-made
 * pixmaps in the resources and hands everything else to a QIcon made from the SVG. windowIcon()
 * loads whichever of the 16, 32, 64 and 128 pixel squares exist with the expected byte size, and
 * passes them with the SVG icon to that engine.
 */
#include "windowicon.h"

#include "svgpicture.h"

#include <QIconEngine>
#include <QPixmap>
#include <QResource>

namespace brassolie {

namespace {

const QString kFolder = QStringLiteral(":/prerendered/icon/");

class ReadyMadeIconEngine final : public QIconEngine {
public:
    ReadyMadeIconEngine(QIcon svg, QList<QPixmap> ready) : svg_(std::move(svg)), ready_(std::move(ready)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Only the normal, off state at an exact size is served from the ready-made list; any
        // other request is rendered from the SVG at ratio 1.
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const QPixmap& pixmap : ready_)
                if (pixmap.size() == size)
                    return pixmap;
        return svg_.pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        svg_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return svg_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return svg_.availableSizes(mode, state);
    }
    bool isNull() override { return svg_.isNull(); }
    // A clone holds copies of the SVG icon and of the pixmap list.
    QIconEngine* clone() const override { return new ReadyMadeIconEngine(*this); }

private:
    QIcon svg_;
    QList<QPixmap> ready_;
};

} // namespace

QString windowIconFileName(std::string_view name, int side) {
    // Side 32 gives name-32.argb.
    return QStringLiteral("%1-%2.argb").arg(QString::fromUtf8(name.data(), qsizetype(name.size()))).arg(side);
}

QIcon windowIcon(std::string_view picture) {
    QList<QPixmap> ready;
    for (const int side : {16, 32, 64, 128}) {
        const QResource made(kFolder + windowIconFileName(picture, side));
        // A missing resource, or one whose size is not side * side * 4 bytes, is skipped and
        // leaves that size to the SVG.
        if (!made.isValid() || made.size() != qint64(side) * side * 4)
            continue;
        // The bytes are read as premultiplied ARGB rows of side * 4 bytes each, the layout the
        // size check above requires.
        const QImage image(made.data(), side, side, qsizetype(side) * 4, QImage::Format_ARGB32_Premultiplied);
        ready.push_back(QPixmap::fromImage(image));
    }
    return QIcon(new ReadyMadeIconEngine(QIcon(svgpicture::path(picture)), std::move(ready)));
}

} // namespace brassolie
