#include "raisonnement.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace brassolie {

namespace {

using Masque = std::uint64_t; // one bit per genotype

std::array<int, 2> enOrdre(int a, int b) { return a <= b ? std::array{a, b} : std::array{b, a}; }

// Flags over some variables' domains ("can these genotypes go together"), multiplied and summed
// out. Factors live in two arenas, named by index as the arenas grow; nothing is allocated per
// combination.
class Facteurs {
public:
    struct Facteur {
        std::uint32_t portee = 0, nbVariables = 0; // into portees_
        std::uint32_t valeurs = 0, taille = 0;     // into valeurs_, the last variable varying fastest
    };

    // Room for `facteurs` factors of about `valeurs` flags in all, made without moving.
    Facteurs(const std::vector<std::uint32_t>& tailles, std::size_t facteurs, std::size_t valeurs)
        : tailles_(tailles), place_(tailles.size(), -1) {
        facteurs_.reserve(facteurs);
        portees_.reserve(facteurs * 4);
        valeurs_.reserve(valeurs);
    }

    const Facteur& operator[](std::uint32_t f) const { return facteurs_[f]; }
    std::uint32_t nombre() const { return std::uint32_t(facteurs_.size()); }
    const std::uint32_t* portee(std::uint32_t f) const { return portees_.data() + facteurs_[f].portee; }
    const std::uint8_t* valeurs(std::uint32_t f) const { return valeurs_.data() + facteurs_[f].valeurs; }
    bool contient(std::uint32_t f, std::uint32_t v) const {
        const std::uint32_t* p = portee(f);
        return std::find(p, p + facteurs_[f].nbVariables, v) != p + facteurs_[f].nbVariables;
    }
    bool unPossible(std::uint32_t f) const {
        const std::uint8_t* v = valeurs(f);
        return std::find(v, v + facteurs_[f].taille, std::uint8_t(1)) != v + facteurs_[f].taille;
    }

    // A new factor over `variables`, its flags to be written through the pointer returned (valid
    // until the next factor is made).
    std::uint8_t* nouveau(const std::uint32_t* variables, std::size_t nb, std::size_t taille) {
        Facteur f;
        f.portee = std::uint32_t(portees_.size());
        f.nbVariables = std::uint32_t(nb);
        portees_.insert(portees_.end(), variables, variables + nb);
        f.valeurs = std::uint32_t(valeurs_.size());
        f.taille = std::uint32_t(taille);
        valeurs_.resize(valeurs_.size() + taille);
        facteurs_.push_back(f);
        return valeurs_.data() + f.valeurs;
    }

