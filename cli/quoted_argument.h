#pragma once

#include <string>
#include <string_view>

namespace cli {

// An argument as an error message shows it: in single quotes and always on
// one line. Control characters, bytes that are not UTF-8, and the Unicode
// marks that break a line or turn its reading order are escaped (\n, \x1b,
// \u202e), and so are \ and ' themselves; all other text stays as typed.
std::string quotedArgument(std::string_view text);

} // namespace cli
