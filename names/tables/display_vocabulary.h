#pragma once

#include "names/tables/syllable_tables.h"

#include <vector>

namespace names {

// A syllable already in display form (UTF-8); the longest takes 10 bytes.
using DisplaySyllable = FixedText<16>;

// The tables of one kind converted to display form once, so that lists can be
// written straight in UTF-8. The draws are the same as for the 8-bit tables:
// one seed gives the same names in either form.
class DisplayVocabulary {
public:
    explicit DisplayVocabulary(NameKind kind);
    Vocabulary<DisplaySyllable> vocabulary() const { return {syllables_, endings_}; }

private:
    std::vector<DisplaySyllable> syllables_;
    std::vector<DisplaySyllable> endings_;
};

// The tables of `kind` in display form, converted on first use and kept for
// the rest of the run.
const DisplayVocabulary& displayVocabulary(NameKind kind);

} // namespace names
