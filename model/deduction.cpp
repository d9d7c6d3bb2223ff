#include "deduction.h"

#include <algorithm>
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

using Domaines = std::vector<std::vector<Genotype>>;

bool unEnfantPossible(const std::vector<Genotype>& enfant, Genotype mere, Genotype pere) {
    return std::any_of(enfant.begin(), enfant.end(), [&](Genotype g) { return peutNaitreDe(g, mere, pere); });
}

// Each couple with its children on its own: keep only the pairs some choice of the couple's pairs
// explains. Repeated until nothing changes; it loses nothing. False when a person is left with
// no pair.
bool resserrer(Domaines& d, const Liens& l) {
    for (bool change = true; change;) {
        change = false;
        for (const Liens::Foyer& f : l.foyers) {
            std::vector<Genotype> meres, peres;
            std::vector<std::vector<Genotype>> enfants(f.enfants.size());
            for (Genotype m : d[std::size_t(f.mere)])
                for (Genotype p : d[std::size_t(f.pere)]) {
                    const bool tous = std::all_of(f.enfants.begin(), f.enfants.end(),
                                                  [&](int e) { return unEnfantPossible(d[std::size_t(e)], m, p); });
                    if (!tous)
                        continue;
                    meres.push_back(m);
                    peres.push_back(p);
                    for (std::size_t k = 0; k < f.enfants.size(); ++k)
                        for (Genotype g : d[std::size_t(f.enfants[k])])
                            if (peutNaitreDe(g, m, p))
                                enfants[k].push_back(g);
                }
            auto garder = [&](int i, std::vector<Genotype> permis) {
                std::vector<Genotype>& domaine = d[std::size_t(i)];
                const std::size_t avant = domaine.size();
                std::erase_if(domaine, [&](Genotype g) { return std::find(permis.begin(), permis.end(), g) == permis.end(); });
                change = change || domaine.size() != avant;
            };
            garder(f.mere, std::move(meres));
            garder(f.pere, std::move(peres));
            for (std::size_t k = 0; k < f.enfants.size(); ++k)
                garder(f.enfants[k], std::move(enfants[k]));
        }
    }
    return std::none_of(d.begin(), d.end(), [](const std::vector<Genotype>& v) { return v.empty(); });
}

// One full assignment within these pairs, if any: each person is set in turn, parents first, and
// every couple narrowed again after each choice. The couples' loops through both families are why
// narrowing alone is not enough; narrowing at each step keeps the search from wandering.
std::optional<std::vector<Genotype>> uneAssignation(Domaines d, const Liens& l) {
    if (!resserrer(d, l))
        return std::nullopt;
    const auto ouvert = std::find_if(d.begin(), d.end(), [](const std::vector<Genotype>& v) { return v.size() > 1; });
    if (ouvert == d.end()) {
        std::vector<Genotype> assignation;
        for (const auto& v : d)
            assignation.push_back(v.front());
        return assignation;
    }
    for (Genotype g : std::vector<Genotype>(*ouvert)) {
        Domaines essai = d;
        essai[std::size_t(ouvert - d.begin())] = {g};
        if (auto assignation = uneAssignation(std::move(essai), l))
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
    Domaines d(personnes.size());
    for (std::size_t i = 0; i < personnes.size(); ++i)
        for (Genotype g : tous)
            if (!personnes[i].phenotype(c) || phenotypeDe(g) == personnes[i].phenotype(c))
                d[i].push_back(g);
    const Liens l = liens(personnes);
    if (!resserrer(d, l))
        return Domaines(personnes.size());

    // Each pair left is kept when one full assignment gives it; one found assignment vouches for
    // every pair in it, so few searches are run.
    Domaines permis(personnes.size());
    auto permet = [&](std::size_t i, Genotype g) {
        return std::find(permis[i].begin(), permis[i].end(), g) != permis[i].end();
    };
    for (std::size_t i = 0; i < d.size(); ++i)
        for (Genotype g : d[i]) {
            if (permet(i, g))
                continue;
            Domaines essai = d;
            essai[i] = {g};
            if (const auto assignation = uneAssignation(std::move(essai), l))
                for (std::size_t j = 0; j < assignation->size(); ++j)
                    if (!permet(j, (*assignation)[j]))
                        permis[j].push_back((*assignation)[j]);
        }
    for (auto& p : permis)
        std::sort(p.begin(), p.end());
    return permis;
}

} // namespace brassolie
