#include "names/draw/make_names.h"
#include "names/draw/weight_tree.h"
#include "names/tables/display_vocabulary.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"
#include "prepared.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace names;
using platform::RandomSource;
using testing_support::lines;
using testing_support::prepared;
using testing_support::refusalOf;

namespace {

PhoneticText listOf(const NameRequest& request, std::uint64_t seed)
{
    RandomSource rng(seed);
    PhoneticText list;
    StringSink sink(list);
    makeNames(prepared(request), TextForm{vocabularyFor(request.kind), LineEnd::Lf}, rng, sink);
    return list;
}

// The same request one name at a time, each spelled from its drawn entries.
std::vector<PhoneticText> drawnNamesOf(const NameRequest& request, std::uint64_t seed)
{
    RandomSource rng(seed);
    const auto tables = vocabularyFor(request.kind);
    std::vector<PhoneticText> out;
    makeNames(prepared(request), rng, [&](const DrawnName& name) {
        PhoneticText text;
        for (std::size_t i = 0; i < name.syllables(); ++i)
            text += name.entry(tables, i).text();
        out.push_back(text);
        return true;
    });
    return out;
}

} // namespace

TEST(NameRequest, PrepareKnowsTheSyllableBoundAndHowManyNamesThereAre)
{
    using Reason = RequestError::Reason;
    const struct {
        NameRequest request;
        std::optional<Reason> refused;
    } cases[] = {
        {{NameKind::Man, 1, 20}, {}},
        {{NameKind::Man, 20, UINT64_MAX}, {}},
        {{NameKind::Woman, 0, 20}, Reason::SyllablesOutOfRange},
        {{NameKind::Woman, 21, 20}, Reason::SyllablesOutOfRange},
        {{NameKind::Man, 1, 43, true}, {}},
        {{NameKind::Man, 1, 44, true}, Reason::MoreNamesThanExist},
        {{NameKind::Woman, 3, 245'520, true}, {}},
        {{NameKind::Woman, 3, 245'521, true}, Reason::MoreNamesThanExist},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.request.syllables) + " syllables, " + std::to_string(c.request.count));
        const auto error = refusalOf(c.request);
        ASSERT_EQ(error.has_value(), c.refused.has_value());
        if (error) {
            EXPECT_EQ(error->reason, *c.refused);
        }
    }
    const auto tooMany = refusalOf({NameKind::Man, 1, 44, true});
    EXPECT_EQ(tooMany->differentNames, WideUnsigned(43));
    EXPECT_EQ(tooMany->message, "only 43 different man's names of 1 syllable exist, not 44");
    NameRequest one{NameKind::Man, 2, 3, true};
    one.filter = {.endsWith = "li", .contains = "lil"};
    EXPECT_EQ(refusalOf(one)->message,
              "only 1 different man's name of 2 syllables that ends with 'li' and contains 'lil' exists, not 3");
}

TEST(NameRequest, ThePassingLineCountsTheNamesAFilterLeaves)
{
    const struct {
        NameFilter filter;
        const char* line;
    } cases[] = {
        {{}, "No filter: all 3913 different names."},
        {{.avoid = ", "}, "No filter: all 3913 different names."},
        {{.endsWith = "li", .contains = "lil"}, "1 different name passes the filter."},
        {{.endsWith = "li"}, "91 different names pass the filter."},
    };
    for (const auto& c : cases) {
        NameRequest request{NameKind::Man, 2, 0};
        request.filter = c.filter;
        const auto passing = namesPassing(request);
        ASSERT_TRUE(std::holds_alternative<WideUnsigned>(passing)) << c.line;
        EXPECT_EQ(passingLine(std::get<WideUnsigned>(passing), request.filter.isOn()), c.line);
    }
}

TEST(MakeNames, RefusesTablesOfTheOtherKind)
{
    RandomSource rng(1);
    std::string list;
    StringSink sink(list);
    const auto man = vocabularyFor(NameKind::Man);
    EXPECT_THROW(makeNames(prepared({NameKind::Woman, 3, 5}), TextForm{man}, rng, sink), std::invalid_argument);
    EXPECT_EQ(list, "");
}

TEST(MakeNames, OneByOneGivesTheNamesOfTheTextWithTheirEntries)
{
    // Plain, and without repeats up to every two-syllable woman's name, which
    // takes the draws from the names not yet made; and the same with filters.
    // A list under a filter draws several names side by side, each from
    // where its words begin: one a position (contain a); none at a position
    // where every state has one entry (only a, i and l); one at a state of
    // one entry where another state at its position chooses (ʔiʔ in 50 to 60
    // letters: as often as not at 15 syllables, rarely at 20).
    NameRequest filtered{NameKind::Man, 4, 500};
    filtered.filter = {.beginsWith = "ʔ", .maxLetters = 9};
    NameRequest filteredUnique{NameKind::Woman, 2, 60, true};
    filteredUnique.filter = {.endsWith = "c̓aʔ"};
    const NameFilter wordsVary{
        .contains = "ʔiʔ", .only = "a i u ə ʔ y s t l n m w", .minLetters = 50, .maxLetters = 60};
    for (const NameRequest& request :
         {NameRequest{NameKind::Man, 3, 500}, NameRequest{NameKind::Woman, 1, 31, true},
          NameRequest{NameKind::Woman, 2, 2759, true}, NameRequest{NameKind::Man, 2, 3000, true}, filtered,
          filteredUnique, NameRequest{NameKind::Man, 20, 500, false, {.contains = "a"}},
          NameRequest{NameKind::Man, 4, 500, false, {.only = "a i l"}},
          NameRequest{NameKind::Man, 15, 2000, false, wordsVary},
          NameRequest{NameKind::Man, 20, 2000, false, wordsVary}}) {
        SCOPED_TRACE(std::to_string(request.syllables) + " syllables, " + std::to_string(request.count));
        const auto text = lines(listOf(request, 9), "\n");
        EXPECT_EQ(drawnNamesOf(request, 9), text);
        EXPECT_EQ(text.size(), request.count);
        if (request.unique) {
            EXPECT_EQ(std::set<std::string>(text.begin(), text.end()).size(), request.count);
        }
    }
}

TEST(MakeNames, BlockSinkGetsWholeNamesAndStopsWhenWritingFails)
{
    const NameRequest request{NameKind::Woman, 3, 20'000};
    for (const bool unique : {false, true}) {
        NameRequest r = request;
        r.unique = unique;
        std::vector<std::string> blocks;
        BlockSink sink(4096, [&](std::string_view block) {
            blocks.emplace_back(block);
            return true;
        });
        RandomSource rng(3);
        const auto ready = prepared(r);
        ASSERT_TRUE(makeNames(ready, TextForm{vocabularyFor(r.kind), LineEnd::Lf}, rng, sink));
        ASSERT_TRUE(sink.finish());
        std::string joined;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_TRUE(blocks[i].ends_with('\n'));
            if (i + 1 < blocks.size()) {
                EXPECT_GE(blocks[i].size(), 4096u);
            }
            joined += blocks[i];
        }
        EXPECT_EQ(joined, listOf(r, 3));

        int writes = 0;
        BlockSink failing(4096, [&](std::string_view) {
            ++writes;
            return false;
        });
        EXPECT_FALSE(makeNames(ready, TextForm{vocabularyFor(r.kind), LineEnd::Lf}, rng, failing));
        EXPECT_EQ(writes, 1);
    }
}

TEST(WeightTree, FindsTheItemWhoseRangeHoldsTheTargetAndForgetsRemovedOnes)
{
    // The weights 2, 0, 3, 1, 0 lay out six targets: 0 and 1 belong to item 0, 2 to 4 to item 2,
    // and 5 to item 3. Items of weight zero own no target and are never found.
    WeightTree tree({2, 0, 3, 1, 0});
    EXPECT_EQ(tree.total(), 6u);
    const std::size_t owners[] = {0, 0, 2, 2, 2, 3};
    for (std::uint64_t target = 0; target < 6; ++target)
        EXPECT_EQ(tree.find(target), owners[target]) << target;
    // Taking away item 2 with its full weight of 3 closes the gap, so target 2, once its own, now
    // falls to item 3.
    tree.remove(2, 3);
    EXPECT_EQ(tree.total(), 3u);
    EXPECT_EQ(tree.find(1), 0u);
    EXPECT_EQ(tree.find(2), 3u);
}
