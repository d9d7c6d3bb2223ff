/*
 * Builds the spoken labels for the family screen from a character, a parent and an allele. Each
 * label is made by gluing short pieces end to end, with the character's word looked up by its enum
 * value and the symbol cut free of its padding.
 */
#include "descriptions.h"

#include <array>

namespace brassolie {

namespace {

// Indexed by the Caractere's underlying value, so the order of these words must follow the enum's
// order.
constexpr std::array<std::string_view, kNbCaracteres> kNomsCaracteres{
    "sexe de l'enfant", "cheveux", "yeux", "nez", "lèvres", "menton", "groupe sanguin", "rhésus",
};

// The captions pad some symbols with a space (" X"); the spoken word has none.
std::string_view sansBlancs(std::string_view s) {
    // A symbol made only of spaces comes out empty.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string joindre(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

std::string_view motDuCaractere(Caractere c) { return kNomsCaracteres[static_cast<std::size_t>(c)]; }

std::string_view motDuParent(Parent p) { return p == Parent::Mere ? "mère" : "père"; }

// Sex with the mother gives « sexe de l'enfant, mère ».
std::string descriptionAcces(Parent p, Caractere c) { return joindre({motDuCaractere(c), ", ", motDuParent(p)}); }

std::string descriptionAllele(Parent p, const Allele& a) {
    // A symbol " X" for the sex, mother's side, gives « allèle X, sexe de l'enfant, mère ».
    return joindre({"allèle ", sansBlancs(a.symbole), ", ", motDuCaractere(a.caractere), ", ", motDuParent(p)});
}

std::string descriptionChromosome(Parent p, const Allele& a) {
    return joindre({"chromosome ", sansBlancs(a.symbole), p == Parent::Mere ? " de la mère" : " du père"});
}

} // namespace brassolie
