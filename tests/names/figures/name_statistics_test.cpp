#include "names/draw/name_generator.h"
#include "names/figures/name_statistics.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace names;
using testing_support::table;

namespace {

// Every draw, one by one: name -> how many draws spell it.
std::map<std::string, std::uint64_t> bruteForce(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    // Starts from one empty name with one draw and lengthens each name by one entry per round, the
    // last round using the endings. Names that meet in one spelling add up: a + ta and at + a both
    // count towards "ata". Entries listed twice are walked twice, and an empty table leaves no
    // names at all.
    std::map<std::string, std::uint64_t> names{{"", 1}};
    for (std::uint32_t placed = 0; placed <= leading; ++placed) {
        std::map<std::string, std::uint64_t> longer;
        for (const auto& [prefix, draws] : names)
            for (const Syllable& s : placed < leading ? tables.syllables : tables.endings)
                longer[prefix + std::string(s.text())] += draws;
        names.swap(longer);
    }
    return names;
}

struct Tables {
    std::vector<Syllable> syllables;
    std::vector<Syllable> endings;
    Vocabulary<Syllable> vocabulary() const { return {syllables, endings}; }
};

// Tables built so that many draws spell the same name: a+ta = at+a, a+a+t = a+at, ...
const Tables colliding{table({"a", "at", "ta", "a", "t", "tat", "aa"}), table({"a", "ta", "at", "t", "a", "aat"})};
// Each entry has two letters, so a name can be split in only one way and its weight comes from
// repeated entries alone: "kanu" has 3 * 2 = 6 draws.
const Tables noSharedSpelling{table({"ka", "ka", "ka", "mi"}), table({"lo", "nu", "nu"})};

void expectMatchesBruteForce(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    SCOPED_TRACE("leading syllables " + std::to_string(leading));
    const auto names = bruteForce(tables, leading);
    std::uint64_t pairs = 0;
    std::uint64_t triples = 0;
    std::uint64_t draws = 0;
    for (const auto& [name, w] : names) {
        draws += w;
        pairs += w * w;
        triples += w * w * w;
    }
    EXPECT_EQ(countDistinctNames(FilterPaths(tables, leading, {})), WideUnsigned(names.size()));
    EXPECT_EQ(drawCount(tables, leading), WideUnsigned(draws));
    EXPECT_EQ(namesAlikeNumerator(FilterPaths(tables, leading, {}), 2), WideUnsigned(pairs));
    EXPECT_EQ(namesAlikeNumerator(FilterPaths(tables, leading, {}), 3), WideUnsigned(triples));

    // Each listed sequence of entries spells its name, and the sequences of
    // one name add up to its draws.
    const auto sequences = SpelledSequences::list(FilterPaths(tables, leading, {}), 10'000'000);
    ASSERT_TRUE(sequences.has_value());
    std::map<std::string, std::uint64_t> spelled;
    std::vector<std::uint32_t> positions(leading + 1);
    for (std::size_t i = 0; i < sequences->size(); ++i) {
        sequences->entries(i, positions);
        std::string text;
        for (std::uint32_t k = 0; k <= leading; ++k)
            text += (k < leading ? tables.syllables : tables.endings)[positions[k]].text();
        ASSERT_EQ(text, sequences->spelling(i));
        spelled[text] += sequences->weight(i);
    }
    EXPECT_EQ(spelled, names);

    const auto listed = listDistinctNames(FilterPaths(tables, leading, {}), 10'000'000);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), names.size());
    auto it = names.begin();
    for (const auto& name : *listed) {
        EXPECT_EQ(name.text, it->first);
        EXPECT_EQ(name.draws, it->second);
        ++it;
    }
}

} // namespace

TEST(NameStatistics, SmallTablesMatchEveryDrawListed)
{
    for (std::uint32_t leading = 0; leading <= 5; ++leading) {
        expectMatchesBruteForce(colliding.vocabulary(), leading);
        expectMatchesBruteForce(noSharedSpelling.vocabulary(), leading);
    }
    // The fixture really collides: far fewer names than draws of different entries.
    EXPECT_LT(countDistinctNames(FilterPaths(colliding.vocabulary(), 3, {})), WideUnsigned(6 * 6 * 6 * 5));
}

TEST(NameStatistics, BuiltInTablesMatchEveryDrawListedUpToThreeSyllables)
{
    // Each further leading syllable multiplies the draws to walk by the size of the syllable
    // table, and the sums of cubes in the helper grow even faster, so this bound cannot be raised
    // freely.
    for (const auto kind : {NameKind::Man, NameKind::Woman})
        for (std::uint32_t leading = 0; leading <= 2; ++leading)
            expectMatchesBruteForce(vocabularyFor(kind), leading);
}

