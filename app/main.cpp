// La brassolie de l'hérédité: a pupil builds a child from two parents' chromosomes.
#include "application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    return brassolie::runProgram();
}
