/*
 * Checks how random values become table indexes, how the count and syllable fields become a loop
 * shape, and what the lists made from that shape hold. Lists follow one path: shapeFor turns two
 * doubles into a number of names and of leading syllables, makeNameList draws with a seeded
 * RandomSource, and the text is split into lines or compared whole. The source moves on with every
 * draw, so a test that compares two lists gives each its own source with the same seed.
 */
#include "names/display_form.h"
#include "names/display_vocabulary.h"
#include "names/name_generator.h"
#include "phonetic_helpers.h"
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace names;
using platform::RandomSource;
using testing_support::distinctEntries;
using testing_support::lines;
using testing_support::splitsInto;

TEST(DrawIndex, SpansOneToLengthAndNeverMore)
{
    // This float, 1 - 2^-24, is also the largest value the source yields, so it is the highest
    // draw there can be. An index of length + 1 here would lie past the end of a table counted
    // from 1.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    for (const std::size_t length : {144u, 150u, 67u}) {
        EXPECT_EQ(drawIndex(0.0f, length), 1u);
        EXPECT_EQ(drawIndex(belowOne, length), length);
    }
}

TEST(DrawIndex, EveryIndexIsEquallyLikelyOverAllSourceValues)
{
    // The source yields k / 2^24 for k in [0, 2^24): every index must get the
    // same share of those values, give or take one, and the integer form must
    // agree with the floating-point one for every k.
    for (const std::size_t length : {144u, 150u, 67u}) {
        // Indexes run from 1 to length, so slot 0 exists only to catch an index of zero.
        std::vector<std::uint32_t> hits(length + 1);
        for (std::uint32_t k = 0; k < (1u << 24); ++k) {
            // Every k below 2^24 is exact as a float and stays exact when scaled by a power of
            // two, so no rounding happens before the call.
            const auto index = drawIndex(static_cast<float>(k) * 0x1.0p-24f, length);
            ASSERT_EQ(drawIndex24(k, length), index) << k;
            ++hits[index];
        }
        EXPECT_EQ(hits[0], 0u);
        const auto [low, high] = std::minmax_element(hits.begin() + 1, hits.end());
        // For length 144, 2^24 values make 116,508 full rounds with 64 left over: 64 indexes get
        // 116,509 hits and the other 80 get 116,508.
        EXPECT_LE(*high - *low, 1u) << length;
    }
}

TEST(NameShape, FollowsTheLoopBoundsOfTheFields)
{
    // Fractions are cut off and one syllable is set aside for the ending, with nothing going below
    // zero: 2.5 syllables leave 1 leading, 0 and -1 leave 0. NaN gives 0 and 1e300 stops at the
    // type's largest value, since converting either directly would be undefined.
    struct Case {
        double count, syllables;
        std::uint64_t names;
        std::uint32_t leading;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {20, 3, 20, 2}, {4, 2, 4, 1},    {1, 2.5, 1, 1},   {1, 1, 1, 0},
        {1, 0, 1, 0},   {1, -1, 1, 0},   {0, 3, 0, 2},     {-5, 3, 0, 2},
        {2.5, 3, 2, 2}, {0.99, 3, 0, 2}, {nan, nan, 0, 0}, {1e300, 1e300, UINT64_MAX, UINT32_MAX},
    };
    for (const auto& c : cases) {
        const auto shape = shapeFor(c.count, c.syllables);
        EXPECT_EQ(shape.names, c.names) << c.count;
        EXPECT_EQ(shape.leadingSyllables, c.leading) << c.syllables;
    }
}

