// The windows of their own size, the help and the siblings, at the program's zoom like the
// screens: their texts, their size and the room inside them follow it, here on a 2560 x 2048
// screen where every step fits.
#include "application.h"
#include "familytest.h"
#include "cellview.h"
#include "defiswindow.h"
#include "gametesview.h"
#include "gameteswindow.h"
#include "gridview.h"
#include <QTableView>
#include "helpwindow.h"
#include "offscreenscreen.h"
#include "oddschart.h"
#include "portraitdelegate.h"
#include "siblingswindow.h"
#include "zoom.h"

#include <QComboBox>
#include <QListView>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QScrollArea>
#include <QTextBrowser>
#include <QWheelEvent>

#include <functional>

using namespace brassolie;
using namespace brassolie::test;

namespace {

void turnWheel(QWidget* window, int delta) {
    const QPointF at(window->width() / 2, window->height() / 2);
    QWheelEvent e(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &e);
}

// How many portraits a row of the gallery holds.
int galleryColumns(const SiblingsWindow* w) {
    const QListView* gallery = w->gallery();
    const int cell = gallery->sizeHintForIndex(gallery->model()->index(0, 0)).width();
    return cell > 0 ? gallery->viewport()->width() / cell : 0;
}

// The size of the first run of columns holding ink in this part of the image, read from its left
// or right side, up to the first column without any.
QSize firstInkedRun(const QImage& image, const QRect& part, bool fromRight, const std::function<bool(QRgb)>& ink) {
    int first = -1;
    int last = -1;
    int top = part.bottom() + 1;
    int bottom = -1;
    for (int i = 0; i < part.width(); ++i) {
        const int x = fromRight ? part.right() - i : part.left() + i;
        bool inked = false;
        for (int y = part.top(); y <= part.bottom(); ++y)
            if (ink(image.pixel(x, y))) {
                inked = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (!inked && first >= 0)
            break;
        if (inked && first < 0)
            first = x;
        if (inked)
            last = x;
    }
    return first < 0 ? QSize() : QSize(std::abs(last - first) + 1, bottom - top + 1);
}

// A radio button's circle: what it paints first from its left, before its caption.
QSize leftMark(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return firstInkedRun(image, image.rect(), false, [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

// A combo box's arrow: the dark pixels inside its frame (two pixels), first from the right.
QSize comboArrow(QComboBox* box) {
    const QImage image = box->grab().toImage();
    return firstInkedRun(image, image.rect().adjusted(2, 2, -2, -2), true, [](QRgb pixel) { return qGray(pixel) < 200; });
}

void verifyZoomed(QSize zoomed, QSize at100, qreal factor) {
    const auto near = [factor](int z, int a) { return std::abs(z - factor * a) <= 1.5; };
    QVERIFY2(near(zoomed.width(), at100.width()) && near(zoomed.height(), at100.height()),
             qPrintable(QStringLiteral("%1x%2 at 100 %, %3x%4 zoomed")
                            .arg(at100.width()).arg(at100.height()).arg(zoomed.width()).arg(zoomed.height())));
}

} // namespace

class TestZoomWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    // The zoom keys and Ctrl+wheel act in the help as in every window; its text, margins and
    // size follow.
    void helpFollowsTheZoom() {
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* text = help.findChild<QTextBrowser*>(QStringLiteral("TxtAide"));
        QCOMPARE(help.size(), QSize(560, 620));
        QCOMPARE(text->font().pixelSize(), 16);
        const QRect textAt100 = text->geometry();

        for (int i = 0; i < 4; ++i)
            QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Zoom::program().percent(), 200);
        QCOMPARE(help.size(), QSize(1120, 1240));
        QCOMPARE(text->font().pixelSize(), 32);
        QTRY_COMPARE(text->geometry(), QRect(textAt100.topLeft() * 2, textAt100.size() * 2));
        QCOMPARE(text->document()->defaultFont().pixelSize(), 32);

        turnWheel(&help, -4 * 120);
        QCOMPARE(Zoom::program().percent(), 100);
        QCOMPARE(help.size(), QSize(560, 620));
        QCOMPARE(text->font().pixelSize(), 16);
        QTRY_COMPARE(text->geometry(), textAt100);
    }

    // At every zoom, whether the siblings window opens at it or is zoomed once open: its texts
    // and buttons at the zoom, three portraits side by side at least, the chart at its full width.
    void siblingsUseTheirRoom_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("openFirst");
        for (int percent : {100, 200, 300})
            for (bool openFirst : {false, true})
                QTest::addRow("%d %%, %s", percent, openFirst ? "zoomed once open" : "opened zoomed")
                    << percent << openFirst;
    }
    void siblingsUseTheirRoom() {
        QFETCH(int, percent);
        QFETCH(bool, openFirst);
        FamilyFixture f(1);
        Zoom& zoom = Zoom::program();
        if (!openFirst)
            zoom.setPercent(percent);
        SiblingsWindow* w = f.openSiblings();
        QVERIFY(w);
        f.screens().siblings(1).addByChance(100);
        zoom.setPercent(percent);
        QCOMPARE(zoom.percent(), percent);

        QCOMPARE(w->font().pixelSize(), zoom.map(13));
        auto* button = w->findChild<QWidget*>(QStringLiteral("CmdHasard10"));
        QCOMPARE(button->font().pixelSize(), zoom.map(13));
        QVERIFY(button->font().bold());
        const QRect free = w->screen()->availableGeometry();
        const int frame = w->frameGeometry().width() - w->width();
        QVERIFY(w->width() >= std::min(zoom.map(880), free.width() - 24 - frame));
        QTRY_VERIFY2(galleryColumns(w) >= 3, qPrintable(QString::number(galleryColumns(w))));
        QTRY_VERIFY(w->chart()->width() >= w->chart()->sizeHint().width());
        QVERIFY(free.contains(w->frameGeometry()));
    }

    // The gametes window at 200 %, opened zoomed or zoomed once open: its text, its cells and
    // its grid twice as large, and the whole window still on its screen.
    void gametesFollowTheZoom_data() {
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("opened zoomed") << false;
        QTest::newRow("zoomed once open") << true;
    }
    void gametesFollowTheZoom() {
        QFETCH(bool, openFirst);
        FamilyFixture f(2);
        f.clickOn("CmdEchiquier");
        GametesWindow* w = f.window()->gametesWindow();
        QVERIFY(w);
        const int cellAt100 = w->gametes()->cell(2)->sizeHint().width();
        w->grid()->choose(Caractere::Cheveux, Caractere::Yeux);
        const int gridAt100 = w->grid()->table()->width();
        Zoom& zoom = Zoom::program();
        if (!openFirst) {
            w->close();
            zoom.setPercent(200);
            f.clickOn("CmdEchiquier");
            w = f.window()->gametesWindow();
            QVERIFY(w);
        }
        zoom.setPercent(200);
        QCOMPARE(w->font().pixelSize(), zoom.map(13));
        const int cell = w->gametes()->cell(2)->sizeHint().width();
        QVERIFY2(cell > 1.8 * cellAt100 && cell < 2.2 * cellAt100, qPrintable(QStringLiteral("%1 then %2").arg(cellAt100).arg(cell)));
        w->grid()->choose(Caractere::Cheveux, Caractere::Yeux);
        QVERIFY2(w->grid()->table()->width() > 1.6 * gridAt100, qPrintable(QString::number(w->grid()->table()->width())));
        QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->frameGeometry().x()).arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    }

