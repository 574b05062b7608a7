#include "cli/record_pieces.h"

#include <stdexcept>

namespace cli {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

Piece pieceOf(std::string_view text, Escape escape)
{
    std::string escaped;
    escape(escaped, text);
    if (escaped.size() > Piece::capacity)
        throw std::length_error("a piece of a record longer than its block: " + escaped);
    Piece piece;
    std::copy(escaped.begin(), escaped.end(), piece.bytes.begin());
    piece.length = static_cast<std::uint8_t>(escaped.size());
    return piece;
}

std::string hexOf(std::string_view bytes)
{
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += hexDigits[byte >> 4];
        hex += hexDigits[byte & 0xf];
    }
    return hex;
}

std::vector<EntryPieces> piecesOf(std::span<const names::Syllable> table, Escape escape)
{
    std::vector<EntryPieces> out;
    out.reserve(table.size());
    for (const names::Syllable& codes : table) {
        const names::SpokenEntry spoken = names::spokenEntry(codes.text());
        out.push_back({pieceOf(spoken.display, escape), pieceOf(spoken.accented, escape),
                       pieceOf(hexOf(codes.text()), escape), pieceOf(spoken.ipa, escape), spoken.vowel, codes});
    }
    return out;
}

} // namespace

RecordPieces::RecordPieces(names::NameKind kind, Escape escape)
{
    const auto tables = names::vocabularyFor(kind);
    syllables_ = piecesOf(tables.syllables, escape);
    endings_ = piecesOf(tables.endings, escape);
    for (std::size_t v = 0; v < vowelLetters_.size(); ++v)
        vowelLetters_[v] = pieceOf(names::vowelLetter(static_cast<names::Vowel>(v)), escape);
    for (const auto b : {names::SyllableBreak::None, names::SyllableBreak::Plain, names::SyllableBreak::Stress})
        breaks_[static_cast<std::size_t>(b)] = pieceOf(names::breakText(b), escape);
}

names::NameStress RecordPieces::stressOf(const names::DrawnName& name) const
{
    const auto pieces = entries();
    return names::stressOfEntries(
        name.syllables(), [&](std::size_t i) { return name.entry(pieces, i).vowel; },
        [&](std::size_t i) { return name.entry(pieces, i).codes.text(); });
}

} // namespace cli
