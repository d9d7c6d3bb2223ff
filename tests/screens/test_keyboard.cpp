// The family screens played with the keyboard alone: what Tab visits, what Space, Enter and
// Escape do, where the focus goes when its control goes, and the focus ring.
#include "application.h"
#include "defiswindow.h"
#include "familytest.h"
#include "gameteswindow.h"
#include "focusring.h"

#include <QSet>

using namespace brassolie;
using namespace brassolie::test;

namespace {

// Keys typed at the window, as the platform delivers them.
void type(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Whether the window shows the ring, around its focused control.
bool ringAroundFocus(QWidget* window) {
    QWidget* focus = window->focusWidget();
    auto* ring = window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
    if (!focus || !ring || !ring->isVisible() || QApplication::focusWidget() != focus)
        return false;
    const QRect control(focus->mapTo(window, QPoint(0, 0)), focus->size());
    return ring->geometry() ==
           control.adjusted(-FocusRing::kWidth, -FocusRing::kWidth, FocusRing::kWidth, FocusRing::kWidth);
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The controls Tab visits from the focused one until it comes back to it.
QStringList tabCycle(QWidget* window, bool forward = true) {
    QStringList seen;
    type(window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    const QString first = focusName();
    for (int i = 0; i < 200; ++i) {
        seen << focusName();
        type(window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        if (focusName() == first)
            break;
    }
    return seen;
}

// Rotated to start at the given name, to compare cycles whatever their starting point.
QStringList from(QStringList cycle, const QString& start) {
    const qsizetype i = cycle.indexOf(start);
    return i < 0 ? cycle : cycle.mid(i) + cycle.mid(0, i);
}

QStringList names(std::initializer_list<std::string_view> list) {
    QStringList out;
    for (std::string_view n : list)
        out << toQString(n);
    return out;
}

// The focusable, enabled controls that a click somewhere on the window lands on.
QSet<QString> reachedByClicks(QWidget* window) {
    QSet<QString> reached;
    for (int y = 0; y < 610; y += 2)
        for (int x = 0; x < 800; x += 2)
            if (QWidget* w = window->childAt(x, y); w && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                reached << w->objectName();
    return reached;
}

double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window's own pixels only: a grab reaching past the window leaves the rest unset.
QImage shot(QWidget* window) {
    return window->grab(QRect(0, 0, 800, 609) & window->rect()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }

    // Reading order: the mother's controls, the father's, then the buttons; only what a click
    // would act on now, and Shift+Tab the same way back.
    void tabFollowsTheReadingOrder() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        QCOMPARE(focusName(), QStringLiteral("LblSexeMere"));
        const QStringList buttons = names({"CmdRetour", "Command2", "CmdFin", "CmdRecap", "CmdFratrie", "CmdEchiquier", "CmdDefis", "CmdArbre"});
        const QStringList sexLabels{"LblSexeMere", "LblSexePere"};
        QCOMPARE(from(tabCycle(f.window()), "LblSexeMere"), sexLabels + buttons);

        f.clickOn("LblSexeMere");
        QCOMPARE(from(tabCycle(f.window()), "LblSexeMere"),
                 QStringList({"LblSexeMere", "ChrX1", "ChrX2", "LblSexePere"}) + buttons);
        f.clickOn("ChrX1");
        f.give(Parent::Pere, Caractere::Sexe, "ChrX3");
        const QStringList mother = names({"ImgChxMere", "ImgYxMere", "ImgNezMere", "ImgBoucheMere", "ImgMentonMere",
                                          "LblGSMere", "LblRhesusMere"});
        const QStringList father = names({"ImgChxPere", "ImgYxPere", "ImgNezPere", "ImgBouchePere", "ImgMentonPere",
                                          "LblGSPere", "LblRhesusPere"});
        QCOMPARE(from(tabCycle(f.window()), "ImgChxMere"), mother + father + buttons);

        // The mother's hair pair opens between her own controls and the father's.
        f.clickOn("ImgChxMere");
        const GenotypeParent& hair = familleNumero(famille).genotype(Parent::Mere, Caractere::Cheveux);
        const QStringList pair{toQString(hair.gauche.etiquette), toQString(hair.droite.etiquette)};
        const QStringList forward = from(tabCycle(f.window()), "ImgChxMere");
        QCOMPARE(forward, mother + pair + father + buttons);
        QStringList backward = tabCycle(f.window(), false);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(from(backward, "ImgChxMere"), forward);
    }

    // What Tab visits is exactly what a click reaches, whatever covers what: pairs opened on top
    // of each other, the recap panel full or shortened.
    void tabVisitsWhatAClickReaches() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        auto check = [&](const char* when) {
            const QStringList cycle = tabCycle(f.window());
            QSet<QString> visited(cycle.begin(), cycle.end());
            QCOMPARE(cycle.size(), visited.size());
            if (visited != reachedByClicks(f.window()))
                QFAIL(qPrintable(QStringLiteral("%1: Tab visits %2").arg(when, cycle.join(' '))));
        };
        check("at the start");
        f.sex("ChrX2", "ChrY");
        check("sex decided");
        f.clickOn("ImgChxMere");
        f.clickOn("ImgYxMere");
        f.clickOn("LblGSPere");
        check("two of the mother's pairs open, one of the father's");
        f.clickOn("CmdRecap");
        check("recap open");
        f.clickOn("CmdVoir");
        check("recap shortened");
        f.clickOn("CmdCacher");
        check("recap lengthened");
    }

    // Space and Enter act as a click; when the focused control goes, the focus goes on to the
    // next one that can act, in the window.
    void keysPlayAsClicks() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        const Famille& fam = familleNumero(famille);
        type(f.window(), Qt::Key_Space);
        QVERIFY(f.shown("ChrX1") && f.shown("ChrX2"));
        type(f.window(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ChrX1"));
        type(f.window(), Qt::Key_Return);
        QCOMPARE(f.count(Compteur::NbX), 1);
        QVERIFY(!f.shown("ChrX1") && !f.shown("LblSexeMere"));
        QCOMPARE(focusName(), QStringLiteral("LblSexePere"));
        type(f.window(), Qt::Key_Enter);
        type(f.window(), Qt::Key_Tab);
        type(f.window(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ChrY"));
        type(f.window(), Qt::Key_Space);
        QVERIFY(f.shown(kFaceGarcon));
        QCOMPARE(focusName(), QStringLiteral("CmdRetour"));

        // A zone shut behind its chosen allele: the father's hair way, then his allele.
        type(f.window(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("LblRhesusPere"));
        for (int i = 0; i < 6; ++i)
            type(f.window(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("ImgChxPere"));
        type(f.window(), Qt::Key_Space);
        const GenotypeParent& hair = fam.genotype(Parent::Pere, Caractere::Cheveux);
        QVERIFY(f.shown(hair.gauche.etiquette));
        while (focusName() != toQString(hair.droite.etiquette))
            type(f.window(), Qt::Key_Tab);
        type(f.window(), Qt::Key_Space);
        QCOMPARE(f.count(Compteur::NbChx), 1);
        QVERIFY(!f.get(hair.acces)->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("CmdRetour"));
        QCOMPARE(QApplication::focusWidget()->window(), f.window());

        // A key on a control that something now covers acts on nothing and moves on.
        type(f.window(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        f.clickOn("CmdRecap");
        type(f.window(), Qt::Key_Space);
        QVERIFY(f.window()->keyboardFocus().canAct(QApplication::focusWidget()));
        QVERIFY(f.get(kRecapPanel)->isVisible());
    }

    // The recap panel with the keyboard: opened, shortened, lengthened, closed by Escape as by its
    // closed book; the focus stays on what can act.
    void recapWithTheKeyboard() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        QWidget* panel = f.get(kRecapPanel);
        while (focusName() != QStringLiteral("CmdRecap"))
            type(f.window(), Qt::Key_Tab);
        type(f.window(), Qt::Key_Space);
        QVERIFY(panel->isVisible());
        auto focusCanAct = [&] { return f.window()->keyboardFocus().canAct(QApplication::focusWidget()); };
        QVERIFY(focusCanAct());
        const QStringList cycle = tabCycle(f.window());
        QCOMPARE(QSet<QString>(cycle.begin(), cycle.end()), QSet<QString>({"CmdImprimer", "CmdVoir", "CmdCacher", "Command1"}));
        while (focusName() != QStringLiteral("CmdVoir"))
            type(f.window(), Qt::Key_Tab);
        type(f.window(), Qt::Key_Return);
        QCOMPARE(panel->height(), 300);
        type(f.window(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("CmdCacher"));
        type(f.window(), Qt::Key_Space);
        QCOMPARE(panel->height(), 800);
        type(f.window(), Qt::Key_Return); // twice: nothing more
        f.clickOn("CmdVoir");
        type(f.window(), Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->height(), 800);
        QVERIFY(f.shown("Command2") && !f.shown("CmdVoir") && !f.shown("CmdCacher"));
        QVERIFY(focusCanAct());
        type(f.window(), Qt::Key_Escape); // closed already: nothing happens
        QVERIFY(!panel->isVisible());
        // The closed book by the keyboard closes it the same way.
        f.clickOn("CmdRecap");
        while (focusName() != QStringLiteral("Command1"))
            type(f.window(), Qt::Key_Tab);
        type(f.window(), Qt::Key_Space);
        QVERIFY(!panel->isVisible());
        QVERIFY(focusCanAct());
    }

    // The ring appears with the keyboard only, around the focused control, in two bands that
    // stand out from the ground and from the control; a mouse press takes it away and leaves
    // the screen exactly as the mouse alone would.
    void focusRingIsForTheKeyboardOnly() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrX3");
        const QImage mouseOnly = shot(f.window());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(!FocusRing::keyboardInUse());

        for (int i = 0; i < 30; ++i) {
            type(f.window(), Qt::Key_Tab);
            focus = QApplication::focusWidget();
            const QImage ringed = shot(f.window());
            const QRect control(focus->mapTo(f.window(), QPoint(0, 0)), focus->size());
            const QRect ring = control.adjusted(-FocusRing::kWidth, -FocusRing::kWidth, FocusRing::kWidth,
                                                FocusRing::kWidth);
            const QString what = focus->objectName();
            // Nothing changes outside the ring.
            for (int y = 0; y < mouseOnly.height(); y += 3)
                for (int x = 0; x < mouseOnly.width(); x += 3)
                    if (!ring.contains(x, y) && mouseOnly.pixel(x, y) != ringed.pixel(x, y))
                        QFAIL(qPrintable(what + QStringLiteral(": changed at %1,%2").arg(x).arg(y)));
            // Black outside, white inside, all round.
            const QPoint probes[] = {{ring.center().x(), ring.top()}, {ring.left(), ring.center().y()},
                                     {ring.center().x(), ring.bottom()}, {ring.right(), ring.center().y()}};
            const QPoint inward[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            for (int side = 0; side < 4; ++side) {
                const QPoint p = probes[side], in = inward[side];
                if (!mouseOnly.rect().contains(p))
                    continue;
                QVERIFY2(QColor(ringed.pixel(p)) == Qt::black && QColor(ringed.pixel(p + in)) == Qt::black, qPrintable(what));
                QVERIFY2(QColor(ringed.pixel(p + 2 * in)) == Qt::white && QColor(ringed.pixel(p + 3 * in)) == Qt::white,
                         qPrintable(what));
                // Against the ground just outside and the control just inside, one band or the
                // other stands out by at least 3 : 1.
                for (const QPoint& q : {p - in, p + 4 * in}) {
                    if (!mouseOnly.rect().contains(q))
                        continue;
                    const QColor c(mouseOnly.pixel(q));
                    QVERIFY2(std::max(contrast(c, Qt::black), contrast(c, Qt::white)) >= 3.0, qPrintable(what));
                }
            }
        }
        moveTo(f.window(), QPoint(790, 590));
        QTest::mousePress(f.window()->windowHandle(), Qt::LeftButton, {}, QPoint(790, 590));
        QTest::mouseRelease(f.window()->windowHandle(), Qt::LeftButton, {}, QPoint(790, 590));
        QVERIFY(!FocusRing::keyboardInUse());
        QCOMPARE(shot(f.window()), mouseOnly);
    }

    // A window opened with Enter (« Famille 1 », then « fabriquer un autre enfant ») shows the
    // ring around its first control at once: the pupil is on the keys.
    void keyboardOpenedWindowShowsTheRing() {
        ScreenRegistry screens;
        screens.show(ScreenId::Accueil);
        QWidget* start = screens.window(ScreenId::Accueil);
        QVERIFY(QTest::qWaitForWindowExposed(start));
        QCOMPARE(focusName(), QStringLiteral("CmdFam1"));
        type(start, Qt::Key_Return);
        QTRY_VERIFY(screens.window(ScreenId::Famille1) && screens.window(ScreenId::Famille1)->isVisible());
        QWidget* family = screens.window(ScreenId::Famille1);
        QVERIFY(QTest::qWaitForWindowExposed(family));
        QTRY_VERIFY(ringAroundFocus(family));

        QWidget* another = family->findChild<QWidget*>(QStringLiteral("Command2"));
        another->setFocus(Qt::TabFocusReason);
        type(family, Qt::Key_Return);
        QTRY_VERIFY(screens.window(ScreenId::Famille1) != family);
        QWidget* again = screens.window(ScreenId::Famille1);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QTRY_VERIFY(ringAroundFocus(again));
        screens.endProgram();
        settle();
    }

    // « fabriquer un autre enfant » with Enter while the couple's windows are open: they come
    // back, and the focus is on a control of the screen that none of them hides.
    void anotherChildFocusesAVisibleControl() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        for (const char* button : {"CmdFratrie", "CmdEchiquier", "CmdDefis"})
            f.clickOn(button);
        QTRY_VERIFY(f.window()->defisWindow() && f.window()->gametesWindow() && f.window()->siblingsWindow());
        // The pupil moved them over the mother, clear of the buttons.
        f.window()->defisWindow()->move(0, 0);
        f.window()->gametesWindow()->move(0, 300);
        f.window()->siblingsWindow()->move(0, 320);
        QWidget* before = f.window();
        before->activateWindow();
        f.get("Command2")->setFocus(Qt::TabFocusReason);
        type(before, Qt::Key_Return);
        QTRY_VERIFY(f.window() && f.window() != before);
        FamilyScreen* again = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QTRY_VERIFY(again->defisWindow() && again->gametesWindow() && again->siblingsWindow());
        const QList<QWidget*> companions{again->defisWindow(), again->gametesWindow(), again->siblingsWindow()};
        auto hidden = [&companions] {
            QWidget* focus = QApplication::focusWidget();
            const QRect place(focus->mapToGlobal(QPoint(0, 0)), focus->size());
            for (QWidget* companion : companions)
                if (companion->frameGeometry().contains(place))
                    return focus->objectName() + QStringLiteral(" under ") + companion->objectName();
            return QString();
        };
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, again);
        QTRY_COMPARE(hidden(), QString());
        QTRY_VERIFY(ringAroundFocus(again));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestKeyboard t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_keyboard.moc"
