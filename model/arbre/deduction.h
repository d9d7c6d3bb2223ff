// What a family tree proves from its looks and links alone, as a pupil reasons without seeing any
// allele: which look of a character dominates, and the pairs of alleles each person may carry.
// Works on any list of persons linked by ids, such as Arbre::personnes().
#pragma once

#include "allelescommuns.h"
#include "personne.h"

#include <vector>

namespace brassolie {

// Two parents with the same look and a child with another: the child's look is recessive. The
// textbook's pattern, not all a tree proves: the défis ask raisonnement.h, which finds every proof.
struct PreuveDeDominance {
    PhenotypeId dominant;
    PhenotypeId recessif;
    int mere, pere, enfant; // ids
};
// One proof per pair of looks the tree proves (the first such family left to right). The look of
// two codominant alleles (AB) proves nothing: two AB parents may have an A child.
std::vector<PreuveDeDominance> preuvesDeDominance(const std::vector<Personne>& personnes, Caractere c);

// For each person (same order), the pairs the tree allows for character c: every assignment of
// pairs that shows each person's look (rule table) and gives each child one allele of each
// parent's pair. Empty lists only for looks no assignment can explain. The rule table's
// hypothesis in raisonnement.h, from the looks alone.
std::vector<std::vector<Genotype>> genotypesPossibles(const std::vector<Personne>& personnes, Caractere c);

// A child with this pair can be born of these parents.
bool peutNaitreDe(Genotype enfant, Genotype mere, Genotype pere);

} // namespace brassolie
