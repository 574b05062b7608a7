/*
 * Checks which vowel of a name is stressed and how the accent is placed on it. suggestStress takes
 * a name's entries and gives its vowels, the stressed one if the rule decides, and the choices it
 * offers; withAccent then takes one vowel's index and gives the display text. Indexes count vowels
 * through the whole name from 0, so an entry without a vowel takes no number.
 */
#include "names/saying/stress_rule.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace names;
using testing_support::Drawn;
using testing_support::entryAt;

namespace {

std::string letters(const std::vector<Vowel>& vowels)
{
    std::string out;
    for (const Vowel v : vowels)
        out += vowelLetter(v);
    return out;
}

} // namespace

TEST(StressRule, EveryEntryIsOneSyllableButOne)
{
    const struct {
        const char* name;
        const SyllableTable& table;
    } tables[] = {{"ManSyllables", ManSyllables},
                  {"ManEndings", ManEndings},
                  {"WomanSyllables", WomanSyllables},
                  {"WomanEndings", WomanEndings}};
    for (const auto& t : tables)
        for (std::size_t i = 1; i <= t.table.size(); ++i) {
            const std::string_view entry = entryAt(t.table, i);
            // Entries count from 1 here. The table is compared by address, so entry 76 of the
            // other tables must still have its one vowel.
            const bool vowelless = &t.table == &WomanSyllables && i == 76;
            EXPECT_EQ(suggestStress({&entry, 1}).vowels.size(), vowelless ? 0u : 1u) << t.name << " entry " << i;
        }
}

TEST(StressRule, EachBranch)
{
    struct Case {
        const char* why;
        Drawn name;
        const char* vowels;
        // Empty when the rule leaves several choices, and also when the name has no vowel.
        std::optional<std::size_t> stressed;
        std::vector<std::size_t> choices;
    };
    // In ti, mə, pa, tən the vowels are i, ə, a, ə; before the last one, 0 and 2 are full, so
    // neither is decided and both are offered. With cut at the end the last vowel wins at once.
    // The ending is judged on the joined text, so c followed by ut counts as cut.
    const Case cases[] = {
        {"ends in cut", {"ti", "pa", "cut"}, "iau", 2, {2}},
        {"ends in ay", {"pa", "nay"}, "aa", 1, {1}},
        {"final vowel e", {"mi", "{C3}e{9B}tx{9F}"}, "ie", 1, {1}},
        {"one full vowel before the last", {"m{C4}", "ti", "t{C4}n"}, "\u0259i\u0259", 1, {1}},
        {"several full vowels", {"ti", "m{C4}", "pa", "t{C4}n"}, "i\u0259a\u0259", std::nullopt, {0, 2}},
        {"only schwas before the last", {"m{C4}", "t{C4}", "nu"}, "\u0259\u0259u", std::nullopt, {0, 1}},
        {"a single schwa before the last", {"m{C4}", "nu"}, "\u0259u", 0, {0}},
        {"a single vowel", {"nu"}, "u", 0, {0}},
        {"a single schwa", {"t{C4}n"}, "\u0259", 0, {0}},
        {"y glottalised is not the y of ay", {"ti", "pa", "way{A9}"}, "iaa", std::nullopt, {0, 1}},
        {"cut inside the name counts only at its end", {"cut", "m{C4}"}, "u\u0259", 0, {0}},
        {"cut across entries", {"ti", "m{C4}", "c", "ut"}, "i\u0259u", 2, {2}},
        {"ay across entries", {"ti", "m{C4}", "pa", "y"}, "i\u0259a", 2, {2}},
        {"vowelless entry first", {"p{A4}{AD}", "pa", "nu"}, "au", 0, {0}},
        {"vowelless entry in the middle", {"pa", "p{A4}{AD}", "ti{A8}", "nu"}, "aiu", std::nullopt, {0, 1}},
        {"vowelless entry last before the ending", {"m{C4}", "p{A4}{AD}", "nay"}, "\u0259a", 1, {1}},
        {"no vowel at all", {"p{A4}{AD}"}, "", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const StressSuggestion s = suggestStress(c.name.entries);
        EXPECT_EQ(letters(s.vowels), c.vowels) << c.why;
        EXPECT_EQ(s.stressed, c.stressed) << c.why;
        EXPECT_EQ(s.choices, c.choices) << c.why;
    }
}

TEST(StressRule, AccentOnTheChosenVowel)
{
    struct Case {
        Drawn name;
        std::size_t vowel;
        const char* accented;
    };
    // In p̕ɬ, pa, nu the first entry has no vowel, so vowel 1 is the u of nu and not the a of pa.
    const Case cases[] = {
        {{"c{A9}a{9B}"}, 0, "c\u0313\u00E1\u0294"},
        {{"{C3}e{9B}tx{9F}"}, 0, "x\u030C\u00E9\u0294tx\u02B7"},
        {{"ti", "cut"}, 0, "t\u00EDcut"},
        {{"ti", "cut"}, 1, "tic\u00FAt"},
        {{"m{C4}", "t{C4}n"}, 1, "m\u0259t\u0259\u0301n"}, // ə has no precomposed accented form
        {{"p{A4}{AD}", "pa", "nu"}, 1, "p\u0315\u026Cpan\u00FA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withAccent(c.name.entries, c.vowel), c.accented) << c.accented;

    // Two vowels have indexes 0 and 1, so 2 is the first one refused. A name without vowels
    // refuses even 0.
    EXPECT_THROW(withAccent(Drawn{"ti", "cut"}.entries, 2), std::out_of_range);
    EXPECT_THROW(withAccent(Drawn{"p{A4}{AD}"}.entries, 0), std::out_of_range);
}
