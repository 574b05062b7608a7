// Registering the phonetic font's file with Windows (run under Wine here),
// from a program folder named in the ANSI code page and from one named
// outside it, where the ANSI call alone would find no file.
#include "platform/core/font_resource_windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

// A copy of `font` in a fresh folder named `folderName` in the temporary folder.
fs::path copyInto(const std::wstring& folderName, const fs::path& font)
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    const fs::path folder = fs::path(std::wstring(temp, length)) / folderName;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path copy = folder / L"Ressa Phonetic.ttf";
    fs::copy_file(font, copy);
    return copy;
}

bool fitsAnsiCodePage(const std::wstring& text)
{
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                        &lost);
    return !lost;
}

} // namespace

TEST(FontResource, RegistersFromFoldersInAndOutsideTheAnsiCodePage)
{
    const struct {
        std::wstring folder;
        const char* font;
        bool ansi;
    } cases[] = {
        {L"Ondrel Names", SOURCE_FONT_REGULAR, true},
        // Cyrillic and a check mark: in no Western ANSI code page.
        {L"\u0418\u043c\u0435\u043d\u0430 \u2713", SOURCE_FONT_BOLD, false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(fitsAnsiCodePage(c.folder), c.ansi) << "the test assumes a Western ANSI code page";
        const fs::path copy = copyInto(c.folder, fs::path(c.font));
        EXPECT_GT(platform::addFontResourceForSession(copy.wstring()), 0) << copy.string();
        RemoveFontResourceW(copy.c_str());
        fs::remove_all(copy.parent_path());
    }
}

TEST(FontResource, AMissingFileAddsNothing)
{
    EXPECT_EQ(platform::addFontResourceForSession(L"C:\\no such folder\\Ressa Phonetic.ttf"), 0);
}
