// The work's reader on any bytes: it answers a work or one sentence, never crashes, and a work it
// accepts writes back, reads again to the same bytes and restores the live objects, as the
// program does when it opens it: the tree, the siblings, the défis and the défis on the tree,
// which then go on being played.
#include "arbre.h"
#include "defis.h"
#include "fichierdetravail.h"
#include "fratrie.h"
#include "seriedelarbre.h"

#include <cstdint>
#include <cstdlib>

using namespace brassolie;

namespace {

// The défis on the tree restored on the tree they were saved with, then played: a series stands
// again as it was saved, and what it then gives back stands again the same way.
void defisDeLArbre(int famille, const EtatDeLaSerieDeLArbre& lu, const Arbre& arbre) {
    SerieDeLArbre serie(famille, lu, arbre);
    const EtatDeLaSerieDeLArbre etat = serie.etat(arbre);
    if (refusDeLEtat(etat) || !(SerieDeLArbre(famille, etat, arbre).etat(arbre) == etat))
        std::abort();
    if (serie.defi())
        serie.repondre(serie.defi()->choix.size() - 1);
    serie.suivre(arbre);
    serie.suivant(arbre);
    serie.choisir(arbre, static_cast<SorteDeDefiDeLArbre>((static_cast<int>(lu.sorte) + 1) % 3));
    if (serie.defi())
        serie.repondre(serie.defi()->bonneReponse);
    // The tree grows: the défi shown is drawn again.
    Arbre suite = arbre;
    if (!suite.couples().empty() && suite.ajouterEnfantALaMain(0, 0x0F0F) && !serie.suivre(suite))
        std::abort();
    (void)serie.etat(suite);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LectureDeTravail lu = lireTravail({reinterpret_cast<const char*>(data), size});
    if (!lu.travail) {
        if (lu.erreur.empty())
            std::abort();
        return 0;
    }
    const Travail& t = *lu.travail;
    const std::string ecrit = ecrireTravail(t);
    const LectureDeTravail relu = lireTravail(ecrit);
    if (!relu.travail || ecrireTravail(*relu.travail) != ecrit)
        std::abort();
    const auto arbre = Arbre::depuis(t.personnes, t.couples);
    if (!arbre)
        std::abort();
    for (int numero : kFamilles) {
        const Famille& famille = familleNumero(numero);
        const TravailDUneFamille& f = t.familles[rangDeLaFamille(numero)];
        if (!Fratrie::depuis(famille, f.fratrie))
            std::abort();
        if (f.defis) {
            SerieDeDefis serie(famille, *f.defis, f.enfantEnCours);
            if (!(serie.etat() == *f.defis))
                std::abort();
            serie.suivant();
        }
        if (f.defisDeLArbre)
            defisDeLArbre(numero, *f.defisDeLArbre, *arbre);
    }
    return 0;
}
