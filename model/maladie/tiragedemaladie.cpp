/*
 * Draws random disease trees from a seed and keeps the first one that proves its level. Tirage
 * holds the generator, the disease's mode and that mode's hypothesis. Its arbre() places the
 * founders chosen by fondateurs(), then goes generation by generation: each couple gets children
 * whose genotypes come from one gamete of each parent, and some of those children marry conjoint()
 * spouses. arbreAuHasard then filters each draw by size and by deduction, and at niveau 3 it picks
 * the couple « ? ». Every random choice goes through auHasard, so a seed fixes the tree.
 */
#include "tiragedemaladie.h"

#include <algorithm>

namespace brassolie {

std::uint32_t auHasard(std::mt19937& hasard, std::uint32_t n) {
    // The outputs below 2^32 mod n are dropped, so that every remainder is equally likely.
    const std::uint32_t rejet = std::uint32_t(0u - n) % n;
    for (;;) {
        const std::uint32_t r = std::uint32_t(hasard());
        if (r >= rejet)
            return r % n;
    }
}

bool prouveLeNiveau(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int niveau) {
    const auto restants = d.restants();
    if (restants.empty() || std::find(restants.begin(), restants.end(), Mode::LieY) != restants.end())
        return false;
    // Niveau 1 only needs the modes left to agree on dominance, so an autosomal and an X-linked
    // recessive mode left together still pass.
    if (niveau == 1)
        return std::all_of(restants.begin(), restants.end(), estDominant) ||
               std::all_of(restants.begin(), restants.end(), estRecessif);
    // Niveau 2 and above need exactly one mode. Niveau 3 also needs coupleEnQuestion, which
    // arbreAuHasard sets only after the niveau 2 check has passed.
    if (restants.size() != 1)
        return false;
    if (niveau == 2)
        return true;
    return arbre.coupleEnQuestion && risqueDuCouple(arbre, d, *arbre.coupleEnQuestion).risque.has_value();
}

namespace {

struct Tirage {
    std::mt19937& hasard;
    Mode mode;
    int niveau;
    // Declared after mode, so it is built from the disease's one mode. It supplies every genotype,
    // look and gamete list used in the draws.
    Hypothese h = hypotheseDuMode(mode);

    bool pile(std::uint32_t sur) { return auHasard(hasard, sur) == 0; } // one chance in `sur`
    int genotype(int a, int b) const { return *h.genotype(a, b); }

    int enfant(int mere, int pere, bool femme) {
        // Each parent's gametes are looked up for the child's sex (0 a daughter, 1 a son). Then
        // one gamete of each parent is drawn, each equally likely.
        const std::size_t s = femme ? 0 : 1;
        const auto& a = h.genotypes[std::size_t(mere)].gametes[s];
        const auto& b = h.genotypes[std::size_t(pere)].gametes[s];
        return genotype(a[auHasard(hasard, std::uint32_t(a.size()))], b[auHasard(hasard, std::uint32_t(b.size()))]);
    }
    // Someone who married in: no allele of the disease, but at niveau 3 under a recessive mode
    // sometimes a known carrier (a risk then needs one).
    int conjoint(bool femme, bool& porteur) {
        // A carrier spouse needs niveau 3, a recessive mode and someone who can carry without
        // showing it: a woman, or anyone when the gene is on an autosome. Even then the chance is
        // one in 3.
        porteur = niveau == 3 && estRecessif(mode) && (femme || surUnAutosome(mode)) && pile(3);
        const int autre = porteur ? kAlleleMalade : kAlleleNormal;
        // Under the Y, a wife carries no allele and a husband carries one normal allele. An
        // X-linked husband likewise carries a single allele, and it is always normal.
        if (mode == Mode::LieY)
            return femme ? genotype(kSansAllele, kSansAllele) : genotype(kSansAllele, kAlleleNormal);
        if (surLeX(mode) && !femme)
            return genotype(kSansAllele, kAlleleNormal);
        return genotype(kAlleleNormal, autre);
    }
    // Generation I as textbooks start it: the disease's allele comes in through one or both.
    std::array<int, 2> fondateurs() { // mother, father
        const int nn = genotype(kAlleleNormal, kAlleleNormal), nm = genotype(kAlleleNormal, kAlleleMalade),
                  mm = genotype(kAlleleMalade, kAlleleMalade);
        switch (mode) {
        case Mode::AutosomiqueRecessif:
            // One time in 4, one founder is homozygous for the disease's allele (the mother or the
            // father, even odds); otherwise both founders are heterozygous.
            return pile(4) ? (pile(2) ? std::array{mm, nm} : std::array{nm, mm}) : std::array{nm, nm};
        case Mode::AutosomiqueDominant: return pile(2) ? std::array{nm, nn} : std::array{nn, nm};
        case Mode::LieXRecessif:
        case Mode::LieXDominant: {
            const int sain = genotype(kSansAllele, kAlleleNormal), atteint = genotype(kSansAllele, kAlleleMalade);
            // Under the recessive X, 3 times in 4 the mother is heterozygous and the father is
            // affected one time in 4. Otherwise, and always under the dominant X, the pair is
            // either a heterozygous mother with a healthy father or a healthy mother with an
            // affected father, at even odds.
            if (mode == Mode::LieXRecessif && !pile(4))
                return {nm, pile(4) ? atteint : sain};
            return pile(2) ? std::array{nm, sain} : std::array{nn, atteint};
        }
        case Mode::LieY:
            return {genotype(kSansAllele, kSansAllele), genotype(kSansAllele, kAlleleMalade)};
        }
        return {};
    }

