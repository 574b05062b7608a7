#pragma once

#include "names/stress_rule.h"

#include <span>
#include <string>
#include <string_view>

namespace names {

// A letter of the display form, with its diacritics, and its sound in the IPA.
struct IpaLetter {
    std::string_view letter;
    std::string_view ipa;
};

// Every letter the names are written with, each once.
std::span<const IpaLetter> ipaLetters();

// A broad IPA transcription of a name, without enclosing brackets: its
// syllables separated by "." and the stressed one preceded by "ˈ", which takes
// the place of the "." before it, when the stress rule decides it (naˈtsut);
// where the rule leaves a choice there is no stress mark (suggestStress()
// gives the choices). Each table entry is one syllable,
// except an entry without a vowel, which belongs to the syllable before it, or
// to the next one when it comes first. Throws std::invalid_argument for a
// letter outside ipaLetters().
std::string ipaTranscription(NameEntries name);

} // namespace names
