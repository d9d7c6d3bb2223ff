// The window « Arbre de famille » around the tree's drawing: a couple refused for the reason the
// model gives, formed when right; children by chance for the couple chosen; a child by hand with
// the alleles picked; « nouvel arbre » only once the pupil says so; the person selected
// described; the window at the program's zoom.
#include "application.h"
#include "controls.h"
#include "arbre.h"
#include "chances.h"
#include "explication.h"
#include "handpicker.h"
#include "offscreenscreen.h"
#include "treestore.h"
#include "treeview.h"
#include "treewindow.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace brassolie;

namespace {

constexpr std::uint16_t kFille = 0x0000;
constexpr std::uint16_t kGarcon = 0x0002; // the father's Y

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A store with generation II made on the family screens, and its window shown.
class TreeFixture {
public:
    TreeFixture() : store_(1234), window_(std::make_unique<TreeWindow>(store_)) {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    TreeStore& store() { return store_; }
    const Arbre& arbre() const { return store_.arbre(); }
    TreeWindow* window() const { return window_.get(); }
    TreeView* view() const { return window_->view(); }

    // A finished child of family `famille`, girl or boy; its id.
    int child(int famille, bool garcon, std::uint16_t more = 0) {
        const Famille& f = familleNumero(famille);
        const auto id = store_.ajouterEnfantDeLaFamille(f, enfantDesChoix(f, std::uint16_t((garcon ? kGarcon : kFille) | more)));
        return id.value_or(0);
    }
    // A girl of family 1 with a boy of family 2, formed through the window.
    CoupleDeLArbre couple() {
        const CoupleDeLArbre c{child(1, false), child(2, true)};
        view()->select(c.mere);
        view()->select(c.pere, true);
        press("CmdFormerCouple");
        return c;
    }

    template <typename T = QWidget>
    T* part(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    void press(const char* name) const {
        auto* b = part<QAbstractButton>(name);
        QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

private:
    TreeStore store_;
    std::unique_ptr<TreeWindow> window_;
};

} // namespace

class TestTreeWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    // The tree is the window's ground: a button keeps its hover colour while the pointer goes
    // to another button, and gets its own back over the tree.
    void hoverRestoredOverTheTree() {
        TreeFixture f;
        const QColor base(0x80, 0x80, 0xFF), hover(0x00, 0x00, 0xFF);
        auto* empty = f.part<ColourButton>("CmdNouvelArbre");
        auto* couple = f.part<ColourButton>("CmdFormerCouple");
        QWidget* w = f.window();
        const auto moveTo = [w](QWidget* over) {
            QTest::mouseMove(w->windowHandle(), over->mapTo(w, over->rect().center()));
        };
        moveTo(empty);
        QCOMPARE(empty->colour(), hover);
        moveTo(couple);
        QCOMPARE(empty->colour(), hover);
        moveTo(f.view());
        QCOMPARE(empty->colour(), base);
    }

    // Two children of one family, or of one sex, or a parent of generation I: the button stays
    // off and says why, in its tooltip and to a screen reader. A girl of one family and a boy
    // of the other: it forms their couple.
    void coupleRefusedOrFormed_data() {
        QTest::addColumn<int>("familleA");
        QTest::addColumn<bool>("garconA");
        QTest::addColumn<int>("familleB"); // 0: family 1's mother, in generation I
        QTest::addColumn<bool>("garconB");
        QTest::addColumn<QString>("reason"); // empty: formed
        QTest::newRow("same family") << 1 << false << 1 << true << qs(kMemeFamille);
        QTest::newRow("same sex") << 1 << true << 2 << true << qs(kMemeSexe);
        QTest::newRow("generation I") << 2 << true << 0 << false << qs(kPasDeLaGenerationII);
        QTest::newRow("girl of 2, boy of 1") << 2 << false << 1 << true << QString();
    }
    void coupleRefusedOrFormed() {
        QFETCH(int, familleA);
        QFETCH(bool, garconA);
        QFETCH(int, familleB);
        QFETCH(bool, garconB);
        QFETCH(QString, reason);
        TreeFixture f;
        auto* form = f.part<QAbstractButton>("CmdFormerCouple");
        QVERIFY(!form->isEnabled());
        const int a = f.child(familleA, garconA);
        const int b = familleB == 0 ? f.arbre().generation(1).front() : f.child(familleB, garconB);
        f.view()->select(a);
        QVERIFY(!form->isEnabled());
        f.view()->select(b, true);
        if (!reason.isEmpty()) {
            QVERIFY(!form->isEnabled());
            QCOMPARE(form->toolTip(), reason);
            QCOMPARE(form->accessibleDescription(), reason);
            QVERIFY(f.arbre().couples().empty());
            return;
        }
        QVERIFY(form->isEnabled());
        f.press("CmdFormerCouple");
        QCOMPARE(f.arbre().couples().size(), std::size_t(1));
        const CoupleDeLArbre formed = f.arbre().couples().front();
        QCOMPARE(formed.mere, garconA ? b : a);
        QCOMPARE(formed.pere, garconA ? a : b);
        // Once together, the two may not form a couple again.
        QVERIFY(!form->isEnabled());
        QCOMPARE(form->toolTip(), qs(kDejaEnCouple));
    }

    // « un enfant » and « 4 enfants » act on the couple of the person selected, else on the last
    // one formed; the other couple gets none.
    void childrenByChanceGoToTheChosenCouple_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected"); // -1: nobody; else a spouse of that couple
        QTest::addColumn<int>("couple");
        QTest::newRow("one, nobody selected") << "CmdUnEnfant" << 1 << -1 << 1;
        QTest::newRow("four, nobody selected") << "CmdQuatreEnfants" << 4 << -1 << 1;
        QTest::newRow("one, first couple's father") << "CmdUnEnfant" << 1 << 0 << 0;
        QTest::newRow("four, first couple's mother") << "CmdQuatreEnfants" << 4 << 0 << 0;
    }
    void childrenByChanceGoToTheChosenCouple() {
        QFETCH(QString, button);
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, couple);
        TreeFixture f;
        for (const char* name : {"CmdUnEnfant", "CmdQuatreEnfants", "CmdALaMain", "CmdGametesArbre"}) {
            auto* b = f.part<QAbstractButton>(name);
            QVERIFY2(!b->isEnabled() && !b->toolTip().isEmpty(), name);
        }
        const CoupleDeLArbre first = f.couple();
        f.couple();
        f.view()->clearSelection();
        if (selected >= 0)
            f.view()->select(count == 1 ? first.pere : first.mere);
        QCOMPARE(f.window()->chosenCouple(), std::optional<std::size_t>(couple));
        f.press(button.toLatin1().constData());
        QCOMPARE(f.arbre().enfantsDuCouple(std::size_t(couple)).size(), std::size_t(count));
        QCOMPARE(f.arbre().enfantsDuCouple(std::size_t(1 - couple)).size(), std::size_t(0));
        const CoupleDeLArbre parents = f.arbre().couples()[std::size_t(couple)];
        for (int id : f.arbre().enfantsDuCouple(std::size_t(couple))) {
            const Personne* p = f.arbre().personne(id);
            QCOMPARE(p->generation, 3);
            QCOMPARE(p->mere, std::optional<int>(parents.mere));
            QCOMPARE(p->pere, std::optional<int>(parents.pere));
        }
    }

