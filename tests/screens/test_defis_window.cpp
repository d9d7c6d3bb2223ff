// The défis window of each family screen: it opens on « Fabriquer », niveau 1; the child made on
// the screen wins or misses the target; « C'est impossible » and the share buttons answer; the
// score counts each défi once; the défi outlives « fabriquer un autre enfant » and is forgotten
// with the couple; one seed gives one series of défis.
#include "chances.h"
#include "controls.h"
#include "defiswindow.h"
#include "descriptions.h"
#include "familytest.h"
#include "gameteswindow.h"
#include "gridview.h"
#include "zoom.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>

using namespace brassolie;
using namespace brassolie::test;

namespace {

DefisWindow* openDefis(const FamilyFixture& f) { return f.openWith("CmdDefis", &FamilyScreen::defisWindow); }

template <typename T = QWidget>
T* part(DefisWindow* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

void press(DefisWindow* w, const char* name) {
    QWidget* b = part(w, name);
    QVERIFY2(b && b->isVisible(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

QString verdictRead(DefisWindow* w) {
    return QAccessible::queryAccessibleInterface(part(w, "LblVerdict"))->text(QAccessible::Description);
}

QString score(DefisWindow* w) { return part<QLabel>(w, "LblScore")->text(); }

// The sixteen picks (as FamilyFixture::playWholeChild takes them) of a child that shows every
// look of the target, or, with `miss`, of one that shows all but at least one of them.
std::optional<unsigned> picksFor(const Famille& famille, const Defi& defi, bool miss) {
    for (unsigned choix = 0; choix < 0x10000; ++choix) {
        const Enfant enfant = enfantDesChoix(famille, std::uint16_t(choix));
        bool all = true;
        for (PhenotypeId id : defi.phenotypes)
            all = all && enfant.phenotype(phenotype(id).caractere) == id;
        if (all != miss)
            return choix;
    }
    return std::nullopt;
}

// « défi suivant » until the target is possible, or impossible.
const Defi& nextUntil(DefisWindow* w, bool possible) {
    for (int i = 0; i < 200 && !w->serie().defi().impossible != possible; ++i)
        press(w, "CmdDefiSuivant");
    return w->serie().defi();
}

} // namespace

class TestDefis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }
    void cleanup() { Zoom::program().setPercent(100); }

    void opensOnTheFirstKindAndLevel() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille, 42);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Défis — Famille %1").arg(famille));
        QVERIFY(part<QRadioButton>(w, "OptFabriquer")->isChecked());
        QVERIFY(part<QRadioButton>(w, "OptNiveau1")->isChecked());
        QCOMPARE(part<QLabel>(w, "LblGraine")->text(), QStringLiteral("graine 42"));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 0"));
        QCOMPARE(verdictRead(w), QString());
        QAccessibleInterface* target = QAccessible::queryAccessibleInterface(part(w, "LblEnonce"));
        QCOMPARE(target->text(QAccessible::Name), QStringLiteral("Cible"));
        QCOMPARE(target->text(QAccessible::Description),
                 QString::fromStdString(nomDuPhenotype(w->serie().defi().phenotypes.front())));
        QVERIFY(part<QLabel>(w, "LblEnonce")->text().startsWith(QStringLiteral("Fabrique ")));
        QVERIFY(part(w, "CmdImpossible")->isVisible());
        QVERIFY(!part(w, "CmdPart1")->isVisible());
    }

    // A possible level-3 target: a wrong child first (« Pas encore : », a ✗), then, after
    // « fabriquer un autre enfant », the same défi made right: won once, counted once.
    void makeTheTarget() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        press(w, "OptNiveau3");
        QVERIFY(part(w, "PctCible")->isVisible());
        const Defi defi = nextUntil(w, true);
        QVERIFY(!defi.impossible);
        QCOMPARE(defi.phenotypes.size(), kNbCaracteres);

        const auto wrong = picksFor(f.window()->famille(), defi, true);
        QVERIFY(wrong);
        f.playWholeChild(*wrong);
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Pas encore : ")), qPrintable(verdictRead(w)));
        QVERIFY(part<QLabel>(w, "LblMarques")->text().contains(QStringLiteral("✗")));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 1"));

        f.clickOn("Command2");
        w = f.window()->defisWindow();
        QVERIFY2(w, "the défis window comes back with the new child");
        QCOMPARE(w->serie().defi().enonce, defi.enonce);
        QCOMPARE(verdictRead(w), QString());
        QVERIFY(!part<QLabel>(w, "LblMarques")->text().contains(QStringLiteral("✗")));

