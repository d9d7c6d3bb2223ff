// Reasoning on a family tree by enumeration: under one hypothesis of heredity (its genotypes, who
// may carry each, what a child gets from its parents, the look of each genotype), which genotype
// assignments agree with every look, link and known genotype of the tree. Exact: the persons are
// summed out one at a time (dynamic programming over the pedigree), never all assignments listed,
// so the couples that link both families (two sisters with two brothers) cost nothing special.
// Only those observed or asked about and their ancestors take part; someone left a single genotype
// (alleles known, a recessive look) is a given, not summed out.
// Knows nothing of the program's characters: a disease tree gives its own hypotheses.
#pragma once

#include "fraction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brassolie {

// A slot with no allele: a man's Y for a gene on the X, a woman's two for a gene on the Y.
inline constexpr int kSansAllele = -1;

struct GenotypeDeLHypothese {
    std::array<int, 2> alleles{kSansAllele, kSansAllele}; // in increasing order
    bool chezUneFemme = true;
    bool chezUnHomme = true;
    int apparence = 0;
    // The alleles passed on, each equally likely: [0] to a daughter, [1] to a son.
    std::array<std::vector<int>, 2> gametes;
};

struct Hypothese {
    std::vector<GenotypeDeLHypothese> genotypes;

    // The genotype of these two alleles, in either order; none when the hypothesis has none.
    std::optional<int> genotype(int a, int b) const;

    // The look of a pair, of a single allele; none: that genotype does not exist.
    using ApparenceDeLaPaire = std::function<std::optional<int>(int, int)>;
    using ApparenceDeLAllele = std::function<std::optional<int>(int)>;
    // A pair of alleles 0..n-1 in everyone, one from each parent.
    static Hypothese autosomique(int nbAlleles, const ApparenceDeLaPaire& apparence);
    // Women carry two X alleles, men one: a son gets his from his mother, a daughter one from each.
    static Hypothese lieeAuX(int nbAlleles, const ApparenceDeLaPaire& femme, const ApparenceDeLAllele& homme);
    // Men carry one Y allele, from their father; women none, and all look alike.
    static Hypothese lieeAuY(int nbAlleles, const ApparenceDeLAllele& homme, int femme);
};

struct Individu {
    int id = 0;
    bool femme = true;
    std::optional<int> mere, pere; // ids; a parent missing from the list is taken as unknown
    std::optional<int> apparence;  // none: unknown
    std::optional<std::array<int, 2>> alleles; // a genotype known beforehand (kSansAllele where none)
};

// The observations used: those of these individuals (indices into the list), or all of them.
using Retenus = std::vector<std::size_t>;

class Raisonnement {
public:
    Raisonnement(std::vector<Individu> individus, Hypothese hypothese);

    const Hypothese& hypothese() const { return hypothese_; }
    std::size_t taille() const { return ids_.size(); }
    std::optional<std::size_t> indice(int id) const;

    // Some assignment agrees with every observation used.
    bool possible(const Retenus* retenus = nullptr) const;
    // The genotypes (indices into hypothese().genotypes) individual i may carry, in order.
    std::vector<int> genotypesPossibles(std::size_t i, const Retenus* retenus = nullptr) const;
    // The same for everyone (list order); all empty when nothing is possible.
    std::vector<std::vector<int>> genotypesPossibles() const;
    // The couple's pairs of genotypes that some assignment gives them together.
    std::vector<std::array<int, 2>> couplesPossibles(std::size_t mere, std::size_t pere,
                                                     const Retenus* retenus = nullptr) const;
    // The share of a couple's next child with this look, daughters and sons equally likely.
    Fraction part(int genotypeMere, int genotypePere, int apparence) const;
    // The shares their possible pairs give, smallest first: one alone, the share is known.
    std::vector<Fraction> partsPossibles(std::size_t mere, std::size_t pere, int apparence,
                                         const Retenus* retenus = nullptr) const;

private:
    struct Table {
        bool possible = false;
        std::vector<std::uint64_t> domaines; // of the individuals asked: one bit per genotype
        std::vector<std::uint8_t> valeurs;   // over those domains, the last varying fastest
    };
    // With `marges`, everyone's genotypes too (one bit each), by a second pass back down the
    // eliminations: all of them for the price of about three eliminations.
    Table eliminer(const Retenus* retenus, const std::vector<std::size_t>& demandes,
                   std::vector<std::uint64_t>* marges = nullptr) const;

    std::vector<int> ids_;            // of the individuals in the list given
    std::vector<int> mere_, pere_;    // indices, -1 for a founder; then one unknown parent per parent missing
    std::vector<char> femme_;
    // The genotypes each may carry by their sex alone, and by what is known of them (all of them
    // for the unknown parents).
    std::vector<std::uint64_t> parLeSexe_, parCeQuiEstConnu_;
    std::vector<char> connu_;         // a look or alleles known
    Hypothese hypothese_;
    std::vector<std::uint64_t> naissances_; // [mother][father][daughter, son]: children's genotypes
    // Every couple can have a child of either sex: then someone observed nowhere below can be
    // left out with all their descendants.
    bool toujoursUnEnfant_ = true;
};

// The smallest set of candidates for which `prouve` holds, `prouve` being true of every superset
// of a set it is true of: the first by increasing size, candidates in the order given (the
// likeliest first). A set that proves nothing tells which sets need not be asked, so a tree of the
// program takes a few hundred questions at most. Past `essaisMax` questions (or 200 times as many
// sets looked at), the irreducible set found first is kept: a budget only a much larger tree
// reaches. None when the candidates together prove nothing.
std::optional<Retenus> plusPetitePreuve(const Retenus& candidats, const std::function<bool(const Retenus&)>& prouve,
                                        std::size_t essaisMax = 1500);

} // namespace brassolie
