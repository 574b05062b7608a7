#pragma once

#include "names/syllable_table.h"

namespace names {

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
