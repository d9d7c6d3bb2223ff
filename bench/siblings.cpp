// The siblings window in one process on Qt's offscreen platform: 100 children made by chance
// with the gallery and the chart updated and painted; the memory 10 000 children take in an
// open window; the opening of the window over those 10 000 children.
//   bench_siblings [samples]
// Prints "key value" lines: chance100_ms (median of the samples), growth10000_kb,
// open10000_ms (median of the openings).
#include "application.h"
#include "driver.h"
#include "familyscreen.h"
#include "siblingswindow.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <vector>

namespace {

// VmRSS of this process in kB: what it holds now, not its peak.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

brassolie::FamilyScreen* familyScreen(bench::Session& s) { return static_cast<brassolie::FamilyScreen*>(s.family(1)); }

// Clicks « voir la fratrie » and returns the milliseconds to the window's first paint.
double openSiblings(bench::Session& s) {
    const std::int64_t t0 = bench::nowNs();
    bench::clickControl(s.family(1), QStringLiteral("CmdFratrie"));
    bench::require(familyScreen(s)->siblingsWindow() && bench::waitFirstPaint(familyScreen(s)->siblingsWindow()),
                   "siblings window painted");
    const double ms = bench::msSince(t0);
    bench::waitIdle();
    return ms;
}

// The pupil closes the window and makes another child: a family screen without the window.
void withoutWindow(bench::Session& s) {
    if (auto* w = familyScreen(s)->siblingsWindow())
        w->close();
    s.reopen(1);
    bench::waitIdle();
}

} // namespace

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int samples = bench::samplesAsked(argc, argv);

    bench::Session s;
    s.begin();
    s.open(1);
    brassolie::SiblingsStore& store = s.screens.siblings(1);
    store.seed(20261213u);

    // 100 children by chance, from the click to the gallery and the chart painted. The first
    // click renders the portraits the cache does not hold yet: it is not counted.
    openSiblings(s);
    QWidget* window = familyScreen(s)->siblingsWindow();
    std::vector<double> chance;
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t t0 = bench::nowNs();
        bench::clickControl(window, QStringLiteral("CmdHasard100"));
        bench::require(bench::waitRepainted(), "gallery and chart painted");
        if (i > 0)
            chance.push_back(bench::msSince(t0));
        bench::waitIdle();
        // Keep the gallery at a few hundred children, as in a lesson.
        if (store.fratrie().enfants().size() >= 500)
            store.forget();
    }

    // Memory: the open window with no child, then with 10 000 made by chance and painted.
    store.forget();
    bench::waitIdle();
    const long before = residentKb();
    store.addByChance(10000);
    bench::require(bench::waitRepainted(), "10 000 children painted");
    bench::waitIdle();
    const long growth = residentKb() - before;

    // Opening the window over the 10 000 children, on a family screen that has none open.
    std::vector<double> openings;
    for (int i = 0; i < std::max(3, samples / 3); ++i) {
        withoutWindow(s);
        openings.push_back(openSiblings(s));
    }

    std::printf("chance100_ms %.3f\ngrowth10000_kb %ld\nopen10000_ms %.3f\n", bench::median(chance), growth,
                bench::median(openings));
    s.screens.endProgram();
    bench::settle();
    return 0;
}
