// « Aide »: F1 opens it from every screen, one window at a time, and it closes cleanly.
#include "application.h"
#include "familytest.h"
#include "helpwindow.h"

using namespace brassolie;
using namespace brassolie::test;

namespace {

QList<HelpWindow*> helpWindows() {
    QList<HelpWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w))
            found << help;
    return found;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void f1OnEveryScreen_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("start screen") << ScreenId::Accueil;
        QTest::newRow("family 1") << ScreenId::Famille1;
        QTest::newRow("family 2") << ScreenId::Famille2;
    }
    void f1OnEveryScreen() {
        QFETCH(ScreenId, screen);
        ScreenRegistry screens;
        screens.show(screen);
        QWidget* window = screens.window(screen);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(helpWindows().isEmpty());

        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpWindows().size(), 1);
        HelpWindow* help = helpWindows().first();
        QVERIFY(help->isVisible());
        QCOMPARE(help->objectName(), QStringLiteral("FrmAide"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Aide"));

        // Again, from the screen or from the help itself: the same window.
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QTest::keyClick(help, Qt::Key_F1);
        QCOMPARE(helpWindows(), QList<HelpWindow*>{help});
        // The key went no further: the screen did not act on it.
        QCOMPARE(screens.openCount(), 1);

        QPointer<HelpWindow> closed = help;
        QTest::keyClick(help, Qt::Key_Escape);
        settle();
        QVERIFY(closed.isNull());
        // And opens again.
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpWindows().size(), 1);
        helpWindows().first()->close();
        settle();
        QVERIFY(helpWindows().isEmpty());
        screens.endProgram();
        settle();
    }

    // What the pupil reads: the game step by step, the words, the keys, and about the program.
    void content() {
        HelpWindow help;
        const QString text = help.plainText();
        for (const char* word : {"Comment jouer", "chromosome", "gène", "allèle", "dominant", "récessif",
                                 "codominant", "génotype", "phénotype", "F1", "Ctrl+P", "Ctrl++", "Ctrl+−", "Ctrl+0",
                                 "Tab", "Maj+Tab", "Espace", "Entrée", "Échap", "À propos",
                                 "La brassolie de l'hérédité", "version " BRASSOLIE_VERSION, "GPL-3.0-or-later",
                                 "Internet", "ne garde rien sur l'élève"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        // The example is the family's own: the mother of family 1 has Br and bl.
        QVERIFY(text.contains(QStringLiteral("génotype Br bl")));
        QVERIFY(text.contains(QStringLiteral("« cheveux bruns »")));
    }

    // The screens' ground colour and narrow font.
    void look() {
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QImage shot = help.grab().toImage();
        QCOMPARE(QColor(shot.pixel(3, 3)), QColor(0x99, 0xC2, 0xF6));
        QCOMPARE(QColor(shot.pixel(help.width() / 2, help.height() - 3)), QColor(0x99, 0xC2, 0xF6));
        auto* text = help.findChild<QWidget*>(QStringLiteral("TxtAide"));
        QVERIFY(text);
        QCOMPARE(text->font().family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(text->accessibleName(), QStringLiteral("Aide"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);
    TestHelp t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_help.moc"
