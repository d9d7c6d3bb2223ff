#include "familleducouple.h"

#include "allelescommuns.h"

#include <algorithm>

namespace brassolie {

namespace {

// The allele as its family's bar showed it, with that bar's counter; the bar's names belong to
// the family screen, which this couple has not.
AlleleSurBarre surSaBarre(const Allele* allele) {
    for (int n : kFamilles)
        for (Parent p : kParents) {
            const GenotypeParent& g = familleNumero(n).genotype(p, allele->caractere);
            for (const AlleleSurBarre* barre : {&g.gauche, &g.droite})
                if (barre->allele == allele)
                    return {allele, {}, {}, barre->compteur};
        }
    return {allele, {}, {}, compteurTotal(allele->caractere)};
}

GenotypeParent genotypeDe(const Personne& personne, Caractere c) {
    const bool sexe = c == Caractere::Sexe;
    return {surSaBarre(personne.allele(c, Parent::Mere)), surSaBarre(personne.allele(c, Parent::Pere)),
            sexe ? std::nullopt : personne.phenotype(c), {}};
}

bool porte(const Personne& personne, AlleleCommun a) {
    const Caractere c = caractereDe(a);
    return personne.genotype(c).porte(a);
}

} // namespace

FamilleDuCouple::FamilleDuCouple(const Personne& mere, const Personne& pere, std::string titre)
    : titre_(std::move(titre)), famille_{} {
    famille_.numero = 0;
    famille_.titre = titre_;
    // The family screens' counters do not decide this couple's looks; the hair counter it lacks
    // is red hair's unless one of them carries it.
    famille_.compteurAbsent =
        porte(mere, AlleleCommun::Roux) || porte(pere, AlleleCommun::Roux) ? Compteur::NbChxBl : Compteur::NbChxRx;
    std::vector<const Allele*> vus;
    for (Parent p : kParents) {
        const Personne& personne = p == Parent::Mere ? mere : pere;
        for (Caractere c : kCaracteres) {
            famille_.genotypes[std::size_t(p)][std::size_t(c)] = genotypeDe(personne, c);
            for (const Allele* a : personne.alleles[std::size_t(c)])
                if (std::find(vus.begin(), vus.end(), a) == vus.end())
                    vus.push_back(a);
        }
    }
    std::stable_sort(vus.begin(), vus.end(), [](const Allele* a, const Allele* b) { return a->caractere < b->caractere; });
    for (const Allele* a : vus)
        alleles_.push_back(*a);
    famille_.alleles = alleles_;
}

FamilleDuCouple::FamilleDuCouple(const Arbre& arbre, std::size_t couple)
    : FamilleDuCouple(arbre, arbre.couples().at(couple)) {}

FamilleDuCouple::FamilleDuCouple(const Arbre& arbre, const CoupleDeLArbre& couple)
    : FamilleDuCouple(*arbre.personne(couple.mere), *arbre.personne(couple.pere),
                      arbre.numero(couple.mere) + " et " + arbre.numero(couple.pere)) {}

std::string nomDuCouple(const Famille& famille) {
    return estUneFamille(famille.numero) ? "Famille " + std::to_string(famille.numero) : std::string(famille.titre);
}

} // namespace brassolie
