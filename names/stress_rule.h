#pragma once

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

// The vowel a phonetic code stands for, if it is one.
std::optional<Vowel> vowelOf(char phoneticCode);

// The vowel's letter in the display form: "a", "e", "i", "u" or "ə".
std::string_view vowelLetter(Vowel vowel);

// Where a name is stressed, by the rule the About window gives.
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
