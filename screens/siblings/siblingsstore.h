// One couple's siblings, kept by the screen registry rather than by a window: they outlive the
// family screen's reopening by « fabriquer un autre enfant », and are forgotten with the couple.
#pragma once

#include "companionmemory.h"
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
    // The couple is left: the children go, and their window stays shut next time.
    void forget();
    // Fixes the chance draws, for tests and benchmarks.
    void seed(std::uint32_t value) { random_.seed(value); }

    // Whether the pupil left the siblings window open, and where.
    CompanionMemory& window() { return window_; }

signals:
    void childrenAdded(int first, int last);
    void forgotten();

private:
    Fratrie fratrie_;
    std::mt19937 random_;
    CompanionMemory window_;
};

} // namespace brassolie
