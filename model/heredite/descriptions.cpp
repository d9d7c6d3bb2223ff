/*
 * Builds the French words a screen reader speaks for a parent's controls and for the child's face.
 * It glues together a character's name, the parent's word and allele symbols.
 */
#include "descriptions.h"

#include <array>

namespace brassolie {

namespace {

// Indexed by Caractere, so the order must follow that enum.
constexpr std::array<std::string_view, kNbCaracteres> kNomsCaracteres{
    "sexe de l'enfant", "cheveux", "yeux", "nez", "lèvres", "menton", "groupe sanguin", "rhésus",
};

std::string joindre(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

std::string_view motDuCaractere(Caractere c) { return kNomsCaracteres[static_cast<std::size_t>(c)]; }

std::string_view motDuParent(Parent p) { return p == Parent::Mere ? "mère" : "père"; }

std::string descriptionAcces(Parent p, Caractere c) { return joindre({motDuCaractere(c), ", ", motDuParent(p)}); }

std::string descriptionAllele(Parent p, const Allele& a) {
    return joindre({"allèle ", symbole(a), ", ", motDuCaractere(a.caractere), ", ", motDuParent(p)});
}

std::string descriptionChromosome(Parent p, const Allele& a) {
    return joindre({"chromosome ", symbole(a), p == Parent::Mere ? " de la mère" : " du père"});
}

std::vector<std::string> descriptionEnfant(const Enfant& enfant) {
    // The sex word always comes first. A child whose sex is still undecided reads as « garçon »,
    // because fille() is false then. The loop skips the sex so it is not said twice.
    std::vector<std::string> mots{nomDuPhenotype(enfant.fille() ? PhenotypeId::Fille : PhenotypeId::Garcon)};
    for (Caractere c : kCaracteres)
        if (const auto phenotype = enfant.phenotype(c); phenotype && c != Caractere::Sexe)
            mots.push_back(nomDuPhenotype(*phenotype));
    return mots;
}

} // namespace brassolie
