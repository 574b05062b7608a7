#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace names {

// A number as the unevaluated sum of two doubles, hi + lo with |lo| at most
// half a unit in the last place of hi: some 106 significant bits, enough to
// tell which double a figure worked out through millions of steps rounds to.
// Each operation below is correct to a relative error under
// DoubleDouble::stepError (Joldes, Muller and Popescu's bounds for these
// algorithms are 3 to 15 units of 2^-106), as long as no value comes near
// the limits of the double range; they use no fused multiply-add, so that
// every build rounds alike.
struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    static constexpr double stepError = 0x1p-100;

    // Exact, for any whole number of 64 bits.
    static DoubleDouble of(std::uint64_t value);

    friend DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b);
    friend DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b);
    friend DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b);
    friend DoubleDouble operator*(const DoubleDouble& a, double b);
    friend DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b);
};

namespace detail {

// a + b = sum + error exactly.
inline DoubleDouble twoSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// The same, where |a| >= |b| or a is 0.
inline DoubleDouble fastTwoSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a = high + low, each of at most 26 significant bits.
inline DoubleDouble split(double a)
{
    const double scaled = 134217729.0 * a; // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

// a * b = product + error exactly.
inline DoubleDouble twoProduct(double a, double b)
{
    const double product = a * b;
    const DoubleDouble x = split(a);
    const DoubleDouble y = split(b);
    double error = x.hi * y.hi - product;
    error += x.hi * y.lo;
    error += x.lo * y.hi;
    error += x.lo * y.lo;
    return {product, error};
}

} // namespace detail

inline DoubleDouble DoubleDouble::of(std::uint64_t value)
{
    // Both halves are exact doubles, and so is their sum as a pair.
    return detail::twoSum(std::ldexp(static_cast<double>(value >> 32), 32), static_cast<double>(value & 0xFFFF'FFFFu));
}

inline DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b)
{
    const DoubleDouble high = detail::twoSum(a.hi, b.hi);
    const DoubleDouble low = detail::twoSum(a.lo, b.lo);
    DoubleDouble sum = detail::fastTwoSum(high.hi, high.lo + low.hi);
    return detail::fastTwoSum(sum.hi, sum.lo + low.lo);
}

inline DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) { return a + DoubleDouble{-b.hi, -b.lo}; }

inline DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b)
{
    DoubleDouble product = detail::twoProduct(a.hi, b.hi);
    product.lo += a.hi * b.lo;
    product.lo += a.lo * b.hi;
    return detail::fastTwoSum(product.hi, product.lo);
}

inline DoubleDouble operator*(const DoubleDouble& a, double b)
{
    DoubleDouble product = detail::twoProduct(a.hi, b);
    product.lo += a.lo * b;
    return detail::fastTwoSum(product.hi, product.lo);
}

inline DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b)
{
    // Three quotient digits of a double each, each from what the ones before leave.
    const double first = a.hi / b.hi;
    DoubleDouble rest = a - b * first;
    const double second = rest.hi / b.hi;
    rest = rest - b * second;
    const double third = rest.hi / b.hi;
    const DoubleDouble quotient = detail::fastTwoSum(first, second);
    return quotient + DoubleDouble{third, 0};
}

// The relative error of a value worked out through `steps` operations, each
// taking the errors of its operands and adding one of its own.
inline double errorOfSteps(double steps) { return steps * DoubleDouble::stepError * (1 + 0x1p-20); }

// The double every number in [low, high] rounds to (to nearest, ties to
// even), if it is one double; nothing when the range straddles the middle
// between two.
std::optional<double> commonRounding(const DoubleDouble& low, const DoubleDouble& high);

// A figure worked out as value, within value * relativeError + absoluteError
// of the truth: the range that holds the truth, rounded outwards.
struct Enclosure {
    DoubleDouble low;
    DoubleDouble high;

    static Enclosure around(const DoubleDouble& value, double relativeError, double absoluteError);
};

} // namespace names
