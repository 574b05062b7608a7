#pragma once

// Whole numbers of any size and their ratios, for working out figures exactly
// in the tests; slow and plain, and sharing nothing with the core's numbers.

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <vector>

namespace testing_support {

class BigUnsigned {
public:
    BigUnsigned(std::uint64_t value = 0) // NOLINT: implicit, like a built-in integer
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    BigUnsigned& operator+=(const BigUnsigned& other)
    {
        limbs_.resize(std::max(limbs_.size(), other.limbs_.size()) + 1);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            carry += std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0);
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        trim();
        return *this;
    }

    // other must not be larger.
    BigUnsigned& operator-=(const BigUnsigned& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - (i < other.limbs_.size() ? other.limbs_[i] : 0) - borrow;
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
        return *this;
    }

    // Rounded down.
    BigUnsigned& operator/=(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = remainder << 32 | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return *this;
    }

    friend BigUnsigned operator+(BigUnsigned a, const BigUnsigned& b) { return a += b; }
    friend BigUnsigned operator-(BigUnsigned a, const BigUnsigned& b) { return a -= b; }

    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
    {
        BigUnsigned product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
    }

    // this * 2^bits
    BigUnsigned shifted(unsigned bits) const
    {
        BigUnsigned result = *this;
        result.limbs_.insert(result.limbs_.begin(), bits / 32, 0);
        return result * BigUnsigned(std::uint64_t{1} << (bits % 32));
    }

    static BigUnsigned power(BigUnsigned base, std::uint64_t exponent)
    {
        BigUnsigned result = 1;
        for (; exponent != 0; exponent >>= 1) {
            if ((exponent & 1) != 0)
                result = result * base;
            if (exponent > 1)
                base = base * base;
        }
        return result;
    }

    bool isZero() const { return limbs_.empty(); }

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zeros
};

// numerator / denominator, denominator > 0.
struct ExactRatio {
    BigUnsigned numerator;
    BigUnsigned denominator = 1;

    // How the ratio compares with m * 2^e.
    std::strong_ordering compareWith(std::uint64_t m, int e) const
    {
        if (e >= 0)
            return numerator <=> denominator * BigUnsigned(m).shifted(static_cast<unsigned>(e));
        return numerator.shifted(static_cast<unsigned>(-e)) <=> denominator * BigUnsigned(m);
    }

    // How the ratio compares with a finite double x >= 0.
    std::strong_ordering compareWith(double x) const
    {
        int e = 0;
        const double fraction = std::frexp(x, &e);
        return compareWith(static_cast<std::uint64_t>(std::ldexp(fraction, 53)), e - 53);
    }

    // Whether x (> 0, a normal double) is the double nearest the ratio, ties to even.
    bool roundsTo(double x) const
    {
        if (x == 0)
            return numerator.isZero();
        int e = 0;
        const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &e), 53));
        e -= 53;
        const bool even = m % 2 == 0;
        // Halfway to the next double up is (2m + 1) 2^(e-1); halfway down the
        // same from the double below, whose step is half as large at a power of two.
        const auto above = compareWith(2 * m + 1, e - 1);
        const bool powerOfTwo = m == std::uint64_t{1} << 52;
        const auto below = powerOfTwo ? compareWith(4 * m - 1, e - 2) : compareWith(2 * m - 1, e - 1);
        return (above < 0 || (above == 0 && even)) && (below > 0 || (below == 0 && even));
    }
};

} // namespace testing_support
