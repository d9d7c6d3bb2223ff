// Build-time tool: renders a background from its SVG exactly as the program would and writes
// it cut into tiles, to be compiled into the program so that its first screen needs no SVG.
//   prerender <output folder> <picture> <width> <height> <pixel ratio>...
// Writes <output folder>/<BackdropTiles::fileName> for every (whole) ratio.
#include "backdroptiles.h"
#include "svgpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// What went wrong, or nothing when every file is written.
QString writeTiles(const QStringList& args) {
    if (args.size() < 6)
        return QStringLiteral("usage: prerender <output folder> <picture> <width> <height> <pixel ratio>...");
    const QDir output(args.at(1));
    const std::string name = args.at(2).toStdString();
    const QSize size(args.at(3).toInt(), args.at(4).toInt());
    if (size.isEmpty())
        return QStringLiteral("not a size: %1 x %2").arg(args.at(3), args.at(4));
    if (!QFile::exists(brassolie::svgpicture::path(name)))
        return QStringLiteral("no picture %1").arg(args.at(2));
    if (!output.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot create %1").arg(output.path());

    for (const QString& arg : args.mid(5)) {
        const int ratio = arg.toInt();
        if (ratio < 1 || ratio > 4)
            return QStringLiteral("not a whole pixel ratio: %1").arg(arg);
        // The same rendering and the same tiles as Backdrop makes at run time.
        const auto tiles = brassolie::BackdropTiles::cut(brassolie::svgpicture::render(name, size * ratio), ratio);
        QFile file(output.filePath(brassolie::BackdropTiles::fileName(name, size, ratio)));
        if (!file.open(QIODevice::WriteOnly) || file.write(tiles.toBytes()) < 0 || !file.flush())
            return QStringLiteral("cannot write %1").arg(file.fileName());
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    // Rendering needs no display: the build may run where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QString error = writeTiles(QGuiApplication::arguments());
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "prerender: %s\n", qPrintable(error));
    return 1;
}
