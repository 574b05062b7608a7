#pragma once

#include <string_view>

// The notes of the About window, word for word: the desktop window and the
// web page both show them from here, so the two cannot drift apart.
namespace names::about {

inline constexpr std::string_view description
    = "This generates random words that have the form of traditional Ondrel personal names. The names produced "
      "are based on an analysis of the structure of real Ondrel traditional names.";

// The quotation marks are straight, and every run of two spaces is part of the text.
inline constexpr std::string_view stressNote
    = "Stress is not marked on any of the names generated.  Generally, Ondrel personal names are not usually "
      "stressed on the final vowel unless the name ends in \"cut\" or \"ay\"  or the final vowel is \"e\".  "
      "Otherwise, if there is an\"i\",  \"e\", \"u\", or \"a\"  that is not the last vowel in the word, it will be "
      "the stressed vowel. If there is more than one or only schwa, you can choose which vowel to stress.";

// It begins with one space and has two spaces between sentences.
inline constexpr std::string_view duplicatesNote
    = " For 2-syllable names the odds of generating a duplicate are around one in 3,000.  For 3-syllable names they "
      "are about one in 300,000.  For 4-syllable names the odds are about one in 30,000,000.";

// The credit, in the 8-bit codes of the names' phonetic letters: "ʔondrəl nəymz".
inline constexpr std::string_view creditPhonetic = "\x9B"
                                                   "ondr\xC4"
                                                   "l n\xC4"
                                                   "ymz";

// Between the credit and the release date on the credit line.
inline constexpr std::string_view creditGap = "    ";

} // namespace names::about
