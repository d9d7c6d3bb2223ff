#include "application.h"

#include "pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace brassolie {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("brassolie"));
    QApplication::setDesktopFileName(QStringLiteral("fr.brassolie.brassolie"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The SVG icon engine renders only the sizes the desktop asks for, when it asks.
    QApplication::setWindowIcon(QIcon(Pictures::path("brassolie")));
}

} // namespace brassolie
