/*
 * Builds one Raisonnement per mode from a disease tree and reads off what each one proves.
 * individusDuMode fixes what is known of each person. deduire keeps each mode's possible genotypes
 * or, for an excluded mode, a smallest proof that preuveContre finds among candidates ordered by
 * candidats. risqueDuCouple and chancesDesGenotypes take a DeductionDeMaladie built by deduire.
 * Through pourChaqueCas they go over every genotype choice the looks leave open for founders, and
 * they keep an answer only when every case gives the same one. The genotype lists are indexed by
 * tree order and by the Mode's value, so the deduction must come from the same tree that is passed
 * beside it.
 */
#include "deductiondemaladie.h"

#include "vraisemblance.h"

#include <algorithm>
#include <functional>

namespace brassolie {

namespace {

// Counts the two slots that hold kAlleleMalade, so the result is 0, 1 or 2.
int nbMalades(const GenotypeDeLHypothese& g) {
    return (g.alleles[0] == kAlleleMalade) + (g.alleles[1] == kAlleleMalade);
}

// Takes the indices by value, so sorting does not reorder the caller's proof. Sorting the indices
// puts the ids in tree order, as EtatDuMode::preuve expects.
std::vector<int> idsDe(const ArbreDeMaladie& arbre, Retenus indices) {
    std::sort(indices.begin(), indices.end());
    std::vector<int> ids;
    for (std::size_t i : indices)
        ids.push_back(arbre.personnes[i].id);
    return ids;
}

// The candidates of a proof, the likeliest first: a child and its parents who alone prove it
// (the textbook's pattern), then the affected and their parents, then the others.
Retenus candidats(const ArbreDeMaladie& arbre, const std::function<bool(const Retenus&)>& prouve) {
    const std::size_t n = arbre.personnes.size();
    Retenus ordre;
    std::vector<char> pris(n, 0);
    const auto prendre = [&](std::optional<std::size_t> i) {
        if (i && !pris[*i]) {
            pris[*i] = 1;
            ordre.push_back(*i);
        }
    };
    // Stops at the first person whose trio alone proves the exclusion, so at most one trio goes
    // first. It relies on p.mere implying p.pere, since the tree keeps both parents or none.
    for (std::size_t i = 0; i < n && ordre.empty(); ++i) {
        const PersonneMalade& p = arbre.personnes[i];
        if (p.mere) {
            const Retenus trio{i, *arbre.indice(*p.mere), *arbre.indice(*p.pere)};
            if (prouve(trio))
                for (std::size_t k : trio)
                    prendre(k);
        }
    }
    // Known carriers count like the affected here, because what is known of them can exclude a
    // mode.
    for (std::size_t i = 0; i < n; ++i) {
        const PersonneMalade& p = arbre.personnes[i];
        if (!p.atteint && !p.porteurConnu)
            continue;
        prendre(i);
        if (p.mere) {
            prendre(arbre.indice(*p.mere));
            prendre(arbre.indice(*p.pere));
        }
    }
    // Adds everyone not yet taken, so the order holds each index exactly once and the search can
    // use the whole tree.
    for (std::size_t i = 0; i < n; ++i)
        prendre(i);
    return ordre;
}

std::optional<std::vector<int>> preuveContre(const ArbreDeMaladie& arbre, const std::vector<Raisonnement>& exclues) {
    // A set proves when every given reasoning, kept to those persons only, is impossible. With
    // several reasonings, all of their modes must be excluded at once.
    const std::function<bool(const Retenus&)> prouve = [&](const Retenus& s) {
        return std::none_of(exclues.begin(), exclues.end(), [&](const Raisonnement& r) { return r.possible(&s); });
    };
    // From the looks first: a known carrier is named only when they do not suffice.
    Retenus parLesApparences;
    for (std::size_t i : candidats(arbre, prouve))
        if (!arbre.personnes[i].porteurConnu)
            parLesApparences.push_back(i);
    // plusPetitePreuve gets the candidates in the order built above. It is run again with the
    // known carriers only when no proof exists without them.
    auto preuve = plusPetitePreuve(parLesApparences, prouve);
    if (!preuve)
        preuve = plusPetitePreuve(candidats(arbre, prouve), prouve);
    if (!preuve)
        return std::nullopt;
    return idsDe(arbre, *preuve);
}

// Every case the looks leave open under mode m: each founder of unknown genotype given one of
// those it may carry. For each, the weights of persons a and b's pairs (never empty). False when
// there are too many cases.
bool pourChaqueCas(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, Mode m, std::size_t a, std::size_t b,
                   const std::function<void(const std::vector<PoidsDeLaPaire>&)>& f) {
    const Hypothese h = hypotheseDuMode(m);
    const std::size_t n = arbre.personnes.size();
    std::vector<PersonneDuCalcul> personnes(n);
    std::vector<std::size_t> ouverts;
    std::size_t cas = 1;
    // Each person's possible genotypes under m become a bit mask. Only founders (no parents) with
    // more than one possibility are opened; everyone else keeps a full mask.
    for (std::size_t i = 0; i < n; ++i) {
        const PersonneMalade& p = arbre.personnes[i];
        for (int g : d.genotypes[i][std::size_t(m)])
            personnes[i].genotypes |= std::uint64_t(1) << g;
        personnes[i].femme = p.femme;
        if (p.mere) {
            personnes[i].mere = int(*arbre.indice(*p.mere));
            personnes[i].pere = int(*arbre.indice(*p.pere));
        } else if (d.genotypes[i][std::size_t(m)].size() > 1) {
            ouverts.push_back(i);
            // cas is the product of the open founders' counts, checked after each multiplication.
            // For example, six founders with three genotypes each give exactly 729 and are still
            // enumerated, while a seventh with two is refused.
            cas *= d.genotypes[i][std::size_t(m)].size();
            if (cas > kCasMax)
                return false;
        }
    }
    std::vector<std::size_t> choix(ouverts.size(), 0);
    // Works like an odometer over the open founders. Each pass pins every open founder to one
    // genotype, weighs a and b's pairs, then advances the last digit and carries to the left. For
    // example, counts 2 and 3 give (0,0), (0,1), (0,2), (1,0) … (1,2).
    for (;;) {
        for (std::size_t k = 0; k < ouverts.size(); ++k)
            personnes[ouverts[k]].genotypes = std::uint64_t(1) << d.genotypes[ouverts[k]][std::size_t(m)][choix[k]];
        const auto poids = poidsDesPaires(h, personnes, a, b);
        // A case whose weights are empty is skipped and never reaches f.
        if (!poids.empty())
            f(poids);
        // With no open founder, k starts at 0, the while test fails and k wraps to size_t(-1), so
        // exactly one case runs. Otherwise k wraps only after every digit has rolled back to 0.
        std::size_t k = ouverts.size();
        while (k-- > 0) {
            if (++choix[k] < d.genotypes[ouverts[k]][std::size_t(m)].size())
                break;
            choix[k] = 0;
        }
        if (k == std::size_t(-1))
            return true;
    }
}

} // namespace

std::vector<Individu> individusDuMode(const ArbreDeMaladie& arbre, Mode m) {
    const Hypothese h = hypotheseDuMode(m);
    std::vector<Individu> individus;
    for (const PersonneMalade& p : arbre.personnes) {
        Individu i;
        i.id = p.id;
        i.femme = p.femme;
        i.mere = p.mere;
        i.pere = p.pere;
        i.apparence = p.atteint ? kAtteint : kSain;
        // Checked before conjoint, so a known carrier who married in keeps the carrier's alleles.
        // A man under the X or Y modes gets kSansAllele beside the disease allele.
        if (p.porteurConnu) {
            // One allele of the disease: a woman's other allele, or an autosomal one, is normal.
            i.alleles = p.femme ? std::array{kAlleleNormal, kAlleleMalade}
                                : surUnAutosome(m) ? std::array{kAlleleNormal, kAlleleMalade}
                                                   : std::array{kSansAllele, kAlleleMalade};
        } else if (p.conjoint) {
            // A conjoint gets the genotype of the right sex and look with the fewest disease
            // alleles, the first one in h.genotypes on a tie. When none fits, alleles stay unset.
            const GenotypeDeLHypothese* moins = nullptr;
            for (const GenotypeDeLHypothese& g : h.genotypes)
                if ((p.femme ? g.chezUneFemme : g.chezUnHomme) && g.apparence == *i.apparence &&
                    (!moins || nbMalades(g) < nbMalades(*moins)))
                    moins = &g;
            if (moins)
                i.alleles = moins->alleles;
        }
        individus.push_back(i);
    }
    return individus;
}

// Gives the modes in Mode order, because deduire stores each mode at its own index.
std::vector<Mode> DeductionDeMaladie::restants() const {
    std::vector<Mode> r;
    for (const EtatDuMode& e : modes)
        if (e.possible)
            r.push_back(e.mode);
    return r;
}

DeductionDeMaladie deduire(const ArbreDeMaladie& arbre, bool preuves) {
    DeductionDeMaladie d;
    d.genotypes.resize(arbre.personnes.size());
    for (Mode m : kModes) {
        EtatDuMode& e = d.modes[std::size_t(m)];
        e.mode = m;
        const Raisonnement r(individusDuMode(arbre, m), hypotheseDuMode(m));
        const auto possibles = r.genotypesPossibles();
        // A mode holds when the reasoning returns a list whose first person has at least one
        // genotype. Each person's list is then copied in tree order.
        e.possible = !possibles.empty() && !possibles[0].empty();
        if (e.possible) {
            for (std::size_t i = 0; i < arbre.personnes.size(); ++i)
                d.genotypes[i][std::size_t(m)] = possibles[i];
        } else if (const auto preuve = preuves ? preuveContre(arbre, {r}) : std::nullopt) {
            e.preuve = *preuve;
        }
    }
    return d;
}

std::optional<std::vector<int>> preuveDExclusion(const ArbreDeMaladie& arbre, const std::vector<Mode>& modes) {
    std::vector<Raisonnement> exclues;
    for (Mode m : modes)
        exclues.emplace_back(individusDuMode(arbre, m), hypotheseDuMode(m));
    return preuveContre(arbre, exclues);
}

// An unknown id gives no writing. A genotype written the same way under two remaining modes
// appears once, at its first mode.
std::vector<Ecrit> genotypesEcrits(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int id) {
    std::vector<Ecrit> ecrits;
    const auto i = arbre.indice(id);
    if (!i)
        return ecrits;
    for (Mode m : d.restants())
        for (int g : d.genotypes[*i][std::size_t(m)]) {
            Ecrit e = ecritDuGenotype(maladie(arbre.maladie), m, g);
            if (std::none_of(ecrits.begin(), ecrits.end(), [&](const Ecrit& x) { return x.texte == e.texte; }))
                ecrits.push_back(std::move(e));
        }
    return ecrits;
}

RisqueDuCouple risqueDuCouple(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, std::size_t couple) {
    RisqueDuCouple r;
    // at() throws for a couple index out of range. The dereferences expect both ids to be in the
    // tree.
    const std::size_t mere = *arbre.indice(arbre.couples.at(couple).mere);
    const std::size_t pere = *arbre.indice(arbre.couples.at(couple).pere);
    // premier is shared across modes: the first case of the first mode that yields one becomes the
    // reference that every later case, of any mode, is compared with.
    bool premier = true, unRisque = true, unePaire = true;
    for (Mode m : d.restants()) {
        const Hypothese h = hypotheseDuMode(m);
        // The share of affected children each pair gives, in eighths (two sexes, up to four pairs of gametes).
        const auto part = [&](int gm, int gp) {
            Fraction total;
            for (const bool fille : {true, false}) {
                const auto& a = h.genotypes[std::size_t(gm)].gametes[fille ? 0 : 1];
                const auto& b = h.genotypes[std::size_t(gp)].gametes[fille ? 0 : 1];
                std::int64_t atteints = 0;
                for (int x : a)
                    for (int y : b)
                        atteints += h.genotypes[std::size_t(*h.genotype(x, y))].apparence == kAtteint;
                // Each sex weighs one half: the affected gamete pairs are divided by 2·|a|·|b|.
                // For example, under AR with both parents heterozygous, 1 of 4 pairs per sex gives
                // 1/8 + 1/8 = 1/4.
                total = total + Fraction(atteints, 2 * std::int64_t(a.size() * b.size()));
            }
            return total;
        };
        const bool fini = pourChaqueCas(arbre, d, m, mere, pere, [&](const std::vector<PoidsDeLaPaire>& poids) {
            Poids total = 0, atteints = 0;
            std::vector<RisqueDuCouple::Paire> paires;
            for (const PoidsDeLaPaire& p : poids) {
                const Fraction f = part(p.premier, p.second);
                total += p.poids * 8;
                // Converts the part to eighths, which needs its denominator to divide 8. Weights
                // are scaled by 8 too, so the risk is Σ poids·eighths over 8·Σ poids.
                atteints += p.poids * Poids(std::uint64_t(f.numerateur() * (8 / f.denominateur())));
            }
            const auto risque = fractionDe(atteints, total);
            for (const PoidsDeLaPaire& p : poids) {
                // total/8 is the plain sum of weights, so each chance is that pair's share of the
                // case.
                const auto chance = fractionDe(p.poids, total / 8);
                if (!chance)
                    unePaire = false;
                else
                    paires.push_back({p.premier, p.second, *chance, part(p.premier, p.second)});
            }
            // A risk that fractionDe does not give marks the whole result as not worked out.
            if (!risque) {
                r.calcule = false;
                return;
            }
            if (premier) {
                r.risque = risque;
                r.mode = m;
                r.paires = paires;
                premier = false;
                return;
            }
            // The risk survives only if it is equal in every case of every mode. The pairs also
            // need the same mode, so when two modes each yield cases the pairs are dropped.
            unRisque = unRisque && r.risque == risque;
            unePaire = unePaire && r.mode == m && paires.size() == r.paires.size() &&
                       std::equal(paires.begin(), paires.end(), r.paires.begin(), [](const auto& x, const auto& y) {
                           return x.mere == y.mere && x.pere == y.pere && x.chance == y.chance;
                       });
        });
        if (!fini)
            r.calcule = false;
    }
    if (!r.calcule || !unRisque)
        r.risque.reset();
    if (!r.risque || !unePaire) {
        r.mode.reset();
        r.paires.clear();
    }
    return r;
}

std::optional<std::vector<std::pair<int, Fraction>>> chancesDesGenotypes(const ArbreDeMaladie& arbre,
                                                                           const DeductionDeMaladie& d, std::size_t i) {
    const auto restants = d.restants();
    if (restants.size() != 1)
        return std::nullopt;
    std::optional<std::vector<std::pair<int, Fraction>>> chances;
    bool unSeul = true;
    // Passing i as both a and b asks for i's own genotypes. Each case's weights are normalised,
    // and every case must give the same list in the same order.
    const bool fini = pourChaqueCas(arbre, d, restants[0], i, i, [&](const std::vector<PoidsDeLaPaire>& poids) {
        Poids total = 0;
        for (const PoidsDeLaPaire& p : poids)
            total += p.poids;
        std::vector<std::pair<int, Fraction>> c;
        for (const PoidsDeLaPaire& p : poids) {
            const auto f = fractionDe(p.poids, total);
            if (!f) {
                unSeul = false;
                return;
            }
            c.emplace_back(p.premier, *f);
        }
        if (!chances)
            chances = c;
        else if (*chances != c)
            unSeul = false;
    });
    if (!fini || !unSeul)
        return std::nullopt;
    return chances;
}

} // namespace brassolie
