// The pupil's work saved and opened in the program: the file holds what the screens show, opening
// replaces the whole work, a bad file or a failed save changes nothing, and leaving asks only
// when something new would be lost.
#include "chances.h"
#include "commandline.h"
#include "defiswindow.h"
#include "familytest.h"
#include "worktest.h"
#include "fichierdetravail.h"
#include "screenregistry.h"
#include "treestore.h"
#include "workfile.h"
#include "workkeys.h"
#include "worksnapshot.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRadioButton>
#include <QMenu>
#include <QSettings>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brassolie;
using brassolie::test::FakeDialogs;
using brassolie::test::bytesOf;
using brassolie::test::fileBytes;
using brassolie::test::makeTree;
using brassolie::test::makeWork;
using brassolie::test::part;
using brassolie::test::FamilyFixture;

namespace {


// A click on a button of a window once it can act.
void press(const QWidget* window, const char* name) {
    auto* button = part<QAbstractButton>(window, name);
    QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The right answer to the tree défi shown (« can't tell » has a button of its own).
void answerRightly(const DefisWindow* defis) {
    const DefiDeLArbre& defi = *defis->serieDeLArbre().defi();
    const bool cannotTell = defi.sorte != SorteDeDefiDeLArbre::QuellePart && defi.bonneReponse + 1 == defi.choix.size();
    press(defis, cannotTell ? "CmdOnNeSaitPas" : qPrintable(QStringLiteral("CmdPart%1").arg(defi.bonneReponse + 1)));
}

QString scoreOf(const DefisWindow* defis) { return part<QLabel>(defis, "LblScore")->text(); }

} // namespace

class TestSaveOpen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // As the program names itself: without an organisation, Windows keeps no settings at all.
        QCoreApplication::setOrganizationName(QStringLiteral("brassolie-tests"));
    }
    void leavingAsksOnlyForNewWork();
    void openingReplacesTheWork();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void readOnlyFolder();
    void controlSSavesFromAnyWindow();
    void windowInFrontWhenAsked_data();
    void windowInFrontWhenAsked();
    void fileOnTheCommandLine_data();
    void fileOnTheCommandLine();
    void recentFiles();
    void titlesNameTheFile();
    void startScreenButtons();
    void treeDefisGoOnAfterOpening();
    void exerciseForTheClass();
};

// Nothing done, or nothing since the save: STOP ends at once. A change asks, and « Annuler »
// keeps every window open.
void TestSaveOpen::leavingAsksOnlyForNewWork() {
    QTemporaryDir dir;
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    QVERIFY(!work.hasNewWork());
    QVERIFY(work.mayLeave());
    QCOMPARE(fake.asked, 0);

    f.playWholeChild(0);
    QVERIFY(work.hasNewWork());
    fake.path = dir.filePath(QStringLiteral("travail")); // the extension is added
    QVERIFY(work.save());
    QCOMPARE(work.path(), dir.filePath(QStringLiteral("travail.brassolie")));
    QVERIFY(work.mayLeave());
    QCOMPARE(fake.asked, 0);

    f.screens().siblings(1).addByChance(1);
    f.screens().setLeaveCheck([&work] { return work.mayLeave(); });
    f.clickOn("CmdFin");
    QCOMPARE(fake.asked, 1);
    QVERIFY(f.window() && f.window()->isVisible());

    // « Enregistrer » saves to the same file, then leaves.
    fake.answer = LeaveAnswer::Save;
    QVERIFY(work.mayLeave());
    QCOMPARE(fileBytes(work.path()), QByteArray::fromStdString(ecrireTravail(captureWork(f.screens()))));
    f.screens().setLeaveCheck({});
}

