// La brassolie de l'hérédité: a pupil builds a child from two parents' chromosomes.
#include "application.h"
#include "screenregistry.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);

    int status = 0;
    {
        brassolie::ScreenRegistry screens;
        QObject::connect(&screens, &brassolie::ScreenRegistry::finished, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        screens.show(brassolie::ScreenId::Accueil);
        status = QApplication::exec();
        // Closed screens wait for the event loop to destroy them: let them go now.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}
