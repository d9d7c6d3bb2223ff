// The pupil's work, whole: the family tree, kept across both couples, and each family couple's
// child being made, siblings and défis. It has no window: the screens show it and follow its
// stores' signals, and the work's file takes it whole (travail()) and gives it back whole
// (remplacer()), so that a field of the work is taken and given back in one place.
#pragma once

#include "couplestate.h"
#include "travail.h"
#include "treestore.h"

#include <array>
#include <cstdint>
#include <memory>

namespace brassolie {

class PupilWork {
public:
    // What is drawn by chance (the défis, the children by chance) follows from the class's seed.
    explicit PupilWork(std::uint32_t graine);
    PupilWork(const PupilWork&) = delete;
    PupilWork& operator=(const PupilWork&) = delete;

    std::uint32_t graine() const { return graine_; }
    TreeStore& tree() const { return *tree_; }
    CoupleState& couple(int numero) const { return *couples_[rangDeLaFamille(numero)]; }

    // The work as plain data, as its file keeps it. The window in front and the zoom are the
    // program's, not the work's: left as in a new work. `pourUnExercice`: the seeds of the tree's
    // défis are kept even before one is drawn, as an exercise keeps them (see exerciceDe()).
    Travail travail(bool pourUnExercice = false) const;
    // An opened work, checked whole when it was read, in place of this one: the tree, then each
    // couple's children, its child being made and its défis marked against them. The couples'
    // windows are forgotten with them.
    void remplacer(const Travail& travail);

private:
    std::uint32_t graine_;
    std::unique_ptr<TreeStore> tree_;
    std::array<std::unique_ptr<CoupleState>, kFamilles.size()> couples_;
};

} // namespace brassolie
