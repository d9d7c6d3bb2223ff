#include "raisons.h"

#include "descriptions.h"
#include "explication.h"
#include "resolution.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace brassolie {

namespace {

using Paire = std::pair<const Allele*, const Allele*>; // the mother's, the father's

std::string leParent(Parent p) { return (p == Parent::Mere ? "la " : "le ") + std::string(motDuParent(p)); }

// The parent's alleles for c, each once (two like bars hold one allele).
std::vector<const Allele*> allelesDuParent(const Famille& famille, Parent p, Caractere c) {
    const GenotypeParent& g = famille.genotype(p, c);
    std::vector<const Allele*> alleles{g.gauche.allele};
    if (g.droite.allele != g.gauche.allele)
        alleles.push_back(g.droite.allele);
    return alleles;
}

// Every pair of the parents' alleles that gives `voulu`, the mother's bars first.
std::vector<Paire> pairesQuiDonnent(const Famille& famille, PhenotypeId voulu) {
    const Caractere c = phenotype(voulu).caractere;
    std::vector<Paire> paires;
    for (const Allele* m : allelesDuParent(famille, Parent::Mere, c))
        for (const Allele* p : allelesDuParent(famille, Parent::Pere, c))
            if (phenotypeDeLEnfant(famille, c, m, p) == voulu)
                paires.emplace_back(m, p);
    return paires;
}

bool memeAllele(const Allele& a, const Allele& b) { return a.caractere == b.caractere && symbole(a) == symbole(b); }

bool porte(const Famille& famille, Parent p, const Allele& a) {
    for (const Allele* x : allelesDuParent(famille, p, a.caractere))
        if (memeAllele(*x, a))
            return true;
    return false;
}

// This family's allele that shows `voulu` when it comes twice; none when the family lacks it
// (family 1 has no red-hair allele) or when only two alleles together show it (AB).
const Allele* alleleDuPhenotype(const Famille& famille, PhenotypeId voulu) {
    for (const Allele& a : famille.alleles)
        if (a.phenotypeDeuxFois == voulu)
            return &a;
    return nullptr;
}

// Some family has an allele that shows `voulu` on its own: red hair, blond hair, O.
bool montreParUnAllele(PhenotypeId voulu) {
    for (int numero : kFamilles)
        if (alleleDuPhenotype(familleNumero(numero), voulu))
            return true;
    return false;
}

std::string pasDEnfant(PhenotypeId voulu) {
    return "ce couple ne peut pas avoir d'enfant " + std::string(phenotype(voulu).tournures.avec) + ".";
}

// What the alleles must be, for a look the couple can have: « b de chacun », « M du père »,
// « A de la mère et O du père », « + d'au moins un des parents ».
std::string ilFaut(const Famille& famille, PhenotypeId voulu, const std::vector<Paire>& paires) {
    const Caractere c = phenotype(voulu).caractere;
    // A recessive look needs its allele from each parent, even from one who carries nothing else.
    if (const Allele* a = alleleDuPhenotype(famille, voulu); a && a->dominance == Dominance::Recessif)
        return std::string(symbole(*a)) + " de chacun";
    std::vector<const Allele*> meres, peres;
    for (const auto& [m, p] : paires) {
        if (std::find(meres.begin(), meres.end(), m) == meres.end())
            meres.push_back(m);
        if (std::find(peres.begin(), peres.end(), p) == peres.end())
            peres.push_back(p);
    }
    if (paires.size() != meres.size() * peres.size()) {
        // Not one choice per parent: the look shows as soon as one parent gives its allele.
        const Allele* a = alleleDuPhenotype(famille, voulu);
        return std::string(a ? symbole(*a) : "") + " d'au moins un des parents";
    }
    const bool mereCompte = meres.size() < allelesDuParent(famille, Parent::Mere, c).size();
    const bool pereCompte = peres.size() < allelesDuParent(famille, Parent::Pere, c).size();
    const std::string m(symbole(*meres.front())), p(symbole(*peres.front()));
    if (mereCompte && pereCompte)
        return m == p ? m + " de chacun" : m + " de la mère et " + p + " du père";
    if (mereCompte)
        return m + " de la mère";
    if (pereCompte)
        return p + " du père";
    return "n'importe quels allèles";
}

} // namespace

