#include "raisonnement.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <utility>

namespace brassolie {

namespace {

std::array<int, 2> enOrdre(int a, int b) { return a <= b ? std::array{a, b} : std::array{b, a}; }

// What some persons' genotypes allow together: one flag per combination of their domains.
struct Facteur {
    std::vector<std::size_t> variables;
    std::vector<std::uint8_t> valeurs; // the last variable varies fastest
};

// The product of `facteurs` over `garder` then `oter` (if any), `oter` summed out: a flag is set
// when some genotype of `oter` agrees with every factor.
Facteur combiner(const std::vector<const Facteur*>& facteurs, const std::vector<std::size_t>& garder,
                 std::optional<std::size_t> oter, const std::vector<std::size_t>& tailles) {
    std::vector<std::size_t> toutes = garder;
    if (oter)
        toutes.push_back(*oter);
    const std::size_t n = toutes.size();
    // Each factor's step per variable of `toutes` (0 where it does not depend on it).
    std::vector<std::vector<std::size_t>> pas(facteurs.size(), std::vector<std::size_t>(n, 0));
    for (std::size_t f = 0; f < facteurs.size(); ++f) {
        std::size_t p = 1;
        const auto& vars = facteurs[f]->variables;
        for (std::size_t j = vars.size(); j-- > 0;) {
            const auto k = std::size_t(std::find(toutes.begin(), toutes.end(), vars[j]) - toutes.begin());
            pas[f][k] = p;
            p *= tailles[vars[j]];
        }
    }
    std::vector<std::size_t> pasResultat(n, 0);
    std::size_t taille = 1;
    for (std::size_t k = garder.size(); k-- > 0;) {
        pasResultat[k] = taille;
        taille *= tailles[garder[k]];
    }
    Facteur resultat{garder, std::vector<std::uint8_t>(taille, 0)};

    std::vector<std::size_t> valeur(n, 0), indices(facteurs.size(), 0);
    std::size_t indiceResultat = 0;
    for (;;) {
        if (!resultat.valeurs[indiceResultat]) {
            bool vrai = true;
            for (std::size_t f = 0; f < facteurs.size() && vrai; ++f)
                vrai = facteurs[f]->valeurs[indices[f]] != 0;
            resultat.valeurs[indiceResultat] = vrai ? 1 : 0;
        }
        // The next combination, the last variable fastest.
        std::size_t k = n;
        while (k-- > 0) {
            const std::size_t d = tailles[toutes[k]];
            if (++valeur[k] < d) {
                for (std::size_t f = 0; f < facteurs.size(); ++f)
                    indices[f] += pas[f][k];
                indiceResultat += pasResultat[k];
                break;
            }
            valeur[k] = 0;
            for (std::size_t f = 0; f < facteurs.size(); ++f)
                indices[f] -= (d - 1) * pas[f][k];
            indiceResultat -= (d - 1) * pasResultat[k];
        }
        if (k == std::size_t(-1))
            break;
    }
    return resultat;
}

} // namespace

std::optional<int> Hypothese::genotype(int a, int b) const {
    const auto paire = enOrdre(a, b);
    for (std::size_t g = 0; g < genotypes.size(); ++g)
        if (genotypes[g].alleles == paire)
            return int(g);
    return std::nullopt;
}

Hypothese Hypothese::autosomique(int nbAlleles, const ApparenceDeLaPaire& apparence) {
    Hypothese h;
    for (int a = 0; a < nbAlleles; ++a)
        for (int b = a; b < nbAlleles; ++b)
            if (const auto look = apparence(a, b))
                h.genotypes.push_back({{a, b}, true, true, *look, {std::vector{a, b}, std::vector{a, b}}});
    return h;
}

Hypothese Hypothese::lieeAuX(int nbAlleles, const ApparenceDeLaPaire& femme, const ApparenceDeLAllele& homme) {
    Hypothese h;
    for (int a = 0; a < nbAlleles; ++a)
        for (int b = a; b < nbAlleles; ++b)
            if (const auto look = femme(a, b))
                h.genotypes.push_back({{a, b}, true, false, *look, {std::vector{a, b}, std::vector{a, b}}});
    // A father gives his X to his daughters, his Y (no allele) to his sons.
    for (int a = 0; a < nbAlleles; ++a)
        if (const auto look = homme(a))
            h.genotypes.push_back({{kSansAllele, a}, false, true, *look, {std::vector{a}, std::vector{kSansAllele}}});
    return h;
}

Hypothese Hypothese::lieeAuY(int nbAlleles, const ApparenceDeLAllele& homme, int femme) {
    Hypothese h;
    h.genotypes.push_back({{kSansAllele, kSansAllele}, true, false, femme,
                           {std::vector{kSansAllele}, std::vector{kSansAllele}}});
    for (int a = 0; a < nbAlleles; ++a)
        if (const auto look = homme(a))
            h.genotypes.push_back({{kSansAllele, a}, false, true, *look, {std::vector{kSansAllele}, std::vector{a}}});
    return h;
}

Raisonnement::Raisonnement(std::vector<Individu> individus, Hypothese hypothese)
    : individus_(std::move(individus)), nombre_(individus_.size()), hypothese_(std::move(hypothese)) {
    const std::size_t nbGenotypes = hypothese_.genotypes.size();
    assert(nbGenotypes <= 64 && "one bit per genotype");
    std::map<int, std::size_t> indices;
    for (std::size_t i = 0; i < nombre_; ++i)
        indices.emplace(individus_[i].id, i);
    mere_.assign(nombre_, -1);
    pere_.assign(nombre_, -1);
    for (std::size_t i = 0; i < nombre_; ++i) {
        if (!individus_[i].mere && !individus_[i].pere)
            continue;
        // A parent outside the list is someone unknown, alone in the tree.
        for (const bool mere : {true, false}) {
            const std::optional<int>& id = mere ? individus_[i].mere : individus_[i].pere;
            const auto trouve = id ? indices.find(*id) : indices.end();
            std::size_t parent = trouve == indices.end() ? individus_.size() : trouve->second;
            if (trouve == indices.end()) {
                Individu inconnu;
                inconnu.femme = mere;
                individus_.push_back(inconnu);
            }
            (mere ? mere_ : pere_)[i] = int(parent);
        }
    }
    mere_.resize(individus_.size(), -1);
    pere_.resize(individus_.size(), -1);

    // The order the persons are summed out in: each time the one whose neighbours (parents,
    // children, spouses, and those its going links) span the fewest combinations.
    const std::size_t n = individus_.size();
    std::vector<std::vector<char>> lie(n, std::vector<char>(n, 0));
    auto lier = [&](std::size_t a, std::size_t b) { lie[a][b] = lie[b][a] = 1; };
    for (std::size_t i = 0; i < n; ++i)
        if (mere_[i] >= 0) {
            lier(i, std::size_t(mere_[i]));
            lier(i, std::size_t(pere_[i]));
            lier(std::size_t(mere_[i]), std::size_t(pere_[i]));
        }
    std::vector<double> taille(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (const GenotypeDeLHypothese& g : hypothese_.genotypes)
            taille[i] += (individus_[i].femme ? g.chezUneFemme : g.chezUnHomme) ? 1 : 0;
    std::vector<char> reste(n, 1);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t meilleure = n;
        double meilleurCout = 0;
        for (std::size_t v = 0; v < n; ++v) {
            if (!reste[v])
                continue;
            double cout = taille[v];
            for (std::size_t w = 0; w < n; ++w)
                if (reste[w] && lie[v][w])
                    cout *= taille[w];
            if (meilleure == n || cout < meilleurCout) {
                meilleure = v;
                meilleurCout = cout;
            }
        }
        reste[meilleure] = 0;
        ordre_.push_back(meilleure);
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b)
                if (reste[a] && reste[b] && lie[meilleure][a] && lie[meilleure][b])
                    lier(a, b);
    }

