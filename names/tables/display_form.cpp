#include "names/tables/display_form.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace names {
namespace {

struct CodeGlyph {
    unsigned char code;
    char32_t codePoint; // 0 where the glyph is a letter with a combining mark
    std::string_view utf8;
};

constexpr std::array<CodeGlyph, 10> codeGlyphs{{
    {0x9B, 0x0294, "\u0294"}, // ʔ glottal stop
    {0x9C, 0x019B, "\u019B"}, // ƛ barred lambda
    {0x9F, 0x02B7, "\u02B7"}, // ʷ labialisation
    {0xA1, 0x010D, "\u010D"}, // č
    {0xA4, 0x0315, "\u0315"}, // combining comma above right
    {0xA8, 0x0161, "\u0161"}, // š
    {0xA9, 0x0313, "\u0313"}, // combining comma above (glottalisation)
    {0xAD, 0x026C, "\u026C"}, // ɬ belted l
    {0xC3, 0, "x\u030C"},     // x̌
    {0xC4, 0x0259, "\u0259"}, // ə schwa
}};

constexpr std::string_view replacementCharacter = "\uFFFD";

// Each ASCII code as a one-character string to point into.
constexpr std::array<char, 128> asciiCharacters = [] {
    std::array<char, 128> chars{};
    for (std::size_t c = 0; c < chars.size(); ++c)
        chars[c] = static_cast<char>(c);
    return chars;
}();

constexpr std::array<std::string_view, 256> makeDisplayTable()
{
    std::array<std::string_view, 256> table{};
    for (std::size_t c = 0; c < asciiCharacters.size(); ++c)
        table[c] = std::string_view(&asciiCharacters[c], 1);
    for (std::size_t c = 128; c < 256; ++c)
        table[c] = replacementCharacter;
    for (const auto& glyph : codeGlyphs)
        table[glyph.code] = glyph.utf8;
    return table;
}

constexpr auto displayTable = makeDisplayTable();

constexpr char32_t combiningCaron = 0x030C;

} // namespace

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos <= extra)
        return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += extra + 1;
    return cp;
}

std::string toDisplay(std::string_view phonetic)
{
    std::string out;
    out.reserve(phonetic.size() * 2);
    for (const char c : phonetic)
        out += displayTable[static_cast<unsigned char>(c)];
    return out;
}

std::optional<PhoneticText> fromDisplay(std::string_view utf8)
{
    PhoneticText out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = decodeUtf8(utf8, pos);
        if (!cp)
            return std::nullopt;
        if (*cp < 0x80) {
            out += static_cast<char>(*cp);
            continue;
        }
        if (*cp == combiningCaron) {
            // Caron over the letter before it: x̌ is a code of its own, and the
            // decomposed forms of č and š are accepted as well as the composed ones.
            const char base = out.empty() ? '\0' : out.back();
            const char code = base == 'x' ? '\xC3' : base == 'c' ? '\xA1' : base == 's' ? '\xA8' : '\0';
            if (code == '\0')
                return std::nullopt;
            out.back() = code;
            continue;
        }
        const auto glyph = std::find_if(codeGlyphs.begin(), codeGlyphs.end(),
                                        [&](const CodeGlyph& g) { return g.codePoint == *cp; });
        if (glyph == codeGlyphs.end())
            return std::nullopt;
        out += static_cast<char>(glyph->code);
    }
    return out;
}

} // namespace names
