// What a class gets of a teacher's work saved as an exercise.
#pragma once

#include "travail.h"

namespace brassolie {

// The teacher's tree, fixed and its alleles hidden, and the seed of its défis, so that the whole
// class gets the same défis on the same tree; but no score, no défi begun and no child half made:
// every pupil starts the exercise afresh. It opens on the tree.
Travail exerciceDe(Travail travail);

} // namespace brassolie
