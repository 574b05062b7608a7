#pragma once

#include "names/saying/stress_rule.h"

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
    // The name with an acute accent on each of stress.choices, in that order:
    // one form when the rule decides the stress.
    std::vector<std::string> accented;
    // The broad IPA transcription, without brackets.
    std::string ipa;
};

NameSaying howToSay(NameEntries name);

} // namespace names
