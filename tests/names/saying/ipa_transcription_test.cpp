#include "names/saying/ipa_transcription.h"
#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

using namespace names;
using testing_support::Drawn;

namespace {

// The letters of display text: each base character with the marks after it
// (combining diacritics, and ʷ).
std::set<std::string> lettersOf(std::string_view utf8)
{
    std::set<std::string> out;
    std::string letter;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length; ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
        const bool mark = (cp >= 0x0300 && cp <= 0x036F) || cp == 0x02B7;
        if (!mark && !letter.empty()) {
            out.insert(letter);
            letter.clear();
        }
        letter += utf8.substr(pos, length);
        pos += length;
    }
    if (!letter.empty())
        out.insert(letter);
    return out;
}

} // namespace

TEST(IpaTranscription, HoldsExactlyTheLettersOfTheTables)
{
    std::set<std::string> tableLetters;
    for (const auto* table : {&ManSyllables, &ManEndings, &WomanSyllables, &WomanEndings})
        for (const Syllable& entry : table->entries())
            tableLetters.merge(lettersOf(toDisplay(entry.text())));

    std::set<std::string> listed;
    for (const auto& l : ipaLetters())
        EXPECT_TRUE(listed.insert(std::string(l.letter)).second) << "listed twice: " << l.letter;
    for (const auto& letter : tableLetters)
        EXPECT_TRUE(listed.contains(letter)) << "no IPA value for " << letter;
    for (const auto& letter : listed)
        EXPECT_TRUE(tableLetters.contains(letter)) << "no name holds " << letter;
}

// Each letter's sound, written out here rather than taken from the code, so
// that a letter no test name happens to hold is still pinned.
TEST(IpaTranscription, EveryLetterHasItsStandardSound)
{
    const std::map<std::string, std::string> sounds = {
        {"a", "a"},
        {"c", "ts"},
        {"c\u0313", "ts\u02BC"},           // c̓ tsʼ
        {"\u010D", "t\u0283"},             // č tʃ
        {"\u010D\u0313", "t\u0283\u02BC"}, // č̓ tʃʼ
        {"e", "e"},
        {"h", "h"},
        {"i", "i"},
        {"k\u02B7", "k\u02B7"},             // kʷ
        {"k\u0313\u02B7", "k\u02B7\u02BC"}, // k̓ʷ kʷʼ
        {"l", "l"},
        {"l\u0313", "l\u02C0"}, // l̓ lˀ
        {"\u026C", "\u026C"},   // ɬ
        {"m", "m"},
        {"m\u0313", "m\u02C0"}, // m̓ mˀ
        {"n", "n"},
        {"n\u0313", "n\u02C0"}, // n̓ nˀ
        {"p", "p"},
        {"p\u0315", "p\u02BC"}, // p̕ pʼ
        {"q", "q"},
        {"q\u0313", "q\u02BC"}, // q̓ qʼ
        {"q\u02B7", "q\u02B7"}, // qʷ
        {"s", "s"},
        {"\u0161", "\u0283"}, // š ʃ
        {"t", "t"},
        {"t\u0313", "t\u02BC"},            // t̓ tʼ
        {"\u019B\u0313", "t\u026C\u02BC"}, // ƛ̓ tɬʼ
        {"u", "u"},
        {"w", "w"},
        {"x\u02B7", "x\u02B7"},            // xʷ
        {"x\u030C", "\u03C7"},             // x̌ χ
        {"x\u030C\u02B7", "\u03C7\u02B7"}, // x̌ʷ χʷ
        {"y", "j"},
        {"y\u0313", "j\u02C0"}, // y̓ jˀ
        {"\u0294", "\u0294"},   // ʔ
        {"\u0259", "\u0259"},   // ə
    };
    for (const auto& [letter, sound] : sounds) {
        const auto codes = fromDisplay(letter);
        ASSERT_TRUE(codes.has_value()) << letter;
        std::string ipa;
        appendIpaLetters(ipa, *codes);
        EXPECT_EQ(ipa, sound) << letter;
    }
    // No letter of the transcription goes without its sound here.
    for (const auto& l : ipaLetters())
        EXPECT_TRUE(sounds.contains(std::string(l.letter))) << "no sound written out for " << l.letter;
}

TEST(IpaTranscription, WholeNames)
{
    struct Case {
        Drawn name;
        const char* ipa;
    };
    const Case cases[] = {
        {{"ti", "cut"}, "ti\u02C8tsut"}, // tiˈtsut: stress decided, the mark breaks the syllables
        {{"ti", "m{C4}", "pa", "t{C4}n"}, "ti.m\u0259.pa.t\u0259n"}, // a choice: no stress mark
        {{"k{A9}{9F}a{9B}", "{A1}{A9}{C4}", "c{A9}a{9B}"},
         "\u02C8k\u02B7\u02BCa\u0294.t\u0283\u02BC\u0259.ts\u02BCa\u0294"},
        {{"sq{9F}{C4}l{A9}", "{9C}{A9}u{9B}"}, "\u02C8sq\u02B7\u0259l\u02C0.t\u026C\u02BCu\u0294"},
        {{"y{C4}", "{C3}itx{9F}"}, "\u02C8j\u0259.\u03C7itx\u02B7"},
        {{"{C3}{9F}i{9B}", "win{A9}", "{C3}e{9B}tx{9F}"}, "\u03C7\u02B7i\u0294.win\u02C0\u02C8\u03C7e\u0294tx\u02B7"},
        // The vowelless entry p̕ɬ joins the syllable before it, or the next when it is first.
        {{"p{A4}{AD}", "pa", "nu"}, "\u02C8p\u02BC\u026Cpa.nu"},
        {{"pa", "p{A4}{AD}", "ti{A8}", "nu"}, "pap\u02BC\u026C.ti\u0283.nu"},
        {{"m{C4}", "p{A4}{AD}", "nay"}, "m\u0259p\u02BC\u026C\u02C8naj"},
        {{"li", "p{A4}{AD}"}, "\u02C8lip\u02BC\u026C"},
        {{"p{A4}{AD}"}, "p\u02BC\u026C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ipaTranscription(c.name.entries), c.ipa) << c.ipa;
}

TEST(IpaTranscription, RefusesWhatIsNoLetter)
{
    for (const char* notation : {"{80}", "{A9}a", "ti{A4}"})
        EXPECT_THROW(ipaTranscription(Drawn{notation}.entries), std::invalid_argument) << notation;
}
