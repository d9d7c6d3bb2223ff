/*
 * Weighs, for two persons of a family, each pair of their genotypes, given the genotypes each
 * person is still allowed. It does this by variable elimination. Each child adds a table of its
 * chance of each genotype given its parents'. Every other varying person is then summed out,
 * cheapest first, by Calcul::produit, and the last table over the two persons is read out. The
 * weights are whole numbers in quarters per child, proportional rather than normalized. fractionDe
 * turns a numerator and denominator of such weights into a reduced Fraction.
 */
#include "vraisemblance.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace brassolie {

namespace {

// A table of weights over some persons' genotypes (their places in their domains), the last
// person varying fastest.
struct Facteur {
    // Kept sorted. The binary_search during elimination and the step tables in produit both rely
    // on this order.
    std::vector<std::size_t> portee;
    // One weight per combination of the persons in portee, so its size is the product of their
    // domain sizes.
    std::vector<Poids> valeurs;
};

struct Calcul {
    std::vector<std::vector<int>> domaines; // per person, its genotypes

    std::size_t taille(std::size_t v) const { return domaines[v].size(); }

    // The product of `entrees`, with person `sommee` summed out (none: nobody).
    Facteur produit(const std::vector<const Facteur*>& entrees, std::optional<std::size_t> sommee) const {
        // The output keeps every person of the inputs except the summed one. Because toutes is
        // sorted, the output's portee is sorted too.
        std::vector<std::size_t> toutes;
        for (const Facteur* f : entrees)
            toutes.insert(toutes.end(), f->portee.begin(), f->portee.end());
        std::sort(toutes.begin(), toutes.end());
        toutes.erase(std::unique(toutes.begin(), toutes.end()), toutes.end());
        Facteur sortie;
        for (std::size_t v : toutes)
            if (v != sommee)
                sortie.portee.push_back(v);
        std::size_t tailleSortie = 1;
        for (std::size_t v : sortie.portee)
            tailleSortie *= taille(v);
        sortie.valeurs.assign(tailleSortie, 0);

        // Each table's step, and the output's, per person of `toutes`.
        const std::size_t n = toutes.size(), nf = entrees.size();
        // pas[f*n + k] is how far table f's index moves when person k of toutes advances by one. A
        // person outside a table keeps step 0 there. The summed person has step 0 in the output
        // row, so all of its genotypes add into the same output cell.
        std::vector<std::size_t> pas((nf + 1) * n, 0);
        // Steps are filled from the last person backward: the last has step 1, the one before
        // steps by the last's domain size, and so on. For example, portee (2, 5) with sizes 3 and
        // 2 gives steps 2 and 1.
        const auto remplir = [&](const std::vector<std::size_t>& portee, std::size_t ligne) {
            std::size_t p = 1;
            for (std::size_t j = portee.size(); j-- > 0;) {
                const std::size_t k = std::size_t(std::lower_bound(toutes.begin(), toutes.end(), portee[j]) - toutes.begin());
                pas[ligne * n + k] = p;
                p *= taille(portee[j]);
            }
        };
        for (std::size_t f = 0; f < nf; ++f)
            remplir(entrees[f]->portee, f);
        remplir(sortie.portee, nf);

        // chiffres is an odometer over toutes, with the last person fastest. indices holds each
        // table's place and the output's, moved by steps instead of being recomputed.
        std::vector<std::size_t> chiffres(n, 0), indices(nf + 1, 0);
        for (;;) {
            Poids w = 1;
            for (std::size_t f = 0; f < nf && w; ++f)
                w *= entrees[f]->valeurs[indices[f]];
            sortie.valeurs[indices[nf]] += w;
            std::size_t k = n;
            while (k-- > 0) {
                const std::size_t d = taille(toutes[k]);
                if (++chiffres[k] < d) {
                    for (std::size_t f = 0; f <= nf; ++f)
                        indices[f] += pas[f * n + k];
                    break;
                }
                // A digit that wraps goes back to 0, undoing its d − 1 steps, and carries into the
                // person before it.
                chiffres[k] = 0;
                for (std::size_t f = 0; f <= nf; ++f)
                    indices[f] -= (d - 1) * pas[f * n + k];
            }
            // Once every digit has wrapped, every combination has been visited. With no person at
            // all, one pass multiplies the constant tables into the single output cell.
            if (k == std::size_t(-1))
                break;
        }
        return sortie;
    }
};

} // namespace

