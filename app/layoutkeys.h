// The keys the keyboard's layout puts on the key just pressed. With Ctrl, a French AZERTY
// keyboard's 0 key arrives as « à » (its unshifted symbol): the key's other level says it is
// the 0 key, as the browsers read it.
#pragma once

#include <QList>

class QKeyEvent;

namespace brassolie {

// The key the event carries, then those the pressed key gives without and with Shift in the
// layout in use (when the window system tells which key it was), without repeats.
QList<int> layoutKeys(const QKeyEvent& event);

} // namespace brassolie
