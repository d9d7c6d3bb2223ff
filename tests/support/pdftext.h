// Reading back a PDF the program printed, with poppler's command-line tools.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>
#endif

namespace brassolie::test {

#ifdef Q_OS_WIN
// Cross-built for Windows, the tests run under Wine, and poppler's tools are the Linux ones:
// they are started through Wine's « start /unix », with the Windows paths given to them turned
// into Linux paths by Wine's own call for it.
inline QString unixPath(const QString& arg) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    static const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix || arg.size() < 3 || arg.at(1) != QLatin1Char(':'))
        return arg;
    char* path = toUnix(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(arg).utf16()));
    if (!path)
        return arg;
    const QString found = QString::fromLocal8Bit(path);
    HeapFree(GetProcessHeap(), 0, path);
    return found;
}
#endif

// Runs a poppler tool; its standard output, or a failure with what it said.
inline QByteArray poppler(const QString& tool, const QStringList& args) {
#ifdef Q_OS_WIN
    // A Linux program started by Wine writes to Wine's own output, not to the pipe: a shell
    // writes it to a file, renamed when whole, and « start » may return before that.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QStringList unixArgs{QStringLiteral("/unix"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                         QStringLiteral(R"(out=$1; shift; "$@" > "$out.part" 2>/dev/null; mv "$out.part" "$out")"),
                         QStringLiteral("sh"), unixPath(out), QStringLiteral("/usr/bin/") + tool};
    for (const QString& arg : args)
        unixArgs << unixPath(arg);
    QProcess::execute(QStringLiteral("start.exe"), unixArgs);
    QFile file(out);
    QDeadlineTimer deadline(20000);
    while (!file.exists() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("%s failed: no output", qPrintable(tool));
    return file.readAll();
#else
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
#endif
}

// The page's text, one blank between words.
inline QString pdfText(const QString& pdf) {
    return QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).simplified();
}

} // namespace brassolie::test
