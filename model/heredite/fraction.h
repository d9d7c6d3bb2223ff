// An exact probability, always kept in lowest terms: 1/2, 3/4, 3/1024.
#pragma once

#include <cassert>
#include <cstdint>
#include <numeric>
#include <string>

namespace brassolie {

// Every chance of this program is a count of picks over a power of two no larger than 2^16
// (a child is sixteen even picks), so the products and sums below stay under 2^34 before they
// are reduced: far inside 64 bits.
class Fraction {
public:
    // n/d reduced; the denominator must not be 0. The default is 0.
    constexpr Fraction(std::int64_t n = 0, std::int64_t d = 1) {
        assert(d != 0);
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const std::int64_t g = std::gcd(n, d);
        numerateur_ = g == 0 ? 0 : n / g;
        denominateur_ = g == 0 ? 1 : d / g;
    }

    constexpr std::int64_t numerateur() const { return numerateur_; }
    constexpr std::int64_t denominateur() const { return denominateur_; }
    constexpr double valeur() const { return double(numerateur_) / double(denominateur_); }
    constexpr bool nulle() const { return numerateur_ == 0; }

    friend constexpr Fraction operator*(Fraction a, Fraction b) {
        return {a.numerateur_ * b.numerateur_, a.denominateur_ * b.denominateur_};
    }
    friend constexpr Fraction operator+(Fraction a, Fraction b) {
        return {a.numerateur_ * b.denominateur_ + b.numerateur_ * a.denominateur_, a.denominateur_ * b.denominateur_};
    }
    // Both sides are in lowest terms, so equal values have equal fields.
    friend constexpr bool operator==(Fraction, Fraction) = default;

private:
    std::int64_t numerateur_ = 0;
    std::int64_t denominateur_ = 1;
};

// "1/2", "3/4"; "1" and "0" for certainty and impossibility.
std::string enChiffres(Fraction f);
// "1 chance sur 256", "3 chances sur 1024".
std::string enChances(Fraction f);

} // namespace brassolie