    // By hand, with the mouse and with the keyboard's arrows: the child gets, for each
    // character, the allele picked from each parent; the father's Y makes a boy.
    void childByHandHasThePickedAlleles_data() {
        QTest::addColumn<int>("picks"); // bit 2c: the mother's 2nd allele for character c; 2c + 1: the father's
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("first alleles") << 0x0000 << false;
        QTest::newRow("every second allele, mouse") << 0xFFFF << false;
        QTest::newRow("mixed, keyboard") << 0x9A5E << true;
        QTest::newRow("mixed, mouse") << 0x63A1 << false;
    }
    void childByHandHasThePickedAlleles() {
        QFETCH(int, picks);
        QFETCH(bool, keyboard);
        TreeFixture f;
        const CoupleDeLArbre couple = f.couple();
        auto* picker = f.part<HandPicker>("PnlALaMain");
        QVERIFY(!picker->isVisible());
        f.press("CmdALaMain");
        QVERIFY(picker->isVisible());
        for (Caractere c : kCaracteres)
            for (Parent p : kParents) {
                const int which = (picks >> (2 * int(c) + int(p))) & 1;
                QAbstractButton* radio = picker->button(c, p, which);
                QVERIFY(!radio->text().isEmpty() && !radio->accessibleName().isEmpty());
                if (!keyboard) {
                    QTest::mouseClick(radio, Qt::LeftButton);
                } else {
                    QAbstractButton* first = picker->button(c, p, 0);
                    first->setFocus(Qt::TabFocusReason);
                    if (which == 1)
                        QTest::keyClick(first, Qt::Key_Right);
                }
                QVERIFY(radio->isChecked());
            }
        QCOMPARE(picker->choix(), std::uint16_t(picks));
        f.press("CmdAjouterEnfant");
        const std::vector<int> children = f.arbre().enfantsDuCouple(0);
        QCOMPARE(children.size(), std::size_t(1));
        const Personne& child = *f.arbre().personne(children.front());
        for (Caractere c : kCaracteres)
            for (Parent p : kParents) {
                const Personne& parent = *f.arbre().personne(p == Parent::Mere ? couple.mere : couple.pere);
                const bool second = (picks >> (2 * int(c) + int(p))) & 1;
                QCOMPARE(child.allele(c, p), parent.allele(c, second ? Parent::Pere : Parent::Mere));
            }
        QCOMPARE(child.fille(), !((picks >> 1) & 1));
    }

