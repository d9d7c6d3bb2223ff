// An exact probability, always kept in lowest terms: 1/2, 3/4, 3/1024.
#pragma once

#include <cstdint>
#include <numeric>
#include <string>

namespace brassolie {

struct Fraction {
    std::int64_t numerateur = 0;
    std::int64_t denominateur = 1;

    // std::gcd is never negative, so dividing by it keeps each sign where it was. reduite(6, 8)
    // gives 3/4; reduite(0, 5) gives 0/1. Only 0/0 has a gcd of 0, and it falls back to the
    // default 0/1.
    static constexpr Fraction reduite(std::int64_t n, std::int64_t d) {
        const std::int64_t g = std::gcd(n, d);
        return g == 0 ? Fraction{} : Fraction{n / g, d / g};
    }
    constexpr double valeur() const { return double(numerateur) / double(denominateur); }
    constexpr bool nulle() const { return numerateur == 0; }

    friend constexpr Fraction operator*(Fraction a, Fraction b) {
        return reduite(a.numerateur * b.numerateur, a.denominateur * b.denominateur);
    }
    // 1/2 + 1/4 = (1·4 + 1·2)/(2·4) = 6/8, reduced to 3/4.
    friend constexpr Fraction operator+(Fraction a, Fraction b) {
        return reduite(a.numerateur * b.denominateur + b.numerateur * a.denominateur, a.denominateur * b.denominateur);
    }
    // Compares the two fields as stored, so 2/4 and 1/2 are equal only if both went through
    // reduite.
    friend constexpr bool operator==(Fraction, Fraction) = default;
};

// "1/2", "3/4"; "1" and "0" for certainty and impossibility.
std::string enChiffres(Fraction f);
// "1 chance sur 256", "3 chances sur 1024".
std::string enChances(Fraction f);

} // namespace brassolie
