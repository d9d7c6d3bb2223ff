#include "resolution.h"

#include "allelescommuns.h"

namespace brassolie {

namespace {

using enum Caractere;
using enum Compteur;
using enum PhenotypeId;

constexpr Regle regle(Caractere c, Condition a, PhenotypeId p) { return {c, {a, std::nullopt}, p}; }
constexpr Regle regle(Caractere c, Condition a, Condition b, PhenotypeId p) { return {c, {a, b}, p}; }

constexpr std::array kSexe{
    regle(Sexe, {NbX, 2}, Fille),
    regle(Sexe, {NbX, 1}, {NbY, 1}, Garcon),
};

constexpr std::array kCheveux1{
    regle(Cheveux, {NbChxBl, 2}, CheveuxBlonds),
    regle(Cheveux, {NbChxBl, 1}, {NbChxBr, 1}, CheveuxBruns),
};
constexpr std::array kCheveux2{
    regle(Cheveux, {NbChxRx, 2}, CheveuxRoux),
    regle(Cheveux, {NbChxRx, 1}, {NbChxBr, 1}, CheveuxBruns),
};

constexpr std::array kYeux{
    regle(Yeux, {NbYxBl, 2}, YeuxBleus),
    regle(Yeux, {NbYxBl, 1}, {NbYxMar, 1}, YeuxMarron),
};

constexpr std::array kNez{
    regle(Nez, {NbNezLg, 2}, NezLong),
    regle(Nez, {NbNezLg, 1}, {NbNezPt, 1}, NezPetit),
};

constexpr std::array kLevres{
    regle(Levres, {NbLvMin, 2}, LevresMinces),
    regle(Levres, {NbLvMin, 1}, {NbLvEp, 1}, LevresEpaisses),
};

// Two "nf" have no row: the plain face already shows an uncleft chin.
constexpr std::array kMenton{
    regle(Menton, {NbMentNf, 1}, {NbMentF, 1}, MentonFendu),
};

// Family 1 keeps the O row although its mother carries no "O", and has no AB row.
constexpr std::array kGroupe1{
    regle(GroupeSanguin, {NbGSO, 2}, GroupeO),
    regle(GroupeSanguin, {NbGSA, 1}, {NbGSO, 1}, GroupeA),
    regle(GroupeSanguin, {NbGSB, 1}, {NbGSO, 1}, GroupeB),
};
constexpr std::array kGroupe2{
    regle(GroupeSanguin, {NbGSO, 2}, GroupeO),
    regle(GroupeSanguin, {NbGSA, 1}, {NbGSO, 1}, GroupeA),
    regle(GroupeSanguin, {NbGSB, 1}, {NbGSO, 1}, GroupeB),
    regle(GroupeSanguin, {NbGSA, 1}, {NbGSB, 1}, GroupeAB),
};

// Family 1 has no "+" "+" row: only its mother carries "+".
constexpr std::array kRhesus1{
    regle(Rhesus, {NbRhM, 2}, RhesusNegatif),
    regle(Rhesus, {NbRhP, 1}, {NbRhM, 1}, RhesusPositif),
};
constexpr std::array kRhesus2{
    regle(Rhesus, {NbRhM, 2}, RhesusNegatif),
    regle(Rhesus, {NbRhP, 1}, {NbRhM, 1}, RhesusPositif),
    regle(Rhesus, {NbRhP, 2}, RhesusPositif),
};

bool tient(const Compteurs& k, const Regle& r) {
    for (const auto& condition : r.conditions) {
        if (condition && k.valeur(condition->compteur) != condition->valeur)
            return false;
    }
    return true;
}

// The rows that differ from one family to the other, one entry per family.
struct ReglesPropres {
    std::span<const Regle> cheveux, groupe, rhesus;
};
constexpr std::array<ReglesPropres, 2> kPropres{{
    {kCheveux1, kGroupe1, kRhesus1},
    {kCheveux2, kGroupe2, kRhesus2},
}};

// The place on the parent's bars of an allele the parent gave.
const AlleleSurBarre* surBarre(const GenotypeParent& g, const Allele* allele) {
    if (allele && g.gauche.allele == allele)
        return &g.gauche;
    if (allele && g.droite.allele == allele)
        return &g.droite;
    return nullptr;
}

} // namespace

std::span<const Regle> regles(const Famille& famille, Caractere c) {
    if (!estUneFamille(famille.numero))
        return {};
    const ReglesPropres& propres = kPropres[rangDeLaFamille(famille)];
    switch (c) {
    case Sexe: return kSexe;
    case Cheveux: return propres.cheveux;
    case Yeux: return kYeux;
    case Nez: return kNez;
    case Levres: return kLevres;
    case Menton: return kMenton;
    case GroupeSanguin: return propres.groupe;
    case Rhesus: return propres.rhesus;
    }
    return {};
}

Decision decider(const Compteurs& compteurs, Caractere c) {
    Decision d;
    if (compteurs.valeur(compteurTotal(c)) != 2)
        return d;
    // With a total of 2 at most one row can hold, so the first that holds is the only one.
    for (const Regle& r : regles(compteurs.famille(), c)) {
        if (tient(compteurs, r)) {
            d.etat = Decision::Etat::Decide;
            d.phenotype = r.phenotype;
            return d;
        }
    }
    d.etat = Decision::Etat::AucuneLigne;
    return d;
}

std::optional<PhenotypeId> phenotypeDeLEnfant(const Famille& famille, Caractere c, const Allele* mere,
                                              const Allele* pere) {
    const AlleleSurBarre* deMere = surBarre(famille.genotype(Parent::Mere, c), mere);
    const AlleleSurBarre* dePere = surBarre(famille.genotype(Parent::Pere, c), pere);
    if (!deMere || !dePere)
        return std::nullopt;
    // A couple of the tree has no screen and no rows; its alleles may come from both families.
    if (!estUneFamille(famille.numero))
        return phenotypeDeLaPaire(alleleCommun(*mere), alleleCommun(*pere));
    Compteurs compteurs(famille);
    compteurs.lever(compteurTotal(c), deMere->compteur);
    compteurs.lever(compteurTotal(c), dePere->compteur);
    if (const Decision d = decider(compteurs, c); d.etat == Decision::Etat::Decide)
        return d.phenotype;
    // Both bars of a family list an allele once, so like alleles are the same entry.
    if (mere == pere)
        return mere->phenotypeDeuxFois;
    return std::nullopt;
}

std::optional<PhenotypeId> phenotypeDeLEnfant(const Famille& famille, const Enfant& enfant, Caractere c) {
    return phenotypeDeLEnfant(famille, c, enfant.allele(c, Parent::Mere), enfant.allele(c, Parent::Pere));
}

std::optional<PhenotypeId> donner(const Famille& famille, Enfant& enfant, Parent p, Caractere c,
                                  const AlleleSurBarre& choix) {
    const auto i = static_cast<std::size_t>(c);
    const auto j = static_cast<std::size_t>(p);
    enfant.alleles[i][j] = choix.allele;
    // Compared by place, not by allele: both bars may carry the same one.
    enfant.aDroite[i][j] = &choix == &famille.genotype(p, c).droite;
    enfant.phenotypes[i] = phenotypeDeLEnfant(famille, enfant, c);
    return enfant.phenotypes[i];
}

} // namespace brassolie
