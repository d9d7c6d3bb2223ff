#include "deduction.h"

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
        const auto [it, nouveau] = foyers.try_emplace({l.mere[i], l.pere[i]}, l.foyers.size());
        if (nouveau)
            l.foyers.push_back({l.mere[i], l.pere[i], {}});
        l.foyers[it->second].enfants.push_back(int(i));
    }
    return l;
}

// The pairs a person may still carry, one bit per pair of genotypesDu(c) (six at most).
using Masque = std::uint8_t;
using Domaines = std::vector<Masque>;

// [mother's pair][father's pair]: the children's pairs they can make, as a mask.
struct Naissances {
    std::vector<std::vector<Masque>> enfants;
    explicit Naissances(const std::vector<Genotype>& tous) : enfants(tous.size(), std::vector<Masque>(tous.size())) {
        for (std::size_t m = 0; m < tous.size(); ++m)
            for (std::size_t p = 0; p < tous.size(); ++p)
                for (std::size_t e = 0; e < tous.size(); ++e)
                    if (peutNaitreDe(tous[e], tous[m], tous[p]))
                        enfants[m][p] = Masque(enfants[m][p] | 1u << e);
    }
};

// Each couple with its children on its own: keep only the pairs some choice of the couple's pairs
// explains. Repeated until nothing changes; it loses nothing. False when a person is left with
// no pair.
bool resserrer(Domaines& d, const Liens& l, const Naissances& n) {
    const std::size_t nb = n.enfants.size();
    for (bool change = true; change;) {
        change = false;
        for (const Liens::Foyer& f : l.foyers) {
            Masque meres = 0, peres = 0;
            std::vector<Masque> enfants(f.enfants.size(), 0);
            for (std::size_t m = 0; m < nb; ++m)
                for (std::size_t p = 0; p < nb; ++p) {
                    if (!(d[std::size_t(f.mere)] >> m & 1u) || !(d[std::size_t(f.pere)] >> p & 1u))
                        continue;
                    const Masque possibles = n.enfants[m][p];
                    if (!std::all_of(f.enfants.begin(), f.enfants.end(), [&](int e) { return d[std::size_t(e)] & possibles; }))
                        continue;
                    meres = Masque(meres | 1u << m);
                    peres = Masque(peres | 1u << p);
                    for (std::size_t k = 0; k < f.enfants.size(); ++k)
                        enfants[k] = Masque(enfants[k] | (d[std::size_t(f.enfants[k])] & possibles));
                }
            auto garder = [&](int i, Masque permis) {
                Masque& domaine = d[std::size_t(i)];
                change = change || (domaine & permis) != domaine;
                domaine &= permis;
            };
            garder(f.mere, meres);
            garder(f.pere, peres);
            for (std::size_t k = 0; k < f.enfants.size(); ++k)
                garder(f.enfants[k], enfants[k]);
        }
    }
    return std::none_of(d.begin(), d.end(), [](Masque m) { return m == 0; });
}

bool unSeul(Masque m) { return (m & (m - 1)) == 0; }

// One full assignment within these pairs, if any (one bit left per person): each person is set
// in turn and every couple narrowed again after each choice. The couples' loops through both
// families are why narrowing alone is not enough; narrowing at each step keeps the search short.
std::optional<Domaines> uneAssignation(Domaines d, const Liens& l, const Naissances& n) {
    if (!resserrer(d, l, n))
        return std::nullopt;
    const auto ouvert = std::find_if(d.begin(), d.end(), [](Masque m) { return !unSeul(m); });
    if (ouvert == d.end())
        return d;
    for (std::size_t g = 0; g < n.enfants.size(); ++g)
        if (*ouvert >> g & 1u) {
            Domaines essai = d;
            essai[std::size_t(ouvert - d.begin())] = Masque(1u << g);
            if (auto assignation = uneAssignation(std::move(essai), l, n))
                return assignation;
        }
    return std::nullopt;
}

// The looks a single allele twice shows: a look only two codominant alleles make is not one.
bool montreParUnAllele(Caractere c, PhenotypeId look) {
    for (AlleleCommun a : allelesDu(c))
        if (phenotypeDeLaPaire(a, a) == look)
            return true;
    return false;
}

} // namespace

bool peutNaitreDe(Genotype enfant, Genotype mere, Genotype pere) {
    return (mere.porte(enfant.premier) && pere.porte(enfant.second)) ||
           (mere.porte(enfant.second) && pere.porte(enfant.premier));
}

std::vector<PreuveDeDominance> preuvesDeDominance(const std::vector<Personne>& personnes, Caractere c) {
    std::vector<PreuveDeDominance> preuves;
    const Liens l = liens(personnes);
    for (const Liens::Foyer& f : l.foyers) {
        const auto look = personnes[std::size_t(f.mere)].phenotype(c);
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
    const std::vector<Genotype> tous = genotypesDu(c);
    const Naissances naissances(tous);
    Domaines d(personnes.size(), 0);
    for (std::size_t i = 0; i < personnes.size(); ++i)
        for (std::size_t g = 0; g < tous.size(); ++g)
            if (!personnes[i].phenotype(c) || phenotypeDe(tous[g]) == personnes[i].phenotype(c))
                d[i] = Masque(d[i] | 1u << g);
    const Liens l = liens(personnes);
    std::vector<std::vector<Genotype>> possibles(personnes.size());
    if (!resserrer(d, l, naissances))
        return possibles;

    // Each pair left is kept when one full assignment gives it; one found assignment vouches for
    // every pair in it, so few searches are run.
    Domaines permis(personnes.size(), 0);
    for (std::size_t i = 0; i < d.size(); ++i)
        for (std::size_t g = 0; g < tous.size(); ++g) {
            if (!(d[i] >> g & 1u) || (permis[i] >> g & 1u))
                continue;
            Domaines essai = d;
            essai[i] = Masque(1u << g);
            if (const auto assignation = uneAssignation(std::move(essai), l, naissances))
                for (std::size_t j = 0; j < d.size(); ++j)
                    permis[j] = Masque(permis[j] | (*assignation)[j]);
        }
    // genotypesDu() lists the pairs in order, so each list comes out sorted.
    for (std::size_t i = 0; i < d.size(); ++i)
        for (std::size_t g = 0; g < tous.size(); ++g)
            if (permis[i] >> g & 1u)
                possibles[i].push_back(tous[g]);
    return possibles;
}

} // namespace brassolie
