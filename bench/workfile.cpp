// The work's file in the program, in one process on Qt's offscreen platform, with a work of three
// generations (30 people) and 200 siblings on each family screen:
//  - saved: the work taken from the screens, written and committed to its file;
//  - opened: read, checked whole, and every screen replaced, to the first paint of the screen
//    it was saved on;
//  - « Fichiers récents » opened from the start screen's button to the menu's first paint.
//   bench_workfile [samples]
// Prints "key value" lines: save_ms, open_ms and recent_ms (medians of the samples).
#include "application.h"
#include "driver.h"
#include "workfile.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <vector>

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int samples = bench::samplesAsked(argc, argv);
    QTemporaryDir dir;
    bench::require(dir.isValid(), "a folder for the works");
    const QString path = dir.filePath(QStringLiteral("travail.brassolie"));

    bench::Session s;
    brassolie::WorkDialogs dialogs;
    dialogs.savePath = dialogs.openPath = [path](const QString&) { return path; };
    dialogs.tell = [](const QString& sentence) { bench::require(false, qPrintable(sentence)); };
    dialogs.askToSave = [](brassolie::LeaveFor) { return brassolie::LeaveAnswer::DontSave; };
    brassolie::WorkFile work(s.screens, dialogs);
    s.screens.setWork(&work);
    s.begin();
    s.open(1);
    bench::growThirtyPeople(s.screens.tree());
    for (int f : brassolie::kFamilles)
        s.screens.siblings(f).addByChance(200);
    s.playChild(1, true);

    std::vector<double> saves, opens, recents;
    for (int i = 0; i <= samples; ++i) {
        bench::waitIdle();
        std::int64_t t0 = bench::nowNs();
        bench::require(work.saveTo(path), "saved");
        const double saved = bench::msSince(t0);

        bench::waitIdle();
        t0 = bench::nowNs();
        bench::require(work.openFrom(path), "opened");
        bench::require(s.family(1) && bench::waitFirstPaint(s.family(1)), "its screen painted");
        const double opened = bench::msSince(t0);
        bench::settle();

        s.screens.show(brassolie::ScreenId::Accueil);
        bench::require(bench::waitFirstPaint(s.start()), "start screen painted");
        bench::waitIdle();
        t0 = bench::nowNs();
        bench::clickControl(s.start(), QStringLiteral("CmdRecents"));
        auto* menu = s.start()->findChild<QMenu*>(QStringLiteral("MnuRecents"));
        bench::require(menu && bench::waitFirstPaint(menu), "recent files painted");
        const double recent = bench::msSince(t0);
        menu->close();
        s.screens.show(bench::familyId(1));
        // The first turn also loads the code and fonts: not counted.
        if (i > 0) {
            saves.push_back(saved);
            opens.push_back(opened);
            recents.push_back(recent);
        }
    }
    s.screens.setWork(nullptr);
    s.screens.endProgram();
    bench::settle();
    std::printf("save_ms %.3f\nopen_ms %.3f\nrecent_ms %.3f\n", bench::median(saves), bench::median(opens),
                bench::median(recents));
    return 0;
}
