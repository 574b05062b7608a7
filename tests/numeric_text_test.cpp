/*
 * Feeds parseNumber texts with a given decimal separator and compares the result exactly with the
 * expected double. An empty optional stands for refused text, so a refusal cannot be confused with
 * a parsed zero. The second test covers digit strings far longer than a double's precision.
 */
#include "platform/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using platform::parseNumber;

namespace {

struct Case {
    const char* text;
    const char* separator;
    // Empty when the text must be refused.
    std::optional<double> expected;
};

} // namespace

TEST(NumericText, AcceptsWhatAFieldMayHoldAndNothingElse)
{
    // Blanks and a tab around a number are accepted, but a newline after it is not. The last text
    // is written as two literals because "\x011" would be read as a single escape.
    const Case cases[] = {
        {"20", ".", 20},
        {"  3\t", ".", 3},
        {"+7", ".", 7},
        {"-5", ".", -5},
        {"2.5", ".", 2.5},
        {".5", ".", 0.5},
        {"5.", ".", 5},
        {"1e3", ".", 1000},
        {"1E+3", ".", 1000},
        {"2.5e-1", ".", 0.25},
        {"1e308", ".", 1e308},
        {"1e-400", ".", 0.0}, // too small for a double: zero
        {"-0", ".", -0.0},
        {"0000000000000000000000000000000000000000012", ".", 12},
        // Under a comma locale the comma is the decimal separator and the point is nothing.
        {"2,5", ",", 2.5},
        {"2.5", ",", std::nullopt},
        {"1,5", ".", std::nullopt},
        {"1\u066B5", "\u066B", 1.5}, // a separator longer than one byte
        {"", ".", std::nullopt},
        {"   ", ".", std::nullopt},
        {"abc", ".", std::nullopt},
        {"3 3", ".", std::nullopt},
        {"+", ".", std::nullopt},
        {".", ".", std::nullopt},
        {"e5", ".", std::nullopt},
        {"1e", ".", std::nullopt},
        {"1e+", ".", std::nullopt},
        {"--1", ".", std::nullopt},
        {"1,000", ".", std::nullopt}, // no group separators
        {"NaN", ".", std::nullopt},
        {"inf", ".", std::nullopt},
        {"infinity", ".", std::nullopt},
        {"1e309", ".", std::nullopt}, // beyond the largest double
        {"1e99999999999999999999", ".", std::nullopt},
        {"0x10", ".", std::nullopt},
        {"\u0661\u0662", ".", std::nullopt}, // digits other than ASCII
        {"12\n", ".", std::nullopt},
        {"\x01"
         "1",
         ".", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' with separator '" + c.separator + "'");
        const auto got = parseNumber(c.text, c.separator);
        // Stops before the values are read unless both sides have one or neither has.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.expected);
            // Needed because -0.0 == 0.0 holds: only the sign bit shows that "-0" kept its minus.
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
        }
    }
}

TEST(NumericText, VeryLongDigitStringsStayExactOrAreRejected)
{
    EXPECT_EQ(parseNumber(std::string(400, '1'), "."), std::nullopt); // about 1e400
    // A 1 and 300 zeros, 301 digits in all, which must give exactly the double nearest to 1e300.
    const auto long308 = parseNumber("1" + std::string(300, '0'), ".");
    ASSERT_TRUE(long308.has_value());
    EXPECT_EQ(*long308, 1e300);
}
