// The two family screens' layouts, chosen by family number.
#include "controlrecord.h"

#include <cstdlib>
#include <span>

namespace brassolie {

std::span<const ControlRecord> controlesFamille1(); // layout_famille1.cpp
std::span<const ControlRecord> controlesFamille2(); // layout_famille2.cpp

const ScreenLayout& familyLayout(int famille) {
    static const ScreenLayout famille1{
        .name = "FrmParents1", .title = "Famille1:", .background = "fond-famille1", .controls = controlesFamille1()};
    static const ScreenLayout famille2{
        .name = "FrmParents2", .title = "Famille 2:", .background = "fond-famille2", .controls = controlesFamille2()};
    switch (famille) {
    case 1:
        return famille1;
    case 2:
        return famille2;
    default:
        std::abort(); // only families 1 and 2 exist
    }
}

} // namespace brassolie
