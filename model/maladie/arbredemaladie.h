// A disease tree: up to four generations (I to IV) and 40 persons, each affected or not. Within a
// generation the persons are listed from the left, so that « II-4 » is the fourth of generation II.
// A spouse who married in (« conjoint ») has no parents in the tree; the teacher may mark someone
// « porteur connu »: healthy, known to carry one allele of the disease.
#pragma once

#include "maladie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brassolie {

inline constexpr int kGenerationsMax = 4;
inline constexpr std::size_t kPersonnesMax = 40;

struct PersonneMalade {
    int id = 0;
    bool femme = false;
    bool atteint = false;
    std::optional<int> mere, pere; // ids; both or none
    int generation = 1;            // 1 to 4
    bool conjoint = false;
    bool porteurConnu = false;
};

struct CoupleMalade {
    int mere = 0, pere = 0; // ids
};

struct ArbreDeMaladie {
    MaladieId maladie = MaladieId::Mucoviscidose;
    std::vector<PersonneMalade> personnes; // by generation, then from the left
    std::vector<CoupleMalade> couples;
    std::optional<std::size_t> coupleEnQuestion; // « ? »: index into couples

    const PersonneMalade* personne(int id) const;
    std::optional<std::size_t> indice(int id) const;
    // « II-4 »; empty for an id not in the tree.
    std::string numero(int id) const;
    // The id of « II-4 », if any.
    std::optional<int> idDuNumero(const std::string& numero) const;
    // The other one of their couples (the first, for someone married twice).
    std::optional<int> conjointDe(int id) const;
    std::vector<int> enfantsDe(const CoupleMalade& c) const;
};

// What is wrong with a tree, in a short sentence; empty when it is well made: at most 4
// generations and 40 persons, ids unique, persons in generation order, parents both present, a
// woman and a man, a couple, one generation above; a conjoint without parents and not in
// generation I; a « porteur connu » healthy.
std::string defautDeLArbre(const ArbreDeMaladie& arbre);

// What a screen reader says: « III-2, fille, atteinte, fille de II-3 et II-4 », « II-5, garçon,
// sain, conjoint de II-4 ».
std::string nomAccessible(const ArbreDeMaladie& arbre, int id);

} // namespace brassolie
