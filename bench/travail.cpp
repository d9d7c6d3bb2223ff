// Saving and opening a work: the writer and the checked reader over a work of three generations
// (three couples of six children) with 200 siblings on each family screen and the défis played;
// and refusing a hostile file, a work's first keys and then empty arrays up to the size limit.
// Then the reader at its limits, each file opened (or refused) as the program does it: its bytes
// read into memory, then checked whole; the heap is counted from the program idle, bytes asked of
// the allocator (its own overhead per block not counted):
//  - the largest work the program makes (a full tree, 10 000 children on each family screen);
//  - a work whose siblings are the worst shapes for a reader, up to the limit that stops each:
//    one text, or one object of distinct keys, up to the size limit; zeros, empty arrays, empty
//    texts, small objects, up to the value cap; arrays as deep as allowed, up to the value cap.
//   bench_travail [samples]
// Prints "key value" lines: save_ms, open_ms and refuse_ms (medians of the samples), size_kb; and
// for each file at the limits <name>_kb, <name>_peak_kb (peak heap above idle, the file's bytes
// included), <name>_ratio (that peak over the file's size) and <name>_ms (median, fewer samples).
#include "arbre.h"
#include "chances.h"
#include "fichierdetravail.h"
#include "json.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

using namespace brassolie;

namespace {

// Every block carries its size, so that freeing it can be counted.
struct alignas(std::max_align_t) Entete {
    std::size_t taille;
};
std::atomic<std::size_t> gEnCours{0};
std::atomic<std::size_t> gPic{0};

void* allouer(std::size_t n) {
    auto* e = static_cast<Entete*>(std::malloc(n + sizeof(Entete)));
    if (!e)
        throw std::bad_alloc();
    e->taille = n;
    const std::size_t enCours = gEnCours += n;
    std::size_t pic = gPic.load();
    while (enCours > pic && !gPic.compare_exchange_weak(pic, enCours)) {
    }
    return e + 1;
}

void liberer(void* p) noexcept {
    if (!p)
        return;
    auto* e = static_cast<Entete*>(p) - 1;
    gEnCours -= e->taille;
    std::free(e);
}

} // namespace

void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }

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

// The largest work the program makes: the big work's tree, 10 000 children on each family screen.
std::string plusGrandTravail() {
    Travail t = grandTravail();
    std::mt19937 hasard(5);
    for (int numero : kFamilles) {
        Fratrie fratrie(familleNumero(numero));
        fratrie.ajouterAuHasard(10000, hasard);
        t.familles[rangDeLaFamille(numero)].fratrie = fratrie.enfants();
    }
    return ecrireTravail(t);
}

// The values of a new work, counted by the reader itself.
std::size_t valeursDUnTravailNeuf() {
    const std::string vide = ecrireTravail(Travail{});
    std::size_t n = 1;
    while (!lireJson(vide, kProfondeurMaxJson, n).valeur)
        ++n;
    return n;
}

// A new work whose first family's siblings are `element` again and again, separated by commas,
// within the value cap (`parElement` values each, beside the work's own) and the size limit.
std::string fratrieHostile(std::string_view element, std::size_t parElement) {
    const std::string vide = ecrireTravail(Travail{});
    const std::string cle = "\"fratrie\": [";
    const std::size_t ou = vide.find(cle) + cle.size();
    const std::size_t parValeurs = (kValeursMaxJson - valeursDUnTravailNeuf()) / parElement;
    const std::size_t parTaille = (kTailleMaxDUnTravail - vide.size() + 1) / (element.size() + 1);
    std::string fichier = vide.substr(0, ou);
    fichier.reserve(kTailleMaxDUnTravail);
    for (std::size_t k = 0, n = std::min(parValeurs, parTaille); k < n; ++k) {
        fichier += element;
        fichier += ',';
    }
    fichier.pop_back();
    return fichier + vide.substr(ou);
}

// What a new work leaves of the size limit for one sibling.
std::size_t placeLibre() { return kTailleMaxDUnTravail - ecrireTravail(Travail{}).size(); }

// One text, as long as the size limit allows.
std::string texteHostile() {
    std::string texte(placeLibre(), 'a');
    texte.front() = texte.back() = '"';
    return texte;
}

// One object of distinct keys, as large as the size limit allows.
std::string clesHostiles() {
    const std::size_t place = placeLibre();
    std::string objet = "{";
    for (std::size_t k = 0; objet.size() + 16 < place; ++k) {
        objet += '"';
        objet += std::to_string(k);
        objet += "\":0,";
    }
    objet.back() = '}';
    return fratrieHostile(objet, 1);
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

struct ALaLimite {
    const char* nom;
    std::string fichier;
    bool ouvert; // opens, rather than being refused
};

void mesurer(const ALaLimite& limite, int samples) {
    std::vector<double> temps;
    std::size_t pic = 0;
    for (int i = 0; i <= samples; ++i) {
        const std::size_t repos = gEnCours;
        gPic = repos;
        bool ouvert = false;
        const double t = ms([&] {
            const std::string lu(limite.fichier); // as read from the disk
            ouvert = lireTravail(lu).travail.has_value();
        });
        pic = std::max(pic, gPic - repos);
        if (ouvert != limite.ouvert) {
            std::fprintf(stderr, "benchmark setup failed: %s\n", limite.nom);
            std::exit(1);
        }
        if (i > 0)
            temps.push_back(t);
    }
    const double taille = double(limite.fichier.size());
    std::printf("%s_kb %.1f\n%s_peak_kb %.1f\n%s_ratio %.2f\n%s_ms %.3f\n", limite.nom, taille / 1024.0, limite.nom,
                double(pic) / 1024.0, limite.nom, double(pic) / taille, limite.nom, mediane(temps));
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
    std::fflush(stdout);

    // Each of these takes up to some seconds: fewer samples.
    const int fois = samples / 20 + 1;
    const std::string profond = std::string(kProfondeurMaxJson - 4, '[') + std::string(kProfondeurMaxJson - 4, ']');
    const ALaLimite limites[] = {
        {"largest", plusGrandTravail(), true},
        {"size_text", fratrieHostile(texteHostile(), 1), false},
        {"size_keys", clesHostiles(), false},
        {"cap_zeros", fratrieHostile("0", 1), false},
        {"cap_arrays", fratrieHostile("[]", 1), false},
        {"cap_texts", fratrieHostile("\"\"", 1), false},
        {"cap_objects", fratrieHostile("{\"\":0}", 2), false},
        {"depth", fratrieHostile(profond, kProfondeurMaxJson - 4), false},
    };
    for (const ALaLimite& limite : limites) {
        mesurer(limite, fois);
        std::fflush(stdout);
    }
}
