// One child as far as it has been made: the allele each parent gave and the phenotype decided,
// character by character. The family screen keeps the one it is building; children made
// by chance are the same record.
#pragma once

#include "heredite.h"

#include <array>
#include <optional>

namespace brassolie {

struct Enfant {
    // [Caractere][Parent]: the allele that parent gave, nullptr until given.
    std::array<std::array<const Allele*, 2>, kNbCaracteres> alleles{};
    // [Caractere][Parent]: the allele came from that parent's right-hand bar. Both bars may
    // carry the same allele (nf nf, X X): only the side tells which chromosome was given.
    std::array<std::array<bool, 2>, kNbCaracteres> aDroite{};
    // [Caractere]: the phenotype once both alleles decide it (Fille or Garcon for the sex).
    std::array<std::optional<PhenotypeId>, kNbCaracteres> phenotypes{};

    const Allele* allele(Caractere c, Parent p) const {
        return alleles[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
    }
    bool donneADroite(Caractere c, Parent p) const {
        return aDroite[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
    }
    std::optional<PhenotypeId> phenotype(Caractere c) const { return phenotypes[static_cast<std::size_t>(c)]; }
    bool fille() const { return phenotype(Caractere::Sexe) == PhenotypeId::Fille; }
    // Both parents gave every allele, the sex included: the child is whole (its looks follow
    // from its alleles, see donner()).
    bool complet() const {
        for (const auto& paire : alleles)
            if (!paire[0] || !paire[1])
                return false;
        return true;
    }
    // Nothing given yet: a new child.
    bool vide() const {
        for (const auto& paire : alleles)
            if (paire[0] || paire[1])
                return false;
        return true;
    }
    friend bool operator==(const Enfant&, const Enfant&) = default;
};

} // namespace brassolie
