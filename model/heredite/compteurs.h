// The choice counters the dominance rules read: how many of each allele a child was given.
#pragma once

#include "heredite.h"

#include <array>
#include <cstdint>

namespace brassolie {

class Compteurs {
public:
    explicit Compteurs(const Famille& famille) : famille_(&famille) {}

    int valeur(Compteur c) const { return valeurs_[static_cast<std::size_t>(c)]; }
    bool existe(Compteur c) const { return famille_->aCompteur(c); }

    // A choice raises its group's total first, then the counter of its symbol.
    void lever(Compteur total, Compteur symbole);

    const Famille& famille() const { return *famille_; }

private:
    const Famille* famille_;
    std::array<std::int16_t, kNbCompteurs> valeurs_{};
};

} // namespace brassolie
