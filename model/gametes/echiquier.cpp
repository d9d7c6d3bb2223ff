/*
 * Builds the cross grid for one or two characters of a couple. Each parent's edge lists every
 * reproductive cell, and every father cell is crossed with every mother cell. Each box gets the
 * look that phenotypeDeLEnfant gives for its pair of alleles, and boxes with the same looks are
 * counted into shares. placeDe finds a child's box by reading off which bars it received.
 * comptesDuCouple keeps the counts of each known family, computed once.
 */
#include "echiquier.h"

#include "explication.h"
#include "resolution.h"

#include <algorithm>
#include <array>
#include <map>

namespace brassolie {

namespace {

// The reproductive cells of one parent along an edge: every way of taking one bar of each pair.
// Cell k takes the right-hand bar of character i when bit (n - 1 - i) of k is set, so the
// cells follow the order of the parent's bars on the family screen, first pair first.
std::vector<BordDEchiquier> bords(const Famille& famille, Parent parent, const std::vector<Caractere>& caracteres) {
    const std::size_t n = caracteres.size();
    const std::string_view cellule = parent == Parent::Mere ? "ovule" : "spermatozoïde";
    std::vector<BordDEchiquier> cellules;
    // With one character this gives 2 cells, with two it gives 4. With n = 2 and k = 2 (binary
    // 10), the cell takes the right bar of the first character and the left bar of the second.
    for (unsigned k = 0; k < (1u << n); ++k) {
        BordDEchiquier bord;
        bord.entete = cellule;
        for (std::size_t i = 0; i < n; ++i) {
            const bool droite = (k >> (n - 1 - i)) & 1u;
            const GenotypeParent& g = famille.genotype(parent, caracteres[i]);
            const AlleleSurBarre& a = droite ? g.droite : g.gauche;
            // Points into the family's genotype, so the edge relies on the family outliving it.
            bord.alleles.push_back(&a);
            bord.aDroite.push_back(droite);
            bord.entete += " ";
            bord.entete += symbole(*a.allele);
        }
        cellules.push_back(std::move(bord));
    }
    return cellules;
}

std::string joindre(const std::vector<std::string>& mots, std::string_view entre) {
    std::string texte;
    for (const std::string& m : mots) {
        // The separator goes only between words; an empty list gives "".
        if (!texte.empty())
            texte += entre;
        texte += m;
    }
    return texte;
}

} // namespace

std::string BoiteDEchiquier::nom() const { return joindre(paires, ", ") + " : " + joindre(noms, ", "); }

std::string BoiteDEchiquier::texte() const { return joindre(paires, ", ") + "\n" + joindre(noms, "\n"); }

Echiquier::Echiquier(const Famille& famille, Caractere premier, std::optional<Caractere> second) {
    caracteres_.push_back(premier);
    // The same character given twice makes a one-character grid.
    if (second && *second != premier)
        caracteres_.push_back(*second);
    // Sorting means (yeux, cheveux) and (cheveux, yeux) build the same grid, in the order the
    // cached counts use.
    std::sort(caracteres_.begin(), caracteres_.end());

    ovules_ = bords(famille, Parent::Mere, caracteres_);
    spermatozoides_ = bords(famille, Parent::Pere, caracteres_);

    // Keyed by the looks in character order, so the shares come out sorted by their PhenotypeId
    // values.
    std::map<std::vector<PhenotypeId>, int> casesParLooks;
    // The father's cell is the outer loop, so the boxes run row by row, with one row per father
    // cell.
    for (const BordDEchiquier& pere : spermatozoides_)
        for (const BordDEchiquier& mere : ovules_) {
            BoiteDEchiquier boite;
            std::vector<PhenotypeId> phenotypes;
            for (std::size_t i = 0; i < caracteres_.size(); ++i) {
                const Caractere c = caracteres_[i];
                boite.paires.push_back(std::string(symbole(*mere.alleles[i]->allele)) + " " +
                                       std::string(symbole(*pere.alleles[i]->allele)));
                const auto phenotype = phenotypeDeLEnfant(famille, c, mere.alleles[i]->allele, pere.alleles[i]->allele);
                boite.phenotypes.push_back(phenotype);
                boite.noms.push_back(phenotype ? nomDuPhenotype(*phenotype) : std::string(kPasEncoreChoisi));
                if (phenotype)
                    phenotypes.push_back(*phenotype);
            }
            // A box with any look undecided is shown but belongs to no share. It still counts in
            // the total, so the shares may add up to less than 1.
            if (phenotypes.size() == caracteres_.size())
                ++casesParLooks[phenotypes];
            boites_.push_back(std::move(boite));
        }

    // Gives 4 boxes for one character and 16 for two; two blue-eyed boxes out of 4 give « …: 2
    // cases sur 4, soit … ».
    const int total = int(boites_.size());
    for (const auto& [phenotypes, cases] : casesParLooks) {
        PartDEchiquier part{phenotypes, cases, Fraction(cases, total), {}};
        std::vector<std::string> noms;
        for (PhenotypeId l : phenotypes)
            noms.push_back(nomDuPhenotype(l));
        part.ligne = joindre(noms, " et ") + " : " + std::to_string(cases) + (cases == 1 ? " case" : " cases") +
                     " sur " + std::to_string(total) + ", soit " + enChiffres(part.part);
        parts_.push_back(std::move(part));
    }
}

std::vector<std::string> Echiquier::lignes() const {
    std::vector<std::string> lignes;
    for (const PartDEchiquier& p : parts_)
        lignes.push_back(p.ligne);
    return lignes;
}

std::optional<PlaceDansLEchiquier> Echiquier::placeDe(const Enfant& enfant) const {
    // The index of the cell each parent gave, read from the sides of its chromosomes.
    auto cellule = [&](Parent p) {
        int k = 0;
        for (Caractere c : caracteres_)
            k = 2 * k + (enfant.donneADroite(c, p) ? 1 : 0);
        return k;
    };
    for (Caractere c : caracteres_)
        if (!enfant.phenotype(c))
            return std::nullopt;
    // Row comes from the father and column from the mother, in the order the boxes were filled.
    return PlaceDansLEchiquier{cellule(Parent::Pere), cellule(Parent::Mere)};
}

namespace {

// [first][second character], the first never after the second; the same twice for one character.
using ComptesDuCouple = std::array<std::array<ComptesDEchiquier, kNbCaracteres>, kNbCaracteres>;

ComptesDEchiquier compter(const Famille& famille, Caractere a, Caractere b) {
    const Echiquier e(famille, a, b);
    return {e.taille() * e.taille(), e.parts()};
}

ComptesDuCouple compterLeCouple(const Famille& famille) {
    ComptesDuCouple comptes;
    for (Caractere a : kCaracteres)
        for (Caractere b : kCaracteres)
            if (a <= b)
                comptes[std::size_t(a)][std::size_t(b)] = compter(famille, a, b);
    return comptes;
}

} // namespace

const ComptesDEchiquier* comptesDuCouple(const Famille& famille, Caractere premier, Caractere second) {
    // A function-local static is built once, on the first call, and holds every known family's
    // counts.
    static const std::array<ComptesDuCouple, kFamilles.size()> kComptes = [] {
        std::array<ComptesDuCouple, kFamilles.size()> comptes;
        for (int numero : kFamilles)
            comptes[rangDeLaFamille(numero)] = compterLeCouple(familleNumero(numero));
        return comptes;
    }();
    // Compares addresses, so a copy or any family other than the one registered under its number
    // gets null and is counted afresh.
    if (!estUneFamille(famille.numero) || &famille != &familleNumero(famille.numero))
        return nullptr;
    const auto [a, b] = std::minmax(premier, second);
    return &kComptes[rangDeLaFamille(famille)][std::size_t(a)][std::size_t(b)];
}

ComptesDEchiquier comptesDeLEchiquier(const Famille& famille, Caractere premier, Caractere second) {
    if (const ComptesDEchiquier* comptes = comptesDuCouple(famille, premier, second))
        return *comptes;
    // Builds the full grid each time this is called.
    return compter(famille, premier, second);
}

} // namespace brassolie
