#include "filter_reference.h"
#include "names/draw/filtered_draw.h"
#include "names/draw/make_names.h"
#include "names/figures/distinct_names.h"
#include "names/tables/display_form.h"
#include "names/tables/display_vocabulary.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"
#include "prepared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace names;
using platform::RandomSource;

namespace {

// std::get throws if readFilter returned anything but a LetterFilter, so this is for readable
// filters only; unreadable ones are tested through validate.
LetterFilter lettersOfFilter(const NameFilter& filter) { return std::get<LetterFilter>(readFilter(filter)); }

// Chi-square of counts against probabilities over n draws, categories whose
// expected count is below 5 pooled into one; with its degrees of freedom.
struct ChiSquare {
    double value = 0;
    // Starts at -1 because the counts must add up to n, which fixes the last category once the
    // others are known: ten categories give 9.
    double freedom = -1;
};
template <class Key>
ChiSquare chiSquare(const std::map<Key, double>& probabilities, const std::map<Key, std::uint64_t>& counts,
                    std::uint64_t n)
{
    ChiSquare result;
    double pooledExpected = 0;
    double pooledSeen = 0;
    // Only keys with a probability are visited. A count under any other key is ignored, so callers
    // must check for such names themselves.
    for (const auto& [key, p] : probabilities) {
        const double expected = p * static_cast<double>(n);
        const auto found = counts.find(key);
        const double seen = found == counts.end() ? 0 : static_cast<double>(found->second);
        // A share of 0.00001 in 200,000 draws expects 2, too few for the chi-square approximation,
        // so it goes into the pool.
        if (expected < 5) {
            pooledExpected += expected;
            pooledSeen += seen;
            continue;
        }
        result.value += (seen - expected) * (seen - expected) / expected;
        ++result.freedom;
    }
    if (pooledExpected > 0) {
        result.value += (pooledSeen - pooledExpected) * (pooledSeen - pooledExpected) / pooledExpected;
        ++result.freedom;
    }
    return result;
}

// Well beyond the 99.9th percentile of chi-square with this many degrees of freedom.
double farTail(double freedom) { return freedom + 5 * std::sqrt(2 * freedom) + 10; }

// A scripted source of random words, for the digits beyond the first 32.
struct ScriptedWords {
    std::deque<std::uint32_t> words;
    std::uint32_t next32()
    {
        // at() throws on an empty deque, so code that draws more words than the script holds fails
        // the test.
        const std::uint32_t word = words.at(0);
        words.pop_front();
        return word;
    }
    // Takes the top 24 bits but uses up a whole word, and so does nextFloat, which builds on it.
    std::uint32_t next24() { return next32() >> 8; }
    float nextFloat() { return static_cast<float>(next24()) * 0x1.0p-24f; }
};

// The program's source, counting the words it gives.
struct CountedWords {
    RandomSource source;
    std::uint64_t words = 0;
    std::uint32_t next32()
    {
        ++words;
        return source.next32();
    }
    std::uint32_t next24() { return next32() >> 8; }
    float nextFloat() { return static_cast<float>(next24()) * 0x1.0p-24f; }
};

} // namespace

TEST(FilteredDraw, NamesComeWithTheirShareOfTheDrawsThatPass)
{
    // Every name that passes, with its draws, from the names of the figures;
    // the names drawn under the filter against their shares.
    const struct {
        NameKind kind;
        std::uint32_t syllables;
        NameFilter filter;
    } cases[] = {
        {NameKind::Man, 2, {.beginsWith = "\u019B\u0313"}},
        {NameKind::Woman, 2, {.endsWith = "a\u0294"}},
        {NameKind::Man, 2, {.minLetters = 5, .maxLetters = 5}},
        {NameKind::Woman, 1, {.only = "aiunmstyw\u0259\u0294"}},
        {NameKind::Woman, 2, {.contains = "\u0259c", .avoid = "t"}},
        {NameKind::Man, 1, {.endsWith = "n"}},
    };
    constexpr std::uint64_t n = 200'000;
    for (const auto& c : cases) {
        const auto letters = lettersOfFilter(c.filter);
        SCOPED_TRACE(describeFilter(letters));
        const auto list
            = listDistinctNames(FilterPaths(vocabularyFor(c.kind), c.syllables - 1, letters), maxListedSequences);
        ASSERT_TRUE(list.has_value());
        std::uint64_t total = 0;
        for (const auto& name : *list)
            total += name.draws;
        std::map<PhoneticText, double> shares;
        for (const auto& name : *list)
            shares[name.text] = static_cast<double>(name.draws) / static_cast<double>(total);

        NameRequest request{c.kind, c.syllables, n};
        request.filter = c.filter;
        RandomSource rng(20261217);
        std::map<PhoneticText, std::uint64_t> seen;
        const auto tables = vocabularyFor(c.kind);
        makeNames(testing_support::prepared(request), rng, [&](const DrawnName& name) {
            PhoneticText text;
            for (std::size_t i = 0; i < name.syllables(); ++i)
                text += name.entry(tables, i).text();
            ++seen[text];
            return true;
        });
        for (const auto& [name, count] : seen)
            ASSERT_TRUE(shares.contains(name)) << toDisplay(name) << " does not pass";
        const auto chi = chiSquare(shares, seen, n);
        EXPECT_GE(chi.freedom, 4);
        EXPECT_LT(chi.value, farTail(chi.freedom)) << chi.freedom << " degrees of freedom";
    }
}

