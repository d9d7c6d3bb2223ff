#include "worksnapshot.h"

#include "familyscreen.h"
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
    Travail travail;
    const Arbre& arbre = screens.tree().arbre();
    travail.personnes = arbre.personnes();
    travail.couples = arbre.couples();
    travail.exercice = asExercise || screens.tree().exercice();
    for (int numero : kFamilles) {
        CoupleState& couple = screens.couple(numero);
        TravailDUneFamille& famille = travail.familles[rangDeLaFamille(numero)];
        famille.fratrie = couple.siblings().fratrie().enfants();
        // A link to a person the tree no longer holds (« nouvel arbre ») is no link: written, it
        // could name a person of the same id made after the file is opened again.
        for (EnfantDeLaFratrie& enfant : famille.fratrie)
            if (enfant.dansLArbre && !arbre.personne(*enfant.dansLArbre))
                enfant.dansLArbre.reset();
        famille.enfantEnCours = couple.enfant();
        famille.defis = couple.defis().etat();
        // An exercise keeps the seed of the tree's défis even before one is drawn: the whole
        // class gets the same défis on the same tree.
        const EtatDeLaSerieDeLArbre defisDeLArbre = couple.defis().etatDeLArbre(arbre);
        if (defisDeLArbre.commencee() || travail.exercice)
            famille.defisDeLArbre = defisDeLArbre;
        famille.arbreChoisi = couple.defis().arbreChoisi();
        // Every pupil starts the exercise afresh: the same tree and the same défis, but no score,
        // no défi begun and no child half made.
        if (asExercise) {
            famille.enfantEnCours = Enfant{};
            famille.defis.reset();
            famille.defisDeLArbre = EtatDeLaSerieDeLArbre{.graine = defisDeLArbre.graine, .sorte = defisDeLArbre.sorte};
        }
    }
    travail.ecran = asExercise ? EcranOuvert::Arbre : screenInFront(screens);
    travail.zoom = Zoom::program().percent();
    return travail;
}

void restoreWork(ScreenRegistry& screens, const Travail& travail) {
    // The start screen stays open while the others close, so that the program does not end.
    screens.show(ScreenId::Accueil);
    screens.closeTreeWindows();
    for (int numero : kFamilles)
        screens.close(familyScreen(familleNumero(numero))); // forgets the couple

    if (auto arbre = Arbre::depuis(travail.personnes, travail.couples))
        screens.tree().remplacer(std::move(*arbre));
    // Before any window opens: each follows it from the start.
    screens.tree().setExercice(travail.exercice);
    for (int numero : kFamilles) {
        const TravailDUneFamille& famille = travail.familles[rangDeLaFamille(numero)];
        CoupleState& couple = screens.couple(numero);
        couple.forget();
        if (auto fratrie = Fratrie::depuis(familleNumero(numero), famille.fratrie))
            couple.siblings().remplacer(std::move(*fratrie));
    }
    Zoom::program().setPercent(travail.zoom);

    const std::optional<ScreenId> family = familyScreenOf(travail.ecran);
    if (family) {
        screens.show(*family);
        screens.close(ScreenId::Accueil);
    }
    // A family screen opens on a new child: the saved one is put back after it.
    for (int numero : kFamilles) {
        const TravailDUneFamille& famille = travail.familles[rangDeLaFamille(numero)];
        CoupleState& couple = screens.couple(numero);
        couple.reprendre(famille.enfantEnCours);
        if (auto* screen = qobject_cast<FamilyScreen*>(screens.window(familyScreen(familleNumero(numero)))))
            screen->showChild();
        couple.defis().restaurer(famille.defis);
        couple.defis().restaurerLArbre(famille.defisDeLArbre, screens.tree().arbre(), famille.arbreChoisi);
    }
    if (travail.ecran == EcranOuvert::Arbre || travail.exercice)
        screens.showTree();
}

} // namespace brassolie
