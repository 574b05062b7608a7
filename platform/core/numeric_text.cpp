#include "platform/core/numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text of a number in a fixed form: sign, digits, '.', digits, 'e', exponent.
struct Scanned {
    std::string canonical;
    // Rough decimal magnitude of the value, to tell an overflow from an underflow.
    long long magnitude = 0;
    bool negative = false;
};

std::optional<Scanned> scan(std::string_view text, std::string_view separator)
{
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    while (isBlank(at(pos)))
        ++pos;

    Scanned s;
    if (at(pos) == '+' || at(pos) == '-') {
        s.negative = at(pos) == '-';
        if (s.negative)
            s.canonical += '-';
        ++pos;
    }

    std::size_t digits = 0;
    long long significantIntegerDigits = 0;
    long long fractionLeadingZeros = 0;
    bool seenNonZero = false;
    while (isDigit(at(pos))) {
        seenNonZero = seenNonZero || at(pos) != '0';
        if (seenNonZero)
            ++significantIntegerDigits;
        s.canonical += text[pos++];
        ++digits;
    }
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        s.canonical += '.';
        while (isDigit(at(pos))) {
            if (!seenNonZero && at(pos) == '0')
                ++fractionLeadingZeros;
            seenNonZero = seenNonZero || at(pos) != '0';
            s.canonical += text[pos++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (at(pos) == 'e' || at(pos) == 'E') {
        s.canonical += 'e';
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == '+' || at(pos) == '-') {
            negativeExponent = at(pos) == '-';
            s.canonical += text[pos++];
        }
        if (!isDigit(at(pos)))
            return std::nullopt;
        while (isDigit(at(pos))) {
            if (exponent < 1'000'000) // saturate: far beyond any double either way
                exponent = exponent * 10 + (text[pos] - '0');
            s.canonical += text[pos++];
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (isBlank(at(pos)))
        ++pos;
    if (pos != text.size())
        return std::nullopt;

    s.magnitude = exponent + (significantIntegerDigits > 0 ? significantIntegerDigits : -fractionLeadingZeros);
    return s;
}

} // namespace

std::optional<double> parseNumber(std::string_view text, std::string_view decimalSeparator)
{
    const auto scanned = scan(text, decimalSeparator);
    if (!scanned)
        return std::nullopt;
    const std::string& canonical = scanned->canonical;
    double value = 0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (scanned->magnitude > 0)
            return std::nullopt; // beyond the largest double
        return scanned->negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != canonical.data() + canonical.size())
        return std::nullopt;
    return value;
}

std::string formatNumber(double value)
{
    const double size = std::fabs(value);
    const auto format
        = size == 0 || (size >= 1e-4 && size < 1e15) ? std::chars_format::fixed : std::chars_format::scientific;
    // Room for the longest of either form: 15 integer digits and 17 significant
    // ones after the point, or 17 digits with an exponent.
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, format);
    return {text.data(), written.ptr};
}

} // namespace platform
