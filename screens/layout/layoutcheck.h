// Every name the rules reach a family screen's controls by, checked against its layout table:
// a misspelt name shows up here, with the name, rather than at a pupil's click.
#pragma once

#include "controlrecord.h"
#include "heredite.h"

#include <string>
#include <vector>

namespace brassolie {

// One line per problem, naming the control; empty when the table and the rules agree.
std::vector<std::string> layoutProblems(const ScreenLayout& layout, const Famille& famille);

} // namespace brassolie