    // The product of the factors `entrees` over `cible` then `sommees`, the latter summed out: a
    // flag is set when some genotypes of `sommees` agree with every factor. Every variable of the
    // entries is in one of the two lists.
    std::uint32_t produit(const std::vector<std::uint32_t>& entrees, const std::vector<std::uint32_t>& cible,
                          const std::vector<std::uint32_t>& sommees) {
        const std::size_t c = cible.size(), n = c + sommees.size(), nf = entrees.size();
        toutes_.assign(cible.begin(), cible.end());
        toutes_.insert(toutes_.end(), sommees.begin(), sommees.end());
        for (std::size_t k = 0; k < n; ++k)
            place_[toutes_[k]] = int(k);
        // Each entry's step per variable (0 where it does not depend on it).
        pas_.assign(nf * n, 0);
        for (std::size_t f = 0; f < nf; ++f) {
            const Facteur& facteur = facteurs_[entrees[f]];
            std::uint32_t p = 1;
            for (std::uint32_t j = facteur.nbVariables; j-- > 0;) {
                const std::uint32_t v = portees_[facteur.portee + j];
                assert(place_[v] >= 0);
                pas_[f * n + std::size_t(place_[v])] = p;
                p *= tailles_[v];
            }
        }
        for (std::size_t k = 0; k < n; ++k)
            place_[toutes_[k]] = -1;
        std::size_t taille = 1;
        for (std::size_t k = 0; k < c; ++k)
            taille *= tailles_[cible[k]];

        std::uint8_t* sortie = nouveau(cible.data(), c, taille);
        debuts_.resize(nf);
        for (std::size_t f = 0; f < nf; ++f)
            debuts_[f] = valeurs_.data() + facteurs_[entrees[f]].valeurs;
        chiffres_.assign(n, 0);
        base_.assign(nf, 0);
        indices_.resize(nf);
        for (std::size_t o = 0; o < taille; ++o) {
            // Over the genotypes summed out, until one agrees with every entry.
            std::copy(base_.begin(), base_.end(), indices_.begin());
            bool vrai = false;
            for (;;) {
                vrai = true;
                for (std::size_t f = 0; f < nf && vrai; ++f)
                    vrai = debuts_[f][indices_[f]] != 0;
                if (vrai || !avancer(c, n, indices_))
                    break;
            }
            std::fill(chiffres_.begin() + std::ptrdiff_t(c), chiffres_.end(), 0u);
            sortie[o] = vrai ? 1 : 0;
            avancer(0, c, base_);
        }
        return nombre() - 1;
    }

private:
    // The next combination of the variables [de, a) (the last fastest), each index following; false
    // past the last one (all back to their first genotype).
    bool avancer(std::size_t de, std::size_t a, std::vector<std::uint32_t>& indices) {
        const std::size_t n = toutes_.size(), nf = indices.size();
        for (std::size_t k = a; k-- > de;) {
            const std::uint32_t d = tailles_[toutes_[k]];
            if (++chiffres_[k] < d) {
                for (std::size_t f = 0; f < nf; ++f)
                    indices[f] += pas_[f * n + k];
                return true;
            }
            chiffres_[k] = 0;
            for (std::size_t f = 0; f < nf; ++f)
                indices[f] -= (d - 1) * pas_[f * n + k];
        }
        return false;
    }

