#pragma once

#include <QString>

#include <optional>

namespace platform {

// A number as the user typed it into a field, read with the decimal separator
// of the default QLocale (the user's, unless the program sets another).
// Empty or non-numeric text gives nullopt.
std::optional<double> readNumber(const QString& text);

// A number written back into a field in the same locale, without group
// separators, so that readNumber reads it again: 100000 -> "100000".
QString numberText(double value);

} // namespace platform