    // The style's own marks grow with the rest: the défis' radio circles and the grid's combo
    // arrows are 1.75 times their 100 % size at 175 %, drawn, not only given more room.
    void radioCirclesAndComboArrowsFollowTheZoom() {
        FamilyFixture f(1);
        DefisWindow* defis = f.openWith("CmdDefis", &FamilyScreen::defisWindow);
        QVERIFY(defis);
        f.clickOn("CmdEchiquier");
        GametesWindow* gametes = f.window()->gametesWindow();
        QVERIFY(gametes);
        gametes->showTab(GametesWindow::Tab::Grid);
        auto* radio = defis->findChild<QRadioButton*>(QStringLiteral("OptNiveau1"));
        auto* combo = gametes->findChild<QComboBox*>(QStringLiteral("CboCaractere"));
        QVERIFY(radio && combo);

        const QSize circleAt100 = leftMark(radio);
        const QSize arrowAt100 = comboArrow(combo);
        QVERIFY2(circleAt100.width() >= 10 && arrowAt100.width() >= 4,
                 qPrintable(QStringLiteral("%1 %2").arg(circleAt100.width()).arg(arrowAt100.width())));
        Zoom::program().setPercent(175);
        QTRY_VERIFY(radio->width() > radio->sizeHint().width() - 1 && combo->width() >= combo->sizeHint().width());
        verifyZoomed(leftMark(radio), circleAt100, 1.75);
        verifyZoomed(comboArrow(combo), arrowAt100, 1.75);
        // The longest character's name still fits beside the larger arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.subControls = QStyle::SC_All;
        const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= text.width(), qPrintable(combo->itemText(i)));

