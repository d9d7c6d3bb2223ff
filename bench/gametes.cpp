// The gametes-and-grid window in one process on Qt's offscreen platform: its opening from the
// family screen's button to its first paint, and the switch to a grid of two characters, from
// the choice to the grid painted.
//   bench_gametes [samples]
// Prints "key value" lines: open_ms and grid2_ms, medians of the samples.
#include "application.h"
#include "driver.h"
#include "familyscreen.h"
#include "gameteswindow.h"
#include "gridview.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <vector>

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int samples = bench::samplesAsked(argc, argv);
    using brassolie::Caractere;

    bench::Session s;
    s.begin();
    s.open(1);
    std::vector<double> openings, grids;
    for (int i = 0; i <= samples; ++i) {
        double ms = 0;
        brassolie::GametesWindow* w = bench::openAfresh(s, "CmdEchiquier", &brassolie::FamilyScreen::gametesWindow, ms);
        // The first opening also loads the code and fonts of tabs and tables: not counted.
        if (i > 0)
            openings.push_back(ms);
        w->showTab(brassolie::GametesWindow::Tab::Grid);
        bench::waitIdle();

        const auto first = static_cast<Caractere>(i % 8);
        const auto second = static_cast<Caractere>((i + 3) % 8);
        const std::int64_t t1 = bench::nowNs();
        w->grid()->choose(first, second);
        bench::require(bench::waitRepainted(), "grid painted");
        if (i > 0)
            grids.push_back(bench::msSince(t1));
        bench::waitIdle();
    }
    std::printf("open_ms %.3f\ngrid2_ms %.3f\n", bench::median(openings), bench::median(grids));
    s.screens.endProgram();
    bench::settle();
    return 0;
}
