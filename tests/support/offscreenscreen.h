// Gives Qt's offscreen platform a screen of the given size, for tests that depend on how much
// room the screen has. Call before the application object is made.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>

namespace brassolie::test {

inline void useOffscreenScreen(QSize size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
}

} // namespace brassolie::test
