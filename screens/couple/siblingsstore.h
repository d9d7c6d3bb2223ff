// One couple's siblings, kept with the couple rather than by a window: they outlive the family
// screen's reopening by « fabriquer un autre enfant », and are forgotten with the couple.
#pragma once

#include "fratrie.h"

#include <QObject>

#include <functional>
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
    // An opened work's children take the place of these; none of them counts as put in the tree
    // from here.
    void remplacer(Fratrie fratrie);

    // Where « mettre dans l'arbre » puts a child: the program's family tree. False when the tree
    // refuses it (an exercise's tree is fixed).
    using PutInTree = std::function<bool(const Famille&, const Enfant&)>;
    void setTree(PutInTree putInTree) { putInTree_ = std::move(putInTree); }
    bool hasTree() const { return bool(putInTree_); }
    // The child at this place in the gallery joins the tree, once, if the tree takes it.
    void putInTree(std::size_t index);
    bool inTree(std::size_t index) const { return index < inTree_.size() && inTree_[index]; }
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
    std::vector<bool> inTree_; // by the children's places in fratrie_

};

} // namespace brassolie
