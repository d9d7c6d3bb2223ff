// What a screen reader says of a parent's controls after their caption (which parent, which
// character, which allele), and of the child's face. Made from the families' genotypes and the
// child's looks, so that no control's words are typed by hand.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

std::string_view motDuCaractere(Caractere c); // "cheveux", "groupe sanguin"; "sexe de l'enfant"
std::string_view motDuParent(Parent p);       // "mère", "père"

// The way to a parent's pair: "sexe de l'enfant, mère", "cheveux, père".
std::string descriptionAcces(Parent p, Caractere c);
// An allele label on a parent's bar: "allèle Br, cheveux, mère".
std::string descriptionAllele(Parent p, const Allele& a);
// A sex chromosome, which the pupil picks as a whole: "chromosome X de la mère".
std::string descriptionChromosome(Parent p, const Allele& a);
// The child's face: its sex, then every phenotype decided so far in the characters' order, the
// uncleft chin included: {"fille", "cheveux bruns", "yeux bleus", "menton non fendu"}.
std::vector<std::string> descriptionEnfant(const Enfant& enfant);

} // namespace brassolie
