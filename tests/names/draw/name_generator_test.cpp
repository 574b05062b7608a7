#include "names/draw/make_names.h"
#include "names/tables/display_form.h"
#include "names/tables/display_vocabulary.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"
#include "prepared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace names;
using platform::RandomSource;
using testing_support::distinctEntries;
using testing_support::entryAt;
using testing_support::lines;
using testing_support::splitsInto;

TEST(DrawIndex, SpansOneToLengthAndNeverMore)
{
    // The largest float below 1 is the top of the source's range; it must reach the last position
    // without going one past it.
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
        // Positions count from 1, so there is one slot more than the length and slot 0 must stay
        // empty.
        std::vector<std::uint32_t> hits(length + 1);
        for (std::uint32_t k = 0; k < (1u << 24); ++k) {
            // Each k below 2^24 fits a float exactly and scaling by 2^-24 only changes the
            // exponent, so no rounding happens before drawIndex sees the value.
            const auto index = drawIndex(static_cast<float>(k) * 0x1.0p-24f, length);
            ASSERT_EQ(drawIndex24(k, length), index) << k;
            ++hits[index];
        }
        EXPECT_EQ(hits[0], 0u);
        // The search skips the unused slot 0, whose zero would otherwise be the minimum. For
        // length 150, 2^24 = 16,777,216 values give 111,848 each with 16 left over, so 16
        // positions get one more and the spread is exactly 1.
        const auto [low, high] = std::minmax_element(hits.begin() + 1, hits.end());
        EXPECT_LE(*high - *low, 1u) << length;
    }
}

namespace {

// The list a request makes, as 8-bit codes.
PhoneticText listOf(const NameRequest& request, RandomSource& rng, LineEnd lineEnd = LineEnd::CrLf)
{
    PhoneticText list;
    StringSink sink(list);
    makeNames(testing_support::prepared(request), TextForm{vocabularyFor(request.kind), lineEnd}, rng, sink);
    return list;
}

} // namespace

TEST(NameGenerator, StartValuesMakeTwentyWomensNamesEachEndingInCrLf)
{
    RandomSource rng(7);
    const auto list = listOf(NameRequest{NameKind::Woman, 3, 20}, rng);
    ASSERT_TRUE(list.ends_with("\r\n"));
    const auto names = lines(list, "\r\n");
    ASSERT_EQ(names.size(), 20u);
    // Three syllables mean two from the syllable table and then one ending, hence the 2.
    for (const auto& name : names)
        EXPECT_TRUE(splitsInto(name, 2, WomanSyllables, WomanEndings)) << toDisplay(name);
}

TEST(NameGenerator, NoNamesGiveAnEmptyList)
{
    // With no names there must not even be a lone line end, with or without the ban on repeats.
    RandomSource rng(7);
    EXPECT_EQ(listOf(NameRequest{NameKind::Man, 3, 0}, rng), "");
    EXPECT_EQ(listOf(NameRequest{NameKind::Man, 3, 0, true}, rng), "");
}

TEST(NameGenerator, EachKindDrawsOnlyFromItsOwnTables)
{
    RandomSource rng(11);
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const bool man = kind == NameKind::Man;
        for (const std::uint32_t syllables : {1u, 2u, 4u}) {
            const NameRequest request{kind, syllables, 300};
            const auto names = lines(listOf(request, rng), "\r\n");
            ASSERT_EQ(names.size(), 300u);
            for (const auto& name : names)
                ASSERT_TRUE(splitsInto(name, request.leadingSyllables(), man ? ManSyllables : WomanSyllables,
                                       man ? ManEndings : WomanEndings))
                    << toDisplay(name);
        }
    }
    // Single-syllable names never hold an ending that only the other kind has.
    const auto manOnly = distinctEntries(ManEndings);
    // A one-syllable name is an ending and nothing else, so its whole text can be looked up among
    // the men's endings.
    for (const auto& name : lines(listOf(NameRequest{NameKind::Man, 1, 5000}, rng), "\r\n"))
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
        // Each position adds an equal share, so an ending listed several times collects several.
        // In a table of 67 positions a share is 670,000 / 67 = 10,000, and an ending listed three
        // times expects 30,000.
        for (std::size_t i = 1; i <= endings.size(); ++i)
            expected[std::string(entryAt(endings, i))] += static_cast<double>(n) / static_cast<double>(endings.size());
        std::map<std::string, double> seen;
        for (const auto& name : lines(listOf(NameRequest{kind, 1, n}, rng), "\r\n"))
            seen[name] += 1;
        double chiSquare = 0;
        for (const auto& [entry, e] : expected)
            chiSquare += (seen[entry] - e) * (seen[entry] - e) / e;
        // The loop above has already added a zero for any expected ending that never came, so
        // equal sizes mean that no name fell outside the table. A missing ending shows in the sum
        // instead, where it adds its whole expected count.
        EXPECT_EQ(seen.size(), expected.size());
        // 42 and 30 degrees of freedom; 80 lies beyond the 99.9th percentile of both.
        EXPECT_LT(chiSquare, 80.0);
    }
}

TEST(NameGenerator, OneSeedGivesTheSameNamesInEitherForm)
{
    for (const bool unique : {false, true}) {
        const NameRequest request{NameKind::Man, 4, 1000, unique};
        RandomSource a(42), b(42);
        const auto phonetic = listOf(request, a);
        std::string display;
        StringSink sink(display);
        const DisplayVocabulary forms(NameKind::Man);
        makeNames(testing_support::prepared(request), TextForm{forms.vocabulary(), LineEnd::CrLf}, b, sink);
        EXPECT_EQ(display, toDisplay(phonetic));
    }
}

TEST(NameGenerator, SeedOnePinsTheFirstNames)
{
    // The same on every compiler and standard library: a change here changes
    // every list made with --seed.
    RandomSource rng(1);
    const auto list = listOf(NameRequest{NameKind::Woman, 3, 3}, rng);
    EXPECT_EQ(toDisplay(list),
              "lislapc\u0313a\u0294\r\n"
              "k\u0313\u02B7talic\u0313a\u0294\r\n"
              "\u019B\u0313ismax\u030Cc\u0313a\u0294\r\n");
}

TEST(NameGenerator, MakingAgainIntoTheSameBufferReplacesTheList)
{
    std::string list = "old text that must go";
    RandomSource a(5), b(5);
    const auto make = [&](std::uint64_t count, LineEnd lineEnd) {
        StringSink sink(list);
        makeNames(testing_support::prepared({NameKind::Woman, 3, count}),
                  TextForm{vocabularyFor(NameKind::Woman), lineEnd}, a, sink);
    };
    make(50, LineEnd::CrLf);
    EXPECT_EQ(list, listOf(NameRequest{NameKind::Woman, 3, 50}, b));
    make(2, LineEnd::Lf);
    EXPECT_EQ(lines(list, "\n").size(), 2u);
}

TEST(NameGenerator, ImpossibleSizesAreRefusedNotWrapped)
{
    // Both sizes go past 64 bits; 2^60 names of about 2^32 syllables come to some 2^92. A wrapped
    // result would be a small buffer that the writer then runs past.
    EXPECT_THROW(writeBufferSize<Syllable>({UINT64_MAX, 2}), std::length_error);
    EXPECT_THROW(writeBufferSize<Syllable>({1ull << 60, UINT32_MAX}), std::length_error);
}
