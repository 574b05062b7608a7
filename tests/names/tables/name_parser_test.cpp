#include "names/draw/make_names.h"
#include "names/tables/display_form.h"
#include "names/tables/name_parser.h"
#include "phonetic_helpers.h"
#include "platform/core/random_source.h"
#include "prepared.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace names;
using testing_support::distinctEntries;
using testing_support::lines;
using testing_support::phonetic;

TEST(NameParser, LinesBackIntoEntries)
{
    struct Case {
        const char* line;
        // Empty when the caller names no kind. "tasminu" then gets the men's split, ta·smi·nu,
        // although tas·mi·nu is valid for a woman.
        std::optional<NameKind> kind;
        std::optional<std::vector<const char*>> entries; // {XX} notation
    };
    const std::optional<NameKind> either;
    const Case cases[] = {
        {"ticut", NameKind::Man, {{"ti", "cut"}}},
        {"ticut", either, {{"ti", "cut"}}},
        {"ticut", NameKind::Woman, std::nullopt},           // cut ends only men's names
        {"c\u030Cicut", NameKind::Man, {{"{A1}i", "cut"}}}, // č decomposed
        {"p\u0315\u026Cpanu", NameKind::Woman, {{"p{A4}{AD}", "pa", "nu"}}},
        {"c\u0313a\u0294", either, {{"c{A9}a{9B}"}}},
        // qis·ta·nu or qi·sta·nu: each entry ends as early as it can.
        {"qistanu", NameKind::Man, {{"qi", "sta", "nu"}}},
        {"tasminu", NameKind::Woman, {{"tas", "mi", "nu"}}},
        {"tasminu", NameKind::Man, {{"ta", "smi", "nu"}}},
        {"tasminu", either, {{"ta", "smi", "nu"}}},
        {"", either, std::nullopt},
        {"cutti", either, std::nullopt},      // the ending comes last
        {"t\u00EDcut", either, std::nullopt}, // accented
        {"ti cut", either, std::nullopt},
        {"ticut\r", either, std::nullopt},
        {"ti\xFF", either, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parseName(c.line, c.kind);
        // A mismatch ends the test here, so the entries below are read only when both sides have
        // them.
        ASSERT_EQ(parsed.has_value(), c.entries.has_value()) << c.line;
        if (!parsed)
            continue;
        std::vector<PhoneticText> expected;
        for (const char* e : *c.entries)
            expected.push_back(phonetic(e));
        EXPECT_EQ(std::vector<PhoneticText>(parsed->begin(), parsed->end()), expected) << c.line;
    }
}

TEST(NameParser, EveryMadeNameParsesIntoItsKindsEntries)
{
    platform::RandomSource rng(3);
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const auto syllables = distinctEntries(kind == NameKind::Man ? ManSyllables : WomanSyllables);
        const auto endings = distinctEntries(kind == NameKind::Man ? ManEndings : WomanEndings);
        for (const std::uint32_t count : {1u, 2u, 5u}) {
            std::string list;
            StringSink sink(list);
            makeNames(testing_support::prepared({kind, count, 200}), TextForm{vocabularyFor(kind), LineEnd::CrLf}, rng,
                      sink);
            for (const auto& name : lines(list, "\r\n")) {
                // The line is gone by the time the entries are read: they point into the tables.
                const auto parsed = parseName(std::string(toDisplay(name)), kind);
                ASSERT_TRUE(parsed) << toDisplay(name);
                ASSERT_EQ(parsed->size(), static_cast<std::size_t>(count)) << toDisplay(name);
                std::string joined;
                for (std::size_t i = 0; i < parsed->size(); ++i) {
                    const bool last = i + 1 == parsed->size();
                    EXPECT_TRUE((last ? endings : syllables).contains(std::string((*parsed)[i]))) << toDisplay(name);
                    joined += (*parsed)[i];
                }
                EXPECT_EQ(joined, name);
            }
        }
    }
}
