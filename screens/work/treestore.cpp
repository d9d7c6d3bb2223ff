#include "treestore.h"

#include <utility>

namespace brassolie {

// Drawn apart from the couples' own children, so that a tree made by chance does not change the
// siblings a class gets from the same seed.
TreeStore::TreeStore(std::uint32_t graine) : hasard_(graine ^ 0x7EEu) {}

std::optional<int> TreeStore::ajouterEnfantDeLaFamille(const Famille& famille, const Enfant& enfant) {
    if (exercice_)
        return std::nullopt;
    const auto id = arbre_.ajouterEnfantDeLaFamille(famille, enfant);
    if (id)
        emit changed();
    return id;
}

std::optional<std::size_t> TreeStore::formerCouple(int a, int b) {
    if (exercice_)
        return std::nullopt;
    const auto rang = arbre_.formerCouple(a, b);
    if (rang)
        emit changed();
    return rang;
}

std::vector<int> TreeStore::enfantsAuHasard(std::size_t couple, int combien) {
    std::vector<int> ids;
    // As many as the couple has room for: none leaves the tree to make room.
    for (int i = 0; i < combien && !exercice_ && !arbre_.refusDUnEnfant(couple); ++i)
        if (const auto id = arbre_.ajouterEnfantAuHasard(couple, hasard_))
            ids.push_back(*id);
    if (!ids.empty())
        emit changed();
    return ids;
}

std::optional<int> TreeStore::enfantALaMain(std::size_t couple, std::uint16_t choix) {
    if (exercice_)
        return std::nullopt;
    const auto id = arbre_.ajouterEnfantALaMain(couple, choix);
    if (id)
        emit changed();
    return id;
}

void TreeStore::setDefiOuvert(const QObject* fenetre, bool ouvert) {
    const bool avant = allelesCaches();
    if (ouvert)
        defisOuverts_.insert(fenetre);
    else
        defisOuverts_.erase(fenetre);
    if (allelesCaches() != avant)
        emit allelesCachesChanged(allelesCaches());
}

void TreeStore::setExercice(bool exercice) {
    if (exercice == exercice_)
        return;
    const bool avant = allelesCaches();
    exercice_ = exercice;
    emit exerciceChanged(exercice_);
    if (allelesCaches() != avant)
        emit allelesCachesChanged(allelesCaches());
}

void TreeStore::remplacer(Arbre arbre) {
    arbre_ = std::move(arbre);
    emit changed();
}

void TreeStore::nouvelArbre() {
    if (exercice_)
        return;
    arbre_.nouvelArbre();
    emit changed();
}

} // namespace brassolie
