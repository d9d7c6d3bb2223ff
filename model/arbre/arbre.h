// The family tree of three generations. Generation I: the two families' parents. Generation II:
// the children each family couple made. Couples of generation II (a child of family 1 with a
// child of family 2) make generation III.
//
// Left to right, as a textbook draws it and numbers it (I-1, I-2, …, II-1, …):
//  - generation I: family 1's mother and father, then family 2's mother and father;
//  - generation II: family 1's children without a spouse, then the couples in the order they were
//    formed, each as family 1's spouse then family 2's (so spouses always sit side by side and
//    every couple sits between the two families), then family 2's children without a spouse;
//    children of one side in the order they were made;
//  - generation III: the children of each couple, couple after couple, in the order made.
#pragma once

#include "enfant.h"
#include "heredite.h"
#include "personne.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

// Why two children cannot form a couple, in a word for the pupil.
inline constexpr std::string_view kPasDeLaGenerationII = "Seuls les enfants des deux familles peuvent former un couple.";
inline constexpr std::string_view kMemeFamille = "Il faut un enfant de chaque famille.";
inline constexpr std::string_view kMemeSexe = "Il faut une fille et un garçon.";
inline constexpr std::string_view kDejaEnCouple = "Chaque enfant ne peut former qu'un seul couple.";
inline constexpr std::string_view kTropDeCouples = "L'arbre a déjà 3 couples.";
// Why a couple can have no more children in the tree: a tree that stays readable.
inline constexpr std::string_view kTropDEnfants = "Ce couple a déjà 6 enfants dans l'arbre.";
// Why no child at all can join the tree: its ids ran out (see Arbre::kIdMax).
inline constexpr std::string_view kArbrePlein = "L'arbre ne peut plus grandir.";

struct CoupleDeLArbre {
    int mere; // ids
    int pere;
    friend bool operator==(const CoupleDeLArbre&, const CoupleDeLArbre&) = default;
};

class Arbre {
public:
    static constexpr std::size_t kEnfantsParCouple = 6; // children per couple, at most
    static constexpr std::size_t kCouplesMax = 3;
    // Ids are never reused while the tree lives; beyond this one, no child is added any more, so
    // that every id the tree gives can be written and read back.
    static constexpr int kIdMax = 1'000'000'000;

    Arbre(); // generation I only

    // A tree restored from its persons and couples (in the order formed), checked whole: the
    // four parents of generation I as the families have them, every child's parents present and
    // of the right sex, each allele one its parent has, no cycle, no more generations, couples or
    // children than the program makes. None with `erreur` saying what is wrong, in a few words.
    static std::optional<Arbre> depuis(std::vector<Personne> personnes, std::vector<CoupleDeLArbre> couples,
                                       std::string* erreur = nullptr);

    // Everybody, generation after generation, each generation left to right.
    const std::vector<Personne>& personnes() const { return personnes_; }
    const Personne* personne(int id) const; // null for an id no longer (or never) in the tree
    std::vector<int> generation(int numero) const; // the ids of that generation, left to right
    // « II-3 »: the generation in Roman figures and the place from the left; empty for an unknown id.
    std::string numero(int id) const;

    // A finished child of a family couple joins generation II. None when the child is not
    // finished, when `famille` is not one of the two families (a couple of the tree, see
    // familleducouple.h), or when refusDUnEnfant() says why not: no child ever leaves the tree to
    // make room for another.
    std::optional<int> ajouterEnfantDeLaFamille(const Famille& famille, const Enfant& enfant);
    // Why this family's couple, or this couple of the tree, can have no more children in the
    // tree; none when it can.
    std::optional<std::string_view> refusDUnEnfant(const Famille& famille) const;
    std::optional<std::string_view> refusDUnEnfant(std::size_t couple) const;

    // None when these two children may form a couple, else why not.
    std::optional<std::string_view> refusDuCouple(int a, int b) const;
    // The couple's rank in couples(), or none when refused (see refusDuCouple()).
    std::optional<std::size_t> formerCouple(int a, int b);
    const std::vector<CoupleDeLArbre>& couples() const { return couples_; }
    // The couple's children, in the order made.
    std::vector<int> enfantsDuCouple(std::size_t couple) const;
    // The couple a person belongs to, if any.
    std::optional<std::size_t> coupleDe(int id) const;

    // A child of a couple made by hand: for each character c, bit 2c set makes the mother give her
    // second allele (the one she got from her father), bit 2c + 1 the same for the father.
    std::optional<int> ajouterEnfantALaMain(std::size_t couple, std::uint16_t choix);
    // A child of a couple made by chance: each of the sixteen picks is an even draw from `hasard`.
    template <std::uniform_random_bit_generator Hasard>
    std::optional<int> ajouterEnfantAuHasard(std::size_t couple, Hasard& hasard) {
        std::uniform_int_distribution<unsigned> seizeChoix(0, 0xFFFF);
        return ajouterEnfantALaMain(couple, static_cast<std::uint16_t>(seizeChoix(hasard)));
    }

    // « Nouvel arbre »: generations II and III and the couples are emptied.
    void nouvelArbre();

private:
    struct SansPersonne {};
    explicit Arbre(SansPersonne) {}
    // None when the parents have kEnfantsParCouple children already, or the ids ran out.
    std::optional<int> ajouter(Personne personne);
    std::optional<std::string_view> refusDUnEnfantDe(int mere, int pere) const;
    void ranger();

    std::vector<Personne> personnes_;
    std::vector<CoupleDeLArbre> couples_;
    int prochainId_ = 1;
};

} // namespace brassolie