TEST(NameStatistics, KnownFiguresOfTheBuiltInTables)
{
    // One syllable: the different endings; two: no syllable and ending spell
    // another pair, so every pair of different entries is a name of its own.
    EXPECT_EQ(countDistinctNames(FilterPaths(vocabularyFor(NameKind::Man), 0, {})), WideUnsigned(43));
    EXPECT_EQ(countDistinctNames(FilterPaths(vocabularyFor(NameKind::Woman), 0, {})), WideUnsigned(31));
    EXPECT_EQ(countDistinctNames(FilterPaths(vocabularyFor(NameKind::Man), 1, {})), WideUnsigned(91 * 43));
    // Twenty syllables: more names than 128 bits hold, still exact.
    const auto many = countDistinctNames(FilterPaths(vocabularyFor(NameKind::Man), 19, {}));
    EXPECT_GT(many, WideUnsigned::power(2, 128));
    EXPECT_LT(many, WideUnsigned::power(91, 19) * 43);
}

TEST(NameStatistics, CoincidenceAgreesWithMonteCarlo)
{
    // Pairs of names drawn with the generator itself; the tolerance is five
    // standard deviations of the count of equal pairs.
    const struct {
        Vocabulary<Syllable> tables;
        std::uint32_t leading;
    } cases[] = {{colliding.vocabulary(), 2}, {vocabularyFor(NameKind::Woman), 1}, {vocabularyFor(NameKind::Man), 0}};
    constexpr std::uint64_t pairs = 400'000;
    for (const auto& c : cases) {
        platform::RandomSource rng(20261216);
        const NameShape shape{2 * pairs, c.leading};
        std::string list(writeBufferSize<Syllable>(shape), '\0');
        list.resize(static_cast<std::size_t>(writeNames(list.data(), shape, c.tables, LineEnd::Lf, rng) - list.data()));
        const auto names = testing_support::lines(list, "\n");
        std::uint64_t equal = 0;
        for (std::size_t i = 0; i + 1 < names.size(); i += 2)
            equal += names[i] == names[i + 1];
        const double p = nameStatistics(FilterPaths(c.tables, c.leading, {})).twoAlike();
        const double expected = p * pairs;
        EXPECT_NEAR(static_cast<double>(equal), expected, 5 * std::sqrt(expected * (1 - p)) + 1)
            << "leading " << c.leading;
    }
}

TEST(NameStatistics, RepeatFiguresForAListedDistribution)
{
    // Three names with weights 2, 1, 1 (of 4): "a", "b", "c".
    const Tables t{{}, table({"a", "a", "b", "c"})};
    const auto stats = nameStatistics(FilterPaths(t.vocabulary(), 0, {}));
    ASSERT_EQ(stats.weights.size(), 2u); // two names of weight 1, one of 2
    const struct {
        std::uint64_t n;
        double repeat;
        double repeated;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {2, 6.0 / 16, 6.0 / 16},
        // All different: 3! * (2 * 1 * 1) / 4^3.
        {3, 1 - 12.0 / 64, 3 - (3 - (8.0 + 27 + 27) / 64)},
        {4, 1, 4 - (3 - (std::pow(0.5, 4) + 2 * std::pow(0.75, 4)))},
    };
    for (const auto& c : cases) {
        const auto repeat = repeatChance(stats, c.n);
        EXPECT_TRUE(repeat.exact);
        EXPECT_NEAR(repeat.value, c.repeat, 1e-12) << c.n;
        const auto repeated = expectedRepeats(stats, c.n);
        EXPECT_TRUE(repeated.exact);
        EXPECT_NEAR(repeated.value, c.repeated, 1e-12) << c.n;
    }
}

