/*
 * Tests both directions between text and double: parseNumber with a given decimal separator, and
 * formatNumber, whose output must read back as the same value. Parsing gives an empty optional for
 * refused text, including numbers too large for a double, while numbers too small become zero.
 * Comparisons are exact throughout, with the sign bit checked separately so that negative zero is
 * not lost.
 */
#include "platform/core/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using platform::parseNumber;

namespace {

struct Case {
    const char* text;
    // A string rather than a char, because a separator may take several bytes in UTF-8, as U+066B
    // does.
    const char* separator;
    std::optional<double> expected;
};

} // namespace

TEST(NumericText, AcceptsWhatAFieldMayHoldAndNothingElse)
{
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
        // The quotes make blanks and empty texts visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "' with separator '" + c.separator + "'");
        const auto got = parseNumber(c.text, c.separator);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        // Refused texts end here; past the ASSERT, a value in got means that expected has one too.
        if (got) {
            EXPECT_EQ(*got, *c.expected);
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
        }
    }
}

TEST(NumericText, VeryLongDigitStringsStayExactOrAreRejected)
{
    // The value is beyond the largest double, about 1.8e308, so it is refused and not turned into
    // infinity.
    EXPECT_EQ(parseNumber(std::string(400, '1'), "."), std::nullopt); // about 1e400
    const auto long308 = parseNumber("1" + std::string(300, '0'), ".");
    ASSERT_TRUE(long308.has_value());
    EXPECT_EQ(*long308, 1e300);
}

// The fewest digits, not the fewest characters: 100000 stays plain although "1e+05" is shorter.
// The cases sit on both sides of each change of notation: 999999999999999 is plain and 1e15 is
// not, 0.0001 is plain and 9e-5 is not.
TEST(NumericText, FormatsNumbersInTheFewestDigitsThatReadBackTheSame)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {100000, "100000"},
        {20, "20"},
        {0, "0"},
        {-0.0, "-0"},
        {-5, "-5"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-4, "0.0001"},
        {9e-5, "9e-05"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},
        {1.5e-7, "1.5e-07"},
        {5e-324, "5e-324"}, // the smallest double
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::formatNumber(c.value), c.text);
        // Reads the expected text, which the check above ties to formatNumber's output. The
        // separator is a point, as that is what formatNumber writes.
        const auto back = parseNumber(c.text, ".");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.value);
        EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
    }
}
