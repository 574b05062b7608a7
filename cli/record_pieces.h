#pragma once

#include "names/drawn_name.h"
#include "names/ipa_transcription.h"
#include "names/name_request.h"
#include "names/spoken_entry.h"
#include "names/syllable_tables.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A short text in a fixed block, copied whole and then passed by its length,
// as the generator copies its entries: a line is a run of such copies.
using Piece = names::FixedSyllable<16>;

// How an output format writes text: escape(out, text) appends text escaped,
// and an item of a list is written quote, item, quote, separator (the last
// separator of a list is taken back).
struct PieceFormat {
    void (*escape)(std::string& out, std::string_view text);
    std::string_view quote;
    std::string_view separator;
};

// What a line of output takes from one table entry, in one format.
struct EntryPieces {
    Piece display;   // the entry in display form
    Piece accented;  // the same with an acute accent on its vowel
    Piece item;      // the display form as an item of a list
    Piece hex;       // its 8-bit codes, two lowercase hex digits a byte
    Piece vowelItem; // its vowel's letter as an item of a list; empty when it has none
    // Its letters' IPA, after each thing a transcription may put before them
    // (indexed by names::SyllableBreak).
    std::array<Piece, 3> ipa;
    std::optional<names::Vowel> vowel;
    names::Syllable codes; // its 8-bit codes, whose end the stress rule reads
};

// The pieces of one kind's entries, in the order of its tables, and of the
// positions among a name's vowels, for one format: made once, so that each
// name is written by copying pieces.
class RecordPieces {
public:
    RecordPieces(names::NameKind kind, const PieceFormat& format);

    names::Vocabulary<EntryPieces> entries() const { return {syllables_, endings_}; }
    // A position among a name's vowels (1 to maxSyllables), alone and as an item.
    const Piece& number(std::size_t n) const { return numbers_[n]; }
    const Piece& numberItem(std::size_t n) const { return numberItems_[n]; }

private:
    std::vector<EntryPieces> syllables_;
    std::vector<EntryPieces> endings_;
    std::array<Piece, names::maxSyllables + 1> numbers_;
    std::array<Piece, names::maxSyllables + 1> numberItems_;
};

// Writes a line into room made for it: pieces are copied as whole blocks, so
// the room must reach Piece::capacity bytes past the line's end.
class PieceCursor {
public:
    explicit PieceCursor(char* at) : at_(at) { }

    void append(const Piece& piece)
    {
        std::memcpy(at_, piece.bytes.data(), Piece::capacity);
        at_ += piece.length;
    }
    void append(std::string_view text)
    {
        if (text.empty())
            return; // an empty view may hold no pointer, which memcpy must not get
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    // Takes back the last `bytes` bytes written.
    void drop(std::size_t bytes) { at_ -= bytes; }
    char* end() const { return at_; }

private:
    char* at_;
};

} // namespace cli
