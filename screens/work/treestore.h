// The family tree the pupil builds across both families, kept by the program rather than by a
// window: it outlives « changer de parents » and « fabriquer un autre enfant », and goes at STOP.
// Every change goes through here, so that every view of the tree hears of it.
#pragma once

#include "arbre.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace brassolie {

// What the buttons that would change the tree say in an exercise.
inline constexpr char kArbreFixeDansUnExercice[] = "Dans un exercice, l'arbre ne change pas.";
// What the buttons that would show the tree's alleles say in an exercise.
inline constexpr char kAllelesCachesDansUnExercice[] = "Dans un exercice, les allèles restent cachés.";

class TreeStore : public QObject {
    Q_OBJECT
public:
    // The children made by chance follow from the class's seed.
    explicit TreeStore(std::uint32_t graine);

    const Arbre& arbre() const { return arbre_; }

    // A child finished on a family screen, or put in the tree from the siblings window.
    std::optional<int> ajouterEnfantDeLaFamille(const Famille& famille, const Enfant& enfant);
    std::optional<std::size_t> formerCouple(int a, int b);
    // Children of a couple of the tree, by chance or by hand (see Arbre::ajouterEnfantALaMain).
    std::vector<int> enfantsAuHasard(std::size_t couple, int combien);
    std::optional<int> enfantALaMain(std::size_t couple, std::uint16_t choix);
    // « Nouvel arbre »: only generation I stays.
    void nouvelArbre();
    // An opened work's tree takes the place of this one.
    void remplacer(Arbre arbre);
    // Fixes the chance draws, for tests and benchmarks.
    void seed(std::uint32_t value) { hasard_.seed(value); }

    // While a défi on the tree is open in some window, nobody's alleles are shown: the pupil
    // reasons from the looks, as the défi asks.
    void setDefiOuvert(const QObject* fenetre, bool ouvert);
    bool allelesCaches() const { return exercice_ || !defisOuverts_.empty(); }

    // A teacher's exercise, opened: the tree is fixed (every change above is refused) and the
    // alleles stay hidden, until a work that is no exercise is opened.
    void setExercice(bool exercice);
    bool exercice() const { return exercice_; }

signals:
    void changed();
    void allelesCachesChanged(bool caches);
    void exerciceChanged(bool exercice);

private:
    Arbre arbre_;
    std::mt19937 hasard_;
    std::set<const QObject*> defisOuverts_;
    bool exercice_ = false;
};

} // namespace brassolie
