/*
 * Checks the conversion of phonetic codes to display text and back. toDisplay gives text even for
 * a code without meaning, while fromDisplay returns no value for text that it can't turn into
 * codes. The table entries tie the two together, since each must survive the way there and back.
 */
#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <set>

using namespace names;
using testing_support::phonetic;

TEST(DisplayForm, EachSpecialCodeHasItsOwnCharacter)
{
    struct Case {
        const char* code;
        const char* display;
    };
    const Case cases[] = {
        {"{9B}", "\u0294"}, {"{C4}", "\u0259"}, {"{9F}", "\u02B7"}, {"{A9}", "\u0313"}, {"{A4}", "\u0315"},
        {"{9C}", "\u019B"}, {"{A1}", "\u010D"}, {"{A8}", "\u0161"}, {"{AD}", "\u026C"}, {"{C3}", "x\u030C"},
    };
    // Two codes sown with the same character would leave the set smaller than the cases, and the
    // way back could not tell them apart.
    std::set<std::string> seen;
    for (const auto& c : cases) {
        EXPECT_EQ(toDisplay(phonetic(c.code)), c.display) << c.code;
        seen.insert(c.display);
    }
    EXPECT_EQ(seen.size(), std::size(cases));
}

TEST(DisplayForm, WholeNamesReadAsExpected)
{
    EXPECT_EQ(toDisplay(phonetic("c{A9}a{9B}")), "c\u0313a\u0294");
    EXPECT_EQ(toDisplay(phonetic("k{A9}{9F}a{9B}")), "k\u0313\u02B7a\u0294");
    EXPECT_EQ(toDisplay(phonetic("{AD}ap")), "\u026Cap");
    // Line ends pass through unchanged, as plain letters do.
    EXPECT_EQ(toDisplay(phonetic("ti\r\n")), "ti\r\n");
    EXPECT_EQ(toDisplay("\x80"), "\uFFFD"); // no phonetic meaning
}

TEST(DisplayForm, EveryTableEntryRoundTrips)
{
    for (const auto* table : {&ManSyllables, &ManEndings, &WomanSyllables, &WomanEndings})
        for (const Syllable& syllable : table->entries()) {
            const auto entry = syllable.text();
            // A refused entry compares unequal here, so it fails with its name.
            EXPECT_EQ(fromDisplay(toDisplay(entry)), PhoneticText(entry)) << entry;
        }
}

TEST(DisplayForm, InverseAcceptsDecomposedLettersAndRejectsTheRest)
{
    // Unicode has č and š as single characters but x̌ only as x with a caron, yet all three must
    // become one code.
    EXPECT_EQ(fromDisplay("c\u030Ci s\u030Ci x\u030Ci"), phonetic("{A1}i {A8}i {C3}i"));
    // Empty text is valid and gives empty codes, not a missing value.
    EXPECT_EQ(fromDisplay(""), PhoneticText());
    const char* rejected[] = {
        "\u030C",  // a caron over nothing
        "a\u030C", // over a letter that has no code with it
        "\u203A",  // the old 8-bit font's stand-in characters are not display text
        "\u00AD",
        "\xC3",         // truncated UTF-8
        "\xC0\x80",     // overlong
        "\xED\xA0\x80", // a surrogate
        "\xFF",         "\uFFFD",
    };
    for (const char* text : rejected)
        EXPECT_FALSE(fromDisplay(text).has_value()) << text;
}
