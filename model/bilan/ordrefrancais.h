// Names in the order a French reader expects: case and accents do not move a name (« Émilie »
// sits among the E, not after « Zoé »), and numbers inside a name count as numbers (« 5e2 » before
// « 5e10 »). Enough for pupils' names and classes; not a full collation.
#pragma once

#include <string>
#include <string_view>

namespace brassolie {

// The text folded for comparing: lower case, accents and ligatures taken off the Latin letters
// (« Œ » -> « oe », « ß » -> « ss »), typographic apostrophes and hyphens made plain, blanks
// trimmed and each run of them made one space. Other characters are kept as they are, and so
// are bytes that are not UTF-8.
std::string replier(std::string_view texte);

// <0, 0 or >0: the folded texts first, digit runs compared as numbers; when they are the same,
// the texts' bytes, so that only equal texts compare equal.
int comparerEnFrancais(std::string_view a, std::string_view b);

// The first step of comparerEnFrancais alone, on texts already folded: to sort many texts, fold
// each once.
int comparerLesReplis(std::string_view pa, std::string_view pb);

} // namespace brassolie