    naissances_.assign(nbGenotypes * nbGenotypes * 2, 0);
    for (std::size_t m = 0; m < nbGenotypes; ++m)
        for (std::size_t p = 0; p < nbGenotypes; ++p)
            for (const bool fille : {true, false}) {
                std::uint64_t& enfants = naissances_[(m * nbGenotypes + p) * 2 + (fille ? 0 : 1)];
                for (int a : hypothese_.genotypes[m].gametes[fille ? 0 : 1])
                    for (int b : hypothese_.genotypes[p].gametes[fille ? 0 : 1])
                        if (const auto e = hypothese_.genotype(a, b)) {
                            const GenotypeDeLHypothese& g = hypothese_.genotypes[std::size_t(*e)];
                            if (fille ? g.chezUneFemme : g.chezUnHomme)
                                enfants |= std::uint64_t(1) << *e;
                        }
                const bool couple = hypothese_.genotypes[m].chezUneFemme && hypothese_.genotypes[p].chezUnHomme;
                if (couple && enfants == 0)
                    toujoursUnEnfant_ = false;
            }
}

std::optional<std::size_t> Raisonnement::indice(int id) const {
    for (std::size_t i = 0; i < nombre_; ++i)
        if (individus_[i].id == id)
            return i;
    return std::nullopt;
}

