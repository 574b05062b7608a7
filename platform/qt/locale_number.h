#pragma once

#include <QString>

#include <optional>

namespace platform {

// A number as the user typed it into a field, read with the decimal separator
// of the default QLocale (the user's, unless the program sets another). The
// digits may be ASCII or those of any script: the locale's own ("١٠٠" under
// Arabic, "۱۰۰" under Persian) read as well as typed ones of another locale.
// Empty or non-numeric text gives nullopt.
std::optional<double> readNumber(const QString& text);

// A finite number written into a field in the same locale, in its digits and
// with its decimal separator but no group separators, such that readNumber
// reads the same number back under every locale: 100000 -> "100000", or
// "١٠٠٠٠٠" under Arabic.
QString numberText(double value);

} // namespace platform
