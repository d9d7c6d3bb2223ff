// Screenshots of the two family screens, to check their geometry by eye:
//   familleN-initial.png   the screen as it opens
//   familleN-tout.png      every control of the window shown at once
//   familleN-recap.png     the same with the recap panel open
//   layoutshots <output folder>
#include "application.h"
#include "controlrecord.h"
#include "familyscreen.h"
#include "screenregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace brassolie;

namespace {

bool save(QWidget* window, const QDir& dir, const QString& name) {
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name);
    if (window->grab(QRect(0, 0, 800, 609)).save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int numero : kFamilles) {
        const Famille& famille = familleNumero(numero);
        const ScreenId id = familyScreen(famille);
        ScreenRegistry screens;
        screens.show(id);
        auto* screen = static_cast<FamilyScreen*>(screens.window(id));
        const QString prefix = QStringLiteral("famille%1-").arg(numero);
        ok = save(screen, dir, prefix + "initial.png") && ok;
        for (const ControlRecord& record : familyLayout(famille).controls)
            if (record.name != kRecapPanel && record.container != kRecapPanel)
                screen->control(record.name)->show();
        ok = save(screen, dir, prefix + "tout.png") && ok;
        qobject_cast<QAbstractButton*>(screen->control("CmdRecap"))->click();
        ok = save(screen, dir, prefix + "recap.png") && ok;
        screens.endProgram();
    }
    return ok ? 0 : 1;
}
