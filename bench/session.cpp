// A pupil's lesson in a fresh process, started as app/main.cpp starts the program: the first
// opening of a family screen from the start screen (nothing of it in the picture cache yet), a
// whole girl with the recap panel, the sheet printed to a PDF file, the siblings window with a
// hundred children by chance, another child, the help, then the other family with a girl and a
// boy, the first family again, and last a zoom change to 125 % and back. Prints the cold opening
// times, the peak resident set of the lesson at 100 % and what the zoom change adds to it (its
// pictures cost their size), and for the floor, the opening of a bare maximized label window on
// the same platform. With BENCH_STEPS set, the resident set after each step goes to stderr
// (BENCH_STEPS=2: with malloc's figures and the windows).
//   bench_session <1|2>   (the family opened first)
#include "application.h"
#include "driver.h"
#include "familyscreen.h"
#include "pictures.h"
#include "sheetprinting.h"
#include "siblingswindow.h"
#include "zoom.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTemporaryDir>
#include <malloc.h>

namespace {

// The key typed in a window, through its window as the platform delivers it.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(window->windowHandle(), &release);
}

// The system dialog needs a person: the sheet goes to a PDF file in this folder instead.
void printToFolder(const QString& folder) {
    brassolie::SheetPrinting::setDialog([folder](QWidget*, const QString& name, brassolie::SheetPrinting::Print print) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        printer.setFullPage(true);
        print(printer, printer.pageLayout().fullRectPixels(printer.resolution()));
    });
}

// The recap panel opened, the sheet printed from its printer button, the panel closed.
void printSheet(bench::Session& s, int famille, const QString& folder) {
    QWidget* w = s.family(famille);
    s.tap(w, "CmdRecap");
    bench::clickControl(w, QStringLiteral("CmdImprimer"));
    bench::settle();
    bench::require(QFileInfo(folder + QStringLiteral("/fiche-famille-%1.pdf").arg(famille)).size() > 0,
                   "sheet printed");
    s.tap(w, "Command1");
}

// « voir la fratrie », a hundred children by chance, the window left open.
void siblings(bench::Session& s, int famille) {
    auto* screen = static_cast<brassolie::FamilyScreen*>(s.family(famille));
    bench::clickControl(screen, QStringLiteral("CmdFratrie"));
    bench::require(screen->siblingsWindow() && bench::waitFirstPaint(screen->siblingsWindow()),
                   "siblings window painted");
    bench::waitIdle();
    s.tap(screen->siblingsWindow(), "CmdHasard100");
}

// F1 on the family screen, then Escape in the help.
void help(bench::Session& s, int famille) {
    typeKey(s.family(famille), Qt::Key_F1);
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Aide"))
            shown = w;
    bench::require(shown && bench::waitFirstPaint(shown), "help painted");
    typeKey(shown, Qt::Key_Escape);
    bench::waitIdle();
    bench::settle();
}

// Ctrl++ then Ctrl+0 on the family screen, each repainted.
void zoomChange(bench::Session& s, int famille) {
    const int before = brassolie::Zoom::program().percent();
    typeKey(s.family(famille), Qt::Key_Plus, Qt::ControlModifier);
    bench::require(brassolie::Zoom::program().percent() > before, "zoomed in (the screen must hold 125 %)");
    bench::require(bench::waitRepainted(), "zoomed screen repainted");
    typeKey(s.family(famille), Qt::Key_0, Qt::ControlModifier);
    bench::require(bench::waitRepainted(), "screen repainted at 100 %");
    bench::waitIdle();
}

// With BENCH_STEPS set, the resident set and its peak after a step, on stderr.
void step(const char* what) {
    static const bool shown = qEnvironmentVariableIsSet("BENCH_STEPS");
    if (shown)
        std::fprintf(stderr, "%-28s rss %6ld kB (heap and other anonymous %6ld, files %6ld)  peak %6ld kB\n", what,
                     bench::rssKb(), bench::statusKb("RssAnon:"), bench::statusKb("RssFile:"), bench::peakRssKb());
    // With BENCH_STEPS=2, what malloc holds and the windows that own a backing store.
    if (shown && qEnvironmentVariableIntValue("BENCH_STEPS") > 1) {
        const struct mallinfo2 mi = mallinfo2();
        std::fprintf(stderr, "   malloc: heap %zu kB, in use %zu kB, free %zu kB, mapped apart %zu kB\n",
                     mi.arena / 1024, mi.uordblks / 1024, mi.fordblks / 1024, mi.hblkhd / 1024);
        std::fprintf(stderr, "   pictures cached: %d, %lld kB\n", brassolie::Pictures::cachedCount(),
                     static_cast<long long>(brassolie::Pictures::cachedBytes() / 1024));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_WState_Created))
                std::fprintf(stderr, "   window %s %d x %d %s\n", w->metaObject()->className(), w->width(),
                             w->height(), w->isVisible() ? "shown" : "hidden");
    }
}

// The first opening of a family screen, apart so that callgrind can count it alone
// (--toggle-collect='*firstOpening*').
[[gnu::noinline]] double firstOpening(bench::Session& s, int famille) { return s.open(famille); }

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int first = argc > 1 && QByteArray(argv[1]) == "2" ? 2 : 1;
    const int second = 3 - first;
    QTemporaryDir folder;
    bench::require(folder.isValid(), "a folder for the sheet");
    printToFolder(folder.path());

    double coldFirst = 0;
    double coldSecond = 0;
    double reopenFirst = 0;
    double floorOpen = 0;
    long peakKb = 0;
    long zoomPeakKb = 0;
    {
        bench::Session s;
        s.begin();
        step("start screen");
        coldFirst = firstOpening(s, first);
        step("first family screen");
        s.playChild(first, false);
        step("a child");
        printSheet(s, first, folder.path());
        step("sheet printed");
        siblings(s, first);
        step("siblings, 100 children");
        reopenFirst = s.reopen(first);
        step("another child");
        help(s, first);
        step("help");
        coldSecond = s.open(second);
        s.playChild(second, true);
        s.playChild(second, false);
        step("other family, two children");
        s.toStart();
        s.open(first);
        s.playChild(first, true);
        step("first family again");
        peakKb = bench::peakRssKb();
        // Last, so that the peak above is the lesson's at 100 %: the zoomed pictures cost their size.
        zoomChange(s, first);
        zoomPeakKb = bench::peakRssKb();
        step("125 % and back");
        s.screens.endProgram();
        bench::settle();

        const std::int64_t t0 = bench::nowNs();
        QLabel bare(QStringLiteral("La brassolie de l'hérédité"));
        bare.showMaximized();
        bench::require(bench::waitFirstPaint(&bare), "bare window painted");
        floorOpen = bench::msSince(t0);
    }
    std::printf("cold_open_ms %.3f\nsecond_family_open_ms %.3f\nfirst_reopen_ms %.3f\nfloor_open_ms %.3f\nhwm_kb %ld\n"
                "zoom_extra_kb %ld\n",
                coldFirst, coldSecond, reopenFirst, floorOpen, peakKb, zoomPeakKb - peakKb);
    return 0;
}
