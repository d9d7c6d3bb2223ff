// Défis on the family tree: the program asks, the pupil picks one choice, the verdict says why.
// Three kinds: which look dominates, which pair of alleles a person carries, and what share of a
// couple's children shows a look. Everything said is made here from the tree, by the reasoning
// of raisonnement.h: every answer it leaves possible, and the fewest people who prove a verdict.
#pragma once

#include "arbre.h"
#include "defis.h"
#include "fraction.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

enum class SorteDeDefiDeLArbre : std::uint8_t { QuelAlleleDomine, QuelsAlleles, QuellePart };

inline constexpr std::string_view kLArbreNeLeDitPas = "l'arbre ne permet pas de le dire";
inline constexpr std::string_view kOnNePeutPasSavoir = "on ne peut pas savoir";
inline constexpr std::string_view kIlsSontCodominants = "aucun : ils sont codominants";

struct DefiDeLArbre {
    SorteDeDefiDeLArbre sorte = SorteDeDefiDeLArbre::QuelAlleleDomine;
    Caractere caractere = Caractere::Yeux;
    // « Quel allèle domine : celui pour les yeux marron ou celui pour les yeux bleus ? »,
    // « Quels allèles porte II-3 pour les yeux ? », « Quelle part des enfants de II-2 et II-5
    // aura les yeux bleus ? »
    std::string enonce;
    // The answer buttons, the right one among them exactly once. Dominance: the two looks,
    // kIlsSontCodominants, then kLArbreNeLeDitPas. Alleles: every pair of the character in the
    // person's writing, then kOnNePeutPasSavoir. Share: « 0 », « 1/4 », « 1/2 », « 3/4 », « 1 »
    // (see `parts`), then kOnNePeutPasSavoir.
    std::vector<std::string> choix;
    std::size_t bonneReponse = 0; // index into choix
    std::vector<Fraction> parts;  // the share of each choice but the last (shares only)
    std::vector<int> concernes;   // ids the question names: the person, or the couple
    // The fewest people whose looks (and, but for dominance, generation I's alleles) prove the
    // right answer, in the tree's order (ids); empty when the right answer is that one cannot tell.
    std::vector<int> preuve;
    // Why the right answer is right: « D'après les phénotypes de l'arbre, II-2 et II-5 ont les
    // yeux marron, leur enfant III-1 a les yeux bleus : l'allèle pour les yeux bleus est récessif. »
    // Dominance reasons from the looks alone; alleles and shares also from generation I's alleles.
    std::string explication;
};

// What to build before this kind can be drawn (« Forme d'abord un couple … »); none when the tree
// already supports it.
std::optional<std::string_view> ceQuIlFautDAbord(const Arbre& arbre, SorteDeDefiDeLArbre sorte);
// A défi of this kind on the tree as it stands; none when ceQuIlFautDAbord() says something.
// `hasard` is the only source of chance: one seed and one tree give one défi.
std::optional<DefiDeLArbre> tirerDefiDeLArbre(const Arbre& arbre, SorteDeDefiDeLArbre sorte, std::mt19937& hasard);
// Every défi of this kind the tree can ask, each with its verdict and proof (what a draw picks
// from); empty when ceQuIlFautDAbord() says something.
std::vector<DefiDeLArbre> tousLesDefisDeLArbre(const Arbre& arbre, SorteDeDefiDeLArbre sorte);
// « Défi réussi ! » or « Pas encore : », then the explication.
Verdict verdictDeLArbre(const DefiDeLArbre& defi, std::size_t choisi);

} // namespace brassolie
