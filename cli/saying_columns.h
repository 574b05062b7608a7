#pragma once

#include "cli/cli_options.h"
#include "cli/name_records.h"

#include <cstddef>
#include <string_view>

namespace cli {

// Whether the text form asks for more than the names: --stress or --ipa.
inline bool writesSaying(const Options& options) { return options.stress || options.ipa; }

// How the text form writes the pieces of a name (record_pieces.h): as they are.
extern const PieceFormat sayingPieces;

// The most bytes writeSayingColumns() writes for a name of `syllables` syllables,
// with the spare bytes its pieces may touch past its end.
std::size_t sayingBytes(std::size_t syllables);

// Writes at out the columns --stress and --ipa give one name as drawn,
// separated by tabs, and lineEnd; returns the end of what was written. The
// columns: the name, accented on its stressed vowel with --stress when the
// rule decides it; with --stress, the accented choices separated by " / "
// when the reader may choose; with --ipa, the broad IPA transcription, always
// last. The record's pieces must be made for sayingPieces.
char* writeSayingColumns(char* out, const NameRecord& record, const Options& options, std::string_view lineEnd);

} // namespace cli
