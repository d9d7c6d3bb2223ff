/*
 * Computes the odds of a couple's children character by character by trying the four pairings of
 * the mother's and father's sides, each worth a quarter. Those odds are multiplied over all
 * characters, either for one whole child or to count the distinct looks. enfantDesChoix turns a
 * 16-bit mask of side picks into a child with its alleles, sides and phenotypes set.
 */
#include "chances.h"

#include "resolution.h"

#include <array>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }
constexpr std::size_t index(Parent p) { return static_cast<std::size_t>(p); }

const AlleleSurBarre& cote(const GenotypeParent& g, bool droite) { return droite ? g.droite : g.gauche; }

// Two bits per character, one per parent, at 2·index(c) + index(p): for the character at index 3,
// the parent at index 1 reads bit 7.
bool choisiADroite(std::uint16_t choix, Caractere c, Parent p) {
    return (choix >> (2 * index(c) + index(p))) & 1u;
}

} // namespace

// True only when both alleles of every character are set.
bool tousDonnes(const Enfant& enfant) {
    for (const auto& paire : enfant.alleles)
        for (const Allele* a : paire)
            if (!a)
                return false;
    return true;
}

Enfant avecSesPhenotypes(const Famille& famille, Enfant enfant) {
    for (Caractere c : kCaracteres)
        enfant.phenotypes[index(c)] = phenotypeDeLEnfant(famille, enfant, c);
    return enfant;
}

std::vector<ChanceDuPhenotype> chancesDesPhenotypes(const Famille& famille, Caractere c) {
    // Each of the four picks has a chance of 1/4: count them per phenotype.
    std::array<int, kNbPhenotypes> quarts{};
    for (bool droiteMere : {false, true})
        for (bool droitePere : {false, true})
            if (const auto phenotype = phenotypeDeLEnfant(famille, c, cote(famille.genotype(Parent::Mere, c), droiteMere).allele,
                                                     cote(famille.genotype(Parent::Pere, c), droitePere).allele))
                ++quarts[static_cast<std::size_t>(*phenotype)];
    std::vector<ChanceDuPhenotype> chances;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (quarts[i] > 0)
            chances.push_back({static_cast<PhenotypeId>(i), Fraction(quarts[i], 4)});
    return chances;
}

Fraction chanceDuPhenotype(const Famille& famille, Caractere c, PhenotypeId phenotype) {
    for (const ChanceDuPhenotype& l : chancesDesPhenotypes(famille, c))
        if (l.phenotype == phenotype)
            return l.chance;
    // The whole list is recomputed on each call; a phenotype not in it gets the default Fraction.
    return {};
}

Fraction chanceDeLEnfant(const Famille& famille, const Enfant& enfant) {
    Fraction chance{1, 1};
    for (Caractere c : kCaracteres) {
        const auto phenotype = enfant.phenotype(c);
        // One undecided character ends the product at once with the default Fraction.
        if (!phenotype)
            return {};
        chance = chance * chanceDuPhenotype(famille, c, *phenotype);
    }
    return chance;
}

std::int64_t nombreDEnfantsDifferents(const Famille& famille) {
    std::int64_t n = 1;
    // The product of each character's count of possible looks; a character with none makes it 0.
    for (Caractere c : kCaracteres)
        n *= std::int64_t(chancesDesPhenotypes(famille, c).size());
    return n;
}

Enfant enfantDesChoix(const Famille& famille, std::uint16_t choix) {
    Enfant enfant;
    for (Caractere c : kCaracteres) {
        const AlleleSurBarre& mere = cote(famille.genotype(Parent::Mere, c), choisiADroite(choix, c, Parent::Mere));
        const AlleleSurBarre& pere = cote(famille.genotype(Parent::Pere, c), choisiADroite(choix, c, Parent::Pere));
        enfant.alleles[index(c)] = {mere.allele, pere.allele};
        enfant.aDroite[index(c)] = {choisiADroite(choix, c, Parent::Mere), choisiADroite(choix, c, Parent::Pere)};
        enfant.phenotypes[index(c)] = phenotypeDeLEnfant(famille, c, mere.allele, pere.allele);
    }
    return enfant;
}

} // namespace brassolie
