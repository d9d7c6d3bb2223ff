/*
 * Makes the tree's persons from a family's parents, from a family's finished child, or from two
 * persons of the tree. Each maker ends by deciding every look again from the alleles, as
 * deciderLesPhenotypes does for a person read back, so the looks follow the alleles through one
 * rule table.
 */
#include "personne.h"

#include <algorithm>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }
constexpr std::size_t index(Parent p) { return static_cast<std::size_t>(p); }

// Every look decided again from the alleles, by the one rule table.
void decider(Personne& p) {
    for (Caractere c : kCaracteres) {
        const Allele* m = p.allele(c, Parent::Mere);
        const Allele* f = p.allele(c, Parent::Pere);
        // If either allele is missing the character has no look.
        p.phenotypes[index(c)] = m && f ? phenotypeDeLaPaire(alleleCommun(*m), alleleCommun(*f)) : std::nullopt;
    }
}

} // namespace

void Personne::deciderLesPhenotypes() { decider(*this); }

Personne Personne::parentDeLaFamille(const Famille& famille, Parent parent) {
    Personne p;
    p.generation = 1;
    p.famille = famille.numero;
    for (Caractere c : kCaracteres) {
        const GenotypeParent& g = famille.genotype(parent, c);
        p.alleles[index(c)] = {g.gauche.allele, g.droite.allele};
    }
    decider(p);
    return p;
}

Personne Personne::enfantDeLaFamille(const Famille& famille, const Enfant& enfant) {
    Personne p;
    p.generation = 2;
    p.famille = famille.numero;
    p.alleles = enfant.alleles;
    decider(p);
    return p;
}

Personne Personne::enfantDe(const Personne& mere, const Personne& pere, std::uint16_t choix) {
    Personne p;
    p.generation = std::max(mere.generation, pere.generation) + 1;
    // Parents of different families make a child of both, family 0.
    p.famille = mere.famille == pere.famille ? mere.famille : 0;
    p.mere = mere.id;
    p.pere = pere.id;
    for (Caractere c : kCaracteres)
        for (Parent donneur : kParents) {
            const Personne& parent = donneur == Parent::Mere ? mere : pere;
            // For character 1 and the father the bit is 2·1 + 1 = 3: choix 8 makes him give his
            // second allele there, while every other bit being clear makes each parent give the
            // first.
            const bool second = (choix >> (2 * index(c) + index(donneur))) & 1u;
            p.alleles[index(c)][index(donneur)] = parent.alleles[index(c)][second ? 1 : 0];
        }
    decider(p);
    return p;
}

} // namespace brassolie