TEST(Limits, LowerOnlyWhatIsAboveThem)
{
    auto r = applyLimits(1e12, 1e308);
    EXPECT_EQ(r.count, 100'000);
    EXPECT_EQ(r.syllables, 20);
    EXPECT_TRUE(r.countLowered && r.syllablesLowered);

    r = applyLimits(100'000, 20);
    EXPECT_FALSE(r.countLowered || r.syllablesLowered);
    // There is no lower bound here: negative and fractional values pass through unchanged, and
    // shapeFor deals with them.
    r = applyLimits(-1e308, 2.5);
    EXPECT_EQ(r.count, -1e308);
    EXPECT_EQ(r.syllables, 2.5);
    EXPECT_FALSE(r.countLowered || r.syllablesLowered);
}

TEST(NameGenerator, StartValuesMakeTwentyWomensNamesEachEndingInCrLf)
{
    RandomSource rng(7);
    const auto list = makeNameList(shapeFor(20, 3), NameKind::Woman, rng);
    ASSERT_TRUE(list.ends_with("\r\n"));
    const auto names = lines(list, "\r\n");
    ASSERT_EQ(names.size(), 20u);
    for (const auto& name : names)
        EXPECT_TRUE(splitsInto(name, 2, WomanSyllables, WomanEndings)) << toDisplay(name);
}

TEST(NameGenerator, NoNamesGiveAnEmptyList)
{
    RandomSource rng(7);
    EXPECT_EQ(makeNameList(shapeFor(0, 3), NameKind::Man, rng), "");
    EXPECT_EQ(makeNameList(shapeFor(-5, 3), NameKind::Man, rng), "");
}

TEST(NameGenerator, EachKindDrawsOnlyFromItsOwnTables)
{
    RandomSource rng(11);
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const bool man = kind == NameKind::Man;
        // These leave 0, 1 and 3 leading syllables: an ending alone, one syllable before it, and
        // several.
        for (const double syllables : {1.0, 2.5, 4.0}) {
            const auto shape = shapeFor(300, syllables);
            const auto names = lines(makeNameList(shape, kind, rng), "\r\n");
            ASSERT_EQ(names.size(), 300u);
            for (const auto& name : names)
                ASSERT_TRUE(splitsInto(name, shape.leadingSyllables, man ? ManSyllables : WomanSyllables,
                                       man ? ManEndings : WomanEndings))
                    << toDisplay(name);
        }
    }
    // Single-syllable names never hold an ending that only the other kind has.
    const auto manOnly = distinctEntries(ManEndings);
    // With one syllable the line is the ending itself, so a plain lookup is exact; a longer name
    // would first have to be split.
    for (const auto& name : lines(makeNameList(shapeFor(5000, 1), NameKind::Man, rng), "\r\n"))
        ASSERT_TRUE(manOnly.contains(name));
}

TEST(NameGenerator, EndingsAreDrawnInProportionToTheirOccurrences)
{
    // Chi-square over the distinct endings, with a fixed seed so it cannot flake.
    const std::uint64_t n = 670'000;
    RandomSource rng(1);
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const auto& endings = kind == NameKind::Man ? ManEndings : WomanEndings;
        std::map<std::string, double> expected;
        // Each occurrence in the table adds an equal part, so an ending listed twice is expected
        // twice as often.
        for (std::size_t i = 1; i <= endings.size(); ++i)
            expected[std::string(endings.at(i))] += static_cast<double>(n) / static_cast<double>(endings.size());
        std::map<std::string, double> seen;
        // The 100,000 limit belongs to applyLimits, not to shapeFor, so a list this long can be
        // made.
        for (const auto& name : lines(makeNameList(shapeFor(static_cast<double>(n), 1), kind, rng), "\r\n"))
            seen[name] += 1;
        double chiSquare = 0;
        // Looking up seen[entry] adds a zero for an ending that was never drawn, which then costs
        // its full expected count. After this loop the two sizes differ only if an ending outside
        // the table turned up.
        for (const auto& [entry, e] : expected)
            chiSquare += (seen[entry] - e) * (seen[entry] - e) / e;
        EXPECT_EQ(seen.size(), expected.size());
        // 42 and 30 degrees of freedom; 80 lies beyond the 99.9th percentile of both.
        EXPECT_LT(chiSquare, 80.0);
    }
}

TEST(NameGenerator, OneSeedGivesTheSameNamesInEitherForm)
{
    const auto shape = shapeFor(1000, 4);
    RandomSource a(42), b(42);
    const auto phonetic = makeNameList(shape, NameKind::Man, a);
    std::string display;
    makeNameList(display, shape, DisplayVocabulary(NameKind::Man).vocabulary(), LineEnd::CrLf, b);
    // The phonetic list is converted whole, line ends included, so this also needs toDisplay to
    // leave CR and LF as they are.
    EXPECT_EQ(display, toDisplay(phonetic));
}

TEST(NameGenerator, SeedOnePinsTheFirstNames)
{
    // The same on every compiler and standard library: a change here changes
    // every list made with --seed.
    RandomSource rng(1);
    const auto list = makeNameList(shapeFor(3, 3), NameKind::Woman, rng);
    EXPECT_EQ(toDisplay(list),
              "lislapc\u0313a\u0294\r\n"
              "k\u0313\u02B7talic\u0313a\u0294\r\n"
              "\u019B\u0313ismax\u030Cc\u0313a\u0294\r\n");
}

TEST(NameGenerator, MakingAgainIntoTheSameBufferReplacesTheList)
{
    std::string list = "old text that must go";
    RandomSource a(5), b(5);
    makeNameList(list, shapeFor(50, 3), vocabularyFor(NameKind::Woman), LineEnd::CrLf, a);
    EXPECT_EQ(list, makeNameList(shapeFor(50, 3), NameKind::Woman, b));
    // The first call has moved source a on, so only the number of lines is checked; anything left
    // of the fifty names would show as extra lines.
    makeNameList(list, shapeFor(2, 3), vocabularyFor(NameKind::Woman), LineEnd::Lf, a);
    EXPECT_EQ(lines(list, "\n").size(), 2u);
}

TEST(NameGenerator, ImpossibleSizesAreRefusedNotWrapped)
{
    // A size that wrapped around would give a buffer too small for the names. The second case
    // needs about 2^92 entries, far beyond 64 bits.
    EXPECT_THROW(writeBufferSize<Syllable>({UINT64_MAX, 2}), std::length_error);
    EXPECT_THROW(writeBufferSize<Syllable>({1ull << 60, UINT32_MAX}), std::length_error);
}
