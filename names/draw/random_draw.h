#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace names {

// Any source of independent floats uniformly distributed in [0, 1).
template <class R>
concept UniformFloatSource = std::copyable<R> && requires(R r)
{
    {
        r.nextFloat()
        } -> std::same_as<float>;
};

// A source whose floats are k / 2^24 for a uniform 24-bit k, and which can hand
// out k itself.
template <class R>
concept TwentyFourBitSource = UniformFloatSource<R> && requires(R r)
{
    {
        r.next24()
        } -> std::same_as<std::uint32_t>;
};

// A source that also hands out whole uniform 32-bit words, for choices among
// more than 2^24 values.
template <class R>
concept ThirtyTwoBitSource = TwentyFourBitSource<R> && requires(R r)
{
    {
        r.next32()
        } -> std::same_as<std::uint32_t>;
};

// Index from 1 to length for a random value 0 <= r < 1: floor(r * length + 1),
// formed in double precision, so r just below 1 still gives length. This is
// the draw as the tables are meant to be drawn from; the program's own source
// takes drawIndex24() below, which the tests prove equal to it, and this form
// serves any source that gives only floats.
constexpr std::size_t drawIndex(float r, std::size_t length)
{
    return static_cast<std::size_t>(static_cast<double>(r) * static_cast<double>(length) + 1.0);
}

// The same index for r = k / 2^24, in integers: r * length is exact in double
// precision for such r, so both give the same index for every k (the tests
// check all of them). It saves the float conversions in the generator's loop.
constexpr std::size_t drawIndex24(std::uint32_t k, std::size_t length)
{
    return static_cast<std::size_t>((std::uint64_t{k} * length) >> 24) + 1;
}

// The position (from 0) of one table entry out of `length`, drawn as every
// syllable of every name is drawn.
template <UniformFloatSource Rng>
std::size_t drawPosition(Rng& rng, std::size_t length)
{
    if constexpr (TwentyFourBitSource<Rng>)
        return drawIndex24(rng.next24(), length) - 1;
    else
        return drawIndex(rng.nextFloat(), length) - 1;
}

// Uniform in [0, bound), bound > 0, exactly: the high word of a random word
// times bound, drawn again in the rare case that would favour some values
// (Lemire's method).
template <ThirtyTwoBitSource Rng>
std::uint32_t uniformIndex(std::uint32_t bound, Rng& rng)
{
    std::uint64_t product = std::uint64_t{rng.next32()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
        const std::uint32_t rejectBelow = (0u - bound) % bound; // 2^32 mod bound
        while (static_cast<std::uint32_t>(product) < rejectBelow)
            product = std::uint64_t{rng.next32()} * bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// Uniform in [0, bound), bound > 0, without modulo bias.
template <ThirtyTwoBitSource Rng>
std::uint64_t uniformBelow(std::uint64_t bound, Rng& rng)
{
    const std::uint64_t rejectBelow = (0 - bound) % bound; // 2^64 mod bound
    for (;;) {
        const std::uint64_t x = std::uint64_t{rng.next32()} << 32 | rng.next32();
        if (x >= rejectBelow)
            return x % bound;
    }
}

} // namespace names
