// Disease trees, in the model alone: the whole reasoning of a 40-person tree (each mode's
// possibility and smallest proof, every person's genotypes) and the risk for every couple's next
// child; and « arbre au hasard » at niveau 3, every disease, 1,000 seeds.
//   bench_maladie [samples]
// Prints "key value" lines: reasoning40_ms and reasoning40_worst_ms (median and slowest of the
// samples, over several trees), draw3_ms and draw3_worst_ms (median and slowest draw).
#include "deductiondemaladie.h"
#include "tiragedemaladie.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace brassolie;

namespace {

double depuis(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Four generations, 40 persons, a recessive disease on an autosome: generation I two carriers;
// six children, four of them married (every other spouse a known carrier), three children each,
// four of those married with three children each.
ArbreDeMaladie arbreDe40(std::uint32_t graine) {
    std::mt19937 hasard(graine);
    ArbreDeMaladie a;
    a.maladie = MaladieId::Mucoviscidose;
    std::vector<int> genotypes; // disease alleles carried
    const auto ajouter = [&](bool femme, int malades, int generation, std::optional<int> mere, std::optional<int> pere) {
        PersonneMalade p;
        p.id = int(a.personnes.size()) + 1;
        p.femme = femme;
        p.atteint = malades == 2;
        p.generation = generation;
        p.mere = mere;
        p.pere = pere;
        a.personnes.push_back(p);
        genotypes.push_back(malades);
        return p.id;
    };
    const auto enfant = [&](int mere, int pere) {
        const auto donne = [&](int id) {
            const int g = genotypes[std::size_t(id - 1)];
            return g == 1 ? int(auHasard(hasard, 2)) : g / 2;
        };
        return donne(mere) + donne(pere);
    };
    const int pere = ajouter(false, 1, 1, {}, {}), mere = ajouter(true, 1, 1, {}, {});
    a.couples.push_back({mere, pere});
    std::vector<CoupleMalade> aMarier;
    for (int generation = 2; generation <= 4; ++generation) {
        const std::vector<CoupleMalade> parents = generation == 2 ? a.couples : aMarier;
        aMarier.clear();
        const std::size_t nb = generation == 2 ? 6 : 3;
        for (const CoupleMalade& c : parents)
            for (std::size_t k = 0; k < nb; ++k) {
                const bool femme = k % 2 == 0;
                const int e = ajouter(femme, enfant(c.mere, c.pere), generation, c.mere, c.pere);
                if (generation < 4 && k < 4 && aMarier.size() < 4) {
                    const bool porteur = aMarier.size() % 2 == 0;
                    const int conjoint = ajouter(!femme, porteur ? 1 : 0, generation, {}, {});
                    a.personnes.back().conjoint = true;
                    a.personnes.back().porteurConnu = porteur;
                    const CoupleMalade couple = femme ? CoupleMalade{e, conjoint} : CoupleMalade{conjoint, e};
                    a.couples.push_back(couple);
                    aMarier.push_back(couple);
                }
            }
    }
    return a;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::vector<double> raisonnements;
    std::size_t personnes = 0, risques = 0;
    for (int s = 0; s < samples; ++s) {
        const ArbreDeMaladie a = arbreDe40(std::uint32_t(s % 20));
        personnes = std::max(personnes, a.personnes.size());
        const auto t0 = std::chrono::steady_clock::now();
        const DeductionDeMaladie d = deduire(a);
        for (std::size_t c = 0; c < a.couples.size(); ++c)
            risques += risqueDuCouple(a, d, c).risque.has_value();
        raisonnements.push_back(depuis(t0));
    }
    std::vector<double> tirages;
    for (const Maladie& m : maladies())
        for (std::uint32_t graine = 0; graine < 1000; ++graine) {
            const auto t0 = std::chrono::steady_clock::now();
            const auto a = arbreAuHasard(m.id, 3, graine);
            tirages.push_back(depuis(t0));
            if (!a)
                return 1;
        }
    std::printf("reasoning40_ms %.4f\nreasoning40_worst_ms %.4f\n", mediane(raisonnements),
                *std::max_element(raisonnements.begin(), raisonnements.end()));
    std::printf("draw3_ms %.4f\ndraw3_worst_ms %.4f\n", mediane(tirages), *std::max_element(tirages.begin(), tirages.end()));
    std::fprintf(stderr, "%zu persons, %zu risks known\n", personnes, risques);
    return 0;
}