Raisonnement::Table Raisonnement::eliminer(const Retenus* retenus, const std::vector<std::size_t>& demandes) const {
    const std::size_t n = individus_.size();
    std::vector<char> observe(n, 0);
    auto observer = [&](std::size_t i) {
        if (i < nombre_ && (individus_[i].apparence || individus_[i].alleles))
            observe[i] = 1;
    };
    if (retenus)
        for (std::size_t i : *retenus)
            observer(i);
    else
        for (std::size_t i = 0; i < nombre_; ++i)
            observer(i);

    // Only the persons observed or asked about, and their ancestors: anyone else sums to « yes ».
    std::vector<char> actif(n, toujoursUnEnfant_ ? 0 : 1);
    std::vector<std::size_t> pile;
    for (std::size_t i = 0; i < n; ++i)
        if (observe[i])
            pile.push_back(i);
    pile.insert(pile.end(), demandes.begin(), demandes.end());
    while (!pile.empty()) {
        const std::size_t i = pile.back();
        pile.pop_back();
        if (actif[i])
            continue;
        actif[i] = 1;
        if (mere_[i] >= 0) {
            pile.push_back(std::size_t(mere_[i]));
            pile.push_back(std::size_t(pere_[i]));
        }
    }

    // Each active person is a variable over the genotypes its sex and observations allow.
    Table table;
    std::vector<std::size_t> variable(n, n);
    std::vector<std::vector<int>> domaines;
    for (std::size_t i = 0; i < n; ++i) {
        if (!actif[i])
            continue;
        const Individu& p = individus_[i];
        std::vector<int> domaine;
        for (std::size_t g = 0; g < hypothese_.genotypes.size(); ++g) {
            const GenotypeDeLHypothese& genotype = hypothese_.genotypes[g];
            if (!(p.femme ? genotype.chezUneFemme : genotype.chezUnHomme))
                continue;
            if (observe[i] && p.apparence && genotype.apparence != *p.apparence)
                continue;
            if (observe[i] && p.alleles && enOrdre((*p.alleles)[0], (*p.alleles)[1]) != genotype.alleles)
                continue;
            domaine.push_back(int(g));
        }
        if (domaine.empty())
            return table;
        variable[i] = domaines.size();
        domaines.push_back(std::move(domaine));
    }
    std::vector<std::size_t> tailles;
    for (const auto& d : domaines)
        tailles.push_back(d.size());

    // One factor per child: the genotypes its parents can give it.
    std::vector<Facteur> facteurs;
    for (std::size_t i = 0; i < n; ++i) {
        if (!actif[i] || mere_[i] < 0)
            continue;
        const std::size_t m = variable[std::size_t(mere_[i])], p = variable[std::size_t(pere_[i])], e = variable[i];
        Facteur f{{m, p, e}, {}};
        f.valeurs.reserve(tailles[m] * tailles[p] * tailles[e]);
        bool unPossible = false;
        for (int gm : domaines[m])
            for (int gp : domaines[p]) {
                const std::uint64_t enfants = naissances(gm, gp, individus_[i].femme);
                for (int ge : domaines[e]) {
                    const bool ok = (enfants >> ge) & 1u;
                    f.valeurs.push_back(ok ? 1 : 0);
                    unPossible = unPossible || ok;
                }
            }
        if (!unPossible)
            return table;
        facteurs.push_back(std::move(f));
    }

    // Sum the others out: in the order chosen once for the whole tree, or, for a few persons (a
    // proof being tried), each time the one whose factors span the fewest combinations.
    constexpr std::size_t kPeuDePersonnes = 12;
    std::vector<char> garde(domaines.size(), 0);
    for (std::size_t d : demandes)
        garde[variable[d]] = 1;
    std::vector<std::size_t> ordre;
    for (std::size_t i : ordre_)
        if (variable[i] != n && !garde[variable[i]])
            ordre.push_back(variable[i]);
    const bool choisirAChaqueFois = domaines.size() <= kPeuDePersonnes;
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        if (choisirAChaqueFois) {
            std::size_t meilleur = k, meilleurCout = 0;
            for (std::size_t j = k; j < ordre.size(); ++j) {
                std::vector<char> voisin(domaines.size(), 0);
                for (const Facteur& f : facteurs)
                    if (std::find(f.variables.begin(), f.variables.end(), ordre[j]) != f.variables.end())
                        for (std::size_t w : f.variables)
                            voisin[w] = 1;
                std::size_t cout = 1;
                for (std::size_t w = 0; w < voisin.size(); ++w)
                    cout *= voisin[w] ? tailles[w] : 1;
                if (j == k || cout < meilleurCout) {
                    meilleur = j;
                    meilleurCout = cout;
                }
            }
            std::swap(ordre[k], ordre[meilleur]);
        }
        const std::size_t v = ordre[k];
        std::vector<const Facteur*> lies;
        std::vector<std::size_t> garder;
        for (const Facteur& f : facteurs)
            if (std::find(f.variables.begin(), f.variables.end(), v) != f.variables.end()) {
                lies.push_back(&f);
                for (std::size_t w : f.variables)
                    if (w != v && std::find(garder.begin(), garder.end(), w) == garder.end())
                        garder.push_back(w);
            }
        if (lies.empty())
            continue; // a domain is never empty: « yes »
        std::sort(garder.begin(), garder.end());
        Facteur nouveau = combiner(lies, garder, v, tailles);
        if (std::none_of(nouveau.valeurs.begin(), nouveau.valeurs.end(), [](std::uint8_t x) { return x != 0; }))
            return table;
        std::erase_if(facteurs, [v](const Facteur& f) {
            return std::find(f.variables.begin(), f.variables.end(), v) != f.variables.end();
        });
        facteurs.push_back(std::move(nouveau));
    }

    std::vector<const Facteur*> tous;
    for (const Facteur& f : facteurs)
        tous.push_back(&f);
    std::vector<std::size_t> garder;
    for (std::size_t d : demandes)
        garder.push_back(variable[d]);
    Facteur final = combiner(tous, garder, std::nullopt, tailles);
    table.possible = std::any_of(final.valeurs.begin(), final.valeurs.end(), [](std::uint8_t v) { return v != 0; });
    for (std::size_t d : demandes)
        table.domaines.push_back(domaines[variable[d]]);
    table.valeurs = std::move(final.valeurs);
    return table;
}

