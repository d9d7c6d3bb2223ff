#include "application.h"

#include "windowsystem.h"

#include "accessiblecontrols.h"
#include "backdrop.h"
#include "focusring.h"
#include "helpkey.h"
#include "pictures.h"
#include "screenregistry.h"
#include "windowicon.h"
#include "workfile.h"
#include "workkeys.h"
#include "zoom.h"
#include "zoomkeys.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace brassolie {

void prepareApplication() { prepareWindowSystem(); }

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("brassolie"));
    // The settings' place: ~/.config/brassolie/, or the registry's Software\brassolie.
    QApplication::setOrganizationName(QStringLiteral("brassolie"));
    QApplication::setDesktopFileName(QStringLiteral("fr.brassolie.brassolie"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's own colours, not the system's: Windows' theme would paint the ground around the
    // screens in its grey. (Linux's has none: there this is the palette already.)
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The SVG icon engine renders only the sizes the desktop asks for, when it asks; those every
    // X window asks for at once come ready-made from the build.
    QApplication::setWindowIcon(windowIcon("brassolie"));

    // What every window gets, set up here once for the program's life: the zoom keys, F1, the
    // focus ring while the keyboard is in use, and what screen readers are told of the controls.
    // Renderings at the old size are no use once the zoom changes.
    Zoom& zoom = Zoom::program();
    app.installEventFilter(new ZoomKeys(zoom, &app));
    QObject::connect(&zoom, &Zoom::changed, &app, [] {
        Pictures::clearCache();
        Backdrop::clearCache();
    });
    new HelpKey(&app);
    FocusRing::install();
    installAccessibleControls();
}

int runProgram(std::optional<std::uint32_t> graine, const QString& fichier, bool keepZoom) {
    int status = 0;
    {
        ScreenRegistry screens(graine.value_or(ScreenRegistry::graineAuHasard()));
        QObject::connect(&screens, &ScreenRegistry::finished, qApp, &QApplication::quit, Qt::QueuedConnection);
        WorkFile work(screens, systemDialogs());
        work.keepZoom(keepZoom);
        WorkKeys keys(work, nullptr);
        qApp->installEventFilter(&keys);
        screens.setLeaveCheck([&work] { return work.mayLeave(); });
        screens.setWork(&work);
        screens.show(ScreenId::Accueil);
        // A file that cannot be opened is told, and the start screen stays.
        if (!fichier.isEmpty())
            work.openFrom(fichier);
        status = QApplication::exec();
        // Closed screens wait for the event loop to destroy them: let them go now.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qApp->removeEventFilter(&keys);
        screens.setLeaveCheck({});
        screens.setWork(nullptr);
    }
    return status;
}

} // namespace brassolie
