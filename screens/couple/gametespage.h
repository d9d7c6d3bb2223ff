// Where the pupil left the gametes window: its tab, and the characters of its grid.
#pragma once

#include "heredite.h"

#include <cstdint>
#include <optional>

namespace brassolie {

struct GametesPage {
    enum class Tab : std::uint8_t { Gametes, Grid };
    Tab tab = Tab::Gametes;
    std::optional<Caractere> premier; // the grid's first character, none until the pupil chose one
    std::optional<Caractere> second;
};

} // namespace brassolie