bool Raisonnement::possible(const Retenus* retenus) const { return eliminer(retenus, {}).possible; }

std::vector<int> Raisonnement::genotypesPossibles(std::size_t i, const Retenus* retenus) const {
    const Table t = eliminer(retenus, {i});
    std::vector<int> possibles;
    if (t.possible)
        for (std::size_t k = 0; k < t.valeurs.size(); ++k)
            if (t.valeurs[k])
                possibles.push_back(t.domaines[0][k]);
    return possibles;
}

std::vector<std::vector<int>> Raisonnement::genotypesPossibles() const {
    std::vector<std::vector<int>> possibles(nombre_);
    if (!possible())
        return possibles;
    for (std::size_t i = 0; i < nombre_; ++i)
        possibles[i] = genotypesPossibles(i);
    return possibles;
}

std::vector<std::array<int, 2>> Raisonnement::couplesPossibles(std::size_t mere, std::size_t pere,
                                                               const Retenus* retenus) const {
    const Table t = eliminer(retenus, {mere, pere});
    std::vector<std::array<int, 2>> couples;
    if (!t.possible)
        return couples;
    for (std::size_t a = 0; a < t.domaines[0].size(); ++a)
        for (std::size_t b = 0; b < t.domaines[1].size(); ++b)
            if (t.valeurs[a * t.domaines[1].size() + b])
                couples.push_back({t.domaines[0][a], t.domaines[1][b]});
    return couples;
}

