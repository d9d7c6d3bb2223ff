// The pupil's work taken from the live program, and put back into it: the bridge between the
// program's stores and the plain Travail a file keeps.
#pragma once

#include "travail.h"

namespace brassolie {

class ScreenRegistry;

// The work as it stands: the tree, each couple's children, child and défis, the screen in
// front, the zoom.
Travail captureWork(const ScreenRegistry& screens);

// Replaces the whole work with `travail`, checked already (lireTravail): the stores take its
// content, the screen it was saved on opens and the others close. The tree défis start again.
void restoreWork(ScreenRegistry& screens, const Travail& travail);

} // namespace brassolie
