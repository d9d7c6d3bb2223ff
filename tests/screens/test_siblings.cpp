// The siblings window of each family screen: the children it keeps across « fabriquer un autre
// enfant » and forgets with the couple, its life with its family screen, its chance buttons,
// its gallery and chart as a pupil and a screen reader meet them.
#include "application.h"
#include "captionbutton.h"
#include "familytest.h"
#include "chances.h"
#include "oddschart.h"
#include "siblingswindow.h"

#include <QAccessible>
#include <QListView>

using namespace brassolie;
using namespace brassolie::test;

namespace {

const QColor kBase(0x80, 0x80, 0xFF);
const QColor kHover(0x00, 0x00, 0xFF);

// Every visible siblings window of the program, whichever screen it belongs to.
QList<QWidget*> shownSiblingsWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("FrmFratrie")) && w->isVisible())
            shown << w;
    return shown;
}

void clickButton(SiblingsWindow* w, const char* name) {
    auto* b = w->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    click(w, b->mapTo(w, b->rect().center()));
}

std::size_t siblingCount(FamilyFixture& f) { return f.screens().siblings(f.famille()).fratrie().enfants().size(); }

} // namespace

class TestSiblings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }

    // The couple's children stay through « fabriquer un autre enfant », with their window;
    // leaving the couple any other way forgets them and shuts the window for good.
    void keptOrForgotten_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Command2") << "Command2" << true;
        QTest::newRow("CmdRetour") << "CmdRetour" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("CmdFin") << "CmdFin" << false;
    }
    void keptOrForgotten() {
        QFETCH_GLOBAL(int, famille);
        QFETCH(QString, leave);
        QFETCH(bool, kept);
        FamilyFixture f(famille);
        f.playWholeChild(0x9669u);
        QCOMPARE(siblingCount(f), std::size_t(1));
        QPointer<SiblingsWindow> before = f.openSiblings();
        QVERIFY(before);
        clickButton(before, "CmdHasard10");
        QCOMPARE(siblingCount(f), std::size_t(11));

        if (leave == QLatin1String("close"))
            f.window()->close();
        else
            f.clickOn(leave.toStdString());
        settle();
        QVERIFY2(!before, "the old window outlives its family screen");

        QCOMPARE(siblingCount(f), kept ? std::size_t(11) : std::size_t(0));
        if (kept) {
            SiblingsWindow* after = f.window()->siblingsWindow();
            QVERIFY2(after, "the window did not open again with the family screen");
            QCOMPARE(after->gallery()->model()->rowCount(), 11);
            QCOMPARE(shownSiblingsWindows(), QList<QWidget*>{after});
            return;
        }
        QVERIFY(shownSiblingsWindows().isEmpty());
        // The couple chosen again starts with no child and no window.
        f.screens().show(familyId(famille));
        QVERIFY(!f.window()->siblingsWindow());
        QCOMPARE(siblingCount(f), std::size_t(0));
    }

    // A window the pupil closed stays shut when the family screen opens again.
    void closedByThePupil() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.openSiblings()->close();
        f.clickOn("Command2");
        settle();
        QVERIFY(!f.window()->siblingsWindow());
        QVERIFY(shownSiblingsWindows().isEmpty());
    }

    // The child made by hand is the model's child of the same picks, shown in the gallery but
    // left out of the shares; chance adds children without touching the family screen.
    void byHandAndByChance() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        SiblingsWindow* w = f.openSiblings();
        f.playWholeChild(0x3C3Cu);
        const Fratrie& fratrie = f.screens().siblings(famille).fratrie();
        QCOMPARE(fratrie.enfants().size(), std::size_t(1));
        QVERIFY(fratrie.enfants()[0].enfant.phenotypes == enfantDesChoix(brassolie::familleNumero(famille), 0x3C3Cu).phenotypes);
        QCOMPARE(fratrie.nombreAuHasard(), 0);

        const QModelIndex first = w->gallery()->model()->index(0, 0);
        QVERIFY(first.data().toString().contains(QStringLiteral("à la main")));
        QVERIFY(first.data(Qt::ToolTipRole).toString().contains(QRegularExpression(QStringLiteral("^\\d+ chances? sur \\d+$"))));

        const Enfant before = f.window()->enfant();
        clickButton(w, "CmdHasard100");
        clickButton(w, "CmdHasard1");
        QCOMPARE(fratrie.enfants().size(), std::size_t(102));
        QCOMPARE(fratrie.nombreAuHasard(), 101);
        QCOMPARE(w->gallery()->model()->rowCount(), 102);
        QVERIFY(f.window()->enfant().phenotypes == before.phenotypes);
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("LblHasard"))->text().contains(QStringLiteral("101")));
    }

    // What a screen reader finds: each portrait « Enfant N » with its chance, the chart with one
    // line per look.
    void screenReader() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        SiblingsWindow* w = f.openSiblings();
        clickButton(w, "CmdHasard10");
        QAccessibleInterface* gallery = QAccessible::queryAccessibleInterface(w->gallery());
        QVERIFY(gallery);
        QStringList names;
        for (int i = 0; i < gallery->childCount(); ++i) {
            QAccessibleInterface* item = gallery->child(i);
            if (item->role() != QAccessible::ListItem && item->role() != QAccessible::Cell)
                continue;
            names << item->text(QAccessible::Name);
            QVERIFY2(item->text(QAccessible::Description).contains(QStringLiteral(" sur ")),
                     qPrintable(item->text(QAccessible::Description)));
        }
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.first(), QStringLiteral("Enfant 1"));
        QCOMPARE(names.last(), QStringLiteral("Enfant 10"));

        const QStringList lines = w->chart()->accessibleDescription().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), famille == 1 ? 16 : 18);
        QVERIFY2(lines.first().contains(QRegularExpression(QStringLiteral("^fille : observé \\d+ sur 10, attendu 1/2$"))),
                 qPrintable(lines.first()));
        for (const char* name : {"CmdHasard1", "CmdHasard10", "CmdHasard100"}) {
            auto* b = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(!b->accessibleName().isEmpty() && !b->toolTip().isEmpty(), name);
        }
    }

    // The window's look, and its buttons like the screens' buttons: ground colours, hover kept
    // until the pointer crosses the window's background, reachable by Tab in reading order.
    void looksLikeTheScreens() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        SiblingsWindow* w = f.openSiblings();
        QCOMPARE(w->objectName(), QStringLiteral("FrmFratrie%1").arg(famille));
        QCOMPARE(w->windowTitle(), QStringLiteral("Fratrie — Famille %1").arg(famille));
        QVERIFY(w->isWindow() && !w->isModal());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0x99, 0xC2, 0xF6));
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(w->grab().toImage().pixelColor(2, 2) == QColor(0x99, 0xC2, 0xF6));

        auto* one = w->findChild<ColourButton*>(QStringLiteral("CmdHasard1"));
        auto* ten = w->findChild<ColourButton*>(QStringLiteral("CmdHasard10"));
        QCOMPARE(one->colour(), kBase);
        moveTo(w, one->mapTo(w, one->rect().center()));
        QCOMPARE(one->colour(), kHover);
        moveTo(w, ten->mapTo(w, ten->rect().center()));
        QCOMPARE(one->colour(), kHover); // only the background restores it
        auto* text = w->findChild<QLabel*>(QStringLiteral("LblDifferents"));
        moveTo(w, text->mapTo(w, text->rect().center()));
        QCOMPARE(one->colour(), kBase); // a line of text is the window's background too
        moveTo(w, one->mapTo(w, one->rect().center()));
        moveTo(w, QPoint(2, 2));
        QCOMPARE(one->colour(), kBase);
        QCOMPARE(ten->colour(), kBase);

        // What Tab reaches, in order: the focus chain's visible controls that take Tab.
        QStringList chain;
        for (QWidget* at = one; chain.size() < 6; at = at->nextInFocusChain())
            if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(w))
                chain << at->objectName();
        QCOMPARE(chain, (QStringList{"CmdHasard1", "CmdHasard10", "CmdHasard100", "CmdMettreDansLArbre", "LstFratrie", "GrfChances"}));
    }

    // Portraits are cached per distinct look: a hundred children need far fewer pictures.
    void portraitsCachedPerLook() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        SiblingsWindow* w = f.openSiblings();
        w->resize(1600, 1200);
        clickButton(w, "CmdHasard100");
        w->gallery()->scrollToTop();
        (void)w->grab();
        QSet<QString> looks;
        for (const EnfantDeLaFratrie& sibling : f.screens().siblings(famille).fratrie().enfants()) {
            QString key;
            for (Caractere c : {Caractere::Sexe, Caractere::Cheveux, Caractere::Yeux, Caractere::Nez,
                                Caractere::Levres, Caractere::Menton})
                key += QString::number(int(*sibling.enfant.phenotype(c)));
            looks << key;
        }
        QVERIFY(w->cachedPortraits() > 0);
        QVERIFY2(w->cachedPortraits() <= looks.size(),
                 qPrintable(QStringLiteral("%1 pictures for %2 looks").arg(w->cachedPortraits()).arg(looks.size())));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestSiblings t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_siblings.moc"
