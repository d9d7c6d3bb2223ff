// The pupil's work taken from the live program, and put back into it: the bridge between the
// program's stores and the plain Travail a file keeps.
#pragma once

#include "travail.h"

namespace brassolie {

class ScreenRegistry;

// The work as it stands: the tree, each couple's children, child and défis, the screen in
// front, the zoom, and whether it is an exercise (an opened one stays so when the pupil saves).
// `asExercise`: the teacher's copy for the class, which opens on its tree.
Travail captureWork(const ScreenRegistry& screens, bool asExercise = false);

// Replaces the whole work with `travail`, checked already (lireTravail): the stores take its
// content, the screen it was saved on opens and the others close; an exercise opens on its tree
// in front.
void restoreWork(ScreenRegistry& screens, const Travail& travail);

} // namespace brassolie