TEST(FilteredDraw, LongNamesTakeEachEntryInProportionToTheDrawsItLeaves)
{
    // Four syllables: too many names to list, so the first entry's share is
    // checked against the draws each leaves, and every name against the filter.
    const NameFilter filter{.beginsWith = "t", .endsWith = "n", .contains = "a", .maxLetters = 12};
    const auto tables = vocabularyFor(NameKind::Man);
    const FilterPaths paths(tables, 3, lettersOfFilter(filter));
    std::map<std::string_view, double> shares;
    const auto total = paths.draws(0, 0).toLongDouble();
    for (const auto& step : paths.steps(0, 0)) {
        const auto& entry = paths.entries(0)[step.entry].tally;
        shares[entry.text] = static_cast<double>((paths.draws(1, step.next) * entry.times).toLongDouble() / total);
    }

    constexpr std::uint64_t n = 100'000;
    NameRequest request{NameKind::Man, 4, n};
    request.filter = filter;
    RandomSource rng(5);
    std::map<std::string_view, std::uint64_t> firsts;
    makeNames(testing_support::prepared(request), rng, [&](const DrawnName& name) {
        std::string text;
        for (std::size_t i = 0; i < name.syllables(); ++i)
            text += name.entry(tables, i).text();
        if (!testing_support::referencePasses(toDisplay(text), filter))
            return false;
        ++firsts[name.entry(tables, 0).text()];
        return true;
    });
    std::uint64_t drawn = 0;
    for (const auto& [first, count] : firsts)
        drawn += count;
    ASSERT_EQ(drawn, n) << "a name that does not pass";
    const auto chi = chiSquare(shares, firsts, n);
    EXPECT_LT(chi.value, farTail(chi.freedom)) << chi.freedom << " degrees of freedom";
}

TEST(FilteredDraw, FurtherRandomWordsDecideWhereTheFirstEqualsTheThreshold)
{
    // 1/3 is 0.010101... in binary: its words are all 0x55555555.
    const WideUnsigned third = 1;
    const WideUnsigned three = 3;
    // Replays the state after a first word that equalled the threshold's: its first 32 digits are
    // taken off, and fractionBelow has to decide from the remainder and the scripted words.
    const auto after = [&](std::initializer_list<std::uint32_t> words) {
        ScriptedWords rng{words};
        WideUnsigned remainder = third;
        WideUnsigned::takeBinaryDigits(remainder, three); // the threshold's own digits
        return fractionBelow(remainder, three, rng);
    };
    EXPECT_TRUE(after({0x55555554}));
    EXPECT_FALSE(after({0x55555556}));
    // Two equal words settle nothing; the third, 0, is below 0x55555555, so the fraction is below
    // 1/3.
    EXPECT_TRUE(after({0x55555555, 0x55555555, 0x00000000}));
    EXPECT_FALSE(after({0x55555555, 0xFFFFFFFF}));
    // 1/2 ends after its first digit: a fraction that begins with it is never below.
    ScriptedWords none{{}};
    // A remainder of zero means the threshold has no digits left. The empty script would throw if
    // a word were drawn, so the answer must come without one.
    EXPECT_FALSE(fractionBelow(WideUnsigned(0), WideUnsigned(2), none));

    WideUnsigned remainder = 1;
    // 2^32 = 3 * 0x55555555 + 1, so the remainder is 1 again and the same digits repeat without
    // end.
    EXPECT_EQ(WideUnsigned::takeBinaryDigits(remainder, 3), 0x55555555u);
    EXPECT_EQ(remainder, WideUnsigned(1));
    remainder = 1;
    EXPECT_EQ(WideUnsigned::takeBinaryDigits(remainder, 2), 0x80000000u);
    EXPECT_TRUE(remainder.isZero());
    // The remainder must be below the divisor: 3/3 is 1, whose digits would need more than 32
    // bits.
    EXPECT_THROW(WideUnsigned::takeBinaryDigits(remainder = 3, 3), std::invalid_argument);
    // Large numbers, whose quotient long doubles only estimate, and fewer digits.
    remainder = WideUnsigned::power(2, 100);
    EXPECT_EQ(WideUnsigned::takeBinaryDigits(remainder, WideUnsigned::power(2, 100) * 3), 0x55555555u);
    EXPECT_EQ(remainder, WideUnsigned::power(2, 100));
    remainder = WideUnsigned::power(3, 90) * 2;
    WideUnsigned whole = WideUnsigned::power(3, 90) * 2 + 1;
    // For w / (w + 1) the exact quotient falls just short of 2^32. An estimate rounded up would
    // give 2^32, which does not fit the word.
    EXPECT_EQ(WideUnsigned::takeBinaryDigits(remainder, whole), 0xFFFFFFFFu);
    remainder = 5;
    // Seven digits of 5/8 are 5 * 128 / 8 = 80, with nothing left over.
    EXPECT_EQ(WideUnsigned::takeBinaryDigits(remainder, 8, 7), 80u); // 0.1010000
    EXPECT_TRUE(remainder.isZero());
}

