/*
 * Gives the odds of a couple's children from cross grids. Each character's phenotype shares come
 * from the counts comptesDuCouple returns when it has them, otherwise from an Echiquier built on
 * the spot. The other functions build on those per-character lists, and enfantDesChoix hands each
 * parent's chosen bar to donner.
 */
#include "chances.h"

#include "echiquier.h"
#include "resolution.h"

#include <array>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }
constexpr std::size_t index(Parent p) { return static_cast<std::size_t>(p); }

const AlleleSurBarre& cote(const GenotypeParent& g, bool droite) { return droite ? g.droite : g.gauche; }

bool choisiADroite(std::uint16_t choix, Caractere c, Parent p) {
    // Bit 2·index(c) + index(p): the mask holds one pick per parent and character.
    return (choix >> (2 * index(c) + index(p))) & 1u;
}

} // namespace

Enfant avecSesPhenotypes(const Famille& famille, Enfant enfant) {
    for (Caractere c : kCaracteres)
        enfant.phenotypes[index(c)] = phenotypeDeLEnfant(famille, enfant, c);
    return enfant;
}

std::vector<ChanceDuPhenotype> chancesDesPhenotypes(const Famille& famille, Caractere c) {
    auto chances = [](const std::vector<PartDEchiquier>& parts) {
        std::vector<ChanceDuPhenotype> lignes;
        for (const PartDEchiquier& part : parts)
            lignes.push_back({part.phenotypes.front(), part.part});
        return lignes;
    };
    // A null pointer means no stored counts, and the grid is built instead.
    if (const ComptesDEchiquier* comptes = comptesDuCouple(famille, c, c))
        return chances(comptes->parts);
    return chances(Echiquier(famille, c).parts());
}

Fraction chanceDuPhenotype(const Famille& famille, Caractere c, PhenotypeId phenotype) {
    for (const ChanceDuPhenotype& l : chancesDesPhenotypes(famille, c))
        if (l.phenotype == phenotype)
            return l.chance;
    return {};
}

Fraction chanceDeLEnfant(const Famille& famille, const Enfant& enfant) {
    Fraction chance{1, 1};
    for (Caractere c : kCaracteres) {
        const auto phenotype = enfant.phenotype(c);
        if (!phenotype)
            return {};
        chance = chance * chanceDuPhenotype(famille, c, *phenotype);
    }
    return chance;
}

std::int64_t nombreDEnfantsDifferents(const Famille& famille) {
    std::int64_t n = 1;
    // A character with no possible look makes the count 0.
    for (Caractere c : kCaracteres)
        n *= std::int64_t(chancesDesPhenotypes(famille, c).size());
    return n;
}

Enfant enfantDesChoix(const Famille& famille, std::uint16_t choix) {
    Enfant enfant;
    for (Caractere c : kCaracteres)
        for (Parent p : kParents)
            donner(famille, enfant, p, c, cote(famille.genotype(p, c), choisiADroite(choix, c, p)));
    return enfant;
}

} // namespace brassolie
