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
// explains. Repeated until nothing changes, it narrows the search below without losing anything.
void resserrer(Domaines& d, const Liens& l) {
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
}

// One full assignment, parents before children, each child checked as soon as both its parents
// are set. Loops (two children of one family each married into the other) are why a search is
// needed after resserrer().
class Recherche {
public:
    Recherche(const Domaines& d, const Liens& l) : d_(d), l_(l), choix_(d.size()) {
        enfants_.resize(d.size());
        for (std::size_t i = 0; i < d.size(); ++i)
            for (int parent : {l.mere[i], l.pere[i]})
                if (parent >= 0)
                    enfants_[std::size_t(parent)].push_back(int(i));
    }
    // An assignment with person i given pair g, if any.
    std::optional<std::vector<Genotype>> avec(std::size_t i, Genotype g) {
        impose_ = i;
        imposeA_ = g;
        if (!chercher(0))
            return std::nullopt;
        return choix_;
    }

private:
    bool chercher(std::size_t i) {
        if (i == d_.size())
            return true;
        const int m = l_.mere[i];
        const int p = l_.pere[i];
        for (Genotype g : d_[i]) {
            if (i == impose_ && g != imposeA_)
                continue;
            if (m >= 0 && p >= 0 && !peutNaitreDe(g, choix_[std::size_t(m)], choix_[std::size_t(p)]))
                continue;
            choix_[i] = g;
            if (enfantsPossibles(i) && chercher(i + 1))
                return true;
        }
        return false;
    }
    // Every child of i whose other parent is set keeps a possible pair.
    bool enfantsPossibles(std::size_t i) const {
        for (int e : enfants_[i]) {
            const int m = l_.mere[std::size_t(e)];
            const int p = l_.pere[std::size_t(e)];
            if (m < 0 || p < 0 || std::size_t(std::max(m, p)) > i)
                continue;
            if (!unEnfantPossible(d_[std::size_t(e)], choix_[std::size_t(m)], choix_[std::size_t(p)]))
                return false;
        }
        return true;
    }

    const Domaines& d_;
    const Liens& l_;
    std::vector<std::vector<int>> enfants_;
    std::vector<Genotype> choix_;
    std::size_t impose_ = 0;
    Genotype imposeA_{};
};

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
    resserrer(d, l);

    // Each pair left is kept when one full assignment gives it; one found assignment vouches for
    // every pair in it, so few searches are run.
    Domaines permis(personnes.size());
    auto permet = [&](std::size_t i, Genotype g) {
        return std::find(permis[i].begin(), permis[i].end(), g) != permis[i].end();
    };
    Recherche recherche(d, l);
    for (std::size_t i = 0; i < d.size(); ++i)
        for (Genotype g : d[i]) {
            if (permet(i, g))
                continue;
            if (const auto assignation = recherche.avec(i, g))
                for (std::size_t j = 0; j < assignation->size(); ++j)
                    if (!permet(j, (*assignation)[j]))
                        permis[j].push_back((*assignation)[j]);
        }
    for (auto& p : permis)
        std::sort(p.begin(), p.end());
    return permis;
}

} // namespace brassolie
