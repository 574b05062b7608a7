#pragma once

#include "names/tables/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace names {

// A syllable in the phonetic font's 8-bit codes, in a fixed block that the
// generator copies whole.
using Syllable = FixedText<8>;

// A fixed, ordered list of syllables indexed from 1. Entries repeat on purpose:
// a syllable listed twice is drawn twice as often.
class SyllableTable {
public:
    constexpr explicit SyllableTable(std::span<const Syllable> entries) : entries_(entries) { }

    constexpr std::size_t size() const { return entries_.size(); }
    constexpr std::span<const Syllable> entries() const { return entries_; }

private:
    std::span<const Syllable> entries_;
};

// The built-in vocabulary. For each kind of name: the syllables that may stand
// anywhere but at the end, and the endings the last syllable is drawn from.
extern const SyllableTable ManSyllables;   // 144 entries
extern const SyllableTable ManEndings;     // 67 entries
extern const SyllableTable WomanSyllables; // 150 entries
extern const SyllableTable WomanEndings;   // 67 entries

enum class NameKind { Man, Woman };

// The two tables one kind of name is made from, in any entry form.
template <class Entry>
struct Vocabulary {
    std::span<const Entry> syllables;
    std::span<const Entry> endings;
};

Vocabulary<Syllable> vocabularyFor(NameKind kind);

} // namespace names
