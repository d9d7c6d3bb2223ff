// The two family screens' layouts, one per family.
#include "controlrecord.h"

#include <array>
#include <span>

namespace brassolie {

std::span<const ControlRecord> controlesFamille1(); // layout_famille1.cpp
std::span<const ControlRecord> controlesFamille2(); // layout_famille2.cpp

const ScreenLayout& familyLayout(const Famille& famille) {
    // Indexed by family number - 1.
    static const std::array<ScreenLayout, 2> layouts{{
        {.name = "FrmParents1", .background = "fond-famille1", .controls = controlesFamille1()},
        {.name = "FrmParents2", .background = "fond-famille2", .controls = controlesFamille2()},
    }};
    return layouts[static_cast<std::size_t>(famille.numero - 1)];
}

} // namespace brassolie
