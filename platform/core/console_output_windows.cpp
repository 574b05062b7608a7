#include "platform/core/console_output_windows.h"

#include <windows.h>

#include <utility>

namespace platform {
namespace {

// The console gets text in pieces of at most this many bytes of UTF-8.
constexpr std::size_t pieceBytes = std::size_t{64} * 1024;

// How many bytes at the end of `utf8` start a character that they do not finish.
std::size_t unfinishedTail(std::string_view utf8)
{
    // A character has at most four bytes: its first byte is among the last three.
    for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        const auto byte = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// Bytes that are not UTF-8 become U+FFFD.
std::wstring utf16(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int bytes = static_cast<int>(utf8.size());
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace

bool ConsoleOutput::write(std::string_view bytes, Encoding encoding)
{
    if (encoding == Encoding::LegacyCodes)
        return flush() && calls_.writeBytes(bytes);
    std::string text = std::exchange(unfinished_, {});
    text.append(bytes);
    const std::size_t whole = text.size() - unfinishedTail(text);
    unfinished_ = text.substr(whole);
    return writeText(std::string_view(text).substr(0, whole));
}

bool ConsoleOutput::flush() { return writeText(std::exchange(unfinished_, {})); }

bool ConsoleOutput::writeText(std::string_view utf8)
{
    while (!utf8.empty()) {
        auto piece = utf8.substr(0, pieceBytes);
        if (piece.size() < utf8.size())
            piece.remove_suffix(unfinishedTail(piece));
        if (!calls_.writeText(utf16(piece)))
            return false;
        utf8.remove_prefix(piece.size());
    }
    return true;
}

} // namespace platform
