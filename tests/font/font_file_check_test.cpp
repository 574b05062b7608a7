// The check a font file passes before the program registers it: read only
// when it is a regular file, whole, of the right family, and drawing every
// character asked for.
#include "font_test_files.h"
#include "platform/qt/font_file_check.h"
#include "shell/startup_font_check.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>

#include <sys/stat.h>

namespace {

const QByteArray goodFont = readAll(QStringLiteral(PHONETIC_FONT_FILE));

struct FileCase {
    const char* what;
    std::function<void(const QString& path)> make;
    const char* problem; // empty for a font that passes
    QList<char32_t> moreCharacters = {};
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.what; }

class FontFileCheck : public ::testing::TestWithParam<FileCase> { };

TEST_P(FontFileCheck, NamesTheProblem)
{
    const FileCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Ressa Phonetic.ttf"));
    c.make(path);

    const QList<char32_t> characters = shell::charactersOfNames() + c.moreCharacters;
    const platform::CheckedFontFile checked
        = platform::checkFontFile(path, QString::fromUtf8(shell::phoneticFontFamily), characters);
    EXPECT_EQ(checked.problem.toStdString(), c.problem);
    if (checked.problem.isEmpty()) {
        EXPECT_TRUE(checked.data == goodFont) << "what passed is not what the file holds";
    }
}

// A font cut anywhere: the font engine loads some of these and then draws nothing.
FileCase cutFont(const char* what, qsizetype size, const char* problem)
{
    return {what, [size](const QString& path) { writeBytes(path, goodFont.left(size)); }, problem};
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFileCheck,
    ::testing::Values(
        FileCase{"the phonetic font", [](const QString& path) { writeBytes(path, goodFont); }, ""},
        FileCase{"the phonetic font asked for a character it lacks",
                 [](const QString& path) { writeBytes(path, goodFont); },
                 "has no glyph for U+4E00",
                 {U'\u4E00'}},
        cutFont("cut to half", goodFont.size() / 2, "is cut short"),
        cutFont("cut short by its last bytes", goodFont.size() - 100, "is cut short"),
        cutFont("only its first bytes", 100, "holds no font"),
        FileCase{"text", [](const QString& path) { writeBytes(path, "not a font"); }, "holds no font"},
        FileCase{"another family",
                 [](const QString& path) { writeBytes(path, readAll(QStringLiteral(CHARIS_FONT_FILE))); },
                 "holds the family \"Charis SIL\", not \"Ressa Phonetic\""},
        FileCase{"no file", [](const QString&) {}, "is missing"},
        FileCase{"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "is not a regular file"},
        // Opening a pipe to read waits for a writer: it must not be opened.
        FileCase{"a pipe",
                 [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                 "is not a regular file"}));

// The font must draw what the names show: the letters and marks of the display form.
TEST(CharactersOfNames, HoldEveryPhoneticLetterAndMark)
{
    const QList<char32_t> characters = shell::charactersOfNames();
    for (const char32_t c : std::u32string_view(U"a\u0294\u0259\u02B7\u019B\u010D\u0161\u026C\u030C\u0313\u0315"))
        EXPECT_TRUE(characters.contains(c)) << "U+" << std::hex << static_cast<unsigned>(c);
}

} // namespace