    const std::vector<std::uint32_t>& tailles_;
    std::vector<Facteur> facteurs_;
    std::vector<std::uint32_t> portees_;
    std::vector<std::uint8_t> valeurs_;
    // Scratch of produit().
    std::vector<int> place_;
    std::vector<std::uint32_t> toutes_, pas_, chiffres_, base_, indices_;
    std::vector<const std::uint8_t*> debuts_;
};

// Sets of variables, one bit each.
class Ensembles {
public:
    Ensembles(std::size_t nombre, std::size_t taille) : mots_((taille + 63) / 64), bits_(nombre * mots_, 0) {}
    std::uint64_t* operator[](std::size_t i) { return bits_.data() + i * mots_; }
    std::size_t mots() const { return mots_; }
    static bool dans(const std::uint64_t* e, std::size_t v) { return (e[v / 64] >> (v % 64)) & 1u; }
    static void mettre(std::uint64_t* e, std::size_t v) { e[v / 64] |= std::uint64_t(1) << (v % 64); }
    static void oter(std::uint64_t* e, std::size_t v) { e[v / 64] &= ~(std::uint64_t(1) << (v % 64)); }
    // Each member, in increasing order.
    template <typename F>
    void pourChaque(const std::uint64_t* e, F&& f) const {
        for (std::size_t m = 0; m < mots_; ++m)
            for (std::uint64_t b = e[m]; b; b &= b - 1)
                f(m * 64 + std::size_t(std::countr_zero(b)));
    }

private:
    std::size_t mots_;
    std::vector<std::uint64_t> bits_;
};

// The genotype of each value of a domain, in order.
template <typename F>
void pourChaqueGenotype(Masque domaine, F&& f) {
    for (Masque b = domaine; b; b &= b - 1)
        f(std::countr_zero(b));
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

Raisonnement::Raisonnement(std::vector<Individu> individus, Hypothese hypothese) : hypothese_(std::move(hypothese)) {
    const std::size_t nbGenotypes = hypothese_.genotypes.size();
    assert(nbGenotypes <= 64 && "one bit per genotype");
    Masque femmes = 0, hommes = 0;
    for (std::size_t g = 0; g < nbGenotypes; ++g) {
        femmes |= hypothese_.genotypes[g].chezUneFemme ? Masque(1) << g : 0;
        hommes |= hypothese_.genotypes[g].chezUnHomme ? Masque(1) << g : 0;
    }
    const std::size_t nombre = individus.size();
    // By id, the first of each id.
    std::vector<std::pair<int, std::size_t>> indices;
    for (std::size_t i = 0; i < nombre; ++i)
        indices.emplace_back(individus[i].id, i);
    std::stable_sort(indices.begin(), indices.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto chercher = [&](int id) -> std::optional<std::size_t> {
        const auto it = std::lower_bound(indices.begin(), indices.end(), id, [](const auto& a, int x) { return a.first < x; });
        return it != indices.end() && it->first == id ? std::optional(it->second) : std::nullopt;
    };
    for (std::size_t i = 0; i < nombre; ++i) {
        const Individu& p = individus[i];
        ids_.push_back(p.id);
        femme_.push_back(p.femme ? 1 : 0);
        parLeSexe_.push_back(p.femme ? femmes : hommes);
        connu_.push_back(p.apparence || p.alleles ? 1 : 0);
        Masque connu = 0;
        for (std::size_t g = 0; g < nbGenotypes; ++g) {
            const GenotypeDeLHypothese& genotype = hypothese_.genotypes[g];
            if (p.apparence && genotype.apparence != *p.apparence)
                continue;
            if (p.alleles && enOrdre((*p.alleles)[0], (*p.alleles)[1]) != genotype.alleles)
                continue;
            connu |= Masque(1) << g;
        }
        parCeQuiEstConnu_.push_back(connu & parLeSexe_.back());
    }
    mere_.assign(nombre, -1);
    pere_.assign(nombre, -1);
    for (std::size_t i = 0; i < nombre; ++i) {
        if (!individus[i].mere && !individus[i].pere)
            continue;
        // A parent outside the list is someone unknown, alone in the tree.
        for (const bool mere : {true, false}) {
            const std::optional<int>& id = mere ? individus[i].mere : individus[i].pere;
            const auto trouve = id ? chercher(*id) : std::nullopt;
            const std::size_t parent = trouve ? *trouve : mere_.size();
            if (!trouve) {
                mere_.push_back(-1);
                pere_.push_back(-1);
                femme_.push_back(mere ? 1 : 0);
                parLeSexe_.push_back(mere ? femmes : hommes);
                parCeQuiEstConnu_.push_back(parLeSexe_.back());
                connu_.push_back(0);
            }
            (mere ? mere_ : pere_)[i] = int(parent);
        }
    }

    // The genotype of each pair of alleles (kSansAllele as -1 + 1 = 0), -1 when none.
    int plusGrand = 0;
    for (const GenotypeDeLHypothese& g : hypothese_.genotypes)
        for (int a : g.alleles)
            plusGrand = std::max(plusGrand, a);
    const std::size_t cote = std::size_t(plusGrand) + 2;
    std::vector<int> genotypeDeLaPaire(cote * cote, -1);
    for (std::size_t g = 0; g < nbGenotypes; ++g) {
        const auto [a, b] = hypothese_.genotypes[g].alleles;
        for (const std::size_t k : {std::size_t(a + 1) * cote + std::size_t(b + 1), std::size_t(b + 1) * cote + std::size_t(a + 1)})
            if (genotypeDeLaPaire[k] < 0)
                genotypeDeLaPaire[k] = int(g);
    }
    naissances_.assign(nbGenotypes * nbGenotypes * 2, 0);
    for (std::size_t m = 0; m < nbGenotypes; ++m)
        for (std::size_t p = 0; p < nbGenotypes; ++p)
            for (const bool fille : {true, false}) {
                std::uint64_t& enfants = naissances_[(m * nbGenotypes + p) * 2 + (fille ? 0 : 1)];
                for (int a : hypothese_.genotypes[m].gametes[fille ? 0 : 1])
                    for (int b : hypothese_.genotypes[p].gametes[fille ? 0 : 1])
                        if (const int e = genotypeDeLaPaire[std::size_t(a + 1) * cote + std::size_t(b + 1)]; e >= 0)
                            enfants |= Masque(1) << e;
                enfants &= fille ? femmes : hommes;
                const bool couple = hypothese_.genotypes[m].chezUneFemme && hypothese_.genotypes[p].chezUnHomme;
                if (couple && enfants == 0)
                    toujoursUnEnfant_ = false;
            }
}

std::optional<std::size_t> Raisonnement::indice(int id) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id)
            return i;
    return std::nullopt;
}

Raisonnement::Table Raisonnement::eliminer(const Retenus* retenus, const std::vector<std::size_t>& demandes,
                                           std::vector<Masque>* marges) const {
    const std::size_t n = mere_.size(), nombre = ids_.size(), nbGenotypes = hypothese_.genotypes.size();
    constexpr std::uint32_t kAucun = std::uint32_t(-1);
    Table table;
    if (marges)
        marges->assign(nombre, 0);
    std::vector<char> observe(n, 0);
    if (retenus) {
        for (std::size_t i : *retenus)
            if (i < nombre)
                observe[i] = connu_[i];
    } else {
        std::copy(connu_.begin(), connu_.end(), observe.begin());
    }

    // Only the persons observed or asked about, and their ancestors: anyone else sums to « yes ».
    std::vector<char> actif(n, toujoursUnEnfant_ && !marges ? 0 : 1);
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

    // Each active person is a variable over the genotypes its sex and observations allow. One
    // with a single genotype is a given: it is in no factor's variables, and sums out of nothing.
    std::vector<std::uint32_t> variable(n, kAucun), tailles;
    std::vector<Masque> domaines;
    for (std::size_t i = 0; i < n; ++i) {
        if (!actif[i])
            continue;
        const Masque d = observe[i] ? parCeQuiEstConnu_[i] : parLeSexe_[i];
        if (d == 0)
            return table;
        variable[i] = std::uint32_t(domaines.size());
        domaines.push_back(d);
        tailles.push_back(std::uint32_t(std::popcount(d)));
    }
    const std::size_t nv = domaines.size();

    // One factor per child: the genotypes its parents can give it.
    // A child's factor and, three times over, a message per person: the pass back down included.
    Facteurs facteurs(tailles, 8 * nv + 8, 256 * nv);
    std::vector<std::uint32_t> vivants, portee;
    for (std::size_t i = 0; i < n; ++i) {
        if (!actif[i] || mere_[i] < 0)
            continue;
        const std::uint32_t m = variable[std::size_t(mere_[i])], p = variable[std::size_t(pere_[i])], e = variable[i];
        portee.clear();
        for (std::uint32_t v : {m, p, e})
            if (tailles[v] > 1)
                portee.push_back(v);
        std::uint8_t* valeurs = facteurs.nouveau(portee.data(), portee.size(), std::size_t(tailles[m]) * tailles[p] * tailles[e]);
        const std::size_t sexe = femme_[i] ? 0 : 1;
        bool unPossible = false;
        pourChaqueGenotype(domaines[m], [&](int gm) {
            pourChaqueGenotype(domaines[p], [&](int gp) {
                const Masque enfants = naissances_[(std::size_t(gm) * nbGenotypes + std::size_t(gp)) * 2 + sexe];
                unPossible = unPossible || (enfants & domaines[e]) != 0;
                pourChaqueGenotype(domaines[e], [&](int ge) { *valeurs++ = std::uint8_t((enfants >> ge) & 1u); });
            });
        });
        if (!unPossible)
            return table;
        if (!portee.empty())
            vivants.push_back(facteurs.nombre() - 1);
    }

    std::vector<char> garde(nv, 0);
    for (std::size_t d : demandes)
        garde[variable[d]] = 1;
    // Who shares a factor with whom, as the persons are summed out.
    Ensembles voisins(nv, nv);
    for (std::uint32_t f : vivants)
        for (std::uint32_t a = 0; a < facteurs[f].nbVariables; ++a)
            for (std::uint32_t b = 0; b < facteurs[f].nbVariables; ++b)
                if (a != b)
                    Ensembles::mettre(voisins[facteurs.portee(f)[a]], facteurs.portee(f)[b]);
    // What summing each out would span, kept up to date for the neighbours of each one summed out.
    std::vector<double> couts(nv, 0);
    auto calculer = [&](std::uint32_t v) {
        double cout = tailles[v];
        voisins.pourChaque(voisins[v], [&](std::size_t w) { cout *= tailles[w]; });
        couts[v] = cout;
    };
    std::vector<std::uint32_t> restent;
    for (std::uint32_t v = 0; v < nv; ++v)
        if (tailles[v] > 1 && !garde[v]) {
            restent.push_back(v);
            calculer(v);
        }

    // What the pass back down needs of each elimination: the person summed out, the factors
    // multiplied (the messages of earlier eliminations among them) and the one made.
    struct Etape {
        std::uint32_t variable, entrees, nbEntrees, message;
    };
    std::vector<Etape> etapes;
    std::vector<std::uint32_t> entreesDesEtapes, produitPar(facteurs.nombre(), kAucun);

    // Sum the others out, each time the one whose factors span the fewest combinations.
    std::vector<std::uint32_t> entrees, cible, sommees(1);
    while (!restent.empty()) {
        std::size_t meilleur = 0;
        for (std::size_t k = 1; k < restent.size(); ++k)
            if (couts[restent[k]] < couts[restent[meilleur]])
                meilleur = k;
        const std::uint32_t v = restent[meilleur];
        restent.erase(restent.begin() + std::ptrdiff_t(meilleur));
        entrees.clear();
        std::erase_if(vivants, [&](std::uint32_t f) {
            const bool dedans = facteurs.contient(f, v);
            if (dedans)
                entrees.push_back(f);
            return dedans;
        });
        if (entrees.empty())
            continue; // a domain is never empty: « yes »
        cible.clear();
        voisins.pourChaque(voisins[v], [&](std::size_t w) { cible.push_back(std::uint32_t(w)); });
        sommees[0] = v;
        const std::uint32_t message = facteurs.produit(entrees, cible, sommees);
        if (!facteurs.unPossible(message))
            return table;
        if (!cible.empty())
            vivants.push_back(message);
        produitPar.push_back(std::uint32_t(etapes.size()));
        if (marges) {
            etapes.push_back({v, std::uint32_t(entreesDesEtapes.size()), std::uint32_t(entrees.size()), message});
            entreesDesEtapes.insert(entreesDesEtapes.end(), entrees.begin(), entrees.end());
        }
        for (std::uint32_t w : cible) {
            for (std::size_t m = 0; m < voisins.mots(); ++m)
                voisins[w][m] |= voisins[v][m];
            Ensembles::oter(voisins[w], w);
            Ensembles::oter(voisins[w], v);
        }
        for (std::uint32_t w : cible)
            calculer(w);
    }

    entrees = vivants;
    cible.clear();
    for (std::size_t d : demandes)
        cible.push_back(variable[d]);
    sommees.clear();
    const std::uint32_t final = facteurs.produit(entrees, cible, sommees);
    table.possible = facteurs.unPossible(final);
    if (!table.possible)
        return table;
    for (std::size_t d : demandes)
        table.domaines.push_back(domaines[variable[d]]);
    table.valeurs.assign(facteurs.valeurs(final), facteurs.valeurs(final) + facteurs[final].taille);
    if (!marges)
        return table;

    // Back down: each elimination gets from the one that took its message what all the others
    // allow; then its person's genotypes are those some combination of its factors allows.
    std::vector<Masque> possibles = domaines; // a given, or in no factor: all of its domain
    std::vector<std::uint32_t> venuDEnHaut(etapes.size(), kAucun);
    std::vector<std::uint32_t> autres, separateur;
    for (std::size_t k = etapes.size(); k-- > 0;) {
        const Etape& etape = etapes[k];
        entrees.assign(entreesDesEtapes.begin() + etape.entrees,
                       entreesDesEtapes.begin() + etape.entrees + etape.nbEntrees);
        if (venuDEnHaut[k] != kAucun)
            entrees.push_back(venuDEnHaut[k]);
        separateur.assign(facteurs.portee(etape.message), facteurs.portee(etape.message) + facteurs[etape.message].nbVariables);
        cible.assign(1, etape.variable);
        sommees = separateur;
        const std::uint32_t marge = facteurs.produit(entrees, cible, sommees);
        const std::uint8_t* valeurs = facteurs.valeurs(marge);
        Masque possible = 0;
        std::size_t t = 0;
        pourChaqueGenotype(domaines[etape.variable], [&](int g) { possible |= valeurs[t++] ? Masque(1) << g : 0; });
        possibles[etape.variable] = possible;
        for (std::size_t e = 0; e < etape.nbEntrees; ++e) {
            const std::uint32_t f = entreesDesEtapes[etape.entrees + e];
            if (produitPar[f] == kAucun)
                continue;
            autres = entrees;
            autres.erase(autres.begin() + std::ptrdiff_t(e));
            cible.assign(facteurs.portee(f), facteurs.portee(f) + facteurs[f].nbVariables);
            sommees.clear();
            for (std::uint32_t w : separateur)
                if (std::find(cible.begin(), cible.end(), w) == cible.end())
                    sommees.push_back(w);
            if (std::find(cible.begin(), cible.end(), etape.variable) == cible.end())
                sommees.push_back(etape.variable);
            venuDEnHaut[produitPar[f]] = facteurs.produit(autres, cible, sommees);
        }
    }
    for (std::size_t i = 0; i < nombre; ++i)
        (*marges)[i] = possibles[variable[i]];
    return table;
}

bool Raisonnement::possible(const Retenus* retenus) const { return eliminer(retenus, {}).possible; }

std::vector<int> Raisonnement::genotypesPossibles(std::size_t i, const Retenus* retenus) const {
    const Table t = eliminer(retenus, {i});
    std::vector<int> possibles;
    if (t.possible) {
        std::size_t k = 0;
        pourChaqueGenotype(t.domaines[0], [&](int g) {
            if (t.valeurs[k++])
                possibles.push_back(g);
        });
    }
    return possibles;
}

std::vector<std::vector<int>> Raisonnement::genotypesPossibles() const {
    std::vector<Masque> marges;
    eliminer(nullptr, {}, &marges);
    std::vector<std::vector<int>> possibles(marges.size());
    for (std::size_t i = 0; i < marges.size(); ++i)
        pourChaqueGenotype(marges[i], [&](int g) { possibles[i].push_back(g); });
    return possibles;
}

std::vector<std::array<int, 2>> Raisonnement::couplesPossibles(std::size_t mere, std::size_t pere,
                                                               const Retenus* retenus) const {
    const Table t = eliminer(retenus, {mere, pere});
    std::vector<std::array<int, 2>> couples;
    if (!t.possible)
        return couples;
    std::size_t k = 0;
    pourChaqueGenotype(t.domaines[0], [&](int gm) {
        pourChaqueGenotype(t.domaines[1], [&](int gp) {
            if (t.valeurs[k++])
                couples.push_back({gm, gp});
        });
    });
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

namespace {

// The search for a smallest proof among sets of one size, in the order of the candidates. A set
// that proves nothing, grown with every candidate it can take and still prove nothing, leaves
// out some candidates one of which is in every proof: the sets holding none of them are skipped
// unasked, and so is a start of a set that can no longer take one.
class RechercheDePreuve {
public:
    RechercheDePreuve(const Retenus& candidats, const std::function<bool(const Retenus&)>& prouve, std::size_t essaisMax)
        : candidats_(candidats), prouve_(prouve), essaisMax_(essaisMax), mots_((candidats.size() + 63) / 64),
          masque_(mots_, 0), dedans_(candidats.size(), 0) {}

    bool prouvent(const std::vector<std::size_t>& places) {
        essai_.clear();
        for (std::size_t k : places)
            essai_.push_back(candidats_[k]);
        return prouve_(essai_);
    }
    Retenus enCandidats(const std::vector<std::size_t>& places) const {
        Retenus r;
        for (std::size_t k : places)
            r.push_back(candidats_[k]);
        return r;
    }

    enum class Issue { Trouvee, Aucune, Epuisee };
    // The first set of `taille` candidates that proves, in choix().
    Issue chercher(std::size_t taille) {
        choix_.clear();
        const bool fin = descendre(0, taille);
        return !fin ? Issue::Aucune : epuisee_ ? Issue::Epuisee : Issue::Trouvee;
    }
    const std::vector<std::size_t>& choix() const { return choix_; }

private:
    // True when the search ends: a proof found, or the budget spent.
    bool descendre(std::size_t debut, std::size_t reste) {
        if (++noeuds_ > kNoeudsParEssai * essaisMax_)
            return epuisee_ = true;
        for (std::size_t e = 0; e < plusGrands_.size(); ++e) {
            std::uint64_t commun = 0;
            for (std::size_t m = 0; m < mots_; ++m)
                commun |= horsDesEchecs_[e * mots_ + m] & masque_[m];
            if (!commun && (reste == 0 || plusGrands_[e] < debut))
                return false;
        }
        if (reste == 0) {
            if (++essais_ > essaisMax_)
                return epuisee_ = true;
            if (prouvent(choix_))
                return true;
            apprendre();
            return false;
        }
        for (std::size_t k = debut; k + reste <= candidats_.size(); ++k) {
            choix_.push_back(k);
            masque_[k / 64] |= std::uint64_t(1) << (k % 64);
            if (descendre(k + 1, reste - 1))
                return true;
            masque_[k / 64] &= ~(std::uint64_t(1) << (k % 64));
            choix_.pop_back();
        }
        return false;
    }

    // choix() proves nothing: it grows, and the candidates it cannot take are kept.
    void apprendre() {
        std::vector<std::size_t> places = choix_;
        std::fill(dedans_.begin(), dedans_.end(), 0);
        for (std::size_t k : places)
            dedans_[k] = 1;
        for (std::size_t k = 0; k < candidats_.size() && essais_ < essaisMax_; ++k) {
            if (dedans_[k])
                continue;
            places.push_back(k);
            ++essais_;
            if (prouvent(places))
                places.pop_back();
            else
                dedans_[k] = 1;
        }
        horsDesEchecs_.resize(horsDesEchecs_.size() + mots_, 0);
        std::size_t plusGrand = 0;
        for (std::size_t k = 0; k < candidats_.size(); ++k)
            if (!dedans_[k]) {
                horsDesEchecs_[horsDesEchecs_.size() - mots_ + k / 64] |= std::uint64_t(1) << (k % 64);
                plusGrand = k;
            }
        plusGrands_.push_back(plusGrand);
    }

    // Sets looked at, asked or skipped, per question allowed.
    static constexpr std::size_t kNoeudsParEssai = 200;

    const Retenus& candidats_;
    const std::function<bool(const Retenus&)>& prouve_;
    const std::size_t essaisMax_;
    const std::size_t mots_;
    std::size_t essais_ = 0, noeuds_ = 0;
    bool epuisee_ = false;
    std::vector<std::size_t> choix_;
    std::vector<std::uint64_t> masque_;          // choix_, one bit each
    std::vector<std::uint64_t> horsDesEchecs_;   // per failure, the candidates it could not take
    std::vector<std::size_t> plusGrands_;        // the last of them
    std::vector<char> dedans_;
    Retenus essai_;
};

} // namespace

std::optional<Retenus> plusPetitePreuve(const Retenus& candidats, const std::function<bool(const Retenus&)>& prouve,
                                        std::size_t essaisMax) {
    if (!prouve(candidats))
        return std::nullopt;
    RechercheDePreuve recherche(candidats, prouve, essaisMax);
    // A first proof: the shortest run of the likeliest candidates (halving, as proofs only grow
    // with candidates), then each dropped that is not needed.
    std::size_t bas = 0, haut = candidats.size();
    std::vector<std::size_t> places;
    while (bas < haut) {
        const std::size_t milieu = (bas + haut) / 2;
        places.resize(milieu);
        for (std::size_t k = 0; k < milieu; ++k)
            places[k] = k;
        if (recherche.prouvent(places))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    std::vector<std::size_t> meilleure(haut);
    for (std::size_t k = 0; k < haut; ++k)
        meilleure[k] = k;
    for (std::size_t k = meilleure.size(); k-- > 0;) {
        places.clear();
        for (std::size_t j = 0; j < meilleure.size(); ++j)
            if (j != k)
                places.push_back(meilleure[j]);
        if (recherche.prouvent(places))
            meilleure = places;
    }
    // Every smaller set, by increasing size, while the budget lasts.
    for (std::size_t taille = 0; taille < meilleure.size(); ++taille)
        switch (recherche.chercher(taille)) {
        case RechercheDePreuve::Issue::Trouvee: return recherche.enCandidats(recherche.choix());
        case RechercheDePreuve::Issue::Epuisee: return recherche.enCandidats(meilleure);
        case RechercheDePreuve::Issue::Aucune: break;
        }
    return recherche.enCandidats(meilleure);
}

} // namespace brassolie
