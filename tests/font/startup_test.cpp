// The start-up font check seen from outside: the real program started in a
// folder of its own, with a fresh HOME and session folder.
#include "startup_fixture.h"

#include <QDir>

#include <sys/stat.h>

namespace {

TEST_F(Startup, FirstStartRegistersTheFontAndEndsSecondShowsTheWindow)
{
    putFontBesideProgram();

    const ProgramRun first = start(environment(), 60000);
    ASSERT_TRUE(first.ended) << "the first start showed a window";
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.stderrText, QString());
    EXPECT_TRUE(QFileInfo(sessionFont).isFile());

    const ProgramRun second = start(environment());
    EXPECT_FALSE(second.ended) << "the second start ended with " << second.exitCode << ": "
                               << second.stderrText.toStdString();
}

TEST_F(Startup, WithoutASessionFolderRegistersForThisRunAndShowsTheWindow)
{
    putFontBesideProgram();
    EXPECT_FALSE(start(environment(false)).ended);

    // A private folder others may read is no place for it either.
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("ondrel-names")));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.filePath(QStringLiteral("ondrel-names"))).constData(), 0755), 0);
    EXPECT_FALSE(start(environment()).ended);
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

TEST_F(Startup, MissingFontFileEndsWithAnErrorNamingIt)
{
    expectEndNamingTheFontFile(start(environment(), 60000), programFolder.filePath(fontFileName));
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

// A folder's name can hold anything but a slash: the message names it on its
// one line, with what would break the line or act on the terminal as '?'.
TEST_F(Startup, AFolderNameThatWouldBreakTheLineIsShownOnIt)
{
    const QString odd = QStringLiteral("line\nbreak \x1b[2Jclear \u202Eright-to-left");
    ASSERT_TRUE(QDir(programFolder.path()).mkdir(odd));
    program = QDir(programFolder.filePath(odd)).filePath(QFileInfo(program).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FILE), program));

    const ProgramRun run = start(environment(), 60000);
    ASSERT_TRUE(run.ended) << "a window was shown without the font";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.stderrText.toStdString(),
              "ondrel-names: the font file is missing: " + programFolder.path().toStdString()
                  + "/line?break ?[2Jclear ?right-to-left/Ressa Phonetic.ttf\n");
}

TEST_F(Startup, FontFileWithoutAFontEndsWithAnErrorNamingIt)
{
    QFile broken(programFolder.filePath(fontFileName));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    expectEndNamingTheFontFile(start(environment(), 60000), broken.fileName());
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

} // namespace
