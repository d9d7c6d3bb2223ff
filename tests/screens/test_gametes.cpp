// The gametes-and-grid window of each family screen: it follows the child being made, gives
// screen readers its cells and an accessible table, lives and dies with its screen like the
// siblings window, and prints what it shows. The same window for a couple of the family tree.
#include "application.h"
#include "arbre.h"
#include "chances.h"
#include "cellview.h"
#include "familytest.h"
#include "gametesview.h"
#include "gameteswindow.h"
#include "gridview.h"
#include "childsheet.h"
#include "controls.h"
#include "pdftext.h"
#include "readableink.h"
#include "sheetprinting.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QPdfWriter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace brassolie;
using namespace brassolie::test;

namespace {

GametesWindow* openGametes(const FamilyFixture& f) { return f.openWith("CmdEchiquier", &FamilyScreen::gametesWindow); }

QList<QWidget*> shownGametesWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("FrmGametes")) && w->isVisible())
            shown << w;
    return shown;
}

QStringList cellDescriptions(GametesWindow* w) {
    QStringList d;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w->gametes()->cell(i));
        d << cell->text(QAccessible::Name) + QStringLiteral(": ") + cell->text(QAccessible::Description);
    }
    return d;
}

// The names a screen reader reads on the grid's boxes, row by row.
QStringList boxNames(QTableView* table) {
    // Without a screen reader Qt does not tell the cached table of a new grid: start afresh.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(table))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(table)->tableInterface();
    QStringList names;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            names << t->cellAt(r, c)->text(QAccessible::Name);
    return names;
}

// The strongest contrast against `ground` of a pixel in `area`: where text is drawn on that
// ground, the contrast of its text.
double strongestContrast(const QImage& image, const QRect& area, const QColor& ground) {
    double strongest = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), ground));
    return strongest;
}

// The colour most pixels of `area` have: the ground of what is drawn there.
QColor commonest(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int count = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > count)
            std::tie(most, count) = std::pair{it.key(), it.value()};
    return QColor::fromRgb(most);
}

// Prints every page asked for into `pdf`, without a dialog, and notes its document name.
void printWithoutDialog(const QString& pdf, QStringList& asked) {
    SheetPrinting::setDialog([pdf, &asked](QWidget*, const QString& name, SheetPrinting::Print print) {
        asked << name;
        QPdfWriter writer(pdf);
        writer.setPageLayout(ChildSheet::pageLayout());
        print(writer, QRectF(0, 0, writer.width(), writer.height()));
    });
}

QImage shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The characters « avec » offers: the rows the pupil can see and pick.
QStringList offered(QComboBox* box) {
    QStringList names;
    auto* list = static_cast<QListView*>(box->view());
    for (int row = 0; row < box->count(); ++row)
        if (!list->isRowHidden(row) && (box->model()->flags(box->model()->index(row, 0)) & Qt::ItemIsEnabled))
            names << box->itemText(row);
    return names;
}

} // namespace

