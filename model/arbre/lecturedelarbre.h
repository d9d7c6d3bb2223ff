// Every text the family tree shows or reads aloud, and how its symbols are marked: computed from
// the tree and the rule tables, so that the drawing, the printed page and the screen reader say
// the same thing.
#pragma once

#include "arbre.h"
#include "heredite.h"

#include <optional>
#include <string>
#include <vector>

namespace brassolie {

// How a person's symbol shows the look of the character shown. The looks of a character go from
// the strongest allele's to the weakest's: the first is empty, the last filled, a look between
// them (blond hair) half filled. Blood groups, whose A and B are codominant, have no such order:
// each group is written under the symbol instead.
enum class Remplissage : std::uint8_t { Vide, Moitie, Plein, Ecrit };

struct EntreeDeLegende {
    PhenotypeId look;
    Remplissage remplissage;
    std::string nom;   // « yeux bleus »
    std::string ecrit; // what is written under the symbol (« AB »), empty unless written
};

// The looks of a character as the legend lists them: filled first, then half filled, then
// empty; written looks in the rule table's order. Nothing for the sex, which the shape shows.
std::vector<EntreeDeLegende> legendeDuCaractere(Caractere c);
Remplissage remplissageDuLook(Caractere c, PhenotypeId look);
// What the symbol carries under it for that look: « AB » for a blood group, else empty.
std::string ecritSousLeSymbole(Caractere c, PhenotypeId look);
// When both families write one allele differently, the legend says so: « b (famille 1) et
// bl (famille 2) : le même allèle ». Empty when they write every allele alike.
std::string noteDesEcritures(Caractere c);

// The person's two alleles as its family writes them, the stronger first: « M b ». A child of
// both families is written as family 1 writes.
std::string allelesEcrits(const Personne& p, Caractere c);

// What a screen reader says of a person: « II-3, garçon, yeux bleus, fils de I-1 et I-2 », with
// « , allèles M et b » when the alleles are shown. Empty for an id not in the tree.
std::string lectureDeLaPersonne(const Arbre& arbre, int id, Caractere c, bool avecAlleles);

} // namespace brassolie
