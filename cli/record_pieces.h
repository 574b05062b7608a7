#pragma once

#include "names/drawn_name.h"
#include "names/ipa_transcription.h"
#include "names/spoken_entry.h"
#include "names/syllable_tables.h"

#include <array>
#include <charconv>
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

// What a line of output takes from one table entry, each text escaped for the
// output's format already.
struct EntryPieces {
    Piece display;  // the entry in display form
    Piece accented; // the same with an acute accent on its vowel
    Piece hex;      // its 8-bit codes, two lowercase hex digits a byte
    Piece ipa;      // the IPA of its letters
    std::optional<names::Vowel> vowel;
    names::Syllable codes; // its 8-bit codes, whose end the stress rule reads
};

// Appends text to out escaped for a format.
using Escape = void (*)(std::string& out, std::string_view text);

// The pieces of one kind's entries, in the order of its tables, and of the
// other texts a line is made of, escaped for one format: made once, so that
// each name is written by copying pieces.
class RecordPieces {
public:
    RecordPieces(names::NameKind kind, Escape escape);

    names::Vocabulary<EntryPieces> entries() const { return {syllables_, endings_}; }
    const Piece& vowelLetter(names::Vowel vowel) const { return vowelLetters_[static_cast<std::size_t>(vowel)]; }
    const Piece& before(names::SyllableBreak syllableBreak) const
    {
        return breaks_[static_cast<std::size_t>(syllableBreak)];
    }
    names::NameStress stressOf(const names::DrawnName& name) const;

private:
    std::vector<EntryPieces> syllables_;
    std::vector<EntryPieces> endings_;
    std::array<Piece, 5> vowelLetters_;
    std::array<Piece, 3> breaks_;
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
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void appendNumber(std::size_t n) { at_ = std::to_chars(at_, at_ + 20, n).ptr; }
    // Takes back the last `bytes` bytes written.
    void drop(std::size_t bytes) { at_ -= bytes; }
    char* end() const { return at_; }

private:
    char* at_;
};

} // namespace cli
