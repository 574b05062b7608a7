#include "names/draw/spelling_set.h"
#include "names/draw/unique_names.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace names;
using testing_support::table;

TEST(SpellingSet, KeepsEachSpellingOnceThroughGrowthAndClearing)
{
    SpellingSet set;
    EXPECT_FALSE(set.contains(""));
    // Enough spellings, long and short, to fill several blocks and grow the table many times.
    const auto spelling = [](std::size_t i) { return std::string(i % 200, 'a') + std::to_string(i); };
    const std::size_t count = 40'000;
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_TRUE(set.insert(spelling(i))) << i;
    EXPECT_EQ(set.size(), count);
    for (std::size_t i = 0; i < count; i += 7) {
        EXPECT_FALSE(set.insert(spelling(i))) << i;
        EXPECT_TRUE(set.contains(spelling(i))) << i;
    }
    EXPECT_FALSE(set.contains(spelling(count)));
    EXPECT_EQ(set.size(), count);

    EXPECT_TRUE(set.insert(std::string(255, 'x')));
    EXPECT_THROW(set.insert(std::string(256, 'x')), std::length_error);
    EXPECT_TRUE(set.insert(""));
    EXPECT_FALSE(set.insert(""));

    set.clear();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.contains(spelling(3)));
    EXPECT_TRUE(set.insert(spelling(3)));
}

// Once repeats outnumber new names, a list without repeats draws straight
// from the names not yet made. Each must come as often as drawing until a new
// name comes would give it: in proportion to the draws that spell it, among
// those of the names left, and so for the name after it.
TEST(UniqueNames, DrawsAfterTheSwitchFollowTheNamesExactWeights)
{
    // Nine equally likely draws spell five names, some in more than one way:
    // ab 2 (a·b twice), abc 3 (a·bc twice, ab·c), ac 2, abb 1, abbc 1.
    const std::vector<Syllable> syllables = table({"a", "a", "ab"});
    const std::vector<Syllable> endings = table({"b", "bc", "c"});
    const Vocabulary<Syllable> tables{syllables, endings};
    const std::map<std::string, double> left = {{"abc", 3}, {"ac", 2}, {"abb", 1}, {"abbc", 1}};

    // ab made, and drawn again until the repeats call for the switch.
    const FilterPaths everyName(tables, 1, {});
    UniqueNames switched(tables, everyName);
    const std::vector<std::uint32_t> ab = {0, 0};
    ASSERT_TRUE(switched.isNew(DrawnName{ab}));
    while (!switched.switchToRest())
        ASSERT_FALSE(switched.isNew(DrawnName{ab}));

    const auto spelled = [&](const DrawnName& name) {
        std::string text;
        for (std::size_t i = 0; i < name.syllables(); ++i)
            text += name.entry(tables, i).text();
        return text;
    };
    std::map<std::pair<std::string, std::string>, double> seen;
    platform::RandomSource rng(2024);
    const int lists = 20'000;
    for (int i = 0; i < lists; ++i) {
        UniqueNames unique = switched;
        const std::string first = spelled(unique.take(uniformBelow(unique.weightLeft(), rng)));
        const std::string second = spelled(unique.take(uniformBelow(unique.weightLeft(), rng)));
        ++seen[{first, second}];
    }

    // Pearson's chi-squared over the ordered pairs of the names left: with 11
    // degrees of freedom, above 40 has a chance below 1 in 25,000 (the seed
    // is fixed, so the test gives the same answer every time).
    double chiSquared = 0;
    double pairs = 0;
    for (const auto& [first, firstWeight] : left)
        for (const auto& [second, secondWeight] : left) {
            if (first == second)
                continue;
            const double expected = lists * firstWeight / 7 * secondWeight / (7 - firstWeight);
            const double observed = seen.contains({first, second}) ? seen.at({first, second}) : 0;
            chiSquared += (observed - expected) * (observed - expected) / expected;
            pairs += observed;
        }
    EXPECT_EQ(pairs, lists) << "a name came twice, or one already made";
    EXPECT_LT(chiSquared, 40);
}
