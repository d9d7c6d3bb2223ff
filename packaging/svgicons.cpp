// Renders the program's SVG emblem as the PNG sizes of the hicolor icon theme, or as a Windows
// icon file holding every size.
//   svgicons <emblem.svg> <output folder> <icon name> <size>...
//   svgicons --ico <emblem.svg> <file.ico> <size>...
// The first writes <output folder>/hicolor/<size>x<size>/apps/<icon name>.png for every size.
#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "svgicons: %s\n", qPrintable(message));
    return 1;
}

QImage render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An .ico file whose images are PNG, as Windows reads them since Vista: a 6-byte header, a
// 16-byte entry per image, then the images.
QByteArray icoFile(const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs << buffer.data();
    }
    QByteArray out;
    putLittleEndian(out, 0, 2);
    putLittleEndian(out, 1, 2); // an icon
    putLittleEndian(out, quint32(images.size()), 2);
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        putLittleEndian(out, side >= 256 ? 0 : quint32(side), 1); // 0 means 256
        putLittleEndian(out, side >= 256 ? 0 : quint32(side), 1);
        putLittleEndian(out, 0, 2); // no palette
        putLittleEndian(out, 1, 2); // planes
        putLittleEndian(out, 32, 2); // bits per pixel
        putLittleEndian(out, quint32(pngs[i].size()), 4);
        putLittleEndian(out, offset, 4);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out += png;
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    // Rendering needs no display: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    const bool ico = args.size() > 1 && args.at(1) == QStringLiteral("--ico");
    if (ico)
        args.removeAt(1);
    if (args.size() < (ico ? 4 : 5))
        return fail(QStringLiteral("usage: svgicons <emblem.svg> <output folder> <icon name> <size>...\n"
                                   "       svgicons --ico <emblem.svg> <file.ico> <size>..."));

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    const QDir output(args.at(2));
    const QString name = ico ? QString() : args.at(3);
    QList<QImage> images;
    for (qsizetype i = ico ? 3 : 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size <= 0 || size > (ico ? 256 : 4096))
            return fail(QStringLiteral("not a size: %1").arg(args.at(i)));

        const QImage image = render(renderer, size);
        if (ico) {
            images << image;
            continue;
        }
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!output.mkpath(folder))
            return fail(QStringLiteral("cannot create %1").arg(output.filePath(folder)));
        const QString file = output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    if (ico) {
        QSaveFile file(args.at(2));
        if (!file.open(QIODevice::WriteOnly) || file.write(icoFile(images)) < 0 || !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    }
    return 0;
}
