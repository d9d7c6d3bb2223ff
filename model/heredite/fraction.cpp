/*
 * Writes an already reduced Fraction as digits or as French "chances" wording.
 */
#include "fraction.h"

namespace brassolie {

std::string enChiffres(Fraction f) {
    if (f.denominateur() == 1)
        return std::to_string(f.numerateur());
    return std::to_string(f.numerateur()) + "/" + std::to_string(f.denominateur());
}

// Only a numerator above one takes the plural, so 0 and 1 read « chance ».
std::string enChances(Fraction f) {
    return std::to_string(f.numerateur()) + (f.numerateur() > 1 ? " chances sur " : " chance sur ") +
           std::to_string(f.denominateur());
}

} // namespace brassolie
