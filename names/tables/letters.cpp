#include "names/tables/letters.h"

#include "names/tables/display_form.h"
#include "names/tables/word_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace names {
namespace {

// The base letters in the order of the alphabet: each special letter after
// the Latin one it is written like.
constexpr std::string_view alphabetOrder = "ac\xA1"
                                           "e\xC4hikl\xAD\x9Cmnpqs\xA8tuwx\xC3y\x9B";

std::size_t baseRank(const PhoneticText& letter)
{
    return std::min(alphabetOrder.find(letter.front()), alphabetOrder.size());
}

// By base letter, then the bare letter before those with marks.
bool alphabetical(const PhoneticText& a, const PhoneticText& b)
{
    const auto rank = [](const PhoneticText& l) { return std::make_tuple(baseRank(l), l.size(), l); };
    return rank(a) < rank(b);
}

std::vector<PhoneticText> sortedLetters(std::initializer_list<const SyllableTable*> tables)
{
    std::set<PhoneticText> found;
    for (const SyllableTable* table : tables)
        for (const Syllable& entry : table->entries())
            forEachLetter(entry.text(), [&](std::string_view letter) { found.emplace(letter); });
    std::vector<PhoneticText> letters(found.begin(), found.end());
    std::sort(letters.begin(), letters.end(), alphabetical);
    return letters;
}

std::size_t mostLetters(std::span<const Syllable> table)
{
    std::size_t most = 0;
    for (const Syllable& entry : table) {
        std::size_t letters = 0;
        forEachLetter(entry.text(), [&](std::string_view) { ++letters; });
        most = std::max(most, letters);
    }
    return most;
}

constexpr std::array<AsciiStandIn, 9> standIns{{
    {'?', "\u0294", "\u0294"},           // ʔ
    {'@', "\u0259", "\u0259"},           // ə
    {'C', "\u010D", "\u010D"},           // č
    {'S', "\u0161", "\u0161"},           // š
    {'X', "x\u030C", "x\u030C"},         // x̌
    {'L', "\u026C", "\u026C"},           // ɬ
    {'T', "\u019B", "\u019B"},           // ƛ
    {'W', "\u02B7", "\u02B7"},           // ʷ
    {'\'', "\u0313", "the comma above"}, // a combining mark shows only on a letter
}};

constexpr char32_t combiningCaron = 0x030C;
// Canonically the same as the comma above: normalised text never holds it,
// but a keyboard may type it.
constexpr char32_t combiningKoronis = 0x0343;

// Whether a character would not show as itself in an error message: a
// control, a mark on its own, a space other than the plain one (which looks
// like it), a filler, a variation selector, or an invisible or reordering
// character.
bool unseen(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x00, 0x1F},     {0x7F, 0xA0},     {0xAD, 0xAD},     {0x0300, 0x036F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},   {0x3000, 0x3000},
        {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// A character as an error message shows it: itself in quotes, or its code
// point where it would not show as itself there.
std::string shown(char32_t c, std::string_view utf8)
{
    if (!unseen(c)) {
        // Appended, not concatenated: GCC 12 at -O3 warns falsely about "'" + string.
        std::string quoted = "'";
        quoted.append(utf8);
        quoted += '\'';
        return quoted;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// display is not a letter; the letters of the names with its base, if any, are named.
LetterError notALetter(const std::string& display, char base)
{
    std::string message = "'" + display + "' is not a letter of the names";
    std::vector<std::string> alike;
    for (const auto& known : lettersOfTheNames())
        if (known.front() == base)
            alike.push_back(toDisplay(known));
    if (!alike.empty())
        message += " (they have " + joinedInWords(alike) + ")";
    return {message};
}

LetterError loneMark(char32_t c, std::string_view utf8)
{
    return {"a mark (" + shown(c, utf8) + ") with no letter before it"};
}

// The phonetic codes one typed character stands for, if any.
std::optional<PhoneticText> codesOf(char32_t c, std::string_view utf8)
{
    if (c >= 'a' && c <= 'z')
        return PhoneticText(utf8);
    for (const auto& standIn : standIns)
        if (static_cast<char32_t>(standIn.ascii) == c)
            return fromDisplay(standIn.display);
    if (c == combiningKoronis)
        return PhoneticText("\xA9");
    if (c < 0x80)
        return std::nullopt;
    return fromDisplay(utf8);
}

} // namespace

std::span<const PhoneticText> lettersOfTheNames()
{
    static const std::vector<PhoneticText> letters
        = sortedLetters({&ManSyllables, &ManEndings, &WomanSyllables, &WomanEndings});
    return letters;
}

std::vector<PhoneticText> lettersOfTheNames(NameKind kind)
{
    return kind == NameKind::Man ? sortedLetters({&ManSyllables, &ManEndings})
                                 : sortedLetters({&WomanSyllables, &WomanEndings});
}

std::size_t longestNameLetters(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    return mostLetters(tables.syllables) * leading + mostLetters(tables.endings);
}

std::vector<PhoneticText> specialLetters(NameKind kind)
{
    auto letters = lettersOfTheNames(kind);
    std::erase_if(letters,
                  [](const PhoneticText& l) { return l.size() == 1 && static_cast<unsigned char>(l[0]) < 0x80; });
    return letters;
}

std::span<const AsciiStandIn> asciiStandIns() { return standIns; }

std::variant<std::vector<PhoneticText>, LetterError> readLetters(std::string_view typed, bool separators)
{
    if (typed.size() > maxTypedBytes)
        return LetterError{"the text is longer than " + std::to_string(maxTypedBytes) + " bytes"};
    std::vector<PhoneticText> letters;
    bool letterOpen = false; // whether a mark may still join the last letter
    for (std::size_t pos = 0; pos < typed.size();) {
        const std::size_t start = pos;
        const auto c = decodeUtf8(typed, pos);
        if (!c)
            return LetterError{"the text is not UTF-8"};
        const std::string_view utf8 = typed.substr(start, pos - start);
        if (separators && (*c == ' ' || *c == ',')) {
            letterOpen = false;
            continue;
        }
        if (*c == combiningCaron) {
            // On c, s and x it makes č, š and x̌; no other letter of the names has one.
            if (!letterOpen)
                return loneMark(*c, utf8);
            const std::string display = toDisplay(letters.back()) + std::string(utf8);
            const auto withCaron = fromDisplay(display);
            if (!withCaron)
                return notALetter(display, letters.back().front());
            letters.back() = *withCaron;
            continue;
        }
        const auto codes = codesOf(*c, utf8);
        if (!codes || codes->empty())
            return LetterError{shown(*c, utf8) + " is not a letter of the names"};
        for (const char code : *codes) {
            if (!isLetterMark(code))
                letters.emplace_back(1, code);
            else if (!letterOpen)
                return loneMark(*c, utf8);
            else
                letters.back()
                    += code == '\xA9' && letters.back() == "p" ? '\xA4' : code; // p̕ has its comma to the right
            letterOpen = true;
        }
    }
    const auto known = lettersOfTheNames();
    for (const auto& letter : letters)
        if (!std::binary_search(known.begin(), known.end(), letter, alphabetical))
            return notALetter(toDisplay(letter), letter.front());
    return letters;
}

} // namespace names
