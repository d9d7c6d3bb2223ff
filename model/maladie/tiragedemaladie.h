// « Arbre au hasard »: a disease tree of 3 or 4 generations and 8 to 25 persons drawn from a seed,
// whose looks prove what its level asks. Niveau 1: whether the disease's allele is dominant or
// recessive; niveau 2: also whether its gene is on an autosome or on the X; niveau 3: as niveau 2,
// and one couple marked « ? » whose next child's risk is known.
// Only the raw outputs of std::mt19937 are used, through our own bounded draw: the standard
// library's distributions differ between platforms, and one seed must give one tree everywhere.
#pragma once

#include "arbredemaladie.h"
#include "deductiondemaladie.h"

#include <cstdint>
#include <optional>
#include <random>

namespace brassolie {

// A whole number in [0, n), n > 0, each equally likely.
std::uint32_t auHasard(std::mt19937& hasard, std::uint32_t n);

// The tree proves what niveau 1, 2 or 3 asks (for 3, of its couple « ? »).
bool prouveLeNiveau(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int niveau);

// Trees are drawn one after the other from the same seed until one proves its level; past
// kTiragesMax draws, none (never seen: every seed of 1,000 per disease and level succeeds).
inline constexpr int kTiragesMax = 500;
std::optional<ArbreDeMaladie> arbreAuHasard(MaladieId maladie, int niveau, std::uint32_t graine);

} // namespace brassolie
