/*
 * Turns a copy of a work into an exercise opening on the tree: each family loses its half-made
 * child and family défis, and its tree series keeps only seed and kind.
 */
#include "exercice.h"

namespace brassolie {

Travail exerciceDe(Travail travail) {
    travail.exercice = true;
    travail.ecran = EcranOuvert::Arbre;
    for (TravailDUneFamille& famille : travail.familles) {
        famille.enfantEnCours = Enfant{};
        famille.defis.reset();
        const EtatDeLaSerieDeLArbre avant = famille.defisDeLArbre.value_or(EtatDeLaSerieDeLArbre{});
        famille.defisDeLArbre = EtatDeLaSerieDeLArbre{.graine = avant.graine, .sorte = avant.sorte};
    }
    return travail;
}

} // namespace brassolie
