// Where the pupil left the gametes window: its tab and the grid's characters. A plain value, so
// that the family screen keeps it with its couple and the window comes back as it was.
#pragma once

#include "heredite.h"

#include <optional>

namespace brassolie {

enum class GametesTab { Gametes, Grid };

struct GametesPage {
    GametesTab tab = GametesTab::Gametes;
    Caractere premier = Caractere::Sexe;
    std::optional<Caractere> second;

    friend bool operator==(const GametesPage&, const GametesPage&) = default;
};

} // namespace brassolie
