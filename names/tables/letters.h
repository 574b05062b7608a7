#pragma once

#include "names/tables/phonetic_text.h"
#include "names/tables/syllable_tables.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace names {

// A letter of the names is a base letter with the marks written on it or
// after it: the comma above (k̓, ƛ̓), the comma above right (p̕) and the raised
// w (kʷ). So k̓ʷ, x̌ʷ and ƛ̓ are one letter each, as č, ʔ and ə are, and k is
// not the first letter of k̓ʷa. Every table entry is whole letters and begins
// with a base letter, so a name's letters are its entries' letters in turn.

// Whether a phonetic code is one of those marks.
constexpr bool isLetterMark(char phoneticCode)
{
    return phoneticCode == '\xA9' || phoneticCode == '\xA4' || phoneticCode == '\x9F';
}

// Calls visit(letter) for each letter of phonetic text in turn: a base code
// and the marks after it (a mark at the very start is a letter of its own).
template <class Visit>
void forEachLetter(std::string_view phonetic, Visit visit)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i <= phonetic.size(); ++i)
        if (i == phonetic.size() || !isLetterMark(phonetic[i])) {
            visit(phonetic.substr(start, i - start));
            start = i;
        }
}

// The letters the tables write the names with, each once, in the order of
// the alphabet (a c c̓ č e ə ...): of one kind's tables, or of both kinds'.
std::span<const PhoneticText> lettersOfTheNames();
std::vector<PhoneticText> lettersOfTheNames(NameKind kind);

// The most letters a name of `leading` syllables and an ending has.
std::size_t longestNameLetters(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// The letters an ordinary keyboard has no key for: all but the plain ASCII ones.
std::vector<PhoneticText> specialLetters(NameKind kind);

// ASCII that stands for what a keyboard lacks, when letters are typed: one
// character for one letter or mark, wherever it stands (' after p is the
// comma above right of p̕, as the names write it). The capitals are free for
// this, as the names are written in small letters.
struct AsciiStandIn {
    char ascii;
    std::string_view display; // what it stands for, in the display form
    std::string_view shown;   // the same as help texts show it
};
std::span<const AsciiStandIn> asciiStandIns();

// Letters as a user typed them, in the display form (UTF-8, composed or
// decomposed: č or c with a caron) or with the ASCII stand-ins. With
// `separators`, spaces and commas between letters are allowed and ignored.
// Either the letters, in phonetic text, or one line that says what is wrong:
// text that is not UTF-8, or a character or letter the names do not have.
// Typed text is bounded: more than maxTypedBytes is refused.
inline constexpr std::size_t maxTypedBytes = 400;
struct LetterError {
    std::string message;
};
std::variant<std::vector<PhoneticText>, LetterError> readLetters(std::string_view typed, bool separators);

} // namespace names
