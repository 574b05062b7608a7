#include "names/records/saying_columns.h"

#include <string_view>

namespace names {

const PieceFormat sayingPieces{[](std::string& out, std::string_view text) { out += text; }, "", ""};

std::size_t sayingBytes(std::size_t syllables)
{
    // The name, as many accented choices as it has vowels (each with its
    // separator), the IPA with its breaks, the tabs and the line end: each
    // entry's piece at most once in each.
    constexpr std::size_t separators = 8;
    return (syllables + 2) * (syllables * RecordPiece::capacity + separators) + separators;
}

char* writeSayingColumns(char* out, const NameRecord& record, SayingColumns columns, LineEnd lineEnd)
{
    PieceCursor cursor(out);
    const StressRuling& ruling = record.stress.ruling;
    appendName(cursor, record, columns.stress ? ruling.stressed : std::nullopt);
    if (columns.stress && !ruling.stressed) {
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
    if (columns.ipa) {
        cursor.append("\t");
        appendTranscription(cursor, record);
    }
    cursor.append(lineEndText(lineEnd));
    return cursor.end();
}

} // namespace names
