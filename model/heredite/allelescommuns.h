// The alleles of both families under one name, and the one rule table that decides the look of
// any pair a child of both families can get. The two screens write some alleles differently:
// family 1's blue-eye « b » is family 2's « bl »; each keeps its own writing when shown.
#pragma once

#include "heredite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

// Within a character, the stronger allele comes first: a pair is written in this order.
enum class AlleleCommun : std::uint8_t {
    X, Y,
    Brun, Blond, Roux,
    Marron, Bleu,
    Petit, Long,
    Epaisses, Minces,
    Fendu, NonFendu,
    A, B, O,
    Plus, Moins,
};
inline constexpr std::size_t kNbAllelesCommuns = 18;

// The shared name of an allele shown on either family's bars.
AlleleCommun alleleCommun(const Allele& allele);
Caractere caractereDe(AlleleCommun a);
// Every allele of a character, over both families, strongest first.
std::span<const AlleleCommun> allelesDu(Caractere c);
// How a family writes the allele: « b » on family 1, « bl » on family 2 for blue eyes. Family 0
// (a child of both) takes family 1's writing.
std::string_view ecriture(AlleleCommun a, int famille);

// An unordered pair of alleles, kept with the stronger first so equal pairs compare equal.
struct Genotype {
    AlleleCommun premier;
    AlleleCommun second;
    static Genotype de(AlleleCommun a, AlleleCommun b) { return a <= b ? Genotype{a, b} : Genotype{b, a}; }
    bool porte(AlleleCommun a) const { return premier == a || second == a; }
    friend bool operator==(Genotype, Genotype) = default;
    friend auto operator<=>(Genotype, Genotype) = default;
};
// « M b », « Br rx », « A O » in that family's writing (see ecriture()).
std::string ecriture(Genotype g, int famille);

// The look of a pair of one character, from the rule table: none for two Y, or for alleles of
// different characters.
std::optional<PhenotypeId> phenotypeDeLaPaire(AlleleCommun a, AlleleCommun b);
inline std::optional<PhenotypeId> phenotypeDe(Genotype g) { return phenotypeDeLaPaire(g.premier, g.second); }
// Every pair of a character that shows a look, in order (« M M », « M b », « b b »).
std::vector<Genotype> genotypesDu(Caractere c);

} // namespace brassolie
