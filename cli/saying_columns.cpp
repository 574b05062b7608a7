#include "cli/saying_columns.h"

namespace cli {

const PieceFormat sayingPieces{[](std::string& out, std::string_view text) { out += text; }, "", ""};

std::size_t sayingBytes(std::size_t syllables)
{
    // The name, as many accented choices as it has vowels, and the IPA with
    // its breaks: each entry's pieces at most once in each.
    return (syllables + 3) * syllables * 2 * Piece::capacity + 64;
}

char* writeSayingColumns(char* out, const NameRecord& record, const Options& options, std::string_view lineEnd)
{
    PieceCursor cursor(out);
    const names::StressRuling& ruling = record.stress.ruling;
    appendName(cursor, record, options.stress ? ruling.stressed : std::nullopt);
    if (options.stress && !ruling.stressed) {
        cursor.append("\t");
        const auto vowels = record.stress.vowels();
        std::string_view separator;
        for (std::size_t v = 0; v < vowels.size(); ++v)
            if (ruling.offers(vowels, v)) {
                cursor.append(separator);
                appendName(cursor, record, v);
                separator = " / ";
            }
    }
    if (options.ipa) {
        cursor.append("\t");
        appendTranscription(cursor, record);
    }
    cursor.append(lineEnd);
    return cursor.end();
}

} // namespace cli
