#include "pupilwork.h"

#include <QObject>

namespace brassolie {

PupilWork::PupilWork(std::uint32_t graine) : graine_(graine), tree_(std::make_unique<TreeStore>(graine)) {
    for (int numero : kFamilles) {
        auto& couple = couples_[rangDeLaFamille(numero)];
        couple = std::make_unique<CoupleState>(familleNumero(numero), graine_);
        // A child finished on the family screen, or put in the tree from the siblings, is that
        // person of the tree, for as long as the tree holds it.
        couple->setTree([tree = tree_.get()](const Famille& famille,
                                             const Enfant& enfant) { return tree->ajouterEnfantDeLaFamille(famille, enfant); },
                        [tree = tree_.get()](int id) { return tree->arbre().personne(id) != nullptr; });
        QObject::connect(tree_.get(), &TreeStore::changed, &couple->siblings(), &SiblingsStore::treeChanged);
    }
}

Travail PupilWork::travail(bool pourUnExercice) const {
    Travail travail;
    const Arbre& arbre = tree_->arbre();
    travail.personnes = arbre.personnes();
    travail.couples = arbre.couples();
    travail.exercice = tree_->exercice();
    for (int numero : kFamilles) {
        CoupleState& couple = this->couple(numero);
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
        if (defisDeLArbre.commencee() || travail.exercice || pourUnExercice)
            famille.defisDeLArbre = defisDeLArbre;
        famille.arbreChoisi = couple.defis().arbreChoisi();
    }
    return travail;
}

void PupilWork::remplacer(const Travail& travail) {
    if (auto arbre = Arbre::depuis(travail.personnes, travail.couples))
        tree_->remplacer(std::move(*arbre));
    tree_->setExercice(travail.exercice);
    for (int numero : kFamilles) {
        const TravailDUneFamille& famille = travail.familles[rangDeLaFamille(numero)];
        CoupleState& couple = this->couple(numero);
        couple.forget();
        if (auto fratrie = Fratrie::depuis(familleNumero(numero), famille.fratrie))
            couple.siblings().remplacer(std::move(*fratrie));
        couple.reprendre(famille.enfantEnCours);
        couple.defis().restaurer(famille.defis);
        couple.defis().restaurerLArbre(famille.defisDeLArbre, tree_->arbre(), famille.arbreChoisi);
    }
}

} // namespace brassolie