TEST(NameStatistics, EstimatesHoldTheExactValueWithinTheirError)
{
    // The same statistics without the list of names fall back to bounds.
    const struct {
        NameKind kind;
        std::uint32_t leading;
        std::vector<std::uint64_t> lengths;
    } cases[] = {
        {NameKind::Man, 2, {3, 20, 100, 130}},
        {NameKind::Woman, 2, {20, 60, 130}},
        {NameKind::Woman, 1, {3, 20, 60, 200, 1000, 2759, 10000}},
        {NameKind::Man, 0, {3, 5, 20, 43}},
    };
    for (const auto& c : cases) {
        const auto exact = nameStatistics(FilterPaths(vocabularyFor(c.kind), c.leading, {}));
        ASSERT_FALSE(exact.weights.empty());
        auto bounded = exact;
        bounded.weights.clear();
        for (const auto n : c.lengths) {
            SCOPED_TRACE("leading " + std::to_string(c.leading) + ", " + std::to_string(n) + " names");
            const auto truth = repeatChance(exact, n);
            ASSERT_TRUE(truth.exact);
            const auto estimate = repeatChance(bounded, n);
            EXPECT_EQ(estimate.exact, WideUnsigned(n) > exact.distinctNames); // more names than there are
            EXPECT_LE(std::abs(estimate.value - truth.value), estimate.error + 1e-12);
            EXPECT_LE(estimate.value + estimate.error, 1.0 + 1e-12);

            const auto repeated = expectedRepeats(exact, n);
            const auto repeatedEstimate = expectedRepeats(bounded, n);
            EXPECT_LE(std::abs(repeatedEstimate.value - repeated.value), repeatedEstimate.error + 1e-9);
        }
    }
}

TEST(NameStatistics, NoNamesWhenATableIsEmpty)
{
    const Tables t{{}, table({"a"})};
    EXPECT_EQ(countDistinctNames(FilterPaths(t.vocabulary(), 1, {})), WideUnsigned(0));
    EXPECT_EQ(countDistinctNames(FilterPaths(t.vocabulary(), 0, {})), WideUnsigned(1));
    EXPECT_EQ(repeatChance(nameStatistics(FilterPaths(t.vocabulary(), 0, {})), 2).value, 1.0);
}

TEST(WideUnsigned, ArithmeticAndDecimalText)
{
    EXPECT_EQ(WideUnsigned(0).toString(), "0");
    EXPECT_EQ(WideUnsigned(UINT64_MAX).toString(), "18446744073709551615");
    // Adding one to the largest 64-bit value must carry into the next word.
    EXPECT_EQ((WideUnsigned(UINT64_MAX) + 1).toString(), "18446744073709551616");
    EXPECT_EQ(WideUnsigned::power(2, 100).toString(), "1267650600228229401496703205376");
    EXPECT_EQ(WideUnsigned::power(10, 27).toString(), "1000000000000000000000000000");
    EXPECT_EQ(WideUnsigned::power(3, 40) * WideUnsigned::power(3, 41), WideUnsigned::power(3, 81));
    // Values too large for 64 bits give the largest one instead of their low bits, which for 2^70
    // would be zero.
    EXPECT_EQ(WideUnsigned::power(2, 70).saturated64(), UINT64_MAX);
    EXPECT_EQ(WideUnsigned(12345).saturated64(), 12345u);
    // 2^64 is about 1.8e19 and 3^41 about 3.6e19. Both need more than 64 bits, so the comparison
    // has to start from the high part.
    EXPECT_LT(WideUnsigned::power(2, 64), WideUnsigned::power(3, 41));
    EXPECT_NO_THROW(WideUnsigned::power(2, 511));
    // 2^511 still fits and 2^512 does not, so the type holds 512 bits. Going past that must throw,
    // in a power as in a product, since a wrapped count would look like a valid one.
    EXPECT_THROW(WideUnsigned::power(2, 512), std::overflow_error);
    EXPECT_THROW(WideUnsigned::power(2, 300) * WideUnsigned::power(2, 300), std::overflow_error);
}

TEST(WideUnsigned, NearestRatioRoundsOnceTiesToEven)
{
    const WideUnsigned top = WideUnsigned::power(2, 53);
    const struct {
        WideUnsigned numerator;
        WideUnsigned denominator;
        double nearest;
    } cases[] = {
        {0, 7, 0},
        {1, 3, 0x1.5555555555555p-2},
        {2, 3, 0x1.5555555555555p-1},
        {top + 1, top, 1},                   // halfway, to the even 1
        {top + 3, top, 1 + 0x1p-51},         // halfway, to the even one above
        {top * 4 + 5, top * 4, 1 + 0x1p-52}, // just past halfway
        {WideUnsigned::power(3, 300), WideUnsigned::power(3, 299), 3},
        {1, WideUnsigned::power(2, 500), 0x1p-500},
        // Beyond 64 bits: (2^70 + 2^17 + 1) / 2^70 is just above a halfway point
        // that a rounding to 64 bits first would land on.
        {WideUnsigned::power(2, 70) + WideUnsigned::power(2, 17) + 1, WideUnsigned::power(2, 70), 1 + 0x1p-52},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideUnsigned::nearestRatio(c.numerator, c.denominator), c.nearest)
            << c.numerator.toString() << " / " << c.denominator.toString();
    EXPECT_THROW(WideUnsigned::nearestRatio(1, 0), std::invalid_argument);
}
