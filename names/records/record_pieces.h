#pragma once

#include "names/draw/drawn_name.h"
#include "names/draw/name_request.h"
#include "names/saying/ipa_transcription.h"
#include "names/saying/spoken_entry.h"
#include "names/tables/fixed_text.h"
#include "names/tables/syllable_tables.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// A ready-made piece of an output record (a syllable, its hex codes, a list
// item), already escaped for its format, in a fixed block: a record is a run
// of copies of such pieces.
using RecordPiece = FixedText<16>;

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
    RecordPiece display;   // the entry in display form
    RecordPiece accented;  // the same with an acute accent on its vowel
    RecordPiece item;      // the display form as an item of a list
    RecordPiece hex;       // its 8-bit codes, two lowercase hex digits a byte
    RecordPiece vowelItem; // its vowel's letter as an item of a list; empty when it has none
    // Its letters' IPA, after each thing a transcription may put before them
    // (indexed by SyllableBreak).
    std::array<RecordPiece, 3> ipa;
    std::optional<Vowel> vowel;
    Syllable codes; // its 8-bit codes, whose end the stress rule reads
};

// The pieces of one kind's entries, in the order of its tables, and of the
// positions among a name's vowels, for one format: made once, so that each
// name is written by copying pieces.
class RecordPieces {
public:
    RecordPieces(NameKind kind, const PieceFormat& format);

    Vocabulary<EntryPieces> entries() const { return {syllables_, endings_}; }
    // A position among a name's vowels (1 to maxSyllables), alone and as an item.
    const RecordPiece& number(std::size_t n) const { return numbers_[n]; }
    const RecordPiece& numberItem(std::size_t n) const { return numberItems_[n]; }

private:
    std::vector<EntryPieces> syllables_;
    std::vector<EntryPieces> endings_;
    std::array<RecordPiece, maxSyllables + 1> numbers_;
    std::array<RecordPiece, maxSyllables + 1> numberItems_;
};

// Writes a line into room a text sink lent (name_sinks.h): pieces are copied
// as whole blocks, which the sink's spare bytes past the room take.
class PieceCursor {
public:
    explicit PieceCursor(char* at) : at_(at) { }

    void append(const RecordPiece& piece)
    {
        std::memcpy(at_, piece.bytes.data(), RecordPiece::capacity);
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

} // namespace names
