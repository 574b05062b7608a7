#include "names/saying/ipa_transcription.h"

#include "names/tables/display_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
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

// The letters keyed by their phonetic codes, the longest first among those
// that begin with one code, so that c̓ is found before c.
class PhoneticLetters {
public:
    PhoneticLetters()
    {
        for (const auto& l : letters)
            byFirstCode_[static_cast<unsigned char>(phonetic(l.letter).front())].push_back({phonetic(l.letter), l.ipa});
        for (auto& rows : byFirstCode_)
            std::sort(rows.begin(), rows.end(),
                      [](const Row& a, const Row& b) { return a.codes.size() > b.codes.size(); });
    }

    // Appends the IPA of the letters of phonetic text.
    void append(std::string& out, std::string_view text) const
    {
        while (!text.empty()) {
            const auto& rows = byFirstCode_[static_cast<unsigned char>(text.front())];
            const auto row
                = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return text.starts_with(r.codes); });
            if (row == rows.end())
                throw std::invalid_argument("a letter with no IPA value: " + toDisplay(text));
            out += row->ipa;
            text.remove_prefix(row->codes.size());
        }
    }

private:
    struct Row {
        PhoneticText codes;
        std::string_view ipa;
    };

    static PhoneticText phonetic(std::string_view display)
    {
        const auto codes = fromDisplay(display);
        if (!codes || codes->empty())
            throw std::logic_error("an IPA letter the phonetic font cannot write");
        return *codes;
    }

    std::array<std::vector<Row>, 256> byFirstCode_;
};

} // namespace

std::span<const IpaLetter> ipaLetters() { return letters; }

void appendIpaLetters(std::string& out, std::string_view phonetic)
{
    static const PhoneticLetters phoneticLetters;
    phoneticLetters.append(out, phonetic);
}

std::string_view breakText(SyllableBreak before)
{
    switch (before) {
    case SyllableBreak::Plain:
        return syllableBreak;
    case SyllableBreak::Stress:
        return stressMark;
    case SyllableBreak::None:
        break;
    }
    return {};
}

std::string ipaTranscription(NameEntries name)
{
    std::string out;
    layOutTranscription(
        name.size(), [&](std::size_t i) { return vowelCount(name[i]); }, suggestStress(name).stressed,
        [&](std::size_t i, SyllableBreak before) {
            out += breakText(before);
            appendIpaLetters(out, name[i]);
        });
    return out;
}

} // namespace names
