#pragma once

#include "names/draw/line_end.h"
#include "names/records/record_fields.h"
#include "names/records/record_pieces.h"

#include <string>

namespace names {

// How TSV and JSON write the pieces of a record (record_pieces.h): a list's
// items joined by a middle dot (·), or as a JSON array.
extern const PieceFormat tsvPieces;
extern const PieceFormat jsonPieces;

// The TSV header line: the field keys, tab-separated.
std::string tsvHeader(LineEnd lineEnd);

// One name as a TSV line at out, which has room for recordBytes(); returns the
// end of what was written. A list's items are joined by a middle dot (·); a
// number that is not there is an empty field. The record's pieces must be
// made for tsvPieces.
char* writeTsvRecord(char* out, const NameRecord& record, LineEnd lineEnd);

// One name as a JSON object on a line of its own (JSON Lines, always LF) at
// out, which has room for recordBytes(); returns the end of what was written.
// A number that is not there is null. The record's pieces must be made for
// jsonPieces.
char* writeJsonRecord(char* out, const NameRecord& record);

} // namespace names
