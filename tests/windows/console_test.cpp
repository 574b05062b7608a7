// The tool with its standard output and error on a console of its own (a Wine
// console in an X server here), read back from the console's screen buffer:
// the console holds the names and messages the tool writes into a file,
// letters outside ASCII included, and the old font's codes as its code page
// shows those bytes.
//
// usage: console_tests TOOL [SHOWN_FILE TAKEN_FILE]
// With the two files, the names of the tool's help example stay on the
// console once the tests are done: SHOWN_FILE is made, and the program waits
// (30 s at most) for TAKEN_FILE, while a picture of the console is taken.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace {

std::string tool;

// Wide enough that no line of the tool's wraps.
constexpr SHORT consoleWidth = 300;
constexpr SHORT consoleHeight = 500;

std::wstring decoded(const std::string& bytes, UINT codePage)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

// Text as a console lays it out: one row a line, tabs to the next of every
// eight columns, no blanks at the ends of rows, no empty rows at the end.
std::vector<std::wstring> consoleRows(const std::wstring& text)
{
    std::vector<std::wstring> rows(1);
    for (const wchar_t c : text) {
        if (c == L'\n')
            rows.emplace_back();
        else if (c == L'\t')
            rows.back().append(8 - rows.back().size() % 8, L' ');
        else if (c != L'\r')
            rows.back() += c;
    }
    for (auto& row : rows)
        row.erase(row.find_last_not_of(L' ') + 1);
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

HANDLE console = INVALID_HANDLE_VALUE;

// A console of this program's own, which the programs it starts write to.
bool openConsole()
{
    FreeConsole();
    if (!AllocConsole())
        return false;
    console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    return console != INVALID_HANDLE_VALUE && SetConsoleScreenBufferSize(console, {consoleWidth, consoleHeight});
}

// Empty, with the cursor at the top.
void clearConsole()
{
    DWORD cleared = 0;
    FillConsoleOutputCharacterW(console, L' ', DWORD{consoleWidth} * consoleHeight, {0, 0}, &cleared);
    SetConsoleCursorPosition(console, {0, 0});
}

testing_support::ProgramRun runOnConsole(const std::vector<std::string>& args)
{
    return testing_support::runProgram(tool, args, testing_support::Stdout::Console);
}

// What the console holds, row by row, down to the cursor.
std::vector<std::wstring> consoleText()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    std::wstring text;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, row.data(), static_cast<DWORD>(row.size()), {0, y}, &read);
        text.append(row, 0, read).push_back(L'\n');
    }
    return consoleRows(text);
}

class OnConsole : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(openConsole()) << "no console: " << GetLastError(); }
    void SetUp() override { clearConsole(); }
};

TEST_F(OnConsole, ShowsTheNamesAsTheToolWritesThemIntoAFile)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--man", "--count", "5", "--syllables", "2", "--seed", "3"},
        {"--count", "40", "--syllables", "4", "--seed", "7", "--stress", "--ipa", "--crlf"},
        {"--man", "--count", "20", "--seed", "11", "--format", "tsv"},
        {"--count", "3", "--seed", "1", "--format", "json"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        clearConsole();
        const auto file = testing_support::runProgram(tool, args);
        ASSERT_EQ(file.status, 0) << file.err;
        const auto onConsole = runOnConsole(args);
        ASSERT_EQ(onConsole.status, 0) << onConsole.err;
        const auto expected = consoleRows(decoded(file.out, CP_UTF8));
        EXPECT_EQ(consoleText(), expected);
        EXPECT_GE(expected.size(), 3u);
    }
}

// Messages name letters outside ASCII: the console holds them as the tool
// writes them into a file.
TEST_F(OnConsole, ShowsTheMessagesAsTheToolWritesThemIntoAFile)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--begins-with", "k"},
        {"--man", "--syllables", "2", "--begins-with", "x\xCC\x8C\xCA\xB7", "--ends-with", "\xC6\x9B"},
        {"-c", "5", "--only", "?"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        clearConsole();
        const auto file = testing_support::runProgram(tool, args);
        ASSERT_EQ(file.status, 2);
        ASSERT_NE(file.err.find_first_of("\xCA\xC6\xC5"), std::string::npos) << file.err;
        EXPECT_EQ(runOnConsole(args).status, 2);
        EXPECT_EQ(consoleText(), consoleRows(decoded(file.err, CP_UTF8)));
    }
}

// The codes are what the user asked for: the console gets those bytes and
// shows them in its own code page, which the tool leaves as it was.
TEST_F(OnConsole, ShowsTheOldFontsCodesInItsOwnCodePage)
{
    const std::vector<std::string> args = {"--legacy", "--man", "--count", "20", "--seed", "7", "--crlf"};
    const UINT codePage = GetConsoleOutputCP();
    const auto file = testing_support::runProgram(tool, args);
    ASSERT_EQ(file.status, 0) << file.err;
    ASSERT_NE(file.out.find_first_of("\x9f\xa1\xa4\xa8\xa9\xad\xc3\xc4\x9b\x9c"), std::string::npos);
    const auto onConsole = runOnConsole(args);
    ASSERT_EQ(onConsole.status, 0) << onConsole.err;
    EXPECT_EQ(consoleText(), consoleRows(decoded(file.out, codePage)));
    EXPECT_EQ(GetConsoleOutputCP(), codePage);
}

// Leaves the names of the tool's help example on the console for a picture.
void holdForPicture(const std::string& shownFile, const std::string& takenFile)
{
    clearConsole();
    runOnConsole({"--man", "--count", "5", "--syllables", "2", "--seed", "3"});
    runOnConsole({"--count", "4", "--seed", "7", "--stress", "--ipa"});
    CloseHandle(CreateFileA(shownFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    for (int waited = 0; waited < 300 && GetFileAttributesA(takenFile.c_str()) == INVALID_FILE_ATTRIBUTES; ++waited)
        Sleep(100);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: console_tests TOOL [SHOWN_FILE TAKEN_FILE]\n");
        return 2;
    }
    tool = argv[1];
    const int status = RUN_ALL_TESTS();
    if (argc == 4 && console != INVALID_HANDLE_VALUE)
        holdForPicture(argv[2], argv[3]);
    return status;
}
