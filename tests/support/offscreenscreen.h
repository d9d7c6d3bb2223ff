// Gives Qt's offscreen platform a screen of the given size, for tests that depend on how much
// room the screen has. Call before the application object is made.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSize>
#include <QTemporaryDir>

namespace brassolie::test {

// Screens side by side from the left, the first one primary.
inline void useOffscreenScreens(const QList<QSize>& sizes) {
    // In the current folder, named relatively: the platform's arguments are separated by colons,
    // so a Windows path's drive letter (C:) would cut the file's name short.
    static QTemporaryDir dir(QStringLiteral("offscreen-screen-XXXXXX"));
    const QString path = QDir::current().relativeFilePath(dir.filePath(QStringLiteral("screen.json")));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QStringList screens;
    int left = 0;
    for (const QSize& size : sizes) {
        screens << QStringLiteral(R"({"name": "test%1", "x": %2, "y": 0, "width": %3, "height": %4,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(screens.size())
                       .arg(left)
                       .arg(size.width())
                       .arg(size.height());
        left += size.width();
    }
    file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(QStringLiteral(", "))).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
}

inline void useOffscreenScreen(QSize size) { useOffscreenScreens({size}); }

} // namespace brassolie::test
