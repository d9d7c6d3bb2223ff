#include "worksnapshot.h"

#include "exercice.h"
#include "screenregistry.h"
#include "zoom.h"

#include <QApplication>

namespace brassolie {

namespace {

std::optional<ScreenId> familyScreenOf(EcranOuvert ecran) {
    switch (ecran) {
    case EcranOuvert::Famille1: return ScreenId::Famille1;
    case EcranOuvert::Famille2: return ScreenId::Famille2;
    default: return std::nullopt;
    }
}

// The window in front when it is one of the program's; else the first family screen open.
EcranOuvert screenInFront(const ScreenRegistry& screens) {
    const QWidget* active = QApplication::activeWindow();
    if (active && active == screens.treeWindow())
        return EcranOuvert::Arbre;
    const EcranOuvert families[] = {EcranOuvert::Famille1, EcranOuvert::Famille2};
    for (EcranOuvert ecran : families)
        if (active && active == screens.window(*familyScreenOf(ecran)))
            return ecran;
    for (EcranOuvert ecran : families)
        if (screens.window(*familyScreenOf(ecran)))
            return ecran;
    return EcranOuvert::Depart;
}

} // namespace

Travail captureWork(const ScreenRegistry& screens, bool asExercise) {
    Travail travail = screens.pupilWork().travail(asExercise);
    travail.ecran = screenInFront(screens);
    travail.zoom = Zoom::program().percent();
    return asExercise ? exerciceDe(std::move(travail)) : travail;
}

void restoreWork(ScreenRegistry& screens, const Travail& travail) {
    // The start screen stays open while the others close, so that the program does not end.
    screens.show(ScreenId::Accueil);
    screens.closeTreeWindows();
    for (int numero : kFamilles)
        screens.close(familyScreen(familleNumero(numero)));
    // The whole work at once, before any window opens: each shows it from the start.
    screens.pupilWork().remplacer(travail);
    Zoom::program().setPercent(travail.zoom);

    if (const std::optional<ScreenId> family = familyScreenOf(travail.ecran)) {
        screens.show(*family);
        screens.close(ScreenId::Accueil);
    }
    if (travail.ecran == EcranOuvert::Arbre || travail.exercice)
        screens.showTree();
}

} // namespace brassolie
