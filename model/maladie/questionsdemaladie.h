// The questions a disease tree asks, their choices and the right one, and the verdict in the
// French method: « Je relève : … », « J'explique : … », « Je conclus : … », naming the persons
// who prove it. Everything is made from deductiondemaladie.h's reasoning.
#pragma once

#include "deductiondemaladie.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

enum class SorteDeQuestion : std::uint8_t { DominantOuRecessif, AutosomeOuX, Genotype, Risque };

inline constexpr std::string_view kQuestionDominance = "L'allèle de la maladie est-il dominant ou récessif ?";
inline constexpr std::string_view kQuestionChromosome = "Le gène est-il sur un autosome ou sur le chromosome X ?";
inline constexpr std::string_view kNeLeDitPas = "l'arbre ne permet pas de le dire";
inline constexpr std::string_view kPasSavoir = "on ne peut pas savoir";

struct QuestionDeMaladie {
    SorteDeQuestion sorte = SorteDeQuestion::DominantOuRecessif;
    // « Quel est le génotype de II-4 ? », « Quel est le risque que le prochain enfant de III-1 et
    // III-2 soit atteint ? »
    std::string enonce;
    // What the question takes as known: « On admet que … ».
    std::string admis;
    // Dominance: « dominant », « récessif », kNeLeDitPas. Chromosome: « autosome », « chromosome
    // X », kNeLeDitPas. Genotype: every genotype of the person's sex under the mode left, then
    // kPasSavoir. Risk: fractions (« 1/6 »), smallest first, then kPasSavoir.
    std::vector<std::string> choix;
    std::vector<Ecrit> ecrits; // genotypes: the choices but the last, in segments
    std::size_t bonneReponse = 0;
    std::vector<int> concernes; // the person, or the couple (mother, father)
    std::vector<int> preuve;    // the fewest persons whose looks prove the answer, tree order
    std::array<std::string, 3> explication; // « Je relève : … », « J'explique : … », « Je conclus : … »
};

// None when no mode explains the tree, or only the Y's (its allele is neither dominant nor
// recessive, its gene on no autosome nor X).
std::optional<QuestionDeMaladie> questionDominance(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d);
std::optional<QuestionDeMaladie> questionChromosome(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d);
// None unless one mode alone is left (a genotype is written in a mode).
std::optional<QuestionDeMaladie> questionGenotype(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int id);
// None when no mode is left or the risk could not be worked out.
std::optional<QuestionDeMaladie> questionRisque(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d,
                                                std::size_t couple);

struct VerdictDeMaladie {
    bool reussi = false;
    std::string titre; // « Bravo ! » or « Pas encore : la bonne réponse est … »
    std::array<std::string, 3> lignes;
};
VerdictDeMaladie verdictDeMaladie(const QuestionDeMaladie& q, std::size_t choisi);

} // namespace brassolie
