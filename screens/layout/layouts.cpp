// The two family screens' layouts, one per family.
#include "controlrecord.h"

#include <array>
#include <span>

namespace brassolie {

std::span<const ControlRecord> controlesFamille1(); // layout_famille1.cpp
std::span<const ControlRecord> controlesFamille2(); // layout_famille2.cpp

const ScreenLayout& familyLayout(const Famille& famille) {
    static const std::array<ScreenLayout, 2> layouts{{
        {.name = "FrmParents1", .background = "fond-famille1", .controls = controlesFamille1()},
        {.name = "FrmParents2", .background = "fond-famille2", .controls = controlesFamille2()},
    }};
    return layouts[rangDeLaFamille(famille)];
}

} // namespace brassolie
