// The family tree is the program's, not a screen's: the children finished on either family
// screen and those put in it from the siblings window all land in it, and it outlives leaving a
// couple and making another child.
#include "chances.h"
#include "defiswindow.h"
#include "gameteswindow.h"
#include "familytest.h"
#include "screenregistry.h"
#include "siblingswindow.h"
#include "treestore.h"
#include "treeview.h"
#include "treewindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListView>
#include <QtTest>

using namespace brassolie;
using namespace brassolie::test;

class TestTreeInProgram : public QObject {
    Q_OBJECT
private slots:
    void childrenOfBothFamiliesStayInTheTree();
    void siblingsPutInTheTreeOnce();
    void treeButtonsOpenTheOneWindow();
    void allelesHiddenWhileATreeDefiIsOpen();
    void gametesOfATreeCouple();
};

namespace {

std::size_t generationII(const ScreenRegistry& screens) { return screens.tree().arbre().generation(2).size(); }

QAbstractButton* putInTree(const SiblingsWindow* w) {
    return w->findChild<QAbstractButton*>(QStringLiteral("CmdMettreDansLArbre"));
}

void choose(QListView* gallery, int row) {
    gallery->setCurrentIndex(gallery->model()->index(row, 0));
}

} // namespace

void TestTreeInProgram::childrenOfBothFamiliesStayInTheTree() {
    FamilyFixture f(1);
    QCOMPARE(generationII(f.screens()), std::size_t(0));
    f.playWholeChild(0);
    QCOMPARE(generationII(f.screens()), std::size_t(1));

    // « fabriquer un autre enfant »: a new screen, the same tree.
    f.clickOn("Command2");
    QTRY_VERIFY(f.window() && f.window()->enfant().alleles[0][0] == nullptr);
    f.playWholeChild(0xFFFF);
    QCOMPARE(generationII(f.screens()), std::size_t(2));

    // « changer de parents », then the other family: its child joins the first two.
    f.clickOn("CmdRetour");
    QTRY_VERIFY(f.screens().window(ScreenId::Accueil));
    QCOMPARE(generationII(f.screens()), std::size_t(2));
    f.screens().show(ScreenId::Famille2);
    FamilyScreen* second = static_cast<FamilyScreen*>(f.screens().window(ScreenId::Famille2));
    QVERIFY(second && QTest::qWaitForWindowExposed(second));
    const Famille& famille2 = familleNumero(2);
    for (Caractere c : kCaracteres)
        for (Parent p : kParents) {
            const GenotypeParent& g = famille2.genotype(p, c);
            for (std::string_view name : {g.acces, g.gauche.etiquette}) {
                QWidget* w = second->control(name);
                click(second, w->mapTo(second, w->rect().center()));
            }
        }
    QCOMPARE(generationII(f.screens()), std::size_t(3));
    const Arbre& arbre = f.screens().tree().arbre();
    int ofFamily1 = 0;
    for (int id : arbre.generation(2))
        ofFamily1 += arbre.personne(id)->famille == 1 ? 1 : 0;
    QCOMPARE(ofFamily1, 2);
}

// A child made by chance goes into the tree only when the pupil puts it there, and once; the
// children finished by hand are there already.
void TestTreeInProgram::siblingsPutInTheTreeOnce() {
    FamilyFixture f(2);
    f.playWholeChild(0);
    SiblingsWindow* w = f.openSiblings();
    QVERIFY(w);
    f.screens().siblings(2).addByChance(1);
    QAbstractButton* button = putInTree(w);
    QVERIFY(button);
    QVERIFY(!button->isEnabled()); // nothing chosen
    choose(w->gallery(), 0);
    QVERIFY(!button->isEnabled()); // made by hand: in the tree already
    choose(w->gallery(), 1);
    QVERIFY(button->isEnabled());
    QCOMPARE(generationII(f.screens()), std::size_t(1));
    button->click();
    QCOMPARE(generationII(f.screens()), std::size_t(2));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->accessibleDescription(), QStringLiteral("cet enfant est déjà dans l'arbre"));
}

