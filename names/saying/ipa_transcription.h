#pragma once

#include "names/saying/stress_rule.h"

#include <cstddef>
#include <optional>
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

// Appends the IPA of each letter of phonetic text, without syllable breaks.
// Throws std::invalid_argument for a letter outside ipaLetters().
void appendIpaLetters(std::string& out, std::string_view phonetic);

// A broad IPA transcription of a name, without enclosing brackets: its
// syllables separated by "." and the stressed one preceded by "ˈ", which takes
// the place of the "." before it, when the stress rule decides it (naˈtsut);
// where the rule leaves a choice there is no stress mark (suggestStress()
// gives the choices). Each table entry is one syllable,
// except an entry without a vowel, which belongs to the syllable before it, or
// to the next one when it comes first. Throws std::invalid_argument for a
// letter outside ipaLetters().
std::string ipaTranscription(NameEntries name);

// What a transcription writes before an entry's letters.
enum class SyllableBreak { None, Plain, Stress };

// "", "." or "ˈ".
std::string_view breakText(SyllableBreak before);

// Where the breaks of a transcription go (see ipaTranscription()): for each of
// a name's `entries` in order, calls write(i, before) with what precedes entry
// i's letters. vowelsIn(i) is the number of vowels in entry i; stressed, the
// stressed vowel when the rule decides it.
template <class VowelsIn, class Write>
void layOutTranscription(std::size_t entries, VowelsIn vowelsIn, std::optional<std::size_t> stressed, Write write)
{
    // The stress mark of the first syllable stands before the entries without
    // a vowel that begin the name, since they belong to that syllable.
    std::size_t firstVowels = 0;
    for (std::size_t i = 0; i < entries && firstVowels == 0; ++i)
        firstVowels = vowelsIn(i);
    std::size_t vowelsBefore = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        auto before = i == 0 && stressed && *stressed < firstVowels ? SyllableBreak::Stress : SyllableBreak::None;
        // An entry with a vowel begins a syllable; one without joins the
        // syllable being written, or the next when none is.
        if (const std::size_t vowels = vowelsIn(i); vowels > 0) {
            // The stress mark is a syllable break of its own, as the IPA writes it.
            if (vowelsBefore > 0)
                before = stressed && *stressed >= vowelsBefore && *stressed < vowelsBefore + vowels
                    ? SyllableBreak::Stress
                    : SyllableBreak::Plain;
            vowelsBefore += vowels;
        }
        write(i, before);
    }
}

} // namespace names
