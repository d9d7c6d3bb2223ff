// A pupil's session in a fresh process, started as app/main.cpp starts the program: the first
// opening of a family screen from the start screen (nothing of it in the picture cache yet),
// then a whole girl and a whole boy with the recap panel on both families, Command2 and
// CmdRetour. Prints the cold opening times and the peak resident set, and for the floor, the
// opening of a bare maximized label window on the same platform.
//   bench_session <1|2>   (the family opened first)
#include "application.h"
#include "driver.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int first = argc > 1 && QByteArray(argv[1]) == "2" ? 2 : 1;
    const int second = 3 - first;

    double coldFirst = 0;
    double coldSecond = 0;
    double reopenFirst = 0;
    double floorOpen = 0;
    long peakKb = 0;
    {
        bench::Session s;
        s.begin();
        coldFirst = s.open(first);
        s.playChild(first, false);
        reopenFirst = s.reopen(first);
        coldSecond = s.open(second);
        s.playChild(second, true);
        s.playChild(second, false);
        s.toStart();
        s.open(first);
        s.playChild(first, true);
        s.screens.endProgram();
        bench::settle();
        peakKb = bench::peakRssKb();

        const std::int64_t t0 = bench::nowNs();
        QLabel bare(QStringLiteral("La brassolie de l'hérédité"));
        bare.showMaximized();
        bench::require(bench::waitFirstPaint(&bare), "bare window painted");
        floorOpen = bench::msSince(t0);
    }
    std::printf("cold_open_ms %.3f\nsecond_family_open_ms %.3f\nfirst_reopen_ms %.3f\nfloor_open_ms %.3f\nhwm_kb %ld\n",
                coldFirst, coldSecond, reopenFirst, floorOpen, peakKb);
    return 0;
}