// The family screen's button and the start screen's open the same window, which outlives the
// screens it was opened from and goes at STOP.
void TestTreeInProgram::treeButtonsOpenTheOneWindow() {
    FamilyFixture f(1);
    f.clickOn("CmdArbre");
    QPointer<QWidget> tree = f.screens().treeWindow();
    QVERIFY(tree && QTest::qWaitForWindowExposed(tree));
    QCOMPARE(tree->windowTitle(), QStringLiteral("Arbre de famille"));
    f.clickOn("CmdRetour");
    ScreenWindow* start = f.screens().window(ScreenId::Accueil);
    QTRY_VERIFY(start && !f.screens().window(ScreenId::Famille1));
    QVERIFY(tree && tree->isVisible());
    tree->close();
    clickControl(start, "CmdArbre");
    QCOMPARE(f.screens().treeWindow(), tree.data());
    QTRY_VERIFY(tree->isVisible());
    clickControl(start, "CmdFin");
    QTRY_VERIFY(!tree);
}

// A défi on the tree asks the pupil to reason from the looks: while one is open in a défis
// window, the tree window hides the alleles and cannot show them.
void TestTreeInProgram::allelesHiddenWhileATreeDefiIsOpen() {
    FamilyFixture f(1);
    TreeStore& tree = f.screens().tree();
    const int girl = *tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
    const int boy = *tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0x0002));
    QVERIFY(tree.formerCouple(girl, boy));
    tree.enfantsAuHasard(0, 4);
    f.clickOn("CmdArbre");
    QWidget* treeWindow = f.screens().treeWindow();
    auto* alleles = treeWindow->findChild<QCheckBox*>(QStringLiteral("ChkAlleles"));
    alleles->setChecked(true);

    auto* defis = f.openWith("CmdDefis", &FamilyScreen::defisWindow);
    QVERIFY(defis);
    defis->findChild<QAbstractButton*>(QStringLiteral("OptArbre"))->click();
    QVERIFY(defis->treeDefiOpen());
    QVERIFY(!alleles->isChecked() && !alleles->isEnabled());
    QCOMPARE(alleles->toolTip(), QStringLiteral("Les allèles restent cachés pendant un défi sur l'arbre."));

    defis->close();
    QVERIFY(alleles->isEnabled());
}

// « ouvrir les gamètes et l'échiquier » in the tree window opens that couple's window; asked for
// another couple, the one window shows that couple; STOP closes it.
void TestTreeInProgram::gametesOfATreeCouple() {
    FamilyFixture f(1);
    TreeStore& tree = f.screens().tree();
    std::vector<CoupleDeLArbre> couples;
    for (std::uint16_t i = 0; i < 2; ++i) {
        const int girl = *tree.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
        const int boy = *tree.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0x0002));
        QVERIFY(tree.formerCouple(girl, boy));
        couples.push_back({girl, boy});
    }
    f.clickOn("CmdArbre");
    auto* window = qobject_cast<TreeWindow*>(f.screens().treeWindow());
    QVERIFY(window);
    window->view()->select(couples[0].mere);
    window->findChild<QAbstractButton*>(QStringLiteral("CmdGametesArbre"))->click();
    QPointer<QWidget> gametes = f.screens().treeGametesWindow();
    QVERIFY(gametes && gametes->isVisible());
    const QString title = QStringLiteral("Gamètes et échiquier — %1 et %2");
    const Arbre& arbre = tree.arbre();
    const auto numero = [&arbre](int id) { return QString::fromStdString(arbre.numero(id)); };
    QCOMPARE(gametes->windowTitle(), title.arg(numero(couples[0].mere), numero(couples[0].pere)));
    QCOMPARE(gametes->size(), GametesWindow::kLogicalSize); // as big as a family's

    f.screens().showTreeGametes(couples[1].mere, couples[1].pere, Caractere::Yeux);
    QTRY_VERIFY(!gametes);
    gametes = f.screens().treeGametesWindow();
    QCOMPARE(gametes->windowTitle(), title.arg(numero(couples[1].mere), numero(couples[1].pere)));
    f.screens().showTreeGametes(couples[1].pere, couples[1].mere, std::nullopt); // no such couple
    QCOMPARE(f.screens().treeGametesWindow(), gametes.data());

    f.clickOn("CmdFin");
    QTRY_VERIFY(!gametes);
}

QTEST_MAIN(TestTreeInProgram)
#include "test_tree_in_program.moc"
