#include "cli/quoted_argument.h"

#include <cstdint>
#include <cstdio>

namespace cli {
namespace {

// The length of the UTF-8 sequence at the start of text and its code point,
// or 0 when it is not well-formed (overlong, a surrogate, beyond U+10FFFF or cut short).
std::size_t decodeUtf8(std::string_view text, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Characters a terminal acts on instead of showing: controls, line and
// paragraph separators, and the marks that reorder text.
bool actsOnTheLine(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string hex(const char* pattern, std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

std::string quotedArgument(std::string_view text)
{
    std::string out = "'";
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, c);
        if (length == 0) {
            out += hex("\\x%02x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\' || c == '\'')
            out += std::string{'\\', static_cast<char>(c)};
        else if (c < 0x80 && actsOnTheLine(c))
            out += hex("\\x%02x", static_cast<std::uint32_t>(c));
        else if (actsOnTheLine(c))
            out += hex("\\u%04x", static_cast<std::uint32_t>(c));
        else
            out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out + "'";
}

} // namespace cli
