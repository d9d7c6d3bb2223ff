// The défis window of each family screen: it opens on « Fabriquer », niveau 1; the child made on
// the screen wins or misses the target; « C'est impossible » and the share buttons answer; the
// score counts each défi once; the défi outlives « fabriquer un autre enfant » and is forgotten
// with the couple; one seed gives one series of défis. The kind « Arbre » asks about the family
// tree: the level picks the question, the verdict names the people, the score is the same one.
#include "chances.h"
#include "controls.h"
#include "defiswindow.h"
#include "descriptions.h"
#include "familytest.h"
#include "gameteswindow.h"
#include "gridview.h"
#include "treestore.h"
#include "zoom.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace brassolie;
using namespace brassolie::test;

Q_DECLARE_METATYPE(brassolie::SorteDeDefiDeLArbre)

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

// The window of a couple's défis on a family tree of its own: family 1's girl and family 2's boy
// (I-3 and I-4 are Rhesus +, their son II-2 Rhesus -), as a couple or not, with 4 children.
struct TreeFixture {
    enum class Tree { Empty, TwoChildren, Couple };
    explicit TreeFixture(int famille, Tree shape = Tree::Couple)
        : store(familleNumero(famille), 7, enfant), tree(7) {
        if (shape != Tree::Empty) {
            girl = *tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
            boy = *tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0xC002));
        }
        if (shape == Tree::Couple)
            formCouple();
        window = std::make_unique<DefisWindow>(store, nullptr, &tree);
        window->show();
    }
    void formCouple() {
        tree.formerCouple(girl, boy);
        tree.seed(3);
        tree.enfantsAuHasard(0, 4);
    }
    // The kind « Arbre » at this level.
    void choose(int niveau) {
        press(window.get(), "OptArbre");
        press(window.get(), qPrintable(QStringLiteral("OptNiveau%1").arg(niveau)));
    }
    const DefiDeLArbre& defi() const { return *window->serieDeLArbre().defi(); }

    Enfant enfant;
    DefisStore store;
    TreeStore tree;
    int girl = 0, boy = 0;
    std::unique_ptr<DefisWindow> window;
};

