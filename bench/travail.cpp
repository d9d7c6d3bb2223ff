// Saving and opening a work: the writer and the checked reader over a work of three generations
// (three couples of six children) with 200 siblings on each family screen and the défis played;
// and refusing a hostile file, a work's first keys and then empty arrays up to the size limit.
//   bench_travail [samples]
// Prints "key value" lines: save_ms, open_ms and refuse_ms (medians of the samples), size_kb.
#include "arbre.h"
#include "chances.h"
#include "fichierdetravail.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace brassolie;

namespace {

Travail grandTravail() {
    Arbre arbre;
    std::mt19937 hasard(2026);
    std::vector<int> filles, garcons;
    for (std::uint16_t k = 0; k < 3; ++k) {
        filles.push_back(*arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0x0000)));
        garcons.push_back(*arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0x0002)));
    }
    for (std::size_t k = 0; k < filles.size(); ++k) {
        const std::size_t couple = *arbre.formerCouple(filles[k], garcons[k]);
        for (std::size_t n = 0; n < Arbre::kEnfantsParCouple; ++n)
            arbre.ajouterEnfantAuHasard(couple, hasard);
    }
    Travail t;
    t.personnes = arbre.personnes();
    t.couples = arbre.couples();
    for (int numero : kFamilles) {
        Fratrie fratrie(familleNumero(numero));
        fratrie.ajouterAuHasard(200, hasard);
        TravailDUneFamille& f = t.familles[rangDeLaFamille(numero)];
        f.fratrie = fratrie.enfants();
        SerieDeDefis serie(familleNumero(numero), 7);
        serie.suivant();
        f.defis = serie.etat();
    }
    t.ecran = EcranOuvert::Arbre;
    return t;
}

std::string fichierHostile() {
    std::string fichier = "{\"format\": \"brassolie\", \"version\": 1, \"familles\": [[]";
    while (fichier.size() + 5 <= kTailleMaxDUnTravail)
        fichier += ",[]";
    return fichier + "]}";
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F>
double ms(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const Travail travail = grandTravail();
    std::string fichier = ecrireTravail(travail);
    const std::string hostile = fichierHostile();
    std::vector<double> ecritures, lectures, refus;
    for (int i = 0; i <= samples; ++i) { // the first of each is a warm-up
        std::string ecrit;
        const double e = ms([&] { ecrit = ecrireTravail(travail); });
        LectureDeTravail lu;
        const double l = ms([&] { lu = lireTravail(ecrit); });
        LectureDeTravail refuse;
        const double r = ms([&] { refuse = lireTravail(hostile); });
        if (!lu.travail || ecrit != fichier || refuse.travail) {
            std::fprintf(stderr, "benchmark setup failed: %s\n", lu.erreur.c_str());
            return 1;
        }
        if (i > 0) {
            ecritures.push_back(e);
            lectures.push_back(l);
            refus.push_back(r);
        }
    }
    std::printf("save_ms %.3f\nopen_ms %.3f\nrefuse_ms %.3f\nsize_kb %.1f\n", mediane(ecritures), mediane(lectures),
                mediane(refus), double(fichier.size()) / 1024.0);
}
