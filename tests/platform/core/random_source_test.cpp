/*
 * Checks that a seed fixes the sequence of numbers, that floats stay in range on an even grid, and
 * that clock seeds do not repeat.
 */
#include "platform/core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using platform::RandomSource;

TEST(RandomSource, OneSeedOneSequenceOnEveryPlatform)
{
    RandomSource a(1), b(1), c(2);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 4; ++i) {
        first.push_back(a.next32());
        EXPECT_EQ(first.back(), b.next32());
    }
    // Literal values, so a change of algorithm fails even when two sources with the same seed
    // still agree.
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0x02CBB47Cu, 0xAE79B556u, 0x35727E40u, 0x64A7C29Fu}));
    EXPECT_NE(first.front(), c.next32());
}

TEST(RandomSource, FloatsAreExactTwentyFourBitFractionsBelowOne)
{
    RandomSource rng(3);
    double sum = 0;
    const int n = 1'000'000;
    for (int i = 0; i < n; ++i) {
        const float r = rng.nextFloat();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Multiplying by a power of two is exact here, so a whole result proves a multiple of
        // 1/2^24.
        const float scaled = r * 0x1.0p24f;
        ASSERT_EQ(scaled, std::floor(scaled));
        sum += r;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.002);
}

TEST(RandomSource, ClockSeedsDifferEvenWithinOneTick)
{
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 100; ++i)
        seeds.insert(RandomSource::clockSeed());
    // The set drops duplicates, so one repeated seed would leave 99.
    EXPECT_EQ(seeds.size(), 100u);
}
