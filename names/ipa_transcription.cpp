#include "names/ipa_transcription.h"

#include "names/display_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace names {
namespace {

// The standard IPA value of each letter. A comma above (U+0313) or above
// right (U+0315) makes a stop or affricate ejective [ʼ] and a sonorant
// glottalised [ˀ]; ʷ is labialisation. e is written [e], not [ɛ]: the alphabet
// has a single mid front vowel, so the two contrast with nothing here, and a
// broad transcription takes the plainer symbol.
constexpr auto letters = std::to_array<IpaLetter>({
    {"a", "a"},
    {"c", "ts"},
    {"c\u0313", "ts\u02BC"},           // c̓  tsʼ
    {"\u010D", "t\u0283"},             // č  tʃ
    {"\u010D\u0313", "t\u0283\u02BC"}, // č̓  tʃʼ
    {"e", "e"},
    {"h", "h"},
    {"i", "i"},
    {"k\u02B7", "k\u02B7"},             // kʷ
    {"k\u0313\u02B7", "k\u02B7\u02BC"}, // k̓ʷ kʷʼ
    {"l", "l"},
    {"l\u0313", "l\u02C0"}, // l̓  lˀ
    {"\u026C", "\u026C"},   // ɬ
    {"m", "m"},
    {"m\u0313", "m\u02C0"}, // m̓  mˀ
    {"n", "n"},
    {"n\u0313", "n\u02C0"}, // n̓  nˀ
    {"p", "p"},
    {"p\u0315", "p\u02BC"}, // p̕  pʼ
    {"q", "q"},
    {"q\u0313", "q\u02BC"}, // q̓  qʼ
    {"q\u02B7", "q\u02B7"}, // qʷ
    {"s", "s"},
    {"\u0161", "\u0283"}, // š  ʃ
    {"t", "t"},
    {"t\u0313", "t\u02BC"},            // t̓  tʼ
    {"\u019B\u0313", "t\u026C\u02BC"}, // ƛ̓  tɬʼ
    {"u", "u"},
    {"w", "w"},
    {"x\u02B7", "x\u02B7"},            // xʷ
    {"x\u030C", "\u03C7"},             // x̌  χ
    {"x\u030C\u02B7", "\u03C7\u02B7"}, // x̌ʷ χʷ
    {"y", "j"},
    {"y\u0313", "j\u02C0"}, // y̓  jˀ
    {"\u0294", "\u0294"},   // ʔ
    {"\u0259", "\u0259"},   // ə
});

constexpr std::string_view syllableBreak = ".";
constexpr std::string_view stressMark = "\u02C8";

std::size_t vowelCount(std::string_view phonetic)
{
    return static_cast<std::size_t>(
        std::count_if(phonetic.begin(), phonetic.end(), [](char c) { return vowelOf(c).has_value(); }));
}

// The table entries grouped into spoken syllables, in phonetic text.
std::vector<std::string> spokenSyllables(DrawnName name)
{
    std::vector<std::string> syllables;
    std::string pending; // vowelless entries before the first vowel
    for (const auto entry : name) {
        if (vowelCount(entry) > 0) {
            syllables.push_back(pending + std::string(entry));
            pending.clear();
        } else if (syllables.empty()) {
            pending += entry;
        } else {
            syllables.back() += entry;
        }
    }
    if (!pending.empty())
        syllables.push_back(pending); // a name without vowels
    return syllables;
}

void appendIpa(std::string& out, std::string_view display)
{
    while (!display.empty()) {
        const IpaLetter* longest = nullptr;
        for (const auto& l : letters)
            if (display.starts_with(l.letter) && (!longest || l.letter.size() > longest->letter.size()))
                longest = &l;
        if (!longest)
            throw std::invalid_argument("a letter with no IPA value: " + std::string(display));
        out += longest->ipa;
        display.remove_prefix(longest->letter.size());
    }
}

} // namespace

std::span<const IpaLetter> ipaLetters() { return letters; }

std::string ipaTranscription(DrawnName name)
{
    const StressSuggestion stress = suggestStress(name);
    std::string out;
    std::size_t vowelsBefore = 0;
    bool first = true;
    for (const auto& syllable : spokenSyllables(name)) {
        const std::size_t vowels = vowelCount(syllable);
        const bool stressed
            = stress.stressed && *stress.stressed >= vowelsBefore && *stress.stressed < vowelsBefore + vowels;
        // The stress mark is a syllable break of its own, as the IPA writes it.
        if (stressed)
            out += stressMark;
        else if (!first)
            out += syllableBreak;
        appendIpa(out, toDisplay(syllable));
        vowelsBefore += vowels;
        first = false;
    }
    return out;
}

} // namespace names
