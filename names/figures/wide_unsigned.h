#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace names {

// An unsigned integer of 512 bits for exact counts and probabilities: the
// number of names of 20 syllables, and the cube of the number of ways to draw
// them, both overflow 64 and even 128 bits. Fixed size, so adding in the
// statistics' inner loops allocates nothing. Overflow throws std::overflow_error.
class WideUnsigned {
public:
    static constexpr std::size_t limbCount = 16;

    constexpr WideUnsigned() = default;
    constexpr WideUnsigned(std::uint64_t value) // NOLINT: implicit, like a built-in integer
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    { }

    WideUnsigned& operator+=(const WideUnsigned& other);
    // Throws std::underflow_error when other is larger.
    WideUnsigned& operator-=(const WideUnsigned& other);
    WideUnsigned& operator*=(std::uint32_t factor);
    friend WideUnsigned operator+(WideUnsigned a, const WideUnsigned& b) { return a += b; }
    friend WideUnsigned operator*(WideUnsigned a, std::uint32_t b) { return a *= b; }
    friend WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b);

    friend std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b);
    friend bool operator==(const WideUnsigned& a, const WideUnsigned& b) = default;

    bool isZero() const { return *this == WideUnsigned{}; }
    // Nearest long double; exact up to 64 significant bits.
    long double toLongDouble() const;
    // The number of binary digits, 0 for zero.
    unsigned bitLength() const;
    // The value when it fits in 64 bits, else UINT64_MAX.
    std::uint64_t saturated64() const;
    std::string toString() const;

    static WideUnsigned power(std::uint32_t base, unsigned exponent);

    // The double nearest to numerator / denominator (ties to even): the one
    // exact division the figures end with. Any such ratio of two numbers of
    // 512 bits lies well within the range of normal doubles.
    static double nearestRatio(const WideUnsigned& numerator, const WideUnsigned& denominator);

    // The next `digits` (up to 32) binary digits of the fraction numerator /
    // denominator (numerator < denominator), as a whole number:
    // floor(numerator * 2^digits / denominator). numerator becomes what is
    // left over, so that the next call gives the digits after those.
    static std::uint32_t takeBinaryDigits(WideUnsigned& numerator, const WideUnsigned& denominator,
                                          unsigned digits = 32);

private:
    std::array<std::uint32_t, limbCount> limbs_{}; // least significant first
};

} // namespace names
