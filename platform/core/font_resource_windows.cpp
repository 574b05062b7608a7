#include "platform/core/font_resource_windows.h"

#include <optional>

#include <windows.h>

namespace platform {
namespace {

// The path in the system's ANSI code page, when every character of it has a
// place there. A lossy conversion would name another file, or none.
std::optional<std::string> ansiPath(const std::wstring& path)
{
    const int wideLength = static_cast<int>(path.size());
    BOOL lost = FALSE;
    const int length
        = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), wideLength, nullptr, 0, nullptr, &lost);
    if (length <= 0 || lost)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), wideLength, bytes.data(), length, nullptr, &lost);
    return bytes;
}

} // namespace

int addFontResourceForSession(const std::wstring& path)
{
    // A folder named outside the ANSI code page would otherwise register
    // nothing, and every start would end without a window.
    if (const auto ansi = ansiPath(path))
        return AddFontResourceA(ansi->c_str());
    return AddFontResourceW(path.c_str());
}

} // namespace platform