        const auto right = picksFor(f.window()->famille(), defi, false);
        QVERIFY(right);
        f.playWholeChild(*right);
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Défi réussi !")), qPrintable(verdictRead(w)));
        QCOMPARE(part<QLabel>(w, "LblMarques")->text().count(QStringLiteral("✓")), qsizetype(kNbCaracteres));
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 1"));
    }

    // « C'est impossible » wins on an impossible target and tells what to pick on a possible one;
    // a child completed on an impossible target is told it was.
    void sayItIsImpossible() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        press(w, "OptNiveau2");
        nextUntil(w, false);
        press(w, "CmdImpossible");
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Défi réussi !")), qPrintable(verdictRead(w)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 1"));

        f.playWholeChild(0);
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Ce défi était impossible : ")), qPrintable(verdictRead(w)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 1"));

        nextUntil(w, true);
        press(w, "CmdImpossible");
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Si, c'est possible : ")), qPrintable(verdictRead(w)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 2"));
    }

    // « Quelle part ? »: the buttons are the défi's shares; a wrong one then the right one is one
    // défi won; « voir l'échiquier » opens the grid of the question's characters.
    void answerAShare_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("buttons");
        QTest::newRow("niveau 1") << 1 << 5;
        QTest::newRow("niveau 3") << 3 << 6;
    }
    void answerAShare() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(int, niveau);
        QFETCH(int, buttons);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        press(w, "OptQuellePart");
        press(w, qPrintable(QStringLiteral("OptNiveau%1").arg(niveau)));
        const Defi defi = w->serie().defi();
        QCOMPARE(int(defi.choix.size()), buttons);
        QCOMPARE(QAccessible::queryAccessibleInterface(part(w, "LblEnonce"))->text(QAccessible::Name),
                 QStringLiteral("Question"));
        QVERIFY(!part(w, "CmdImpossible")->isVisible());
        int right = -1;
        for (int i = 0; i < 6; ++i) {
            auto* b = part<QAbstractButton>(w, qPrintable(QStringLiteral("CmdPart%1").arg(i + 1)));
            QCOMPARE(b->isVisible(), i < buttons);
            if (i < buttons) {
                QCOMPARE(b->text(), QString::fromStdString(enChiffres(defi.choix[std::size_t(i)])));
                if (defi.choix[std::size_t(i)] == defi.reponse)
                    right = i;
            }
        }
        QVERIFY(right >= 0);
        press(w, qPrintable(QStringLiteral("CmdPart%1").arg(right == 0 ? 2 : 1)));
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Pas encore : ")), qPrintable(verdictRead(w)));
        QVERIFY(verdictRead(w).contains(QString::fromStdString(defi.comptage)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 1"));
        press(w, qPrintable(QStringLiteral("CmdPart%1").arg(right + 1)));
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Défi réussi !")), qPrintable(verdictRead(w)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 1")); // the first answer decides

        press(w, "CmdVoirEchiquier");
        GametesWindow* grid = f.window()->gametesWindow();
        QVERIFY(grid);
        QCOMPARE(grid->shownTab(), GametesWindow::Tab::Grid);
        QCOMPARE(grid->grid()->model().echiquier().caracteres(), defi.caracteres());
    }

    // The défis follow the couple's child, not a window: a child made while their window is shut
    // (on the same screen, or after « fabriquer un autre enfant ») is judged all the same, and
    // the window shows the verdict when it opens again.
    void judgedWhileTheWindowIsShut_data() {
        QTest::addColumn<bool>("anotherChild");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("expectedScore");
        QTest::newRow("same screen, whole") << false << true << "Défi réussi !" << "Réussis : 1 sur 1";
        QTest::newRow("another child, whole") << true << true << "Défi réussi !" << "Réussis : 1 sur 1";
        QTest::newRow("another child, half made") << true << false << "" << "Réussis : 0 sur 0";
    }
    void judgedWhileTheWindowIsShut() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(bool, anotherChild);
        QFETCH(bool, whole);
        QFETCH(QString, verdict);
        QFETCH(QString, expectedScore);
        FamilyFixture f(famille, 7);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        const Defi defi = nextUntil(w, true);
        w->close();
        QVERIFY(!f.window()->defisWindow());
        if (anotherChild) {
            f.clickOn("Command2");
            settle();
            QVERIFY2(!f.window()->defisWindow(), "a window the pupil closed stays shut");
        }
        const auto right = picksFor(f.window()->famille(), defi, false);
        QVERIFY(right);
        if (whole)
            f.playWholeChild(*right);
        else
            f.sex(f.window()->famille().genotype(Parent::Mere, Caractere::Sexe).gauche.etiquette,
                  f.window()->famille().genotype(Parent::Pere, Caractere::Sexe).gauche.etiquette);
        w = openDefis(f);
        QVERIFY(w);
        QCOMPARE(w->serie().defi().enonce, defi.enonce);
        QVERIFY2(verdict.isEmpty() ? verdictRead(w).isEmpty() : verdictRead(w).startsWith(verdict),
                 qPrintable(verdictRead(w)));
        QCOMPARE(score(w), expectedScore);
        QCOMPARE(part<QLabel>(w, "LblMarques")->text().contains(QStringLiteral("…")), !whole);
    }

    // What the pupil did before a défi was shown is no answer to it: opening the window for the
    // first time, or drawing another défi, on a child whole or half made gives no verdict and
    // leaves the score; the marks show the child as it stands at once.
    void nothingJudgedBeforeThePupilActs_data() {
        QTest::addColumn<bool>("whole");
        QTest::newRow("half made") << false;
        QTest::newRow("whole") << true;
    }
    void nothingJudgedBeforeThePupilActs() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(bool, whole);
        FamilyFixture f(famille, 7);
        const Famille& fam = f.window()->famille();
        // A boy, and for a whole child every other allele too.
        if (whole)
            f.playWholeChild(0xFFFF);
        else
            f.sex(fam.genotype(Parent::Mere, Caractere::Sexe).gauche.etiquette, fam.genotype(Parent::Pere, Caractere::Sexe).droite.etiquette);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        for (const char* choice : {"OptNiveau2", "CmdDefiSuivant", "OptNiveau3", "OptQuellePart", "OptFabriquer"}) {
            press(w, choice);
            QVERIFY2(verdictRead(w).isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(choice, verdictRead(w))));
            QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 0"));
            if (w->serie().defi().sorte != SorteDeDefi::Fabriquer)
                continue;
            // Niveau 2 and 3 ask for the sex, first: its mark shows the boy, not « … ».
            const QString marks = part<QLabel>(w, "LblMarques")->text();
            QVERIFY2(!marks.startsWith(QStringLiteral("…")), qPrintable(marks));
            QCOMPARE(marks.contains(QStringLiteral("…")), !whole);
        }
    }

    // « changer de parents » forgets the défis and the score; the next opening starts afresh.
    void leavingTheCoupleForgetsTheScore() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        nextUntil(w, false);
        press(w, "CmdImpossible");
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 1"));
        f.clickOn("CmdRetour");
        settle();
        f.screens().show(familyId(famille));
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        QVERIFY(!f.window()->defisWindow());
        w = openDefis(f);
        QVERIFY(w);
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 0"));
        QVERIFY(part<QRadioButton>(w, "OptFabriquer")->isChecked());
    }

    // The same seed and the same clicks: the same défis, and the same children made by chance.
    void oneSeedOneSeries() {
        QFETCH_GLOBAL(int, famille);
        auto series = [famille](std::uint32_t graine) {
            FamilyFixture f(famille, graine);
            DefisWindow* w = openDefis(f);
            QStringList seen;
            for (const char* kind : {"OptFabriquer", "OptQuellePart"})
                for (const char* level : {"OptNiveau1", "OptNiveau2", "OptNiveau3"}) {
                    press(w, kind);
                    press(w, level);
                    press(w, "CmdDefiSuivant");
                    seen << QString::fromStdString(w->serie().defi().enonce);
                }
            f.screens().siblings(famille).addByChance(5);
            for (const EnfantDeLaFratrie& e : f.screens().siblings(famille).fratrie().enfants())
                for (const std::string& look : descriptionEnfant(e.enfant))
                    seen << QString::fromStdString(look);
            return seen;
        };
        QCOMPARE(series(7), series(7));
        QVERIFY(series(7) != series(8));
    }

    // The window's look and its controls like the other windows': the screens' ground and narrow
    // font, hover kept until the pointer crosses the background, a name and a French tooltip for
    // every control, and Tab through them in reading order.
    void looksLikeTheScreens() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        QVERIFY(w->isWindow() && !w->isModal());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0x99, 0xC2, 0xF6));
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(w->grab().toImage().pixelColor(2, 2) == QColor(0x99, 0xC2, 0xF6));

        auto* impossible = part<ColourButton>(w, "CmdImpossible");
        auto* next = part<ColourButton>(w, "CmdDefiSuivant");
        const QColor base = impossible->colour();
        moveTo(w, impossible->mapTo(w, impossible->rect().center()));
        const QColor hover = impossible->colour();
        QVERIFY(hover != base);
        moveTo(w, next->mapTo(w, next->rect().center()));
        QCOMPARE(impossible->colour(), hover); // only the background restores it
        QWidget* statement = part(w, "LblEnonce");
        moveTo(w, statement->mapTo(w, statement->rect().center()));
        QCOMPARE(impossible->colour(), base);
        QCOMPARE(next->colour(), base);

        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty() && !b->toolTip().isEmpty(), qPrintable(b->objectName()));
        }
        // Tab stops on the chosen kind, the chosen level (arrows move within each), then the buttons.
        w->activateWindow();
        part(w, "OptFabriquer")->setFocus(Qt::TabFocusReason);
        QStringList tabbed{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabbed, (QStringList{"OptFabriquer", "OptNiveau1", "CmdImpossible", "CmdDefiSuivant"}));
    }

    void followsTheZoom() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        const int at100 = part(w, "LblEnonce")->font().pixelSize();
        Zoom::program().setPercent(200);
        QCOMPARE(w->font().pixelSize(), Zoom::program().map(13));
        QTRY_COMPARE(part(w, "LblEnonce")->font().pixelSize(), Zoom::program().map(at100));
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    }
};

QTEST_MAIN(TestDefis)
#include "test_defis_window.moc"
