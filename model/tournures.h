// How a look is worded inside a sentence, next to the recap's bare title: « aux yeux bleus »,
// « les yeux bleus », « des yeux bleus ». The sex is a noun, not a look one has: « une fille ».
#pragma once

#include "heredite.h"

#include <string_view>

namespace brassolie {

struct Tournures {
    std::string_view avec;     // after a child: « un enfant aux yeux bleus »; empty for the sex
    std::string_view defini;   // « aura les yeux bleus », « pour les yeux bleus »; the sex: « une fille »
    std::string_view indefini; // « ont des yeux bleus », « pour des yeux bleus »; the sex: « une fille »
    std::string_view pluriel;  // the sex only: « sont des filles »
};
const Tournures& tournures(PhenotypeId id);

} // namespace brassolie
