// One person of the family tree: the four parents of the two families (generation I), their
// children (generation II) and the children of couples of both families (generation III).
#pragma once

#include "allelescommuns.h"
#include "enfant.h"
#include "heredite.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brassolie {

struct Personne {
    int id = 0;          // given by the tree, never reused while the tree lives
    int generation = 1;  // 1, 2 or 3
    int famille = 0;     // 1 or 2; 0 for a child of both families
    std::optional<int> mere, pere; // ids; none in generation I
    // [Caractere][Parent]: the allele that came from the mother and the one from the father. In
    // generation I, whose parents are not in the tree, the left-hand bar then the right-hand one.
    std::array<std::array<const Allele*, 2>, kNbCaracteres> alleles{};
    // [Caractere]: the look of each pair (Fille or Garcon for the sex).
    std::array<std::optional<PhenotypeId>, kNbCaracteres> phenotypes{};

    const Allele* allele(Caractere c, Parent p) const {
        return alleles[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
    }
    std::optional<PhenotypeId> phenotype(Caractere c) const { return phenotypes[static_cast<std::size_t>(c)]; }
    Genotype genotype(Caractere c) const {
        return Genotype::de(alleleCommun(*allele(c, Parent::Mere)), alleleCommun(*allele(c, Parent::Pere)));
    }
    bool fille() const { return phenotype(Caractere::Sexe) == PhenotypeId::Fille; }
    // The looks decided again from the alleles (a person read back from a file).
    void deciderLesPhenotypes();

    // A parent of a family, with its two bars and its looks.
    static Personne parentDeLaFamille(const Famille& famille, Parent parent);
    // A finished child of a family couple (every allele given); its looks follow from its alleles.
    // The tree links it to its parents.
    static Personne enfantDeLaFamille(const Famille& famille, const Enfant& enfant);
    // The child of two persons of the tree: for each character, bit 2c set makes the mother give
    // the allele she got from her father (her second), bit 2c + 1 the same for the father.
    static Personne enfantDe(const Personne& mere, const Personne& pere, std::uint16_t choix);
};

} // namespace brassolie
