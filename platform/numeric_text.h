#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Reads a number as typed into a field: blanks around it, an optional sign,
// ASCII digits with the locale's decimal separator, and an optional exponent
// ("2.5", " -3 ", "1e3", "4,75" where the separator is a comma). Empty text,
// group separators, NaN, infinities and values too large for a double are not
// numbers. Values too small for a double read as zero.
std::optional<double> parseNumber(std::string_view text, std::string_view decimalSeparator);

} // namespace platform