TEST(FilteredDraw, AWordThatEqualsItsThresholdIsDecidedByTheDigitsBeyondIt)
{
    // Of seed 25's woman's names of 20 syllables with a letter or more (every
    // name, drawn under a filter), the 1178th is the first whose draw meets a
    // word whose digits are its column's threshold: the next word decides,
    // against the digits of the column's share that the threshold leaves
    // out. A list decides the same where it draws that name beside others.
    NameRequest request{NameKind::Woman, 20, 1190, false, {.minLetters = 1}};
    const auto tables = vocabularyFor(request.kind);
    CountedWords rng{RandomSource(25)};
    std::vector<std::uint64_t> words; // after each name
    std::vector<std::string> names;
    makeNames(testing_support::prepared(request), rng, [&](const DrawnName& name) {
        words.push_back(rng.words);
        std::string text;
        for (std::size_t i = 0; i < name.syllables(); ++i)
            text += name.entry(tables, i).text();
        names.push_back(toDisplay(text));
        return true;
    });
    ASSERT_EQ(names.size(), request.count);
    EXPECT_EQ(names[1177],
              "t\u0259ca\u0294\u0294\u0259m\u0313\u010Dusasinpas\u0259nmihihix\u030C\u0259ni"
              "\u0294\u0259was\u0294\u0259m\u0313cesmax\u030Cslapc\u0313a\u0294");
    EXPECT_EQ(words[1176], 1177u * 20);
    EXPECT_EQ(words[1177], 1178u * 20 + 1);
    EXPECT_EQ(words.back(), request.count * 20 + 1);

    RandomSource listed(25);
    std::string list;
    StringSink sink(list);
    const DisplayVocabulary display(request.kind);
    makeNames(testing_support::prepared(request), TextForm{display.vocabulary(), LineEnd::Lf}, listed, sink);
    EXPECT_EQ(testing_support::lines(list, "\n"), names);
    EXPECT_EQ(listed.next32(), rng.source.next32());
}

TEST(FilteredDraw, EveryNameTakesOneWordAPositionWhereSomeStateChooses)
{
    // Also where the name meets a state of one entry there (ʔiʔ in 50 to 60
    // letters, as often as not at 15 syllables), so that a list can draw
    // names side by side, each from where its words begin; none at a position
    // where every state has one entry (a man's ending of only a, i and l).
    const NameFilter wordsVary{
        .contains = "ʔiʔ", .only = "a i u ə ʔ y s t l n m w", .minLetters = 50, .maxLetters = 60};
    const struct {
        std::uint32_t syllables;
        NameFilter filter;
        std::uint64_t words;
    } cases[] = {
        {20, {.contains = "a"}, 20},
        {15, wordsVary, 15},
        {20, wordsVary, 20},
        {4, {.only = "a i l"}, 3},
    };
    for (const auto& c : cases) {
        const NameRequest request{NameKind::Man, c.syllables, 500, false, c.filter};
        const auto prepared = testing_support::prepared(request);
        SCOPED_TRACE(prepared.describe());
        CountedWords rng{RandomSource(7)};
        std::uint64_t names = 0;
        makeNames(prepared, rng, [&](const DrawnName&) {
            ++names;
            EXPECT_EQ(rng.words, names * c.words);
            return rng.words == names * c.words;
        });
        EXPECT_EQ(names, request.count);
    }
}