// Opening gives back the tree, the siblings, the child half made on its screen, and the défis;
// saving it again gives the same bytes.
void TestSaveOpen::openingReplacesTheWork() {
    QTemporaryDir dir;
    FakeDialogs fake;
    fake.path = dir.filePath(QStringLiteral("a.brassolie"));
    std::string saved;
    Enfant halfMade;
    {
        FamilyFixture f(1);
        makeWork(f);
        WorkFile work(f.screens(), fake.dialogs());
        QVERIFY(work.saveAs());
        saved = bytesOf(f.screens());
        halfMade = f.window()->enfant();
    }
    FamilyFixture f(2);
    f.playWholeChild(0);
    WorkFile work(f.screens(), fake.dialogs());
    // The child just made is given up for the work opened.
    fake.answer = LeaveAnswer::DontSave;
    QVERIFY(work.open());
    QVERIFY(fake.told.isEmpty());
    QCOMPARE(bytesOf(f.screens()), saved);
    QVERIFY(!work.hasNewWork());
    QVERIFY(!f.screens().window(ScreenId::Famille2) && !f.screens().window(ScreenId::Accueil));
    auto* screen = static_cast<FamilyScreen*>(f.screens().window(ScreenId::Famille1));
    QVERIFY(screen);
    QCOMPARE(screen->enfant().phenotype(Caractere::Sexe), halfMade.phenotype(Caractere::Sexe));
    QVERIFY(f.screens().couple(1).defis().etat());

    const QString again = dir.filePath(QStringLiteral("b.brassolie"));
    QVERIFY(work.saveTo(again));
    QCOMPARE(fileBytes(again), fileBytes(fake.path));
}

void TestSaveOpen::badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // when larger than the content: a sparse file
    QTest::addColumn<QString>("sentence");
    const auto s = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
    QTest::newRow("empty") << QByteArray() << qint64(0) << s(kAbime);
    QTest::newRow("not JSON") << QByteArray("bonjour") << qint64(7) << s(kPasUnTravail);
    QTest::newRow("newer") << QByteArray(R"({"format": "brassolie", "version": 99})") << qint64(0) << s(kVersionPlusRecente);
    QTest::newRow("too big") << QByteArray("{") << qint64(kTailleMaxDUnTravail) + 1 << s(kTropGros);
}

// The pupil reads the reader's sentence; the work and its file stay as they were.
void TestSaveOpen::badFilesChangeNothing() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, sentence);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mauvais.brassolie"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    if (size > content.size())
        QVERIFY(file.resize(size));
    file.close();

    FamilyFixture f(1);
    f.playWholeChild(0);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    const std::string before = bytesOf(f.screens());
    QVERIFY(!work.openFrom(path));
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told.first().startsWith(sentence), qPrintable(fake.told.first()));
    QCOMPARE(bytesOf(f.screens()), before);
    QVERIFY(work.path().isEmpty());
    QVERIFY(f.screens().window(ScreenId::Famille1));
}

// A folder that cannot be written: one sentence, the old file whole, the work still new.
void TestSaveOpen::readOnlyFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ancien.brassolie"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("ancien");
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const auto writable = QFile::permissions(dir.path());
    QFile probe(dir.filePath(QStringLiteral("essai")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.path(), writable | QFileDevice::WriteOwner);
        QSKIP("this user writes in read-only folders (root)");
    }
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    f.playWholeChild(0);
    QVERIFY(!work.saveTo(path));
    QCOMPARE(fake.told, QStringList{QStringLiteral("Le travail n'a pas été enregistré : le dossier est en lecture seule.")});
    QCOMPARE(fileBytes(path), QByteArray("ancien"));
    QVERIFY(work.hasNewWork());
    QFile::setPermissions(dir.path(), writable | QFileDevice::WriteOwner);
}

// Ctrl+S asks a name the first time, then saves there; Ctrl+Shift+S asks again.
void TestSaveOpen::controlSSavesFromAnyWindow() {
    QTemporaryDir dir;
    FamilyFixture f(1);
    FakeDialogs fake;
    fake.path = dir.filePath(QStringLiteral("un.brassolie"));
    WorkFile work(f.screens(), fake.dialogs());
    WorkKeys keys(work, nullptr);
    qApp->installEventFilter(&keys);
    f.playWholeChild(0);
    QTest::keyClick(f.window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(fake.path));
    fake.path = dir.filePath(QStringLiteral("deux.brassolie"));
    QTest::keyClick(f.window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QFile::exists(fake.path));
    QCOMPARE(work.path(), fake.path);
    qApp->removeEventFilter(&keys);
}

void TestSaveOpen::windowInFrontWhenAsked_data() {
    QTest::addColumn<bool>("leaving");
    QTest::newRow("Ctrl+S") << false;
    QTest::newRow("leaving, « Enregistrer »") << true;
}

