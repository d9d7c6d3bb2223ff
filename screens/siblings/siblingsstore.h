// One couple's siblings, kept by the screen registry rather than by a window: they outlive the
// family screen's reopening by « fabriquer un autre enfant », and are forgotten with the couple.
#pragma once

#include "fratrie.h"

#include <QObject>
#include <QRect>

#include <random>

namespace brassolie {

class SiblingsStore : public QObject {
    Q_OBJECT
public:
    explicit SiblingsStore(const Famille& famille);

    const Fratrie& fratrie() const { return fratrie_; }
    // The child finished on the family screen; ignored while an allele is missing.
    void addByHand(const Enfant& enfant);
    void addByChance(int count);
    // The couple is left: the children go, and their window stays shut next time.
    void forget();
    // Fixes the chance draws, for tests and benchmarks.
    void seed(std::uint32_t value) { random_.seed(value); }

    // Whether the pupil left the siblings window open: it opens again with the family screen.
    bool windowWanted() const { return windowWanted_; }
    void setWindowWanted(bool wanted) { windowWanted_ = wanted; }
    // Where the pupil left it; empty until then.
    QRect windowPlace() const { return windowPlace_; }
    void setWindowPlace(const QRect& place) { windowPlace_ = place; }

signals:
    void childrenAdded(int first, int last);
    void forgotten();

private:
    Fratrie fratrie_;
    std::mt19937 random_;
    bool windowWanted_ = false;
    QRect windowPlace_;
};

} // namespace brassolie
