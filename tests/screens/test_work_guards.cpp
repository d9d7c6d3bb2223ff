// The pupil's work stays whole: a save that fails leaves the old file as it was and says why,
// nothing replaces or closes new work without asking, an exercise shows no allele whatever is
// clicked, what cannot be read is refused at once, and no dialog goes with its window.
#include "application.h"
#include "defiswindow.h"
#include "handpicker.h"
#include "offscreenscreen.h"
#include "treeview.h"
#include "treewindow.h"
#include "workfile.h"
#include "worktest.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace brassolie;
using brassolie::test::bytesOf;
using brassolie::test::FakeDialogs;
using brassolie::test::FamilyFixture;
using brassolie::test::fileBytes;
using brassolie::test::makeTree;
using brassolie::test::makeWork;
using brassolie::test::part;

namespace {


// A small file system of its own (64 KiB), unmounted with the guard; none where this user
// cannot mount one.
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;
    SmallDisk() {
#ifdef Q_OS_LINUX
        mounted = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) == 0;
#endif
    }
    ~SmallDisk() {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    bool readOnly() const {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", dir.path()}) == 0;
    }
};

// What lies in a file read back as a work, written the program's way.
std::string workIn(const QString& path) {
    const LectureDeTravail lu = lireTravail(fileBytes(path).toStdString());
    if (!lu.travail)
        return {};
    Travail travail = *lu.travail;
    travail.ecran = EcranOuvert::Depart;
    return ecrireTravail(travail);
}

const QString kCannotRead = QStringLiteral("Ce fichier ne peut pas être lu.");

} // namespace

