// The work's reader on any bytes: it answers a work or one sentence, never crashes, and a work it
// accepts writes back, reads again to the same bytes and restores the live objects.
#include "arbre.h"
#include "defis.h"
#include "fichierdetravail.h"
#include "fratrie.h"

#include <cstdint>
#include <cstdlib>

using namespace brassolie;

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
    if (!Arbre::depuis(t.personnes, t.couples))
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
    }
    return 0;
}
