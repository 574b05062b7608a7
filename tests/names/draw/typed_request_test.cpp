/*
 * Tests how numbers typed as floating point become a name request, and how values above the limits
 * are brought down. The conversion must give a usable request for fractions, negatives, NaN and
 * huge values alike.
 */
#include "names/draw/typed_request.h"

#include <gtest/gtest.h>

#include <limits>

using names::applyLimits;
using names::requestFor;

TEST(TypedRequest, FollowsTheLoopBoundsOfTheFields)
{
    struct Case {
        double count, syllables;
        std::uint64_t names;
        std::uint32_t leading;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut off, so 2.5 names make 2 and 0.99 make none. Fewer than one syllable still
    // leaves the ending, with no leading syllables.
    const Case cases[] = {
        {20, 3, 20, 2}, {4, 2, 4, 1},  {1, 2.5, 1, 1}, {1, 1, 1, 0},    {1, 0, 1, 0},     {1, -1, 1, 0},
        {0, 3, 0, 2},   {-5, 3, 0, 2}, {2.5, 3, 2, 2}, {0.99, 3, 0, 2}, {nan, nan, 0, 0}, {1e300, 1e300, 100'000, 19},
    };
    for (const auto& c : cases) {
        const auto request = requestFor(c.count, c.syllables, names::NameKind::Man);
        EXPECT_EQ(request.count, c.names) << c.count;
        EXPECT_EQ(request.leadingSyllables(), c.leading) << c.syllables;
        EXPECT_EQ(request.kind, names::NameKind::Man);
        EXPECT_FALSE(request.unique);
    }
}

TEST(TypedRequest, LimitsLowerOnlyWhatIsAboveThem)
{
    auto r = applyLimits(1e12, 1e308);
    EXPECT_EQ(r.count, 100'000);
    EXPECT_EQ(r.syllables, 20);
    EXPECT_TRUE(r.countLowered && r.syllablesLowered);

    // Values exactly at the limits are not reported as lowered.
    r = applyLimits(100'000, 20);
    EXPECT_FALSE(r.countLowered || r.syllablesLowered);
    // Negative and fractional values pass through unchanged; this step only caps.
    r = applyLimits(-1e308, 2.5);
    EXPECT_EQ(r.count, -1e308);
    EXPECT_EQ(r.syllables, 2.5);
    EXPECT_FALSE(r.countLowered || r.syllablesLowered);
}
