/*
 * Renders the table entries of one name kind as fixed-size blocks, already escaped for one output
 * format, so that writing a record is mostly copying. The constructor takes the kind's syllables
 * and endings, works out how each entry is said, and passes its forms through one PieceMaker. A
 * form too long for its block stops construction with std::length_error.
 */
#include "names/records/record_pieces.h"

#include "names/records/escapes.h"

#include <algorithm>
#include <stdexcept>

namespace names {
namespace {

// The pieces of text as a format writes it, alone and as an item of a list.
class PieceMaker {
public:
    explicit PieceMaker(const PieceFormat& format) : format_(format) { }

    RecordPiece text(std::string_view text) const { return piece(escaped(text)); }
    RecordPiece item(std::string_view text) const
    {
        // The quotes are added after escaping, so the format's escape does not touch them. The
        // separator ends the last item of a list too, until the writer drops it.
        return piece(std::string(format_.quote) + escaped(text) + std::string(format_.quote)
                     + std::string(format_.separator));
    }
    RecordPiece number(std::size_t n) const { return piece(std::to_string(n)); }
    RecordPiece numberItem(std::size_t n) const { return piece(std::to_string(n) + std::string(format_.separator)); }

private:
    std::string escaped(std::string_view text) const
    {
        std::string out;
        format_.escape(out, text);
        return out;
    }
    static RecordPiece piece(const std::string& text)
    {
        if (text.size() > RecordPiece::capacity)
            throw std::length_error("a piece of a record longer than its block: " + text);
        RecordPiece piece;
        std::copy(text.begin(), text.end(), piece.bytes.begin());
        piece.length = static_cast<std::uint8_t>(text.size());
        return piece;
    }
    // A reference, so the format must outlive the maker, which itself lasts only as long as the
    // RecordPieces constructor.
    const PieceFormat& format_;
};

std::string hexOf(std::string_view bytes)
{
    std::string hex;
    appendHex(hex, bytes);
    return hex;
}

std::vector<EntryPieces> piecesOf(std::span<const Syllable> table, const PieceMaker& make)
{
    std::vector<EntryPieces> out;
    out.reserve(table.size());
    for (const Syllable& codes : table) {
        const SpokenEntry spoken = spokenEntry(codes.text());
        EntryPieces pieces{make.text(spoken.display),
                           make.text(spoken.accented),
                           make.item(spoken.display),
                           make.text(hexOf(codes.text())),
                           spoken.vowel ? make.item(vowelLetter(*spoken.vowel)) : RecordPiece{},
                           {},
                           spoken.vowel,
                           codes};
        // The break shares a block with the IPA, so one copy writes both; None leaves the IPA
        // bare.
        for (const auto b : {SyllableBreak::None, SyllableBreak::Plain, SyllableBreak::Stress})
            pieces.ipa[static_cast<std::size_t>(b)] = make.text(std::string(breakText(b)) + spoken.ipa);
        out.push_back(pieces);
    }
    return out;
}

} // namespace

RecordPieces::RecordPieces(NameKind kind, const PieceFormat& format)
{
    const PieceMaker make(format);
    const auto tables = vocabularyFor(kind);
    syllables_ = piecesOf(tables.syllables, make);
    endings_ = piecesOf(tables.endings, make);
    // Slot n holds the number n, so a position counted from 1 needs no adjustment; slot 0 is
    // filled too.
    for (std::size_t n = 0; n < numbers_.size(); ++n) {
        numbers_[n] = make.number(n);
        numberItems_[n] = make.numberItem(n);
    }
}

} // namespace names
