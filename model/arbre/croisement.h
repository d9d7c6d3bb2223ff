// The cross grid of any two persons of the tree for one character: the mother's two alleles
// across the top, the father's down the side, each box one chance in four.
#pragma once

#include "fraction.h"
#include "personne.h"

#include <array>
#include <optional>

namespace brassolie {

struct BoiteDuCroisement {
    const Allele* deLaMere; // in its family's writing
    const Allele* duPere;
    std::optional<PhenotypeId> phenotype;
};
// Row by row: the father's first allele with each of the mother's, then his second.
std::array<BoiteDuCroisement, 4> croisement(const Personne& mere, const Personne& pere, Caractere c);
// The share of the couple's children with this look: its boxes over 4.
Fraction partDuPhenotype(const Personne& mere, const Personne& pere, PhenotypeId look);

} // namespace brassolie
