#pragma once

#include "cli/name_records.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

enum class LineEnding { Lf, CrLf };

// How TSV and JSON write the pieces of a record (record_pieces.h): a list's
// items joined by a middle dot (·), or as a JSON array.
extern const PieceFormat tsvPieces;
extern const PieceFormat jsonPieces;

// The TSV header line: the field keys, tab-separated.
std::string tsvHeader(LineEnding ending);

// The most bytes a record of a name of `syllables` syllables takes in either
// format, with the spare bytes its pieces may touch past its end: the room
// writeTsvRecord() and writeJsonRecord() need at out.
std::size_t recordBytes(std::size_t syllables);

// One name as a TSV line at out; returns the end of what was written. A list's
// items are joined by a middle dot (·); a number that is not there is an empty
// field. The record's pieces must be made for tsvPieces.
char* writeTsvRecord(char* out, const NameRecord& record, LineEnding ending);

// One name as a JSON object on a line of its own (JSON Lines, always LF) at
// out; returns the end of what was written. A number that is not there is
// null. The record's pieces must be made for jsonPieces.
char* writeJsonRecord(char* out, const NameRecord& record);

// text with a tab, line break or backslash written \t, \n, \r or \\.
void appendTsvText(std::string& out, std::string_view text);

// text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, everything else (UTF-8) as it is.
void appendJsonString(std::string& out, std::string_view text);

} // namespace cli
