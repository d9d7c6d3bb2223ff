#include "hypotheses.h"

#include <algorithm>

namespace brassolie {

namespace {

// Rank of the allele in its character's allelesDu() list; an allele missing from the list would
// give the list's size.
int numero(AlleleCommun a) {
    const auto alleles = allelesDu(caractereDe(a));
    return int(std::find(alleles.begin(), alleles.end(), a) - alleles.begin());
}

// The look of a pair when its two alleles stand in relation r.
std::optional<int> apparence(AlleleCommun a, AlleleCommun b, Relation r) {
    const auto deuxFois = [](AlleleCommun x) { return phenotypeDeLaPaire(x, x); };
    // A pair of one allele ignores r: it shows that allele's look when doubled, or none if the
    // table has no such look.
    if (a == b)
        return deuxFois(a) ? std::optional(int(*deuxFois(a))) : std::nullopt;
    switch (r) {
    // The dominant side lends the pair the look it shows when doubled.
    case Relation::PremierDomine: return deuxFois(a) ? std::optional(int(*deuxFois(a))) : std::nullopt;
    case Relation::SecondDomine: return deuxFois(b) ? std::optional(int(*deuxFois(b))) : std::nullopt;
    case Relation::Codominants: break;
    }
    // The rule table's own look for the pair (AB), else one no look of the table is.
    if (relationDesAlleles(a, b) == Relation::Codominants)
        if (const auto look = phenotypeDeLaPaire(a, b))
            return int(*look);
    // A look outside the table, one per unordered pair, so (a, b) and (b, a) match: with k common
    // alleles, alleles 2 and 1 give kNbPhenotypes + 1·k + 2. Every such number is at least
    // kNbPhenotypes.
    const int k = int(kNbAllelesCommuns);
    return int(kNbPhenotypes) + std::min(int(a), int(b)) * k + std::max(int(a), int(b));
}

// Used for a pair read in the other order, group 2 first; codominance is its own inverse.
Relation inverse(Relation r) {
    return r == Relation::PremierDomine ? Relation::SecondDomine
           : r == Relation::SecondDomine ? Relation::PremierDomine
                                         : r;
}

} // namespace

// Premier is checked first, so a pair of one allele with a look reads PremierDomine; a pair with
// no look reads Codominants. Brown with blue shows brown, brown's own look, so PremierDomine.
Relation relationDesAlleles(AlleleCommun premier, AlleleCommun second) {
    const auto look = phenotypeDeLaPaire(premier, second);
    if (look && look == phenotypeDeLaPaire(premier, premier))
        return Relation::PremierDomine;
    if (look && look == phenotypeDeLaPaire(second, second))
        return Relation::SecondDomine;
    return Relation::Codominants;
}

Hypothese hypotheseDuCaractere(Caractere c) {
    const auto alleles = allelesDu(c);
    return Hypothese::autosomique(int(alleles.size()), [&](int a, int b) -> std::optional<int> {
        const auto look = phenotypeDeLaPaire(alleles[std::size_t(a)], alleles[std::size_t(b)]);
        return look ? std::optional(int(*look)) : std::nullopt;
    });
}

Hypothese hypotheseDeLaRelation(Caractere c, AlleleCommun premier, AlleleCommun second, Relation r) {
    const auto alleles = allelesDu(c);
    // Each side with the alleles the rule table makes codominant with it alone.
    auto cote = [&](AlleleCommun x, AlleleCommun autre) {
        // Besides x, each allele codominant with x but not with the other side joins x: against O,
        // B is codominant with A only, so B joins A.
        std::vector<AlleleCommun> groupe{x};
        for (AlleleCommun z : alleles)
            if (z != x && z != autre && relationDesAlleles(x, z) == Relation::Codominants &&
                relationDesAlleles(autre, z) != Relation::Codominants)
                groupe.push_back(z);
        return groupe;
    };
    const std::vector<AlleleCommun> groupe1 = cote(premier, second), groupe2 = cote(second, premier);
    auto dans = [](const std::vector<AlleleCommun>& g, AlleleCommun a) { return std::find(g.begin(), g.end(), a) != g.end(); };
    return Hypothese::autosomique(int(alleles.size()), [&](int i, int j) {
        const AlleleCommun a = alleles[std::size_t(i)], b = alleles[std::size_t(j)];
        Relation rel = relationDesAlleles(a, b);
        // Only pairs across the two groups take r, or its inverse when read the other way round;
        // every other pair keeps the table's relation.
        if (dans(groupe1, a) && dans(groupe2, b))
            rel = r;
        else if (dans(groupe2, a) && dans(groupe1, b))
            rel = inverse(r);
        // Pairs the table makes codominant and that keep that relation still get the table's own
        // look, such as AB.
        return apparence(a, b, rel);
    });
}

// First allele of the look's character whose double shows it.
std::optional<AlleleCommun> alleleDuPhenotype(PhenotypeId look) {
    for (AlleleCommun a : allelesDu(phenotype(look).caractere))
        if (phenotypeDeLaPaire(a, a) == look)
            return a;
    return std::nullopt;
}

Genotype genotypeDuCaractere(Caractere c, const GenotypeDeLHypothese& g) {
    const auto alleles = allelesDu(c);
    // Both ranks must lie within allelesDu(c).
    return Genotype::de(alleles[std::size_t(g.alleles[0])], alleles[std::size_t(g.alleles[1])]);
}

std::vector<Individu> individusDeLArbre(const std::vector<Personne>& personnes, Caractere c, bool generationIConnue) {
    std::vector<Individu> individus;
    individus.reserve(personnes.size());
    for (const Personne& p : personnes) {
        Individu i;
        i.id = p.id;
        i.femme = p.fille();
        i.mere = p.mere;
        i.pere = p.pere;
        if (const auto look = p.phenotype(c))
            i.apparence = int(*look);
        // Alleles are given only when both are known, mother's side first, each as its rank;
        // everyone else is left to the reasoning.
        if (generationIConnue && p.generation == 1 && p.allele(c, Parent::Mere) && p.allele(c, Parent::Pere))
            i.alleles = std::array{numero(alleleCommun(*p.allele(c, Parent::Mere))),
                                   numero(alleleCommun(*p.allele(c, Parent::Pere)))};
        individus.push_back(i);
    }
    return individus;
}

} // namespace brassolie
