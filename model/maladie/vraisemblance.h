// Exact chances on a tree of persons under one hypothesis of heredity (raisonnement.h's): how
// likely each pair of genotypes of two persons is, given every look and link. Raisonnement says
// what is possible; this says how likely, which the risk for a couple's next child needs (a
// healthy child of two carriers is a carrier with probability 2/3).
// Exact: the persons are summed out one at a time over whole numbers, each child's chance of its
// genotype counted in quarters; no founder has a chance of its own: the caller fixes each
// founder's genotype, and weighs the cases itself.
#pragma once

#include "fraction.h"
#include "raisonnement.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brassolie {

__extension__ typedef unsigned __int128 Poids;

struct PersonneDuCalcul {
    std::uint64_t genotypes = 0; // those it may carry (one bit each): by its sex, its look, what is known
    int mere = -1, pere = -1;    // indices; -1 for a founder
    bool femme = true;
};

struct PoidsDeLaPaire {
    int premier = 0, second = 0; // genotypes
    Poids poids = 0;             // over every assignment showing them, in the same unit for all
};

// The pairs of genotypes of persons a and b that some assignment allows, with their weights:
// their chance given everything, up to one factor common to all. Empty when nothing is possible.
// Founders may carry any of their genotypes, each equally weighted (callers fix them).
std::vector<PoidsDeLaPaire> poidsDesPaires(const Hypothese& h, const std::vector<PersonneDuCalcul>& personnes,
                                           std::size_t a, std::size_t b);

// n/d reduced, if it fits a Fraction.
std::optional<Fraction> fractionDe(Poids n, Poids d);

} // namespace brassolie
