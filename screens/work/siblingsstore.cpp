/*
 * Keeps one couple's children and links each to the family tree through the two callbacks given by
 * setTree, announcing every change by signal so that views follow. Children by chance come from a
 * generator seeded with both the class's seed and the family number, so the same seed gives the
 * same draws for a family, and each family its own.
 */
#include "siblingsstore.h"

#include <utility>

namespace brassolie {

SiblingsStore::SiblingsStore(const Famille& famille, std::uint32_t graine) : fratrie_(famille) {
    std::seed_seq seeds{graine, std::uint32_t(famille.numero)};
    random_.seed(seeds);
}

void SiblingsStore::addByHand(const Enfant& enfant) {
    const int before = int(fratrie_.enfants().size());
    fratrie_.ajouterALaMain(enfant);
    // Only a child the fratrie actually took is announced, as the one-child range from its index.
    if (int(fratrie_.enfants().size()) > before)
        emit childrenAdded(before, before);
}

void SiblingsStore::addByChance(int count) {
    if (count <= 0)
        return;
    const int before = int(fratrie_.enfants().size());
    fratrie_.ajouterAuHasard(count, random_);
    emit childrenAdded(before, before + count - 1);
}

void SiblingsStore::forget() {
    fratrie_.oublier();
    emit forgotten();
}

void SiblingsStore::remplacer(Fratrie fratrie) {
    // Forgetting first emits forgotten, so views clear before the new children are announced.
    forget();
    fratrie_ = std::move(fratrie);
    if (const int n = int(fratrie_.enfants().size()); n > 0)
        emit childrenAdded(0, n - 1);
}

bool SiblingsStore::inTree(std::size_t index) const {
    if (index >= fratrie_.enfants().size())
        return false;
    const std::optional<int> id = fratrie_.enfants()[index].dansLArbre;
    // A link counts only while the tree still holds that id; without an InTree callback no child
    // is in the tree.
    return id && inTree_ && inTree_(*id);
}

void SiblingsStore::putInTree(std::size_t index) {
    if (!putInTree_ || index >= fratrie_.enfants().size() || inTree(index))
        return;
    const std::optional<int> id = putInTree_(fratrie_.famille(), fratrie_.enfants()[index].enfant);
    if (!id)
        return;
    fratrie_.relierALArbre(index, *id);
    emit putInTreeChanged();
}

} // namespace brassolie