TEST(FilteredDraw, WithoutRepeatsUpToEveryNameThatPasses)
{
    // All the names that pass, each once, then no more: the draws from the
    // names not yet made take over when repeats grow frequent.
    for (const std::uint32_t syllables : {2u, 3u}) {
        NameRequest request{NameKind::Woman, syllables, 0, true};
        request.filter = {.beginsWith = "\u0294", .maxLetters = 6};
        const auto letters = lettersOfFilter(request.filter);
        const auto every = countDistinctNames(FilterPaths(vocabularyFor(request.kind), syllables - 1, letters));
        request.count = every.saturated64();
        std::set<std::string> made;
        std::string list;
        StringSink sink(list);
        RandomSource rng(3);
        const DisplayVocabulary display(request.kind);
        makeNames(testing_support::prepared(request), TextForm{display.vocabulary(), LineEnd::Lf}, rng, sink);
        for (std::size_t start = 0; start < list.size();) {
            const auto end = list.find('\n', start);
            const std::string name = list.substr(start, end - start);
            EXPECT_TRUE(testing_support::referencePasses(name, request.filter)) << name;
            EXPECT_TRUE(made.insert(name).second) << name << " twice";
            start = end + 1;
        }
        EXPECT_EQ(WideUnsigned(made.size()), every);
        ++request.count;
        const auto refused = testing_support::refusalOf(request);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->reason, RequestError::Reason::MoreNamesThanExist);
        EXPECT_EQ(refused->differentNames, every);
    }
}

TEST(FilteredDraw, RequestsRefuseFiltersThatReadWrongOrPassNothing)
{
    using Reason = RequestError::Reason;
    const struct {
        NameFilter filter;
        std::optional<Reason> refused;
        std::string message;
    } cases[] = {
        {{.beginsWith = "x\u030Cw"},
         Reason::FilterPassesNothing,
         "no woman's name of 2 syllables begins with 'x\u030Cw'"},
        {{.contains = "i", .only = "a"},
         Reason::FilterPassesNothing,
         "no woman's name of 2 syllables contains 'i' and has only 'a'"},
        {{.maxLetters = 2}, Reason::FilterPassesNothing, "no woman's name of 2 syllables has at most 2 letters"},
        {{.beginsWith = "k"},
         Reason::FilterUnreadable,
         "'k' is not a letter of the names (they have k\u02B7 and k\u0313\u02B7)"},
        {{.minLetters = 4, .maxLetters = 3},
         Reason::FilterUnreadable,
         "at least 4 letters is more than at most 3 letters"},
        {{.beginsWith = "\u0294"}, {}, ""},
    };
    for (const auto& c : cases) {
        NameRequest request{NameKind::Woman, 2, 5};
        request.filter = c.filter;
        const auto error = testing_support::refusalOf(request);
        ASSERT_EQ(error.has_value(), c.refused.has_value()) << c.message;
        if (!error)
            continue;
        EXPECT_EQ(error->reason, *c.refused);
        EXPECT_EQ(error->message, c.message);
    }
    NameRequest request{NameKind::Man, 3, 5};
    request.filter = {.beginsWith = "\u019B\u0313", .maxLetters = 7};
    EXPECT_EQ(testing_support::prepared(request).describe(),
              "man's names of 3 syllables that begin with '\u019B\u0313' and have at most 7 letters");
}

TEST(FilteredDraw, RequestsRefuseAFilterWhoseDrawOutgrowsItsColumns)
{
    // No real filter outgrows the columns a draw can hold quickly, so a lower
    // limit stands in: the request, and the count beside the filter, are
    // refused in one line, not thrown, and prepared under the real limit.
    constexpr std::uint32_t fewColumns = 64;
    const auto expectRefused = [](const auto& result) {
        const auto* error = std::get_if<RequestError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->reason, RequestError::Reason::FilterTooIntricate);
        EXPECT_EQ(error->message,
                  "the filter leaves too many cases to work through: shorten its texts or give fewer bounds");
    };
    const NameRequest requests[] = {
        {NameKind::Man, 3, 5, false, {.beginsWith = "\u019B\u0313", .maxLetters = 7}},
        {NameKind::Woman, 20, 1000, true, {.minLetters = 1}},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(testing_support::prepared(request).describe());
        expectRefused(prepare(request, fewColumns));
        expectRefused(namesPassing(request, fewColumns));
        EXPECT_TRUE(std::holds_alternative<WideUnsigned>(namesPassing(request)));
    }
}
