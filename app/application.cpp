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

    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(Pictures::pixmap("brassolie", QSize(size, size), 1.0));
    QApplication::setWindowIcon(icon);
}

} // namespace brassolie
