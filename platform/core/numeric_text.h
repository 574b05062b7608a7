#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads a number as typed into a field: blanks around it, an optional sign,
// ASCII digits with the locale's decimal separator, and an optional exponent
// ("2.5", " -3 ", "1e3", "4,75" where the separator is a comma). Empty text,
// group separators, NaN, infinities and values too large for a double are not
// numbers. Values too small for a double read as zero.
std::optional<double> parseNumber(std::string_view text, std::string_view decimalSeparator);

// A finite number in the form parseNumber reads back as the same double, with
// '.' as the decimal separator: the fewest digits that do, written out from
// 0.0001 up to 10^15 and with an exponent beyond ("100000", "2.5", "1e+20").
std::string formatNumber(double value);

} // namespace platform
