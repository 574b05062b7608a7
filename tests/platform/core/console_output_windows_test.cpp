// Standard output on a console, with the console's two calls recorded: text
// reaches the console as whole UTF-16 characters however the blocks cut it,
// and the old font's codes as the bytes they are.
#include "platform/core/console_output_windows.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// What the console was given, call by call.
struct Console {
    // One element per call, so a test can look at the single pieces as well as the joined text.
    std::vector<std::wstring> texts;
    std::vector<std::string> bytes;
    // Makes both calls report failure. They still record what they were given.
    bool fails = false;

    // The two callbacks keep a pointer to this Console, so it must outlive the output and stay
    // where it is.
    platform::ConsoleOutput output()
    {
        return platform::ConsoleOutput({
            [this](std::wstring_view text) {
                texts.emplace_back(text);
                // Only the text call sets errno; the byte call leaves it as it was.
                errno = fails ? EIO : 0;
                return !fails;
            },
            [this](std::string_view written) {
                bytes.emplace_back(written);
                return !fails;
            },
        });
    }
    std::wstring shown() const
    {
        std::wstring all;
        for (const auto& text : texts)
            all += text;
        return all;
    }
};

using platform::Encoding;

// Names with letters of two, three and four bytes in UTF-8.
const std::string names = "q\u02B7ax\u030Can\t\u0294\u00E1m\u0313t\u0259n \u2713 \U0001D11E\r\n";
const std::wstring namesUtf16 = L"q\u02B7ax\u030Can\t\u0294\u00E1m\u0313t\u0259n \u2713 \U0001D11E\r\n";

} // namespace

TEST(ConsoleOutput, ShowsTextWhereverTheBlocksCutACharacter)
{
    // Runs from 0 to the full size, so either half may be empty. A cut at 2 parts the two bytes of
    // U+02B7: the first write ends in CA and the second starts with B7.
    for (std::size_t cut = 0; cut <= names.size(); ++cut) {
        SCOPED_TRACE(cut);
        Console console;
        auto output = console.output();
        ASSERT_TRUE(output.write(names.substr(0, cut), Encoding::Utf8));
        ASSERT_TRUE(output.write(names.substr(cut), Encoding::Utf8));
        ASSERT_TRUE(output.flush());
        EXPECT_EQ(console.shown(), namesUtf16);
        for (const auto& text : console.texts)
            EXPECT_EQ(text.find(L'\uFFFD'), std::wstring::npos) << "a character was cut";
        // UTF-8 text must not take the route for the old font's codes.
        EXPECT_TRUE(console.bytes.empty());
    }
}

TEST(ConsoleOutput, LongTextGoesInPiecesOfWholeCharacters)
{
    std::string text;
    std::wstring expected;
    // Adds whole copies of the sample, so the text ends on a complete character and can be shown
    // in full without a flush.
    while (text.size() < 200'000) {
        text += names;
        expected += namesUtf16;
    }
    Console console;
    auto output = console.output();
    ASSERT_TRUE(output.write(text, Encoding::Utf8));
    // At least three calls, which shows that the text really was divided.
    EXPECT_GT(console.texts.size(), 2u);
    EXPECT_EQ(console.shown(), expected);
    for (const auto& piece : console.texts)
        EXPECT_EQ(piece.find(L'\uFFFD'), std::wstring::npos) << "a character was cut";
}

TEST(ConsoleOutput, OldFontCodesGoAsBytesAfterTheTextBeforeThem)
{
    // Written as two literals because the "a" of "acut" would otherwise be read as part of the
    // escape \x9f.
    const std::string codes = "\xa1is\xc3\x9f"
                              "acut\r\n";
    Console console;
    auto output = console.output();
    ASSERT_TRUE(output.write("\xC5", Encoding::Utf8)); // the first byte of "ŋ"
    ASSERT_TRUE(output.write(codes, Encoding::LegacyCodes));
    // The held byte can no longer be completed once codes follow, so it is shown as a replacement
    // character.
    EXPECT_EQ(console.shown(), L"\uFFFD");
    EXPECT_EQ(console.bytes, std::vector<std::string>{codes});
}

TEST(ConsoleOutput, AnUnfinishedCharacterAtTheEndShowsAsReplacement)
{
    Console console;
    auto output = console.output();
    // E2 9C are the first two of the three bytes of U+2713. They are held back, and only "name" is
    // shown until the flush.
    ASSERT_TRUE(output.write("name\xE2\x9C", Encoding::Utf8));
    EXPECT_EQ(console.shown(), L"name");
    ASSERT_TRUE(output.flush());
    EXPECT_EQ(console.shown(), L"name\uFFFD");
    // The first flush used up the held bytes, so a second one adds nothing.
    ASSERT_TRUE(output.flush());
    EXPECT_EQ(console.shown(), L"name\uFFFD");
}

TEST(ConsoleOutput, AFailedWriteIsReported)
{
    Console console;
    console.fails = true;
    auto output = console.output();
    EXPECT_FALSE(output.write("nacut\n", Encoding::Utf8));
    // The error set inside the callback must survive until write returns.
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(output.write("nacut\n", Encoding::LegacyCodes));
}
