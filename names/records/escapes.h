#pragma once

#include <string>
#include <string_view>

namespace names {

// Two lowercase hex digits for each byte of bytes, appended to out.
void appendHex(std::string& out, std::string_view bytes);

// text with a tab, line break or backslash written \t, \n, \r or \\.
void appendTsvText(std::string& out, std::string_view text);

// text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, everything else (UTF-8) as it is.
void appendJsonString(std::string& out, std::string_view text);

} // namespace names
