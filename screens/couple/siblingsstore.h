// One couple's siblings, kept with the couple rather than by a window: they outlive the family
// screen's reopening by « fabriquer un autre enfant », and are forgotten with the couple.
#pragma once

#include "fratrie.h"

#include <QObject>

#include <random>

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
    // The couple is left: the children go.
    void forget();
    // Fixes the chance draws, for tests and benchmarks.
    void seed(std::uint32_t value) { random_.seed(value); }

signals:
    void childrenAdded(int first, int last);
    void forgotten();

private:
    Fratrie fratrie_;
    std::mt19937 random_;
};

} // namespace brassolie
