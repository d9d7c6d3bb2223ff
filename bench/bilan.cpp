// « Bilan de la classe », in the model alone: the table built from what the pupils' files say,
// for a class of 35 and for 1,000 pupils, each with about 20 défis of the four kinds (a few
// pupils saved twice, a few did another exercise); every cell's text and every row's text for a
// screen reader, as the window asks for them; sorting by each column in both orders; the export.
//   bench_bilan [samples]
// Prints "key value" lines, medians of the samples: bilan35_ms and bilan1000_ms (the table, its
// cells and its rows' texts), tri1000_ms (1,000 rows sorted by the slowest column and order),
// csv1000_ms (the exported file of 1,000 rows).
#include "bilan.h"
#include "exportdubilan.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace brassolie;

namespace {

double depuis(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The pupils' works of one exercise: the défis in the order the seed gives them, each pupil going
// about 20 deep, right at the first answer about two times in three.
std::vector<RenduDUnEleve> classeDe(int eleves, std::uint32_t graine) {
    static const char* const noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit",
                                       "Durand", "Leroy", "Moreau", "Simon", "Laurent", "Lefèvre", "Michel",
                                       "García", "Rousseau", "Nguyen", "Le Gall", "Bérard", "Œuvrard"};
    static const char* const prenoms[] = {"Émilie", "Zoé", "Lucas", "Maël", "Inès", "Chloé", "Hugo", "Léa",
                                          "Noé", "Jade", "Louis", "Anaïs", "Théo", "Manon", "Raphaël", "Éva"};
    std::mt19937 hasard(graine);
    std::vector<std::string> questions;
    for (int k = 0; k < 60; ++k)
        questions.push_back("Question " + std::to_string(k) + " : quelle part des enfants aura les yeux bleus ?");
    std::vector<RenduDUnEleve> rendus;
    for (int e = 0; e < eleves; ++e) {
        RenduDUnEleve r;
        r.fichier = "eleve-" + std::to_string(e) + ".brassolie";
        r.nom = noms[hasard() % std::size(noms)];
        r.prenom = prenoms[hasard() % std::size(prenoms)] + std::string(" ") + std::to_string(e);
        r.classe = "5e" + std::to_string(1 + e / 35);
        r.exercice = e % 50 == 7 ? "autre" : "exercice";
        r.enregistreLe = 1'760'000'000'000 + e;
        std::int64_t ms = 0;
        const int defis = 15 + int(hasard() % 11);
        for (int d = 0; d < defis; ++d) {
            ms += 20'000 + hasard() % 100'000;
            const int reponses = int(hasard() % 4);
            r.defis.push_back({static_cast<SorteDeDefiRendu>(d % 4), questions[std::size_t(d * 2 + hasard() % 2)],
                               reponses > 0 && hasard() % 3 != 0, reponses, ms});
        }
        rendus.push_back(r);
        if (e % 40 == 3) { // saved twice
            r.fichier += ".copie";
            r.enregistreLe -= 1000;
            rendus.push_back(std::move(r));
        }
    }
    return rendus;
}

// The table as the window shows it: built, every cell's text, every row's text read aloud.
double tableau(const std::vector<RenduDUnEleve>& rendus, std::size_t& octets) {
    std::vector<RenduDUnEleve> copie = rendus; // the reader hands its records over
    const auto t0 = std::chrono::steady_clock::now();
    const Bilan b = faireLeBilan(std::move(copie), {{"abime.brassolie", "Ce fichier est abîmé."}});
    for (const LigneDUnEleve& l : b.eleves) {
        for (const Colonne c : kToutesLesColonnes)
            octets += texteDeLaCellule(l, c).size();
        octets += texteAccessible(l).size();
    }
    for (const Colonne c : kToutesLesColonnes)
        octets += texteDeLaCelluleDeLaClasse(b.classe, c).size();
    for (const LigneDUneQuestion& q : b.questions)
        octets += texteAccessible(q).size() + q.question.size();
    return depuis(t0);
}

} // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::vector<RenduDUnEleve> classe = classeDe(35, 1), foule = classeDe(1000, 2);
    const Bilan grand = faireLeBilan(foule);

    std::vector<double> t35, t1000, csv;
    std::vector<std::vector<double>> tris(2 * kToutesLesColonnes.size()); // per column and order
    std::size_t octets = 0;
    for (int s = 0; s < samples; ++s) {
        t35.push_back(tableau(classe, octets));
        t1000.push_back(tableau(foule, octets));
        std::size_t k = 0;
        for (const Colonne c : kToutesLesColonnes)
            for (const Ordre o : {Ordre::Croissant, Ordre::Decroissant}) {
                std::vector<LigneDUnEleve> lignes = grand.eleves;
                const auto t0 = std::chrono::steady_clock::now();
                trier(lignes, c, o);
                tris[k++].push_back(depuis(t0));
                octets += lignes.front().fichier.size();
            }
        const auto t0 = std::chrono::steady_clock::now();
        octets += exporterLeBilan(grand).size();
        csv.push_back(depuis(t0));
    }
    double triLePlusLent = 0;
    for (const std::vector<double>& t : tris)
        triLePlusLent = std::max(triLePlusLent, mediane(t));
    std::printf("bilan35_ms %.4f\nbilan1000_ms %.4f\ntri1000_ms %.4f\ncsv1000_ms %.4f\n", mediane(t35),
                mediane(t1000), triLePlusLent, mediane(csv));
    std::fprintf(stderr, "%zu rows, %zu questions, %zu apart, %zu replaced, %zu bytes of CSV (%zu)\n",
                 grand.eleves.size(), grand.questions.size(), grand.autresExercices.size(), grand.remplaces.size(),
                 exporterLeBilan(grand).size(), octets);
}
