// The screens' font comes with the program: on a computer that has no font of its own (the
// system's fonts hidden from fontconfig here, as Windows has no Liberation), every face the
// screens use is still Liberation Sans Narrow, not a wider look-alike.
#include "fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace brassolie;

class TestOwnFont : public QObject {
    Q_OBJECT
private slots:
    void everyFaceIsTheProgramsOwn_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << false << false;
        QTest::newRow("bold") << true << false;
        QTest::newRow("italic") << false << true;
        QTest::newRow("bold italic") << true << true;
    }
    void everyFaceIsTheProgramsOwn() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFontInfo info(uiFont(FontStyle{.points = 8.25, .bold = bold, .italic = italic}));
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        QCOMPARE(info.pixelSize(), 11);
    }
};

int main(int argc, char** argv) {
    // A font configuration that lists no folder: only the fonts the program brings are known.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><cachedir>%1</cachedir></fontconfig>")
                       .arg(folder.path())
                       .toUtf8()) < 0)
        return 1;
    file.close();
    qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
    QApplication app(argc, argv);
    TestOwnFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_own_font.moc"
