// The floor: the least a Qt Widgets program can do to show something, built like the program
// (same compiler, flags and Qt): QApplication, the Fusion style, one label shown maximized.
// Prints when its first paint is over and its peak resident set, then quits.
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    const std::int64_t entered = bench::nowNs();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    std::int64_t painted = 0;
    bench::FirstPaint probe([&painted] {
        painted = bench::nowNs();
        QCoreApplication::exit(0);
    });
    QLabel label(QStringLiteral("La brassolie de l'hérédité"));
    label.showMaximized();
    const int status = QApplication::exec();
    std::printf("main_ns %lld\npaint_ns %lld\nhwm_kb %ld\n", static_cast<long long>(entered),
                static_cast<long long>(painted), bench::peakRssKb());
    return status;
}
