// What screen readers are told of the gametes window's own controls: the combo boxes by their
// own names, the cells as pictures. Installed by the window itself, once, when it is first made.
#pragma once

namespace brassolie {

void installGametesAccessibility();

} // namespace brassolie