        // Back at 100 %, the défis window too, though its layout asked for more at 175 %.
        Zoom::program().setPercent(100);
        QTRY_COMPARE(leftMark(radio), circleAt100);
        QCOMPARE(comboArrow(combo), arrowAt100);
        QCOMPARE(defis->size(), DefisWindow::kLogicalSize);
    }

    // In the window's size at its zoom, every grid shows whole with its lines: no scroll bar.
    void everyGridFitsItsWindow_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("175 %") << 175;
    }
    void everyGridFitsItsWindow() {
        QFETCH(int, percent);
        Zoom& zoom = Zoom::program();
        zoom.setPercent(percent);
        QCOMPARE(zoom.percent(), percent);
        for (int n : kFamilles) {
            FamilyFixture f(n);
            f.playWholeChild(0);
            f.clickOn("CmdEchiquier");
            GametesWindow* w = f.window()->gametesWindow();
            QVERIFY(w);
            w->resize(zoom.map(800), zoom.map(560));
            w->showTab(GametesWindow::Tab::Grid);
            QScrollArea* page = nullptr;
            for (QScrollArea* scroll : w->findChildren<QScrollArea*>())
                if (scroll->widget() == w->grid())
                    page = scroll;
            QVERIFY(page);
            for (Caractere premier : kCaracteres)
                for (int other = -1; other < int(kNbCaracteres); ++other) {
                    if (other == int(premier))
                        continue;
                    w->grid()->choose(premier, other < 0 ? std::nullopt : std::optional(Caractere(other)));
                    const QSize room = page->maximumViewportSize();
                    const int needed = w->grid()->heightForWidth(room.width());
                    const QString grid = QStringLiteral("f%1 %2 %3 at %4 x %5").arg(n).arg(int(premier)).arg(other)
                                             .arg(w->width()).arg(w->height());
                    QVERIFY2(needed <= room.height(), qPrintable(grid + QStringLiteral(": %1 > %2").arg(needed).arg(room.height())));
                    QVERIFY2(w->grid()->minimumSizeHint().width() <= room.width(), qPrintable(grid));
                }
        }
    }

    // Ten thousand children: the counts need a wider column, and the window makes room for it
    // rather than squeezing the bars.
    void chartMakesRoomForLargeCounts() {
        FamilyFixture f(2);
        SiblingsWindow* w = f.openSiblings();
        QVERIFY(w);
        const int before = w->chart()->sizeHint().width();
        f.screens().siblings(2).addByChance(10000);
        QVERIFY(w->chart()->sizeHint().width() > before);
        QTRY_VERIFY(w->chart()->width() >= w->chart()->sizeHint().width());
    }
};

int main(int argc, char** argv) {
    useOffscreenScreen(QSize(2560, 2048));
    QApplication app(argc, argv);
    setUpApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);
    TestZoomWindows t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_zoom_windows.moc"
