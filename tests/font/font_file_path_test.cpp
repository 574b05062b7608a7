/*
 * Feeds shell::fontFilePath a table of folders, each with its separator, and compares the result
 * with the exact path expected; the separator is an argument, so backslash and slash rows run in
 * one build.
 */
#include "shell/startup_font_check.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PathCase {
    const char* folder;
    char separator;
    const char* path;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PathCase's namespace;
// without it a failing row prints as raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.folder << '"'; }

class FontFilePath : public ::testing::TestWithParam<PathCase> { };

TEST_P(FontFilePath, JoinsWithExactlyOneSeparator)
{
    const PathCase& c = GetParam();
    // toStdString gives UTF-8, compared by content with the literal.
    EXPECT_EQ(shell::fontFilePath(QString::fromUtf8(c.folder), QLatin1Char(c.separator)).toStdString(), c.path);
}

// A folder already ending in its separator gains no second one: "/" gives "/Ressa Phonetic.ttf".
INSTANTIATE_TEST_SUITE_P(
    Folders, FontFilePath,
    ::testing::Values(
        PathCase{R"(C:\Program Files\Ondrel Names)", '\\', R"(C:\Program Files\Ondrel Names\Ressa Phonetic.ttf)"},
        PathCase{R"(C:\)", '\\', R"(C:\Ressa Phonetic.ttf)"},
        PathCase{R"(\\server\share\Ondrel Names)", '\\', R"(\\server\share\Ondrel Names\Ressa Phonetic.ttf)"},
        PathCase{R"(\\server\share\)", '\\', R"(\\server\share\Ressa Phonetic.ttf)"},
        // Doubled separators inside the folder's own text are the folder's business.
        PathCase{R"(C:\Tools\\Ondrel)", '\\', R"(C:\Tools\\Ondrel\Ressa Phonetic.ttf)"},
        PathCase{"/opt/ondrel-names", '/', "/opt/ondrel-names/Ressa Phonetic.ttf"},
        PathCase{"/", '/', "/Ressa Phonetic.ttf"},
        PathCase{"//server/share/ondrel-names", '/', "//server/share/ondrel-names/Ressa Phonetic.ttf"}));

} // namespace