class TestWorkGuards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("brassolie-tests"));
    }

    // The disk fills while the work is written: the old file stays whole, the pupil is told,
    // and the work is still new (leaving asks again).
    void fullDisk() {
        SmallDisk disk;
        if (!disk.mounted)
            QSKIP("no file system of our own can be mounted here");
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        makeWork(f);
        const QString path = disk.path("travail.brassolie");
        QVERIFY(work.saveTo(path));
        const QByteArray old = fileBytes(path);
        {
            QFile filler(disk.path("plein"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        f.screens().siblings(1).addByChance(10);
        QVERIFY(!work.save());
        QCOMPARE(fake.told, QStringList{QStringLiteral("Le travail n'a pas été enregistré : le disque est plein ou la clé a été retirée.")});
        QCOMPARE(fileBytes(path), old);
        QVERIFY(work.hasNewWork());
        QCOMPARE(QDir(disk.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no half-written copy left
    }

    // The teacher's exercise on a read-only share: the pupil is told the file cannot be written
    // and offered another place; giving up there keeps the work new.
    void readOnlyFile_data() {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("saved elsewhere") << true;
        QTest::newRow("given up") << false;
    }
    void readOnlyFile() {
        QFETCH(bool, elsewhere);
        SmallDisk disk;
        if (!disk.mounted)
            QSKIP("no file system of our own can be mounted here");
        QTemporaryDir other;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        f.playWholeChild(0);
        const QString path = disk.path("exercice.brassolie");
        QVERIFY(work.saveTo(path));
        const QByteArray old = fileBytes(path);
        QVERIFY(disk.readOnly());
        f.screens().siblings(1).addByChance(2);
        if (elsewhere)
            fake.elsewhere = other.filePath(QStringLiteral("copie.brassolie"));
        QCOMPARE(work.save(), elsewhere);
        QVERIFY(fake.told.isEmpty());
        QCOMPARE(fake.offered, QStringList{QStringLiteral("Le travail n'a pas été enregistré : le fichier est en lecture seule.")});
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(work.hasNewWork(), !elsewhere);
        QCOMPARE(work.path(), elsewhere ? fake.elsewhere : path);
        if (elsewhere)
            QCOMPARE(workIn(fake.elsewhere), bytesOf(f.screens()));
    }

    // New work and another work to open: the same question as before leaving, and each answer
    // does what it says. A file that cannot be opened asks nothing.
    void openingAsksFirst_data() {
        QTest::addColumn<LeaveAnswer>("answer");
        QTest::newRow("Enregistrer") << LeaveAnswer::Save;
        QTest::newRow("Ne pas enregistrer") << LeaveAnswer::DontSave;
        QTest::newRow("Annuler") << LeaveAnswer::Cancel;
    }
    void openingAsksFirst() {
        QFETCH(LeaveAnswer, answer);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("autre.brassolie"));
        const QString mine = dir.filePath(QStringLiteral("mien.brassolie"));
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        makeTree(f.screens());
        QVERIFY(work.saveTo(other));
        const std::string otherWork = bytesOf(f.screens());
        f.playWholeChild(0);
        QVERIFY(work.saveTo(mine));
        const QByteArray mineSaved = fileBytes(mine);
        f.screens().siblings(1).addByChance(3);
        const std::string newWork = bytesOf(f.screens());

        const QString bad = dir.filePath(QStringLiteral("abime.brassolie"));
        QFile broken(bad);
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{") == 1);
        broken.close();
        QVERIFY(!work.openFrom(bad));
        QCOMPARE(fake.asked, 0);

        fake.answer = answer;
        fake.path = other;
        QCOMPARE(work.open(), answer != LeaveAnswer::Cancel);
        QCOMPARE(fake.askedFor, QList<LeaveFor>{LeaveFor::Opening});
        QCOMPARE(bytesOf(f.screens()), answer == LeaveAnswer::Cancel ? newWork : otherWork);
        QCOMPARE(work.path(), answer == LeaveAnswer::Cancel ? mine : other);
        if (answer == LeaveAnswer::Save)
            QCOMPARE(workIn(mine), newWork);
        else
            QCOMPARE(fileBytes(mine), mineSaved);
    }

    // A named pipe, a folder: refused before they are read, without blocking.
    void onlyPlainFiles() {
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        const QString folder = dir.filePath(QStringLiteral("dossier.brassolie"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(!work.openFrom(folder));
#ifdef Q_OS_UNIX
        const QString pipe = dir.filePath(QStringLiteral("tube.brassolie"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!work.openFrom(pipe));
        QCOMPARE(fake.told, (QStringList{kCannotRead, kCannotRead}));
#else
        QCOMPARE(fake.told, QStringList{kCannotRead});
#endif
    }

    // A work that a text editor saved with its mark of UTF-8 in front opens as it is.
    void utf8Mark() {
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        makeTree(f.screens());
        const QString path = dir.filePath(QStringLiteral("bloc-notes.brassolie"));
        QVERIFY(work.saveTo(path));
        const std::string saved = bytesOf(f.screens());
        const QByteArray marked = QByteArrayLiteral("\xEF\xBB\xBF") + fileBytes(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(marked) == marked.size());
        file.close();
        f.screens().tree().nouvelArbre();
        fake.answer = LeaveAnswer::DontSave;
        QVERIFY2(work.openFrom(path), qPrintable(fake.told.join(QLatin1Char('\n'))));
        QCOMPARE(bytesOf(f.screens()), saved);
    }

    // « Annuler » on the question the close box asks leaves every window as it was, the tree
    // window too; « Ne pas enregistrer » closes.
    void closeBoxAsks() {
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        f.screens().setLeaveCheck([&work] { return work.mayLeave(); });
        auto forget = qScopeGuard([&f] { f.screens().setLeaveCheck({}); });
        QSignalSpy finished(&f.screens(), &ScreenRegistry::finished);
        f.playWholeChild(0);
        f.screens().showTree();
        FamilyScreen* screen = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        fake.answer = LeaveAnswer::Cancel;
        screen->close();
        brassolie::test::settle();
        QCOMPARE(fake.askedFor, QList<LeaveFor>{LeaveFor::Quitting});
        QCOMPARE(f.window(), screen);
        QVERIFY(screen->isVisible());
        QVERIFY(f.screens().treeWindow() && f.screens().treeWindow()->isVisible());
        QCOMPARE(finished.count(), 0);

        fake.answer = LeaveAnswer::DontSave;
        screen->close();
        QVERIFY(!f.window());
        QCOMPARE(finished.count(), 1);
    }

    // In an exercise, neither « voir l'échiquier » of a défi on the tree nor any other way opens
    // the gametes of a couple of the tree, and the picks by hand, hidden, name no allele.
    void exerciseShowsNoAllele() {
        QTemporaryDir dir;
        const QString exercise = dir.filePath(QStringLiteral("exercice.brassolie"));
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        makeTree(f.screens());
        fake.path = exercise;
        QVERIFY(work.saveAsExercise());
        fake.answer = LeaveAnswer::DontSave;
        QVERIFY(work.openFrom(exercise));
        QTRY_VERIFY(f.screens().treeWindow());
        auto* tree = static_cast<TreeWindow*>(f.screens().treeWindow());
        const CoupleDeLArbre couple = f.screens().tree().arbre().couples().front();
        tree->view()->select(couple.mere);
        tree->view()->select(couple.pere, true);
        for (QAbstractButton* pick : tree->findChild<HandPicker*>()->findChildren<QAbstractButton*>())
            QVERIFY2(pick->text().isEmpty() && pick->accessibleName().isEmpty() && pick->toolTip().isEmpty(),
                     qPrintable(pick->accessibleName()));

        f.screens().show(ScreenId::Famille1);
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        DefisWindow* defis = f.openWith("CmdDefis", &FamilyScreen::defisWindow);
        QVERIFY(defis && part<QRadioButton>(defis, "OptArbre")->isChecked());
        QTest::mouseClick(part<QRadioButton>(defis, "OptNiveau3"), Qt::LeftButton);
        QVERIFY(defis->serieDeLArbre().defi() &&
                defis->serieDeLArbre().defi()->sorte == SorteDeDefiDeLArbre::QuellePart);
        QAbstractButton* grid = part<QAbstractButton>(defis, "CmdVoirEchiquier");
        QVERIFY(grid->isVisible() && !grid->isEnabled());
        QCOMPARE(grid->toolTip(), QString::fromUtf8(kAllelesCachesDansUnExercice));
        emit defis->treeGridAsked(couple.mere, couple.pere, Caractere::Yeux);
        f.screens().showTreeGametes(couple.mere, couple.pere, Caractere::Yeux);
        QVERIFY(!f.screens().treeGametesWindow());
    }

    // The teacher's copy carries the tree and the seed of its défis, not the teacher's score nor
    // the child the teacher was making.
    void exerciseStartsAfresh() {
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        makeWork(f);
        makeTree(f.screens());
        DefisStore& defis = f.screens().couple(1).defis();
        defis.choisirLArbre(true);
        defis.arbre().choisir(f.screens().tree().arbre(), SorteDeDefiDeLArbre::QuelAlleleDomine);
        QVERIFY(defis.arbre().defi());
        defis.arbre().repondre(defis.arbre().defi()->bonneReponse);
        const Travail teacher = captureWork(f.screens());
        const TravailDUneFamille& teachers = teacher.familles[0];
        QVERIFY(teachers.defisDeLArbre && teachers.defisDeLArbre->reussis == 1);
        QVERIFY(teachers.enfantEnCours != Enfant{});

        fake.path = dir.filePath(QStringLiteral("exercice.brassolie"));
        QVERIFY(work.saveAsExercise());
        const LectureDeTravail read = lireTravail(fileBytes(fake.path).toStdString());
        QVERIFY(read.travail && read.travail->exercice);
        QCOMPARE(read.travail->personnes.size(), teacher.personnes.size());
        for (const TravailDUneFamille& pupils : read.travail->familles) {
            QVERIFY(pupils.enfantEnCours == Enfant{});
            QVERIFY(!pupils.defis);
            QVERIFY(pupils.defisDeLArbre && !pupils.defisDeLArbre->commencee());
            QCOMPARE(pupils.defisDeLArbre->reussis + pupils.defisDeLArbre->repondus, 0);
        }
        QCOMPARE(read.travail->familles[0].defisDeLArbre->graine, teachers.defisDeLArbre->graine);
    }

    // A zoom the program was started with (the whiteboard's fit) wins over the work's own.
    void startingZoomWins_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("zoom given at start") << true;
        QTest::newRow("no zoom given") << false;
    }
    void startingZoomWins() {
        QFETCH(bool, keep);
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        const QString path = dir.filePath(QStringLiteral("cent.brassolie"));
        f.playWholeChild(0);
        QVERIFY(work.saveTo(path));
        auto back = qScopeGuard([] { Zoom::program().setPercent(100); });
        Zoom::program().setPercent(150);
        work.keepZoom(keep);
        QVERIFY(work.openFrom(path));
        QCOMPARE(Zoom::program().percent(), keep ? 150 : 100);
    }

    // Whatever the program lets a pupil make, it saves and opens again: every couple of the tree
    // with all its children, and each family's siblings up to the most it keeps.
    void largestWorkRoundTrip() {
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        TreeStore& tree = f.screens().tree();
        for (std::uint16_t k = 0; k < 6; ++k) {
            // Family 1's father gives his X for a girl, family 2's his Y for a boy (see
            // Arbre::ajouterEnfantALaMain for the bits).
            const std::uint16_t girl = std::uint16_t(k << 4), boy = std::uint16_t(0x0002 | (k << 4));
            QVERIFY(tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), k < 3 ? girl : boy)));
            QVERIFY(tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), k < 3 ? boy : girl)));
        }
        QVERIFY(!tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0)));
        const std::vector<int> second = tree.arbre().generation(2);
        for (int a : second)
            for (int b : second)
                tree.formerCouple(a, b);
        QCOMPARE(tree.arbre().couples().size(), Arbre::kCouplesMax);
        for (std::size_t c = 0; c < Arbre::kCouplesMax; ++c)
            tree.enfantsAuHasard(c, 10);
        QCOMPARE(tree.arbre().generation(3).size(), Arbre::kCouplesMax * Arbre::kEnfantsParCouple);
        for (int numero : kFamilles) {
            SiblingsStore& siblings = f.screens().siblings(numero);
            siblings.addByChance(int(Fratrie::kEnfantsMax) + 500);
            QCOMPARE(siblings.fratrie().enfants().size(), Fratrie::kEnfantsMax);
        }
        const QString path = dir.filePath(QStringLiteral("le-plus-grand.brassolie"));
        QVERIFY(work.saveTo(path));
        QVERIFY(QFileInfo(path).size() <= qint64(kTailleMaxDUnTravail));
        const std::string saved = bytesOf(f.screens());
        tree.nouvelArbre();
        f.screens().siblings(1).forget();
        fake.answer = LeaveAnswer::DontSave;
        QVERIFY2(work.openFrom(path), qPrintable(fake.told.join(QLatin1Char('\n'))));
        QCOMPARE(bytesOf(f.screens()), saved);
    }

    // A child of the siblings and the same child in the tree are one: put in the tree once,
    // still there after the work is saved and opened, free to go in again after « nouvel arbre ».
    void oneChildInTheTree() {
        QTemporaryDir dir;
        FamilyFixture f(1);
        FakeDialogs fake;
        WorkFile work(f.screens(), fake.dialogs());
        SiblingsStore& siblings = f.screens().siblings(1);
        siblings.addByChance(3);
        const auto people = [&f] { return f.screens().tree().arbre().personnes().size(); };
        const std::size_t alone = people();
        siblings.putInTree(1);
        QVERIFY(siblings.inTree(1) && !siblings.inTree(0));
        siblings.putInTree(1);
        QCOMPARE(people(), alone + 1);

        const QString path = dir.filePath(QStringLiteral("lien.brassolie"));
        QVERIFY(work.saveTo(path));
        siblings.forget();
        f.screens().tree().nouvelArbre();
        fake.answer = LeaveAnswer::DontSave;
        QVERIFY(work.openFrom(path));
        SiblingsStore& opened = f.screens().siblings(1);
        QVERIFY(opened.inTree(1) && !opened.inTree(0));
        opened.putInTree(1);
        QCOMPARE(people(), alone + 1);

        f.screens().show(ScreenId::Famille1);
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        SiblingsWindow* window = f.openSiblings();
        window->gallery()->setCurrentIndex(window->gallery()->model()->index(1, 0));
        QAbstractButton* put = part<QAbstractButton>(window, "CmdMettreDansLArbre");
        QVERIFY(!put->isEnabled());
        f.screens().tree().nouvelArbre();
        QVERIFY(!opened.inTree(1));
        QVERIFY(put->isEnabled());
        QTest::mouseClick(put, Qt::LeftButton);
        QCOMPARE(people(), alone + 1);
        QVERIFY(opened.inTree(1));
    }

    // At the most children a couple keeps in the tree, nothing offers another one, and says why.
    void fullCoupleOffersNoChild() {
        FamilyFixture f(1);
        makeTree(f.screens());
        f.screens().showTree();
        auto* tree = static_cast<TreeWindow*>(f.screens().treeWindow());
        const CoupleDeLArbre couple = f.screens().tree().arbre().couples().front();
        tree->view()->select(couple.mere);
        tree->view()->select(couple.pere, true);
        QVERIFY(part(tree, "CmdUnEnfant")->isEnabled());
        f.screens().tree().enfantsAuHasard(0, 10);
        QCOMPARE(f.screens().tree().arbre().enfantsDuCouple(0).size(), Arbre::kEnfantsParCouple);
        for (const char* name : {"CmdUnEnfant", "CmdQuatreEnfants", "CmdALaMain"}) {
            QVERIFY2(!part(tree, name)->isEnabled(), name);
            QCOMPARE(part(tree, name)->toolTip(), QString::fromUtf8(kTropDEnfants.data(), qsizetype(kTropDEnfants.size())));
        }
    }

    // The system's dialogs, each with the program's name as title, while the window in front of
    // which they opened goes: the dialog goes too, as given up, and nothing is freed twice.
    void dialogGoesWithItsWindow_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("ouvrir") << 0;
        QTest::newRow("enregistrer") << 1;
        QTest::newRow("enregistrer le travail ?") << 2;
        QTest::newRow("un message") << 3;
    }
    void dialogGoesWithItsWindow() {
        QFETCH(int, which);
        auto* window = new QWidget;
        window->resize(400, 300);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> front = window;
        QString title;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !front)
                return;
            title = modal->windowTitle();
            QVERIFY(modal->parentWidget() == front);
            delete front.data();
        });
        watch.start();
        const WorkDialogs dialogs = systemDialogs();
        switch (which) {
        case 0: QVERIFY(dialogs.openPath(QDir::tempPath()).isEmpty()); break;
        case 1: QVERIFY(dialogs.savePath(QDir::tempPath()).isEmpty()); break;
        case 2: QCOMPARE(dialogs.askToSave(LeaveFor::Quitting), LeaveAnswer::Cancel); break;
        default: dialogs.tell(QStringLiteral("Ce fichier ne peut pas être lu.")); break;
        }
        watch.stop();
        QVERIFY(!front);
        if (which >= 2)
            QCOMPARE(title, QStringLiteral("La brassolie de l'hérédité"));
    }
};

int main(int argc, char** argv) {
    // Room for a zoom beyond 100 %.
    brassolie::test::useOffscreenScreen(QSize(3840, 2160));
    QApplication app(argc, argv);
    setUpApplication(app);
    TestWorkGuards t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_work_guards.moc"
