// One couple's siblings, kept with the couple rather than by a window: they outlive the family
// screen's reopening by « fabriquer un autre enfant », and are forgotten with the couple.
#pragma once

#include "fratrie.h"

#include <QObject>

#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace brassolie {

class SiblingsStore : public QObject {
    Q_OBJECT
public:
    // The children made by chance follow from the class's seed and the family.
    SiblingsStore(const Famille& famille, std::uint32_t graine);

    const Fratrie& fratrie() const { return fratrie_; }
    // The child finished on the family screen; ignored while an allele is missing.
    void addByHand(const Enfant& enfant);
    void addByChance(int count);
    // The couple is left: the children go (from here; those put in the family tree stay there).
    void forget();
    // An opened work's children take the place of these, with their links to the tree.
    void remplacer(Fratrie fratrie);

    // Where « mettre dans l'arbre » puts a child: the program's family tree. Its id there, or
    // none when the tree refuses it (an exercise's tree is fixed, the couple has all its
    // children there).
    using PutInTree = std::function<std::optional<int>(const Famille&, const Enfant&)>;
    // Whether the tree still holds the person of this id (« nouvel arbre » empties it).
    using InTree = std::function<bool(int id)>;
    void setTree(PutInTree putInTree, InTree inTree) {
        putInTree_ = std::move(putInTree);
        inTree_ = std::move(inTree);
    }
    bool hasTree() const { return bool(putInTree_); }
    // The child at this place in the gallery joins the tree, once, if the tree takes it.
    void putInTree(std::size_t index);
    // The child at this place is in the tree: it was put there, and the tree still holds it.
    bool inTree(std::size_t index) const;
    // The tree changed: whether each child is in it may have too.
    void treeChanged() { emit putInTreeChanged(); }
    // Fixes the chance draws, for tests and benchmarks.
    void seed(std::uint32_t value) { random_.seed(value); }

signals:
    void childrenAdded(int first, int last);
    void forgotten();
    void putInTreeChanged();

private:
    Fratrie fratrie_;
    std::mt19937 random_;
    PutInTree putInTree_;
    InTree inTree_;

};

} // namespace brassolie
