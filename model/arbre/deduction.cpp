/*
 * Turns a list of persons linked by mother and father ids into positions, then reads it two ways.
 * preuvesDeDominance scans each couple with children in the list for same-looked parents with a
 * differently looked child. genotypesPossibles gives the persons' looks to a Raisonnement under
 * the character's hypothesis and turns the pair indices it returns into Genotypes.
 */
#include "deduction.h"

#include "hypotheses.h"
#include "raisonnement.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <map>
#include <utility>

namespace brassolie {

namespace {

// The links as indices into the list: each person's parents and each couple's children.
struct Liens {
    std::vector<int> mere, pere; // -1 when not in the list
    struct Foyer {
        int mere, pere;
        std::vector<int> enfants;
    };
    std::vector<Foyer> foyers;
};

// Ids are mapped to positions first, so a parent id absent from the list gives -1, and a person is
// a couple's child only when both parents are in the list.
Liens liens(const std::vector<Personne>& personnes) {
    std::map<int, int> indices;
    for (std::size_t i = 0; i < personnes.size(); ++i)
        indices[personnes[i].id] = int(i);
    auto indice = [&](const std::optional<int>& id) {
        const auto it = id ? indices.find(*id) : indices.end();
        return it == indices.end() ? -1 : it->second;
    };
    Liens l;
    std::map<std::pair<int, int>, std::size_t> foyers;
    for (std::size_t i = 0; i < personnes.size(); ++i) {
        l.mere.push_back(indice(personnes[i].mere));
        l.pere.push_back(indice(personnes[i].pere));
        if (l.mere[i] < 0 || l.pere[i] < 0)
            continue;
        // Keyed by the parents' positions: a couple's first child creates its Foyer, so foyers
        // come in the order of each couple's first child in the list.
        const auto [it, nouveau] = foyers.try_emplace({l.mere[i], l.pere[i]}, l.foyers.size());
        if (nouveau)
            l.foyers.push_back({l.mere[i], l.pere[i], {}});
        l.foyers[it->second].enfants.push_back(int(i));
    }
    return l;
}

// The looks a single allele twice shows: a look only two codominant alleles make is not one.
bool montreParUnAllele(Caractere c, PhenotypeId look) {
    for (AlleleCommun a : allelesDu(c))
        if (phenotypeDeLaPaire(a, a) == look)
            return true;
    return false;
}

} // namespace

// The child's alleles may come from either side: child (O, A) with mother (A, B) and father (O, O)
// fails the first test but passes the second.
bool peutNaitreDe(Genotype enfant, Genotype mere, Genotype pere) {
    return (mere.porte(enfant.premier) && pere.porte(enfant.second)) ||
           (mere.porte(enfant.second) && pere.porte(enfant.premier));
}

std::vector<PreuveDeDominance> preuvesDeDominance(const std::vector<Personne>& personnes, Caractere c) {
    std::vector<PreuveDeDominance> preuves;
    const Liens l = liens(personnes);
    for (const Liens::Foyer& f : l.foyers) {
        const auto look = personnes[std::size_t(f.mere)].phenotype(c);
        // Only parents sharing a look that one allele alone can give prove anything.
        if (!look || look != personnes[std::size_t(f.pere)].phenotype(c) || !montreParUnAllele(c, *look))
            continue;
        for (int e : f.enfants) {
            const auto autre = personnes[std::size_t(e)].phenotype(c);
            const bool dejaProuve = std::any_of(preuves.begin(), preuves.end(), [&](const PreuveDeDominance& p) {
                return p.dominant == *look && p.recessif == autre;
            });
            if (autre && *autre != *look && !dejaProuve)
                preuves.push_back({*look, *autre, personnes[std::size_t(f.mere)].id, personnes[std::size_t(f.pere)].id,
                                   personnes[std::size_t(e)].id});
        }
    }
    return preuves;
}

std::vector<std::vector<Genotype>> genotypesPossibles(const std::vector<Personne>& personnes, Caractere c) {
    const Raisonnement r(individusDeLArbre(personnes, c, false), hypotheseDuCaractere(c));
    std::vector<std::vector<Genotype>> possibles;
    for (const std::vector<int>& genotypes : r.genotypesPossibles()) {
        possibles.emplace_back();
        for (int g : genotypes)
            possibles.back().push_back(genotypeDuCaractere(c, r.hypothese().genotypes[std::size_t(g)]));
    }
    return possibles;
}

} // namespace brassolie
