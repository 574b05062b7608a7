/*
 * Escapes text for TSV and JSON and writes bytes as hex, appending to the caller's string. Both
 * escapers give a rule for single characters to one shared loop, and JSON control escapes reuse
 * the hex digits.
 */
#include "names/records/escapes.h"

#include <array>
#include <cstddef>

namespace names {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

std::array<char, 2> hexByte(char c)
{
    // char may be signed, so without the cast a byte of 0x80 or more could shift to a negative
    // index. 0x9B gives '9' and 'b'.
    const auto byte = static_cast<unsigned char>(c);
    return {hexDigits[byte >> 4], hexDigits[byte & 0xf]};
}

// Appends text with each character that escaped(c) replaces (by a non-empty
// text) replaced; the rest is copied in runs, since nearly every value has
// nothing to escape.
template <class Escape>
void appendEscaped(std::string& out, std::string_view text, Escape escaped)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // run is the first character not yet copied. For a, tab, b the tab at index 1 appends "a"
        // and its replacement, run becomes 2, and the tail "b" follows after the loop.
        if (const std::string_view replacement = escaped(text[i]); !replacement.empty()) {
            out.append(text.substr(run, i - run));
            out.append(replacement);
            run = i + 1;
        }
    }
    out.append(text.substr(run));
}

} // namespace

void appendHex(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        const auto digits = hexByte(c);
        out.append(digits.data(), digits.size());
    }
}

void appendTsvText(std::string& out, std::string_view text)
{
    appendEscaped(out, text, [](char c) -> std::string_view {
        switch (c) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        default:
            return {};
        }
    });
}

void appendJsonString(std::string& out, std::string_view text)
{
    // Lives outside the lambda because the returned view points into it; appendEscaped copies the
    // view before the next control character overwrites it.
    std::array<char, 6> control{}; // \u00XX for a control character
    appendEscaped(out, text, [&control](char c) -> std::string_view {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"')
            return "\\\"";
        if (c == '\\')
            return "\\\\";
        // Bytes from 0x80 up pass through, which keeps UTF-8 sequences whole.
        if (byte >= 0x20 && byte != 0x7f)
            return {};
        const auto digits = hexByte(c);
        control = {'\\', 'u', '0', '0', digits[0], digits[1]};
        return {control.data(), control.size()};
    });
}

} // namespace names
