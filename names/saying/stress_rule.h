#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// A name as drawn: its table entries in order, in phonetic text. Entries in
// display form come back to phonetic text through fromDisplay().
using NameEntries = std::span<const std::string_view>;

enum class Vowel { A, E, I, U, Schwa };

// i, e, u and a are full vowels; ə is not.
constexpr bool isFull(Vowel v) { return v != Vowel::Schwa; }

// The vowel a phonetic code stands for, if it is one.
std::optional<Vowel> vowelOf(char phoneticCode);

// How many vowels phonetic text holds: a table entry holds one, or none.
std::size_t vowelCount(std::string_view phonetic);

// The vowel's letter in the display form: "a", "e", "i", "u" or "ə".
std::string_view vowelLetter(Vowel vowel);
// The same with an acute accent, NFC: á é í ú, and ə followed by U+0301,
// which has no precomposed form.
std::string_view accentedLetter(Vowel vowel);

// What the rule the About window gives says about a name, from its vowels in
// order and whether its end stresses the last of them (see
// endStressesLastVowel()). Every way of saying a name goes through this one
// rule: suggestStress() below, and the per-entry path of names as drawn
// (spoken_entry.h).
struct StressRuling {
    // The stressed vowel (an index into the vowels) when the rule decides it.
    std::optional<std::size_t> stressed;
    // When it does not: whether the reader chooses among the full vowels
    // before the last, or, there being none, among all the vowels before the
    // last (schwas).
    bool amongFullVowels = false;

    // Whether vowel i is one the reader may choose (the stressed one, when
    // the rule decides).
    bool offers(std::span<const Vowel> vowels, std::size_t i) const
    {
        if (stressed)
            return i == *stressed;
        return i + 1 < vowels.size() && (!amongFullVowels || isFull(vowels[i]));
    }
};

StressRuling ruleOnStress(std::span<const Vowel> vowels, bool endStressed);

// Whether a name whose phonetic text ends in `phoneticEnd` has its last vowel
// stressed by its end: "cut" or "ay". Only the last stressingEndBytes bytes
// of the name matter.
bool endStressesLastVowel(std::string_view phoneticEnd);
inline constexpr std::size_t stressingEndBytes = 3;

// The same for a name of `entries` entries, entryText(i) giving entry i's
// phonetic text: the entries are read from the last back, only as far as the
// rule looks, and nothing is allocated.
template <class EntryText>
bool endStressesLastVowel(std::size_t entries, EntryText entryText)
{
    if (entries > 0 && entryText(entries - 1).size() >= stressingEndBytes)
        return endStressesLastVowel(entryText(entries - 1)); // the last entry holds the whole end
    std::array<char, stressingEndBytes> end{};
    std::size_t filled = 0; // the last `filled` bytes of end hold the name's end
    for (std::size_t i = entries; i-- > 0 && filled < end.size();) {
        const std::string_view text = entryText(i);
        const std::size_t take = std::min(text.size(), end.size() - filled);
        std::copy(text.end() - static_cast<std::ptrdiff_t>(take), text.end(),
                  end.end() - static_cast<std::ptrdiff_t>(filled + take));
        filled += take;
    }
    return endStressesLastVowel(std::string_view(end.data() + end.size() - filled, filled));
}

// Where a name is stressed, by the rule.
struct StressSuggestion {
    std::vector<Vowel> vowels; // the name's vowels in order
    // The stressed vowel (an index into vowels) when the rule decides it.
    std::optional<std::size_t> stressed;
    // The vowels the reader may choose among, in order: {*stressed} when the
    // rule decides, empty only for a name without vowels.
    std::vector<std::size_t> choices;
};

StressSuggestion suggestStress(NameEntries name);

// The name in display form with an acute accent on its vowel number `vowel`
// (an index into suggestStress(name).vowels): á é í ú, and ə followed by
// U+0301, which has no precomposed form; the result is NFC. Throws
// std::out_of_range when the name has no such vowel.
std::string withAccent(NameEntries name, std::size_t vowel);

} // namespace names