    ArbreDeMaladie arbre(MaladieId maladie) {
        struct Tire {
            PersonneMalade p;
            int genotype = 0;
        };
        const int nbGenerations = pile(2) ? 3 : 4;
        std::vector<std::vector<Tire>> generations(static_cast<std::size_t>(nbGenerations));
        std::vector<CoupleMalade> couples;
        std::vector<std::array<int, 2>> genotypesDesCouples; // mother, father
        // Ids count from 1 in the order persons are made. That order is the tree order: generation
        // by generation, with each spouse right after the child who married.
        int prochain = 1;
        const auto nouvelle = [&](bool femme, int g, int generation) {
            Tire t;
            t.p.id = prochain++;
            t.p.femme = femme;
            t.p.atteint = h.genotypes[std::size_t(g)].apparence == kAtteint;
            t.p.generation = generation;
            t.genotype = g;
            return t;
        };
        const auto f = fondateurs();
        // The father is placed before the mother. Couples, like fondateurs(), are stored mother
        // first.
        generations[0].push_back(nouvelle(false, f[1], 1));
        generations[0].push_back(nouvelle(true, f[0], 1));
        couples.push_back({generations[0][1].p.id, generations[0][0].p.id});
        genotypesDesCouples.push_back(f);
        std::size_t debut = 0; // the couples of the generation above
        // Each pass gives children only to the couples formed in the previous generation, those in
        // [debut, fin). The couples a pass forms wait for the next pass, so those of the last
        // generation never have children.
        for (int g = 1; g < nbGenerations; ++g) {
            const std::size_t fin = couples.size();
            const bool derniere = g == nbGenerations - 1;
            for (std::size_t c = debut; c < fin; ++c) {
                // Generation II gets 2 to 5 children in a 3-generation tree and 2 to 4 in a
                // 4-generation one. Every later couple gets 1 to 3.
                const std::uint32_t nb = g == 1 ? 2 + auHasard(hasard, nbGenerations == 3 ? 4 : 3) : 1 + auHasard(hasard, 3);
                for (std::uint32_t k = 0; k < nb; ++k) {
                    const bool femme = pile(2);
                    Tire e = nouvelle(femme, enfant(genotypesDesCouples[c][0], genotypesDesCouples[c][1], femme), g + 1);
                    e.p.mere = couples[c].mere;
                    e.p.pere = couples[c].pere;
                    generations[std::size_t(g)].push_back(e);
                    // Married, to have children below; in the last generation, a couple to come.
                    if (derniere ? pile(4) : !pile(g == 1 ? 4 : 2)) {
                        bool porteur = false;
                        Tire conjoint = nouvelle(!femme, this->conjoint(!femme, porteur), g + 1);
                        conjoint.p.conjoint = true;
                        conjoint.p.porteurConnu = porteur;
                        generations[std::size_t(g)].push_back(conjoint);
                        // Couples and their genotype pairs are pushed together, so index c names
                        // the same couple in both vectors.
                        couples.push_back(femme ? CoupleMalade{e.p.id, conjoint.p.id} : CoupleMalade{conjoint.p.id, e.p.id});
                        genotypesDesCouples.push_back(femme ? std::array{e.genotype, conjoint.genotype}
                                                            : std::array{conjoint.genotype, e.genotype});
                    }
                }
            }
            debut = fin;
        }
        // Only ids, looks and family links reach the tree; the drawn genotypes are not kept.
        ArbreDeMaladie a;
        a.maladie = maladie;
        for (const auto& generation : generations)
            for (const Tire& t : generation)
                a.personnes.push_back(t.p);
        a.couples = couples;
        return a;
    }
};

} // namespace

std::optional<ArbreDeMaladie> arbreAuHasard(MaladieId id, int niveau, std::uint32_t graine) {
    std::mt19937 hasard(graine);
    // One generator serves every attempt. Retries continue the same stream, so a given seed always
    // ends at the same accepted tree.
    Tirage tirage{hasard, maladie(id).mode, niveau};
    for (int essai = 0; essai < kTiragesMax; ++essai) {
        ArbreDeMaladie a = tirage.arbre(id);
        if (a.personnes.size() < 8 || a.personnes.size() > 25)
            continue;
        const DeductionDeMaladie d = deduire(a, false);
        // The check goes at most to niveau 2 here, because niveau 3 needs a couple « ? » that is
        // not chosen yet.
        if (!prouveLeNiveau(a, d, std::min(niveau, 2)))
            continue;
        if (niveau < 3)
            return a;
        // The couple « ? »: one whose risk is known, preferably neither 0 nor 1, then not 0.
        std::vector<std::size_t> entre, nonNuls;
        // Starting at 1 leaves out couple 0, generation I's founders.
        for (std::size_t c = 1; c < a.couples.size(); ++c) {
            const auto r = risqueDuCouple(a, d, c).risque;
            if (r && !r->nulle())
                (*r == Fraction(1) ? nonNuls : entre).push_back(c);
        }
        const std::vector<std::size_t>& choix = entre.empty() ? nonNuls : entre;
        if (choix.empty())
            continue;
        a.coupleEnQuestion = choix[auHasard(hasard, std::uint32_t(choix.size()))];
        return a;
    }
    return std::nullopt;
}

} // namespace brassolie
