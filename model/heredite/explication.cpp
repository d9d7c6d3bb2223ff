/*
 * Writes the sentence explaining a child's look for one character: first the reason from the two
 * alleles' dominance, then the phenotype's name once one is decided. Two pointers to the same
 * Allele stand for the same allele from both parents.
 */
#include "explication.h"

#include "resolution.h"

#include <array>

namespace brassolie {

namespace {

std::string_view deQui(Parent p) { return p == Parent::Mere ? "de la mère" : "du père"; }

// A recessive allele shows only when it comes twice; a dominant or codominant one always shows.
bool seMontre(const Allele& a) { return a.dominance != Dominance::Recessif; }

} // namespace

std::string raisonDuPhenotype(Caractere c, const Allele& mere, const Allele& pere) {
    const std::string m(symbole(mere)), p(symbole(pere));
    if (c != Caractere::Sexe) {
        // The same Allele object from both parents is a pair of one allele, as in « deux allèles
        // nf ».
        if (&mere == &pere)
            return "deux allèles " + m;
        if (mere.dominance == Dominance::Codominant && pere.dominance == Dominance::Codominant)
            return m + " et " + p + " sont codominants";
        // Exactly one side is recessive, so the other shows and is named first with its parent, as
        // in « Br de la mère domine bl du père ». Other mixes fall through to the plain wording
        // below.
        if (seMontre(mere) != seMontre(pere)) {
            const bool mereDomine = seMontre(mere);
            return (mereDomine ? m : p) + " " + std::string(deQui(mereDomine ? Parent::Mere : Parent::Pere)) +
                   " domine " + (mereDomine ? p : m) + " " +
                   std::string(deQui(mereDomine ? Parent::Pere : Parent::Mere));
        }
    }
    // The sex chromosomes are counted, not ranked.
    return m + " de la mère et " + p + " du père";
}

std::string_view nomCaractere(Caractere c) {
    static constexpr std::array<std::string_view, kNbCaracteres> kNoms{
        "Sexe", "Cheveux", "Yeux", "Nez", "Lèvres", "Menton", "Groupe sanguin", "Rhésus"};
    return kNoms[static_cast<std::size_t>(c)];
}

Explication expliquer(const Famille& famille, const Enfant& enfant, Caractere c) {
    const Allele* mere = enfant.allele(c, Parent::Mere);
    const Allele* pere = enfant.allele(c, Parent::Pere);
    // Until both parents have given an allele, the result has no phenotype and only the « pas
    // encore choisi » sentence.
    if (!mere || !pere)
        return {std::nullopt, std::string(kPasEncoreChoisi)};
    Explication e{phenotypeDeLEnfant(famille, c, mere, pere), raisonDuPhenotype(c, *mere, *pere)};
    // When phenotypeDeLEnfant decides nothing, the sentence keeps only the reason.
    if (e.phenotype)
        e.phrase += " : " + nomDuPhenotype(*e.phenotype);
    return e;
}

} // namespace brassolie
