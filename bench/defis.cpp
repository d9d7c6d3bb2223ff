// The défis window in one process on Qt's offscreen platform: its opening from the family
// screen's button to its first paint, and « défi suivant » to the new défi painted, taken in turn
// on every kind and level (the portrait of niveau 3, the six share buttons of two looks).
//   bench_defis [samples]
// Prints "key value" lines: open_ms and next_ms, medians of the samples.
#include "application.h"
#include "defiswindow.h"
#include "driver.h"
#include "familyscreen.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

const char* const kChoices[][2] = {{"OptFabriquer", "OptNiveau1"}, {"OptFabriquer", "OptNiveau2"},
                                   {"OptFabriquer", "OptNiveau3"}, {"OptQuellePart", "OptNiveau1"},
                                   {"OptQuellePart", "OptNiveau2"}, {"OptQuellePart", "OptNiveau3"}};

} // namespace

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int samples = bench::samplesAsked(argc, argv);

    bench::Session s;
    s.begin();
    s.open(1);
    std::vector<double> openings, nexts;
    for (int i = 0; i <= samples; ++i) {
        double ms = 0;
        brassolie::DefisWindow* w = bench::openAfresh(s, "CmdDefis", &brassolie::FamilyScreen::defisWindow, ms);
        // The first opening also loads the code and fonts of radio buttons: not counted.
        if (i > 0)
            openings.push_back(ms);

        for (const char* choice : kChoices[i % std::size(kChoices)])
            bench::clickControl(w, QString::fromLatin1(choice));
        bench::waitIdle();
        // Drawn again until it differs: a défi like the one before has nothing new to paint.
        for (int tries = 0; tries < 20; ++tries) {
            const std::string before = w->serie().defi().enonce;
            const std::int64_t t1 = bench::nowNs();
            bench::clickControl(w, QStringLiteral("CmdDefiSuivant")); // handled at once, painted later
            if (w->serie().defi().enonce == before) {
                bench::waitIdle();
                continue;
            }
            bench::require(bench::waitRepainted(), "new défi painted");
            if (i > 0)
                nexts.push_back(bench::msSince(t1));
            bench::waitIdle();
            break;
        }
    }
    std::printf("open_ms %.3f\nnext_ms %.3f\n", bench::median(openings), bench::median(nexts));
    s.screens.endProgram();
    bench::settle();
    return 0;
}
