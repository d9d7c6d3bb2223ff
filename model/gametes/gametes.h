// The reproductive cells of the child being made: the mother's « ovule » and the father's
// « spermatozoïde » carry one chromosome of each pair, the one that parent gave; at
// fertilisation they meet in the child's first cell, the « cellule-œuf », which holds the pairs.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <array>
#include <string>
#include <string_view>

namespace brassolie {

// One parent's reproductive cell: the allele given for each character, in the recap's order;
// nullptr where that parent has not given one yet.
struct Gamete {
    Parent parent;
    std::array<const Allele*, kNbCaracteres> alleles{};
};

Gamete gameteDe(const Enfant& enfant, Parent parent);

// "X, Br, b, ?, ?, ?, A, ?": the symbols in the recap's order, « ? » where none yet.
std::string descriptionDuGamete(const Gamete& gamete);
// "X X, Br bl, b ?, ?, ...": each pair as the mother's symbol then the father's, « ? » for a
// chromosome not given yet, a lone « ? » for a pair neither parent has given.
std::string descriptionDeLaCelluleOeuf(const Enfant& enfant);

// What the pupil sees in the three cells, said once.
inline constexpr std::string_view kPhraseDesGametes =
    "Chaque parent donne un chromosome de chaque paire : l'enfant a de nouveau des paires, "
    "une moitié de sa mère, l'autre de son père.";

} // namespace brassolie
