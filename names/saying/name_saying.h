#pragma once

#include "names/saying/stress_rule.h"

#include <cstddef>
#include <string>
#include <vector>

namespace names {

// How to say a name, in the display form: what the window's tooltip and the
// tool write beside a name.
struct NameSaying {
    // The name's syllables: each table entry is one, except an entry without
    // a vowel, which joins the syllable before it, or the next when it comes first.
    std::vector<std::string> syllables;
    StressSuggestion stress;
    // The name in display form, and where each of stress.vowels begins in it
    // (a byte offset). A name pasted into the list may offer thousands of
    // choices: each accented form is made only when asked for, so saying a
    // name takes time and memory in proportion to its length.
    std::string display;
    std::vector<std::size_t> vowelOffsets;
    // The broad IPA transcription, without brackets.
    std::string ipa;

    // The name with an acute accent on its vowel number `vowel` (an index
    // into stress.vowels; stress.choices lists the ones the rule offers).
    std::string accentedOn(std::size_t vowel) const;
};

NameSaying howToSay(NameEntries name);

} // namespace names
