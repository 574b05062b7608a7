#pragma once

#include "names/draw/line_end.h"
#include "names/records/record_fields.h"
#include "names/records/record_pieces.h"

#include <cstddef>

namespace names {

// Which columns of how to say a name a line of text gives beside the name.
struct SayingColumns {
    bool stress = false; // the name accented on its stressed vowel, or the choices
    bool ipa = false;    // the broad IPA transcription

    bool any() const { return stress || ipa; }
};

// How the text form writes the pieces of a name (record_pieces.h): as they are.
extern const PieceFormat sayingPieces;

// The most bytes writeSayingColumns() writes for a name of `syllables` syllables.
std::size_t sayingBytes(std::size_t syllables);

// Writes at out the columns one name as drawn gets, separated by tabs, and
// the line end; returns the end of what was written. The columns: the name,
// accented on its stressed vowel with `stress` when the rule decides it;
// with `stress`, the accented choices separated by " / " when the reader may
// choose; with `ipa`, the broad IPA transcription, always last. The record's
// pieces must be made for sayingPieces.
char* writeSayingColumns(char* out, const NameRecord& record, SayingColumns columns, LineEnd lineEnd);

} // namespace names
