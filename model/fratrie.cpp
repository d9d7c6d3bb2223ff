/*
 * Keeps the children of one couple and tallies how many of those drawn at random show each look,
 * so the observed counts can be set beside the expected chances. Children made by hand are listed
 * but never tallied.
 */
#include "fratrie.h"

namespace brassolie {

void Fratrie::ajouterALaMain(const Enfant& enfant) {
    // A child still missing an allele is dropped without a word.
    if (enfant.complet())
        ajouter(avecSesPhenotypes(*famille_, enfant), false);
}

void Fratrie::ajouter(const Enfant& enfant, bool auHasard) {
    enfants_.push_back({enfant, auHasard});
    // Children made by hand stay out of the shares: the pupil chose their alleles.
    if (!auHasard)
        return;
    ++auHasard_;
    for (const auto& phenotype : enfant.phenotypes)
        if (phenotype)
            ++observes_[static_cast<std::size_t>(*phenotype)];
}

void Fratrie::oublier() {
    enfants_.clear();
    // shrink_to_fit releases the storage as well as the children.
    enfants_.shrink_to_fit();
    observes_.fill(0);
    auHasard_ = 0;
}

std::vector<std::string> lignesDesChances(const Fratrie& fratrie) {
    std::vector<std::string> lignes;
    for (Caractere c : kCaracteres)
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(fratrie.famille(), c))
            lignes.push_back(nomDuPhenotype(l.phenotype) + " : observé " + std::to_string(fratrie.observes(l.phenotype)) + " sur " +
                             std::to_string(fratrie.nombreAuHasard()) + ", attendu " + enChiffres(l.chance));
    return lignes;
}

} // namespace brassolie
