/*
 * Turns a kind's whole vocabulary into ready-made blocks of text up front, so that writing a
 * record is mostly appending them. The constructor walks the syllable and ending tables, and one
 * PieceMaker applies the output format's escaping, quotes and separator.
 */
#include "cli/record_pieces.h"

#include <stdexcept>

namespace cli {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

// The pieces of text as a format writes it, alone and as an item of a list.
class PieceMaker {
public:
    explicit PieceMaker(const PieceFormat& format) : format_(format) { }

    Piece text(std::string_view text) const { return piece(escaped(text)); }
    Piece item(std::string_view text) const
    {
        // The separator trails each item, so the list writers drop the last one. For jsonPieces, a
        // becomes "a", with its quotes and comma.
        return piece(std::string(format_.quote) + escaped(text) + std::string(format_.quote)
                     + std::string(format_.separator));
    }
    Piece number(std::size_t n) const { return piece(std::to_string(n)); }
    // Digits go unquoted and unescaped, so JSON gets 2, and not "2",.
    Piece numberItem(std::size_t n) const { return piece(std::to_string(n) + std::string(format_.separator)); }

private:
    std::string escaped(std::string_view text) const
    {
        std::string out;
        format_.escape(out, text);
        return out;
    }
    static Piece piece(const std::string& text)
    {
        // recordBytes() sizes its buffer by this capacity, so a longer text must fail here instead
        // of being cut.
        if (text.size() > Piece::capacity)
            throw std::length_error("a piece of a record longer than its block: " + text);
        Piece piece;
        std::copy(text.begin(), text.end(), piece.bytes.begin());
        piece.length = static_cast<std::uint8_t>(text.size());
        return piece;
    }
    const PieceFormat& format_;
};

std::string hexOf(std::string_view bytes)
{
    std::string hex;
    for (const char c : bytes) {
        // Where char is signed, a code above 0x7f would otherwise give a negative index.
        const auto byte = static_cast<unsigned char>(c);
        hex += hexDigits[byte >> 4];
        hex += hexDigits[byte & 0xf];
    }
    return hex;
}

std::vector<EntryPieces> piecesOf(std::span<const names::Syllable> table, const PieceMaker& make)
{
    std::vector<EntryPieces> out;
    out.reserve(table.size());
    for (const names::Syllable& codes : table) {
        const names::SpokenEntry spoken = names::spokenEntry(codes.text());
        EntryPieces pieces{make.text(spoken.display),
                           make.text(spoken.accented),
                           make.item(spoken.display),
                           make.text(hexOf(codes.text())),
                           spoken.vowel ? make.item(names::vowelLetter(*spoken.vowel)) : Piece{},
                           {},
                           spoken.vowel,
                           codes};
        // The break before a syllable depends on the drawn name's stress, so each variant is
        // prepared, indexed by the enum's value.
        for (const auto b : {names::SyllableBreak::None, names::SyllableBreak::Plain, names::SyllableBreak::Stress})
            pieces.ipa[static_cast<std::size_t>(b)] = make.text(std::string(names::breakText(b)) + spoken.ipa);
        out.push_back(pieces);
    }
    return out;
}

} // namespace

RecordPieces::RecordPieces(names::NameKind kind, const PieceFormat& format)
{
    const PieceMaker make(format);
    const auto tables = names::vocabularyFor(kind);
    syllables_ = piecesOf(tables.syllables, make);
    endings_ = piecesOf(tables.endings, make);
    // Slot n holds n itself, counting from 0.
    for (std::size_t n = 0; n < numbers_.size(); ++n) {
        numbers_[n] = make.number(n);
        numberItems_[n] = make.numberItem(n);
    }
}

} // namespace cli
