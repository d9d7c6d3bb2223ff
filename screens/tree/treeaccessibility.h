// What screen readers are told of the family tree: the view is a list whose items are the
// people, generation by generation, left to right, each read as « II-3, garçon, yeux bleus,
// fils de I-1 et I-2 ». Installed by the view itself, once.
#pragma once

namespace brassolie {

void installTreeAccessibility();

} // namespace brassolie
