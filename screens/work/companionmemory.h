// What the program remembers of a window that belongs to a family screen (the siblings, the
// gametes): whether the pupil left it open, so that it opens again with the screen after
// « fabriquer un autre enfant », and where. Forgotten with the couple.
#pragma once

#include <QRect>

namespace brassolie {

struct CompanionMemory {
    bool wanted = false;
    QRect place; // empty until the pupil has seen the window

    void forget() { *this = {}; }
};

} // namespace brassolie
