// Build-time tool: renders the pictures the first screen needs exactly as the program would,
// to be compiled into the program so that its first screen renders no SVG.
//   prerender backdrop <output folder> <picture> <width> <height> <pixel ratio>...
//     the picture cut into tiles, one <BackdropTiles::fileName> for every (whole) ratio
//   prerender icon <output folder> <picture> <side>...
//     the picture through Qt's SVG icon engine, one <windowIconFileName> for every side
#include "backdroptiles.h"
#include "svgpicture.h"
#include "windowicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

namespace {

using namespace brassolie;

QString write(const QDir& output, const QString& name, const QByteArray& bytes) {
    QFile file(output.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.flush())
        return QStringLiteral("cannot write %1").arg(file.fileName());
    return {};
}

QString writeBackdrop(const QDir& output, const std::string& name, const QStringList& args) {
    if (args.size() < 3)
        return QStringLiteral("a backdrop needs a width, a height and pixel ratios");
    const QSize size(args.at(0).toInt(), args.at(1).toInt());
    if (size.isEmpty())
        return QStringLiteral("not a size: %1 x %2").arg(args.at(0), args.at(1));
    for (const QString& arg : args.mid(2)) {
        const int ratio = arg.toInt();
        if (ratio < 1 || ratio > 4)
            return QStringLiteral("not a whole pixel ratio: %1").arg(arg);
        // The same rendering and the same tiles as Backdrop makes at run time.
        const auto tiles = BackdropTiles::cut(svgpicture::render(name, size * ratio), ratio);
        if (QString error = write(output, BackdropTiles::fileName(name, size, ratio), tiles.toBytes()); !error.isEmpty())
            return error;
    }
    return {};
}

QString writeIcon(const QDir& output, const std::string& name, const QStringList& args) {
    const QIcon icon(svgpicture::path(name));
    for (const QString& arg : args) {
        const int side = arg.toInt();
        if (side < 1 || side > 1024)
            return QStringLiteral("not an icon size: %1").arg(arg);
        // What the window system gets from the icon at that size.
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.size() != QSize(side, side))
            return QStringLiteral("the icon engine gave %1 x %2 for %3").arg(image.width()).arg(image.height()).arg(side);
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), qsizetype(side) * side * 4);
        if (QString error = write(output, windowIconFileName(name, side), bytes); !error.isEmpty())
            return error;
    }
    return {};
}

// What went wrong, or nothing when every file is written.
QString prerender(const QStringList& args) {
    if (args.size() < 5 || (args.at(1) != QLatin1String("backdrop") && args.at(1) != QLatin1String("icon")))
        return QStringLiteral("usage: prerender backdrop|icon <output folder> <picture> <sizes>...");
    const QDir output(args.at(2));
    const std::string name = args.at(3).toStdString();
    if (!QFile::exists(svgpicture::path(name)))
        return QStringLiteral("no picture %1").arg(args.at(3));
    if (!output.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot create %1").arg(output.path());
    return args.at(1) == QLatin1String("backdrop") ? writeBackdrop(output, name, args.mid(4))
                                                   : writeIcon(output, name, args.mid(4));
}

} // namespace

int main(int argc, char* argv[]) {
    // Rendering needs no display: the build may run where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QString error = prerender(QGuiApplication::arguments());
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "prerender: %s\n", qPrintable(error));
    return 1;
}
