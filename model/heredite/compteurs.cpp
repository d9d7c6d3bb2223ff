#include "compteurs.h"

#include <cassert>

namespace brassolie {

void Compteurs::lever(Compteur total, Compteur symbole) {
    // Every label raises counters of its own family, so a missing counter is a programming error.
    // Without assertions the whole choice is dropped, neither counter moves, and a total keeps
    // equal to the sum of its symbol counters.
    assert(existe(total) && existe(symbole));
    if (!existe(total) || !existe(symbole))
        return;
    ++valeurs_[static_cast<std::size_t>(total)];
    ++valeurs_[static_cast<std::size_t>(symbole)];
}

} // namespace brassolie
