/*
 * Builds one parent's reproductive cell from the child being made, and writes that cell and the
 * fertilised cell as text. Each has one comma-separated part per character in kCaracteres order,
 * and symboleOuInconnu supplies « ? » wherever a parent has given nothing yet.
 */
#include "gametes.h"


namespace brassolie {

namespace {

constexpr std::string_view kInconnu = "?";

std::string_view symboleOuInconnu(const Allele* a) { return a ? symbole(*a) : kInconnu; }

// A separator goes only between parts: the first part is appended bare because texte is still
// empty.
std::string joindre(const std::array<std::string, kNbCaracteres>& parts) {
    std::string texte;
    for (const std::string& p : parts) {
        if (!texte.empty())
            texte += ", ";
        texte += p;
    }
    return texte;
}

} // namespace

Gamete gameteDe(const Enfant& enfant, Parent parent) {
    Gamete g{parent, {}};
    for (Caractere c : kCaracteres)
        g.alleles[static_cast<std::size_t>(c)] = enfant.allele(c, parent);
    return g;
}

std::string descriptionDuGamete(const Gamete& gamete) {
    std::array<std::string, kNbCaracteres> parts;
    for (std::size_t i = 0; i < kNbCaracteres; ++i)
        parts[i] = std::string(symboleOuInconnu(gamete.alleles[i]));
    return joindre(parts);
}

std::string descriptionDeLaCelluleOeuf(const Enfant& enfant) {
    std::array<std::string, kNbCaracteres> parts;
    for (Caractere c : kCaracteres) {
        const Allele* mere = enfant.allele(c, Parent::Mere);
        const Allele* pere = enfant.allele(c, Parent::Pere);
        std::string& part = parts[static_cast<std::size_t>(c)];
        // With neither allele given the pair stays a single « ? ». Once either parent has given,
        // both sides show, the missing one as « ? », as in « Br ? ».
        part = std::string(symboleOuInconnu(mere));
        if (mere || pere) // built in steps: GCC 12 warns falsely (-Wrestrict) on a sum of strings
            part.append(1, ' ').append(symboleOuInconnu(pere));
    }
    return joindre(parts);
}

} // namespace brassolie