// The button of a tree défi's choice: « can't tell », the last of every kind, has a row of its own.
QString answerName(const DefiDeLArbre& defi, std::size_t i) {
    return i + 1 == defi.choix.size() ? QStringLiteral("CmdOnNeSaitPas") : QStringLiteral("CmdPart%1").arg(i + 1);
}
QString wrongAnswer(const DefiDeLArbre& defi) { return answerName(defi, defi.bonneReponse == 0 ? 1 : 0); }
QString rightAnswer(const DefiDeLArbre& defi) { return answerName(defi, defi.bonneReponse); }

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

    // Each level asks its question of the tree; the buttons are the défi's choices; a first
    // answer wrong then right counts one défi, lost; « voir l'échiquier » asks for the grid of the
    // couple the question names. The window remembers the kind when it opens again.
    void treeDefi_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<SorteDeDefiDeLArbre>("sorte");
        QTest::newRow("quel allèle domine") << 1 << SorteDeDefiDeLArbre::QuelAlleleDomine;
        QTest::newRow("quels allèles") << 2 << SorteDeDefiDeLArbre::QuelsAlleles;
        QTest::newRow("quelle part") << 3 << SorteDeDefiDeLArbre::QuellePart;
    }
    void treeDefi() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(int, niveau);
        QFETCH(SorteDeDefiDeLArbre, sorte);
        TreeFixture t(famille);
        DefisWindow* w = t.window.get();
        QSignalSpy opened(w, &DefisWindow::arbreDefiOuvert);
        QVERIFY(!w->treeDefiOpen());
        t.choose(niveau);
        QVERIFY(w->treeDefiOpen());
        QCOMPARE(opened.count(), 1);
        const DefiDeLArbre defi = t.defi();
        QCOMPARE(defi.sorte, sorte);
        QCOMPARE(part<QLabel>(w, "LblEnonce")->text(), QString::fromStdString(defi.enonce));
        for (std::size_t i = 0; i < defi.choix.size(); ++i)
            QCOMPARE(part<QAbstractButton>(w, qPrintable(answerName(defi, i)))->text(), QString::fromStdString(defi.choix[i]));
        QVERIFY(part(w, "CmdOnNeSaitPas")->isVisible());
        const std::size_t shares = defi.choix.size() - 1;
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(part(w, qPrintable(QStringLiteral("CmdPart%1").arg(i + 1)))->isVisible(), i < shares);
        QVERIFY(!part(w, "CmdImpossible")->isVisible() && !part(w, "LblMarques")->isVisible());

        press(w, qPrintable(wrongAnswer(defi)));
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Pas encore : ")), qPrintable(verdictRead(w)));
        QVERIFY(verdictRead(w).contains(QString::fromStdString(defi.explication)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 1"));
        press(w, qPrintable(rightAnswer(defi)));
        QVERIFY2(verdictRead(w).startsWith(QStringLiteral("Défi réussi !")), qPrintable(verdictRead(w)));
        QCOMPARE(score(w), QStringLiteral("Réussis : 0 sur 1"));

        QSignalSpy grid(w, &DefisWindow::treeGridAsked);
        QCOMPARE(part(w, "CmdVoirEchiquier")->isVisible(), sorte == SorteDeDefiDeLArbre::QuellePart);
        if (sorte == SorteDeDefiDeLArbre::QuellePart) {
            press(w, "CmdVoirEchiquier");
            QCOMPARE(grid.count(), 1);
            QCOMPARE(grid.at(0).at(0).toInt(), t.girl);
            QCOMPARE(grid.at(0).at(1).toInt(), t.boy);
            QCOMPARE(grid.at(0).at(2).value<Caractere>(), defi.caractere);
        }

        press(w, "CmdDefiSuivant");
        press(w, qPrintable(rightAnswer(t.defi())));
        QCOMPARE(score(w), QStringLiteral("Réussis : 1 sur 2"));
        const std::string shown = t.defi().enonce;
        t.window.reset();
        QCOMPARE(opened.count(), 2); // a window that goes closes its défi
        QCOMPARE(opened.last().at(0).toBool(), false);
        DefisWindow again(t.store, nullptr, &t.tree);
        QVERIFY(part<QRadioButton>(&again, "OptArbre")->isChecked());
        QVERIFY(part<QRadioButton>(&again, qPrintable(QStringLiteral("OptNiveau%1").arg(niveau)))->isChecked());
        QCOMPARE(part<QLabel>(&again, "LblEnonce")->text(), QString::fromStdString(shown));
        QCOMPARE(score(&again), QStringLiteral("Réussis : 1 sur 2"));
    }

    // A wrong answer to « Quel allèle domine ? » gets the proof: it names every person of it, each
    // by its own number (I-1 is not read in II-1).
    void verdictNamesThePeople() {
        QFETCH_GLOBAL(int, famille);
        TreeFixture t(famille);
        t.choose(1);
        for (int i = 0; i < 50 && t.defi().preuve.empty(); ++i)
            press(t.window.get(), "CmdDefiSuivant");
        const DefiDeLArbre defi = t.defi();
        QVERIFY(!defi.preuve.empty());
        press(t.window.get(), qPrintable(wrongAnswer(defi)));
        const QString said = verdictRead(t.window.get());
        QVERIFY2(said.startsWith(QStringLiteral("Pas encore : ")), qPrintable(said));
        for (int id : defi.preuve) {
            const QString numero = QString::fromStdString(t.tree.arbre().numero(id));
            const QRegularExpression named(QStringLiteral("(?<![IVX])%1(?!\\d)").arg(QRegularExpression::escape(numero)));
            QVERIFY2(said.contains(named), qPrintable(numero + " : " + said));
        }
    }

    // A défi the tree cannot carry is not drawn: the window says what to build first, offers no
    // answer, and draws the défi as soon as the tree can carry it.
    void whatToBuildFirst_data() {
        QTest::addColumn<TreeFixture::Tree>("shape");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("first");
        QTest::newRow("no child") << TreeFixture::Tree::Empty << 1 << "Fabrique d'abord des enfants dans les familles.";
        QTest::newRow("no couple")
            << TreeFixture::Tree::TwoChildren << 3 << "Forme d'abord un couple : un enfant de chaque famille, une fille et un garçon.";
    }
    void whatToBuildFirst() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(TreeFixture::Tree, shape);
        QFETCH(int, niveau);
        QFETCH(QString, first);
        TreeFixture t(famille, shape);
        DefisWindow* w = t.window.get();
        t.choose(niveau);
        QCOMPARE(part<QLabel>(w, "LblEnonce")->text(), first);
        QVERIFY(!w->treeDefiOpen());
        QVERIFY(!part(w, "CmdPart1")->isVisible() && !part(w, "CmdVoirEchiquier")->isVisible());
        if (shape == TreeFixture::Tree::Empty) {
            t.girl = *t.tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
            t.boy = *t.tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0xC002));
        } else {
            t.formCouple();
        }
        QVERIFY(w->treeDefiOpen());
        QCOMPARE(part<QLabel>(w, "LblEnonce")->text(), QString::fromStdString(t.defi().enonce));
        QVERIFY(part(w, "CmdPart1")->isVisible());
        w->hide();
        QVERIFY(!w->treeDefiOpen());
    }

    // The kind « Arbre »: in the free end of the row of kinds, so that at 100 % nothing else moves;
    // Tab reaches it right after the kinds; disabled, and says why, in a window without a tree.
    void treeKindInFreeSpace() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        {
            DefisWindow bare(f.screens().couple(famille).defis(), nullptr, nullptr);
            auto* off = part<QRadioButton>(&bare, "OptArbre");
            QVERIFY(!off->isEnabled() && !off->toolTip().isEmpty());
        }
        DefisWindow* w = openDefis(f);
        QVERIFY(w);
        auto* kind = part<QRadioButton>(w, "OptArbre");
        QVERIFY(kind->isVisible() && kind->isEnabled()); // the program's tree
        const QImage with = w->grab().toImage();
        const QRect where = kind->geometry();
        QVERIFY(w->rect().contains(where));
        QVERIFY(where.left() > part(w, "OptNiveau3")->geometry().right());
        kind->hide();
        w->layout()->activate();
        const QImage without = w->grab().toImage();
        kind->show();
        QCOMPARE(with.size(), without.size());
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    QVERIFY2(where.contains(x, y), qPrintable(QStringLiteral("%1,%2 changed").arg(x).arg(y)));

        TreeFixture t(famille);
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        t.choose(2);
        part(t.window.get(), "OptArbre")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OptNiveau2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OptArbre"));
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