class TestGametes : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SheetPrinting::setDialog({}); }

    // The three cells and the grid's outlined box follow the pupil's picks, live; the father's
    // right-hand « bl » of family 1 is told from his left-hand one.
    void followsTheChild_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("thisChild");
        QTest::newRow("family 1") << 1
                                  << QStringList{"Ovule: X, ?, ?, ?, ?, ?, ?, ?", "Spermatozoïde: Y, ?, ?, ?, ?, ?, ?, ?",
                                                 "Cellule-œuf: X Y, ?, ?, ?, ?, ?, ?, ?"}
                                  << QStringList{"Ovule: X, Br, ?, ?, ?, ?, ?, ?", "Spermatozoïde: Y, bl, ?, ?, ?, ?, ?, ?",
                                                 "Cellule-œuf: X Y, Br bl, ?, ?, ?, ?, ?, ?"}
                                  << "0 1 Br bl : cheveux bruns — cet enfant";
        QTest::newRow("family 2") << 2
                                  << QStringList{"Ovule: X, ?, ?, ?, ?, ?, ?, ?", "Spermatozoïde: Y, ?, ?, ?, ?, ?, ?, ?",
                                                 "Cellule-œuf: X Y, ?, ?, ?, ?, ?, ?, ?"}
                                  << QStringList{"Ovule: X, rx, ?, ?, ?, ?, ?, ?", "Spermatozoïde: Y, Br, ?, ?, ?, ?, ?, ?",
                                                 "Cellule-œuf: X Y, rx Br, ?, ?, ?, ?, ?, ?"}
                                  << "0 1 rx Br : cheveux bruns — cet enfant";
    }
    void followsTheChild() {
        QFETCH(int, famille);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrY");
        GametesWindow* w = openGametes(f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Gamètes et échiquier — Famille %1").arg(famille));
        QCOMPARE(w->objectName(), QStringLiteral("FrmGametes%1").arg(famille));
        QVERIFY(w->isWindow() && !w->isModal());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0x99, 0xC2, 0xF6));
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans Narrow"));
        QTEST(cellDescriptions(w), "before");

        w->grid()->choose(Caractere::Cheveux);
        QCOMPARE(boxNames(w->grid()->table()).filter(QStringLiteral("cet enfant")), QStringList{});
        const QLabel* legend = w->grid()->findChild<QLabel*>(QStringLiteral("LblEncadre"));
        QVERIFY(!legend->isVisibleTo(w->grid()));
        // The mother's left-hand bar, the father's right-hand one.
        const Famille& fam = brassolie::familleNumero(famille);
        f.pick(Caractere::Cheveux, fam.genotype(Parent::Mere, Caractere::Cheveux).gauche.etiquette,
               fam.genotype(Parent::Pere, Caractere::Cheveux).droite.etiquette);
        QTEST(cellDescriptions(w), "after");
        const QStringList outlined = boxNames(w->grid()->table()).filter(QStringLiteral("cet enfant"));
        QCOMPARE(outlined.size(), 1);
        const auto place = w->grid()->model().thisChild();
        QVERIFY(place);
        QTEST(QStringLiteral("%1 %2 ").arg(place->colonne).arg(place->ligne) + outlined.first(), "thisChild");
        QVERIFY(legend->isVisibleTo(w->grid()));
        QCOMPARE(legend->text(), QStringLiteral("encadré : cet enfant"));
    }

    // The grid as screen readers meet it: an accessible table with its headers, its boxes named
    // « pairs : phenotypes », its lines as its description; the arrow keys move between boxes.
    void accessibleTable() {
        FamilyFixture f(1);
        GametesWindow* w = openGametes(f);
        w->showTab(GametesWindow::Tab::Grid);
        w->grid()->choose(Caractere::GroupeSanguin, Caractere::Cheveux);
        for (const auto& [name, accessible, chosen] :
             {std::tuple{"CboCaractere", "Caractère", "Groupe sanguin"}, std::tuple{"CboAvec", "avec", "Cheveux"}}) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w->grid()->findChild<QWidget*>(name));
            QCOMPARE(box->role(), QAccessible::ComboBox);
            QCOMPARE(box->text(QAccessible::Name), QString::fromUtf8(accessible));
            QCOMPARE(box->text(QAccessible::Description), QString::fromUtf8(chosen));
        }
        QTableView* table = w->grid()->table();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Échiquier de croisement"));
        QAccessibleTableInterface* t = iface->tableInterface();
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(t->columnDescription(0), QStringLiteral("ovule Br A"));
        QCOMPARE(t->columnDescription(3), QStringLiteral("ovule bl B"));
        QCOMPARE(t->rowDescription(1), QStringLiteral("spermatozoïde bl O"));
        QCOMPARE(boxNames(table).first(), QStringLiteral("Br bl, A O : cheveux bruns, groupe sanguin A"));
        const QStringList lines = table->accessibleDescription().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), QStringLiteral("cheveux bruns et groupe sanguin A : 4 cases sur 16, soit 1/4"));
        QVERIFY(w->grid()->findChild<QLabel*>(QStringLiteral("LblIndependance"))->isVisibleTo(w));

        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    }

    // Tab enters the grid once and leaves it, Shift+Tab goes back, Ctrl+Tab changes the tab and
    // Escape closes the window, wherever the keyboard is; the arrows move inside the grid.
    void keyboardLeavesTheGrid_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "tabs";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "CboAvec";
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "gametes";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "closed";
    }
    void keyboardLeavesTheGrid() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        FamilyFixture f(2);
        GametesWindow* w = openGametes(f);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTableView* table = w->grid()->table();
        // « voir l'échiquier » of the défis: the grid, with the keyboard in it.
        w->showGrid(Caractere::Cheveux, Caractere::Yeux);
        QTRY_COMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
        // Tab from « avec » comes into the grid once, whatever box is current.
        w->grid()->findChild<QWidget*>(QStringLiteral("CboAvec"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);

        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (after == QLatin1String("closed")) {
            QVERIFY(!w->isVisible());
        } else if (after == QLatin1String("gametes")) {
            QCOMPARE(w->shownTab(), GametesWindow::Tab::Gametes);
        } else if (after == QLatin1String("tabs")) {
            // On to the next control the pupil can use: the tabs, not the page around the grid.
            QVERIFY(qobject_cast<QTabBar*>(QApplication::focusWidget()));
        } else {
            QCOMPARE(QApplication::focusWidget()->objectName(), after);
        }
    }

    // The window shows again the tab and the grid the pupil left; « avec » never offers the
    // character of « Caractère », and gives it up when « Caractère » takes it.
    void comesBackAsLeft_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("second"); // -1: none
        QTest::addColumn<int>("kept");
        QTest::newRow("gametes, sex") << int(GametesTab::Gametes) << int(Caractere::Sexe) << -1 << -1;
        QTest::newRow("grid, hair and eyes") << int(GametesTab::Grid) << int(Caractere::Cheveux) << int(Caractere::Yeux)
                                             << int(Caractere::Yeux);
        QTest::newRow("gametes, blood and rhesus")
            << int(GametesTab::Gametes) << int(Caractere::GroupeSanguin) << int(Caractere::Rhesus) << int(Caractere::Rhesus);
        QTest::newRow("grid, the same twice") << int(GametesTab::Grid) << int(Caractere::Nez) << int(Caractere::Nez) << -1;
    }
    void comesBackAsLeft() {
        QFETCH(int, tab);
        QFETCH(int, premier);
        QFETCH(int, second);
        QFETCH(int, kept);
        const auto character = [](int c) {
            return c < 0 ? std::nullopt : std::optional<Caractere>(static_cast<Caractere>(c));
        };
        const GametesPage left{static_cast<GametesTab>(tab), static_cast<Caractere>(premier), character(second)};
        GametesWindow w(familleNumero(1));
        w.showPage(left);
        const GametesPage shown = w.page();
        QCOMPARE(int(shown.tab), tab);
        QCOMPARE(int(shown.premier), premier);
        QCOMPARE(shown.second, character(kept));
        std::vector<Caractere> grid{static_cast<Caractere>(premier)};
        if (kept >= 0)
            grid.push_back(static_cast<Caractere>(kept));
        QCOMPARE(w.grid()->model().echiquier().caracteres(), grid);
        QVERIFY(GametesWindow(familleNumero(1)).page() != shown || shown == GametesPage{});

        auto* caractere = w.grid()->findChild<QComboBox*>(QStringLiteral("CboCaractere"));
        auto* avec = w.grid()->findChild<QComboBox*>(QStringLiteral("CboAvec"));
        QCOMPARE(offered(avec).size(), 8);
        QVERIFY(!offered(avec).contains(caractere->currentText()));
        // « Caractère » takes what « avec » shows: « avec » goes back to « aucun ».
        if (kept >= 0) {
            caractere->setCurrentIndex(caractere->findData(kept));
            QCOMPARE(avec->currentText(), QStringLiteral("aucun"));
            QVERIFY(!offered(avec).contains(caractere->currentText()));
            QVERIFY(offered(avec).contains(caractere->itemText(caractere->findData(premier))));
            QCOMPARE(w.page().second, std::nullopt);
        }
    }

    // After « fabriquer un autre enfant » the window comes back on the page the pupil left, and
    // on the new child; leaving the couple forgets the page.
    void anotherChildKeepsThePage() {
        FamilyFixture f(2);
        f.clickOn("CmdEchiquier");
        GametesWindow* w = f.window()->gametesWindow();
        QVERIFY(w);
        const GametesPage left{GametesTab::Grid, Caractere::GroupeSanguin, Caractere::Rhesus};
        w->showPage(left);
        f.clickOn("Command2");
        settle();
        QTRY_VERIFY(f.window()->gametesWindow() && f.window()->gametesWindow() != w);
        w = f.window()->gametesWindow();
        QVERIFY(w->page() == left);
        QVERIFY(!w->grid()->model().thisChild());

        f.clickOn("CmdRetour");
        settle();
        f.screens().show(familyId(2));
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clickOn("CmdEchiquier");
        QVERIFY(f.window()->gametesWindow());
        QVERIFY(f.window()->gametesWindow()->page() == GametesWindow(familleNumero(2)).page());
    }

    // Every allele's text reads at 4.5 : 1 at least on its ground, measured on the window's
    // pixels: the chromosomes of the cells keep their allele's colour behind a readable text,
    // and the grid's boxes and headers, the outlined and the selected ones too.
    void allelesReadable_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<unsigned>("sides");
        for (int n : kFamilles) {
            QTest::addRow("f%d left-hand alleles", n) << n << 0u;
            QTest::addRow("f%d right-hand alleles", n) << n << 0xFFFFu;
        }
    }
    void allelesReadable() {
        QFETCH(int, famille);
        QFETCH(unsigned, sides);
        FamilyFixture f(famille);
        f.playWholeChild(sides);
        GametesWindow* w = openGametes(f);
        QVERIFY(w);
        const Famille& fam = familleNumero(famille);
        const QImage oeuf = shot(w->gametes()->cell(2));
        for (Caractere c : kCaracteres)
            for (Parent p : kParents) {
                const GenotypeParent& g = fam.genotype(p, c);
                const bool right = sides & (1u << (2 * unsigned(c) + (p == Parent::Pere ? 1 : 0)));
                const Allele& a = *(right ? g.droite : g.gauche).allele;
                const QColor ground = toQColor(a.fond);
                QRect bars;
                for (int y = 0; y < oeuf.height(); ++y)
                    for (int x = 0; x < oeuf.width(); ++x)
                        if (oeuf.pixel(x, y) == ground.rgb())
                            bars |= QRect(x, y, 1, 1);
                QVERIFY2(!bars.isEmpty(), qPrintable(toQString(symbole(a))));
                const double contrast = strongestContrast(oeuf, bars, ground);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 : %2").arg(toQString(symbole(a))).arg(contrast)));
            }

        for (auto [premier, second] : {std::pair{Caractere::GroupeSanguin, Caractere::Rhesus},
                                       std::pair{Caractere::Cheveux, Caractere::Yeux}}) {
            w->showGrid(premier, second);
            QTableView* table = w->grid()->table();
            QTRY_COMPARE(QApplication::focusWidget(), table);
            QTest::keyClick(table, Qt::Key_Right);
            QVERIFY(w->grid()->model().thisChild());
            const QImage boxes = shot(table->viewport());
            for (int r = 0; r < table->model()->rowCount(); ++r)
                for (int col = 0; col < table->model()->columnCount(); ++col) {
                    // Inside the 2-pixel outline of the child's box.
                    const QRect box = table->visualRect(table->model()->index(r, col)).adjusted(4, 4, -4, -4);
                    const double contrast = strongestContrast(boxes, box, commonest(boxes, box));
                    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("box %1 %2: %3").arg(r).arg(col).arg(contrast)));
                }
            for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
                const QImage image = shot(header);
                for (int i = 0; i < header->count(); ++i) {
                    const int at = header->sectionViewportPosition(i);
                    const QRect section = header->orientation() == Qt::Horizontal
                                              ? QRect(at, 0, header->sectionSize(i), header->height())
                                              : QRect(0, at, header->width(), header->sectionSize(i));
                    const QRect inside = section.adjusted(2, 2, -2, -2);
                    const double contrast = strongestContrast(image, inside, commonest(image, inside));
                    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("header %1: %2").arg(i).arg(contrast)));
                }
            }
        }
    }

    // The measure itself, against the figures a contrast checker gives.
    void contrastMeasure_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("yellow on light orange") << QColor(0xFFFF00) << QColor(0xFFC080) << 1.49;
        QTest::newRow("yellow on pink") << QColor(0xFFFF00) << QColor(0xFF80FF) << 2.00;
        QTest::newRow("navy on white") << QColor(0x000080) << QColor(Qt::white) << 16.0;
        QTest::newRow("white on red") << QColor(Qt::white) << QColor(0xFF0000) << 4.0;
    }
    void contrastMeasure() {
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(ink, ground) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(ink, ground))));
        QCOMPARE(contrastRatio(ground, ink), contrastRatio(ink, ground));
    }

    // Like the siblings window: it opens again by itself after « fabriquer un autre enfant »,
    // and goes for good with the couple; closed by the pupil, it stays shut.
    void livesWithItsScreen_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("back");
        for (int n : kFamilles) {
            QTest::addRow("f%d Command2", n) << n << "Command2" << true;
            QTest::addRow("f%d CmdRetour", n) << n << "CmdRetour" << false;
            QTest::addRow("f%d close box", n) << n << "close" << false;
            QTest::addRow("f%d closed by the pupil", n) << n << "pupil" << false;
        }
    }
    void livesWithItsScreen() {
        QFETCH(int, famille);
        QFETCH(QString, leave);
        QFETCH(bool, back);
        FamilyFixture f(famille);
        QPointer<GametesWindow> before = openGametes(f);
        QVERIFY(before);
        if (leave == QLatin1String("close")) {
            f.window()->close();
        } else if (leave == QLatin1String("pupil")) {
            before->close();
            f.clickOn("Command2");
        } else {
            f.clickOn(leave.toStdString());
        }
        settle();
        if (leave != QLatin1String("pupil"))
            QVERIFY2(!before, "the old window outlives its family screen");
        f.screens().show(familyId(famille));
        settle();
        GametesWindow* after = f.window()->gametesWindow();
        QCOMPARE(bool(after), back);
        QCOMPARE(shownGametesWindows().size(), back ? 1 : 0);
        if (after)
            QCOMPARE(cellDescriptions(after).first(), QStringLiteral("Ovule: ?, ?, ?, ?, ?, ?, ?, ?"));
    }

    // Ctrl+P prints the tab shown, drawn as text and lines: the cells' lists, or the grid.
    void printsWhatItShows() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        QStringList asked;
        printWithoutDialog(pdf, asked);
        FamilyFixture f(2);
        f.sex("ChrX1", "ChrY");
        GametesWindow* w = openGametes(f);
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, QStringList{"gametes-famille-2"});
        QString text = pdfText(pdf);
        for (const char* expected : {"Les gamètes", "Famille 2", "fécondation", "Ovule : X, ?, ?", "Cellule-œuf : X Y, ?"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));

        w->showTab(GametesWindow::Tab::Grid);
        w->grid()->choose(Caractere::Sexe);
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked.last(), QStringLiteral("echiquier-famille-2"));
        text = pdfText(pdf);
        for (const char* expected : {"ovule X", "spermatozoïde Y", "garçon : 2 cases sur 4, soit 1/2", "fille : 2 cases sur 4, soit 1/2"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }

    // A couple of the family tree, a girl of family 1 and a boy of family 2: its own title, the
    // parents' cells with no child in them, a grid of alleles of both families each in its
    // family's writing, and its pages; the window keeps the couple when the tree is emptied.
    void treeCouple() {
        Arbre arbre;
        arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
        // Hair Br bl and eyes M b; hair rx rx and eyes bl M, the boy's Y from his father's right.
        const auto mere = arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
        const auto pere = arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0x2));
        const auto couple = arbre.formerCouple(*pere, *mere);
        QVERIFY(couple);
        GametesWindow w(arbre, *couple);
        arbre.nouvelArbre();
        QCOMPARE(w.windowTitle(), QStringLiteral("Gamètes et échiquier — II-2 et II-3"));
        QCOMPARE(w.objectName(), QStringLiteral("FrmGametesArbre"));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0x99, 0xC2, 0xF6));
        QCOMPARE(w.font().family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(cellDescriptions(&w), (QStringList{"Ovule: ?, ?, ?, ?, ?, ?, ?, ?", "Spermatozoïde: ?, ?, ?, ?, ?, ?, ?, ?",
                                                    "Cellule-œuf: ?, ?, ?, ?, ?, ?, ?, ?"}));

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showGrid(Caractere::Cheveux);
        QTableView* table = w.grid()->table();
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ovule bl"));
        QCOMPARE(boxNames(table), (QStringList{"Br rx : cheveux bruns", "bl rx : cheveux blonds", "Br rx : cheveux bruns",
                                               "bl rx : cheveux blonds"}));
        w.grid()->choose(Caractere::Yeux);
        QCOMPARE(boxNames(table), (QStringList{"M bl : yeux marron", "b bl : yeux bleus", "M M : yeux marron",
                                               "b M : yeux marron"}));
        QCOMPARE(table->accessibleDescription().split(QLatin1Char('\n')),
                 (QStringList{"yeux marron : 3 cases sur 4, soit 3/4", "yeux bleus : 1 case sur 4, soit 1/4"}));
        QVERIFY(!w.grid()->model().thisChild());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        QStringList asked;
        printWithoutDialog(pdf, asked);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, QStringList{"echiquier-II-2-et-II-3"});
        QString text = pdfText(pdf);
        for (const char* expected : {"II-2 et II-3", "ovule M", "spermatozoïde bl", "b bl", "yeux bleus : 1 case sur 4, soit 1/4"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        w.showTab(GametesWindow::Tab::Gametes);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked.last(), QStringLiteral("gametes-II-2-et-II-3"));
        text = pdfText(pdf);
        for (const char* expected : {"Les gamètes", "II-2 et II-3", "Ovule : ?, ?"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestGametes t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_gametes.moc"
