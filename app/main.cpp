// La brassolie de l'hérédité: a pupil builds a child from two parents' chromosomes.
#include "application.h"
#include "commandline.h"
#include "zoom.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The options are read before Qt starts: help, version and mistakes open no window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const brassolie::CommandLine options = brassolie::parseCommandLine(arguments);
    if (options.action != brassolie::CommandLine::Action::Run) {
        std::fputs(options.message.toUtf8().constData(),
                   options.action == brassolie::CommandLine::Action::Error ? stderr : stdout);
        return options.exitCode();
    }

    brassolie::prepareApplication();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    brassolie::Zoom& zoom = brassolie::Zoom::program();
    if (options.zoomFit)
        zoom.fit();
    else
        zoom.setPercent(options.zoomPercent);
    return brassolie::runProgram(options.graine, options.fichier, options.zoomGiven);
}
