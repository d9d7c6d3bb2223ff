#include "explication.h"

#include "compteurs.h"
#include "resolution.h"

#include <array>

namespace brassolie {

namespace {

std::string_view deQui(Parent p) { return p == Parent::Mere ? "de la mère" : "du père"; }

// A recessive allele shows only when it comes twice; a dominant or codominant one always shows.
bool seMontre(const Allele& a) { return a.dominance != Dominance::Recessif; }

const AlleleSurBarre* surBarre(const Famille& f, Parent p, const Allele* a) {
    const GenotypeParent& g = f.genotype(p, a->caractere);
    if (g.gauche.allele == a)
        return &g.gauche;
    if (g.droite.allele == a)
        return &g.droite;
    return nullptr;
}

// The look the family's rules give for these two alleles, counted as the screen counts them.
// A pair the rules leave to the plain face (two "nf") looks like the parent carrying that pair.
std::optional<PhenotypeId> lookOf(const Famille& f, Caractere c, const Allele* mere, const Allele* pere) {
    const AlleleSurBarre* deMere = surBarre(f, Parent::Mere, mere);
    const AlleleSurBarre* dePere = surBarre(f, Parent::Pere, pere);
    if (!deMere || !dePere)
        return std::nullopt;
    Compteurs k(f);
    k.lever(compteurTotal(c), deMere->compteur);
    k.lever(compteurTotal(c), dePere->compteur);
    if (const Decision d = decider(k, c); d.etat == Decision::Etat::Decide)
        return d.phenotype;
    for (Parent p : kParents) {
        const GenotypeParent& g = f.genotype(p, c);
        const bool memePaire = (g.gauche.allele == mere && g.droite.allele == pere) ||
                               (g.gauche.allele == pere && g.droite.allele == mere);
        if (memePaire)
            return g.phenotype;
    }
    return std::nullopt;
}

// The reason, without the result: who shows over whom.
std::string raison(Caractere c, const Allele& mere, const Allele& pere) {
    const std::string m(symbole(mere)), p(symbole(pere));
    if (c != Caractere::Sexe) {
        if (&mere == &pere)
            return "deux allèles " + m;
        if (mere.dominance == Dominance::Codominant && pere.dominance == Dominance::Codominant)
            return m + " et " + p + " sont codominants";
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

} // namespace

std::string_view symbole(const Allele& a) {
    std::string_view s = a.symbole;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::string_view nomCaractere(Caractere c) {
    static constexpr std::array<std::string_view, kNbCaracteres> kNoms{
        "Sexe", "Cheveux", "Yeux", "Nez", "Lèvres", "Menton", "Groupe sanguin", "Rhésus"};
    return kNoms[static_cast<std::size_t>(c)];
}

std::string libelle(PhenotypeId id) {
    if (id == PhenotypeId::Fille)
        return "fille";
    if (id == PhenotypeId::Garcon)
        return "garçon";
    // The recap's wording, whose blanks are not always single ("groupe sanguin  A").
    std::string mots;
    for (char ch : phenotype(id).recap) {
        if (ch == ' ' && (mots.empty() || mots.back() == ' '))
            continue;
        mots += ch;
    }
    while (!mots.empty() && mots.back() == ' ')
        mots.pop_back();
    return mots;
}

Explication expliquer(const Famille& famille, const Enfant& enfant, Caractere c) {
    const Allele* mere = enfant.allele(c, Parent::Mere);
    const Allele* pere = enfant.allele(c, Parent::Pere);
    if (!mere || !pere)
        return {std::nullopt, std::string(kPasEncoreChoisi)};
    Explication e{lookOf(famille, c, mere, pere), raison(c, *mere, *pere)};
    if (e.resultat)
        e.phrase += " : " + libelle(*e.resultat);
    return e;
}

} // namespace brassolie
