// The families' characters as the reasoning reads them: the hypotheses a pupil weighs, made from
// the rule table (allelescommuns.h), and the tree's persons with what is known of each.
// Alleles are numbered in allelesDu() order; a look is its PhenotypeId, or, for two alleles the
// rule table does not make codominant, a look of its own that nobody in the tree shows.
#pragma once

#include "allelescommuns.h"
#include "personne.h"
#include "raisonnement.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brassolie {

// How two different alleles of a character share a pair.
enum class Relation : std::uint8_t { PremierDomine, SecondDomine, Codominants };
inline constexpr std::array<Relation, 3> kRelations{Relation::PremierDomine, Relation::SecondDomine,
                                                    Relation::Codominants};

// What the rule table says of them.
Relation relationDesAlleles(AlleleCommun premier, AlleleCommun second);

// The rule table itself, for character c.
Hypothese hypotheseDuCaractere(Caractere c);
// The rule table with `premier` and `second` in relation r instead; the alleles codominant with
// either in the rule table stand with it (for A against O, B stands with A).
Hypothese hypotheseDeLaRelation(Caractere c, AlleleCommun premier, AlleleCommun second, Relation r);

// The allele that shows this look when it comes twice, if any (AB: none).
std::optional<AlleleCommun> alleleDuPhenotype(PhenotypeId look);
// A genotype of those hypotheses as a pair of alleles.
Genotype genotypeDuCaractere(Caractere c, const GenotypeDeLHypothese& g);

// The tree's persons for character c, in the same order: sex, links and look; with
// `generationIConnue`, also generation I's alleles, shown on the family screens.
std::vector<Individu> individusDeLArbre(const std::vector<Personne>& personnes, Caractere c, bool generationIConnue);

} // namespace brassolie
