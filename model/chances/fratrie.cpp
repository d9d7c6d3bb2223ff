/*
 * Keeps a couple's children and the tally of phenotypes among those made by chance. Every addition
 * goes through ajouter, which stores the child and updates the tally only for chance children.
 * depuis rebuilds a sibling group from saved children, checking each one with refusDeLEnfant, and
 * lignesDesChances sets the observed counts beside the expected chances.
 */
#include "fratrie.h"

#include <algorithm>

namespace brassolie {

void Fratrie::ajouterALaMain(const Enfant& enfant) {
    // Phenotypes are recomputed from the alleles, replacing whatever the child carried.
    if (enfant.complet() && placesRestantes() > 0)
        ajouter(avecSesPhenotypes(*famille_, enfant), false);
}

void Fratrie::ajouter(const Enfant& enfant, bool auHasard) {
    enfants_.push_back({enfant, auHasard});
    // Children made by hand stay out of the shares: the pupil chose their alleles.
    if (!auHasard)
        return;
    ++auHasard_;
    // Each decided phenotype adds one, so observes_ counts per phenotype across all characters;
    // undecided ones add nothing.
    for (const auto& phenotype : enfant.phenotypes)
        if (phenotype)
            ++observes_[static_cast<std::size_t>(*phenotype)];
}

void Fratrie::oublier() {
    enfants_.clear();
    // shrink_to_fit gives back the memory held for the children, up to kEnfantsMax of them.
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

std::optional<Fratrie> Fratrie::depuis(const Famille& famille, const std::vector<EnfantDeLaFratrie>& enfants,
                                       std::string* erreur) {
    Fratrie fratrie(famille);
    fratrie.enfants_.reserve(enfants.size());
    std::vector<int> liens;
    for (const EnfantDeLaFratrie& e : enfants) {
        std::optional<std::string_view> refus = refusDeLEnfant(famille, e.enfant);
        if (!refus && !e.enfant.complet())
            refus = "un enfant de la fratrie n'est pas fini";
        if (!refus && e.dansLArbre) {
            if (std::find(liens.begin(), liens.end(), *e.dansLArbre) != liens.end())
                refus = "deux enfants de la fratrie sont le même enfant de l'arbre";
            liens.push_back(*e.dansLArbre);
        }
        if (refus) {
            if (erreur)
                *erreur = *refus;
            // The first refused child stops the rebuild; erreur gets its reason when a pointer is
            // given.
            return std::nullopt;
        }
        fratrie.ajouter(e.enfant, e.auHasard);
        // ajouter stores the child without its tree id, so the id is copied onto the stored entry
        // right after.
        fratrie.enfants_.back().dansLArbre = e.dansLArbre;
    }
    return fratrie;
}

std::optional<std::string_view> refusDeLEnfant(const Famille& famille, const Enfant& enfant) {
    for (Caractere c : kCaracteres)
        for (Parent p : kParents) {
            const GenotypeParent& g = famille.genotype(p, c);
            const Allele* donne = enfant.allele(c, p);
            const bool aDroite = enfant.donneADroite(c, p);
            // A given allele must be the very one, by address, on the side aDroite names; without
            // an allele, aDroite must be false.
            if (donne ? donne != (aDroite ? g.droite : g.gauche).allele : aDroite)
                return "un enfant a un allèle que son parent ne pouvait pas lui donner";
        }
    if (enfant.phenotypes != avecSesPhenotypes(famille, enfant).phenotypes)
        return "un enfant n'a pas l'air que ses allèles lui donnent";
    return std::nullopt;
}

} // namespace brassolie
