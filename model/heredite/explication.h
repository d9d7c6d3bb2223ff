// Why the child shows what it shows: one sentence per character, made from the alleles each
// parent gave and their dominance. These are the lines of the child's printed sheet.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <optional>
#include <string>
#include <string_view>

namespace brassolie {

struct Explication {
    std::optional<PhenotypeId> phenotype;   // none until both parents have given their allele
    std::string phrase;                  // "Br de la mère domine bl du père : cheveux bruns"
};

// The sentence for one character of this family's child; « pas encore choisi » until both
// parents have given an allele.
Explication expliquer(const Famille& famille, const Enfant& enfant, Caractere c);

// The reason, without the result: who shows over whom. "Br de la mère domine bl du père",
// "deux allèles nf", "A et B sont codominants".
std::string raisonDuPhenotype(Caractere c, const Allele& mere, const Allele& pere);

// The character as a heading: "Cheveux", "Groupe sanguin".
std::string_view nomCaractere(Caractere c);

inline constexpr std::string_view kPasEncoreChoisi = "pas encore choisi";

} // namespace brassolie
