// What a disease tree proves from its looks alone, mode by mode, by the reasoning of
// raisonnement.h: which modes some genotypes explain, the fewest persons who exclude each of the
// others, the genotypes each person may carry; and the exact risk for a couple's next child.
// What is taken as known: every look; a spouse who married in (« conjoint ») carries no more
// alleles of the disease than his look needs, unless marked « porteur connu »; a « porteur connu »
// is healthy and carries one allele of the disease (a man: on his X, or his Y).
#pragma once

#include "arbredemaladie.h"
#include "fraction.h"
#include "maladie.h"
#include "raisonnement.h"

#include <array>
#include <optional>
#include <vector>

namespace brassolie {

// The tree's persons as the reasoning reads them under mode m (same order).
std::vector<Individu> individusDuMode(const ArbreDeMaladie& arbre, Mode m);

struct EtatDuMode {
    Mode mode = Mode::AutosomiqueRecessif;
    bool possible = false;
    std::vector<int> preuve; // excluded: the fewest persons whose looks (and what is known of them) exclude it, ids in the tree's order
};

struct DeductionDeMaladie {
    std::array<EtatDuMode, kModes.size()> modes;
    // [person in the tree's order][mode]: the genotypes (indices into hypotheseDuMode) it may
    // carry; empty under an excluded mode.
    std::vector<std::array<std::vector<int>, kModes.size()>> genotypes;

    std::vector<Mode> restants() const;
    bool possible(Mode m) const { return modes[std::size_t(m)].possible; }
};

// Without `preuves`, the excluded modes' proofs are left empty (the cheaper part alone).
DeductionDeMaladie deduire(const ArbreDeMaladie& arbre, bool preuves = true);

// The fewest persons whose looks exclude all of these modes at once (ids in the tree's order);
// none when the whole tree does not.
std::optional<std::vector<int>> preuveDExclusion(const ArbreDeMaladie& arbre, const std::vector<Mode>& modes);

// The genotypes person `id` may carry under the modes left, in the textbook's writing (each once).
std::vector<Ecrit> genotypesEcrits(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int id);

struct RisqueDuCouple {
    // Worked out: false when the tree has too many founders of unknown genotype to weigh every
    // case (more than kCasMax); then `risque` says nothing.
    bool calcule = true;
    // The chance their next child is affected, if the same under every mode left and whatever
    // the founders' genotypes the looks leave open; none when it is not.
    std::optional<Fraction> risque;
    // When the couple's genotypes have the same chances in every case: the mode and those
    // chances, each pair with the share of affected children it gives.
    struct Paire {
        int mere = 0, pere = 0; // genotypes
        Fraction chance, part;
    };
    std::optional<Mode> mode;
    std::vector<Paire> paires;
};
inline constexpr std::size_t kCasMax = 729;

RisqueDuCouple risqueDuCouple(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, std::size_t couple);

// The chance person i (tree order) carries each genotype, under the only mode left, if the same
// whatever the founders' genotypes; used to explain a risk.
std::optional<std::vector<std::pair<int, Fraction>>> chancesDesGenotypes(const ArbreDeMaladie& arbre,
                                                                           const DeductionDeMaladie& d, std::size_t i);

} // namespace brassolie