Fraction Raisonnement::part(int genotypeMere, int genotypePere, int apparence) const {
    Fraction total;
    for (const bool fille : {true, false}) {
        const auto& deLaMere = hypothese_.genotypes[std::size_t(genotypeMere)].gametes[fille ? 0 : 1];
        const auto& duPere = hypothese_.genotypes[std::size_t(genotypePere)].gametes[fille ? 0 : 1];
        std::int64_t cas = 0;
        for (int a : deLaMere)
            for (int b : duPere)
                if (const auto e = hypothese_.genotype(a, b)) {
                    const GenotypeDeLHypothese& g = hypothese_.genotypes[std::size_t(*e)];
                    if ((fille ? g.chezUneFemme : g.chezUnHomme) && g.apparence == apparence)
                        ++cas;
                }
        total = total + Fraction(cas, 2 * std::int64_t(deLaMere.size() * duPere.size()));
    }
    return total;
}

std::vector<Fraction> Raisonnement::partsPossibles(std::size_t mere, std::size_t pere, int apparence,
                                                   const Retenus* retenus) const {
    std::vector<Fraction> parts;
    for (const auto& couple : couplesPossibles(mere, pere, retenus)) {
        const Fraction f = part(couple[0], couple[1], apparence);
        if (std::find(parts.begin(), parts.end(), f) == parts.end())
            parts.push_back(f);
    }
    std::sort(parts.begin(), parts.end(), [](Fraction a, Fraction b) { return a.valeur() < b.valeur(); });
    return parts;
}

std::optional<Retenus> plusPetitePreuve(const Retenus& candidats, const std::function<bool(const Retenus&)>& prouve,
                                        std::size_t essaisMax) {
    if (!prouve(candidats))
        return std::nullopt;
    // A first proof: the shortest run of the likeliest candidates (halving, as proofs only grow
    // with candidates), then each dropped that is not needed.
    std::size_t bas = 0, haut = candidats.size();
    while (bas < haut) {
        const std::size_t milieu = (bas + haut) / 2;
        if (prouve(Retenus(candidats.begin(), candidats.begin() + std::ptrdiff_t(milieu))))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    Retenus meilleure(candidats.begin(), candidats.begin() + std::ptrdiff_t(haut));
    for (std::size_t k = meilleure.size(); k-- > 0;) {
        Retenus sans = meilleure;
        sans.erase(sans.begin() + std::ptrdiff_t(k));
        if (prouve(sans))
            meilleure = std::move(sans);
    }

    // Every smaller set, by increasing size, while the budget lasts.
    std::size_t essais = 0;
    for (std::size_t taille = 0; taille < meilleure.size() && taille <= candidats.size(); ++taille) {
        std::vector<std::size_t> choix(taille);
        for (std::size_t k = 0; k < taille; ++k)
            choix[k] = k;
        for (;;) {
            if (++essais > essaisMax)
                return meilleure;
            Retenus essai;
            for (std::size_t k : choix)
                essai.push_back(candidats[k]);
            if (prouve(essai))
                return essai;
            // The next combination in order.
            std::size_t k = taille;
            while (k-- > 0 && choix[k] == candidats.size() - taille + k) {
            }
            if (k == std::size_t(-1))
                break;
            ++choix[k];
            for (std::size_t j = k + 1; j < taille; ++j)
                choix[j] = choix[j - 1] + 1;
        }
    }
    return meilleure;
}

} // namespace brassolie