// The file keeps the window that was in front when the pupil asked, whatever the window system
// brings in front while a dialog is up (on X11 the keyboard comes back late once it closes).
void TestSaveOpen::windowInFrontWhenAsked() {
    QFETCH(bool, leaving);
    QTemporaryDir dir;
    FamilyFixture f(1);
    f.playWholeChild(0);
    f.screens().showTree();
    QVERIFY(QTest::qWaitForWindowActive(f.screens().treeWindow()));
    FakeDialogs fake;
    fake.path = dir.filePath(QStringLiteral("arbre.brassolie"));
    fake.answer = LeaveAnswer::Save;
    WorkDialogs dialogs = fake.dialogs();
    const auto familyInFront = [&f] {
        f.window()->activateWindow();
        (void)QTest::qWaitForWindowActive(f.window());
    };
    dialogs.savePath = [&](const QString&) {
        familyInFront();
        return fake.path;
    };
    dialogs.askToSave = [&](LeaveFor) {
        familyInFront();
        return fake.answer;
    };
    WorkFile work(f.screens(), dialogs);
    QVERIFY(leaving ? work.mayLeave() : work.save());
    QCOMPARE(QApplication::activeWindow(), f.window());
    const LectureDeTravail lu = lireTravail(fileBytes(fake.path).toStdString());
    QVERIFY2(lu.travail, lu.erreur.c_str());
    QVERIFY(lu.travail->ecran == EcranOuvert::Arbre);
}

void TestSaveOpen::fileOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("a work") << QStringList{"classe/travail.brassolie"} << true << "classe/travail.brassolie";
    QTest::newRow("with options") << QStringList{"--zoom=150", "T.BRASSOLIE"} << true << "T.BRASSOLIE";
    QTest::newRow("after --") << QStringList{"--", "-a.brassolie"} << true << "-a.brassolie";
    QTest::newRow("two works") << QStringList{"a.brassolie", "b.brassolie"} << false << "";
    QTest::newRow("another file") << QStringList{"notes.txt"} << false << "";
}

void TestSaveOpen::fileOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(QString, fichier);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.action == CommandLine::Action::Run, runs);
    if (runs)
        QCOMPARE(line.fichier, fichier);
}

// The last five files saved or opened, the latest first, each once; a file since gone is left out
// and the one before it comes back into the five.
void TestSaveOpen::recentFiles() {
    QSettings().remove(QStringLiteral("travail/recents"));
    QTemporaryDir dir;
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    QVERIFY(work.recentWork().isEmpty());
    const auto file = [&dir](int i) { return dir.filePath(QStringLiteral("t%1.brassolie").arg(i)); };
    for (int i = 1; i <= 7; ++i)
        QVERIFY(work.saveTo(file(i)));
    QCOMPARE(work.recentWork(), (QStringList{file(7), file(6), file(5), file(4), file(3)}));
    QVERIFY(work.openFrom(file(5)));
    QCOMPARE(work.recentWork(), (QStringList{file(5), file(7), file(6), file(4), file(3)}));
    QVERIFY(QFile::remove(file(6)));
    QCOMPARE(work.recentWork(), (QStringList{file(5), file(7), file(4), file(3), file(2)}));
}

// No file: each window's own title, as ever. Once saved or opened, every screen and the tree
// window say the file's name, those opened later too.
void TestSaveOpen::titlesNameTheFile() {
    QTemporaryDir dir;
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    f.screens().showTree();
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Famille1:"));
    QCOMPARE(f.screens().treeWindow()->windowTitle(), QStringLiteral("Arbre de famille"));

    QVERIFY(work.saveTo(dir.filePath(QStringLiteral("essai.brassolie"))));
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Famille1: — essai.brassolie"));
    QCOMPARE(f.screens().treeWindow()->windowTitle(), QStringLiteral("Arbre de famille — essai.brassolie"));
    f.screens().show(ScreenId::Famille2);
    QCOMPARE(f.screens().window(ScreenId::Famille2)->windowTitle(), QStringLiteral("Famille 2: — essai.brassolie"));

    QVERIFY(work.saveTo(dir.filePath(QStringLiteral("autre.brassolie"))));
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Famille1: — autre.brassolie"));
}

