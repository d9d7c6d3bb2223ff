/*
 * Builds the four-box cross grid of two persons for one character and counts the boxes that show a
 * given look. Each box pairs one allele of the mother with one of the father and takes the look of
 * that pair.
 */
#include "croisement.h"

#include <algorithm>

namespace brassolie {

std::array<BoiteDuCroisement, 4> croisement(const Personne& mere, const Personne& pere, Caractere c) {
    std::array<BoiteDuCroisement, 4> boites{};
    const auto i = static_cast<std::size_t>(c);
    for (std::size_t ligne = 0; ligne < 2; ++ligne)
        for (std::size_t colonne = 0; colonne < 2; ++colonne) {
            const Allele* m = mere.alleles[i][colonne];
            const Allele* p = pere.alleles[i][ligne];
            // Box 2 * ligne + colonne, so box 1 is the father's first allele with the mother's
            // second.
            boites[2 * ligne + colonne] = {m, p, phenotypeDeLaPaire(alleleCommun(*m), alleleCommun(*p))};
        }
    return boites;
}

Fraction partDuPhenotype(const Personne& mere, const Personne& pere, PhenotypeId look) {
    const auto boites = croisement(mere, pere, phenotype(look).caractere);
    return {std::count_if(boites.begin(), boites.end(), [look](const BoiteDuCroisement& b) { return b.phenotype == look; }),
            std::int64_t(boites.size())};
}

} // namespace brassolie
