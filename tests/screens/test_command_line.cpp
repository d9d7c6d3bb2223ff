// The program's options: what each one gives, and what the program itself prints and returns
// when it stops without opening a window.
#include "commandline.h"

#include <QProcess>
#include <QTest>

using namespace brassolie;
using Action = CommandLine::Action;
// Registering Action as a metatype lets it serve as a QTest data column, which addColumn<Action>
// and QFETCH both require.
Q_DECLARE_METATYPE(brassolie::CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments, the expected action, the zoom percent and fit flag (compared
    // only when the action is Run), and a piece of text the message must contain.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QString>("message"); // a part of it
        QTest::newRow("none") << QStringList{} << Action::Run << 100 << false << "";
        QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << Action::Run << 150 << false << "";
        QTest::newRow("--zoom=300%") << QStringList{"--zoom=300%"} << Action::Run << 300 << false << "";
        QTest::newRow("--zoom 125") << QStringList{"--zoom", "125"} << Action::Run << 125 << false << "";
        QTest::newRow("--zoom=fit") << QStringList{"--zoom=fit"} << Action::Run << 100 << true << "";
        // A later --zoom replaces an earlier one completely: fit followed by 200 gives 200 with
        // fit cleared.
        QTest::newRow("the last zoom wins") << QStringList{"--zoom=fit", "--zoom=200"} << Action::Run << 200 << false << "";
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << 100 << false << "--zoom=fit";
        QTest::newRow("--help lists the seed") << QStringList{"--help"} << Action::Help << 100 << false << "--graine=N";
        // A help flag still wins after a valid zoom; the percent column is not compared here
        // because only Run rows check the zoom.
        QTest::newRow("-h after a zoom") << QStringList{"--zoom=125", "-h"} << Action::Help << 100 << false << "Options :";
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << 100 << false << "brassolie 1.";
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << 100 << false << "brassolie 1.";
        // 130 is a number but not one of the accepted steps listed in the bad-zoom row further
        // down, so it is rejected like a word would be.
        QTest::newRow("not a step") << QStringList{"--zoom=130"} << Action::Error << 100 << false << "zoom impossible « 130 »";
        QTest::newRow("not a number") << QStringList{"--zoom=grand"} << Action::Error << 100 << false << "« grand »";
        QTest::newRow("signed") << QStringList{"--zoom=+150"} << Action::Error << 100 << false << "« +150 »";
        QTest::newRow("empty") << QStringList{"--zoom="} << Action::Error << 100 << false << "--zoom attend une valeur";
        QTest::newRow("missing") << QStringList{"--zoom"} << Action::Error << 100 << false << "--zoom attend une valeur";
        QTest::newRow("unknown option") << QStringList{"--plein-ecran"} << Action::Error << 100 << false << "option inconnue « --plein-ecran »";
        // The first bad argument decides: the unknown --x comes before --help, so the result is
        // Error, not Help.
        QTest::newRow("error before help") << QStringList{"--x", "--help"} << Action::Error << 100 << false << "« --x »";
        QTest::newRow("an argument") << QStringList{"fichier.txt"} << Action::Error << 100 << false << "argument inattendu";
        // After "--", every argument counts as positional, so --help is reported as an unexpected
        // argument instead of showing help.
        QTest::newRow("after --") << QStringList{"--", "--help"} << Action::Error << 100 << false << "argument inattendu « --help »";
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(int, percent);
        QFETCH(bool, fit);
        QFETCH(QString, message);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        // Exit code 2 is expected exactly for Error and 0 for both Help and Version, so a stop
        // without a window is not counted as a failure.
        QCOMPARE(line.exitCode(), action == Action::Error ? 2 : 0);
        if (action == Action::Run) {
            QCOMPARE(line.zoomPercent, percent);
            QCOMPARE(line.zoomFit, fit);
        }
        // The actual message is printed on failure, which makes a wording change easy to see.
        QVERIFY2(line.message.contains(message), qPrintable(line.message));
        // An error is one line.
        if (action == Action::Error)
            QCOMPARE(line.message.count(QLatin1Char('\n')), 1);
    }

    // The seed a teacher gives the class: 0 to 2147483647, digits only; -1 for « none given ».
    void seed_data() {
        QTest::addColumn<QStringList>("arguments");
        // The column is qint64 so it can hold -1 for "no seed expected" next to values up to
        // 2147483647.
        QTest::addColumn<qint64>("seed");
        QTest::addColumn<QString>("error"); // a part of it
        QTest::newRow("none") << QStringList{} << qint64(-1) << "";
        QTest::newRow("--graine=42") << QStringList{"--graine=42"} << qint64(42) << "";
        QTest::newRow("--graine 0") << QStringList{"--graine", "0"} << qint64(0) << "";
        QTest::newRow("largest") << QStringList{"--graine=2147483647"} << qint64(2147483647) << "";
        QTest::newRow("with a zoom") << QStringList{"--zoom=150", "--graine=7"} << qint64(7) << "";
        // One above the largest accepted value must be refused, not wrapped or clamped.
        QTest::newRow("one too many") << QStringList{"--graine=2147483648"} << qint64(-1) << "graine impossible « 2147483648 » : choisir un nombre de 0 à 2147483647.";
        QTest::newRow("negative") << QStringList{"--graine=-1"} << qint64(-1) << "« -1 »";
        QTest::newRow("signed") << QStringList{"--graine=+5"} << qint64(-1) << "« +5 »";
        QTest::newRow("hexadecimal") << QStringList{"--graine=0x10"} << qint64(-1) << "« 0x10 »";
        QTest::newRow("a word") << QStringList{"--graine=classe"} << qint64(-1) << "« classe »";
        // This value is beyond even 64-bit range, yet it must give the same "graine impossible"
        // error and not an overflow of some other kind.
        QTest::newRow("huge") << QStringList{"--graine=99999999999999999999"} << qint64(-1) << "graine impossible";
        QTest::newRow("empty") << QStringList{"--graine="} << qint64(-1) << "--graine attend un nombre de 0 à 2147483647.";
        QTest::newRow("missing") << QStringList{"--graine"} << qint64(-1) << "--graine attend un nombre";
    }
    void seed() {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, seed);
        QFETCH(QString, error);
        const CommandLine line = parseCommandLine(arguments);
        // A non-empty error column means the row expects a refusal; the seed checks are skipped by
        // returning early.
        if (!error.isEmpty()) {
            QCOMPARE(line.action, Action::Error);
            QCOMPARE(line.exitCode(), 2);
            QVERIFY2(line.message.contains(error), qPrintable(line.message));
            QCOMPARE(line.message.count(QLatin1Char('\n')), 1);
            return;
        }
        QCOMPARE(line.action, Action::Run);
        // graine is optional: it is set only when the column's seed is 0 or more, and absent for
        // -1.
        QCOMPARE(line.graine.has_value(), seed >= 0);
        // The value is cast to qint64 because QCOMPARE needs both sides of the same type.
        if (seed >= 0)
            QCOMPARE(qint64(*line.graine), seed);
    }

    // The program itself, with no display at all: had it tried to open a window, Qt would abort.
    void programStopsBeforeAnyWindow_data() {
        // out is a prefix expected on standard output, err the whole expected standard error; an
        // empty err selects the output case.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Utilisation : brassolie" << "";
        // The version macro is joined to the literals at compile time, so the expected version
        // line is exact, newline included.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "brassolie " BRASSOLIE_VERSION "\n" << "";
        // Errors go only to standard error, prefixed by the program name and ending with one
        // newline, with exit code 2 and nothing on standard output.
        QTest::newRow("bad zoom") << QStringList{"--zoom=99"} << 2 << ""
                                  << "brassolie : zoom impossible « 99 » : choisir 100, 125, 150, 175, 200, 250, 300 ou fit.\n";
        QTest::newRow("bad seed") << QStringList{"--graine=abc"} << 2 << ""
                                  << "brassolie : graine impossible « abc » : choisir un nombre de 0 à 2147483647.\n";
        QTest::newRow("unknown option") << QStringList{"--verbose"} << 2 << ""
                                        << "brassolie : option inconnue « --verbose ». Voir « brassolie --help ».\n";
    }
    void programStopsBeforeAnyWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Forcing xcb while removing both display variables leaves nothing to connect to, so a run
        // that reaches window creation ends abnormally and fails the exit-status check below.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRASSOLIE_PROGRAM), arguments);
        // After 10 seconds the wait returns false, so a hung or unstartable program fails the test
        // here instead of blocking it.
        QVERIFY(program.waitForFinished(10000));
        // Windows ends a console's lines with CR LF: the words are what is compared.
        const QString gotOut = QString::fromUtf8(program.readAllStandardOutput()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString gotErr = QString::fromUtf8(program.readAllStandardError()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The exit status is checked before the code, because a crash's exit code means nothing;
        // the captured stderr explains the failure.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(gotErr));
        QCOMPARE(program.exitCode(), exitCode);
        if (err.isEmpty()) {
            // Help text is long, so only its start is compared, while standard error must stay
            // completely empty.
            QVERIFY2(gotOut.startsWith(out), qPrintable(gotOut));
            QCOMPARE(gotErr, QString());
        } else {
            QCOMPARE(gotErr, err);
            QCOMPARE(gotOut, QString());
        }
    }
};

int main(int argc, char** argv) {
    // A QCoreApplication is enough: this test creates no widget itself and only parses arguments
    // and runs the program as a child process.
    QCoreApplication app(argc, argv);
    TestCommandLine t;
    // qExec runs each private slot with its _data rows and takes QTest's own options from the
    // command line.
    return QTest::qExec(&t, argc, argv);
}

#include "test_command_line.moc"
