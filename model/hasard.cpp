/*
 * Works out a couple's children by chance: the look one allele from each parent shows, the odds of
 * each look and of a whole child, how many different children can come, and a child built from a
 * 16-bit word of side choices. Looks are found by raising the choice counters as the screen's
 * picks do and asking decider, so chance children follow the same rules as children made by hand.
 * Characters are treated separately, so a whole child's odds and counts are products over
 * characters.
 */
#include "hasard.h"

#include "compteurs.h"
#include "resolution.h"

#include <array>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }
constexpr std::size_t index(Parent p) { return static_cast<std::size_t>(p); }

const AlleleSurBarre& cote(const GenotypeParent& g, bool droite) { return droite ? g.droite : g.gauche; }

// The place on the parent's bars of an allele the parent gave.
const AlleleSurBarre* surBarre(const GenotypeParent& g, const Allele* allele) {
    if (g.gauche.allele == allele)
        return &g.gauche;
    if (g.droite.allele == allele)
        return &g.droite;
    return nullptr;
}

// Each character takes two neighbouring bits, one per parent, so the eight characters fill the
// sixteen bits. For example, character index 3 with parent index 1 reads bit 7.
bool choisiADroite(std::uint16_t choix, Caractere c, Parent p) {
    return (choix >> (2 * index(c) + index(p))) & 1u;
}

} // namespace

// Uses a fresh Compteurs that only these two picks raise, total then symbol. When decider reports
// AucuneLigne for the chin, the uncleft chin is returned; any other undecided state gives no look.
std::optional<PhenotypeId> lookDesAlleles(const Famille& famille, Caractere c, const AlleleSurBarre& mere,
                                          const AlleleSurBarre& pere) {
    Compteurs compteurs(famille);
    compteurs.lever(compteurTotal(c), mere.compteur);
    compteurs.lever(compteurTotal(c), pere.compteur);
    const Decision decision = decider(compteurs, c);
    if (decision.etat == Decision::Etat::Decide)
        return decision.phenotype;
    if (decision.etat == Decision::Etat::AucuneLigne && c == Caractere::Menton)
        return PhenotypeId::MentonNonFendu;
    return std::nullopt;
}

bool tousDonnes(const Enfant& enfant) {
    for (const auto& paire : enfant.alleles)
        for (const Allele* a : paire)
            if (!a)
                return false;
    return true;
}

Enfant avecSesLooks(const Famille& famille, Enfant enfant) {
    for (Caractere c : kCaracteres) {
        // Finds each given allele on its parent's bars and recomputes the look from those sides. A
        // character whose allele is missing or not on a bar gets no look.
        const AlleleSurBarre* mere = surBarre(famille.genotype(Parent::Mere, c), enfant.allele(c, Parent::Mere));
        const AlleleSurBarre* pere = surBarre(famille.genotype(Parent::Pere, c), enfant.allele(c, Parent::Pere));
        enfant.looks[index(c)] = mere && pere ? lookDesAlleles(famille, c, *mere, *pere) : std::nullopt;
    }
    return enfant;
}

std::vector<ChanceDuLook> chancesDesLooks(const Famille& famille, Caractere c) {
    // Each of the four picks has a chance of 1/4: count them per look.
    std::array<int, kNbPhenotypes> quarts{};
    for (bool droiteMere : {false, true})
        for (bool droitePere : {false, true})
            if (const auto look = lookDesAlleles(famille, c, cote(famille.genotype(Parent::Mere, c), droiteMere),
                                                 cote(famille.genotype(Parent::Pere, c), droitePere)))
                ++quarts[static_cast<std::size_t>(*look)];
    std::vector<ChanceDuLook> chances;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (quarts[i] > 0)
            chances.push_back({static_cast<PhenotypeId>(i), Fraction::reduite(quarts[i], 4)});
    return chances;
}

Fraction chanceDuLook(const Famille& famille, Caractere c, PhenotypeId look) {
    for (const ChanceDuLook& l : chancesDesLooks(famille, c))
        if (l.look == look)
            return l.chance;
    // Zero when this couple cannot produce the look.
    return {};
}

Fraction chanceDeLEnfant(const Famille& famille, const Enfant& enfant) {
    Fraction chance{1, 1};
    for (Caractere c : kCaracteres) {
        const auto look = enfant.look(c);
        // One undecided character makes the whole child's chance zero, not a partial product.
        if (!look)
            return {};
        chance = chance * chanceDuLook(famille, c, *look);
    }
    return chance;
}

std::int64_t nombreDEnfantsDifferents(const Famille& famille) {
    // Multiplies the number of possible looks per character. For example, two possible looks for
    // one character and one for every other character give 2.
    std::int64_t n = 1;
    for (Caractere c : kCaracteres)
        n *= std::int64_t(chancesDesLooks(famille, c).size());
    return n;
}

// The same word always yields the same child, so the 2^16 words cover every combination of sides.
Enfant enfantDesChoix(const Famille& famille, std::uint16_t choix) {
    Enfant enfant;
    for (Caractere c : kCaracteres) {
        const AlleleSurBarre& mere = cote(famille.genotype(Parent::Mere, c), choisiADroite(choix, c, Parent::Mere));
        const AlleleSurBarre& pere = cote(famille.genotype(Parent::Pere, c), choisiADroite(choix, c, Parent::Pere));
        enfant.alleles[index(c)] = {mere.allele, pere.allele};
        enfant.looks[index(c)] = lookDesAlleles(famille, c, mere, pere);
    }
    return enfant;
}

std::string nomDuLook(PhenotypeId look) {
    if (look == PhenotypeId::Fille)
        return "fille";
    if (look == PhenotypeId::Garcon)
        return "garçon";
    // The recap wordings, with their spacing made even ("groupe sanguin  A").
    std::string nom;
    for (char ch : phenotype(look).recap)
        if (ch != ' ' || (!nom.empty() && nom.back() != ' '))
            nom += ch;
    return nom;
}

} // namespace brassolie
