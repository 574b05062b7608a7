#pragma once

#include <array>
#include <cstdint>

namespace platform {

// xoshiro128+ seeded through SplitMix64: small, fast, and the same numbers on
// every compiler and standard library (no std distribution is involved).
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) { reseed(seed); }

    // A source seeded from the clock, mixed with std::random_device so that
    // two seedings within one clock tick still differ.
    static RandomSource fromClock() { return RandomSource(clockSeed()); }
    static std::uint64_t clockSeed();

    void reseed(std::uint64_t seed)
    {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
        }
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
            state_[0] = 1; // the one state xoshiro never leaves
    }
    void reseedFromClock() { reseed(clockSeed()); }

    std::uint32_t next32()
    {
        const std::uint32_t result = state_[0] + state_[3];
        const std::uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = (state_[3] << 11) | (state_[3] >> 21);
        return result;
    }

    // Uniform in [0, 1): the top 24 bits, the best of xoshiro128+, as an exact float.
    std::uint32_t next24() { return next32() >> 8; }
    float nextFloat() { return static_cast<float>(next24()) * 0x1.0p-24f; }

private:
    std::array<std::uint32_t, 4> state_{};
};

} // namespace platform