// The start screen's « Enregistrer », « Ouvrir un travail » and « Fichiers récents » do what the
// keys do; the menu lists the recent files by name.
void TestSaveOpen::startScreenButtons() {
    QSettings().remove(QStringLiteral("travail/recents"));
    QTemporaryDir dir;
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    f.screens().setWork(&work);
    f.screens().show(ScreenId::Accueil);
    ScreenWindow* start = f.screens().window(ScreenId::Accueil);
    QVERIFY(QTest::qWaitForWindowExposed(start));
    const auto press = [&start](const char* name) {
        QWidget* button = start->control(name);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    };

    // After the tree in Tab's order, each with its help for the mouse and for a screen reader.
    QWidget* next = start->control("CmdArbre");
    for (const char* name : {"CmdOuvrir", "CmdRecents", "CmdEnregistrer"}) {
        next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QString::fromLatin1(name));
        QVERIFY(!next->toolTip().isEmpty() && !next->accessibleDescription().isEmpty());
    }

    // No file yet: the menu says so and opens nothing.
    press("CmdRecents");
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = start->findChild<QMenu*>(QStringLiteral("MnuRecents"))) && menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().front()->isEnabled());
    menu->close();

    f.playWholeChild(0);
    fake.path = dir.filePath(QStringLiteral("premier"));
    press("CmdEnregistrer");
    QTRY_COMPARE(work.path(), dir.filePath(QStringLiteral("premier.brassolie")));
    const std::string first = bytesOf(f.screens());
    QVERIFY(work.saveTo(dir.filePath(QStringLiteral("second.brassolie"))));

    press("CmdRecents");
    QTRY_VERIFY((menu = start->findChild<QMenu*>(QStringLiteral("MnuRecents"))) && menu->isVisible());
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->text();
    QCOMPARE(names, (QStringList{"second", "premier"}));
    f.screens().siblings(1).addByChance(2);
    fake.answer = LeaveAnswer::DontSave; // the two children are given up for the work opened
    menu->actions().at(1)->trigger();
    QTRY_COMPARE(work.path(), dir.filePath(QStringLiteral("premier.brassolie")));
    QCOMPARE(bytesOf(f.screens()), first);

    fake.path = dir.filePath(QStringLiteral("second.brassolie"));
    // The work opened on its family screen: the start screen comes back as after « changer de parents ».
    f.screens().show(ScreenId::Accueil);
    start = f.screens().window(ScreenId::Accueil);
    press("CmdOuvrir");
    QTRY_COMPARE(work.path(), fake.path);
    f.screens().setWork(nullptr);
}

// The défis on the tree are part of the work: opened again, the window is on them, shows the same
// défi, and the score counts on from where it was.
void TestSaveOpen::treeDefisGoOnAfterOpening() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defis.brassolie"));
    std::string saved;
    QString statement;
    {
        FamilyFixture f(1);
        makeTree(f.screens());
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        DefisWindow* defis = f.openWith("CmdDefis", &FamilyScreen::defisWindow);
        QVERIFY(defis);
        press(defis, "OptArbre");
        answerRightly(defis);
        QCOMPARE(scoreOf(defis), QStringLiteral("Réussis : 1 sur 1"));
        press(defis, "CmdDefiSuivant");
        statement = part<QLabel>(defis, "LblEnonce")->text();
        QVERIFY(work.saveTo(path));
        saved = bytesOf(f.screens());
    }
    FamilyFixture f(2, 7);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    QVERIFY(work.openFrom(path));
    QCOMPARE(bytesOf(f.screens()), saved);
    auto* screen = static_cast<FamilyScreen*>(f.screens().window(ScreenId::Famille1));
    QVERIFY(screen && QTest::qWaitForWindowExposed(screen));
    brassolie::test::clickControl(screen, "CmdDefis");
    DefisWindow* defis = screen->defisWindow();
    QVERIFY(defis && QTest::qWaitForWindowExposed(defis));
    QVERIFY(part<QRadioButton>(defis, "OptArbre")->isChecked());
    QCOMPARE(part<QLabel>(defis, "LblEnonce")->text(), statement);
    QCOMPARE(scoreOf(defis), QStringLiteral("Réussis : 1 sur 1"));
    answerRightly(defis);
    QCOMPARE(scoreOf(defis), QStringLiteral("Réussis : 2 sur 2"));
}

