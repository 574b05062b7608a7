#pragma once

#include "names/draw/name_request.h"
#include "names/saying/stress_rule.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace names {

// How a name as drawn (DrawnName) is said from its table entries, without
// reading its text again: what each entry contributes is worked out once per
// entry (spokenEntry()), and a name's stress from its entries' vowels and its
// end (stressOfEntries()), by the same rule and the same letters as
// howToSay() (name_saying.h), which reads a name from its text.

// What saying a name takes from one table entry.
struct SpokenEntry {
    std::optional<Vowel> vowel; // every entry holds one vowel, except p̕ɬ, which holds none
    std::string display;        // the entry in display form
    std::string accented;       // the same with an acute accent on its vowel; display when it has none
    std::string ipa;            // the IPA of its letters, without breaks
};

// An entry in phonetic text. Throws std::invalid_argument for an entry of
// more than one vowel (more than one syllable) or a letter with no IPA value.
SpokenEntry spokenEntry(std::string_view phonetic);

// A name's vowels in order and the rule's ruling on them.
struct NameStress {
    // Only the first vowelCount are the name's: a name is said once per line
    // of output, so its vowels are not set to anything first.
    std::array<Vowel, maxSyllables> vowelStore;
    std::size_t vowelCount = 0;
    StressRuling ruling;

    std::span<const Vowel> vowels() const { return {vowelStore.data(), vowelCount}; }
};

// Sets `stress` to the stress of a name of `entries` entries (at most
// maxSyllables), entry i holding the vowel vowelAt(i) (a std::optional<Vowel>)
// and the phonetic text entryText(i). Allocates nothing.
template <class VowelAt, class EntryText>
void stressOfEntries(NameStress& stress, std::size_t entries, VowelAt vowelAt, EntryText entryText)
{
    if (entries > maxSyllables)
        throw std::length_error("a name of more entries than a name has syllables");
    stress.vowelCount = 0;
    for (std::size_t i = 0; i < entries; ++i)
        if (const std::optional<Vowel> vowel = vowelAt(i))
            stress.vowelStore[stress.vowelCount++] = *vowel;
    stress.ruling = ruleOnStress(stress.vowels(), endStressesLastVowel(entries, entryText));
}

} // namespace names
