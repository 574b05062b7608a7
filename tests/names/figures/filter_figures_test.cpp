#include "every_name.h"
#include "filter_reference.h"
#include "names/figures/distinct_names.h"
#include "names/figures/filter_paths.h"
#include "names/figures/name_statistics.h"
#include "names/figures/names_alike.h"
#include "names/tables/display_form.h"
#include "names/tables/entry_tally.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

using namespace names;

namespace {

const NameFilter everyFilter[] = {
    {.beginsWith = "\u019B\u0313"},
    {.beginsWith = "k\u02B7"},
    {.endsWith = "a\u0294"},
    {.endsWith = "t"},
    {.contains = "x\u030C\u02B7"},
    {.contains = "\u0259c"},
    {.avoid = "a\u0259"},
    {.only = "aiunmsty\u0294"},
    {.minLetters = 5, .maxLetters = 6},
    {.minLetters = 9},
    {.beginsWith = "t", .endsWith = "n", .contains = "a", .maxLetters = 8},
    {.beginsWith = "\u0294", .avoid = "c\u0313"},
    {.endsWith = "li"}, // lili among them, which matches twice
    {.endsWith = "li", .contains = "lil"},
    {.contains = "i", .only = "a"}, // nothing passes
};

LetterFilter lettersOfFilter(const NameFilter& filter) { return std::get<LetterFilter>(readFilter(filter)); }

void expectFiguresMatchEveryName(NameKind kind, std::uint32_t leading, std::span<const NameFilter> filters)
{
    const auto tables = vocabularyFor(kind);
    const auto names = testing_support::everyName(kind, leading);
    std::vector<std::vector<std::string>> letters; // of each name, in the order of names
    for (const auto& [name, draws] : names)
        letters.push_back(testing_support::displayLetters(toDisplay(name)));
    for (const auto& filter : filters) {
        const testing_support::ReferenceFilter reference(filter);
        SCOPED_TRACE(describeFilter(lettersOfFilter(filter)) + ", leading " + std::to_string(leading));
        std::uint64_t passing = 0;
        WideUnsigned draws;
        WideUnsigned pairs;
        WideUnsigned triples;
        std::vector<WeightedName> listed;
        auto nameLetters = letters.begin();
        for (const auto& [name, w] : names)
            if (reference.passes(*nameLetters++)) {
                ++passing;
                draws += w;
                pairs += WideUnsigned(w) * WideUnsigned(w);
                triples += WideUnsigned(w) * WideUnsigned(w) * WideUnsigned(w);
                listed.push_back({name, w});
            }
        const FilterPaths paths(tables, leading, lettersOfFilter(filter));
        EXPECT_EQ(countDistinctNames(paths), WideUnsigned(passing));
        EXPECT_EQ(paths.passingDraws(), draws);
        EXPECT_EQ(namesAlikeNumerator(paths, 2), pairs);
        EXPECT_EQ(namesAlikeNumerator(paths, 3), triples);
        const auto list = listDistinctNames(paths, maxListedSequences);
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ((*list)[i].text, listed[i].text);
            EXPECT_EQ((*list)[i].draws, listed[i].draws);
        }
    }
}

} // namespace

TEST(FilterFigures, MatchEveryNameListedUpToThreeSyllables)
{
    // Three syllables, of which there are many more, with a filter of each
    // kind; and a text of one letter twice, which a parse that is behind must
    // not read again from the text the one ahead has read (an s ending one
    // syllable and an s beginning the next would pass for ss).
    const NameFilter someFilters[]
        = {everyFilter[0], everyFilter[2], everyFilter[5], everyFilter[10], {.contains = "ss"}};
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        for (std::uint32_t leading = 0; leading <= 1; ++leading)
            expectFiguresMatchEveryName(kind, leading, everyFilter);
        expectFiguresMatchEveryName(kind, 2, someFilters);
    }
}

TEST(FilterFigures, AFilterThatPassesEverythingChangesNoFigure)
{
    // A filter that is on but asks nothing any name lacks: at least one letter.
    const auto tables = vocabularyFor(NameKind::Man);
    const auto everything = lettersOfFilter({.minLetters = 1});
    for (const std::uint32_t leading : {0u, 3u, 19u}) {
        EXPECT_EQ(countDistinctNames(FilterPaths(tables, leading, everything)),
                  countDistinctNames(FilterPaths(tables, leading, {})));
        EXPECT_EQ(FilterPaths(tables, leading, everything).passingDraws(), drawCount(tables, leading));
    }
    EXPECT_EQ(namesAlikeNumerator(FilterPaths(tables, 3, everything), 2),
              namesAlikeNumerator(FilterPaths(tables, 3, {}), 2));
}

TEST(FilterFigures, LongNamesUnderAFilterAreCountedExactly)
{
    // Four syllables that begin with ʔ and end with aʔ: a name's first letter
    // is its first syllable's, and its last two are its ending's (every
    // ending has two letters or more), so the draws that pass multiply.
    const auto tables = vocabularyFor(NameKind::Woman);
    const auto letters = lettersOfFilter({.beginsWith = "\u0294", .endsWith = "a\u0294"});
    const FilterPaths paths(tables, 3, letters);
    std::uint64_t first = 0;
    for (const auto& entry : tallyEntries(tables.syllables))
        if (entry.text.starts_with("\x9B"))
            first += entry.times;
    std::uint64_t last = 0;
    for (const auto& entry : tallyEntries(tables.endings))
        if (entry.text.ends_with("a\x9B"))
            last += entry.times;
    EXPECT_EQ(paths.passingDraws(), WideUnsigned(first) * 150 * 150 * WideUnsigned(last));
    // Twenty syllables and a letter bound: the count is exact and below the unfiltered one.
    const auto bounded = lettersOfFilter({.maxLetters = 50});
    const auto few = countDistinctNames(FilterPaths(tables, 19, bounded));
    EXPECT_LT(few, countDistinctNames(FilterPaths(tables, 19, {})));
    EXPECT_GT(few, WideUnsigned::power(2, 64));
}

TEST(FilterFigures, StatisticsOfAFilterAreThoseOfItsNamesAlone)
{
    // Names that pass are drawn in proportion to their draws: the chance that
    // two are alike is the sum of their squared shares.
    const auto tables = vocabularyFor(NameKind::Man);
    const auto letters = lettersOfFilter({.endsWith = "cut"});
    const auto stats = nameStatistics(FilterPaths(tables, 1, letters));
    ASSERT_FALSE(stats.weights.empty());
    WideUnsigned draws;
    WideUnsigned squares;
    WideUnsigned names;
    for (const auto& weight : stats.weights) {
        draws += WideUnsigned(weight.draws) * WideUnsigned(weight.names);
        squares += WideUnsigned(weight.draws) * WideUnsigned(weight.draws) * WideUnsigned(weight.names);
        names += weight.names;
    }
    EXPECT_EQ(draws, stats.draws);
    EXPECT_EQ(stats.pairsAlike, squares);
    EXPECT_EQ(stats.distinctNames, names);
}
