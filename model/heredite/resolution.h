// The dominance rules: one table of recognised allele combinations per character and family.
#pragma once

#include "compteurs.h"
#include "enfant.h"
#include "heredite.h"

#include <optional>
#include <span>

namespace brassolie {

struct Condition {
    Compteur compteur;
    int valeur; // 1 or 2
};

// A row holds when every one of its conditions holds.
struct Regle {
    Caractere caractere;
    std::array<std::optional<Condition>, 2> conditions;
    PhenotypeId phenotype;
};

// The rows of one character on one family screen, in the order they are tested; none for a
// couple of the family tree.
// For the sex: two rows (NbX = 2 gives a girl; NbX = 1 and NbY = 1 gives a boy).
std::span<const Regle> regles(const Famille& famille, Caractere c);

struct Decision {
    enum class Etat { PasEncore, AucuneLigne, Decide };
    Etat etat = Etat::PasEncore;
    std::optional<PhenotypeId> phenotype; // set when Decide
};

// Pure decision on the counters: not yet (total is not 2), no row, or a phenotype.
Decision decider(const Compteurs& compteurs, Caractere c);

// The phenotype of a child whose mother gave `mere` and father `pere` for character c: the one place
// that decides it, for the family screen, the siblings, the odds, the sheet and the screen reader.
// The family's rows decide, counted as the screen counts the two picks. One fallback: two like
// alleles that no row covers show that allele's phenotype twice (two "nf", left to the plain face's
// uncleft chin on screen). A couple of the family tree (numero 0) has no rows: the rule table of
// both families' alleles decides (allelescommuns.h). None while an allele is missing or not on
// that parent's bars.
std::optional<PhenotypeId> phenotypeDeLEnfant(const Famille& famille, Caractere c, const Allele* mere,
                                              const Allele* pere);
std::optional<PhenotypeId> phenotypeDeLEnfant(const Famille& famille, const Enfant& enfant, Caractere c);

// Parent p gives the child this allele of one of its bars for character c: the allele, its side
// and the look it decides, together. Returns the look once both parents have given theirs.
std::optional<PhenotypeId> donner(const Famille& famille, Enfant& enfant, Parent p, Caractere c,
                                  const AlleleSurBarre& choix);

} // namespace brassolie