// The teacher saves a copy of the lesson's tree as an exercise and goes on with the lesson's own
// file, everything shown. The pupil opens the copy: the tree in front, fixed, its alleles hidden,
// the défis on the tree; the pupil's save stays an exercise; any other work ends it.
void TestSaveOpen::exerciseForTheClass() {
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("cours.brassolie"));
    const QString exercise = dir.filePath(QStringLiteral("exercice.brassolie"));
    FamilyFixture f(1);
    FakeDialogs fake;
    WorkFile work(f.screens(), fake.dialogs());
    makeTree(f.screens());
    f.screens().showTree();
    QVERIFY(!part(f.screens().treeWindow(), "CmdEnregistrerExercice")->isVisible()); // no file to act on
    f.screens().setWork(&work);
    QVERIFY(work.saveTo(lesson));

    f.screens().showTree();
    fake.path = dir.filePath(QStringLiteral("exercice"));
    press(f.screens().treeWindow(), "CmdEnregistrerExercice");
    QTRY_VERIFY(QFile::exists(exercise));
    QCOMPARE(fake.exerciseAsked, 1);
    QCOMPARE(work.path(), lesson);
    QVERIFY(!work.hasNewWork());
    QVERIFY(!f.screens().tree().exercice());
    QVERIFY(part(f.screens().treeWindow(), "ChkAlleles")->isEnabled());

    fake.path = exercise;
    press(f.screens().treeWindow(), "CmdOuvrirArbre");
    QTRY_COMPARE(work.path(), exercise);
    QVERIFY(f.screens().tree().exercice());
    QWidget* tree = f.screens().treeWindow();
    QVERIFY(tree && QTest::qWaitForWindowExposed(tree));
    auto* alleles = part<QCheckBox>(tree, "ChkAlleles");
    QVERIFY(!alleles->isChecked() && !alleles->isEnabled());
    for (const char* name : {"CmdNouvelArbre", "CmdFormerCouple", "CmdUnEnfant", "CmdQuatreEnfants", "CmdALaMain",
                             "CmdEnregistrerExercice"})
        QVERIFY2(!part(tree, name)->isEnabled(), name);

    // A child finished on a family screen stays out of the tree; the défis open on the tree.
    const std::size_t people = f.screens().tree().arbre().personnes().size();
    f.screens().show(ScreenId::Famille1);
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QVERIFY(f.get("CmdArbre")->accessibleDescription().contains(QStringLiteral("les enfants faits ici n'y vont pas")));
    f.playWholeChild(0);
    QCOMPARE(f.screens().tree().arbre().personnes().size(), people);
    SiblingsWindow* siblings = f.openSiblings();
    siblings->gallery()->setCurrentIndex(siblings->gallery()->model()->index(0, 0));
    QVERIFY(!part(siblings, "CmdMettreDansLArbre")->isEnabled());
    QCOMPARE(part(siblings, "CmdMettreDansLArbre")->accessibleDescription(), QString::fromUtf8(kArbreFixeDansUnExercice));
    DefisWindow* defis = f.openWith("CmdDefis", &FamilyScreen::defisWindow);
    QVERIFY(defis && part<QRadioButton>(defis, "OptArbre")->isChecked() && defis->serieDeLArbre().defi());

    // The pupil's save, from the tree window, stays an exercise.
    const QByteArray given = fileBytes(exercise);
    f.screens().showTree();
    press(f.screens().treeWindow(), "CmdEnregistrerArbre");
    QTRY_VERIFY(fileBytes(exercise) != given);
    const LectureDeTravail read = lireTravail(fileBytes(exercise).toStdString());
    QVERIFY(read.travail && read.travail->exercice && !read.travail->familles[0].fratrie.empty());

    QVERIFY(work.openFrom(lesson));
    QVERIFY(!f.screens().tree().exercice());
    f.screens().showTree();
    QVERIFY(part(f.screens().treeWindow(), "ChkAlleles")->isEnabled());
    QVERIFY(part(f.screens().treeWindow(), "CmdUnEnfant")->isEnabled());
    f.screens().setWork(nullptr);
}

QTEST_MAIN(TestSaveOpen)
#include "test_save_open.moc"