std::string avecMajuscule(std::string phrase) {
    if (!phrase.empty())
        phrase[0] = char(std::toupper(static_cast<unsigned char>(phrase[0])));
    return phrase;
}

std::string raisonDImpossible(const Famille& famille, PhenotypeId voulu) {
    const Caractere c = phenotype(voulu).caractere;
    const std::string pour(phenotype(voulu).tournures.indefini);
    if (const Allele* a = alleleDuPhenotype(famille, voulu)) {
        const bool mere = porte(famille, Parent::Mere, *a), pere = porte(famille, Parent::Pere, *a);
        const std::string nom(symbole(*a));
        if (!mere && !pere)
            return "Aucun des parents ne porte l'allèle " + nom + " : " + pasDEnfant(voulu);
        if (mere != pere) // a look that needs its allele twice
            return avecMajuscule(leParent(mere ? Parent::Pere : Parent::Mere)) +
                   " ne porte pas l'allèle " + nom + " : pour " + pour + ", il faut " + nom + " de chacun.";
    } else if (montreParUnAllele(voulu)) {
        // An allele this family's screen never shows is named by its look, not by another
        // family's symbol (this family's "bl" may be another character's).
        return "Aucun parent ne porte d'allèle pour " + std::string(phenotype(voulu).tournures.defini) + " : " +
               pasDEnfant(voulu);
    } else {
        // A look two alleles make together (A and B give AB): it needs one from each parent.
        std::vector<const Allele*> ensemble;
        for (const Allele& x : famille.alleles)
            if (x.caractere == c && x.dominance == Dominance::Codominant)
                ensemble.push_back(&x);
        for (const Allele* x : ensemble)
            if (!porte(famille, Parent::Mere, *x) && !porte(famille, Parent::Pere, *x))
                return "Aucun des parents ne porte l'allèle " + std::string(symbole(*x)) + " : " + pasDEnfant(voulu);
        if (ensemble.size() == 2)
            for (Parent p : kParents)
                if (!porte(famille, p, *ensemble[0]) && !porte(famille, p, *ensemble[1])) {
                    const std::string x(symbole(*ensemble[0])), y(symbole(*ensemble[1]));
                    return avecMajuscule(leParent(p)) + " ne porte ni " + x + " ni " + y + " : pour " +
                           pour + ", il faut " + x + " de l'un et " + y + " de l'autre.";
                }
    }
    return avecMajuscule(pasDEnfant(voulu));
}

std::string raisonDuRate(const Famille& famille, Caractere c, const Allele& mere, const Allele& pere,
                         PhenotypeId voulu) {
    const auto obtenu = phenotypeDeLEnfant(famille, c, &mere, &pere);
    const std::string titre = avecMajuscule(obtenu ? nomDuPhenotype(*obtenu) : std::string(nomCaractere(c)));
    const std::string pour(phenotype(voulu).tournures.indefini);
    if (c == Caractere::Sexe) {
        // The mother always gives an X: the father's chromosome decides.
        const GenotypeParent& g = famille.genotype(Parent::Pere, c);
        const Allele& autre = *(g.gauche.allele == &pere ? g.droite.allele : g.gauche.allele);
        return titre + " : le père a donné son " + std::string(symbole(pere)) + ". Pour " + pour + ", il faut le " +
               std::string(symbole(autre)) + " du père.";
    }
    const std::string debut = titre + " : " + raisonDuPhenotype(c, mere, pere) + ". ";
    const std::vector<Paire> paires = pairesQuiDonnent(famille, voulu);
    if (paires.empty())
        return debut + raisonDImpossible(famille, voulu);
    return debut + "Pour " + pour + ", il faut " + ilFaut(famille, voulu, paires) + ".";
}

std::string allelesAChoisir(const Famille& famille, PhenotypeId voulu) {
    const std::vector<Paire> paires = pairesQuiDonnent(famille, voulu);
    if (paires.empty())
        return {};
    return std::string(symbole(*paires.front().first)) + " chez la mère et " +
           std::string(symbole(*paires.front().second)) + " chez le père";
}

} // namespace brassolie