    // « nouvel arbre » asks first: « Vider » empties generations II and III, « Annuler » keeps them.
    void newTreeAfterTheQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Vider") << "CmdVider" << true;
        QTest::newRow("Annuler") << "CmdAnnuler" << false;
    }
    void newTreeAfterTheQuestion() {
        QFETCH(QString, answer);
        QFETCH(bool, emptied);
        TreeFixture f;
        f.couple();
        f.press("CmdUnEnfant");
        const std::size_t people = f.arbre().personnes().size();
        f.press("CmdNouvelArbre");
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = f.window()->findChild<QMessageBox*>()) && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Vider l'arbre ? Les enfants et les couples seront effacés."));
        QCOMPARE(f.arbre().personnes().size(), people); // nothing yet
        auto* button = box->findChild<QAbstractButton*>(answer);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!f.window()->findChild<QMessageBox*>());
        QCOMPARE(f.arbre().personnes().size(), emptied ? std::size_t(4) : people);
        QCOMPARE(f.arbre().couples().empty(), emptied);
        QCOMPARE(f.part<QAbstractButton>("CmdUnEnfant")->isEnabled(), !emptied);
    }

    // The combo sets the character the view shows (seven, never the sex); the check shows the
    // alleles in the view and in the panel of the person selected.
    void characterAndAllelesShown() {
        TreeFixture f;
        auto* combo = f.part<QComboBox>("CboCaractereMontre");
        QCOMPARE(combo->count(), int(kNbCaracteres) - 1);
        QCOMPARE(combo->findText(qs(nomCaractere(Caractere::Sexe))), -1);
        QCOMPARE(combo->itemData(combo->currentIndex()).toInt(), int(f.view()->caractere()));
        combo->setCurrentIndex(combo->findData(int(Caractere::GroupeSanguin)));
        QCOMPARE(f.view()->caractere(), Caractere::GroupeSanguin);

        const int id = f.child(2, true, 0x1234);
        f.view()->select(id);
        const Personne& p = *f.arbre().personne(id);
        auto* details = f.part<QLabel>("LblPersonne");
        QVERIFY2(details->text().startsWith(QStringLiteral("II-1 : garçon, enfant de I-3 et I-4")), qPrintable(details->text()));
        for (Caractere c : kCaracteres)
            if (c != Caractere::Sexe)
                QVERIFY(details->text().contains(qs(nomDuPhenotype(*p.phenotype(c)))));
        const QString bloodAlleles = qs(ecriture(p.genotype(Caractere::GroupeSanguin), 2));
        QVERIFY(!details->text().contains(bloodAlleles));
        f.part<QCheckBox>("ChkAlleles")->click();
        QVERIFY(f.view()->allelesShown());
        QVERIFY(details->text().contains(QStringLiteral(" : X Y")));
        // In the order the person got them: mother's then father's, in family 2's writing.
        const QString eyes = QStringLiteral("%1 %2").arg(qs(ecriture(alleleCommun(*p.allele(Caractere::Yeux, Parent::Mere)), 2)),
                                                         qs(ecriture(alleleCommun(*p.allele(Caractere::Yeux, Parent::Pere)), 2)));
        QVERIFY2(details->text().contains(qs(nomDuPhenotype(*p.phenotype(Caractere::Yeux))) + QStringLiteral(" : ") + eyes),
                 qPrintable(details->text()));
    }

    // A teacher's exercise: nothing changes the tree, through the window or the store, and no
    // allele shows, in the drawing or the person's panel; each button says why it cannot act.
    // Leaving the exercise gives everything back.
    void exerciseFixesTheTree() {
        TreeFixture f;
        f.couple();
        f.press("CmdUnEnfant");
        f.part<QCheckBox>("ChkAlleles")->click();
        f.press("CmdALaMain");
        const int girl = f.child(1, false, 0x0100);
        const int boy = f.child(2, true, 0x0400);
        f.view()->select(girl);
        f.view()->select(boy, true);
        const std::vector<Personne> before = f.arbre().personnes();

        f.store().setExercice(true);
        const QString fixed = qs(kArbreFixeDansUnExercice);
        const std::pair<const char*, QString> refused[] = {
            {"CmdNouvelArbre", fixed}, {"CmdFormerCouple", fixed}, {"CmdUnEnfant", fixed}, {"CmdQuatreEnfants", fixed},
            {"CmdALaMain", fixed}, {"CmdEnregistrerExercice", QStringLiteral("Ce travail est déjà un exercice.")},
            {"ChkAlleles", QStringLiteral("Dans un exercice, les allèles restent cachés.")},
            {"CmdGametesArbre", QStringLiteral("Dans un exercice, les allèles restent cachés.")}};
        for (const auto& [name, why] : refused) {
            auto* b = f.part<QAbstractButton>(name);
            QVERIFY2(!b->isEnabled() && !b->isChecked(), name);
            QCOMPARE(b->toolTip(), why);
            QCOMPARE(b->accessibleDescription(), why);
        }
        QVERIFY(!f.part("PnlALaMain")->isVisible() && !f.part("CmdAjouterEnfant")->isVisible());
        QVERIFY(!f.view()->allelesShown());
        const QString details = f.part<QLabel>("LblPersonne")->text();
        QVERIFY2(details.startsWith(QStringLiteral("II-")) && !details.contains(QStringLiteral(" : X ")), qPrintable(details));

        f.store().formerCouple(girl, boy);
        f.store().enfantsAuHasard(0, 4);
        f.store().enfantALaMain(0, 0);
        f.child(1, true);
        f.store().nouvelArbre();
        QCOMPARE(f.arbre().personnes().size(), before.size());
        QCOMPARE(f.arbre().couples().size(), std::size_t(1));

        f.store().setExercice(false);
        for (const char* name : {"CmdNouvelArbre", "CmdFormerCouple", "CmdUnEnfant", "CmdALaMain",
                                 "CmdEnregistrerExercice", "ChkAlleles"})
            QVERIFY2(f.part(name)->isEnabled(), name);
        QCOMPARE(f.part("CmdNouvelArbre")->toolTip(),
                 QStringLiteral("vider l'arbre : il ne reste que les parents des deux familles"));
    }

    // Every control says what it does, to the eye and to a screen reader, and Tab reaches it.
    void everyControlIsNamedAndReachable() {
        TreeFixture f;
        f.couple();
        f.press("CmdALaMain");
        QList<QWidget*> controls;
        for (QAbstractButton* b : f.window()->findChildren<QAbstractButton*>())
            controls << b;
        controls << f.part("CboCaractereMontre");
        for (QWidget* w : controls) {
            if (w->parentWidget() && w->parentWidget()->inherits("QMessageBox"))
                continue;
            const QString what = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
            QVERIFY2(!w->objectName().isEmpty(), qPrintable(what));
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(what));
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(what));
            // Of a pair of radio buttons, Tab stops at the one checked; the arrows go to the other.
            const auto* radio = qobject_cast<QRadioButton*>(w);
            QVERIFY2(w->focusPolicy() & Qt::TabFocus || (radio && !radio->isChecked()), qPrintable(what));
        }
        // Tab from the first control visits them all before coming back.
        QWidget* first = f.part("CboCaractereMontre");
        QSet<QWidget*> visited;
        QWidget* w = first;
        do {
            visited.insert(w);
            w = w->nextInFocusChain();
        } while (w != first && visited.size() < 1000);
        for (QWidget* c : controls)
            QVERIFY2(visited.contains(c), qPrintable(c->objectName()));
    }

    // At 175 %, opened zoomed or zoomed once open: the texts, the buttons and the window's size
    // follow; back at 100 %, its size at 100 % again.
    void followsTheZoom_data() {
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("opened zoomed") << false;
        QTest::newRow("zoomed once open") << true;
    }
    void followsTheZoom() {
        QFETCH(bool, openFirst);
        Zoom& zoom = Zoom::program();
        if (!openFirst)
            zoom.setPercent(175);
        TreeFixture f;
        zoom.setPercent(175);
        QCOMPARE(zoom.percent(), 175);
        TreeWindow* w = f.window();
        QCOMPARE(w->font().pixelSize(), zoom.map(13));
        auto* button = f.part("CmdFormerCouple");
        QCOMPARE(button->font().pixelSize(), zoom.map(13));
        QVERIFY(button->font().bold());
        QTRY_COMPARE(w->size(), zoom.map(TreeWindow::kLogicalSize));
        QVERIFY(button->height() >= 2 * QFontMetrics(button->font()).height());
        zoom.setPercent(100);
        QCOMPARE(w->font().pixelSize(), 13);
        QTRY_COMPARE(w->size(), TreeWindow::kLogicalSize);
    }
};

int main(int argc, char** argv) {
    test::useOffscreenScreen(QSize(2560, 2048));
    QApplication app(argc, argv);
    setUpApplication(app);
    TestTreeWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_tree_window.moc"
