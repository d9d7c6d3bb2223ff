// The odds of a couple's children. For each character each parent gives one of its two
// alleles, either one with probability 1/2, independently of everything else (the father's
// X or Y too); the family screen's dominance rules then decide the phenotype.
#pragma once

#include "enfant.h"
#include "fraction.h"
#include "heredite.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace brassolie {

// The child's looks decided again from its alleles (the uncleft chin included).
Enfant avecSesPhenotypes(const Famille& famille, Enfant enfant);

struct ChanceDuPhenotype {
    PhenotypeId phenotype;
    Fraction chance;
};
// The looks a child of this couple can show for one character, each with its chance (never 0),
// in the order of PhenotypeId: the boxes of that character's cross grid, counted.
std::vector<ChanceDuPhenotype> chancesDesPhenotypes(const Famille& famille, Caractere c);
Fraction chanceDuPhenotype(const Famille& famille, Caractere c, PhenotypeId phenotype); // 0 when impossible
// The chance of exactly this child: the product over the eight characters of its looks' chances;
// 0 when a phenotype is undecided or impossible.
Fraction chanceDeLEnfant(const Famille& famille, const Enfant& enfant);
// How many different-looking children the couple can have: the combinations of the eight looks
// that have a chance above zero.
std::int64_t nombreDEnfantsDifferents(const Famille& famille);

// The child made when, for character c, the mother gives her right-hand allele if bit 2c of
// `choix` is set and the father his if bit 2c + 1 is set: the 2 x 2 picks of every character.
Enfant enfantDesChoix(const Famille& famille, std::uint16_t choix);

// A child made by chance: every one of the sixteen picks is an even draw from `hasard`.
template <std::uniform_random_bit_generator Hasard>
Enfant enfantAuHasard(const Famille& famille, Hasard& hasard) {
    std::uniform_int_distribution<unsigned> seizeChoix(0, 0xFFFF);
    return enfantDesChoix(famille, static_cast<std::uint16_t>(seizeChoix(hasard)));
}

} // namespace brassolie
