// The program's own start, through the same calls as app/main.cpp, up to the end of the start
// screen's first paint; then it quits the way the program does and prints the times.
#include "application.h"
#include "probe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const std::int64_t entered = bench::nowNs();
    brassolie::prepareApplication();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);

    std::int64_t painted = 0;
    bench::FirstPaint probe([&painted] {
        painted = bench::nowNs();
        QCoreApplication::exit(0);
    });
    const int status = brassolie::runProgram();
    std::printf("main_ns %lld\npaint_ns %lld\nhwm_kb %ld\n", static_cast<long long>(entered),
                static_cast<long long>(painted), bench::peakRssKb());
    return status;
}
