// Reading back a PDF the program printed, with poppler's command-line tools.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace brassolie::test {

// Runs a poppler tool; its standard output, or a failure with what it said.
inline QByteArray poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// The page's text, one blank between words.
inline QString pdfText(const QString& pdf) {
    return QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).simplified();
}

} // namespace brassolie::test
