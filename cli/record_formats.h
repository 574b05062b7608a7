#pragma once

#include "cli/name_records.h"

#include <string>

namespace cli {

enum class LineEnding { Lf, CrLf };

// The TSV header line: the field keys, tab-separated.
void appendTsvHeader(std::string& out, LineEnding ending);

// One name as a TSV line: a list's items joined by a middle dot (·); a tab,
// line break or backslash inside a value is written \t, \n, \r or \\.
void appendTsvRecord(std::string& out, const NameRecord& record, LineEnding ending);

// One name as a JSON object on a line of its own (JSON Lines, always LF).
void appendJsonRecord(std::string& out, const NameRecord& record);

// text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, everything else (UTF-8) as it is.
void appendJsonString(std::string& out, std::string_view text);

} // namespace cli
