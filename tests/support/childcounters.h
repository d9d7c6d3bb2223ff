// What the pupil has given so far, counted as the dominance rules count it, read from the child
// being made: for each character, the total given and, per symbol, how often it was given.
#pragma once

#include "compteurs.h"
#include "enfant.h"
#include "heredite.h"

namespace brassolie::test {

inline Compteurs countsOf(const Famille& famille, const Enfant& enfant) {
    Compteurs counts(famille);
    for (Caractere c : kCaracteres)
        for (Parent p : kParents)
            if (enfant.allele(c, p)) {
                const GenotypeParent& g = famille.genotype(p, c);
                counts.lever(compteurTotal(c), (enfant.donneADroite(c, p) ? g.droite : g.gauche).compteur);
            }
    return counts;
}

} // namespace brassolie::test
