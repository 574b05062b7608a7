#include "platform/font_registration.h"

#include <QFileInfo>

#include <optional>
#include <string>

#include <windows.h>

// On Windows the system itself keeps a registered font until the user logs off.

namespace platform {
namespace {

// The path in the system's ANSI code page, when every character of it has a
// place there. A lossy conversion would name another file (or none).
std::optional<std::string> ansiPath(const std::wstring& path)
{
    const int wideLength = static_cast<int>(path.size());
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), wideLength, nullptr, 0,
                                           nullptr, &lost);
    if (length <= 0 || lost)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), wideLength, bytes.data(), length, nullptr,
                        &lost);
    return bytes;
}

} // namespace

FontRegistration registerFontForSession(const QString& fontFile)
{
    if (!QFileInfo(fontFile).isFile())
        return FontRegistration::FileMissing;
    const std::wstring widePath = fontFile.toStdWString();
    // The ANSI call where the path allows it; a folder named outside the ANSI
    // code page gets the same registration through the wide call, since
    // otherwise every start would register nothing and end.
    const auto path = ansiPath(widePath);
    const int added = path ? AddFontResourceA(path->c_str()) : AddFontResourceW(widePath.c_str());
    return added > 0 ? FontRegistration::ForSession : FontRegistration::Unusable;
}

void registerSessionFonts() { }

} // namespace platform