std::vector<PoidsDeLaPaire> poidsDesPaires(const Hypothese& h, const std::vector<PersonneDuCalcul>& personnes,
                                           std::size_t a, std::size_t b) {
    const std::size_t n = personnes.size();
    Calcul calcul;
    calcul.domaines.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::uint64_t m = personnes[i].genotypes; m; m &= m - 1)
            calcul.domaines[i].push_back(std::countr_zero(m));
        // A person with no allowed genotype makes the tree impossible, so no pair is returned.
        if (calcul.domaines[i].empty())
            return {};
    }
    // Who varies: a person with one genotype is in no table.
    const auto varie = [&](std::size_t v) { return calcul.taille(v) > 1; };

    // One table per child: its chance of each genotype from its parents', in quarters (two
    // gametes each, each of one or two alleles: 1, 2 or 4 ways).
    std::vector<Facteur> facteurs;
    for (std::size_t i = 0; i < n; ++i) {
        const PersonneDuCalcul& p = personnes[i];
        // Persons without a mother get no table. p.pere is read whenever p.mere is set.
        if (p.mere < 0)
            continue;
        const std::size_t m = std::size_t(p.mere), pe = std::size_t(p.pere);
        Facteur f;
        // Persons with a single genotype stay out of portee and are read at that genotype. A table
        // whose three persons are all fixed is a single constant, possibly 0.
        for (std::size_t v : {m, pe, i})
            if (varie(v))
                f.portee.push_back(v);
        std::sort(f.portee.begin(), f.portee.end());
        f.portee.erase(std::unique(f.portee.begin(), f.portee.end()), f.portee.end());
        std::size_t taille = 1;
        for (std::size_t v : f.portee)
            taille *= calcul.taille(v);
        f.valeurs.assign(taille, 0);
        // Over the combinations of the table's persons.
        std::vector<std::size_t> place(f.portee.size(), 0);
        for (std::size_t o = 0; o < taille; ++o) {
            std::size_t reste = o;
            for (std::size_t j = f.portee.size(); j-- > 0;) {
                place[j] = reste % calcul.taille(f.portee[j]);
                reste /= calcul.taille(f.portee[j]);
            }
            const auto genotypeDe = [&](std::size_t v) {
                const auto it = std::find(f.portee.begin(), f.portee.end(), v);
                return it == f.portee.end() ? calcul.domaines[v][0]
                                            : calcul.domaines[v][place[std::size_t(it - f.portee.begin())]];
            };
            const int gm = genotypeDe(m), gp = genotypeDe(pe), ge = genotypeDe(i);
            const std::size_t s = p.femme ? 0 : 1;
            const auto& deLaMere = h.genotypes[std::size_t(gm)].gametes[s];
            const auto& duPere = h.genotypes[std::size_t(gp)].gametes[s];
            Poids cas = 0;
            for (int x : deLaMere)
                for (int y : duPere)
                    if (h.genotype(x, y) == ge)
                        ++cas;
            // Each gamete pair is worth 4 / (number of pairs) quarters. For example, two
            // heterozygous parents give 2×2 pairs worth 1 each; a heterozygous child matches 2 of
            // them, which is 2 quarters, or 1/2.
            f.valeurs[o] = cas * Poids(4 / (deLaMere.size() * duPere.size()));
        }
        facteurs.push_back(std::move(f));
    }

    // Sum the others out, each time the one whose tables span the fewest combinations.
    std::vector<char> vivant(facteurs.size(), 1);
    std::vector<std::size_t> restent;
    // Every varying person except a and b is summed out, so a and b remain in the last table.
    for (std::size_t v = 0; v < n; ++v)
        if (varie(v) && v != a && v != b)
            restent.push_back(v);
    std::vector<const Facteur*> entrees;
    std::vector<std::size_t> voisins;
    while (!restent.empty()) {
        // The cost of summing out a person is the number of combinations over all persons sharing
        // a live table with it. The cheapest person goes first, and ties keep the earliest.
        std::size_t meilleur = 0, meilleurCout = 0;
        for (std::size_t k = 0; k < restent.size(); ++k) {
            voisins.clear();
            for (std::size_t f = 0; f < facteurs.size(); ++f)
                if (vivant[f] && std::binary_search(facteurs[f].portee.begin(), facteurs[f].portee.end(), restent[k]))
                    voisins.insert(voisins.end(), facteurs[f].portee.begin(), facteurs[f].portee.end());
            std::sort(voisins.begin(), voisins.end());
            voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
            std::size_t cout = 1;
            for (std::size_t w : voisins)
                cout *= calcul.taille(w);
            if (k == 0 || cout < meilleurCout) {
                meilleur = k;
                meilleurCout = cout;
            }
        }
        const std::size_t v = restent[meilleur];
        restent.erase(restent.begin() + std::ptrdiff_t(meilleur));
        entrees.clear();
        // The tables holding v are retired and replaced by one message over their other persons.
        // Later rounds treat that message as a live table.
        for (std::size_t f = 0; f < facteurs.size(); ++f)
            if (vivant[f] && std::binary_search(facteurs[f].portee.begin(), facteurs[f].portee.end(), v)) {
                entrees.push_back(&facteurs[f]);
                vivant[f] = 0;
            }
        if (entrees.empty())
            continue; // in no table: its genotypes sum to a common factor
        Facteur message = calcul.produit(entrees, v);
        facteurs.push_back(std::move(message));
        vivant.push_back(1);
    }
    entrees.clear();
    for (std::size_t f = 0; f < facteurs.size(); ++f)
        if (vivant[f])
            entrees.push_back(&facteurs[f]);
    // This is the product of the remaining tables with no one summed, so its portee holds at most
    // a and b, and only those of them that vary.
    const Facteur final = calcul.produit(entrees, std::nullopt);

    std::vector<PoidsDeLaPaire> paires;
    const auto placeDans = [&](std::size_t v) -> std::optional<std::size_t> {
        const auto it = std::find(final.portee.begin(), final.portee.end(), v);
        return it == final.portee.end() ? std::nullopt : std::optional(std::size_t(it - final.portee.begin()));
    };
    const auto pa = placeDans(a), pb = placeDans(b);
    // When a and b are the same person, only equal places are kept. Pairs of weight 0 are dropped.
    // A person who does not vary has one genotype, at place 0.
    for (std::size_t ia = 0; ia < calcul.taille(a); ++ia)
        for (std::size_t ib = 0; ib < calcul.taille(b); ++ib) {
            if (a == b && ia != ib)
                continue;
            std::size_t o = 0;
            for (std::size_t j = 0; j < final.portee.size(); ++j)
                o = o * calcul.taille(final.portee[j]) + (pa == j ? ia : pb == j ? ib : 0);
            if (final.valeurs[o])
                paires.push_back({calcul.domaines[a][ia], calcul.domaines[b][ib], final.valeurs[o]});
        }
    return paires;
}

std::optional<Fraction> fractionDe(Poids n, Poids d) {
    // Euclid's algorithm leaves x = gcd(n, d). For example, n = 6 and d = 8 give 2, and the result
    // is 3/4.
    Poids x = n, y = d;
    while (y) {
        const Poids r = x % y;
        x = y;
        y = r;
    }
    // A zero denominator gives none. With n = 0 and d > 0 the gcd is d, so the reduction below
    // yields 0/1.
    if (x == 0 || d == 0)
        return d == 0 ? std::nullopt : std::optional(Fraction(0, 1));
    n /= x;
    d /= x;
    // Reduced parts above INT64_MAX do not fit Fraction's 64-bit parts and give none.
    constexpr Poids kMax = Poids(std::uint64_t(INT64_MAX));
    if (n > kMax || d > kMax)
        return std::nullopt;
    return Fraction(std::int64_t(n), std::int64_t(d));
}

} // namespace brassolie
