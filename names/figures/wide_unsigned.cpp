#include "names/figures/wide_unsigned.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace names {
namespace {

[[noreturn]] void overflow() { throw std::overflow_error("number too large for 512 bits"); }

} // namespace

WideUnsigned& WideUnsigned::operator+=(const WideUnsigned& other)
{
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbCount; ++i) {
        // Two limbs and a carry of 1 come to at most 2^33 - 1, so the 64-bit sum cannot overflow.
        carry += std::uint64_t{limbs_[i]} + other.limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    // The limbs already hold the sum modulo 2^512 here, so the old value is lost when this throws.
    if (carry != 0)
        overflow();
    return *this;
}

WideUnsigned& WideUnsigned::operator-=(const WideUnsigned& other)
{
    // Checked before any limb changes, so a throw leaves the number intact and the loop ends
    // without a borrow.
    if (*this < other)
        throw std::underflow_error("subtracting a larger number");
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbCount; ++i) {
        const std::uint64_t subtrahend = std::uint64_t{other.limbs_[i]} + borrow;
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        // For example, limb 0 minus 1 borrows 2^32 and leaves 4294967295, with 1 more to subtract
        // from the next limb.
        limbs_[i] = static_cast<std::uint32_t>((std::uint64_t{1} << 32) * borrow + limbs_[i] - subtrahend);
    }
    return *this;
}

WideUnsigned& WideUnsigned::operator*=(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // At most (2^32 - 1)^2 + 2^32 - 1, which still fits in 64 bits.
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        overflow();
    return *this;
}

WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b)
{
    WideUnsigned product;
    for (std::size_t i = 0; i < WideUnsigned::limbCount; ++i) {
        if (a.limbs_[i] == 0)
            continue;
        WideUnsigned partial = b * a.limbs_[i];
        // Shift by i limbs; anything pushed out is an overflow.
        for (std::size_t j = WideUnsigned::limbCount; j-- > 0;) {
            if (j + i >= WideUnsigned::limbCount) {
                if (partial.limbs_[j] != 0)
                    overflow();
                continue;
            }
            // Going from the top limb down reads each limb before it is overwritten.
            partial.limbs_[j + i] = partial.limbs_[j];
        }
        // The lowest i limbs still hold their unshifted values and must be cleared.
        std::fill_n(partial.limbs_.begin(), i, 0u);
        product += partial;
    }
    return product;
}

std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b)
{
    for (std::size_t i = WideUnsigned::limbCount; i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

long double WideUnsigned::toLongDouble() const
{
    long double value = 0;
    for (std::size_t i = limbCount; i-- > 0;)
        value = value * 4294967296.0L + limbs_[i];
    return value;
}

unsigned WideUnsigned::bitLength() const
{
    for (std::size_t i = limbCount; i-- > 0;)
        if (limbs_[i] != 0)
            return static_cast<unsigned>(32 * i + std::bit_width(limbs_[i]));
    return 0;
}

std::uint64_t WideUnsigned::saturated64() const
{
    if (std::any_of(limbs_.begin() + 2, limbs_.end(), [](std::uint32_t l) { return l != 0; }))
        return UINT64_MAX;
    return std::uint64_t{limbs_[1]} << 32 | limbs_[0];
}

std::string WideUnsigned::toString() const
{
    // Repeated division by 10^9, least significant group first.
    WideUnsigned rest = *this;
    std::string digits;
    do {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbCount; i-- > 0;) {
            // The remainder is below 10^9, so this fits in 64 bits and its quotient in one limb.
            const std::uint64_t current = remainder << 32 | rest.limbs_[i];
            rest.limbs_[i] = static_cast<std::uint32_t>(current / 1'000'000'000);
            remainder = current % 1'000'000'000;
        }
        // Every group gives nine digits, zeros included: 1000000005 splits into 5 and 1, and the
        // zeros between them must stay.
        for (int d = 0; d < 9; ++d, remainder /= 10)
            digits.push_back(static_cast<char>('0' + remainder % 10));
    } while (!rest.isZero());
    // Digits are stored backwards, so leading zeros are at the back; one digit is kept for zero
    // itself.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits.rbegin(), digits.rend()};
}

WideUnsigned WideUnsigned::power(std::uint32_t base, unsigned exponent)
{
    WideUnsigned result = 1;
    for (unsigned i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

double WideUnsigned::nearestRatio(const WideUnsigned& numerator, const WideUnsigned& denominator)
{
    if (denominator.isZero())
        throw std::invalid_argument("a ratio over zero");
    if (numerator.isZero())
        return 0;
    // Scale one of the two by a power of two so that 1 <= a / b < 2; the
    // ratio is then 1.f * 2^exponent, f its binary digits after the point.
    WideUnsigned a = numerator;
    WideUnsigned b = denominator;
    int exponent = static_cast<int>(numerator.bitLength()) - static_cast<int>(denominator.bitLength());
    const auto shift = [](WideUnsigned& x, int bits) {
        for (; bits > 0; bits -= 31)
            x *= std::uint32_t{1} << std::min(bits, 31);
    };
    if (exponent >= 0)
        shift(b, exponent);
    else
        shift(a, -exponent);
    if (a < b) {
        shift(a, 1);
        --exponent;
    }
    a -= b;
    // 52 digits after the point, the next one, and whether any remainder is left.
    const std::uint64_t high = takeBinaryDigits(a, b, 26);
    const std::uint64_t fraction = high << 26 | takeBinaryDigits(a, b, 26);
    const bool half = takeBinaryDigits(a, b, 1) == 1;
    const bool odd = (fraction & 1) != 0;
    std::uint64_t significand = std::uint64_t{1} << 52 | fraction;
    if (half && (!a.isZero() || odd))
        ++significand; // may carry into 2^53, which ldexp takes as it is
    return std::ldexp(static_cast<double>(significand), exponent - 52);
}

std::uint32_t WideUnsigned::takeBinaryDigits(WideUnsigned& numerator, const WideUnsigned& denominator, unsigned digits)
{
    // This also rejects a zero denominator, since no numerator is below it.
    if (numerator >= denominator || digits > 32)
        throw std::invalid_argument("binary digits of a fraction of 1 or more, or more than 32 at a time");
    // numerator * 2^digits, and an estimate of the quotient from the nearest
    // long doubles, which the exact products below then correct.
    WideUnsigned shifted = numerator * (std::uint32_t{1} << (digits / 2)) * (std::uint32_t{1} << (digits - digits / 2));
    const long double estimate
        = numerator.toLongDouble() / denominator.toLongDouble() * std::ldexp(1.0L, static_cast<int>(digits));
    // The true quotient never exceeds this, as the fraction is below 1; the cap also keeps a
    // rounded-up estimate within 32 bits.
    const std::uint64_t top = (std::uint64_t{1} << digits) - 1;
    std::uint64_t quotient = estimate <= 0 ? 0 : std::min<std::uint64_t>(top, static_cast<std::uint64_t>(estimate));
    WideUnsigned product = denominator * static_cast<std::uint32_t>(quotient);
    while (product > shifted) {
        product -= denominator;
        --quotient;
    }
    shifted -= product;
    while (shifted >= denominator) {
        shifted -= denominator;
        ++quotient;
    }
    // What remains is below the denominator, as the next call requires: 1/3 with 2 digits gives 4
    // = 1 * 3 + 1, so 1 is returned and 1 is left.
    numerator = shifted;
    return static_cast<std::uint32_t>(quotient);
}

} // namespace names
