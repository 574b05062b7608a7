#include "platform/core/numeric_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// The standard library's reading and shortest writing of doubles. libc++ 14,
// the web build's, has neither: there, the C library's, which reads and
// writes '.' since a WebAssembly program never leaves the "C" locale, and
// the shortest form found by trying each precision in turn.
#if defined(__cpp_lib_to_chars)
std::from_chars_result readDouble(const std::string& text, double& value)
{
    return std::from_chars(text.data(), text.data() + text.size(), value);
}

std::to_chars_result writeDouble(char* first, char* last, double value, std::chars_format format)
{
    return std::to_chars(first, last, value, format);
}
#else
std::from_chars_result readDouble(const std::string& text, double& value)
{
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {text.data(), std::errc::invalid_argument};
    if (errno == ERANGE)
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

std::to_chars_result writeDouble(char* first, char* last, double value, std::chars_format format)
{
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
    int length = 0;
    for (int precision = 0; precision <= 17; ++precision) {
        length = std::snprintf(first, static_cast<std::size_t>(last - first), pattern, precision, value);
        if (std::strtod(first, nullptr) == value)
            break;
    }
    return {first + length, std::errc{}};
}
#endif

} // namespace

std::optional<double> parseNumber(std::string_view text, std::string_view decimalSeparator)
{
    const auto scanned = scan(text, decimalSeparator);
    if (!scanned)
        return std::nullopt;
    const std::string& canonical = scanned->canonical;
    double value = 0;
    const auto [end, error] = readDouble(canonical, value);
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
    const auto written = writeDouble(text.data(), text.data() + text.size(), value, format);
    return {text.data(), written.ptr};
}

} // namespace platform
