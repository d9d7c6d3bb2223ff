// The tree's défis of one couple's window: the défi shown, the pupil's answer, its verdict and
// what it adds to the window's one score « Réussis : k sur n » (see scoreDeLaFenetre()).
//
// The same rules as the other défis: a first answer counts, won or not; the verdict then shows the
// right answer, so later answers are only for practice. Each défi is drawn from its own seed (the
// class's seed, the family, the kind and its rank among the défis of that kind), so a class on
// one seed and one tree sees the same défis in the same order.
//
// A défi speaks of the tree as it was drawn (« II-3 » names another person once a couple is
// formed): when the tree changes, the défi is drawn again and its verdict goes.
#pragma once

#include "arbre.h"
#include "defis.h"
#include "defisdelarbre.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

// What a series needs to stand again as it stood, as EtatDeLaSerie does for the family's défis:
// each défi is drawn again from its rank on the tree, so the ranks, the score and how far the
// défi shown was answered are enough. Its verdict is not kept.
struct EtatDeLaSerieDeLArbre {
    static constexpr int kRangMax = EtatDeLaSerie::kRangMax;
    std::uint32_t graine = 0;
    SorteDeDefiDeLArbre sorte = SorteDeDefiDeLArbre::QuelAlleleDomine;
    std::array<int, 3> rangs{}; // défis drawn so far, per kind, skipped ranks included
    int reussis = 0;
    int repondus = 0;
    // The défi shown was drawn on the tree as it is: the last rank of `sorte`. Otherwise the next
    // look at the tree draws again.
    bool defiTire = false;
    bool repondu = false;
    bool gagne = false;
    // Some défi was drawn: a series never begun needs nothing kept but its seed.
    bool commencee() const { return rangs != std::array<int, 3>{}; }
    friend bool operator==(const EtatDeLaSerieDeLArbre&, const EtatDeLaSerieDeLArbre&) = default;
};
// Why no series can stand in this state; none when one can.
std::optional<std::string_view> refusDeLEtat(const EtatDeLaSerieDeLArbre& etat);

class SerieDeLArbre {
public:
    SerieDeLArbre(std::uint32_t graine, int famille) : graine_(graine), famille_(famille) {}
    // The series as it stood in `etat`, which refusDeLEtat() accepts, on the tree it was saved with.
    SerieDeLArbre(int famille, const EtatDeLaSerieDeLArbre& etat, const Arbre& arbre);
    // Its state against the tree as it is now.
    EtatDeLaSerieDeLArbre etat(const Arbre& arbre) const;

    SorteDeDefiDeLArbre sorte() const { return sorte_; }
    // None while the tree cannot carry this kind (see ceQuIlFautDAbord()), or before a first draw.
    const std::optional<DefiDeLArbre>& defi() const { return defi_; }
    const Verdict& verdict() const { return verdict_; }
    int reussis() const { return reussis_; }
    int repondus() const { return repondus_; }

    // A défi of this kind on the tree as it stands (also when the kind stays the same).
    void choisir(const Arbre& arbre, SorteDeDefiDeLArbre sorte);
    void suivant(const Arbre& arbre);
    // The tree as it is now: draws again, verdict cleared, when it changed since the last draw.
    // Returns true when it did.
    bool suivre(const Arbre& arbre);
    // One of the défi's choices.
    void repondre(std::size_t choix);

private:
    // What a défi depends on: the people in their order (ids are never reused) and the couples.
    struct Empreinte {
        std::vector<int> ids;
        std::vector<CoupleDeLArbre> couples;
        bool operator==(const Empreinte&) const = default;
    };
    static Empreinte empreinte(const Arbre& arbre);
    std::optional<DefiDeLArbre> defiDuRang(const Arbre& arbre, std::uint32_t rang) const;
    void tirer(const Arbre& arbre);

    std::uint32_t graine_;
    int famille_;
    SorteDeDefiDeLArbre sorte_ = SorteDeDefiDeLArbre::QuelAlleleDomine;
    std::array<std::uint32_t, 3> rangs_{}; // défis drawn so far, per kind
    std::optional<Empreinte> tireSur_;     // the tree of the last draw
    std::optional<DefiDeLArbre> defi_;
    Verdict verdict_;
    bool repondu_ = false;
    bool gagne_ = false;
    int reussis_ = 0;
    int repondus_ = 0;
};

// The one score of a couple's défis window: its family's défis and its tree's défis together.
std::string scoreDeLaFenetre(const SerieDeDefis& defis, const SerieDeLArbre& arbre);

} // namespace brassolie
