// The gametes-and-grid window of each family screen: it follows the child being made, gives
// screen readers its cells and an accessible table, lives and dies with its screen like the
// siblings window, and prints what it shows.
#include "application.h"
#include "cellview.h"
#include "familytest.h"
#include "gametesview.h"
#include "gameteswindow.h"
#include "gridview.h"
#include "childsheet.h"
#include "pdftext.h"
#include "sheetprinting.h"

#include <QAccessible>
#include <QPdfWriter>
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
        SheetPrinting::setDialog([&](QWidget*, const QString& name, SheetPrinting::Print print) {
            asked << name;
            QPdfWriter writer(pdf);
            writer.setPageLayout(ChildSheet::pageLayout());
            print(writer, QRectF(0, 0, writer.width(), writer.height()));
        });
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
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestGametes t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_gametes.moc"
